// Whole missions with the tutorial in the way or out of it, on the shipped levels.

#include "level/level_scenario.h"

#include <ostream>

#include "level/popup_moves.h"

namespace {

// What a run of a mission ends with.
struct sRunResult {
    int mState = 0;
    int mMoney = 0;
    int mBuilt = 0;
    int mBought = 0;
    int mUpdates = 0;
    bool operator==(const sRunResult&) const = default;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const sRunResult& r)
{
    return out << "state " << r.mState << " money " << r.mMoney << " built " << r.mBuilt << " bought " << r.mBought
               << " updates " << r.mUpdates;
}

// Level 0 mission 0 played by the scripted player to its end (or its time), twice from a fresh
// start: with the tutorial silent (tips on in casual, or tips off) and then with no tutorial at
// all. Every update of the first run must find no step, no lock, no action and every gate open.
#define TUTORIAL_PLAY_BOTH_RUNS(mode, tips)                                                                   \
    auto play = [&](bool withTips, bool disabled) {                                                           \
        sRunResult result;                                                                                    \
        NewPlayer(u"Tester", withTips, mode);                                                                 \
        if (!Start(0, 0, 7)) {                                                                                \
            ADD_FAILURE() << "the level does not start";                                                      \
            return result;                                                                                    \
        }                                                                                                     \
        if (disabled)                                                                                         \
            TheTutorial().Disable();                                                                          \
        /* The shipped mission shows a first plot only after a first build: one is shown now. */              \
        mGame->mHiddenPlaces.RevealNext();                                                                    \
        SetGameCursorPos(uiPackPoint(512, 384));                                                              \
        const int limit = mGame->GetLevelTime() / LEVEL_STEP_MS + 200;                                        \
        while (State() != LEVEL_STATE_WON_SHOWN && State() != LEVEL_STATE_LOST && result.mUpdates < limit) { \
            Move();                                                                                           \
            Step();                                                                                           \
            ++result.mUpdates;                                                                                \
            CheckSilent();                                                                                    \
            if (HasFailure())                                                                                 \
                break;                                                                                        \
        }                                                                                                     \
        result.mState = State();                                                                              \
        result.mMoney = Money();                                                                              \
        result.mBuilt = mGame->mBuiltTotal;                                                                   \
        result.mBought = mGame->mBoughtTotal;                                                                 \
        return result;                                                                                        \
    };                                                                                                        \
    const sRunResult silent = play(tips, false);                                                              \
    ASSERT_FALSE(HasFailure());                                                                               \
    TearDown();                                                                                               \
    SetUp();                                                                                                  \
    const sRunResult without = play(false, true);                                                             \
    EXPECT_GT(silent.mBought, 0) << "the script plays";                                                       \
    EXPECT_EQ(silent, without)

} // namespace

// Casual mode with tips on: no step ever shows and the mission plays as with no tutorial.
TEST_F(LevelScenario, TutorialOffInCasual)
{
    TUTORIAL_PLAY_BOTH_RUNS(GAME_MODE_CASUAL, true);
}

// Tips off in arcade: no step shows and the mission plays as with no tutorial.
TEST_F(LevelScenario, TutorialTipsOffPlaysAsBefore)
{
    TUTORIAL_PLAY_BOTH_RUNS(GAME_MODE_ARCADE, false);
}

namespace {

// Every step of a chain has shown, none shows now and no tab or tool is locked. The resource
// panel's two group locks are the chain's to give: the first missions keep them.
#define EXPECT_CHAIN_DONE(groups, ...)                                                                         \
    do {                                                                                                       \
        for (int step : {__VA_ARGS__})                                                                         \
            EXPECT_TRUE(ShownFlag(step)) << "step " << step;                                                   \
        EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);                                                                  \
        EXPECT_EQ(TabLocks(), (std::array<int, 3>{0, 0, 0}));                                                  \
        EXPECT_EQ(ToolLocks(), (std::array<int, 7>{}));                                                        \
        EXPECT_EQ(GroupLocks(), (groups));                                                                     \
    } while (0)

} // namespace

