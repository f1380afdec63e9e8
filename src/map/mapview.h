#pragma once
// The developer map view. Its loader puts one level's map into a map window in the level loader's
// order, without the rest of the level; the map tests open fixture levels through it too.

#include <string>
#include <vector>

class cMap;

struct sMapLevelLoad {
    int mNodes = 0;
    int mPlots = 0;
    int mSpecials = 0;
    int mCameraX = 0;
    int mCameraY = 0;
    std::string mProblem; // why the level did not load
};

// The previous mission's buildings as the profile gives them: node, type and skip flag per entry.
struct sSavedBuildings {
    std::vector<int> mNodes;
    std::vector<int> mTypes;
    std::vector<unsigned char> mSkip;
};

// Level 0..8 and mission 0..2 of the maps table; every hidden place is shown. False, with the
// reason in out.mProblem, when the table has no row for the level or its road has no node.
bool loadMapLevel(cMap& map, const char* mapsFile, int gameMode, int level, int mission, sMapLevelLoad& out,
                  const sSavedBuildings* saved = nullptr);
