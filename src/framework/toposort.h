#pragma once
// Orders up to 99 nodes so that every node comes after all nodes with an edge to it. The caller
// clears and fills the rows and columns it uses of gTopoGraph ([i][j] > 0: edge i -> j), sorts,
// and reads the order before the next sort. The sort zeroes the edges it follows.

constexpr int TOPO_NODES_MAX = 100;

extern int gTopoGraph[TOPO_NODES_MAX][TOPO_NODES_MAX];
extern int gTopoOrder[TOPO_NODES_MAX];

// gTopoOrder, or null for a count outside 1..99 or when no node is free of incoming edges. A cycle
// found later is reported and the sorted part returned, the rest of the order 0.
int* topologicalSort(int nodesAmount);
