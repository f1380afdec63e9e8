/*
 * Checks a topological sort over the global matrix gTopoGraph, where a non-zero cell [from][to] is
 * an edge. The sort clears the edges it follows, so the matrix has to be filled anew before each
 * sort that needs edges. Cycles and bad counts show up as captured reports together with a null or
 * partial order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/toposort.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

class cTopoTest : public testing::Test {
protected:
    void SetUp() override { std::memset(gTopoGraph, 0, sizeof(gTopoGraph)); }
    static std::vector<int> Order(const int* order, int n) { return std::vector<int>(order, order + n); }
};

TEST_F(cTopoTest, Orders)
{
    // The orders are exact, not just any valid one. They fit a stack of free nodes: with edges 0
    // to 1 and 0 to 2, node 0 is taken, 1 and 2 are pushed, and 2 comes off before 1.
    struct sCase {
        int mNodes;
        std::vector<std::pair<int, int>> mEdges;
        std::vector<int> mOrder;
    } cases[] = {
        {3, {}, {2, 1, 0}},
        {3, {{0, 1}, {0, 2}}, {0, 2, 1}},
        {1, {}, {0}},
        {4, {{3, 2}, {2, 1}, {1, 0}}, {3, 2, 1, 0}},
        {4, {{0, 3}, {1, 3}, {2, 3}}, {2, 1, 0, 3}},
    };
    for (const sCase& c : cases)
    {
        std::memset(gTopoGraph, 0, sizeof(gTopoGraph));
        for (auto [from, to] : c.mEdges)
            gTopoGraph[from][to] = 1;
        const int* order = topologicalSort(c.mNodes);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(Order(order, c.mNodes), c.mOrder);
        for (auto [from, to] : c.mEdges)
            EXPECT_EQ(gTopoGraph[from][to], 0); // followed edges are consumed
    }
}

TEST_F(cTopoTest, OnlyTheGivenNodesAreLookedAt)
{
    gTopoGraph[5][0] = 1; // outside the two nodes sorted
    const int* order = topologicalSort(2);
    ASSERT_NE(order, nullptr);
    // Had the edge from node 5 been counted, node 0 would not have been free.
    EXPECT_EQ(Order(order, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(gTopoGraph[5][0], 1);
}

TEST_F(cTopoTest, CycleWithoutFreeNodeGivesNull)
{
    gTopoGraph[0][1] = 1;
    gTopoGraph[1][0] = 1;
    cReportCapture rc;
    EXPECT_EQ(topologicalSort(2), nullptr);
    EXPECT_EQ(rc.Exprs(), tStrings{"!\"GRAPH NOT A DAG!\""});
}

TEST_F(cTopoTest, CycleBehindAFreeNodeReturnsThePartialOrder)
{
    gTopoGraph[0][1] = 1;
    gTopoGraph[1][0] = 1;
    cReportCapture rc;
    const int* order = topologicalSort(3);
    ASSERT_NE(order, nullptr);
    // Node 2 has no edges and is placed. Nodes 0 and 1 hold each other back, so the last two slots
    // read 0 without naming a node.
    EXPECT_EQ(Order(order, 3), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(rc.Exprs(), tStrings{"posetAmount == nodesAmount"});
}

TEST_F(cTopoTest, CountsOutsideOneTo99AreRefused)
{
    const int counts[] = {0, -1, 100, 1000};
    for (int n : counts)
    {
        cReportCapture rc;
        EXPECT_EQ(topologicalSort(n), nullptr) << n;
        EXPECT_EQ(rc.Exprs(), tStrings{"0 < nodesAmount && nodesAmount < TOPO_NODES_MAX"}) << n;
    }
    EXPECT_NE(topologicalSort(99), nullptr);
    EXPECT_EQ(gTopoOrder[0], 98);
}

} // namespace
