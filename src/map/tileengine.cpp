/*
 * Keeps a grid of byte cells and converts between cells and points on a plane spanned by two axes.
 * Create or Load sizes the grid, SetArea marks cells and IsAreaFree tests them, while the
 * conversions use only the origin, axes and tile size and work without a grid. mMap and mSize have
 * to agree, because Get indexes without a check and callers rely on mSize for their bounds.
 */
#include "map/tileengine.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "framework/geometry.h"

#include <cmath>
#include <cstdio>
#include <cstring>

void cTileEngine::Create(const sPoint& size)
{
    ASSERT(mMap.empty());
    mMap.clear();
    mSize = size;
    if (size.x <= 0 || size.y <= 0) {
        // Size and rows are emptied together, so IsPosValid refuses every cell of an empty grid.
        mSize = sPoint{};
        return;
    }
    // Rows come first: a cell is mMap[y][x].
    mMap.assign(size_t(size.y), std::vector<uint8_t>(size_t(size.x), 0));
}

void cTileEngine::Load(const char* file)
{
    cTileEngine* map = this;
    // Create expects an empty map, and a load that fails below leaves an empty grid, not the old
    // one.
    Destroy();
    if (!ASSERT(file != 0) || !ASSERT(file[ 0 ] != '\0'))
        return;
    const int ys = iniGetInt(file, "Map", "ys");
    const int xs = iniGetInt(file, "Map", "xs");
    Create(sPoint{xs, ys});
    if (!ASSERT(map->mSize.x != 0 && map->mSize.y != 0))
        return;
    for (int r = 0; r < ys; ++r) {
        char key[16];
        // The keys count from 1, so row 0 is read from key "1". A missing or empty row is reported
        // and stays free.
        std::snprintf(key, sizeof key, "%d", r + 1);
        const char* str = iniGetString(file, "Map", key);
        if (!ASSERT(str != 0) || !ASSERT(str[ 0 ] != '\0'))
            continue;
        const int len = int(std::strlen(str));
        ASSERT(map->mSize.x == int( strlen( str ) ));
        // A short row leaves its missing cells free; a long one is cut at xs.
        const int n = len < xs ? len : xs;
        for (int c = 0; c < n; ++c)
            mMap[size_t(r)][size_t(c)] = str[c] == '1' ? 1 : 0;
    }
}

void cTileEngine::Destroy()
{
    mMap.clear();
    mSize = sPoint{};
}

bool cTileEngine::IsPosValid(const sPoint& cell) const
{
    return cell.x >= 0 && cell.x < mSize.x && cell.y >= 0 && cell.y < mSize.y;
}

bool cTileEngine::IsAreaFree(const sPoint& cell, const sPoint& size) const
{
    if (!CHECK_TEXT(!mMap.empty(), "cTileEngine::mMap != 0"))
        return false;
    // Checking two opposite corners is enough for a rectangle of positive size: from cell 3 with
    // size 2 the last cell is 4. It also keeps the unchecked Get below inside the grid.
    if (!IsPosValid(cell) || !IsPosValid(sPoint{cell.x + size.x - 1, cell.y + size.y - 1}))
        return false;
    for (int y = cell.y; y < cell.y + size.y; ++y)
        for (int x = cell.x; x < cell.x + size.x; ++x)
            if (Get(x, y) != 0)
                return false;
    return true;
}

void cTileEngine::SetArea(const sPoint& pos, const sPoint& size, uint8_t value)
{
    if (!CHECK_TEXT(!mMap.empty(), "cTileEngine::mMap != 0"))
        return;
    // These checks only report; the loops then clip the area. A pos.x of -1 with size.x 3 writes
    // columns 0 and 1.
    ASSERT(IsPosValid( pos ));
    ASSERT(pos.x + size.x -1 < mSize.x);
    ASSERT(pos.y + size.y -1 < mSize.y);
    for (int y = pos.y < 0 ? 0 : pos.y; y < pos.y + size.y && y < mSize.y; ++y)
        for (int x = pos.x < 0 ? 0 : pos.x; x < pos.x + size.x && x < mSize.x; ++x)
            mMap[size_t(y)][size_t(x)] = value;
}

// Each tile coordinate is scaled by the tile size and its axis, and the two vectors are summed.
// With axes (1, 0.5) and (-1, 0.5) and 10 x 10 tiles, cell (2, 1) gives x = -10 + 20 = 10 and y =
// 5 + 10 = 15. The result is cut toward zero, not rounded.
sPoint cTileEngine::cellToWorld(float tx, float ty) const
{
    const float w = float(mTileSize.x);
    const float h = float(mTileSize.y);
    const float x = h * (ty * mYAxis.x) + w * (tx * mXAxis.x);
    const float y = h * (ty * mYAxis.y) + w * (tx * mXAxis.y);
    return sPoint{int(x), int(y)};
}

