// Rules 1 to 3 of the level check: the nodes, their data strings, the edges and the routes.

#include "engine/core/ini.h"
#include "map/levelcheck_context.h"
#include "map/mapbuilder.h"
#include "map/roadroutes.h"

#include <cstdio>
#include <set>

namespace {

constexpr int NODES_MAX = 256;
// Route faults come in whole rows; a few name the fault well enough.
constexpr int ROUTE_PROBLEMS_SHOWN = 5;

// The match is exact and case-sensitive. The empty string is in the set, so a node without data
// passes.
bool isKnownData(const std::string& d)
{
    static const std::set<std::string> known = {"",   "ba", "bb", "bc", "bd", "be", "bf",
                                                "s",  "d",  "c",  "pa", "pb"};
    return known.count(d) != 0;
}

std::string position(const cRoadNode& n) { return "(" + std::to_string(n.mX) + ", " + std::to_string(n.mY) + ")"; }

// Expects a road of at least two nodes whose listed ends are in range and whose nodes are
// connected; checkLevelEdges makes sure of this before the call.
void checkPathFile(sLevelContext& c)
{
    const sPathRead read = readPathFile(c.mLevel.mPathFile.c_str());
    if (!read.mFound) {
        c.AddLevel(3, "path", "path file \"" + c.mLevel.mPathFile + "\" not found");
        return;
    }
    if (read.mSize % ROAD_PATH_RECORD != 0)
        c.AddLevel(3, "path", "path file of " + std::to_string(read.mSize) + " bytes ends in a partial record");
    // The file's routes go into a second road built from the same file, so that SetNextNode leaves
    // c.mRoad as the other rules need it.
    cRoad routes;
    if (!buildRoad(routes, c.mLevel.mRoadFile.c_str()))
        return;
    for (const sPathRecord& r : read.mRecords) {
        // Such a record is reported and skipped, so it never reaches SetNextNode; the remaining
        // records are still loaded and checked.
        if (r.mRow >= c.mN || r.mCol >= c.mN || r.mNext >= c.mN) {
            c.AddLevel(3, "path", "path record " + std::to_string(r.mRow) + ", " + std::to_string(r.mCol) + ", " +
                                      std::to_string(r.mNext) + " names a node beyond the road");
            continue;
        }
        routes.SetNextNode(r.mRow, r.mCol, r.mNext);
    }
    const std::vector<sRouteProblem> problems = checkRoutes(routes);
    // With 8 faults the first five get a line each and the closing line says "3 more route
    // faults".
    for (size_t i = 0; i < problems.size() && i < size_t(ROUTE_PROBLEMS_SHOWN); ++i) {
        const sRouteProblem& p = problems[i];
        std::string text = "path file: route from " + c.Name(p.mFrom) + " to " + c.Name(p.mTo);
        switch (p.mKind) {
        case sRouteProblem::NO_ROUTE: text += " missing"; break;
        case sRouteProblem::NOT_AN_EDGE: text += " leaves " + c.Name(p.mHop) + " along no edge"; break;
        case sRouteProblem::TOO_LONG: text += " does not arrive"; break;
        case sRouteProblem::WRONG_LENGTH: text += " is not a shortest one"; break;
        }
        c.AddLevel(3, "path", text);
    }
    if (problems.size() > size_t(ROUTE_PROBLEMS_SHOWN))
        c.AddLevel(3, "path", "path file: " + std::to_string(problems.size() - ROUTE_PROBLEMS_SHOWN) + " more route faults");
}

} // namespace

void checkLevelNodes(sLevelContext& c)
{
    if (c.mN < 2 || c.mN > NODES_MAX)
        c.AddLevel(1, "nodes", std::to_string(c.mN) + " nodes read (2 to 256)");
    char section[32];
    // The nodes read are Node0 to Node(mN - 1), so Node(mN) is the one that ended the list. If the
    // section after it still has a position, the list was cut short by a node at (0, 0). With 12
    // nodes read, a position in Node13 means that Node12 ended the list early.
    std::snprintf(section, sizeof(section), "Node%d", c.mN + 1);
    const char* road = c.mLevel.mRoadFile.c_str();
    if (iniGetInt(road, section, "x") != 0 || iniGetInt(road, section, "y") != 0)
        c.AddNode(1, c.mN, c.Name(c.mN) + " at (0, 0) ends the node list");
    for (int i = 0; i < c.mN; ++i) {
        const cRoadNode& n = c.mRoad.GetNode(i);
        // The borders themselves count as outside: on a map 1024 wide, x may run from 1 to 1023.
        if (n.mX <= 0 || n.mX >= c.mLevel.mMapWidth || n.mY <= 0 || n.mY >= c.mLevel.mMapHeight)
            c.AddNode(1, i, c.Name(i) + " at " + position(n) + " lies outside the map image");
    }
    for (int i = 0; i < c.mN; ++i)
        if (!isKnownData(c.mData[size_t(i)]))
            c.AddNode(2, i, c.Name(i) + " has the data string \"" + c.mData[size_t(i)] + "\"");
    // This comes on top of the test above: an unknown string on node 0 gives two problems, a known
    // but non-empty one gives only this.
    if (c.mN > 0 && c.mData[0] != "")
        c.AddNode(2, 0, c.Name(0) + " (node 0) must be a plain road node");
}

void checkLevelEdges(sLevelContext& c)
{
    // Pairs are ordered, so 3 -> 5 and 5 -> 3 are two lanes and no duplicate. Only a second 3 -> 5
    // fails to insert and is reported.
    std::set<std::pair<int, int>> seen;
    bool endsOk = true;
    for (const sRawEdge& e : c.mEdges) {
        const bool inRange = e.mSrc >= 0 && e.mSrc < c.mN && e.mDst >= 0 && e.mDst < c.mN;
        // The range test comes first because Name and the node fields are meant for real nodes.
        // This problem therefore goes through plain Add and keeps mNode and mNode2 at -1.
        if (!inRange) {
            endsOk = false;
            c.Add(3, "edge " + std::to_string(e.mSrc) + " -> " + std::to_string(e.mDst) + " names a node beyond the road");
        } else if (e.mSrc == e.mDst) {
            c.AddEdge(3, e.mSrc, e.mDst, "edge from " + c.Name(e.mSrc) + " to itself");
        } else if (!seen.insert({e.mSrc, e.mDst}).second) {
            c.AddEdge(3, e.mSrc, e.mDst, "edge " + c.Name(e.mSrc) + " -> " + c.Name(e.mDst) + " listed twice");
        }
    }
    if (c.mN < 2)
        return;
    // The table is read as mN rows of mN, from-node by to-node, with a negative entry for no way.
    // Entry i is the way from node 0 to i, and entry i * mN the way from i back to node 0; with 10
    // nodes, node 3 uses entries 3 and 30. If both exist for each node, any node can reach any
    // other by way of node 0.
    const std::vector<int> dist = roadShortestDistances(c.mRoad);
    bool connected = true;
    for (int i = 1; i < c.mN; ++i) {
        if (dist[size_t(i)] < 0) {
            connected = false;
            c.AddNode(3, i, c.Name(i) + " cannot be reached from " + c.Name(0));
        }
        if (dist[size_t(i) * size_t(c.mN)] < 0) {
            connected = false;
            c.AddNode(3, i, c.Name(i) + " cannot reach " + c.Name(0));
        }
    }
    // On a broken road the route check would mostly repeat the faults already listed, so the path
    // file waits until the edges are right.
    if (connected && endsOk)
        checkPathFile(c);
}
