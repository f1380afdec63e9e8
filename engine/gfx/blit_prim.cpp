#include "engine/gfx/blit.h"

#include "engine/gfx/blit_pixel.h"
#include "engine/gfx/display.h"
#include "engine/gfx/drawlistener.h"
#include "engine/gfx/sprite.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// The screen locked for writing, with its clip cut to the buffer; null pixels when unusable.
struct sTarget {
    uint16_t* mPixels = nullptr;
    ptrdiff_t mPitch = 0;
    sClipRect mClip;
};

sTarget lockScreen()
{
    sTarget t;
    CSprite* screen = grGetScreen();
    if (!screen)
        return t;
    grSpriteLock(screen);
    t.mPixels = screen->mPixels;
    t.mPitch = screen->mPitch / 2;
    t.mClip = grClipRect(screen);
    return t;
}

void fillOpaque(const sTarget& t, int x1, int y1, int x2, int y2, uint16_t c)
{
    for (int y = y1; y < y2; ++y)
        std::fill_n(t.mPixels + y * t.mPitch + x1, x2 - x1, c);
}

// Weights 255 - a and a over 256, as the fill has always mixed.
void fillBlend(const sTarget& t, int x1, int y1, int x2, int y2, uint32_t colour)
{
    const int a = pxAlpha(colour);
    const uint64_t src = pxSpread(pxFromArgb(colour)) * static_cast<uint64_t>(a);
    const uint64_t keep = static_cast<uint64_t>(255 - a);
    for (int y = y1; y < y2; ++y)
    {
        uint16_t* p = t.mPixels + y * t.mPitch;
        for (int x = x1; x < x2; ++x)
            p[x] = pxPack((pxSpread(p[x]) * keep + src) >> 8);
    }
}

void plot(const sTarget& t, int x, int y, uint16_t c, int a)
{
    const sClipRect& k = t.mClip;
    if (x < k.mX1 || x >= k.mX2 || y < k.mY1 || y >= k.mY2)
        return;
    uint16_t& d = t.mPixels[y * t.mPitch + x];
    d = a == 255 ? c : pxBlend(c, d, a);
}

} // namespace

void grFillRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (gb_DrawListener) grNotifyFill(x1, y1, x2, y2, colour);
    const sTarget t = lockScreen();
    if (!t.mPixels)
        return;
    x1 = std::max(x1, t.mClip.mX1);
    y1 = std::max(y1, t.mClip.mY1);
    x2 = std::min(x2, t.mClip.mX2);
    y2 = std::min(y2, t.mClip.mY2);
    if (x1 >= x2 || y1 >= y2)
        return;
    const int a = pxAlpha(colour);
    if (a == 0 || a >= PX_OPAQUE_ALPHA)
        fillOpaque(t, x1, y1, x2, y2, pxFromArgb(colour));
    else
        fillBlend(t, x1, y1, x2, y2, colour);
}

void grLine(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (gb_DrawListener) grNotifyLine(x1, y1, x2, y2, colour);
    const sTarget t = lockScreen();
    const int a = pxAlpha(colour);
    if (!t.mPixels || a == 0)
        return;
    int64_t ax = x1, ay = y1, bx = x2, by = y2;
    int64_t dx = bx - ax, dy = by - ay;
    const bool majorX = std::abs(dx) > std::abs(dy);
    if (majorX ? bx < ax : by < ay)
    {
        std::swap(ax, bx);
        std::swap(ay, by);
        dx = bx - ax;
        dy = by - ay;
    }
    const sClipRect& k = t.mClip;
    // A line parallel to a clip edge and outside it has no point to move along: clamping its
    // start alone would draw it on the edge.
    if ((dx == 0 && ax < k.mX1) || (dy == 0 && ay < k.mY1))
        return;
    if (ax < k.mX1)
    {
        if (dx != 0)
            ay += (k.mX1 - ax) * dy / dx;
        ax = k.mX1;
    }
    if (ay < k.mY1)
    {
        if (dy != 0)
            ax += (k.mY1 - ay) * dx / dy;
        ay = k.mY1;
    }
    if (bx > k.mX2)
    {
        if (dx != 0)
            by += (k.mX2 - bx) * dy / dx;
        bx = k.mX2;
    }
    if (by > k.mY2)
    {
        if (dy != 0)
            bx += (k.mY2 - by) * dx / dy;
        by = k.mY2;
    }
    const uint16_t c = pxFromArgb(colour);
    // The minor coordinate follows the unclipped slope from the clipped start.
    // Steps off the clip along the major axis would be skipped anyway: leave them out.
    const int64_t start = majorX ? ax : ay;
    const int64_t lo = majorX ? k.mX1 : k.mY1, hi = majorX ? k.mX2 : k.mY2;
    const int64_t first = std::max<int64_t>(0, lo - start);
    const int64_t last = std::min<int64_t>((majorX ? bx : by) - start, hi - start);
    for (int64_t i = first; i < last; ++i)
    {
        if (majorX)
            plot(t, static_cast<int>(ax + i), static_cast<int>(ay + i * dy / dx), c, a);
        else
            plot(t, static_cast<int>(ax + i * dx / dy), static_cast<int>(ay + i), c, a);
    }
}

void grRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled)
{
    if (filled)
    {
        grFillRect(x1, y1, x2, y2, colour);
        return;
    }
    grLine(x1, y1, x2, y1, colour);
    grLine(x1, y1, x1, y2, colour);
    grLine(x1, y2, x2, y2, colour);
    grLine(x2, y1, x2, y2, colour);
}
