// The tools tab: counters, money and locks that enable the tools, the tutorial's restriction,
// clicks on press, and the tip that follows the pointer.
#include <gtest/gtest.h>

#include "panels_fixture.h"

namespace {

// The tests drive the tools tab through the environment's Tools() and ask for a tool's state
// through these two helpers.
class InstrumentsPanel : public cPanelsEnv {
protected:
    UIInstrumentButton& Tool(int tool) { return *Tools().Button(tool); }
    // Both the reasons and the visual state are asked, so a tool counts as enabled only when the
    // two agree.
    bool Enabled(int tool) { return !Tool(tool).IsDisabled() && Tool(tool).mState != UI_STATE_IGNORE; }
};

TEST_F(InstrumentsPanel, EveryToolIsDisabledAfterLoading)
{
    for (int tool = 0; tool < TOOLS; ++tool) {
        SCOPED_TRACE(INSTRUMENT_NAMES[tool]);
        // This reason is set from the start and holds the tool until a candidate is counted.
        EXPECT_TRUE(Tool(tool).mReasons[TOOL_REASON_NONE]);
        EXPECT_EQ(Tool(tool).mState, UI_STATE_IGNORE);
        EXPECT_STREQ(Tool(tool).mName, INSTRUMENT_NAMES[tool]);
    }
    EXPECT_TRUE(Tools().Tip()->mHidden);
}

TEST_F(InstrumentsPanel, AToolIsEnabledWhileItHasCandidates)
{
    // More than enough money, so that only the candidate counters decide what is enabled.
    Tools().SetMoney(1000000);
    Tools().AddRepair();
    Tools().AddRepair();
    // Candidates are counted, not flagged: two added and one removed leave one, which keeps Repair
    // enabled. The next removal brings the count to zero and disables it.
    Tools().RemoveRepair();
    EXPECT_TRUE(Enabled(TOOL_REPAIR));
    Tools().RemoveRepair();
    EXPECT_FALSE(Enabled(TOOL_REPAIR));
    // Each counter reaches its own tool.
    struct sCase {
        int mTool;
        void (UIInstrumentsPanel::*mAdd)();
    };
    for (const sCase& c : {sCase{TOOL_UPGRADE, &UIInstrumentsPanel::AddUpgrade},
                           sCase{TOOL_DEMOLISH, &UIInstrumentsPanel::AddDemolish}}) {
        (Tools().*c.mAdd)();
        EXPECT_TRUE(Enabled(c.mTool)) << INSTRUMENT_NAMES[c.mTool];
    }
    // Resource 1 is water and 0 is energy, so this count must not enable the energy tool.
    Tools().AddResourceUpgrade(1);
    EXPECT_TRUE(Enabled(TOOL_WATER_UPGRADE));
    EXPECT_FALSE(Enabled(TOOL_ENERGY_UPGRADE));
    Tools().ChangeGift(true);
    EXPECT_TRUE(Enabled(TOOL_GIFT));
}

TEST_F(InstrumentsPanel, AServiceUpgradeCandidateIsNoLongerADemolishOne)
{
    Tools().SetMoney(1000000);
    Tools().AddDemolish();
    // The service upgrade takes its building out of the demolish count, which goes from 1 to 0 and
    // disables Demolish.
    Tools().ChangeServiceUpgrade(true);
    EXPECT_TRUE(Enabled(TOOL_SERVICE_UPGRADE));
    EXPECT_FALSE(Enabled(TOOL_DEMOLISH));
    // An obstacle on the road is enough for Demolish by itself, with no demolish candidate left.
    Tools().ChangeRoadObstacle(true);
    EXPECT_TRUE(Enabled(TOOL_DEMOLISH));
    EXPECT_EQ(Tools().RoadObstacles(), 1);
}

TEST_F(InstrumentsPanel, MoneyBelowTheCostDisablesDemolishAndRaisingItEnablesUnderThePointer)
{
    const int cost = cBuilding::GetDemolishCost();
    ASSERT_GT(cost, 0);
    // The cursor is put on the button while the tool is still disabled. When the money arrives the
    // button must become active and focused at once, with no mouse move to trigger it.
    restCursor(centreOf(&Tool(TOOL_DEMOLISH)));
    Tools().AddDemolish();
    Tools().SetMoney(cost - 1);
    EXPECT_EQ(Tool(TOOL_DEMOLISH).mState, UI_STATE_IGNORE);
    // The limit is inclusive: money equal to the cost is enough, one less is not.
    Tools().SetMoney(cost);
    EXPECT_EQ(Tool(TOOL_DEMOLISH).mState, UI_STATE_ACTIVE);
    EXPECT_EQ(Tools().Focused(), &Tool(TOOL_DEMOLISH));
}

TEST_F(InstrumentsPanel, AGroupLockHoldsItsTools)
{
    Tools().SetMoney(1000000);
    Tools().AddRepair();
    Tools().AddDemolish();
    // False locks the group and true releases it. Group 0 holds Repair and group 3 holds Demolish,
    // so each lock must leave the other tool alone.
    Tools().SetGroupLock(false, 0);
    EXPECT_FALSE(Enabled(TOOL_REPAIR));
    EXPECT_TRUE(Enabled(TOOL_DEMOLISH));
    Tools().SetGroupLock(false, 3);
    EXPECT_FALSE(Enabled(TOOL_DEMOLISH));
    Tools().SetGroupLock(true, 0);
    Tools().SetGroupLock(true, 3);
    EXPECT_TRUE(Enabled(TOOL_REPAIR) && Enabled(TOOL_DEMOLISH));
}

// The rule is a free function of its arguments, so no panel is needed to test it.
TEST(InstrumentsPanelTutorial, TheRestrictionHoldsOnlyWithTipsOnInArcade)
{
    struct sCase {
        int mTool, mLevel, mMission;
        bool mTips;
        int mMode;
        bool mHeld;
    };
    // Gift is held on level 1 and free on level 2; the service upgrade is held on level 2 and free
    // on level 3. Turning the tips off or playing casual frees both even at level 0, and Repair is
    // free where both would be held.
    const sCase cases[] = {
        {TOOL_GIFT, 1, 2, true, GAME_MODE_ARCADE, true},
        {TOOL_GIFT, 2, 1, true, GAME_MODE_ARCADE, false},
        {TOOL_SERVICE_UPGRADE, 2, 2, true, GAME_MODE_ARCADE, true},
        {TOOL_SERVICE_UPGRADE, 3, 0, true, GAME_MODE_ARCADE, false},
        {TOOL_GIFT, 0, 0, false, GAME_MODE_ARCADE, false},
        {TOOL_SERVICE_UPGRADE, 0, 0, false, GAME_MODE_ARCADE, false},
        {TOOL_GIFT, 0, 0, true, GAME_MODE_CASUAL, false},
        {TOOL_SERVICE_UPGRADE, 0, 0, true, GAME_MODE_CASUAL, false},
        {TOOL_REPAIR, 0, 0, true, GAME_MODE_ARCADE, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(isToolHeldByTutorial(c.mTool, c.mLevel, c.mMission, c.mTips, c.mMode), c.mHeld)
            << INSTRUMENT_NAMES[c.mTool] << " level " << c.mLevel << " mission " << c.mMission;
}

TEST_F(InstrumentsPanel, WithATutorialTheGiftWaitsForItsLevel)
{
    Tools().SetMoney(1000000);
    Tools().ChangeGift(true);
    int tutorial = 0; // only its address is kept
    mPanel->SetTutorial(reinterpret_cast<cTutorial*>(&tutorial), {1, 2, true, GAME_MODE_ARCADE});
    EXPECT_FALSE(Enabled(TOOL_GIFT));
    // The new level alone must free the tool: the gift candidate was counted earlier and is not
    // added again.
    mPanel->SetTutorial(reinterpret_cast<cTutorial*>(&tutorial), {2, 1, true, GAME_MODE_ARCADE});
    EXPECT_TRUE(Enabled(TOOL_GIFT));
}

TEST_F(InstrumentsPanel, APressOnAnEnabledToolNotifiesBeforeTheRelease)
{
    Tools().SetMoney(1000000);
    Tools().AddRepair();
    const int at = centreOf(&Tool(TOOL_REPAIR));
    restCursor(at);
    Tools().OnMouseMove(0, at);
    Tools().OnKeyDown(UI_KEY_LBUTTON, at);
    // No release has been sent yet, so the click must come from the press itself.
    EXPECT_EQ(mRoot.mClicks, (std::vector<UIWnd*>{&Tool(TOOL_REPAIR)}));
    const int disabled = centreOf(&Tool(TOOL_UPGRADE));
    restCursor(disabled);
    Tools().OnMouseMove(0, disabled);
    Tools().OnKeyDown(UI_KEY_LBUTTON, disabled);
    // The count stays at the one click from Repair, as a press on a disabled tool adds none.
    EXPECT_EQ(mRoot.mClicks.size(), 1u);
}

TEST_F(InstrumentsPanel, TheTipShowsOverEnabledToolsAndNeverOutlivesTheHover)
{
    Tools().SetMoney(1000000);
    Tools().AddRepair();
    UITip* tip = Tools().Tip();
    Tools().OnMouseMove(0, centreOf(&Tool(TOOL_UPGRADE)));
    EXPECT_FALSE(tip->IsShown());
    Tools().OnMouseMove(0, centreOf(&Tool(TOOL_REPAIR)));
    EXPECT_TRUE(tip->IsShown());
    EXPECT_FALSE(tip->IsHiding());
    // Disabled while its tip shows, then left: the tip goes all the same.
    Tools().RemoveRepair();
    Tools().OnMouseMove(0, pt(kOffPanel, kOffPanel));
    EXPECT_TRUE(tip->IsHiding());
    // The same when the HUD drops the hover.
    Tools().AddRepair();
    Tools().OnMouseMove(0, centreOf(&Tool(TOOL_REPAIR)));
    // Coming back to the tool has to stop the hiding, or the last check would pass on the earlier
    // leave alone.
    ASSERT_FALSE(tip->IsHiding());
    Tools().RemoveRepair();
    // No mouse move is sent here; dropping the hovers has to hide the tip even though its tool is
    // already disabled.
    mPanel->ResetHovers();
    EXPECT_TRUE(tip->IsHiding());
}

} // namespace
