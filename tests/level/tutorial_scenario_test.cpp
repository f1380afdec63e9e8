// Whole missions with the tutorial in the way or out of it, on the shipped levels.

#include "level/level_scenario.h"

#include <ostream>

#include "gui/hud/buildingbutton.h"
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

// Every step of a chain has shown, none shows now and no tab, tool or group of the resource
// panel is locked.
#define EXPECT_CHAIN_DONE(...)                                                                                 \
    do {                                                                                                       \
        for (int step : {__VA_ARGS__})                                                                         \
            EXPECT_TRUE(ShownFlag(step)) << "step " << step;                                                   \
        EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);                                                                  \
        EXPECT_EQ(TabLocks(), (std::array<int, 3>{0, 0, 0}));                                                  \
        EXPECT_EQ(ToolLocks(), (std::array<int, 7>{}));                                                        \
        EXPECT_EQ(GroupLocks(), (std::array<int, 2>{0, 0}));                                                   \
    } while (0)

} // namespace

// A new player in arcade with tips on walks the first level's lessons with the clicks and moves
// each step waits for, going on from mission 1 to mission 2 with the house it built; started
// again, a mission shows none of its steps.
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
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{1, 1})) << "until the lesson's last click";
    ClickScreen();
    EXPECT_CHAIN_DONE(70, 0, 1, 2, 3, 4, 5);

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
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{1, 1})) << "until the house stands";
    RunUntil([&] { return mGame->mBuiltTotal == 1; }, 2000);
    EXPECT_CHAIN_DONE(6, 71, 7, 8, 9, 10);

    // Mission 2, the pop-up lesson, on the house of mission 1 as its won end leaves it, with the
    // stock and money the mission gives.
    GoOnWithBuildings(0, 2);
    cBuilding* house = Find([](const cBuilding* b) { return b->mType == 1 && b->mOwner; });
    ASSERT_NE(house, nullptr) << "the house of mission 1";
    cPopUpMoves popup(mGame, [&](int n) { Step(n); });
    WaitForStep(11, 200);
    EXPECT_TRUE(house->mIsKeyShown);
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{1, 1}));
    popup.ClickKeySign(house);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    ASSERT_TRUE(popup.WaitFlyIn());
    ASSERT_EQ(Shown(), 69);
    ClickScreen();
    ASSERT_EQ(Shown(), 12);
    EXPECT_FALSE(popup.Pick(0, 1)) << "not the piece asked for";
    ASSERT_TRUE(popup.Pick(0, 7)) << "the mission's stock has the piece step 12 asks for";
    ASSERT_EQ(Shown(), 13);
    popup.Cancel();
    EXPECT_TRUE(popup.PopUp().mDragFurniture == 7) << "the drag cannot be dropped at 13";
    const auto spot = popup.FreePoint(7);
    ASSERT_TRUE(spot.has_value());
    popup.MoveTo(*spot);
    popup.Release(*spot);
    ASSERT_EQ(Shown(), 15);
    // The drain's first placement arms the delay, which holds clicks.
    RunUntil([&] { return !TheTutorial().IsDelayRunning(); }, 100);
    ClickScreen();
    ASSERT_EQ(Shown(), 16);
    ClickScreen();
    ASSERT_EQ(Shown(), 17);
    ASSERT_TRUE(popup.Place(0, 1));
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
    // The tenant's car brings it in after the items: step 19 asks for the first rent.
    StepClickingTimeBar([&] { return Shown() == 19; }, 4000);
    ASSERT_EQ(Shown(), 19);
    ClickScreen();
    ASSERT_EQ(Shown(), TUTORIAL_NO_STEP) << "the rent comes only with the map running";
    StepClickingTimeBar([&] { return house->mIsRentReady != 0; }, 2000);
    ClickBuilding(house);
    ASSERT_EQ(Shown(), 20);
    EXPECT_EQ(TabLocks(), (std::array<int, 3>{1, 0, 1}));
    ClickScreen();
    ASSERT_EQ(Shown(), 21);
    EXPECT_TRUE(gb_HoldPanelIcons);
    ClickScreen();
    EXPECT_FALSE(gb_HoldPanelIcons);
    EXPECT_CHAIN_DONE(11, 69, 12, 13, 15, 16, 17, 74, 18, 19, 20, 21);

    // A second house: its pop-up shows 75, a piece's preview 80 and its rent 29. The time bar's
    // step shows at the first free moment past its mark, and the mission's delayed plot brings 79
    // as it appears.
    sPlayed played;
    // One house only: the pop-up's step counts the houses built.
    StepClickingTimeBar([&] {
        if (played.mBuildsOrdered == 0)
            BuildOrBuy(1, played);
        return mGame->mBuiltTotal == 1;
    }, 4000);
    cBuilding* second = Find([&](const cBuilding* b) { return b->mType == 1 && b->mOwner && b != house; });
    ASSERT_NE(second, nullptr);
    StepClickingTimeBar([&] { return second->mIsKeyShown != 0; }, 4000);
    popup.ClickKeySign(second);
    ASSERT_TRUE(popup.WaitFlyIn());
    ASSERT_EQ(Shown(), 75);
    ClickScreen();
    ASSERT_EQ(Shown(), TUTORIAL_NO_STEP);
    const auto free = popup.FreePoint(6);
    ASSERT_TRUE(free.has_value());
    ASSERT_TRUE(popup.Pick(0, 6));
    popup.MoveTo(*free);
    ASSERT_EQ(Shown(), 80);
    popup.Release(*free);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    for (int piece : {11, 16, 21, 26, 7})
        if (popup.PopUp().FillRatio() < HEARTS_BAR_RENT_FILL)
            popup.Place(0, piece);
    ASSERT_TRUE(popup.CanRent());
    popup.Rent();
    Step(1);
    ASSERT_EQ(Shown(), 29);
    ClickScreen();
    StepClickingTimeBar([&] { return ShownFlag(kTimeBarStep); }, 8000);
    EXPECT_CHAIN_DONE(75, 80, 29, kTimeBarStep, kPlaceStep);
    EXPECT_EQ(State(), LEVEL_STATE_PLAYING);

    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{}) << "the lessons so far";

    // With the resource panel free again, the power station's upgrade brings 25 to 27, which
    // keep the power locked and ask for the water tower; its upgrade brings 28. The rents pay
    // for them.
    const auto upgrade = [&](int resource) {
        const int cost = GetResourcesManager().GetResource(17 + resource, 1, resource);
        StepClickingTimeBar([&] {
            if (cBuilding* b = Find([](const cBuilding* x) { return x->mIsRentReady && x->mClientOwner; }))
                ClickBuilding(b);
            return Money() >= cost;
        }, 8000);
        HudClick(resourceButtonName(resource, 1));
    };
    upgrade(0);
    StepClickingTimeBar([&] { return Shown() == 25; }, 4000);
    ASSERT_EQ(Shown(), 25);
    ClickScreen();
    ASSERT_EQ(Shown(), 26);
    ClickScreen();
    ASSERT_EQ(Shown(), 27);
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{1, 0}));
    // The map stands still while a step shows: the water's money comes after a click hides it.
    ClickScreen();
    ASSERT_EQ(Shown(), TUTORIAL_NO_STEP);
    upgrade(1);
    StepClickingTimeBar([&] { return Shown() == 28; }, 4000);
    ASSERT_EQ(Shown(), 28);
    ClickScreen();
    EXPECT_CHAIN_DONE(25, 26, 27, 28);
    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{}) << "the resource lesson";

    Restart(0, 2);
    EXPECT_EQ(FirstStepWithin(200), TUTORIAL_NO_STEP) << "mission 2 again";
    Restart(0, 1);
    EXPECT_EQ(FirstStepWithin(120), TUTORIAL_NO_STEP) << "mission 1 again";
}
