// Missions played to their end and on through the screens that follow: a loss and its restart, a
// win with rent left waiting, the whole campaign by the developer words, and the buildings carried
// over into the next mission.

#include "level/level_scenario.h"
#include "level/levelend_moves.h"

#include <cmath>

#include "level/levelend.h"
#include "map/clientcar.h"

namespace {

using namespace levelend;

// The player's house of the type on a free plot of its ground, finished as the player's build.
cBuilding* House(cGame* game, int type)
{
    for (cBuilding* b : game->mMap->mBuildings)
        if (b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mOwner &&
            b->mGroundType == getBuildingGroundType(type)) {
            b->SetHidden(false);
            b->SetOwner(game->mPlayer);
            b->PlanBuild(type, game->mBuildCounter++, true);
            initBuildingWnd(b, type);
            game->UpdateResources();
            b->FinishBuild();
            return b;
        }
    return nullptr;
}

// A client of the kind settled in the building, its car parked there.
cClient* Tenant(cGame* game, cBuilding* building, int kind)
{
    game->RemoveOrder(building);
    cClient* client = game->mClients->CreateClient(kind, building);
    client->Place(building);
    building->SetClientOwnerRaw(client);
    building->SetClientSettled();
    game->mMap->LaunchClientCarAt(building, client, game->mMap->GetBuildingScreenPos(building), kind);
    client->RestartAskTimer(0);
    return client;
}

int ClientsBack(const cGame* game)
{
    int n = 0;
    for (const cBuilding* b : game->mMap->mBuildings)
        n += b->mClientOwner != nullptr;
    return n;
}

// The player at (level, mission) of the mode, saved, the level started with the developer words on.
#define START_WITH_CHITS(level, mission, mode)                                                                       \
    do {                                                                                                             \
        NewPlayer(u"Tester", false, mode);                                                                           \
        gb_CurPlayerProfile.SetLevel(level);                                                                         \
        gb_CurPlayerProfile.SetMission(level, mission);                                                              \
        gb_CurPlayerProfile.Save();                                                                                  \
        ASSERT_TRUE(Start(level, mission));                                                                          \
        SetFlag(DF_main_ChitsEnabled, true);                                                                         \
        Step(2);                                                                                                     \
    } while (0)

TEST_F(LevelScenario, LossAndRetry)
{
    START_WITH_CHITS(0, 0, GAME_MODE_ARCADE);
    Type("kfyq");
    EXPECT_EQ(State(), LEVEL_STATE_LOST);
    RunUntil([&] { return mGame->mGoalString->GetState() == cFallingCaption::STATE_RUNNING; }, 200);
    EXPECT_EQ(mGame->mGoalString->GetKey(), "#GAME_YOU_LOSE");
    RunUntil([&] { return StatButton(mGame, "StatRestart") != nullptr; }, 1000);
    EXPECT_EQ(StatButton(mGame, "StatContinue"), nullptr) << "a loss offers no continue";
    EXPECT_NE(ProfileText().find("main_arcade_numOfLoosel0m0=1\n"), std::string::npos);

    ASSERT_TRUE(PressStatButton(mGame, "StatRestart"));
    uiFlushDeleted();
    mGame = nullptr;
    auto* loading = TopAs<UIQuarterLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->mLevel, 0);
    EXPECT_EQ(loading->mMission, 0);
    ASSERT_NE(PlayFromScreens(), nullptr);
    mGame = TopAs<cGame>();
    const int time = int(getMissionTime(0, 0));
    const int factor = GetBalanceInt("time", "timeIncreaseOnLooseFactor");
    EXPECT_EQ(mGame->GetLevelTime(), levelTimeAfterLosses(time, 1, factor));
    EXPECT_EQ(mGame->GetLevelTime(), int(std::lround(time * (1.0 + factor / 100.0))));
    EXPECT_EQ(LevelTimer().mPeriod, mGame->GetLevelTime());
}

TEST_F(LevelScenario, WinWithRentUncollected)
{
    START_WITH_CHITS(0, 0, GAME_MODE_ARCADE);
    cBuilding* house = House(mGame, 1);
    ASSERT_NE(house, nullptr);
    cClient* client = Tenant(mGame, house, 2);
    // The rent period runs out: the offer stands, and the player never collects it.
    RunUntil([&] { return house->mIsRentReady != 0; }, client->mRentAskTimer.mPeriod / LEVEL_STEP_MS + 10);
    ASSERT_TRUE(house->mIsRentReady);
    Type("zqk");
    EXPECT_EQ(State(), LEVEL_STATE_WON);
    Step();
    EXPECT_EQ(State(), LEVEL_STATE_WON) << "the rent still waits";
    RunUntil([&] { return State() == LEVEL_STATE_WON_SHOWN; }, client->mRentWaitTimer.mPeriod / LEVEL_STEP_MS + 10);
    EXPECT_FALSE(house->mIsRentReady);
    RunUntil([&] { return mGame->mStatistics != nullptr; }, 1000);
    EXPECT_NE(StatButton(mGame, "StatContinue"), nullptr);
    // No new offer after the level's end.
    Step(client->mRentAskTimer.mPeriod / LEVEL_STEP_MS + 10);
    EXPECT_FALSE(house->mIsRentReady);
}

