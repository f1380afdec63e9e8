#include "engine/gfx/blit.h"

#include "engine/gfx/blit_loops.h"
#include "engine/gfx/blit_pixel.h"
#include "engine/gfx/display.h"
#include "engine/gfx/drawlistener.h"
#include "engine/gfx/sprite.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Eight pixels of the blended fill: per channel (d x keep + s x a) >> 8, the same as the lanes
// of the scalar loop (no channel's sum reaches 16 bits).
int fillBlendRow8(uint16_t* p, int n, uint16_t c, int a)
{
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(255 - a));
    const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F);
    const __m128i sr = _mm_set1_epi16(static_cast<int16_t>((c >> 11) * a));
    const __m128i sg = _mm_set1_epi16(static_cast<int16_t>(((c >> 5) & 0x3F) * a));
    const __m128i sb = _mm_set1_epi16(static_cast<int16_t>((c & 0x1F) * a));
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        auto mix = [&](__m128i dc, __m128i sc) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(dc, keep), sc), 8);
        };
        const __m128i r = mix(_mm_srli_epi16(d, 11), sr);
        const __m128i g = _mm_and_si128(mix(_mm_and_si128(_mm_srli_epi16(d, 5), m6), sg), m6);
        const __m128i b = _mm_and_si128(mix(_mm_and_si128(d, m5), sb), m5);
        const __m128i out = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), out);
    }
    return i;
}
#else
int fillBlendRow8(uint16_t*, int, uint16_t, int) { return 0; }
#endif

// Weights 255 - a and a over 256, as the fill has always mixed.
void fillBlend(const sTarget& t, int x1, int y1, int x2, int y2, uint32_t colour)
{
    const int a = pxAlpha(colour);
    const uint16_t c = pxFromArgb(colour);
    const uint64_t src = pxSpread(c) * static_cast<uint64_t>(a);
    const uint64_t keep = static_cast<uint64_t>(255 - a);
    for (int y = y1; y < y2; ++y)
    {
        uint16_t* p = t.mPixels + y * t.mPitch + x1;
        const int n = x2 - x1;
        for (int x = blitSimd() ? fillBlendRow8(p, n, c, a) : 0; x < n; ++x)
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