sPoint cTileEngine::TileToWorld(const sPoint& cell) const
{
    return cellToWorld(float(cell.x), float(cell.y));
}

sPoint cTileEngine::TileCenterToWorld(const sPoint& cell) const
{
    return cellToWorld(float(cell.x) + 0.5f, float(cell.y) + 0.5f);
}

static float crossOf(const sVec2& a, const sVec2& b)
{
    return a.x * b.y - a.y * b.x;
}

static float distanceOf(const sVec2& a, const sVec2& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

static sVec2 along(const sVec2& p, const sVec2& axis)
{
    return sVec2{p.x + 100.0f * axis.x, p.y + 100.0f * axis.y};
}

// Far points would overflow the conversion.
static int truncToInt(float v)
{
    // The negated test also catches NaN, which would pass a plain >= comparison; it comes out as
    // the positive limit.
    if (!(std::fabs(v) < 1.0e9f))
        return v < 0 ? -1000000000 : 1000000000;
    return int(v);
}

bool cTileEngine::hasCrossingAxes() const
{
    // The cross product is the product of the lengths times the sine of the angle, so dividing out
    // the lengths makes this a test of the angle alone. Zero-length axes need the separate test,
    // as 0 >= 0 would pass, and a zero tile size would be a divisor in WorldToTile.
    const float lengths = std::sqrt(mXAxis.x * mXAxis.x + mXAxis.y * mXAxis.y) *
                          std::sqrt(mYAxis.x * mYAxis.x + mYAxis.y * mYAxis.y);
    return std::fabs(crossOf(mXAxis, mYAxis)) >= GEOM_EPSILON * lengths && lengths > 0.0f &&
           mTileSize.x != 0 && mTileSize.y != 0;
}

// Draws lines through the point parallel to each axis and measures where they cut the other axis.
// The point includes the origin, so a result of TileToWorld needs mOrigin added before it comes
// back here. The axes must have length 1, since the distances are divided by the tile size alone.
sPoint cTileEngine::WorldToTile(const sPoint& world) const
{
    if (!hasCrossingAxes())
        return sPoint{-1, -1};
    const sVec2 o{float(mOrigin.x), float(mOrigin.y)};
    const sVec2 p{float(world.x), float(world.y)};
    const sVec2 rel{p.x - o.x, p.y - o.y};
    // Only the crossing points matter, not whether they lie on the segments.
    sVec2 i1 = o, i2 = o;
    intersectSegments(o, along(o, mXAxis), p, along(p, mYAxis), i1);
    intersectSegments(o, along(o, mYAxis), p, along(p, mXAxis), i2);
    int column = truncToInt(distanceOf(i1, o) / float(mTileSize.x));
    // A distance has no sign, so the side of the axis decides it. Half a tile before the origin
    // truncates to 0 and becomes -1, one and a half become -2; plain negation would merge the
    // cells on both sides of 0. The signs hold for axes with a positive cross product, like the
    // default pair.
    if (crossOf(rel, mYAxis) < 0)
        column = -1 - column;
    int row = truncToInt(distanceOf(i2, o) / float(mTileSize.y));
    if (crossOf(rel, mXAxis) > 0)
        row = -1 - row;
    return sPoint{column, row};
}

void cTileEngine::DrawGrid(const sPoint& d, uint32_t colour) const
{
    for (int r = 0; r < mSize.y; ++r)
        for (int c = 0; c < mSize.x; ++c) {
            if (Get(c, r) != 0)
                continue;
            const sPoint a = TileToWorld(sPoint{c, r});
            // The corners are those of the neighbouring cells, which may lie one past the grid
            // because TileToWorld checks no bounds.
            const sPoint b = TileToWorld(sPoint{c + 1, r});
            const sPoint e = TileToWorld(sPoint{c + 1, r + 1});
            const sPoint f = TileToWorld(sPoint{c, r + 1});
            grLine(a.x + d.x, a.y + d.y, b.x + d.x, b.y + d.y, colour);
            grLine(b.x + d.x, b.y + d.y, e.x + d.x, e.y + d.y, colour);
            grLine(e.x + d.x, e.y + d.y, f.x + d.x, f.y + d.y, colour);
            grLine(f.x + d.x, f.y + d.y, a.x + d.x, a.y + d.y, colour);
        }
}
