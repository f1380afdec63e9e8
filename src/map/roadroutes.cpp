/*
 * Finds the shortest distance between every pair of nodes, derives the next hops from those
 * distances, writes them to a file and checks them. Everything shares one distance table, n by n
 * and row by row, where -1 means no route. The edges must be set first; computeRoutes then
 * overwrites the road's hops, and writePathFile and checkRoutes read them without changing the
 * road.
 */
#include "map/roadroutes.h"

#include "engine/core/file.h"
#include "map/road.h"

#include <functional>
#include <queue>
#include <utility>

namespace {

struct sArc {
    int mTo;
    int mLength;
};

// Turns the matrix into one list per source node, so the searches skip the empty cells. The inner
// loop leaves each list sorted by target, which computeRoutes relies on when several hops tie.
std::vector<std::vector<sArc>> outArcs(const cRoad& road)
{
    const int n = int(road.GetNumOfNodes());
    std::vector<std::vector<sArc>> arcs{size_t(n)};
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            const int len = road.GetEdge(a, b).mLength;
            if (len > 0)
                arcs[size_t(a)].push_back({b, len});
        }
    return arcs;
}

// Dijkstra from one node; lengths are at least 1, so the settled order is strict.
void distancesFrom(const std::vector<std::vector<sArc>>& arcs, int from, int* dist)
{
    using tItem = std::pair<long long, int>;
    // std::greater makes the smallest distance come out first; by default the queue would give the
    // largest.
    std::priority_queue<tItem, std::vector<tItem>, std::greater<tItem>> open;
    const size_t n = arcs.size();
    std::vector<long long> best(n, -1);
    best[size_t(from)] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [d, a] = open.top();
        open.pop();
        // A node is pushed again whenever a shorter way turns up, and the older entry stays
        // queued. If it was reached at 10 and later at 7, the entry with 10 no longer matches best
        // and is dropped here.
        if (d != best[size_t(a)])
            continue;
        for (const sArc& arc : arcs[size_t(a)]) {
            const long long nd = d + arc.mLength;
            long long& cur = best[size_t(arc.mTo)];
            if (cur < 0 || nd < cur) {
                cur = nd;
                open.push({nd, arc.mTo});
            }
        }
    }
    // The sums are kept in 64 bits, and a distance that does not fit an int is given as -1, like
    // an unreached node.
    for (size_t b = 0; b < n; ++b)
        dist[b] = best[b] < 0 || best[b] > 0x7FFFFFFF ? -1 : int(best[b]);
}

} // namespace

std::vector<int> roadShortestDistances(const cRoad& road)
{
    const int n = int(road.GetNumOfNodes());
    std::vector<int> dist(size_t(n) * size_t(n), -1);
    const auto arcs = outArcs(road);
    for (int a = 0; a < n; ++a)
        distancesFrom(arcs, a, &dist[size_t(a) * size_t(n)]);
    return dist;
}

void computeRoutes(cRoad& road)
{
    const int n = int(road.GetNumOfNodes());
    if (n == 0)
        return;
    const std::vector<int> dist = roadShortestDistances(road);
    const auto arcs = outArcs(road);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            // 0 stays for a node to itself and for pairs without a route, so a stored 0 is a real
            // hop only if a route exists.
            int next = 0;
            const int d = dist[size_t(a) * size_t(n) + size_t(b)];
            if (a != b && d > 0)
                // arcs are in index order, so the first match is the lowest-index hop
                for (const sArc& arc : arcs[size_t(a)]) {
                    const int rest = dist[size_t(arc.mTo) * size_t(n) + size_t(b)];
                    // The hop lies on a shortest route if its length plus the rest makes the
                    // whole: for d 12, an arc of 5 to a node 7 away fits. Without the test on
                    // rest, an arc of 13 to a dead end would give 13 - 1 = 12 and match too.
                    // Lengths are at least 1, so the rest shrinks with each hop and the chain
                    // cannot loop.
                    if (rest >= 0 && arc.mLength + rest == d) {
                        next = arc.mTo;
                        break;
                    }
                }
            road.SetNextNode(a, b, next);
        }
}

std::string pathFileBytes(const cRoad& road, const std::vector<int>& dist)
{
    const int n = int(road.GetNumOfNodes());
    std::string bytes;
    // Two bytes, low one first: 300 is written as 0x2C 0x01. Node indices above 65535 would lose
    // their upper bits.
    auto put = [&bytes](int v) {
        bytes += char(v & 0xFF);
        bytes += char((v >> 8) & 0xFF);
    };
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            // Each remaining pair takes six bytes: from, to and next hop. dist must come from this
            // same road, or the wrong pairs are left out.
            if (a == b || dist[size_t(a) * size_t(n) + size_t(b)] < 0)
                continue;
            put(a);
            put(b);
            put(road.GetMatrix(a, b));
        }
    return bytes;
}

bool writePathFile(const cRoad& road, const char* file)
{
    const std::string bytes = pathFileBytes(road, roadShortestDistances(road));
    if (bytes.empty()) {
        // a length of 0 answers 0 either way: look whether the file is there
        const char none = 0;
        fileSave(file, &none, 0);
        FileHandle f = fileOpen(file, FILE_READ);
        return f != nullptr && fileClose(f);
    }
    return fileSave(file, bytes.data(), int(bytes.size())) == int(bytes.size());
}

// Each pair yields at most one problem, since a finding ends the work on that pair.
std::vector<sRouteProblem> checkRoutes(const cRoad& road)
{
    std::vector<sRouteProblem> problems;
    const int n = int(road.GetNumOfNodes());
    const std::vector<int> dist = roadShortestDistances(road);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            if (a == b)
                continue;
            const int d = dist[size_t(a) * size_t(n) + size_t(b)];
            if (d < 0) {
                problems.push_back({sRouteProblem::NO_ROUTE, a, b});
                continue;
            }
            int cur = a;
            int hops = 0;
            bool broken = false;
            // The hop limit ends the walk when the chain runs in a circle; a route without repeats
            // needs at most n - 1 hops.
            while (cur != b && hops < n) {
                const int next = road.GetMatrix(cur, b);
                // The range test comes first, so GetEdge is not called with an index beyond the
                // matrix.
                if (next >= n || road.GetEdge(cur, next).mLength <= 0) {
                    problems.push_back({sRouteProblem::NOT_AN_EDGE, a, b, cur});
                    broken = true;
                    break;
                }
                cur = next;
                ++hops;
            }
            if (broken)
                continue;
            if (cur != b) {
                problems.push_back({sRouteProblem::TOO_LONG, a, b});
                continue;
            }
            // Here the chain is known to arrive over real edges, so GetPathLength does not report.
            // It adds distances between positions while d adds edge lengths, so an edge set with
            // some other length can show up here too.
            if (road.GetPathLength(a, b) != d)
                problems.push_back({sRouteProblem::WRONG_LENGTH, a, b});
        }
    return problems;
}

std::string routeProblemText(const sRouteProblem& p)
{
    const std::string pair = std::to_string(p.mFrom) + " -> " + std::to_string(p.mTo);
    switch (p.mKind) {
    case sRouteProblem::NO_ROUTE:
        return "no route " + pair;
    case sRouteProblem::NOT_AN_EDGE:
        return "route " + pair + ": the hop from " + std::to_string(p.mHop) + " is no edge";
    case sRouteProblem::TOO_LONG:
        return "route " + pair + " does not arrive within the node count";
    case sRouteProblem::WRONG_LENGTH:
        return "route " + pair + " is longer than the shortest one";
    }
    // Reached only for a kind outside the four cases.
    return pair;
}
