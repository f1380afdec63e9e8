// The routes: computed, written as the path file, read back through the map builder and checked;
// a damaged or missing path file falls back to the computed routes.

#include "engine/core/random.h"
#include "map/road_fixtures.h"
#include "map/roadroutes.h"

#include <set>

namespace {

// A random strongly connected road: a directed cycle through every node, plus random edges, some
// one-way.
void randomRoad(cRandom& rnd, int n, cRoad& road)
{
    std::set<std::pair<int, int>> used;
    for (int i = 0; i < n; ++i) {
        cRoadNode node;
        do {
            node.mX = 1 + rnd.Next(3000);
            node.mY = 1 + rnd.Next(3000);
        } while (!used.insert({node.mX, node.mY}).second);
        node.mType = ROAD_NODE_PLAIN;
        road.AddNode(node);
    }
    ASSERT_TRUE(road.AllocMatrices());
    auto join = [&road](int a, int b) {
        if (a != b)
            road.SetEdge(a, b, roadDistance(road.GetNode(a), road.GetNode(b)), false);
    };
    for (int i = 0; i < n; ++i)
        join(i, (i + 1) % n);
    const int extra = rnd.Next(2 * n + 1);
    for (int k = 0; k < extra; ++k) {
        const int a = rnd.Next(n);
        const int b = rnd.Next(n);
        join(a, b);
        if (rnd.Next(2) == 0)
            join(b, a);
    }
}

void copyEdges(const cRoad& from, cRoad& to)
{
    for (uint32_t i = 0; i < from.GetNumOfNodes(); ++i)
        to.AddNode(from.GetNode(int(i)));
    ASSERT_TRUE(to.AllocMatrices());
    const int n = int(from.GetNumOfNodes());
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            to.SetEdge(a, b, from.GetEdge(a, b).mLength, false);
}

bool sameRoutes(const cRoad& a, const cRoad& b)
{
    const int n = int(a.GetNumOfNodes());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (a.GetMatrix(r, c) != b.GetMatrix(r, c))
                return false;
    return true;
}

TEST(PathFile, RandomRoadsRoundTripAndRouteShortest)
{
    const std::string dir = makeTempDir("pathfile_random");
    cRandom rnd(2024);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // mostly small roads, every 25th one large, the first of the full 256 nodes
        const int n = round == 0 ? 256 : round % 25 == 0 ? 200 + rnd.Next(57) : 2 + rnd.Next(63);
        cRoad road;
        randomRoad(rnd, n, road);
        computeRoutes(road);
        const std::string file = dir + "/r" + std::to_string(round) + ".path";
        ASSERT_TRUE(writePathFile(road, file.c_str()));
        // every pair a != b has a route in a strongly connected road
        EXPECT_EQ(readAll(file).size(), size_t(n) * size_t(n - 1) * ROAD_PATH_RECORD);

        // read back as the game reads it (the check behind it would report a fault)
        cRoad back;
        copyEdges(road, back);
        cMapBuilder builder(0, fakeMap(), 0, 0);
        builder.LoadPath(file.c_str(), &back);
        ASSERT_TRUE(sameRoutes(road, back));

        const std::vector<int> dist = roadShortestDistances(road);
        int faults = 0;
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                int cur = a;
                int hops = 0;
                while (cur != b && hops < n) {
                    const int next = back.GetMatrix(cur, b);
                    faults += back.GetEdge(cur, next).mLength <= 0;
                    cur = next;
                    ++hops;
                }
                faults += cur != b;
                faults += back.GetPathLength(a, b) != dist[size_t(a) * size_t(n) + size_t(b)];
            }
        ASSERT_EQ(faults, 0);
    }
}

// A road of the given points and edges (lengths from the points).
void smallRoad(cRoad& road, const std::vector<std::pair<int, int>>& points, const std::vector<std::pair<int, int>>& edges)
{
    for (const auto& [x, y] : points) {
        cRoadNode node;
        node.mX = x;
        node.mY = y;
        road.AddNode(node);
    }
    ASSERT_TRUE(road.AllocMatrices());
    for (const auto& [a, b] : edges)
        road.SetEdge(a, b, roadDistance(road.GetNode(a), road.GetNode(b)), false);
}

