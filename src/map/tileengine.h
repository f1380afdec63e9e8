#pragma once
// A byte grid on a skewed plane: cells map to world offsets through two axes and a cell size, and
// back. 0 is a free cell, anything else occupied. Needs the engine and the framework only.

#include "engine/core/vec2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cTileEngine {
public:
    cTileEngine() = default;
    ~cTileEngine() { Destroy(); }
    cTileEngine(const cTileEngine&) = delete;
    cTileEngine& operator=(const cTileEngine&) = delete;

    // A grid of size.y rows of size.x free cells; a size of 0 or less in either gives an empty grid.
    void Create(const sPoint& size);
    // [Map] xs, ys and the rows "1".."ys": '1' is blocked, anything else free. A grid held already
    // is destroyed first.
    void Load(const char* file);
    void Destroy();

    bool IsPosValid(const sPoint& cell) const;
    bool IsAreaFree(const sPoint& cell, const sPoint& size) const;
    // Writes only the cells that lie inside the grid.
    void SetArea(const sPoint& cell, const sPoint& size, uint8_t value);
    // Offsets from the origin (the origin is not added).
    sPoint TileToWorld(const sPoint& cell) const;
    sPoint TileCenterToWorld(const sPoint& cell) const;
    // May give negative cells or cells past the grid; (-1, -1) for parallel axes.
    sPoint WorldToTile(const sPoint& world) const;
    // Outlines every free cell; the offset includes the origin.
    void DrawGrid(const sPoint& offset, uint32_t colour) const;

    bool IsEmpty() const { return mMap.empty(); }
    uint8_t Get(int x, int y) const { return mMap[size_t(y)][size_t(x)]; }

    std::vector<std::vector<uint8_t>> mMap;
    sPoint mOrigin;
    sPoint mSize;
    sVec2 mXAxis{1.0f, 0.0f};
    sVec2 mYAxis{0.0f, 1.0f};
    sPoint mTileSize{1, 1};

private:
    sPoint cellToWorld(float tx, float ty) const;
    bool hasCrossingAxes() const;
};
