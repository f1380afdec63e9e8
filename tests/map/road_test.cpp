// The road graph on the micro fixture and on small road files: edges, next hops, route lengths,
// obstacle slots, and what the road file reader takes and refuses.

#include "map/road_fixtures.h"
#include "map/roadroutes.h"

#include <functional>

namespace {

// Checks cRoad along two paths: this fixture loads the micro level before each test, and the table
// further down writes small ini texts to a temporary folder and builds a road from them.
// Complaints raised by the road code are gathered in a cReportCapture and compared as expression
// texts, in the order they were raised, so a refused call is checked by both its return value and
// its report. Obstacle tests call InitObstacles themselves before they read or draw slots. Ini
// data is released after each fixture's test, so that one road file does not linger into the next.
class RoadGraph : public ::testing::Test {
protected:
    // The ASSERT inside loadMicro leaves only that helper, but googletest does not run the test
    // body after a fatal failure in SetUp.
    void SetUp() override { loadMicro(mRoad); }
    void TearDown() override { iniFreeAll(); }
    cRoad mRoad;
};

TEST_F(RoadGraph, MicroEdgesRoutesAndLengths)
{
    // Asserted, not expected, because the lines below index nodes up to 8.
    ASSERT_EQ(mRoad.GetNumOfNodes(), 9u);
    EXPECT_EQ(mRoad.GetEdge(0, 2).mLength, 291); // sqrt(150^2 + 250^2) = 291.5, truncated
    EXPECT_EQ(mRoad.GetEdge(2, 0).mLength, 291);
    // A length of 0 stands for "no edge between these two nodes".
    EXPECT_EQ(mRoad.GetEdge(0, 1).mLength, 0);
    // GetMatrix(from, to) gives the next hop, so these three lines follow one route to node 6: 1
    // -> 2 -> 3 -> 6.
    EXPECT_EQ(mRoad.GetMatrix(1, 6), 2);
    EXPECT_EQ(mRoad.GetMatrix(2, 6), 3);
    EXPECT_EQ(mRoad.GetMatrix(3, 6), 6);
    EXPECT_EQ(mRoad.GetMatrix(4, 4), 0); // the diagonal is not routed
    EXPECT_EQ(mRoad.GetPathLength(1, 6), 400);
    EXPECT_EQ(mRoad.GetPathLength(6, 5), 400);
    EXPECT_EQ(mRoad.GetPathLength(4, 4), 0);
    // The length is a sum of already truncated edge lengths: 291 for 0 -> 2 and 100 for the rest
    // of the way.
    EXPECT_EQ(mRoad.GetPathLength(0, 8), 291 + 100);
    EXPECT_EQ(mRoad.GetPrevNode(6), 3);
    EXPECT_EQ(mRoad.GetPrevNode(0), 2);
    {
        cReportCapture rc;
        // Node 9 is one past the last. Both calls report it and still return 0, so the captured
        // list holds the same expression twice.
        EXPECT_EQ(mRoad.GetPrevNode(9), 0);
        EXPECT_EQ(mRoad.GetMatrix(1, 9), 0);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"node2 < mSize", "node2 < mSize"}));
    }
    EXPECT_EQ(mRoad.GetNode(6).mType, ROAD_NODE_PLOT);
    EXPECT_EQ(mRoad.GetNode(8).mType, ROAD_NODE_SPECIAL);
}