TEST(PathFile, LowestIndexHopOnTies)
{
    // A square: 0 -> 3 goes by 1 or by 2 alike; the way back is the diagonal.
    cRoad road;
    smallRoad(road, {{10, 10}, {110, 10}, {10, 110}, {110, 110}}, {{0, 1}, {1, 3}, {0, 2}, {2, 3}, {3, 0}});
    computeRoutes(road);
    EXPECT_EQ(road.GetMatrix(0, 3), 1);
    EXPECT_EQ(road.GetMatrix(3, 2), 0);
    EXPECT_EQ(road.GetMatrix(1, 2), 3); // 1 -> 3 -> 0 -> 2
    EXPECT_EQ(road.GetMatrix(2, 2), 0);
    EXPECT_EQ(road.GetPathLength(1, 2), 100 + 141 + 100);
}

TEST(PathFile, ChecksFindEachFault)
{
    {
        cRoad road;
        loadMicro(road);
        road.SetNextNode(1, 6, 5); // 1 -> 5 is no edge
        const std::vector<sRouteProblem> p = checkRoutes(road);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].mKind, sRouteProblem::NOT_AN_EDGE);
        EXPECT_EQ(p[0].mHop, 1);
    }
    {
        cRoad road;
        loadMicro(road);
        road.SetNextNode(2, 6, 1); // 2 -> 1 -> 2 -> ...
        const std::vector<sRouteProblem> p = checkRoutes(road);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p[0].mKind, sRouteProblem::TOO_LONG);
        EXPECT_EQ(std::make_pair(p[0].mFrom, p[0].mTo), std::make_pair(0, 6));
    }
    {
        cRoad road;
        loadMicro(road);
        road.SetEdge(4, 7, 0, false); // the client is reached no more
        const std::vector<sRouteProblem> p = checkRoutes(road);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p[0].mKind, sRouteProblem::NO_ROUTE);
        EXPECT_EQ(std::make_pair(p[0].mFrom, p[0].mTo), std::make_pair(0, 7));
    }
    {
        // A to B by way of C arrives, but is longer than the direct edge.
        cRoad road;
        smallRoad(road, {{10, 10}, {110, 10}, {60, 200}}, {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}});
        computeRoutes(road);
        road.SetNextNode(0, 1, 2);
        const std::vector<sRouteProblem> p = checkRoutes(road);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].mKind, sRouteProblem::WRONG_LENGTH);
    }
}

// A damaged path file: its reports and boxes, then the routes computed from the road.
struct sPathFault {
    const char* mName;
    std::string mBytes; // "-": no file
    std::vector<std::string> mReports;
    bool mBox;
};

std::vector<sPathFault> pathFaults()
{
    const std::string good = readAll(levelFixture("micro", "road.path"));
    std::string noEdge = good;
    // the first record is (0, 1, 2): from 0 towards 1 by way of 5 instead, which is no edge
    if (noEdge.size() > 4)
        noEdge[4] = 5;
    return {
        {"Empty", "", {"checkRoutes( road ).empty()"}, false},
        {"PartialRecord", pathRecord(0, 1, 2) + "x", {"size % PATH_RECORD == 0", "checkRoutes( road ).empty()"}, false},
        {"RowBeyondTheNodes", good + pathRecord(300, 1, 2), {"row < road->GetNumOfNodes()"}, false},
        {"HopThatIsNoEdge", noEdge, {"checkRoutes( road ).empty()"}, false},
        {"Missing", "-", {}, true},
    };
}

class PathFileFaults : public ::testing::TestWithParam<sPathFault> {
protected:
    void TearDown() override { iniFreeAll(); }
};

TEST_P(PathFileFaults, ReportThenComputedRoutes)
{
    const sPathFault& f = GetParam();
    const std::string dir = makeTempDir("pathfile_fault");
    const std::string file = f.mBytes == "-" ? dir + "/missing.path" : writeTestFile(dir, "road.path", f.mBytes);
    cRoad road;
    ASSERT_TRUE(buildRoad(road, levelFixture("micro", "road.ini").c_str()));
    cMapBuilder builder(0, fakeMap(), 0, 0);
    {
        cReportCapture rc;
        cBoxCapture bc;
        builder.LoadPath(file.c_str(), &road);
        EXPECT_EQ(rc.Exprs(), f.mReports);
        EXPECT_EQ(bc.HasText("File \"" + file + "\" not found!"), f.mBox);
    }
    EXPECT_TRUE(checkRoutes(road).empty());
    cRoad computed;
    ASSERT_TRUE(buildRoad(computed, levelFixture("micro", "road.ini").c_str()));
    computeRoutes(computed);
    EXPECT_TRUE(sameRoutes(road, computed));
    EXPECT_EQ(road.GetMatrix(1, 6), 2);
}

INSTANTIATE_TEST_SUITE_P(PathFile, PathFileFaults, ::testing::ValuesIn(pathFaults()),
                         [](const ::testing::TestParamInfo<sPathFault>& i) { return std::string(i.param.mName); });

} // namespace
