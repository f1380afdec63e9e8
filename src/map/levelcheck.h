#pragma once
// The level check: reads a level's road, path, places and decor files as the game will and lists
// every way the level would strand or loop a car or break the map's set-up. Rules:
//   1 node count and positions      2 node data strings        3 edges, connection, path file
//   4 node kind counts              5 plots, specials, clients  6 tree edges
//   7 places                        8 map size, camera, axes

#include <functional>
#include <string>
#include <vector>

struct sLevelFiles {
    std::string mRoadFile;
    std::string mPathFile;
    std::string mDecorFile;
    std::string mPlacesFile[2]; // arcade, casual
    int mMapWidth = 0;
    int mMapHeight = 0;
    int mCameraX = 0;
    int mCameraY = 0;
    float mAxes[4] = {};
};

struct sLevelProblem {
    int mRule = 0;
    std::string mText;
    int mNode = -1;  // the node it is about, or the source of an edge
    int mNode2 = -1; // the target of an edge
    int mMode = -1;  // places: game mode, mission 0..2 and entry
    int mMission = -1;
    int mEntry = -1;
    std::string mStatement; // a level-wide setting: "size", "camera", "axes", "decor", "path"
};

using tNodeName = std::function<std::string(int node)>;

// Every problem, in rule order. Node names come from the callback ("node N" without one). The
// game's own reports while reading are not passed on: the rules name what they would be about.
std::vector<sLevelProblem> checkLevel(const sLevelFiles& level, const tNodeName& name = nullptr);
