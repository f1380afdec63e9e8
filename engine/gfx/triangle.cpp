/*
 * Rasterises textured triangles into the 16-bit screen sprite, row by row in 10-bit fixed point.
 * grDrawTriangle filters out modes and windings it does not draw, locks both sprites, fills one
 * sRaster with the clip, texture and gradients, and picks a pixel operation by mode. rasterise
 * turns the vertices into clipped row spans, and walk steps through the texels of each span and
 * hands them to that operation. grDrawTurnedSprite builds a quad from two such triangles.
 */
#include "engine/gfx/triangle.h"

#include "engine/core/report.h"
#include "engine/core/vec2.h"
#include "engine/gfx/blit_pixel.h"
#include "engine/gfx/display.h"
#include "engine/gfx/drawlistener.h"
#include "engine/gfx/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Triangles with a cross product closer to zero than this get it as their divisor, so gradient
// never divides by zero.
constexpr float kMinArea = 0.00001f;
// Thresholds of the triangles: finer than the blitter's 15 and 240.
constexpr int kSkipAlpha = 7;
constexpr int kOpaqueAlpha = 248;

constexpr uint32_t kModeAlpha = GR_MODE_ALPHA;
constexpr uint32_t kModeMulPlane = 0x1E010402;
constexpr uint32_t kModeAddMul = 0x1F010401;

// Float to fixed point without the undefined conversion of huge values (near-degenerate triangles).
int64_t toFixed(float f)
{
    // The negated test also catches NaN, which fails every comparison and so becomes the lower
    // limit instead of reaching llround.
    constexpr float kLimit = 1e13f;  // keeps steps x screen positions inside 64 bits
    if (!(f > -kLimit))
        return -static_cast<int64_t>(kLimit);
    if (f > kLimit)
        return static_cast<int64_t>(kLimit);
    return std::llround(f);
}

struct sVertex {
    int64_t mX;
    int64_t mY;
};

// One frame of the sprite: both pointers already start at the frame's first row. Colour rows are
// mPitch apart, while alpha rows are packed at mWidth.
struct sTexture {
    const uint16_t* mPixels = nullptr;
    ptrdiff_t mPitch = 0;  // pixels per row
    const uint8_t* mAlpha = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    int mWidthShift = -1;  // log2 of the width when it is a power of two
};

// One row's span in pixels, both ends included, and the texture walk at its first pixel.
struct sSpan {
    uint16_t* mDst;
    int mCount;
    int64_t mU;
    int64_t mV;
    int64_t mDU;
    int64_t mDV;
};

struct sOpAlpha {
    int mA;
    void operator()(uint16_t& d, uint16_t s, int p) const
    {
        // Texel alpha and colour alpha multiply: 255 with 255 gives 254, which is stored outright,
        // 128 with 128 gives 64 and blends, and 16 with 64 gives 4 and is skipped.
        const int a = (p * mA) >> 8;
        if (a <= kSkipAlpha)
            return;
        d = a >= kOpaqueAlpha ? s : pxBlend(s, d, a);
    }
};

struct sOpMulPlane {
    sPxMul mMul;
    void operator()(uint16_t& d, uint16_t s, int p) const
    {
        // Only the texel's own alpha weights this blend; there is no opaque shortcut as in
        // sOpAlpha.
        if (p > kSkipAlpha)
            d = pxBlend(mMul(s), d, p);
    }
};

struct sOpAddMul {
    sPxMul mMul;
    // The texel alpha is ignored, so texels with alpha 0 are added too.
    void operator()(uint16_t& d, uint16_t s, int) const { d = pxAddSat(mMul(s), d); }
};

// Texels outside the frame leave the screen as it is (explicit ranges, so any texture size works).
template <bool Pow2, class Op> void walkSpan(const sSpan& sp, const sTexture& t, const Op& op)
{
    // u counts columns, but v counts texels from the frame's start, a whole row being mWidth of
    // them. In a 64x32 frame v = 0.5 becomes offset 1024, and 1024 >> 6 is row 16.
    const int64_t size = static_cast<int64_t>(t.mWidth) * t.mHeight;
    int64_t u = sp.mU, v = sp.mV;
    for (int i = 0; i < sp.mCount; ++i, u += sp.mDU, v += sp.mDV)
    {
        const int64_t col = u >> 10;
        const int64_t off = v >> 10;
        // This must come before the row is worked out: it keeps negative offsets from the shift
        // and the division, and bounds the reads below.
        if (col < 0 || col >= t.mWidth || off < 0 || off >= size)
            continue;
        const int64_t row = Pow2 ? off >> t.mWidthShift : off / t.mWidth;
        const int p = t.mAlpha ? t.mAlpha[row * t.mWidth + col] : 255;
        op(sp.mDst[i], t.mPixels[row * t.mPitch + col], p);
    }
}