// A new player in arcade with tips on walks the first level's lessons with the clicks and moves
// each step waits for; started again, a mission shows none of its steps.
TEST_F(LevelScenario, TutorialWalk)
{
    NewPlayer(u"Tester", true, GAME_MODE_ARCADE);
    ASSERT_TRUE(Start(0, 0, 1));
    SetGameCursorPos(uiPackPoint(512, 384));
    const int serviceGround = getBuildingGroundType(17);
    const int houseGround = getBuildingGroundType(1);
    // Mission 0: buy the plot, build the power station on it.
    WaitForStep(70, 60);
    EXPECT_EQ(TabLocks(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{1, 1}));
    ClickScreen();
    ASSERT_EQ(Shown(), 0);
    // The shipped mission shows its first plot only after a first build.
    cBuilding* plot = RevealPlot(serviceGround);
    ASSERT_NE(plot, nullptr);
    ClickBuilding(plot);
    ASSERT_EQ(plot->mOwner, mGame->mPlayer);
    // Step 1 asks for the buildings tab, which the plot's click may have opened already.
    EXPECT_TRUE(ShownFlag(1));
    if (Shown() == 1) {
        EXPECT_EQ(TabLocks(), (std::array<int, 3>{1, 1, 0}));
        HudClick("HouseButton");
        EXPECT_EQ(Shown(), 1) << "a locked tab";
        HudClick("BuildingsButton");
    }
    ASSERT_EQ(Shown(), 2);
    EXPECT_EQ(TabLocks(), (std::array<int, 3>{1, 1, 1}));
    DragHouse(1);
    EXPECT_EQ(Shown(), 2) << "not the building asked for";
    DragHouse(17);
    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(TabLocks(), (std::array<int, 3>{0, 0, 0}));
    // The shipped mission's money does not pay for the station its lesson asks for.
    if (Money() < getBuildingCost(17))
        mGame->mPlayer->SetMoney(getBuildingCost(17) + 500);
    ReleaseOver(plot);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    EXPECT_EQ(plot->mType, 17);
    WaitForStep(4, 2000);
    ClickScreen();
    ASSERT_EQ(Shown(), 5);
    ClickScreen();
    EXPECT_CHAIN_DONE((std::array<int, 2>{1, 1}), 70, 0, 1, 2, 3, 4, 5);

    Restart(0, 0);
    EXPECT_EQ(FirstStepWithin(120), TUTORIAL_NO_STEP) << "mission 0 again";

    // Mission 1: buy a plot, build a house on it.
    Restart(0, 1);
    WaitForStep(6, 60);
    ClickScreen();
    ASSERT_EQ(Shown(), 71);
    ClickScreen();
    ASSERT_EQ(Shown(), 7);
    cBuilding* lot = RevealPlot(houseGround);
    ASSERT_NE(lot, nullptr);
    ClickBuilding(lot);
    // Step 8 asks for the houses tab, which the plot's click may have opened already.
    EXPECT_TRUE(ShownFlag(8));
    if (Shown() == 8) {
        EXPECT_EQ(TabLocks(), (std::array<int, 3>{1, 0, 1}));
        HudClick("HouseButton");
    }
    ASSERT_EQ(Shown(), 9);
    EXPECT_EQ(TabLocks(), (std::array<int, 3>{1, 1, 1}));
    DragHouse(1);
    ASSERT_EQ(Shown(), 10);
    ReleaseOver(lot);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    RunUntil([&] { return mGame->mBuiltTotal == 1; }, 2000);
    EXPECT_CHAIN_DONE((std::array<int, 2>{1, 1}), 6, 71, 7, 8, 9, 10);
    Restart(0, 1);
    EXPECT_EQ(FirstStepWithin(120), TUTORIAL_NO_STEP) << "mission 1 again";
}

// Level 0 mission 2, the pop-up lesson, on a house that stands from the missions before.
TEST_F(LevelScenario, TutorialWalkPopUp)
{
    NewPlayer(u"Tester", true, GAME_MODE_ARCADE);
    for (int step : {70, 0, 1, 2, 3, 4, 5, 6, 71, 7, 8, 9, 10})
        gb_CurPlayerProfile.SetTip(step, true);
    ASSERT_TRUE(Start(0, 2, 1));
    SetGameCursorPos(uiPackPoint(512, 384));
    cPopUpMoves popup(mGame, [&](int n) { Step(n); });
    cBuilding* house = RevealPlot(getBuildingGroundType(1));
    ASSERT_NE(house, nullptr);
    house->SetOwner(mGame->mPlayer);
    FinishBuilding(house, 1);
    // As a house carried over from mission 1: none was built in this one.
    mGame->mBuiltTotal = 0;
    house->ShowKey(true);
    // The stock the missions before leave for the lesson's pieces.
    for (int piece : {7, 1, 11})
        gb_CurPlayerProfile.GetPlayerServices().SetFurniture(piece, 3);
    WaitForStep(11, 200);
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{1, 1}));
    popup.ClickKeySign(house);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    ASSERT_TRUE(popup.WaitFlyIn());
    ASSERT_EQ(Shown(), 69);
    ClickScreen();
    ASSERT_EQ(Shown(), 12);
    EXPECT_FALSE(popup.Pick(0, 8)) << "not the piece asked for";
    ASSERT_TRUE(popup.Pick(0, 7));
    ASSERT_EQ(Shown(), 13);
    popup.Cancel();
    EXPECT_TRUE(popup.PopUp().mDragFurniture == 7) << "the drag cannot be dropped at 13";
    const auto spot = popup.FreePoint(7);
    ASSERT_TRUE(spot.has_value());
    popup.MoveTo(*spot);
    popup.Release(*spot);
    ASSERT_EQ(Shown(), 15);
    RunUntil([&] { return !TheTutorial().IsDelayRunning(); }, 100);
    ClickScreen();
    ASSERT_EQ(Shown(), 16);
    ClickScreen();
    ASSERT_EQ(Shown(), 17);
    const UIServiceButton* chair = popup.Button(0, 1);
    const int second = chair && chair->mCount > 0 ? 1 : 11;
    ASSERT_TRUE(popup.Place(0, second));
    // The hearts bar filled with that piece: step 17 gave way to 74 at once.
    ASSERT_EQ(Shown(), 74);
    EXPECT_FALSE(TheTutorial().CanExitPopUp());
    ClickScreen();
    ASSERT_EQ(Shown(), 18);
    ASSERT_TRUE(popup.CanRent());
    popup.Rent();
    Step(1);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    EXPECT_FALSE(popup.IsOpen());
    // The chain goes on at the client's arrival (step 19), which this walk does not wait for.
    for (int step : {11, 69, 12, 13, 15, 16, 17, 74, 18})
        EXPECT_TRUE(ShownFlag(step)) << "step " << step;
    EXPECT_EQ(TabLocks(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(ToolLocks(), (std::array<int, 7>{}));
}
