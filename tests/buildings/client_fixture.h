#pragma once
// What a client asks of the tables, fixed for the tests: the shipped building tables with the rent
// times, upgrade limits and work times of three house types set, two mission rows of their own,
// and [gift] values of their own, so that the shipped balance moves none of the figures the tests
// expect. Also a built house with its window and a recorder on its client.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "engine/core/random.h"
#include "map/mapsmanager.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"
#include "tables/clientsmanager.h"

// House types and what the fixture gives them.
constexpr int HOUSE_NO_UPGRADE = 1;  // RENT_TIME 10000, UPGRADE_MAX 0
constexpr int HOUSE_TWO_LEVELS = 2;  // RENT_TIME 10000, UPGRADE_MAX 2
constexpr int HOUSE_THREE_LEVELS = 3; // RENT_TIME 20000, UPGRADE_MAX 3, UPGRADE_TIME1 6000

// Mission rows: level 0 mission 0 for the simulation, level 0 mission 1 for the edge cases (their
// draws have equal bounds, so they give the same value whatever the generator says).
constexpr unsigned MISSION_SIMULATION = 0;
constexpr unsigned MISSION_EDGES = 1;
constexpr unsigned MISSION_NO_RENT_TRY = 2; // the edge row with a RENT_TRY of 0
constexpr int EDGE_RENT_ASK_PERIOD = 4000;
constexpr int EDGE_UPGRADE_WAIT = 10000;
constexpr int EDGE_RESOURCE_WAIT = 8000;

inline const char* const CLIENT_MISSIONS =
    "LEVEL_MISSION;TIME;RENT_TRY_MIN;RENT_TRY_MAX;UPGRADE_TRY_MIN;UPGRADE_TRY_MAX;RESOURCE_UPGRADE_TRY_MIN;"
    "RESOURCE_UPGRADE_TRY_MAX;UPGRADE_WAIT_MIN;UPGRADE_WAIT_MAX;RESOURCE_UPGRADE_WAIT_MIN;RESOURCE_UPGRADE_WAIT_MAX;"
    "NUM_OF_ASK_BEFORE_LEAVE_MIN;NUM_OF_ASK_BEFORE_LEAVE_MAX;RENT_ASK_PERIOD;IS_ASK_UPGRADE_HOUSE1;"
    "IS_ASK_UPGRADE_HOUSE2;IS_ASK_UPGRADE_HOUSE3;IS_ASK_RESOURCE_UPGRADE_HOUSE1;IS_ASK_RESOURCE_UPGRADE_HOUSE2;"
    "IS_ASK_RESOURCE_UPGRADE_HOUSE3\n"
    "1|1;300000;3;4;1;2;1;2;15000;20000;12000;16000;6;8;5000;1;1;1;1;1;1\n"
    "1|2;300000;2;2;3;3;3;3;10000;10000;8000;8000;2;2;4000;1;1;1;1;1;1\n"
    "1|3;300000;0;0;3;3;3;3;10000;10000;8000;8000;2;2;4000;1;1;1;1;1;1\n";

// Loads the catalogues and the mission rows, and makes the simulation's mission current.
inline void loadClientTables()
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir("client_tables");
    fs::create_directories(root + "/data");
    const std::string shipped = std::string(QUARTER_BUILD_DIR) + "/data/";
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().extension() == ".csv" || e.path().filename() == "translation.ini")
            fs::copy_file(e.path(), root + "/data/" + e.path().filename().string());

    std::string common = readText(shipped + "buildingsCommon.csv");
    setCsvCell(common, "HOUSE1", "UPGRADE_MAX", "0");
    setCsvCell(common, "HOUSE2", "UPGRADE_MAX", "2");
    setCsvCell(common, "HOUSE3", "UPGRADE_MAX", "3");
    std::string arcade = readText(shipped + "buildings_arcade.csv");
    setCsvCell(arcade, "HOUSE1", "RENT_TIME", "10000");
    setCsvCell(arcade, "HOUSE2", "RENT_TIME", "10000");
    setCsvCell(arcade, "HOUSE3", "RENT_TIME", "20000");
    setCsvCell(arcade, "HOUSE3", "UPGRADE_TIME1", "6000");
    std::ofstream(root + "/data/buildingsCommon.csv", std::ios::binary) << common;
    std::ofstream(root + "/data/buildings_arcade.csv", std::ios::binary) << arcade;
    std::ofstream(root + "/data/missions.csv", std::ios::binary) << CLIENT_MISSIONS;

    const std::string cwd = fs::current_path().string();
    iniFreeAll();
    ASSERT_EQ(chdir(root.c_str()), 0);
    loadBuildings();
    loadServices();
    loadFurniture();
    loadHearts();
    loadClients();
    setBuildingsGameMode(GAME_MODE_ARCADE);
    setServicesGameMode(GAME_MODE_ARCADE);
    setFurnitureGameMode(GAME_MODE_ARCADE);
    setHeartsGameMode(GAME_MODE_ARCADE);
    GetMapsManager().LoadFile("data/missions.csv", GAME_MODE_ARCADE);
    setMapsGameMode(GAME_MODE_ARCADE);
    setCurrentLevelMission(0, MISSION_SIMULATION);
    iniFreeAll();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// Writes [gift] and loads it into the client statics.