template <class Op> void walk(const sSpan& sp, const sTexture& t, const Op& op)
{
    // Chosen once per span, so the inner loop carries no test for the kind of width.
    if (t.mWidthShift >= 0)
        walkSpan<true>(sp, t, op);
    else
        walkSpan<false>(sp, t, op);
}

// The plane of the texture coordinates in 10-bit fixed point: value at the screen origin and steps.
struct sGradient {
    int64_t mAtOrigin;
    int64_t mDx;
    int64_t mDy;
    // The unrounded values stay here so that rasterise can compute its first row in float, without
    // multiplying the rounding error of mDy by the row number.
    float mOriginF;
    float mDyF;
    float mScale;
};

// Solves the plane through the three (x, y, t) points. For (0,0), (1,0), (0,1) with t = 0, 1, 0
// the area is -1, giving dx = 1 and dy = 0. The area must keep the sign grDrawTriangle computes
// and must not be zero.
sGradient gradient(float x0, float y0, float x1, float y1, float x2, float y2, float t0, float t1, float t2,
                   float area, float scale)
{
    const float dx = ((y0 - y1) * (t0 - t2) - (y0 - y2) * (t0 - t1)) / area;
    const float dy = ((x0 - x1) * (t0 - t2) - (x0 - x2) * (t0 - t1)) / -area;
    sGradient g;
    g.mOriginF = t0 - x0 * dx - y0 * dy;
    g.mDyF = dy;
    g.mScale = scale;
    g.mAtOrigin = toFixed(g.mOriginF * scale);
    g.mDx = toFixed(dx * scale);
    g.mDy = toFixed(dy * scale);
    return g;
}

struct sRaster {
    uint16_t* mScreen = nullptr;
    ptrdiff_t mPitch = 0;
    sClipRect mClip;
    sTexture mTex;
    sGradient mU{};
    sGradient mV{};
};

template <class Op> void rasterise(const sRaster& r, sVertex a, sVertex b, sVertex c, const Op& op)
{
    // Three swaps order the vertices by y, so a-c is the long edge and b lies between its ends.
    // The winding is lost here, which is why midLeft is needed.
    if (a.mY > b.mY)
        std::swap(a, b);
    if (b.mY > c.mY)
        std::swap(b, c);
    if (a.mY > b.mY)
        std::swap(a, b);
    // Slopes are x per row in 10-bit fixed point. A flat edge gets 0, which does no harm as no row
    // is taken from it.
    auto slope = [](sVertex p, sVertex q) { return q.mY == p.mY ? 0 : ((q.mX - p.mX) << 10) / (q.mY - p.mY); };
    const int64_t sLong = slope(a, c), sTop = slope(a, b), sBottom = slope(b, c);
    const bool midLeft = (b.mX << 10) < (a.mX << 10) + sLong * (b.mY - a.mY);

    // Row c.mY is excluded, so triangles meeting at a horizontal edge do not both draw that row.
    const int64_t yFirst = std::max<int64_t>(a.mY, r.mClip.mY1);
    const int64_t yEnd = std::min<int64_t>(c.mY, r.mClip.mY2);
    if (yFirst >= yEnd)
        return;
    // Row start values for x = 0, half a texel in; rows then add the y steps.
    const float yf = static_cast<float>(yFirst);
    int64_t uRow = toFixed((r.mU.mOriginF + yf * r.mU.mDyF) * r.mU.mScale) + 512;
    // One texture row is mWidth * 1024 units of v, so half a row is mWidth * 512.
    int64_t vRow = toFixed((r.mV.mOriginF + yf * r.mV.mDyF) * r.mV.mScale) + static_cast<int64_t>(r.mTex.mWidth) * 512;
    for (int64_t y = yFirst; y < yEnd; ++y, uRow += r.mU.mDy, vRow += r.mV.mDy)
    {
        const int64_t xLong = ((a.mX << 10) + sLong * (y - a.mY)) >> 10;
        const int64_t xShort =
            (y < b.mY ? (a.mX << 10) + sTop * (y - a.mY) : (b.mX << 10) + sBottom * (y - b.mY)) >> 10;
        // A 10x10 square at the origin, split as in grDrawTurnedSprite, has its diagonal at x = 6
        // on row 4: the first triangle covers 0 to 5, the second 6 to 10. The shared pixel is
        // drawn once, and with a texture 10 wide walkSpan drops column 10.
        int64_t xl = std::max<int64_t>(midLeft ? xShort : xLong, r.mClip.mX1);
        int64_t xr = std::min<int64_t>(midLeft ? xLong : xShort, r.mClip.mX2 - 1);
        if (!midLeft)
            --xr;  // walked left to right, the right end excluded
        if (xl > xr)
            continue;
        sSpan sp;
        sp.mDst = r.mScreen + y * r.mPitch + xl;
        sp.mCount = static_cast<int>(xr - xl + 1);
        sp.mU = uRow + xl * r.mU.mDx;
        sp.mV = vRow + xl * r.mV.mDx;
        sp.mDU = r.mU.mDx;
        sp.mDV = r.mV.mDx;
        walk(sp, r.mTex, op);
    }
}

