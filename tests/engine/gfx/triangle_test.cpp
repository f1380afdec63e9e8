/*
 * Draws textured triangles with grDrawTriangle into a screen filled with a known colour, then
 * reads pixels back. makeTexture gives texels whose value encodes their position, so one pixel
 * tells which texel was sampled, while Changed counts the pixels that left the background. That
 * count needs a Fill with 0x0001 before the draw. The blend test uses a background of its own and
 * works out the expected colour with the ref helpers.
 */
#include "engine/gfx/triangle.h"

#include "blit_reference.h"
#include "blit_test_support.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Bit 0x2000 keeps the value apart from the 0x0001 background. The column has six bits before it
// runs into the row: column 3, row 2 gives 0x2083.
uint16_t texel(int col, int row) { return static_cast<uint16_t>(0x2000 | row << 6 | col); }

class TriangleTest : public cScreenTest
{
protected:
    // An 8 x 8 quad at (ox, oy) as two triangles sharing the diagonal, texture corners as given.
    void Quad(CSprite* tex, uint32_t mode, int ox, int oy, float ua = 0, float va = 0, float ub = 1, float vb = 1,
              uint32_t colour = 0xFFFFFFFF)
    {
        // Both triangles list their corners in the same turning direction, because one wound the
        // other way is not drawn. The texture corners follow the order of the points, so u runs
        // with x and v with y.
        const float x0 = float(ox), y0 = float(oy), x1 = float(ox + 8), y1 = float(oy + 8);
        grDrawTriangle(mode, x0, y0, x1, y0, x0, y1, tex, ua, va, ub, va, ua, vb, &colour, 0);
        grDrawTriangle(mode, x0, y1, x1, y0, x1, y1, tex, ua, vb, ub, va, ub, vb, &colour, 0);
    }
    int Changed(int x1, int y1, int x2, int y2)
    {
        // The rectangle is half-open: (10, 10, 18, 18) covers 64 pixels.
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += At(x, y) != 0x0001;
        return n;
    }
};

cTestSprite* makeTexture(int w, int h, uint8_t alpha = 255)
{
    // The caller owns the result; the tests hold it in a unique_ptr and hand Get() to the draw
    // call.
    cTestSprite* t = new cTestSprite(w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            t->Px(x, y) = texel(x, y);
            t->Alpha(x, y) = alpha;
        }
    return t;
}

TEST_F(TriangleTest, QuadShowsTheTextureScaled)
{
    std::unique_ptr<cTestSprite> tex(makeTexture(4, 4));
    Fill(0, 0, 40, 40, 0x0001);
    Quad(tex->Get(), 0x1E010204, 10, 10);
    // Texel c starts half a texel early: pixel 10 + 2c is the first of the two showing it.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(At(10 + 2 * c, 10 + 2 * r), texel(c, r)) << c << "," << r;
    // Up to 15 of the 64 pixels may stay unpainted, so the exact rule for the edges is not fixed
    // here.
    EXPECT_GT(Changed(10, 10, 18, 18), 48);
    EXPECT_EQ(Changed(0, 0, 40, 40), Changed(10, 10, 18, 18));  // nothing outside the quad
}

TEST_F(TriangleTest, ZeroFramesIsReportedAndDrawsTheFirstRowBlock)
{
    std::unique_ptr<cTestSprite> tex(makeTexture(4, 4));
    tex->Get()->mFrames = 0;
    Fill(0, 0, 40, 40, 0x0001);
    const float x0 = 10, y0 = 10, x1 = 18, y1 = 18;
    const uint32_t colour = 0xFFFFFFFF;
    cReportCapture rc;
    // The last argument is 3 while mFrames is 0; after the report the draw still goes on and takes
    // its top left pixel from texel (0, 0).
    grDrawTriangle(0x1E010204, x0, y0, x1, y0, x0, y1, tex->Get(), 0, 0, 1, 0, 0, 1, &colour, 3);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"sprite->mFrames > 0"}));
    EXPECT_EQ(At(10, 10), texel(0, 0));
}

TEST_F(TriangleTest, ReversedWindingIsHidden)
{
    std::unique_ptr<cTestSprite> tex(makeTexture(4, 4));
    const uint32_t white = 0xFFFFFFFF;
    Fill(0, 0, 40, 40, 0x0001);
    // Half of an 8 x 8 square is 32 pixels, so more than 20 shows that this order is visible. The
    // later call swaps the last two corners together with their texture corners, which leaves the
    // winding as the one difference.
    grDrawTriangle(0x1E010204, 10, 10, 18, 10, 10, 18, tex->Get(), 0, 0, 1, 0, 0, 1, &white, 0);
    EXPECT_GT(Changed(0, 0, 40, 40), 20);
    Fill(0, 0, 40, 40, 0x0001);
    grDrawTriangle(0x1E010204, 10, 10, 10, 18, 18, 10, tex->Get(), 0, 0, 0, 1, 1, 0, &white, 0);
    EXPECT_EQ(Changed(0, 0, 40, 40), 0);
    // Collinear points draw nothing and stay safe.
    grDrawTriangle(0x1E010204, 10, 10, 20, 20, 30, 30, tex->Get(), 0, 0, 1, 0, 0, 1, &white, 0);
    EXPECT_EQ(Changed(0, 0, 40, 40), 0);
}