// Every mission won by "zqk" and continued, each next one reached through the screens the
// hand-over opens, until the game is complete.
TEST_F(LevelScenario, CheatsToGameComplete)
{
    // The screens are drawn by the other tests; here only their way on counts.
    struct sNoDraws {
        int mEvery = DrawEvery();
        sNoDraws() { DrawEvery() = 0; }
        ~sNoDraws() { DrawEvery() = mEvery; }
    } noDraws;
    START_WITH_CHITS(0, 0, GAME_MODE_ARCADE);
    for (int flat = 0; flat < LEVEL_MAX * MISSION_MAX; ++flat) {
        SCOPED_TRACE(flat);
        ASSERT_NE(mGame, nullptr);
        ASSERT_EQ(mGame->GetLevel(), flat / MISSION_MAX);
        ASSERT_EQ(mGame->GetMission(), flat % MISSION_MAX);
        Type("zqk");
        ASSERT_TRUE(ContinueThroughLevelEnd(mGame));
        mGame = nullptr;
        if (flat + 1 == LEVEL_MAX * MISSION_MAX)
            break;
        ASSERT_NE(PlayFromScreens(), nullptr);
        mGame = TopAs<cGame>();
    }
    auto* comics = TopAs<UIComicsMenu>();
    ASSERT_NE(comics, nullptr);
    EXPECT_EQ(comics->mPage, 6);
    EXPECT_EQ(gb_CurPlayerProfile.GetCurrentLevel(), 0);
    EXPECT_EQ(gb_CurPlayerProfile.GetMission(0), 0);
    EXPECT_EQ(gb_CurPlayerProfile.GetLevelMax(GAME_MODE_ARCADE), LEVEL_MAX_MISSION);
}

TEST_F(LevelScenario, CheatsToGameCompleteCasual)
{
    START_WITH_CHITS(8, 2, GAME_MODE_CASUAL);
    Type("zqk");
    ASSERT_TRUE(ContinueThroughLevelEnd(mGame));
    mGame = nullptr;
    auto* map = TopAs<UIGlobalMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->mCompleted);
    EXPECT_EQ(gb_CurPlayerProfile.GetCurrentLevel(), 0);
}

// The first mission won with two rented houses and an empty bought plot; the second starts on the
// same quarter with them.
TEST_F(LevelScenario, CarryOver)
{
    START_WITH_CHITS(0, 0, GAME_MODE_ARCADE);
    cBuilding* first = House(mGame, 1);
    cBuilding* second = House(mGame, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Tenant(mGame, first, 1);
    Tenant(mGame, second, 2);
    cBuilding* plot = nullptr;
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (!plot && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mOwner) {
            plot = b;
            b->SetHidden(false);
            b->SetOwner(mGame->mPlayer);
        }
    ASSERT_NE(plot, nullptr);
    const int nodes[] = {first->mNode, second->mNode, plot->mNode};
    const int ground = plot->mGroundType;
    Type("zqk");
    const int saveable = SaveableBuildings(mGame);
    EXPECT_GE(saveable, 3);
    ASSERT_TRUE(ContinueThroughLevelEnd(mGame));
    mGame = nullptr;
    ASSERT_NE(TopAs<UIGlobalMap>(), nullptr);
    EXPECT_NE(ProfileText().find("main_arcade_level0_mission=1\n"), std::string::npos);
    EXPECT_EQ(SavedCount("arcade", 0, 0), saveable);
    EXPECT_EQ(ProfileTextWithoutVolumes().find("Vol="), std::string::npos);

    ASSERT_NE(PlayFromScreens(), nullptr);
    mGame = TopAs<cGame>();
    ASSERT_EQ(mGame->GetMission(), 1);
    auto at = [&](int node) -> cBuilding* {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mNode == node)
                return b;
        return nullptr;
    };
    for (int i = 0; i < 2; ++i) {
        cBuilding* b = at(nodes[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->mType, 1);
        EXPECT_EQ(b->mOwner, mGame->mPlayer);
    }
    cBuilding* back = at(nodes[2]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mType, BUILDING_NONE);
    EXPECT_EQ(back->mGroundType, ground);
    EXPECT_EQ(back->mOwner, mGame->mPlayer);
    // Step 16 of the shipped mission draws one client; the other house waits on the orders.
    EXPECT_EQ(ClientsBack(mGame), 1);
    int waiting = 0;
    for (int i = 0; i < ORDERS_MAX; ++i)
        if (const cBuilding* b = OrderSlot(i).mBuilding) {
            EXPECT_FALSE(b->mClientOwner);
            EXPECT_EQ(OrderSlot(i).mTimer.mPeriod, GAME_ORDER_PERIOD_RESTORED);
            ++waiting;
        }
    EXPECT_EQ(waiting, 1);
    // The restored client lives on: its rent comes round.
    Step(400);
    EXPECT_EQ(State(), LEVEL_STATE_PLAYING);
}

} // namespace
