// The houses tab driven by the map and market events: its flags, free plots, hover events, tip
// and the click on a disabled house.
#include <gtest/gtest.h>

#include "panels_fixture.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

namespace {

// Feeds map and market events and mouse input to the houses tab, then checks what comes out:
// button flags and states, plot counts, the interface events in mHeard and the clicks that reach
// mRoot. Events change the flags, and the flags decide whether a button is usable. A house needs
// an offer, a plot, enough money and resources before its click climbs to the parent. Short of
// that, a click either reports what is lacking or sends nothing, depending on which flags are set.
constexpr int kHouse = 1;
constexpr int kOther = 2;

class HousesPanel : public cPanelsEnv {
protected:
    UIBuildingButton& Button(int type) { return *Houses().FindButton(type); }
    // Offering the house clears its lock and gives it a plot; the large sum then covers the price,
    // so the button ends with no flag set.
    void Enable(int type)
    {
        Offer(type);
        Money(1000000);
    }
};

TEST_F(HousesPanel, EveryHouseStartsLockedWithoutAPlot)
{
    for (int type = HOUSE_FIRST; type <= HOUSE_LAST; ++type) {
        UIBuildingButton* b = Houses().FindButton(type);
        // The assertion stops the test on a missing button, because the lines below dereference
        // it.
        ASSERT_NE(b, nullptr) << type;
        EXPECT_TRUE(b->mFlags[BUTTON_FLAG_LOCKED] && b->mFlags[BUTTON_FLAG_NO_PLACE]) << type;
        EXPECT_EQ(b->mState, UI_STATE_IGNORE) << type;
        EXPECT_STREQ(b->mName, "BuildingButton");
    }
    EXPECT_EQ(Houses().Tip(), Houses().FindChild("Tip"));
}

TEST_F(HousesPanel, AButtonIsEnabledExactlyWhenNoFlagIsSet)
{
    Enable(kHouse);
    ASSERT_EQ(Button(kHouse).mState, UI_STATE_NORMAL);
    // Starting from a usable button, one flag at a time is raised and cleared, so each must be
    // enough by itself to disable the house and must leave nothing behind.
    for (int flag = 0; flag < BUTTON_FLAGS; ++flag) {
        SCOPED_TRACE(flag);
        Houses().SetFlag(kHouse, flag, 1);
        EXPECT_EQ(Button(kHouse).mState, UI_STATE_IGNORE);
        Houses().SetFlag(kHouse, flag, 0);
        EXPECT_EQ(Button(kHouse).mState, UI_STATE_NORMAL);
    }
}

TEST_F(HousesPanel, MoneyEqualToThePriceIsEnough)
{
    Enable(kHouse);
    const int cost = getBuildingCost(kHouse);
    // The flag means money < cost: one below the price sets it, the exact price clears it.
    Money(cost - 1);
    EXPECT_TRUE(Button(kHouse).mFlags[BUTTON_FLAG_MONEY]);
    Money(cost);
    EXPECT_FALSE(Button(kHouse).mFlags[BUTTON_FLAG_MONEY]);
    EXPECT_EQ(Button(kHouse).mCost, cost);
}

TEST_F(HousesPanel, ABalanceOfExactlyZeroLacksNothing)
{
    Enable(kHouse);
    const int* row = GetResourcesManager().GetResources(kHouse, 0);
    // The need is net, since a house may supply some of what it consumes. For a need of 4 and a
    // spare of 0, supply is 10 + 4 = 14 and 14 - 10 - 4 = 0, which is enough; a spare of -1 leaves
    // -1 and sets the flag.
    const int powerNeed = row[RANK_ENERGY_CONSUMED] - row[RANK_ENERGY_SUPPLIED];
    const int waterNeed = row[RANK_WATER_CONSUMED] - row[RANK_WATER_SUPPLIED];
    struct sCase {
        int mSpare; // supply above the house's need
        bool mLacks;
    };
    for (const sCase& c : {sCase{0, false}, sCase{-1, true}, sCase{5, false}}) {
        SCOPED_TRACE(c.mSpare);
        cMarketPlayerEvent e;
        e.mKind = MARKET_EVENT_RESOURCES;
        e.mValues[RANK_ENERGY_CONSUMED] = 10;
        e.mValues[RANK_WATER_CONSUMED] = 20;
        e.mValues[RANK_ENERGY_SUPPLIED] = 10 + powerNeed + c.mSpare;
        e.mValues[RANK_WATER_SUPPLIED] = 20 + waterNeed + c.mSpare;
        Post(std::move(e));
        EXPECT_EQ(Button(kHouse).mFlags[BUTTON_FLAG_POWER] != 0, c.mLacks);
        EXPECT_EQ(Button(kHouse).mFlags[BUTTON_FLAG_WATER] != 0, c.mLacks);
    }
}

TEST_F(HousesPanel, PlotCountersNeverGoBelowZero)
{
    Enable(kHouse);
    // Plots are counted by ground type, not by house type, so the count is looked up through the
    // house's ground.
    const int ground = getBuildingGroundType(kHouse);
    // One plot from the start, two demolished: three in all, then three ordered and one more.
    Post(mapEvent(MAP_EVENT_BUILDING_DEMOLISHED, kHouse, Building(kHouse)));
    Post(mapEvent(MAP_EVENT_BUILDING_DEMOLISHED, kHouse, Building(kHouse)));
    EXPECT_EQ(Houses().Places(ground), 3);
    for (int i = 0; i < 4; ++i)
        Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, kHouse, Building(kHouse, true)));
    // The fourth order finds no plot and the count stays at 0. That shortfall is not remembered,
    // so the next demolition gives 1 rather than 0.
    EXPECT_EQ(Houses().Places(ground), 0);
    EXPECT_TRUE(Button(kHouse).mFlags[BUTTON_FLAG_NO_PLACE]);
    Post(mapEvent(MAP_EVENT_BUILDING_DEMOLISHED, kHouse, Building(kHouse)));
    EXPECT_EQ(Houses().Places(ground), 1);
    EXPECT_EQ(Button(kHouse).mState, UI_STATE_NORMAL);
    // A plan the level made itself takes no plot of the player's.
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, kHouse, Building(kHouse, false)));
    EXPECT_EQ(Houses().Places(ground), 1);
}

