// The next mission of a level started from saved records put into the player's profile: what
// comes back, what a stale or edited record loses, and the build counter that follows.

#include "level/level_harness.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "map/clientcar.h"
#include "map/mapsmanager.h"
#include "map/road.h"

namespace {

// Puts saved building records into the profile, starts the next mission and checks which houses,
// clients, orders and build counter result. SetUp first plays mission 0 to learn the node, ground
// and position of the quarter's plots, and closes it again. A test builds records for those plots
// with HouseRecord, stores them with Save under mission 0 and then calls Start(0, 1), which reads
// them while loading; saving after that call would have no effect on the level. At finds the
// results by node, and the log lines tell which records were refused. SetClientsDraw changes a
// table that outlives the test, so TearDown puts the old numbers back.
struct sPlot {
    int mNode = 0;
    int mGround = 0;
    sPoint mPoint{};
};

class LevelRestore : public LevelHarness {
protected:
    void SetUp() override
    {
        // The base comes first because it makes the folder in mRoot and the profile that the rest
        // of this set-up uses.
        LevelHarness::SetUp();
        // This process's log goes to the test's own folder, not to the one all tests share (a log
        // already open stays where it is).
        logSetFolder(mRoot);
        NewPlayer();
        // The first mission shows the quarter's plots; its window goes before the records are made.
        ASSERT_TRUE(Start(0, 0));
        const cRoad* road = mGame->mMap->mRoad;
        ASSERT_NE(road, nullptr);
        // Plots are gathered in node order and copied, so they stay usable after the level closes.
        // Grounds without a house type are passed over, because HouseRecord would give them type
        // 0. The first node that is no plot is kept for the record that wrongly names a road node.
        for (uint32_t i = 0; i < road->GetNumOfNodes(); ++i) {
            const cRoadNode& node = road->GetNode(i);
            if (node.mType == ROAD_NODE_PLOT && HouseOf(node.mGroundType) != 0)
                mPlots.push_back({int(i), node.mGroundType, {node.mX, node.mY}});
            if (node.mType != ROAD_NODE_PLOT && mRoadNode < 0)
                mRoadNode = int(i);
        }
        // The tests use up to three different plots, mPlots[0] to mPlots[2].
        ASSERT_GE(mPlots.size(), 3u);
        CloseAllMenus();
        uiFlushDeleted();
        mGame = nullptr;
    }
    // A house type built on the ground, 0 when none is.
    static int HouseOf(int ground)
    {
        // The lowest matching type wins, so plots of the same ground get the same house type.
        for (int type = 1; type <= 8; ++type)
            if (getBuildingGroundType(type) == ground)
                return type;
        return 0;
    }
    // A house of the player on the plot, with its client's car at the plot's node when asked.
    GameEntry HouseRecord(const sPlot& plot, int order, int client = 0) const
    {
        GameEntry e;
        e.mType = HouseOf(plot.mGround);
        e.mIsPlayerOwn = true;
        e.mNode = plot.mNode;
        e.mOrder = order;
        // When the client comes back with the house, this cost shows up as the building's
        // furniture rent.
        e.mCost = 30;
        e.mAddCost = 10;
        // Client 0 means a house without one, and its rent phase and car position keep their
        // defaults. Otherwise the car stands on the plot's own point, which lies on the map, so a
        // test has to move it to make it invalid.
        if (client) {
            e.mClient = client;
            e.mRentPhase = 500;
            e.mClientCarPosX = plot.mPoint.x;
            e.mClientCarPosY = plot.mPoint.y;
        }
        return e;
    }
    void Save(const std::vector<GameEntry>& records)
    {
        // The count is written as given, even above what a level reads back, and record i goes to
        // index i. The place is level 0, mission 0: the finished mission's records are what
        // mission 1 restores.
        gb_CurPlayerProfile.SetSavedBuildingsCount(0, 0, int(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
            gb_CurPlayerProfile.SaveBuilding(0, 0, &records[i], int(i));
    }
    // The first building on the node, or null when there is none.
    cBuilding* At(int node) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mNode == node)
                return b;
        return nullptr;
    }
    int ClientsBack() const
    {
        int n = 0;
        for (const cBuilding* b : mGame->mMap->mBuildings)
            n += b->mClientOwner != nullptr;
        return n;
    }
    bool IsOnOrders(const cBuilding* building, int period) const
    {
        // Building and period must match in the same slot, so an order for this building with
        // another waiting time does not count.
        for (int i = 0; i < ORDERS_MAX; ++i)
            if (OrderSlot(i).mBuilding == building && OrderSlot(i).mTimer.mPeriod == period)
                return true;
        return false;
    }