TEST_F(RoadGraph, TreeSlotsAreEachOthersOppositeLane)
{
    mRoad.InitObstacles();
    const sRoadObstacleSlot& s0 = mRoad.GetObstacleSlot(0);
    const sRoadObstacleSlot& s1 = mRoad.GetObstacleSlot(1);
    EXPECT_TRUE(s0.mIsUsed && s1.mIsUsed);
    EXPECT_FALSE(mRoad.GetObstacleSlot(2).mIsUsed);
    // Slot 0 takes 2 -> 3 and slot 1 takes 3 -> 2. The cross pair of each names the other lane,
    // which is how a tree on one lane also counts for the other.
    EXPECT_EQ(std::make_pair(s0.mSrc, s0.mDst), std::make_pair(2, 3));
    EXPECT_EQ(std::make_pair(s0.mCrossSrc, s0.mCrossDst), std::make_pair(3, 2));
    EXPECT_EQ(std::make_pair(s1.mSrc, s1.mDst), std::make_pair(3, 2));
    EXPECT_EQ(std::make_pair(s1.mCrossSrc, s1.mCrossDst), std::make_pair(2, 3));
    // The flag picks the lane: false gives the point at the end of 2 -> 3, which is node 3, and
    // true the point at the end of 3 -> 2, which is node 2.
    EXPECT_EQ(mRoad.GetEdgePoint(0, false), (sPoint{400, 300}));
    EXPECT_EQ(mRoad.GetEdgePoint(0, true), (sPoint{200, 300}));
    EXPECT_EQ(mRoad.GetObstacleSrc(1), 3);
    EXPECT_EQ(mRoad.GetObstacleDst(1), 2);
}

TEST_F(RoadGraph, NearObstacleBelowRadiusPlusThirty)
{
    mRoad.InitObstacles();
    mRoad.SetRandomSeed(1);
    int slot = -1;
    // Draws until slot 0 is the active one and puts slot 1 back whenever it comes up, so the loop
    // ends with slot 0 active alone. ASSERT_NE evaluates the assignment once and stops the test if
    // no slot could be drawn.
    while (slot != 0) {
        ASSERT_NE(slot = mRoad.ActivateRandomObstacle(), -1);
        if (slot != 0)
            mRoad.DeactivateObstacle(slot);
    }
    // main point (400, 300); reach (10 + 30)^2 = 1600
    EXPECT_TRUE(mRoad.IsNearObstacle(2, 3, {400 - 39, 300}, 10.0f));
    // The comparison is strict: 39 pixels give 1521 < 1600, while 40 give exactly 1600 and are no
    // longer near.
    EXPECT_FALSE(mRoad.IsNearObstacle(2, 3, {400 - 40, 300}, 10.0f));
    // 3 -> 2 holds no active slot of its own: the opposite-lane point (200, 300) of slot 0 counts
    EXPECT_TRUE(mRoad.IsNearObstacle(3, 2, {200 + 39, 300}, 10.0f));
    EXPECT_FALSE(mRoad.IsNearObstacle(3, 2, {200 + 40, 300}, 10.0f));
    // Edge 3 -> 4 has no tree in either lane, so even a position right on slot 0's point is not
    // near.
    EXPECT_FALSE(mRoad.IsNearObstacle(3, 4, {400, 300}, 10.0f));
    int found = -1;
    // With true the search also accepts a slot whose opposite lane is 3 -> 2, here slot 0. With
    // false only slot 1 could match, and it is inactive.
    EXPECT_TRUE(mRoad.FindObstacle(3, 2, true, found));
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(mRoad.FindObstacle(3, 2, false, found));
}

TEST_F(RoadGraph, SeededActivationThenNoneLeft)
{
    mRoad.InitObstacles();
    mRoad.SetRandomSeed(12345);
    const int first = mRoad.ActivateRandomObstacle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(mRoad.ActivateRandomObstacle(), 1 - first);
    EXPECT_EQ(mRoad.ActivateRandomObstacle(), -1);
    mRoad.DeactivateObstacle(first);
    // Slot 1 is still active, so the freed slot is the only candidate and the result does not
    // depend on the random number.
    EXPECT_EQ(mRoad.ActivateRandomObstacle(), first);
    {
        cReportCapture rc;
        // Slot 5 is unused and therefore not active, and index 10 lies past the last slot. Each
        // gives its own report.
        mRoad.DeactivateObstacle(5);
        mRoad.GetObstacleSrc(10);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"mObstacles[ index ].mIsActive", "!\"ARRAY OUT OF BOUNDS!\""}));
    }
    // the same seed draws the same slot again
    cRoad again;
    loadMicro(again);
    again.InitObstacles();
    // The seed belongs to the road: the draws already made on mRoad do not shift the sequence of
    // this one.
    again.SetRandomSeed(12345);
    EXPECT_EQ(again.ActivateRandomObstacle(), first);
}

