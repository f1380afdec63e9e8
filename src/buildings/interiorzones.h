#pragma once
// How well a furniture group fits each tile of one interior floor: 0 bad, 1 neutral, 2 good.

#include <vector>

#include "engine/core/vec2.h"

class cBuilding;

constexpr int INTERIOR_FLOOR_MAX = 2;

class cInteriorZones {
public:
    static constexpr int GROUP_MAX = 20;
    enum { ZONE_BAD = 0, ZONE_NONE = 1, ZONE_GOOD = 2 };

    // Sections "Zones<floor>g<group>", rows "1".."ys": '1' bad, '3' good, anything else neutral.
    void Load(const char* strINI, const cBuilding* building, int flr, const sPoint& size);
    // All neutral, no file read (a building type without a zones file).
    void Create(const sPoint& size);

    int Get(int zoneGroup, const sPoint& tile) const;
    void Set(int zoneGroup, const sPoint& tile, int value);
    // The worst value under the footprint; tiles off the grid count as bad.
    int GetZone(int zoneGroup, const sPoint& tile, const sPoint& size) const;

    const sPoint& Size() const { return mSize; }

private:
    bool IsInside(const sPoint& tile) const;

    sPoint mSize;
    std::vector<std::vector<std::vector<int>>> mGrids; // [group][row][column]
};
