#pragma once
// The routes of a road, made offline by the level tool and checked when the path file is read:
// the shortest distances over the edge lengths and, for every pair, the next hop that starts a
// shortest route (the lowest-index one on a tie).

#include <string>
#include <vector>

class cRoad;

constexpr int ROAD_PATH_RECORD = 6; // row, col, next: 16 bits each, little-endian

// dist[a * N + b]: shortest route length from a to b, -1 without a route.
std::vector<int> roadShortestDistances(const cRoad& road);
// Fills the road's next-hop matrix; a pair without a route and the diagonal keep 0.
void computeRoutes(cRoad& road);
// One record per routed pair a != b, row-major, from the road's next-hop matrix as it stands.
std::string pathFileBytes(const cRoad& road, const std::vector<int>& dist);
// Writes pathFileBytes of the computed routes; false when the file cannot be written.
bool writePathFile(const cRoad& road, const char* file);

struct sRouteProblem {
    enum eKind { NO_ROUTE, NOT_AN_EDGE, TOO_LONG, WRONG_LENGTH };
    eKind mKind;
    int mFrom;
    int mTo;
    int mHop = -1; // NOT_AN_EDGE: the node the hop leaves
};
// Every pair without a route, hop that is not an edge, chain longer than N hops, and route length
// along the hops that differs from the shortest distance.
std::vector<sRouteProblem> checkRoutes(const cRoad& road);
std::string routeProblemText(const sRouteProblem& p);
