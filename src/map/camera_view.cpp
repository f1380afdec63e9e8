// The view conversions and tests.

#include "map/camera.h"

#include <cmath>

#include "framework/geometry.h"

void addPoint(sPoint& a, const sPoint& b)
{
    a.x += b.x;
    a.y += b.y;
}

sPoint worldToScreen(const sPoint& world, const sView& view)
{
    return {world.x - view.mCameraX + view.mX, world.y - view.mCameraY + view.mY};
}

// The exact inverse of worldToScreen: with the camera at 300 and the window at 20, world 350 is
// screen 70, and 70 leads back to 350.
sPoint screenToWorld(const sPoint& screen, const sView& view)
{
    return {screen.x + view.mCameraX - view.mX, screen.y + view.mCameraY - view.mY};
}

// A step is dropped, not shortened: a camera at 5 with a step of -12 stays at 5. On an axis where
// the map is smaller than the view the upper limit is negative, so every step is refused.
bool clampScroll(sView& view, sPoint step, const sPoint& mapSize, const sPoint& viewSize)
{
    bool moved = false;
    if (step.x != 0)
    {
        const int x = view.mCameraX + step.x;
        if (x < 0 || x > mapSize.x - viewSize.x)
            step.x = 0;
        else
            moved = true;
    }
    const int y = view.mCameraY + step.y;
    if (step.y == 0 || y < 0 || y > mapSize.y - viewSize.y)
    {
        // A diagonal step blocked in y still slides along the edge if x could move.
        if (!moved)
            return false;
        step.y = 0;
    }
    view.mCameraX += step.x;
    view.mCameraY += step.y;
    return true;
}

static bool isScreenPointInView(const sPoint& s, const sView& view)
{
    return view.mX < s.x && s.x < view.mX + view.mW && view.mY < s.y && s.y < view.mY + view.mH;
}

bool isPointInView(const sPoint& world, const sView& view)
{
    return isScreenPointInView(worldToScreen(world, view), view);
}

sPoint intersectRectSegment(const sView& view, const sPoint& a, const sPoint& b)
{
    const int l = view.mCameraX;
    const int t = view.mCameraY;
    const int r = view.mCameraX + view.mW;
    const int d = view.mCameraY + view.mH;
    // Corners in order around the rectangle, so neighbours in the array form its sides.
    const sPoint quad[4] = {{l, t}, {r, t}, {r, d}, {l, d}};
    sPoint out;
    if (!intersectSegmentQuad(a, b, quad, out))
        return {-1, -1};
    return out;
}

bool isOnScreen(const sView& view, const sPoint& size, const sPoint& pos)
{
    // Halves round away from zero: a size of 5 gives 3, so the tested box is 6 wide.
    const int hw = static_cast<int>(std::lround(size.x / 2.0));
    const int hh = static_cast<int>(std::lround(size.y / 2.0));
    const sPoint corners[4] = {
        {pos.x - hw, pos.y - hh}, {pos.x + hw, pos.y - hh}, {pos.x + hw, pos.y + hh}, {pos.x - hw, pos.y + hh}};
    for (const sPoint& c : corners)
        if (isPointInView(c, view))
            return true;
    return false;
}