inline void loadGiftBalance(int initPercents, int increasePercents, const char* boostFactor = "2.0")
{
    const std::string file = makeTempDir("client_balance") + "/balance.ini";
    std::ofstream(file, std::ios::binary) << "[gift]\ninitPercents=" << initPercents
                                          << "\nincreasePercents=" << increasePercents
                                          << "\nboostFactor=" << boostFactor << "\n";
    cClient::LoadBalance(file.c_str());
}

// A supplied house of the type with its window.
inline void buildHouse(cBuilding& b, int type)
{
    cBuildingWnd* wnd = new cBuildingWnd;
    wnd->SetBuilding(&b);
    b.SetBuildingWnd(wnd);
    b.PlanBuild(type, 0, false);
    b.FinishBuild();
    b.mHasPower = 1;
    b.mHasWater = 1;
}

// The client rents the building and has settled in: its first rent period runs.
inline void moveIn(cClient& client, cBuilding& b, int askMax = 9999)
{
    client.mRentWaitTimer.mPeriod = getMissionRentAskPeriod(getCurrentLevel(), getCurrentMission());
    client.mAskMax = askMax;
    client.OnRent(&b);
    b.SetClientOwner(&client);
    b.SetClientSettled();
    client.RestartAskTimer(0);
}

// The building and the client in 25 ms steps.
inline void runClient(cClient& client, cBuilding& b, int ms)
{
    for (int t = 0; t < ms; t += 25) {
        b.Update(25);
        client.Update(25);
    }
}

// A house, its client and a recorder on the client.
struct sClientWorld {
    sClientWorld() { mClient.Attach(&mRecorder); }
    ~sClientWorld() { mClient.Detach(&mRecorder); }
    sClientWorld(const sClientWorld&) = delete;
    sClientWorld& operator=(const sClientWorld&) = delete;

    std::vector<int> Kinds() const { return mRecorder.Kinds(sRecordedEvent::CLIENT); }
    // The client moves into a new house of the type; what it said so far is forgotten.
    void House(int type, int askMax = 9999)
    {
        buildHouse(mBuilding, type);
        moveIn(mClient, mBuilding, askMax);
        mRecorder.Clear();
    }
    void Run(int ms) { runClient(mClient, mBuilding, ms); }
    // Runs until the next rent offer and collects it.
    void CollectNextRent()
    {
        for (int t = 0; t < 60000 && mClient.mRentWaitTimer.mIsStopped; t += 25)
            Run(25);
        mClient.AfterRent();
    }

    cBuilding mBuilding;
    cClient mClient{1, "ClientIcon_Student"};
    cEventRecorder mRecorder;
};

// A test suite whose tests share the tables; each test starts with the edge mission current,
// [gift] 50 and 150, no blocks, no limit and the generator at its start.
class cClientTest : public cBuildingTest {
protected:
    static void SetUpTestSuite()
    {
        loadClientTables();
        loadShippedAnimations();
    }
    void SetUp() override
    {
        cBuildingTest::SetUp();
        setCurrentLevelMission(0, MISSION_EDGES);
        loadGiftBalance(50, 150);
        cClient::SetAskBlock(false, false);
        cClient::SetNoLeave(false);
        cClient::SetUpgradeLimit(12);
        rndSetSeed(RND_GLOBAL_SEED);
    }
    void TearDown() override
    {
        cClient::SetAskBlock(false, false);
        cClient::SetNoLeave(false);
        cClient::SetUpgradeLimit(12);
    }
};
