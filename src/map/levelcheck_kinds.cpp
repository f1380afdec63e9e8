// Rules 4 to 6 of the level check: how many nodes of each kind, how plots, specials and clients
// join the streets, and where trees may fall.

#include "map/levelcheck_context.h"

#include <deque>

namespace {

constexpr int BUILDING_PLACES_MAX = 29;
constexpr int PROVIDER_NODES_MAX = 9;
constexpr int CLIENT_NODES_MAX = 10;
constexpr int SPUR_MIN = 60;
constexpr int TREES_MAX = 10;

bool isBuildingPlace(uint8_t type) { return type == ROAD_NODE_PLOT || type == ROAD_NODE_SPECIAL; }

// The comparison adds 1 for a match and 0 otherwise.
int countType(const sLevelContext& c, uint8_t type)
{
    int n = 0;
    for (int i = 0; i < c.mN; ++i)
        n += c.Type(i) == type;
    return n;
}

void checkCount(sLevelContext& c, int count, int low, int high, const char* what)
{
    if (count < low || count > high)
        c.AddLevel(4, "nodes", std::to_string(count) + " " + what + " (" + std::to_string(low) + " to " +
                                   std::to_string(high) + ")");
}

// A building place must hang on exactly one plain road node, joined both ways and far enough away.
// The tests after the neighbour count are independent, so one place can give several problems.
void checkPlace(sLevelContext& c, int node)
{
    const std::set<int> near = c.Neighbours(node);
    // Two lanes to the same node count as one neighbour, since Neighbours returns a set. The early
    // return also guards the begin() below, which needs a non-empty set.
    if (near.size() != 1) {
        c.AddNode(5, node, c.Name(node) + " has " + std::to_string(near.size()) + " neighbours (one road node)");
        return;
    }
    const int road = *near.begin();
    if (isBuildingPlace(c.Type(road)) || c.Type(road) == ROAD_NODE_START || c.Type(road) == ROAD_NODE_END ||
        c.Type(road) == ROAD_NODE_CLIENT)
        // a car one hop from its goal drives on to node 0 and back
        c.AddNode(5, node, c.Name(node) + " is next to " + c.Name(road) + ", which is no plain road node");
    else if (c.Type(road) != ROAD_NODE_PLAIN)
        c.AddNode(5, node, c.Name(node) + " hangs on " + c.Name(road) + ", which is no plain road node");
    // Neighbours accepts an edge in either direction, so a place with a single lane gets this far
    // and has to be caught here.
    if (!c.IsEdge(node, road) || !c.IsEdge(road, node))
        c.AddNode(5, node, c.Name(node) + " is not joined both ways to " + c.Name(road));
    // The length is measured between the two node positions. 59 is reported, 60 passes.
    const int length = roadDistance(c.mRoad.GetNode(node), c.mRoad.GetNode(road));
    if (length < SPUR_MIN)
        c.AddNode(5, node, c.Name(node) + " is " + std::to_string(length) + " px from " + c.Name(road) +
                               " (at least 60)");
}

// Looser than checkPlace: a client also needs one neighbour joined both ways, but the kind of that
// neighbour and the distance to it are not tested.
void checkClient(sLevelContext& c, int node)
{
    const std::set<int> near = c.Neighbours(node);
    if (near.size() != 1) {
        c.AddNode(5, node, "client " + c.Name(node) + " has " + std::to_string(near.size()) + " neighbours (a leaf has one)");
        return;
    }
    const int other = *near.begin();
    if (!c.IsEdge(node, other) || !c.IsEdge(other, node))
        c.AddNode(5, node, "client " + c.Name(node) + " is not joined both ways to " + c.Name(other));
}

// Hops from the node along the edges, -1 where it cannot go.
std::vector<int> hopsFrom(const sLevelContext& c, int from)
{
    std::vector<int> hops(size_t(c.mN), -1);
    std::deque<int> open{from};
    // The start must be marked before the search, or an edge leading back to it would enter it
    // again with a higher count.
    hops[size_t(from)] = 0;
    while (!open.empty()) {
        const int a = open.front();
        open.pop_front();
        // A node gets its number when it is first seen, so it enters the queue once, and
        // breadth-first order makes that number the fewest hops. For edges 4 -> 7 -> 9 searched
        // from 4, the nodes get 0, 1 and 2. Edges count only in their own direction.
        for (int b = 0; b < c.mN; ++b)
            if (hops[size_t(b)] < 0 && c.IsEdge(a, b)) {
                hops[size_t(b)] = hops[size_t(a)] + 1;
                open.push_back(b);
            }
    }
    return hops;
}

} // namespace

