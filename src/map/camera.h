#pragma once
// The map's view: the camera (the world point at the window's top-left corner) and the window's
// screen rectangle, with the conversions and tests shared by the map, its arrows and the game.

#include "engine/core/vec2.h"

struct sView {
    int mCameraX = 0;
    int mCameraY = 0;
    int mX = 0; // screen position of the window
    int mY = 0;
    int mW = 0;
    int mH = 0;
};

// Edge zones, scroll speed and drag delay, read once from data/balance.ini [scroll].
struct sScrollSettings {
    int mLeftMargin = 8;
    int mRightMargin = 8;
    int mUpMargin = 8;
    int mDownMargin = 8;
    int mMouseScrollVel = 12;
    int mPickedByMousePeriod = 200;
};

// a += b.
void addPoint(sPoint& a, const sPoint& b);
sPoint worldToScreen(const sPoint& world, const sView& view);
sPoint screenToWorld(const sPoint& screen, const sView& view);
// Moves the camera by the step, dropping each axis that would pass an edge; false when nothing moved.
bool clampScroll(sView& view, sPoint step, const sPoint& mapSize, const sPoint& viewSize);
// The world point's screen point lies strictly inside the view rectangle.
bool isPointInView(const sPoint& world, const sView& view);
// Where the segment crosses the edge of the camera's world rectangle; (-1, -1) when it does not.
sPoint intersectRectSegment(const sView& view, const sPoint& a, const sPoint& b);
// Any corner of the box of the size centred on the world position lies strictly inside the view.
bool isOnScreen(const sView& view, const sPoint& size, const sPoint& pos);