TEST_F(RoadGraph, ChainThatNeverArrivesGivesNoRoute)
{
    // Overwrites the next hops towards node 6 that came from the path file. GetPathLength has to
    // notice that it is going round in circles and give up with a report instead of looping for
    // ever.
    mRoad.SetNextNode(1, 6, 2);
    mRoad.SetNextNode(2, 6, 1); // 1 -> 2 -> 1 -> ...
    cReportCapture rc;
    EXPECT_EQ(mRoad.GetPathLength(1, 6), ROAD_NO_ROUTE);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"route reaches its destination"});
}

TEST(RoadGraphSlots, ElevenMarkedEdgesGiveTenSlotsInMatrixOrder)
{
    // Edges k+1 -> k, listed from the highest k down: file order is the reverse of matrix order.
    std::string ini;
    // The x values begin at 100 because a first node at (0, 0) would make the road empty.
    for (int i = 0; i < 12; ++i)
        ini += "[Node" + std::to_string(i) + "]\nx=" + std::to_string(100 + 100 * i) + "\ny=100\n";
    // Edge0 is 11 -> 10 and Edge10 is 1 -> 0.
    for (int k = 10, j = 0; k >= 0; --k, ++j)
        ini += "[Edge" + std::to_string(j) + "]\nsrc=" + std::to_string(k + 1) + "\ndst=" + std::to_string(k) +
               "\nisCanObstacle=1\n";
    const std::string file = writeTestFile(makeTempDir("road_slots"), "road.ini", ini);
    cRoad road;
    ASSERT_TRUE(buildRoad(road, file.c_str()));
    road.InitObstacles();
    // Slots are filled by rising source node, so slot 0 is 1 -> 0 and slot 9 is 10 -> 9. The
    // eleventh edge, 11 -> 10, comes first in the file but last in the matrix and gets no slot.
    for (int s = 0; s < ROAD_OBSTACLES_MAX; ++s) {
        EXPECT_EQ(road.GetObstacleSrc(s), s + 1);
        EXPECT_EQ(road.GetObstacleDst(s), s);
        // one-way: no opposite lane
        EXPECT_EQ(road.GetObstacleSlot(s).mCrossSrc, -1);
    }
    // A plain TEST has no TearDown, so the ini data is released here.
    iniFreeAll();
}

// One road file per row: what buildRoad makes of it and what it reports.
struct sRoadFileCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* mName;
    std::string mIni;
    bool mBuilt;
    unsigned mNodes;
    std::vector<std::string> mReports;
    // May be null, in which case only the result, the node count and the reports are compared.
    std::function<void(const cRoad&)> mCheck;
};

// With empty data the key is left out altogether, instead of being written with an empty value.
std::string node(int i, int x, int y, const std::string& data = "")
{
    std::string s = "[Node" + std::to_string(i) + "]\nx=" + std::to_string(x) + "\ny=" + std::to_string(y) + "\n";
    return data.empty() ? s : s + "data=" + data + "\n";
}

std::string edge(int j, int src, int dst, int tree = 0)
{
    return "[Edge" + std::to_string(j) + "]\nsrc=" + std::to_string(src) + "\ndst=" + std::to_string(dst) +
           "\nisCanObstacle=" + std::to_string(tree) + "\n";
}

std::string manyNodes(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += node(i, 1 + i, 7);
    return s;
}

