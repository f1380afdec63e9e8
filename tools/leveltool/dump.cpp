/*
 * Loads the road file and prints its nodes and edges, then applies the path file's records to the
 * same road before following a route through it. A road without nodes or a missing path file ends
 * the dump with exit code 1, in the latter case after the nodes and edges are printed.
 */
#include "tools/leveltool/dump.h"

#include "map/mapbuilder.h"
#include "map/road.h"

#include <cstdio>

namespace {

const char* typeName(uint8_t type)
{
    static const char* const names[] = {"bad", "plot", "building", "road", "start", "end", "client", "special"};
    return type < 8 ? names[type] : "?";
}

void printRoute(const cRoad& road, int from, int to)
{
    const int n = int(road.GetNumOfNodes());
    if (from >= n || to >= n) {
        std::printf("route %d -> %d: no such node\n", from, to);
        return;
    }
    std::printf("route %d -> %d:", from, to);
    int cur = from;
    // A route without repeats needs fewer than n hops, so the limit stops a cycle in the next-node
    // table from looping forever. Such a route is printed as not arriving.
    for (int hops = 0; cur != to && hops < n; ++hops) {
        std::printf(" %d", cur);
        cur = road.GetMatrix(cur, to);
    }
    std::printf(" %d%s, length %d\n", cur, cur == to ? "" : " (does not arrive)", road.GetPathLength(from, to));
}

} // namespace

int dumpRoad(const std::string& roadFile, const std::string& pathFile, int from, int to)
{
    cRoad road;
    if (!buildRoad(road, roadFile.c_str())) {
        std::fprintf(stderr, "%s: no nodes\n", roadFile.c_str());
        return 1;
    }
    const int n = int(road.GetNumOfNodes());
    std::printf("%d nodes\n", n);
    for (int i = 0; i < n; ++i) {
        const cRoadNode& node = road.GetNode(i);
        std::printf("node %d: (%d, %d) %s ground %d building %d\n", i, node.mX, node.mY, typeName(node.mType),
                    node.mGroundType, node.mBuildingType);
    }
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            const sRoadEdge e = road.GetEdge(a, b);
            // Edges are directed, so a road open both ways appears twice, once from each end.
            if (e.mLength > 0)
                std::printf("edge %d -> %d: %d%s\n", a, b, e.mLength, e.mIsCanObstacle ? " tree" : "");
        }
    const sPathRead path = readPathFile(pathFile.c_str());
    if (!path.mFound) {
        std::fprintf(stderr, "%s: not found\n", pathFile.c_str());
        return 1;
    }
    std::printf("%d path records\n", int(path.mRecords.size()));
    for (const sPathRecord& r : path.mRecords)
        if (r.mRow < n && r.mCol < n && r.mNext < n)
            road.SetNextNode(r.mRow, r.mCol, r.mNext);
    if (from >= 0)
        printRoute(road, from, to);
    return 0;
}