    // The lines about saved buildings that the log gained while fn ran.
    template <class F> static std::vector<std::string> SavedBuildingLogLines(F fn)
    {
        auto read = [] {
            std::ifstream in(errorLog().Name(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
        const std::string before = read();
        fn();
        const std::string after = read();
        // Only the text added during fn is kept: with 100 characters before and 160 after, the
        // last 60. If the old text is no longer at the front, the log was begun anew and all of it
        // is taken.
        std::istringstream added(after.compare(0, before.size(), before) == 0 ? after.substr(before.size()) : after);
        std::vector<std::string> lines;
        // Lines of other kinds are dropped; the words must stand at the very start of a line.
        for (std::string line; std::getline(added, line);)
            if (line.rfind("Saved building ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // Mission 1 of the first level draws its clients between min and max until the test ends.
    void SetClientsDraw(int min, int max)
    {
        // The old numbers are read on the first call only. Later calls, including the one from
        // TearDown, would otherwise take a test's own numbers for the originals.
        if (!mClientsDrawSet) {
            mClientsDrawSet = true;
            mOldClientsMin = getMissionBuildingsWithClientsMin(0, 1);
            mOldClientsMax = getMissionBuildingsWithClientsMax(0, 1);
        }
        const std::string file = mRoot + "/clientsDraw.csv";
        // The file counts levels and missions from 1, so 1|2 is the row read back as (0, 1). The
        // unnamed stream closes at the end of the statement, which puts the whole text on disk
        // before LoadFile opens it.
        std::ofstream(file) << "LEVEL_MISSION;BUILDINGS_WITH_CLIENTS_MIN;BUILDINGS_WITH_CLIENTS_MAX\n1|2;" << min
                            << ";" << max << "\n";
        GetMapsManager().LoadFile(file.c_str(), GetMapsManager().GameMode());
        ASSERT_EQ(getMissionBuildingsWithClientsMin(0, 1), min);
        ASSERT_EQ(getMissionBuildingsWithClientsMax(0, 1), max);
    }
    void TearDown() override
    {
        // This runs before the base's TearDown, while the test's folder and set-up are still in
        // place.
        if (mClientsDrawSet)
            SetClientsDraw(mOldClientsMin, mOldClientsMax);
        LevelHarness::TearDown();
    }

    std::vector<sPlot> mPlots;
    int mRoadNode = -1;
    bool mClientsDrawSet = false;
    int mOldClientsMin = 0;
    int mOldClientsMax = 0;
};

TEST_F(LevelRestore, AHouseComesBackOnItsNodeWithItsServicesAndRents)
{
    GameEntry e = HouseRecord(mPlots[0], 4);
    e.mServices[3] = 11; // the plain upgrade of rank 2, and rank 1 on the way
    Save({e});
    ASSERT_TRUE(Start(0, 1));
    cBuilding* b = At(mPlots[0].mNode);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mType, e.mType);
    EXPECT_EQ(b->mState, BUILDING_STATE_NORMAL);
    EXPECT_EQ(b->mOwner, mGame->mPlayer);
    EXPECT_EQ(b->mBuildOrder, 4);
    EXPECT_EQ(b->mServices[3], 11);
    EXPECT_EQ(b->mUpgradeServicesAmount, 0) << "every queued service is installed";
    // The counts are indexed by type less one, so a house of type 1 is counted in element 0.
    EXPECT_EQ(mGame->mBuiltCount[e.mType - 1], 1);
    EXPECT_TRUE(IsOnOrders(b, GAME_ORDER_PERIOD_RESTORED)) << "without its client it waits for one";
    // Only one building stands on the node.
    int onNode = 0;
    for (const cBuilding* other : mGame->mMap->mBuildings)
        onNode += other->mNode == mPlots[0].mNode;
    // The restored house takes the place of the map's own plot and does not stand beside it.
    EXPECT_EQ(onNode, 1);
}

TEST_F(LevelRestore, APlainRecordGivesBackTheOwnedEmptyPlot)
{
    GameEntry e;
    // A plain record keeps its ground plus one in the type field: ground 2 is stored as 3 and
    // comes back as ground 2.
    e.mType = mPlots[1].mGround + 1;
    e.mIsPlain = true;
    e.mIsPlayerOwn = true;
    e.mNode = mPlots[1].mNode;
    Save({e});
    ASSERT_TRUE(Start(0, 1));
    cBuilding* b = At(mPlots[1].mNode);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mType, BUILDING_NONE);
    EXPECT_EQ(b->mState, BUILDING_STATE_GROUND);
    EXPECT_EQ(b->mGroundType, mPlots[1].mGround);
    EXPECT_EQ(b->mOwner, mGame->mPlayer);
    EXPECT_FALSE(b->mIsHidden);
    EXPECT_EQ(mGame->mBuildCounter, 1) << "the plot's order 0, plus one";
}

// Records a stale or edited save may hold: each is skipped, or comes back without its client.
struct sBadRecord {
    const char* mName;
    // True when the house is restored and only its client is lost, false when the whole record is
    // skipped.
    bool mKept;
};

TEST_F(LevelRestore, RecordsThatDoNotFitTheMapAreSkippedOrLoseTheirClient)
{
    const sPlot& a = mPlots[0];
    const sPlot& b = mPlots[1];
    const sPlot& c = mPlots[2];
    std::vector<GameEntry> records;
    records.push_back(HouseRecord(a, 1, 9)); // client kind 9
    GameEntry outside = HouseRecord(b, 2, 2);
    outside.mClientCarPosX = 1048575; // the car far off the map
    records.push_back(outside);
    // From here on each record but the repeat of plot a is built for plot c, and each has its own
    // fault. If one were accepted it would take the node, and those after it would be refused for
    // that reason instead.
    GameEntry badNode = HouseRecord(c, 3);
    badNode.mNode = 1000;
    records.push_back(badNode);
    GameEntry roadNode = HouseRecord(c, 3);
    roadNode.mNode = mRoadNode;
    records.push_back(roadNode);
    // This has to follow the first record, which has already taken the node.
    records.push_back(HouseRecord(a, 4)); // a's node a second time
    GameEntry wrongGround = HouseRecord(c, 5);
    // The loop ends with the last type from 1 to 18 whose ground differs from the plot's, so the
    // type itself exists and only its ground is wrong.
    for (int type = 1; type <= 18; ++type)
        if (getBuildingGroundType(type) != c.mGround)
            wrongGround.mType = type;
    records.push_back(wrongGround);
    GameEntry service23 = HouseRecord(c, 6);
    service23.mServices[0] = 23;
    records.push_back(service23);
    GameEntry wrongSlot = HouseRecord(c, 7);
    wrongSlot.mServices[0] = 10; // a plain upgrade outside its slot
    records.push_back(wrongSlot);
    Save(records);
    const sBadRecord expected[] = {
        {"client kind 9", true}, {"car off the map", true}, {"node past the road", false},
        {"road node", false},    {"node twice", false},     {"wrong ground", false},
        {"service 23", false},   {"service of another slot", false},
    };
    // The two lists are matched by index, so a record added to one needs a line in the other.
    ASSERT_EQ(std::size(expected), records.size());

    bool started = false;
    const std::vector<std::string> lines = SavedBuildingLogLines([&] { started = Start(0, 1); });
    ASSERT_TRUE(started);
    ASSERT_EQ(lines.size(), records.size()) << "one log line each: " << testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].mName);
        // Lines come in record order. The space after the number keeps record 1 from matching a
        // line about record 10.
        EXPECT_EQ(lines[i].rfind("Saved building " + std::to_string(i) + " ", 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find(expected[i].mKept ? "comes back without its client" : "skipped"), std::string::npos)
            << lines[i];
    }
    cBuilding* atA = At(a.mNode);
    cBuilding* atB = At(b.mNode);
    cBuilding* atC = At(c.mNode);
    ASSERT_NE(atA, nullptr);
    ASSERT_NE(atB, nullptr);
    EXPECT_EQ(atA->mType, records[0].mType);
    EXPECT_EQ(atA->mBuildOrder, 1) << "the first record of the node holds it";
    EXPECT_EQ(atB->mType, records[1].mType);
    EXPECT_EQ(atA->mClientOwner, nullptr);
    EXPECT_EQ(atB->mClientOwner, nullptr);
    EXPECT_EQ(ClientsBack(), 0);
    ASSERT_NE(atC, nullptr) << "the map keeps its own plot";
    EXPECT_EQ(atC->mType, BUILDING_NONE);
    EXPECT_EQ(atC->mOwner, nullptr);
    // The kept orders are 1 and 2, so the counter is 3. Counting the skipped ones, which go up to
    // 7, would make it 8.
    EXPECT_EQ(mGame->mBuildCounter, 3) << "the skipped records' orders do not count";
}

TEST_F(LevelRestore, TheProblemOfEachRecord)
{
    ASSERT_TRUE(Start(0, 1));
    const cMap& map = *mGame->mMap;
    const sPlot& a = mPlots[0];
    GameEntry good = HouseRecord(a, 1, 2);
    // Indexed by node number, and long enough for the node 1000 used in the first case.
    bool used[1001] = {};
    // Null means the record fits. The unedited record must pass both checks, or the failures that
    // follow would prove nothing.
    EXPECT_EQ(savedRecordProblem(good, map, used), nullptr);
    EXPECT_TRUE(isSavedClientValid(good, map));
    struct sCase {
        const char* mName;
        void (*mEdit)(GameEntry&);
        bool mUsed;
        const char* mProblem;
    };
    const sCase cases[] = {
        {"node past the road", [](GameEntry& e) { e.mNode = 1000; }, false, "its node is no plot of this map"},
        {"node used", [](GameEntry&) {}, true, "its node is taken by an earlier record"},
        {"type 0", [](GameEntry& e) { e.mType = 0; }, false, "its type does not fit the plot's ground"},
        {"type 19", [](GameEntry& e) { e.mType = 19; }, false, "its type does not fit the plot's ground"},
        {"plain of another ground", [](GameEntry& e) { e.mIsPlain = true; e.mType = 26; }, false,
         "its plot has another ground"},
        {"service 23", [](GameEntry& e) { e.mServices[9] = 23; }, false, "a service does not fit its slot"},
        {"power upgrade in the plain slot", [](GameEntry& e) { e.mServices[3] = 13; }, false,
         "a service does not fit its slot"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // Each case edits a fresh copy of the good record, so one change alone causes the problem.
        GameEntry e = good;
        c.mEdit(e);
        // The mark goes on the good record's node for this case only and is cleared at the end, so
        // the next case finds the node free.
        used[a.mNode] = c.mUsed;
        const char* problem = savedRecordProblem(e, map, used);
        ASSERT_NE(problem, nullptr);
        EXPECT_STREQ(problem, c.mProblem);
        used[a.mNode] = false;
    }
    for (int kind : {0, 7, 9, 1048575}) {
        GameEntry e = good;
        e.mClient = kind;
        EXPECT_FALSE(isSavedClientValid(e, map)) << kind;
    }
    // The y position alone lies past the map's height; x is still good, so one coordinate off the
    // map is enough to refuse the client.
    GameEntry off = good;
    off.mClientCarPosY = map.mMapHeight + 10;
    EXPECT_FALSE(isSavedClientValid(off, map));
}

TEST_F(LevelRestore, TheMissionsDrawBringsBackExactlyOneClient)
{
    // A draw of one client: the first record with a client gets it, the rest go on the orders.
    SetClientsDraw(1, 1);
    Save({HouseRecord(mPlots[0], 1, 1), HouseRecord(mPlots[1], 2, 2), HouseRecord(mPlots[2], 3, 3)});
    bool started = false;
    const std::vector<std::string> lines = SavedBuildingLogLines([&] { started = Start(0, 1); });
    ASSERT_TRUE(started);
    EXPECT_EQ(lines, std::vector<std::string>{}) << "records that fit log nothing";
    EXPECT_EQ(ClientsBack(), 1);
    cBuilding* first = At(mPlots[0].mNode);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->mClientOwner, nullptr) << "the first record with a client gets it";
    EXPECT_EQ(first->mClientOwner->GetType(), 1);
    // The 30 is the cost stored by HouseRecord.
    EXPECT_EQ(first->mFurnitureRent, 30);
    EXPECT_FALSE(first->mIsKeyShown);
    EXPECT_FALSE(first->mIsClientWaitCar);
    // The saved phase is wrapped into the client's own period: a period of 400 would resume at
    // 100, and one longer than 500 at 500.
    EXPECT_EQ(first->mClientOwner->mRentAskTimer.mElapsed, 500 % first->mClientOwner->mRentAskTimer.mPeriod);
    // The car is looked up by client and building together, then must stand at the saved position.
    const cClientCar* car = mGame->mMap->FindClientCar(first->mClientOwner, first);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->mPos.x, mPlots[0].mPoint.x);
    EXPECT_EQ(car->mPos.y, mPlots[0].mPoint.y);
    for (int i = 1; i < 3; ++i) {
        cBuilding* other = At(mPlots[size_t(i)].mNode);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->mClientOwner, nullptr);
        EXPECT_EQ(other->mFurnitureRent, 0) << "its client's items go";
        EXPECT_TRUE(IsOnOrders(other, GAME_ORDER_PERIOD_RESTORED));
    }
}

TEST_F(LevelRestore, NoClientComesBackWhenNoRecordHasOne)
{
    // The draw asks for one client but no record has any. It limits how many come back and does
    // not create one, so both houses wait on the orders.
    SetClientsDraw(1, 1);
    Save({HouseRecord(mPlots[0], 1), HouseRecord(mPlots[1], 2)});
    ASSERT_TRUE(Start(0, 1));
    EXPECT_EQ(ClientsBack(), 0);
    EXPECT_TRUE(IsOnOrders(At(mPlots[0].mNode), GAME_ORDER_PERIOD_RESTORED));
    EXPECT_TRUE(IsOnOrders(At(mPlots[1].mNode), GAME_ORDER_PERIOD_RESTORED));
}

// The mission's row bounds the clients that come back; its maximum is drawn only when it equals
// the minimum.
TEST_F(LevelRestore, TheDrawOfTheMissionsRowSetsHowManyClientsComeBack)
{
    struct sDrawCase {
        int mMin, mMax, mClients;
    };
    // Each of the three saved houses has a client, so the draw and not the records decides the
    // number. In the last row the two limits differ and the minimum, 1, is used.
    const sDrawCase cases[] = {{0, 0, 0}, {2, 2, 2}, {3, 3, 3}, {1, 2, 1}};
    for (const sDrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mMin << ".." << c.mMax);
        SetClientsDraw(c.mMin, c.mMax);
        Save({HouseRecord(mPlots[0], 1, 1), HouseRecord(mPlots[1], 2, 2), HouseRecord(mPlots[2], 3, 3)});
        ASSERT_TRUE(Start(0, 1));
        EXPECT_EQ(ClientsBack(), c.mClients);
        for (int i = 0; i < 3; ++i) {
            const cBuilding* house = At(mPlots[size_t(i)].mNode);
            ASSERT_NE(house, nullptr);
            // Clients are given out in record order: for a draw of 2, records 0 and 1 have theirs
            // and record 2 has none.
            EXPECT_EQ(house->mClientOwner != nullptr, i < c.mClients) << "record " << i;
        }
        // The level is closed before the next case starts another. The player stays the same, and
        // the next Save overwrites the same three records.
        CloseAllMenus();
        uiFlushDeleted();
        mGame = nullptr;
    }
}

