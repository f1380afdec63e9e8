#pragma once
// "leveltool dump": a road file and its path file as the game reads them.

#include <string>

// Prints the nodes, the edges with their lengths and trees, and the route from one node to
// another (from < 0: none); returns the exit code.
int dumpRoad(const std::string& roadFile, const std::string& pathFile, int from, int to);
