#pragma once
// The tutorial's moves for the level driver: wait for a step, click anywhere or on the no-more-tips
// box, and read the step shown, the HUD's locks and the shown-once flags.

#include "level/level_harness.h"

#include <algorithm>

#include <array>
#include <string>

#include "gui/hud/hud.h"
#include "level/shop.h"
#include "level/tutorial.h"

// The fixture data of the tutorial's own tests, where the shipped data may not be there yet.
inline std::string tutorialFixture(const char* name = "tutorial.ini")
{
    return std::string(QUARTER_FIXTURES_DIR) + "/tutorial/" + name;
}

class TutorialMoves : public LevelHarness {
protected:
    cTutorial& TheTutorial() { return mGame->mTutorial; }
    // The step on screen, TUTORIAL_NO_STEP when none.
    int Shown() { return TheTutorial().IsStepShown() ? TheTutorial().GetStep() : TUTORIAL_NO_STEP; }
    // Steps until the step shows; the number of updates taken.
    int WaitForStep(int step, int limit = 4000)
    {
        return RunUntil([&] { return Shown() == step; }, limit);
    }
    // The first step that shows within the updates, TUTORIAL_NO_STEP when none does.
    int FirstStepWithin(int updates)
    {
        for (int n = 0; n < updates; ++n) {
            if (Shown() != TUTORIAL_NO_STEP)
                return Shown();
            Step();
        }
        return Shown();
    }
    // A left click at a point away from the no-more-tips box; true when the tutorial took it.
    bool ClickAnywhere(int x = 1000, int y = 10) { return TheTutorial().OnClick({x, y}, UI_KEY_LBUTTON); }
    // The same click as the level window passes it on.
    void ClickScreen(int x = 1000, int y = 10) { KeyDown(UI_KEY_LBUTTON, x, y); }
    bool ClickBox()
    {
        const sPoint box = TheTutorial().GetBoxCentre();
        return TheTutorial().OnClick(box, UI_KEY_LBUTTON);
    }

    std::array<int, HUD_TAB_LOCKS> TabLocks() const
    {
        std::array<int, HUD_TAB_LOCKS> locks{};
        for (int i = 0; i < HUD_TAB_LOCKS; ++i)
            locks[i] = mGame->mInterface->mTabLocks[i];
        return locks;
    }
    std::array<int, HUD_TOOL_LOCKS> ToolLocks() const
    {
        std::array<int, HUD_TOOL_LOCKS> locks{};
        for (int i = 0; i < HUD_TOOL_LOCKS; ++i)
            locks[i] = mGame->mInterface->mToolLocks[i];
        return locks;
    }
    std::array<int, 2> GroupLocks() const
    {
        return {mGame->mInterface->mResourceLocks[0], mGame->mInterface->mResourceLocks[1]};
    }
    bool AnyLock() const
    {
        const auto tabs = TabLocks();
        const auto tools = ToolLocks();
        const auto groups = GroupLocks();
        return std::count(tabs.begin(), tabs.end(), 1) + std::count(tools.begin(), tools.end(), 1) +
                   std::count(groups.begin(), groups.end(), 1) >
               0;
    }
    void ClearLocks()
    {
        for (auto& lock : mGame->mInterface->mTabLocks)
            lock = 0;
        for (auto& lock : mGame->mInterface->mToolLocks)
            lock = 0;
        for (auto& lock : mGame->mInterface->mResourceLocks)
            lock = 0;
    }
    // A silent tutorial: no step, no lock, no action, every gate open.
    void CheckSilent()
    {
        cTutorial& t = TheTutorial();
        ASSERT_FALSE(t.IsStepShown()) << "step " << t.GetStep();
        ASSERT_FALSE(AnyLock());
        ASSERT_TRUE(t.CanBuild() && t.CanDemolish() && t.CanUseBuildingButton() && t.CanUseBuildingType(1) &&
                    t.CanExitPopUp() && t.CanCancelDrag() && t.IsActionAllowed(3, 7) && t.AllowBuildingTip(nullptr))
            << "a gate holds";
        ASSERT_FALSE(t.IsAskUpgradeBlocked() || t.IsAskResourceBlocked() || t.IsNoLeave());
        ASSERT_EQ(t.GetActionCount(), 0);
    }
    // A fresh start of the same player (its shown-once flags kept) in the level and mission.
    void Restart(int level, int mission)
    {
        const auto flags = ShownFlags();
        TearDown();
        SetUp();
        NewPlayer(u"Tester", true, GAME_MODE_ARCADE);
        SetShownFlags(flags);
        ASSERT_TRUE(Start(level, mission, 1));
        SetGameCursorPos(uiPackPoint(512, 384));
    }
    // The level window closes as a won mission's does, leaving its buildings to the next mission,
    // and the same player starts that mission.
    void GoOnWithBuildings(int level, int mission)
    {
        mGame->SaveBuildings(mGame->mMission);
        CloseAllMenus();
        uiFlushDeleted();
        mGame = nullptr;
        ASSERT_TRUE(Start(level, mission, 1));
        SetGameCursorPos(uiPackPoint(512, 384));
    }
    // Steps until done() holds, as RunUntil; the time bar's step, which shows at the first free
    // moment past its mark, and the step a place's appearing brings, both hiding at any click, are
    // clicked away.
    int StepClickingTimeBar(const std::function<bool()>& done, int limit)
    {
        return RunUntil([&] {
            if (Shown() == kTimeBarStep || Shown() == kPlaceStep)
                EXPECT_TRUE(ClickAnywhere()) << "step " << Shown() << " takes its click";
            return done();
        }, limit);
    }
    static constexpr int kTimeBarStep = 37;
    static constexpr int kPlaceStep = 79;

