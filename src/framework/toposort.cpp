/*
 * Repeatedly takes a node without incoming edges, appends it to the order and removes its outgoing
 * edges, which may free further nodes. Graph, order and stack are global arrays, so a new sort
 * overwrites the previous result.
 */
#include "framework/toposort.h"

#include "engine/core/report.h"

int gTopoGraph[TOPO_NODES_MAX][TOPO_NODES_MAX];
int gTopoOrder[TOPO_NODES_MAX];

namespace {

// Every node enters the stack and the order at most once, so with at most 99 nodes the guards
// below never fire; they keep a broken graph from writing past the arrays.
int gTopoStack[TOPO_NODES_MAX];

bool hasNoIncoming(int column, int nodesAmount)
{
    for (int i = 0; i < nodesAmount; ++i)
        if (gTopoGraph[i][column] > 0)
            return false;
    return true;
}

} // namespace

int* topologicalSort(int nodesAmount)
{
    if (!ASSERT(0 < nodesAmount && nodesAmount < TOPO_NODES_MAX))
        return nullptr;

    for (int i = 0; i < TOPO_NODES_MAX; ++i)
        gTopoStack[i] = gTopoOrder[i] = 0;

    int zeroDegreeAmount = 0;
    for (int j = 0; j < nodesAmount; ++j)
        if (hasNoIncoming(j, nodesAmount))
            gTopoStack[zeroDegreeAmount++] = j;
    if (zeroDegreeAmount == 0)
    {
        ASSERT(!"GRAPH NOT A DAG!");
        return nullptr;
    }

    int posetAmount = 0;
    while (zeroDegreeAmount > 0)
    {
        // The last node pushed is taken first: with edges 0 -> 2 and 1 -> 2 the order is 1, 0, 2.
        const int a = gTopoStack[--zeroDegreeAmount];
        if (posetAmount >= TOPO_NODES_MAX)
        {
            reportAssert("posetAmount <= TOPO_NODES_MAX", __FILE__, __LINE__);
            break;
        }
        gTopoOrder[posetAmount++] = a;
        for (int k = 0; k < nodesAmount; ++k)
        {
            if (gTopoGraph[a][k] <= 0)
                continue;
            // Zeroed before the test below, which would otherwise still count this edge; k is
            // pushed only when its last incoming edge goes.
            gTopoGraph[a][k] = 0;
            if (!hasNoIncoming(k, nodesAmount))
                continue;
            if (zeroDegreeAmount >= TOPO_NODES_MAX)
            {
                reportAssert("zeroDegreeAmount <= TOPO_NODES_MAX", __FILE__, __LINE__);
                break;
            }
            gTopoStack[zeroDegreeAmount++] = k;
        }
    }

    // Nodes on a cycle never lose their last incoming edge, so the count falls short.
    ASSERT(posetAmount == nodesAmount);
    return gTopoOrder;
}