TEST_F(HousesPanel, AGroundTypeOutOfRangeIsReportedAndCountsOnTheFirst)
{
    cReportCapture reports;
    // A bad index still counts, on ground type 0, which goes from 0 to 1.
    Houses().CountPlace(12, true);
    EXPECT_TRUE(reports.Has("!\"ARRAY OUT OF BOUNDS!\""));
    EXPECT_EQ(Houses().Places(0), 1);
}

TEST_F(HousesPanel, MovingStraightFromOneHouseToAnotherLeavesBeforeItEnters)
{
    Enable(kHouse);
    Enable(kOther);
    Houses().OnMouseMove(0, centreOf(&Button(kHouse)));
    Houses().OnMouseMove(0, centreOf(&Button(kOther)));
    // Moving to a point over no widget produces the last leave event. Comparing the whole list
    // also rules out repeated hovers.
    Houses().OnMouseMove(0, pt(kOffPanel, kOffPanel));
    const std::vector<std::pair<int, int>> expected = {
        {INTERFACE_EVENT_BUILDING_HOVER, kHouse}, {INTERFACE_EVENT_BUILDING_LEAVE, kHouse},
        {INTERFACE_EVENT_BUILDING_HOVER, kOther}, {INTERFACE_EVENT_BUILDING_LEAVE, kOther}};
    EXPECT_EQ(Heard(), expected);
}

TEST_F(HousesPanel, ADisabledHouseStillGetsItsTipButALockedOneNothing)
{
    Offer(kHouse);
    Money(0);
    ASSERT_EQ(Button(kHouse).mState, UI_STATE_IGNORE);
    Houses().OnMouseMove(0, centreOf(&Button(kHouse)));
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{INTERFACE_EVENT_BUILDING_HOVER, kHouse}}));
    EXPECT_TRUE(Houses().Tip()->IsShown());
    // Cleared so that the next check sees what the second move sends. House 3 was not offered and
    // is still locked: the old house is left, but no hover follows.
    mHeard.Clear();
    Houses().OnMouseMove(0, centreOf(&Button(3)));
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{INTERFACE_EVENT_BUILDING_LEAVE, kHouse}}));
}

TEST_F(HousesPanel, AClickOnAHouseLackingMoneyAndCarsTellsWhatItLacks)
{
    Offer(kHouse);
    Money(0);
    // The lambda is called on the spot, so the provider is filled in before Post receives the
    // finished event as a temporary.
    Post([] {
        cMapEvent e(MAP_EVENT_NO_MORE_PROVIDER_CARS);
        e.mProvider = 0;
        return e;
    }());
    const UIBuildingButton& b = Button(kHouse);
    mHeard.Clear();
    Houses().OnKeyDown(UI_KEY_LBUTTON, centreOf(&b));
    ASSERT_EQ(mHeard.Count(), 1u);
    const sRecordedEvent& e = mHeard.Last();
    EXPECT_EQ(e.mKind, INTERFACE_EVENT_BUILDING_LACKS);
    EXPECT_EQ(e.mPayload[BUTTON_EVENT_TYPE], kHouse);
    EXPECT_EQ(e.mPayload[BUTTON_EVENT_X], b.mX + b.mXs / 2);
    EXPECT_EQ(e.mPayload[BUTTON_EVENT_Y], b.mY);
    // Equality, not a bit test: any further lack in the mask would fail here. The position sent is
    // the middle of the button's top edge.
    EXPECT_EQ(e.mPayload[BUTTON_EVENT_MASK], ICON_MASK_MONEY | ICON_MASK_CARS);
    EXPECT_TRUE(mRoot.mClicks.empty());
}