    // A click on the HUD's child of that name, as the child reports it.
    void HudClick(const char* name)
    {
        UIWnd child;
        child.SetName(name);
        mGame->mInterface->Notify(&child);
    }
    // A hidden plot of the ground appears, as the map shows it: a place of the mission where one is
    // left, else any; null when none is left.
    cBuilding* RevealPlot(int ground)
    {
        cBuilding* found = nullptr;
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b && b->mIsHidden && b->mType == BUILDING_NONE && b->mGroundType == ground &&
                (!found || (mGame->mHiddenPlaces.Contains(b) && !mGame->mHiddenPlaces.Contains(found))))
                found = b;
        if (found) {
            found->mIsHidden = 0;
            mGame->OnHiddenPlaceAppear(found, true);
        }
        return found;
    }
    // The shown-once flags, to carry over to a fresh start of the same player.
    static std::array<bool, TUTORIAL_STEPS> ShownFlags()
    {
        std::array<bool, TUTORIAL_STEPS> flags{};
        for (int step = 0; step < TUTORIAL_STEPS; ++step)
            flags[step] = ShownFlag(step);
        return flags;
    }
    static void SetShownFlags(const std::array<bool, TUTORIAL_STEPS>& flags)
    {
        for (int step = 0; step < TUTORIAL_STEPS; ++step)
            gb_CurPlayerProfile.SetTip(step, flags[step]);
    }
    static bool ShownFlag(int step) { return gb_CurPlayerProfile.GetTip(step); }
    static void ForgetStep(int step) { gb_CurPlayerProfile.SetTip(step, false); }
    static void ForgetAllSteps()
    {
        for (int step = 0; step < TUTORIAL_STEPS; ++step)
            ForgetStep(step);
    }

    // A level started with tips off (the level's own start leaves nothing behind), then the
    // tutorial made the one of the level and mission given, with tips on and the fixture data.
    void StartTutorial(int level, int mission, int mode = GAME_MODE_ARCADE)
    {
        NewPlayer(u"Tester", false, mode);
        ASSERT_TRUE(Start(0, 0));
        // The first level's start delay runs out with tips off.
        Step(45);
        gb_CurPlayerProfile.SetTipsOn(true);
        ForgetAllSteps();
        TheTutorial().LoadResources(level, mission, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
    }
    const std::string& Fixture()
    {
        static const std::string file = tutorialFixture();
        return file;
    }
};