std::vector<sRoadFileCase> roadFileCases()
{
    // The position in this list is the node number, and the expected values in the row's check are
    // indexed the same way. Insert a kind in the middle and both have to move.
    const std::vector<std::string> kinds = {"", "ba", "bf", "bz", "ac", "as", "s", "d", "c", "pa", "pb", "x"};
    std::string allKinds;
    for (size_t i = 0; i < kinds.size(); ++i)
        allKinds += node(int(i), 10 + int(i), 20, kinds[i]);
    // In the gap row nodes 0 to 4 are read and node 6 is not, because Node5 is missing. Of the
    // 1001 nodes in the next row the last one, node 1000, is left out.
    return {
        {"FirstNodeAtOriginIsAnEmptyRoad", node(0, 0, 0) + node(1, 5, 5) + edge(0, 0, 1), false, 0, {"nodes > 0"},
         [](const cRoad& r) {
             // The check runs after the capture in the test body has ended, so these two reads of
             // a road without matrices need a capture of their own.
             cReportCapture rc;
             EXPECT_EQ(r.GetMatrix(0, 1), 0);
             EXPECT_EQ(r.GetEdge(0, 1).mLength, 0);
             EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"mMatrix != 0", "mMatrix != 0"}));
         }},
        {"GapEndsTheNodes", manyNodes(5) + node(6, 50, 50), true, 5, {}, nullptr},
        {"ReadingStopsAfterNode999", manyNodes(1001), true, 1000, {}, nullptr},
        {"EveryDataKind", allKinds, true, unsigned(kinds.size()),
         {"isBuildingDBG( type )", "!\"INCORRECT NODE TYPE!\""},
         [](const cRoad& r) {
             // No data at all gives type 3. The unknown "x" gives type 0 and the second of the two
             // expected reports.
             const uint8_t types[] = {3, 1, 1, 1, 2, 2, 4, 5, 6, 7, 7, 0};
             for (int i = 0; i < 12; ++i)
                 EXPECT_EQ(r.GetNode(i).mType, types[i]) << "node " << i;
             // The ground letter counts from 'a' as 0: 'a' is 0, 'f' is 5, 'z' is 25.
             EXPECT_EQ(r.GetNode(1).mGroundType, 0);
             EXPECT_EQ(r.GetNode(2).mGroundType, 5);
             EXPECT_EQ(r.GetNode(3).mGroundType, 25);
             // The building letter counts from 1, so 'c' is 3. That leaves 0 for "no building
             // type".
             EXPECT_EQ(r.GetNode(4).mBuildingType, 3);
             EXPECT_EQ(r.GetNode(5).mBuildingType, 0); // 's' is beyond the building types
             EXPECT_EQ(r.GetNode(10).mGroundType, 1);
         }},
        {"EdgesOneWaySelfAndOutOfRange",
         node(0, 10, 10) + node(1, 13, 14) + node(2, 30, 10) + edge(0, 0, 1, 1) + edge(1, 2, 2) + edge(2, 1, 7) +
             edge(3, 2, 0),
         true, 3, {"src < nodes && dst < nodes"},
         [](const cRoad& r) {
             // From (10, 10) to (13, 14) is a 3-4-5 triangle.
             EXPECT_EQ(r.GetEdge(0, 1).mLength, 5);
             EXPECT_TRUE(r.GetEdge(0, 1).mIsCanObstacle);
             EXPECT_EQ(r.GetEdge(1, 0).mLength, 0); // one-way
             EXPECT_EQ(r.GetEdge(2, 2).mLength, 0); // a self edge is no edge
             EXPECT_EQ(r.GetEdge(2, 0).mLength, 20); // read on after the skipped edge
         }},
    };
}

class RoadFile : public ::testing::TestWithParam<sRoadFileCase> {
protected:
    void TearDown() override { iniFreeAll(); }
};

TEST_P(RoadFile, Reads)
{
    const sRoadFileCase& c = GetParam();
    const std::string file = writeTestFile(makeTempDir("road_file"), "road.ini", c.mIni);
    cRoad road;
    bool built = false;
    {
        // Covers the build alone, so that reports raised by mCheck cannot mix into the row's list.
        cReportCapture rc;
        built = buildRoad(road, file.c_str());
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
    EXPECT_EQ(built, c.mBuilt);
    EXPECT_EQ(road.GetNumOfNodes(), c.mNodes);
    if (c.mCheck)
        c.mCheck(road);
}

// The last argument turns the row's name into the test name, as in
// Table/RoadFile.Reads/GapEndsTheNodes.
INSTANTIATE_TEST_SUITE_P(Table, RoadFile, ::testing::ValuesIn(roadFileCases()),
                         [](const ::testing::TestParamInfo<sRoadFileCase>& i) { return std::string(i.param.mName); });

TEST(RoadFileNames, EmptyNameIsReported)
{
    cRoad road;
    cReportCapture rc;
    EXPECT_FALSE(buildRoad(road, ""));
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"file[ 0 ] != '\\0'"});
}

} // namespace