TEST_F(LevelRestore, ASavedListOf35KeepsTheFirst29)
{
    // Record 0 holds plot a, records 1..28 repeat it (skipped), record 29 names plot b: the list is
    // read no further than 29, so plot b stays the map's.
    std::vector<GameEntry> records(35, HouseRecord(mPlots[0], 1));
    records[29] = HouseRecord(mPlots[1], 2);
    Save(records);
    ASSERT_TRUE(Start(0, 1));
    EXPECT_EQ(At(mPlots[0].mNode)->mType, records[0].mType);
    EXPECT_EQ(At(mPlots[1].mNode)->mType, BUILDING_NONE);
}

TEST_F(LevelRestore, TheNextBuildOrderFollowsTheHighestRestored)
{
    // The highest order is in the middle, so neither the first record nor the last can give the
    // answer: 7 plus one is 8.
    Save({HouseRecord(mPlots[0], 3), HouseRecord(mPlots[1], 7), HouseRecord(mPlots[2], 5)});
    ASSERT_TRUE(Start(0, 1));
    EXPECT_EQ(mGame->mBuildCounter, 8);
}

TEST_F(LevelRestore, MissionZeroReadsNoSave)
{
    Save({HouseRecord(mPlots[0], 3)});
    // The same record would put a house on this plot in mission 1. Here the plot stays empty and
    // the counter stays at 0, so the record's order 3 was not read either.
    ASSERT_TRUE(Start(0, 0));
    EXPECT_EQ(At(mPlots[0].mNode)->mType, BUILDING_NONE);
    EXPECT_EQ(mGame->mBuildCounter, 0);
}

} // namespace