void checkLevelKinds(sLevelContext& c)
{
    const int plots = countType(c, ROAD_NODE_PLOT);
    const int specials = countType(c, ROAD_NODE_SPECIAL);
    if (plots > BUILDING_PLACES_MAX)
        c.AddLevel(4, "nodes", std::to_string(plots) + " plots (at most 29)");
    // Plots are in both sums: 30 plots give two problems, while 20 plots and 15 specials give only
    // this one.
    if (plots + specials > BUILDING_PLACES_MAX)
        c.AddLevel(4, "nodes", std::to_string(plots + specials) + " plots and specials (at most 29)");
    checkCount(c, countType(c, ROAD_NODE_START), 1, PROVIDER_NODES_MAX, "start nodes");
    checkCount(c, countType(c, ROAD_NODE_END), 1, PROVIDER_NODES_MAX, "end nodes");
    checkCount(c, countType(c, ROAD_NODE_CLIENT), 1, CLIENT_NODES_MAX, "client nodes");
    for (int i = 0; i < c.mN; ++i) {
        if (isBuildingPlace(c.Type(i)))
            checkPlace(c, i);
        else if (c.Type(i) == ROAD_NODE_CLIENT)
            checkClient(c, i);
    }
}

void checkLevelTrees(sLevelContext& c)
{
    int trees = 0;
    // One hop table per start node, worked out once before the edges are walked. The tables are
    // indexed by node number, so each has mN entries.
    std::vector<std::vector<int>> fromStarts;
    for (int s = 0; s < c.mN; ++s)
        if (c.Type(s) == ROAD_NODE_START)
            fromStarts.push_back(hopsFrom(c, s));
    for (const sRawEdge& e : c.mEdges) {
        // Rule 3 already reports ends out of range and edges to themselves. Skipping them here
        // also keeps Type and the hop tables from being indexed outside the road.
        if (!e.mTree || e.mSrc < 0 || e.mSrc >= c.mN || e.mDst < 0 || e.mDst >= c.mN || e.mSrc == e.mDst)
            continue;
        // Counts listed sections, so a tree edge listed twice counts twice toward the limit.
        ++trees;
        const std::string edge = c.Name(e.mSrc) + " -> " + c.Name(e.mDst);
        if (c.Type(e.mSrc) != ROAD_NODE_PLAIN || c.Type(e.mDst) != ROAD_NODE_PLAIN)
            c.AddEdge(6, e.mSrc, e.mDst, "tree edge " + edge + " does not join two plain road nodes");
        // Hops 0 and 1 are too close; -1 means this start cannot reach the edge and passes. One
        // start that is too close is enough, and the break keeps it to one report per edge.
        for (const std::vector<int>& hops : fromStarts)
            if (hops[size_t(e.mSrc)] >= 0 && hops[size_t(e.mSrc)] < 2) {
                c.AddEdge(6, e.mSrc, e.mDst, "tree edge " + edge + " starts less than 2 hops from a start node");
                break;
            }
        // A tree edge 4 -> 7 must get 7 -> 4 as its opposite lane. No node has the number -1, so
        // if the search leaves these as they are, the edge is reported.
        int crossSrc = -1;
        int crossDst = -1;
        c.mRoad.FindCrossingEdge(e.mSrc, e.mDst, crossSrc, crossDst);
        if (crossSrc != e.mDst || crossDst != e.mSrc)
            c.AddEdge(6, e.mSrc, e.mDst, "tree edge " + edge + ": the opposite lane found is not " + c.Name(e.mDst) +
                                             " -> " + c.Name(e.mSrc));
    }
    // The total is tested after the loop, so it gives one problem however far the limit is passed.
    if (trees > TREES_MAX)
        c.AddLevel(6, "trees", std::to_string(trees) + " tree edges (at most 10)");
}
