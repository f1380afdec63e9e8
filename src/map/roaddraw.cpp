// Developer drawing of the road: nodes, their numbers, edges, their lengths and the obstacles on
// them. Kept apart from the road itself, which builds without the drawing code.

#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "map/road.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t ROAD_DEBUG_COLOUR = 0xC8FF0000; // alpha 200, red
constexpr uint32_t ROAD_OBSTACLE_COLOUR = 0xFF000000;

// World to screen: with the camera at x 400 and the window at x 20, world x 500 lands at 120.
sPoint toScreen(const sRoadView& v, int x, int y) { return {x - v.mCameraX + v.mScreenX, y - v.mCameraY + v.mScreenY}; }

bool isOnScreen(const sRoadView& v, const sPoint& s, int marginX, int marginY)
{
    return s.x >= v.mScreenX - marginX && s.x < v.mScreenX + v.mWidth + marginX && s.y >= v.mScreenY - marginY &&
           s.y < v.mScreenY + v.mHeight + marginY;
}

// Works in world pixels, unlike isOnScreen, and a node exactly on the border counts as outside.
bool isInsideView(const sRoadView& v, const cRoadNode& n)
{
    return n.mX > v.mCameraX && n.mX < v.mCameraX + v.mWidth && n.mY > v.mCameraY && n.mY < v.mCameraY + v.mHeight;
}

// Each coordinate is limited on its own, so (1200, 300) becomes (1024, 300) and the line drawn to
// it can tilt away from the real edge.
sPoint clampToScreen(sPoint p) { return {std::clamp(p.x, 0, 1024), std::clamp(p.y, 0, 768)}; }

// The half size is a whole number, so size 10 reaches 5 pixels to each side and size 9 only 4.
void drawMark(const sPoint& s, int size, uint32_t colour)
{
    grFillRect(s.x - size / 2, s.y - size / 2, s.x + size / 2, s.y + size / 2, colour);
}

} // namespace

// The flags are nested: node numbers need the nodes shown, and both edge lengths and obstacle
// marks need the edges shown.
void cRoad::DrawDebug(const sRoadView& view) const
{
    char text[32];
    if (GetDebugFlag(DF_road_ShowNodes))
        for (int i = 0; i < int(mNodes.size()); ++i) {
            const sPoint s = toScreen(view, mNodes[size_t(i)].mX, mNodes[size_t(i)].mY);
            if (!isOnScreen(view, s, 10, 10))
                continue;
            drawMark(s, 10, ROAD_DEBUG_COLOUR);
            if (GetDebugFlag(DF_road_ShowNodesNum) && gb_MenuSmallFont != nullptr) {
                std::snprintf(text, sizeof(text), "%d", i);
                grText(gb_MenuSmallFont, s.x + 10, s.y + 10, text, 0, -1, -1);
            }
        }
    if (!GetDebugFlag(DF_road_ShowEdges))
        return;
    // The loops run to mSize, not to the node count, because nodes added after AllocMatrices have
    // no row yet. Each direction is its own cell, so a two-way road is drawn twice on the same
    // spot.
    for (int a = 0; a < mSize; ++a)
        for (int b = 0; b < mSize; ++b) {
            const int length = mMatrix[size_t(a) * size_t(mSize) + size_t(b)].mLength;
            if (length <= 0)
                continue;
            const cRoadNode& na = mNodes[size_t(a)];
            const cRoadNode& nb = mNodes[size_t(b)];
            if (!isInsideView(view, na) && !isInsideView(view, nb))
                continue;
            const sPoint sa = clampToScreen(toScreen(view, na.mX, na.mY));
            const sPoint sb = clampToScreen(toScreen(view, nb.mX, nb.mY));
            grLine(sa.x, sa.y, sb.x, sb.y, ROAD_DEBUG_COLOUR);
            if (GetDebugFlag(DF_road_ShowEdgesNum) && gb_MenuSmallFont != nullptr) {
                std::snprintf(text, sizeof(text), "%d", length);
                // Placed at the middle of the clamped line, so the number stays within the clamped
                // area even when one end lies far outside.
                grText(gb_MenuSmallFont, (sa.x + sb.x) / 2, (sa.y + sb.y) / 2, text, 0, 0, 0);
            }
            for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot) {
                const sRoadObstacleSlot& s = mObstacles[slot];
                if (!s.mIsActive)
                    continue;
                if (s.mSrc == a && s.mDst == b) {
                    const sPoint p = GetEdgePoint(slot, false);
                    drawMark(toScreen(view, p.x, p.y), 8, ROAD_OBSTACLE_COLOUR);
                }
                // Not an else: a slot is marked on its own edge and again on its crossing edge.
                // Without a crossing the slot holds -1, which no a or b equals, so GetEdgePoint is
                // not asked for node -1.
                if (s.mCrossSrc == a && s.mCrossDst == b) {
                    const sPoint p = GetEdgePoint(slot, true);
                    drawMark(toScreen(view, p.x, p.y), 8, ROAD_OBSTACLE_COLOUR);
                }
            }
        }
}
