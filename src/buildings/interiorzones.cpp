/*
 * Holds a rating for each tile of an interior floor, in one grid per furniture group, and answers
 * how well a footprint fits. Create lays out neutral grids, and Load calls it before reading
 * anything, so a rejected source still leaves usable grids. Rows found in the INI data then
 * overwrite cells, and Set can change single ones later. Lookups check group and tile before
 * indexing, because the grids are plain nested vectors.
 */
#include "buildings/interiorzones.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/report.h"

void cInteriorZones::Create(const sPoint& size)
{
    mSize = sPoint{size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0};
    mGrids.assign(GROUP_MAX, std::vector<std::vector<int>>(size_t(mSize.y), std::vector<int>(size_t(mSize.x), ZONE_NONE)));
}

void cInteriorZones::Load(const char* strINI, const cBuilding* building, int flr, const sPoint& size)
{
    ASSERT(building != 0);
    Create(size);
    if (!ASSERT(strINI != 0) || !ASSERT(strINI[ 0 ] != '\0') || !CHECK_TEXT(flr < INTERIOR_FLOOR_MAX, "flr < FLOOR_MAX"))
        return;
    for (int group = 0; group < GROUP_MAX; ++group) {
        char section[32];
        std::snprintf(section, sizeof section, "Zones%dg%d", flr, group);
        for (int r = 0; r < mSize.y; ++r) {
            char key[16];
            std::snprintf(key, sizeof key, "%d", r + 1);
            const std::string row = iniGetString(strINI, section, key);
            if (row.empty()) {
                // An empty first row ends the group, which stays neutral; a gap further down only
                // skips that row.
                if (r == 0)
                    break;
                continue;
            }
            const char* str = row.c_str();
            ASSERT(int( strlen( str ) ) == size.x);
            // A long row is cut at the grid's width; a short one leaves the rest neutral.
            const int n = int(row.size()) < mSize.x ? int(row.size()) : mSize.x;
            // The row "1032" becomes 0, 1, 2, 1: only '1' and '3' leave neutral.
            for (int c = 0; c < n; ++c)
                mGrids[size_t(group)][size_t(r)][size_t(c)] = str[c] == '1' ? ZONE_BAD : (str[c] == '3' ? ZONE_GOOD : ZONE_NONE);
        }
    }
}

bool cInteriorZones::IsInside(const sPoint& tile) const
{
    return tile.x >= 0 && tile.y >= 0 && tile.x < mSize.x && tile.y < mSize.y;
}

int cInteriorZones::Get(int zoneGroup, const sPoint& tile) const
{
    // A negative group gives neutral without a report, one of 20 or more with one.
    if (!ASSERT(zoneGroup < GROUP_MAX) || zoneGroup < 0 || !IsInside(tile) || mGrids.empty())
        return ZONE_NONE;
    return mGrids[size_t(zoneGroup)][size_t(tile.y)][size_t(tile.x)];
}

void cInteriorZones::Set(int zoneGroup, const sPoint& tile, int value)
{
    if (!ASSERT(zoneGroup < GROUP_MAX) || zoneGroup < 0 || !IsInside(tile) || mGrids.empty())
        return;
    mGrids[size_t(zoneGroup)][size_t(tile.y)][size_t(tile.x)] = value;
}

int cInteriorZones::GetZone(int zoneGroup, const sPoint& tile, const sPoint& size) const
{
    if (!ASSERT(zoneGroup < GROUP_MAX) || zoneGroup < 0 || mGrids.empty())
        return ZONE_NONE;
    // Starting from the best value lets any tile lower it: 2 and 1 give 1. An empty footprint
    // stays good.
    int worst = ZONE_GOOD;
    for (int y = tile.y; y < tile.y + size.y; ++y)
        for (int x = tile.x; x < tile.x + size.x; ++x) {
            const sPoint t{x, y};
            const int v = IsInside(t) ? mGrids[size_t(zoneGroup)][size_t(y)][size_t(x)] : ZONE_BAD;
            if (v < worst)
                worst = v;
        }
    return worst;
}