TEST_F(HousesPanel, AClickOnALockedOrPlotlessHouseSendsNothing)
{
    Houses().OnKeyDown(UI_KEY_LBUTTON, centreOf(&Button(kHouse)));
    // This event offers the house (argument 1) without giving it a plot. Money is then lacking
    // too, yet the missing plot keeps the click from reporting that.
    Post(mapEvent(MAP_EVENT_BUILDING_ON_MAP, kOther, nullptr, 1, getBuildingCost(kOther)));
    Money(0);
    Houses().OnKeyDown(UI_KEY_LBUTTON, centreOf(&Button(kOther)));
    EXPECT_EQ(mHeard.Count(), 0u);
    EXPECT_TRUE(mRoot.mClicks.empty());
}

TEST_F(HousesPanel, AClickOnAnEnabledHouseClimbsToTheHudOnPressAndRelease)
{
    Enable(kHouse);
    const int at = centreOf(&Button(kHouse));
    // The software cursor must rest on the button as well as the mouse move arriving, since the
    // cursor's position decides which button is active.
    restCursor(at);
    Houses().OnMouseMove(0, at);
    Houses().OnKeyDown(UI_KEY_LBUTTON, at);
    Houses().OnKeyUp(UI_KEY_LBUTTON, at);
    EXPECT_EQ(mRoot.mClicks, (std::vector<UIWnd*>{&Button(kHouse), &Button(kHouse)}));
}

TEST_F(HousesPanel, AFlagClearedUnderTheRestingPointerMakesTheHouseActiveAtOnce)
{
    Offer(kHouse);
    Money(0);
    const int at = centreOf(&Button(kHouse));
    restCursor(at);
    Houses().OnMouseMove(0, at);
    // No mouse move follows the payment, so the change of flag alone must make the button ACTIVE
    // instead of NORMAL, without a second hover event.
    Money(getBuildingCost(kHouse));
    EXPECT_EQ(Button(kHouse).mState, UI_STATE_ACTIVE);
    EXPECT_EQ(Houses().Focused(), &Button(kHouse));
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{INTERFACE_EVENT_BUILDING_HOVER, kHouse}}));
}

TEST_F(HousesPanel, AWithdrawnHouseStopsAtOnce)
{
    Enable(kHouse);
    // Argument 0 withdraws the offer, and the plot and money that remain do not keep the house
    // usable.
    Post(mapEvent(MAP_EVENT_BUILDING_ON_MAP, kHouse, nullptr, 0, getBuildingCost(kHouse)));
    EXPECT_EQ(Button(kHouse).mState, UI_STATE_IGNORE);
    Houses().OnKeyDown(UI_KEY_LBUTTON, centreOf(&Button(kHouse)));
    EXPECT_TRUE(mRoot.mClicks.empty());
}

TEST_F(HousesPanel, TheNewHouseFlashesFiveTimesWhenTheTabIsFirstShown)
{
    Enable(kOther);
    mPanel->SelectBuildingButtons(kOther, 0);
    mPanel->SetTab(TAB_HOUSES);
    EXPECT_TRUE(Button(kOther).mFlags[BUTTON_FLAG_GLOW]);
    int t = 0;
    // The 6000 ms limit ends the loop if the glow never stops. The tolerance of 250 ms allows one
    // 25 ms update for each of the ten half flashes.
    for (; t < 6000 && Button(kOther).mFlags[BUTTON_FLAG_GLOW]; t += 25)
        mPanel->Update(25);
    EXPECT_NEAR(t, 5 * 2 * BUTTON_GLOW_FLASH_MS, 5 * 50);
    EXPECT_EQ(Button(kOther).mState, UI_STATE_NORMAL);
    // Leaving the tab and coming back must not start the flashing again.
    mPanel->SetTab(TAB_TOOLS);
    mPanel->SetTab(TAB_HOUSES);
    EXPECT_FALSE(Button(kOther).mFlags[BUTTON_FLAG_GLOW]);
}

TEST_F(HousesPanel, ThePanelDrawsWithoutItsTipWhichTheBuildingsPanelDrawsOnTop)
{
    Enable(kHouse);
    Houses().OnMouseMove(0, centreOf(&Button(kHouse)));
    UITip* tip = Houses().Tip();
    ASSERT_TRUE(tip->IsShown());
    mPanel->SetTab(TAB_HOUSES);
    Houses().OnMouseMove(0, centreOf(&Button(kHouse)));
    mPanel->Update(100);
    {
        // The inner block ends this recorder before the next one starts, keeping the panel's texts
        // apart from the tip's. With no texts at all, back() must not be called.
        cDrawRecorder rec;
        mPanel->Draw();
        EXPECT_TRUE(rec.Texts().empty() || rec.Texts().back().mStringW != getBuildingName(kHouse));
    }
    cDrawRecorder rec;
    mPanel->DrawTip();
    ASSERT_FALSE(rec.Texts().empty());
    EXPECT_EQ(rec.Texts().back().mStringW, getBuildingName(kHouse));
}

} // namespace