TEST_F(TriangleTest, ClipRectangleBoundsTheRows)
{
    std::unique_ptr<cTestSprite> tex(makeTexture(4, 4));
    Fill(0, 0, 60, 60, 0x0001);
    grSetClip(mScreen, 20, 20, 40, 40);
    Quad(tex->Get(), 0x1E010204, 5, 5);    // above and left of the clip
    Quad(tex->Get(), 0x1E010204, 20, 45);  // below
    EXPECT_EQ(Changed(0, 0, 60, 60), 0);
    // The quad spans x 16 to 24 and y 36 to 44; the clip leaves x 20 to 24 and y 36 to 40.
    Quad(tex->Get(), 0x1E010204, 16, 36);  // across the bottom-left corner
    EXPECT_GT(Changed(20, 36, 24, 40), 0);
    EXPECT_EQ(Changed(0, 0, 60, 60), Changed(20, 20, 40, 40));
    // A clip far beyond the buffer stays inside it.
    grSetClip(mScreen, -500, -500, 3000, 3000);
    const uint32_t white = 0xFFFFFFFF;
    // Nothing is compared after these two draws: they pass by returning. Both are wound the
    // visible way, so they are not dropped as reversed, and products of the second one's
    // coordinates are far beyond 32 bits.
    grDrawTriangle(0x1E010204, -300, -200, 2000, -100, -50, 1500, tex->Get(), 0, 0, 1, 0, 0, 1, &white, 0);
    grDrawTriangle(0x1F010401, 1e9f, 1e9f, -1e9f, 1e9f, 0, -1e9f, tex->Get(), 0, 0, 1, 0, 0, 1, &white, 0);
}

TEST_F(TriangleTest, CoordinatesOutsideTheTextureLeavePixelsUnchanged)
{
    for (int w : {4, 3})  // a power of two and not
    {
        std::unique_ptr<cTestSprite> tex(makeTexture(w, 5));
        Fill(0, 0, 60, 60, 0x0001);
        // u and v run from -1 to 2: only the middle third of each axis shows the texture.
        const float x0 = 10, y0 = 10, x1 = 40, y1 = 40;
        const uint32_t white = 0xFFFFFFFF;
        grDrawTriangle(0x1E010204, x0, y0, x1, y0, x0, y1, tex->Get(), -1, -1, 2, -1, -1, 2, &white, 0);
        grDrawTriangle(0x1E010204, x0, y1, x1, y0, x1, y1, tex->Get(), -1, 2, 2, -1, 2, 2, &white, 0);
        // u grows by 0.1 a pixel, reaching 0 at x = 20 and 1 at x = 30. The bounds 18 and 28 leave
        // room for the half texel by which the texture starts early: with w = 3 that is about 1.7
        // pixels.
        EXPECT_EQ(Changed(10, 10, 18, 40), 0) << w;
        EXPECT_EQ(Changed(10, 10, 40, 18), 0) << w;
        EXPECT_EQ(Changed(30, 10, 40, 40), 0) << w;
        EXPECT_EQ(Changed(10, 30, 40, 40), 0) << w;
        EXPECT_EQ(Changed(20, 20, 28, 28), 64) << w;
        EXPECT_EQ(At(20, 20), texel(0, 0)) << w;
        // At pixel 28 u and v are 0.8. With the half texel added, 0.8 * 5 + 0.5 gives row 4, and
        // for w = 3 the sum 2.9 gives column 2.
        EXPECT_EQ(At(28, 28), texel(w - 1, 4)) << w;
    }
}

TEST_F(TriangleTest, BlendModesAndThresholds)
{
    struct sCase {
        uint32_t mMode;
        uint8_t mPlane;
        uint32_t mColour;
    };
    const sCase cases[] = {
        {0x1E010204, 255, 0xFFFFFFFF}, {0x1E010204, 255, 0x80FFFFFF}, {0x1E010204, 16, 0xFFFFFFFF},
        {0x1E010204, 250, 0xFFFFFFFF}, {0x1E010402, 8, 0xFF8040C0}, {0x1E010402, 7, 0xFF8040C0},
        {0x1E010402, 255, 0xFFFFFFFF}, {0x1F010401, 0, 0xFF808080}, {0x1E010202, 255, 0xFFFFFFFF},
        {0x1F010404, 255, 0xFFFFFFFF},
    };
    const uint16_t d = 0x7BEF;
    for (const sCase& c : cases)
    {
        std::unique_ptr<cTestSprite> tex(makeTexture(4, 4, c.mPlane));
        // Pixel (12, 12) shows texel (1, 1), so this is the one texel that needs the source
        // colour.
        tex->Px(1, 1) = 0xC618;
        Fill(0, 0, 40, 40, d);
        Quad(tex->Get(), c.mMode, 10, 10, 0, 0, 1, 1, c.mColour);
        const uint16_t s = 0xC618;
        // Plane and colour alpha multiply: 255 and 255 give 254 and 250 and 255 give 249, both
        // solid; 255 and 0x80 give 127, which blends.
        const int a = c.mPlane * int(c.mColour >> 24) >> 8;
        // Modes without a branch below must leave the screen as it was. Mode 0x1E010402 tests the
        // plane alone, so 7 keeps d and 8 blends; 0x1F010401 adds even where the plane is 0.
        uint16_t want = d;
        if (c.mMode == 0x1E010204)
            want = a <= 7 ? d : a >= 248 ? s : refBlend(s, d, a);
        else if (c.mMode == 0x1E010402)
            want = c.mPlane <= 7 ? d : refBlend(refMul(s, c.mColour), d, c.mPlane);
        else if (c.mMode == 0x1F010401)
            want = refSum(refMul(s, c.mColour), d, 0);
        EXPECT_EQ(At(12, 12), want) << std::hex << c.mMode << " plane " << int(c.mPlane) << " colour " << c.mColour;
    }
}

} // namespace