// 64 gives 6 and 1 gives 0; 48 gives -1, which makes walk use division.
int widthShift(int w)
{
    if (w <= 0 || (w & (w - 1)) != 0)
        return -1;
    int s = 0;
    while ((1 << s) < w)
        ++s;
    return s;
}

// The clamp also keeps the shifted edge products in rasterise inside 64 bits.
int64_t roundVertex(float f)
{
    constexpr float kLimit = 1e7f;  // far outside any clip rectangle
    return std::llround(std::clamp(f, -kLimit, kLimit));
}

} // namespace

void grDrawTriangle(sMaterial mode, float x0, float y0, float x1, float y1, float x2, float y2, CSprite* sprite,
                    float u0, float v0, float u1, float v1, float u2, float v2, const uint32_t* colour, int frame)
{
    // The listener is told first, so it also hears of triangles that the checks below reject.
    if (gb_DrawListener) grNotifyTriangle(mode, x0, y0, x1, y1, x2, y2, sprite, u0, v0, u1, v1, u2, v2, colour, frame);
    const uint32_t m = mode.Value();
    if (m != kModeAlpha && m != kModeMulPlane && m != kModeAddMul)
        return;
    CSprite* screen = grGetScreen();
    if (!sprite || !screen || !ASSERT(colour))
        return;
    // Negative when the vertices run clockwise on screen, y pointing down; clearly positive areas
    // are the hidden winding.
    float area = (y0 - y1) * (x0 - x2) - (x0 - x1) * (y0 - y2);
    if (area > kMinArea)
        return;
    if (std::fabs(area) < kMinArea)
        area = kMinArea;
    grSpriteLock(sprite);
    grSpriteLock(screen);
    if (!sprite->mPixels || !screen->mPixels || sprite->mWidth <= 0 || sprite->mHeight <= 0)
        return;

    sRaster r;
    r.mScreen = screen->mPixels;
    // The sprite pitch is in bytes and a pixel takes two.
    r.mPitch = screen->mPitch / 2;
    r.mClip = grClipRect(screen);
    const int frameRow = grSpriteFrameRow(sprite, frame);
    r.mTex.mWidth = sprite->mWidth;
    r.mTex.mHeight = sprite->mHeight;
    r.mTex.mPitch = sprite->mPitch / 2;
    r.mTex.mPixels = sprite->mPixels + static_cast<ptrdiff_t>(frameRow) * r.mTex.mPitch;
    if (sprite->mAlpha)
        r.mTex.mAlpha = sprite->mAlpha + static_cast<ptrdiff_t>(frameRow) * sprite->mWidth;
    r.mTex.mWidthShift = widthShift(sprite->mWidth);
    const float w = static_cast<float>(sprite->mWidth), h = static_cast<float>(sprite->mHeight);
    // The gradients use the unrounded vertices, while the edges below use rounded ones, so the
    // texture still follows fractional positions.
    r.mU = gradient(x0, y0, x1, y1, x2, y2, u0, u1, u2, area, w * 1024.0f);
    r.mV = gradient(x0, y0, x1, y1, x2, y2, v0, v1, v2, area, w * h * 1024.0f);

    const sVertex a{roundVertex(x0), roundVertex(y0)}, b{roundVertex(x1), roundVertex(y1)},
        c{roundVertex(x2), roundVertex(y2)};
    const uint32_t k = *colour;
    if (m == kModeAlpha)
        rasterise(r, a, b, c, sOpAlpha{pxAlpha(k)});
    else if (m == kModeMulPlane)
        rasterise(r, a, b, c, sOpMulPlane{sPxMul(k)});
    else
        rasterise(r, a, b, c, sOpAddMul{sPxMul(k)});
}

void grDrawTurnedSprite(sMaterial mode, CSprite* sprite, float cx, float cy, float sinA, float cosA,
                        uint32_t colour)
{
    if (!sprite)
        return;
    const float hw = static_cast<float>(sprite->mWidth) * 0.5f;
    const float hh = static_cast<float>(sprite->mHeight) * 0.5f;
    auto corner = [&](float px, float py) { return sVec2{cx + px * cosA + py * sinA, cy - px * sinA + py * cosA}; };
    const sVec2 tl = corner(-hw, -hh);
    const sVec2 tr = corner(hw, -hh);
    const sVec2 bl = corner(-hw, hh);
    const sVec2 br = corner(hw, hh);
    // The quad is split along the tr-bl diagonal and both halves list their vertices clockwise;
    // reversing either order would hide that half.
    grDrawTriangle(mode, tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, sprite, 0, 0, 1, 0, 0, 1, &colour, 0);
    grDrawTriangle(mode, bl.x, bl.y, tr.x, tr.y, br.x, br.y, sprite, 0, 1, 1, 0, 1, 1, &colour, 0);
}
