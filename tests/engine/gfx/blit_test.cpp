/*
 * Draws sprites, fills and lines into a screen buffer and compares the pixels with a slow
 * reference that works on one pixel at a time. For a sprite, refSimplify reduces the mode, refAxis
 * finds the source column and row behind a screen position, and refPixel computes the colour
 * expected there. Tests paint a known background first, draw, then read the area back, often with
 * a margin that must stay untouched. A further fixture compares the SIMD loops with the scalar
 * ones. Clip rectangle and loop choice persist between draws, so tests that change them must mind
 * what runs next.
 */
#include "engine/gfx/blit.h"

#include "blit_reference.h"
#include "blit_test_support.h"
#include "engine/gfx/blit_loops.h"
#include "engine/gfx/display.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Packs the colour to 565 before adding, so its low bits are lost first; the sum then saturates
// per channel.
uint16_t refAdd(uint16_t s, uint32_t colour) { return refSum(s, refRgb565(colour), 0); }

// The packed saturating add, which is not the same as refSum: a carry stays behind as the lowest
// bit of the next channel. For 0x001F + 0x001F the sum is 0x003E and the carry 0x0020; 0x0020 -
// 0x0001 = 0x001F fills blue, and the result is 0x003F where refSum gives 0x001F.
uint16_t refAddTwo(uint16_t s, uint16_t d)
{
    // 0xF7DF clears the lowest green and red bits (5 and 11), leaving room for the carries out of
    // blue and green. Red carries into bit 16, which is why the sum needs 32 bits.
    const uint32_t sum = (s & 0xF7DFu) + (d & 0xF7DFu);
    const uint32_t carries = sum & 0x10820u;
    return static_cast<uint16_t>((sum | (carries - (carries >> 5))) & 0xFFFF);
}

// Holds bytes 0, 1 and 3 of the mode; byte 2 plays no part in the reference. 0x1E010204 splits
// into alpha 4, colour 2 and family 0x1E.
struct sRefMode {
    int mAlpha;
    int mColor;
    int mFamily;
};

// The mode simplifications of a blit, in their order; nullopt when nothing is drawn.
std::optional<sRefMode> refSimplify(uint32_t mode, uint32_t colour, bool plane)
{
    sRefMode m{byteOf(mode, 0), byteOf(mode, 1), byteOf(mode, 3)};
    const int a = byteOf(colour, 3), r = byteOf(colour, 2), g = byteOf(colour, 1), b = byteOf(colour, 0);
    // Just alpha modes 3 and 4 look at the colour's alpha. From 240 up it counts as opaque, up to
    // 15 as nothing to draw, and 16 to 239 stays a blend.
    if (m.mAlpha == 3 || m.mAlpha == 4)
    {
        if (a >= 240)
            m.mAlpha = m.mAlpha == 3 ? 1 : 2;
        else if (a <= 15)
            return std::nullopt;
    }
    // Multiplying by near white or adding near black is dropped in favour of the plain source. All
    // three channels must qualify: 0xFFF0F0F0 does for a multiply, while 0xFFEFFFFF does not, its
    // red being 239.
    if ((m.mColor == 4 && r >= 240 && g >= 240 && b >= 240) || (m.mColor == 7 && r <= 15 && g <= 15 && b <= 15))
        m.mColor = 2;
    // Without a plane there are no plane bytes to go by, so the plane modes fall back to their
    // plain partners. Mode 4 with an alpha of 255 first becomes 2 above and then 1 here, an opaque
    // copy.
    if (!plane && m.mAlpha == 4)
        m.mAlpha = 3;
    else if (!plane && m.mAlpha == 2)
        m.mAlpha = 1;
    return m;
}

// Returns the colour expected on screen: d itself where the pixel is skipped, otherwise the result
// of copying, blending or adding. The mode must have gone through refSimplify first, since the
// plane byte p means nothing for a sprite without a plane.
uint16_t refPixel(const sRefMode& m, uint32_t colour, bool keyed, uint16_t s, int p, uint16_t d)
{
    const int a = byteOf(colour, 3);
    if (m.mFamily == 0x1F)
    {
        // Black is skipped here whether or not the sprite is keyed. The test must precede the
        // tinted sum below, which would otherwise add the colour on black pixels too.
        if (s == 0)
            return d;
        if (m.mColor == 2)
            return refAddTwo(s, d);
        if (m.mColor == 4)
            return refSum(refMul(s, colour), d, 0);
        return refSum(s, d, refRgb565(colour));
    }
    // The source colour after its colour step and before any blending; the alpha modes below
    // differ just in how x reaches the screen.
    const uint16_t x = m.mColor == 2 ? s : m.mColor == 4 ? refMul(s, colour) : refAdd(s, colour);
    switch (m.mAlpha)
    {
    case 1:
        // The plain copy is the one place where the transparency bit decides about black. Once a
        // colour is multiplied or added, black is skipped regardless.
        if (m.mColor == 2)
            return keyed && s == 0 ? d : s;
        return s == 0 ? d : x;
    // The plane byte alone decides, so a black source pixel is drawn when its byte is high enough.
    case 2: return p <= 15 ? d : p >= 240 ? x : refBlend(x, d, p);
    case 3: return s == 0 ? d : refBlend(x, d, a);
    default:
    {
        // Plane byte and colour alpha are multiplied before the limits apply. A byte of 16 with
        // alpha 128 gives 8 and draws nothing, although 16 alone would blend.
        const int pa = p * a >> 8;
        return pa <= 15 ? d : pa >= 240 ? x : refBlend(x, d, pa);
    }
    }
}

// ---- Fixtures ----

constexpr int kW = 13;  // one block of eight and a tail
constexpr int kH = 6;

void fillSource(cTestSprite& s)
{
    // Black, white and the full single channels come first, as the values where masks, carries and
    // clamping matter most. All eight fit in the first row of 13.
    const uint16_t special[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0821, 0x8410, 0x7BEF};
    // The list holds both neighbours of each limit, 15 and 16 as well as 239 and 240. Stepping by
    // 5 through 12 entries visits each of them once in twelve pixels.
    const uint8_t alphas[] = {0, 7, 15, 16, 100, 128, 200, 239, 240, 241, 255, 64};
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x, ++n)
        {
            s.Px(x, y) = n < 8 ? special[n] : static_cast<uint16_t>(n * 40503u + 0x1234);
            if (grSpriteHasAlpha(s.Get()))
                s.Alpha(x, y) = alphas[(n * 5) % 12];
        }
    // A black pixel away from the first row, at a position ModulatedModeWithoutPlaneIsAnOpaqueCopy
    // checks by hand.
    s.Px(3, 4) = 0x0000;
}

class BlitTest : public cScreenTest
{
};

struct sModeCase {
    uint32_t mMode;
    uint32_t mColour;
};

// Several modes appear with colours on either side of a limit: alpha 0x10 still blends, 0x0F
// reaches the blit and draws nothing, and 0x0E is refused earlier. 0xFFF0F0F0 and 0xFF0F0F0F sit
// right on the limits for dropping the colour step.
const sModeCase kModeCases[] = {
    {0x1E010201, 0xFFFFFFFF}, {0x1E010202, 0xFFFFFFFF}, {0x1E010203, 0x80FFFFFF}, {0x1E010203, 0xF0FFFFFF},
    {0x1E010203, 0x10FFFFFF}, {0x1E010204, 0xFFFFFFFF}, {0x1E010204, 0x80FFFFFF}, {0x1E010204, 0x10FFFFFF},
    {0x1E010204, 0x0FFFFFFF}, {0x1E010204, 0x0EFFFFFF}, {0x1E010401, 0xFF8040C0}, {0x1E010401, 0xFFF0F0F0},
    {0x1E010402, 0xFF123456}, {0x1E010402, 0xFFFFFFFF}, {0x1E010403, 0x60A0B0C0}, {0x1E010403, 0xFFEFFFFF},
    {0x1E010404, 0x9033CC99}, {0x1E010404, 0xFFFFFFFF}, {0x1E010701, 0xFF204080}, {0x1E010701, 0xFF0F0F0F},
    {0x1E010702, 0xFF802010}, {0x1E010702, 0xFF0A0B0F}, {0x1F010401, 0xFFFFFFFF}, {0x1F010401, 0xFF808080},
    {0x1F010404, 0x80C08040}, {0x1F010404, 0x08C08040}, {0x1F010402, 0xFF000000}, {0x1F010701, 0xFF402010},
};

// Every mode in use, with and without an alpha plane and the transparency bit, pixel by pixel
// against the reference; the border around the draw stays as it was.
TEST_F(BlitTest, EveryModeMatchesTheReferencePixelByPixel)
{
    const int X = 40, Y = 30;
    for (const bool plane : {true, false})
        for (const bool keyed : {false, true})
        {
            cTestSprite src(kW, kH, plane);
            fillSource(src);
            src.SetTransparentBlack(keyed);
            for (const sModeCase& c : kModeCases)
            {
                SCOPED_TRACE(testing::Message() << std::hex << "mode " << c.mMode << " colour " << c.mColour
                                                << " plane " << plane << " keyed " << keyed);
                Paint(X - 2, Y - 2, X + kW + 2, Y + kH + 2);
                grDrawColor(c.mMode, X, Y, kW, kH, src.Get(), 0, 0, kW, kH, c.mColour, 0);
                // Low alpha stops a draw in any mode, while refSimplify looks at alpha for modes 3
                // and 4 only, so this needs its own condition.
                const bool reaches = byteOf(c.mColour, 3) >= 15;
                const std::optional<sRefMode> m = refSimplify(c.mMode, c.mColour, plane);
                int wrong = 0;
                for (int y = Y - 2; y < Y + kH + 2; ++y)
                    for (int x = X - 2; x < X + kW + 2; ++x)
                    {
                        // Starting from the background lets one comparison cover drawn pixels,
                        // skipped pixels and the two-pixel margin.
                        uint16_t want = Background(x, y);
                        const bool inside = x >= X && x < X + kW && y >= Y && y < Y + kH;
                        if (inside && reaches && m)
                        {
                            const int p = plane ? src.Alpha(x - X, y - Y) : 0;
                            want = refPixel(*m, c.mColour, keyed, src.Px(x - X, y - Y), p, want);
                        }
                        // The count rises for each mismatch, but just the first three are
                        // described, which keeps the output of a broken loop readable.
                        if (At(x, y) != want && ++wrong <= 3)
                            ADD_FAILURE() << "at " << x - X << "," << y - Y << std::hex << " got " << At(x, y)
                                          << " want " << want;
                    }
                EXPECT_EQ(wrong, 0);
            }
        }
}

TEST_F(BlitTest, AlphaEdgeCasesOfTheModulatedMode)
{
    cTestSprite src(kW, kH, true);
    fillSource(src);
    const int X = 10, Y = 10;
    // Below 15 the draw is refused before the blit; 15 reaches it and still draws nothing.
    for (uint32_t colour : {0x0EFFFFFFu, 0x0FFFFFFFu})
    {
        Paint(X, Y, X + kW, Y + kH);
        grDrawColor(0x1E010204, X, Y, kW, kH, src.Get(), 0, 0, kW, kH, colour, 0);
        for (int y = Y; y < Y + kH; ++y)
            for (int x = X; x < X + kW; ++x)
                ASSERT_EQ(At(x, y), Background(x, y));
    }
    // Half alpha: the plane is halved; a plane byte of 255 gives a = 127, a true blend.
    Paint(X, Y, X + kW, Y + kH);
    src.Alpha(1, 1) = 255;
    grDrawColor(0x1E010204, X, Y, kW, kH, src.Get(), 0, 0, kW, kH, 0x80FFFFFF, 0);
    EXPECT_EQ(At(X + 1, Y + 1), refBlend(src.Px(1, 1), Background(X + 1, Y + 1), 127));
}

TEST_F(BlitTest, ModulatedModeWithoutPlaneIsAnOpaqueCopy)
{
    cTestSprite src(kW, kH, false);
    fillSource(src);
    const int X = 10, Y = 10;
    for (const bool keyed : {false, true})
    {
        src.SetTransparentBlack(keyed);
        Paint(X, Y, X + kW, Y + kH);
        grDrawColor(0x1E010204, X, Y, kW, kH, src.Get(), 0, 0, kW, kH, 0xFFFFFFFF, 0);
        // Source pixel (3, 4) is the black one set by fillSource, so the transparency bit alone
        // decides between background and black. The two checks after it use white and an ordinary
        // pixel, which must be copied either way.
        EXPECT_EQ(At(X + 3, Y + 4), keyed ? Background(X + 3, Y + 4) : 0x0000);
        EXPECT_EQ(At(X + 1, Y), 0xFFFF);
        EXPECT_EQ(At(X + 7, Y + 5), src.Px(7, 5));
    }
}

// ---- Geometry: clipping, scaling, mirroring ----

// Source pixels name their own column and row.
uint16_t tag(int col, int row) { return static_cast<uint16_t>(0x4000 | row << 7 | col); }

// The tags make a wrong column or row readable from the failing value: column 3 of row 1 is 0x4000
// | 0x80 | 3 = 0x4083. Columns must stay below 128 to keep clear of the row bits. A tag is never
// black or the 0x0001 used as background.
void tagSource(cTestSprite& s)
{
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.Px(x, y) = tag(x, y);
}

// The source index a destination position shows along one axis, or -1.
int refAxis(int at, int pos, int size, int src, int srcSize, int lo, int hi)
{
    // A negative size mirrors the axis but leaves pos as the low edge on screen, so the rest works
    // with the positive length. The size must not be 0, as the step divides by it.
    const bool mirrored = size < 0;
    const int64_t len = mirrored ? -int64_t(size) : size;
    // Source distance for one screen pixel in 16.16 fixed point: 10 source pixels over 40 screen
    // pixels give 16384, a quarter.
    const int64_t step = int64_t(srcSize) * 65536 / len;
    const int64_t first = std::max<int64_t>(pos, lo), end = std::min<int64_t>(pos + len, hi);
    if (at < first || at >= end)
        return -1;
    if (!mirrored)
    {
        // The skipped part is cut to whole source pixels and its fraction is lost. With pos 97, lo
        // 100, src 2 and a quarter step, the walk starts at 2 and x = 101 still shows 2, although
        // four quarter steps from 97 would reach 3.
        const int64_t start = pos < lo ? src + ((lo - pos) * step >> 16) : src;
        return int(start + ((at - first) * step >> 16));
    }
    // The shifted value is negative, so the shift rounds down and the subtraction rounds the start
    // up. For pos 125, size -33, src 1, srcSize 13 and hi 140, 18 pixels are cut: -18 * 25817 >>
    // 16 = -8, and the start is 9.
    int64_t start = pos + len > hi ? src - (((hi - (pos + len)) * step) >> 16) : src;
    // Rounded up, that start may run past the region when scaled: the walk must end inside it.
    while (start + ((end - first - 1) * step >> 16) >= src + srcSize)
        --start;
    // The mirrored walk begins at the right or bottom end: position end - 1 shows start, and the
    // source index grows towards first.
    return int(start + ((end - 1 - at) * step >> 16));
}

// Screen position and size, then the source region. A negative mDW or mDH mirrors that axis, with
// mX and mY still naming the top left corner.
struct sGeomCase {
    const char* mName;
    int mX, mY, mDW, mDH, mSX, mSY, mSW, mSH;
};

TEST_F(BlitTest, ClipsEveryEdgeWithAndWithoutMirroring)
{
    cTestSprite src(16, 12, false);
    tagSource(src);
    // The right and bottom limits are exclusive, so x = 139 is the last column that may change.
    const int cx1 = 100, cy1 = 100, cx2 = 140, cy2 = 130;
    const sGeomCase cases[] = {
        {"inside", 110, 105, 16, 12, 0, 0, 16, 12},
        {"left", 95, 105, 16, 12, 0, 0, 16, 12},
        {"top", 110, 93, 16, 12, 0, 0, 16, 12},
        {"right", 131, 105, 16, 12, 0, 0, 16, 12},
        {"bottom", 110, 125, 16, 12, 0, 0, 16, 12},
        {"all sides", 90, 90, 64, 48, 0, 0, 16, 12},
        {"mirror x left", 95, 105, -16, 12, 0, 0, 16, 12},
        {"mirror x right", 131, 105, -16, 12, 0, 0, 16, 12},
        {"mirror y top", 110, 93, 16, -12, 0, 0, 16, 12},
        {"mirror y bottom", 110, 125, 16, -12, 0, 0, 16, 12},
        {"mirror both corners", 133, 124, -16, -12, 0, 0, 16, 12},
        {"scaled up clipped", 97, 98, 40, 27, 2, 1, 10, 9},
        {"scaled down", 101, 101, 5, 4, 0, 0, 16, 12},
        {"scaled mirrored far edge", 125, 120, -33, -21, 1, 2, 13, 9},
        {"scaled odd width, rows repeated", 101, 101, 23, 30, 1, 1, 7, 9},
        {"scaled mirrored y, rows repeated", 102, 99, 21, -25, 3, 2, 9, 8},
        {"outside", 141, 105, 16, 12, 0, 0, 16, 12},
    };
    for (const sGeomCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Larger than the clip by at least 20 pixels on each side, and large enough to hold even
        // the unclipped draws, so a pixel written past the clip is seen.
        Fill(80, 80, 180, 160, 0x0001);
        grSetClip(mScreen, cx1, cy1, cx2, cy2);
        grDraw(c.mX, c.mY, c.mDW, c.mDH, src.Get(), c.mSX, c.mSY, c.mSW, c.mSH, 0);
        int wrong = 0;
        for (int y = 80; y < 160; ++y)
            for (int x = 80; x < 180; ++x)
            {
                // Columns and rows are worked out independently; a pixel is drawn only when both
                // axes hit. The "outside" case starts at 141, beyond cx2, so each column gives -1
                // and the whole area must keep its fill.
                const int col = refAxis(x, c.mX, c.mDW, c.mSX, c.mSW, cx1, cx2);
                const int row = refAxis(y, c.mY, c.mDH, c.mSY, c.mSH, cy1, cy2);
                const uint16_t want = col >= 0 && row >= 0 ? tag(col, row) : 0x0001;
                if (At(x, y) != want && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << std::hex << " got " << At(x, y) << " want " << want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Every mode again through the scaled and mirrored walks, clipped, from frame 1 of a sprite whose
// rows are wider than its image, and from palette sprites: pixel by pixel against the reference.
class BlitModeGeometryTest : public BlitTest
{
protected:
    // Drawn pixels must stay inside this 50 by 40 rectangle; DrawAndCompare also checks three
    // pixels around it.
    static constexpr int kCX1 = 100, kCY1 = 100, kCX2 = 150, kCY2 = 140;

    // Draws one case and counts the pixels around the clip rectangle that differ from the
    // reference; px and alpha give the source pixel and plane byte of a frame position.
    template <class Px, class Alpha>
    int DrawAndCompare(CSprite* src, const sGeomCase& g, const sModeCase& c, int frame, bool plane, bool keyed,
                       Px px, Alpha alpha)
    {
        Paint(kCX1 - 3, kCY1 - 3, kCX2 + 3, kCY2 + 3);
        grSetClip(mScreen, kCX1, kCY1, kCX2, kCY2);
        grDrawColor(c.mMode, g.mX, g.mY, g.mDW, g.mDH, src, g.mSX, g.mSY, g.mSW, g.mSH, c.mColour, frame);
        // The clip stays set on the screen after the draw, so it is opened to the whole buffer
        // again for whatever draws next.
        grSetClip(mScreen, 0, 0, mScreen->mWidth, mScreen->mHeight);
        const bool reaches = byteOf(c.mColour, 3) >= 15;
        const std::optional<sRefMode> m = refSimplify(c.mMode, c.mColour, plane);
        int wrong = 0;
        for (int y = kCY1 - 3; y < kCY2 + 3; ++y)
            for (int x = kCX1 - 3; x < kCX2 + 3; ++x)
            {
                uint16_t want = Background(x, y);
                const int col = refAxis(x, g.mX, g.mDW, g.mSX, g.mSW, kCX1, kCX2);
                const int row = refAxis(y, g.mY, g.mDH, g.mSY, g.mSH, kCY1, kCY2);
                // px and alpha may be called only after both axes hit, since -1 would index
                // outside the sprite. The plane byte is passed as 0 when there is no plane.
                if (col >= 0 && row >= 0 && reaches && m)
                    want = refPixel(*m, c.mColour, keyed, px(col, row), plane ? alpha(col, row) : 0, want);
                if (At(x, y) != want && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << std::hex << " got " << At(x, y) << " want " << want;
            }
        return wrong;
    }
};

// Each source region fits the 13 by 6 frame, such as 2 + 10 = 12 columns and 1 + 5 = 6 rows. It
// has to, because refAxis knows nothing of the frame's edges.
const sGeomCase kModeGeometries[] = {
    {"scaled up, mirrored both, far edges clipped", 125, 118, -31, -17, 1, 0, 11, 6},
    {"scaled down, near edges clipped", 95, 97, 9, 4, 0, 0, 13, 6},
    {"unscaled, mirrored x, near edge clipped", 96, 110, -13, 6, 0, 0, 13, 6},
    {"scaled up, far edges clipped", 130, 125, 27, 19, 2, 1, 10, 5},
    {"unscaled, mirrored y", 120, 105, 13, -6, 0, 0, 13, 6},
};

TEST_F(BlitModeGeometryTest, EveryModeScaledMirroredAndClipped)
{
    constexpr int kPad = 3;
    for (const bool plane : {true, false})
        for (const bool keyed : {false, true})
        {
            // Two frames; frame 1 is drawn, frame 0 holds other pixels and plane bytes.
            cTestSprite src(kW, kH, plane, 2, kPad);
            const uint8_t alphas[] = {0, 7, 15, 16, 100, 128, 200, 239, 240, 241, 255, 64};
            for (int y = 0; y < 2 * kH; ++y)
                for (int x = 0; x < kW; ++x)
                {
                    const int n = y * kW + x;
                    src.Px(x, y) = n % 9 == 4 ? 0x0000 : static_cast<uint16_t>(n * 40503u + 0x1234);
                    // Frame 0 gets 0x55 throughout, a value missing from alphas, so reading the
                    // plane of the wrong frame changes the blend.
                    if (plane)
                        src.Alpha(x, y) = y < kH ? 0x55 : alphas[(n * 5) % 12];
                }
            src.SetTransparentBlack(keyed);
            // Frame 1 starts kH rows down, while refAxis counts rows within the frame; both
            // lambdas add the offset.
            auto px = [&](int col, int row) { return src.Px(col, kH + row); };
            auto alpha = [&](int col, int row) { return int(src.Alpha(col, kH + row)); };
            for (const sGeomCase& g : kModeGeometries)
                for (const sModeCase& c : kModeCases)
                {
                    SCOPED_TRACE(testing::Message() << g.mName << std::hex << " mode " << c.mMode << " colour "
                                                    << c.mColour << " plane " << plane << " keyed " << keyed);
                    EXPECT_EQ(DrawAndCompare(src.Get(), g, c, 1, plane, keyed, px, alpha), 0);
                }
        }
}

TEST_F(BlitModeGeometryTest, PaletteSourcesLookUpEveryPixel)
{
    const sGeomCase unscaled = {"unscaled", 110, 110, kW, kH, 0, 0, kW, kH};
    for (const bool plane : {true, false})
        for (const bool keyed : {false, true})
        {
            cPaletteSprite src(kW, kH, plane, 5);
            const uint16_t special[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0821, 0x8410, 0x7BEF};
            // The special colours sit in entries 0 to 7, and the first eight pixels below use just
            // those indices, so black, white and the single channels are sure to be drawn.
            for (int i = 0; i < 256; ++i)
                src.Entry(i) = i < 8 ? special[i] : static_cast<uint16_t>(i * 40503u + 0x1234);
            const uint8_t alphas[] = {0, 7, 15, 16, 100, 128, 200, 239, 240, 241, 255, 64};
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                {
                    const int n = y * kW + x;
                    src.Index(x, y) = static_cast<uint8_t>(n < 8 ? n : (n * 37) % 256);
                    if (plane)
                        src.Alpha(x, y) = alphas[(n * 5) % 12];
                }
            src.SetTransparentBlack(keyed);
            auto px = [&](int col, int row) { return src.Px(col, row); };
            auto alpha = [&](int col, int row) { return int(src.Alpha(col, row)); };
            // The unscaled case lies wholly inside the clip; the other two add scaling with
            // mirroring and scaling with clipped far edges.
            for (const sGeomCase* g : {&unscaled, &kModeGeometries[0], &kModeGeometries[3]})
                for (const sModeCase& c : kModeCases)
                {
                    SCOPED_TRACE(testing::Message() << g->mName << std::hex << " mode " << c.mMode << " colour "
                                                    << c.mColour << " plane " << plane << " keyed " << keyed);
                    EXPECT_EQ(DrawAndCompare(src.Get(), *g, c, 0, plane, keyed, px, alpha), 0);
                }
        }
}

// The SIMD rows against the scalar loops they replace: every mode at widths 1 to 33, at several
// destination and source alignments, plain, mirrored and clipped.
class BlitRowLoopTest : public BlitTest
{
protected:
    static constexpr int kSrcW = 40, kSrcH = 3;
    // A derived fixture has to call the base clean-up itself. The loop choice is put back before
    // that, so later tests run with SIMD again.
    void TearDown() override
    {
        blitSetSimd(true);
        BlitTest::TearDown();
    }
    // Draws once with each loop set; the number of pixels that differ.
    int Compare(const std::function<void()>& draw, int x1, int y1, int x2, int y2)
    {
        std::vector<uint16_t> scalar;
        Paint(x1, y1, x2, y2);
        blitSetSimd(false);
        draw();
        blitSetSimd(true);
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                scalar.push_back(At(x, y));
        // The background is painted anew, because blends and sums read the screen and a second
        // draw on top of the first would differ by itself.
        Paint(x1, y1, x2, y2);
        draw();
        int wrong = 0;
        // Must advance with every pixel, equal or not, in the same row order in which the scalar
        // pixels were stored.
        size_t i = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x, ++i)
                if (At(x, y) != scalar[i] && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << std::hex << " simd " << At(x, y) << " scalar "
                                  << scalar[i];
        return wrong;
    }
};

TEST_F(BlitRowLoopTest, EveryModeMatchesTheScalarLoopsAtEveryWidthAndAlignment)
{
    struct sShape {
        const char* mName;
        bool mMirrorX, mMirrorY;
        int mClipLeft, mClipRight;  // columns of the draw outside the clip
    };
    const sShape shapes[] = {
        {"plain", false, false, 0, 0},
        {"mirrored x", true, false, 0, 0},
        {"mirrored y, clipped left", false, true, 2, 0},
        {"mirrored both, clipped both", true, true, 1, 3},
    };
    const uint8_t alphas[] = {0, 7, 15, 16, 100, 128, 200, 239, 240, 241, 255, 64, 255, 255, 0, 0};
    const int Y = 300;
    for (const bool plane : {true, false})
        for (const bool keyed : {false, true})
        {
            cTestSprite src(kSrcW, kSrcH, plane, 1, 5);
            for (int y = 0; y < kSrcH; ++y)
                for (int x = 0; x < kSrcW; ++x)
                {
                    // Black falls on every seventh pixel, so it moves through the positions of a
                    // block of eight. In row 0 the term n / 9 shifts the plane pattern, which n *
                    // 5 alone would repeat every 16 pixels.
                    const int n = y * kSrcW + x;
                    src.Px(x, y) = n % 7 == 3 ? 0x0000 : static_cast<uint16_t>(n * 40503u + 0x1234);
                    // Row 1 is clear (at most 15) throughout, row 2 but for one byte of 16.
                    if (plane)
                        src.Alpha(x, y) = y == 0 ? alphas[(n * 5 + n / 9) % 16]
                                                 : static_cast<uint8_t>(y == 2 && x == 11 ? 16 : (x * 7) % 16);
                }
            src.SetTransparentBlack(keyed);
            for (const sShape& shape : shapes)
                for (int w = 1; w <= 33; ++w)
                    for (const int dx : {0, 1, 3, 7})
                        for (const int sx : {0, 5})
                        {
                            // The source start plus the width is at most 5 + 33 = 38, within the
                            // 40 columns, so no draw is refused for its region.
                            const int X = 200 + dx;
                            const int clipX1 = X + shape.mClipLeft, clipX2 = X + w - shape.mClipRight;
                            // Narrow draws can be clipped away whole: with 1 and 3 columns cut,
                            // widths up to 4 leave nothing and 5 leaves a single column.
                            if (clipX1 >= clipX2)
                                continue;
                            for (const sModeCase& c : kModeCases)
                            {
                                SCOPED_TRACE(testing::Message() << shape.mName << " w " << w << " dx " << dx << " sx "
                                                                << sx << std::hex << " mode " << c.mMode << " colour "
                                                                << c.mColour << " plane " << plane << " keyed "
                                                                << keyed);
                                // Sets and reopens the clip itself, since Compare runs it twice
                                // and paints in between.
                                auto draw = [&] {
                                    grSetClip(mScreen, clipX1, 0, clipX2, mScreen->mHeight);
                                    grDrawColor(c.mMode, X, Y, shape.mMirrorX ? -w : w,
                                                shape.mMirrorY ? -kSrcH : kSrcH, src.Get(), sx, 0, w, kSrcH,
                                                c.mColour, 0);
                                    grSetClip(mScreen, 0, 0, mScreen->mWidth, mScreen->mHeight);
                                };
                                ASSERT_EQ(Compare(draw, X - 2, Y - 1, X + w + 2, Y + kSrcH + 1), 0);
                            }
                        }
        }
}

TEST_F(BlitRowLoopTest, BlendedFillMatchesTheScalarLoop)
{
    // The alphas are 16, 128, 239 and 127.
    for (const uint32_t colour : {0x10FFFFFFu, 0x80336699u, 0xEF0A0B0Cu, 0x7FF81F07u})
        for (int w = 1; w <= 33; ++w)
            for (const int dx : {0, 1, 5})
            {
                SCOPED_TRACE(testing::Message() << std::hex << "colour " << colour << std::dec << " w " << w << " dx "
                                                << dx);
                const int X = 100 + dx, Y = 50;
                // The compared area reaches two columns and one row past the fill, so a SIMD store
                // that runs over the end is caught.
                ASSERT_EQ(Compare([&] { grFillRect(X, Y, X + w, Y + 3, colour); }, X - 2, Y - 1, X + w + 2, Y + 4), 0);
            }
}

TEST_F(BlitTest, ClippedStartsAndMirroredFarEdgeByHand)
{
    cTestSprite src(8, 4, false);
    tagSource(src);
    grSetClip(mScreen, 100, 100, 200, 200);
    // Three columns left of the clip: the first column shown is source column 3.
    Fill(90, 100, 110, 104, 0x0001);
    // The sprite covers x = 97 to 104. Columns 0 to 2 fall left of the clip, so x = 100 shows
    // column 3 and x = 104 the last one, 7.
    grDrawSprite(97, 100, src.Get(), 0);
    EXPECT_EQ(At(99, 100), 0x0001);
    EXPECT_EQ(At(100, 100), tag(3, 0));
    EXPECT_EQ(At(104, 100), tag(7, 0));
    // Mirrored part with its right three columns clipped away: its first columns are not shown.
    grSetClip(mScreen, 100, 100, 150, 200);
    Fill(140, 110, 150, 114, 0x0001);
    // The part covers x = 145 to 152 and the clip ends at 150. Mirrored, columns 0 to 2 belong at
    // 152 to 150 and are lost, so 149 shows column 3.
    grDrawPart(145, 110, -8, 4, src.Get(), 0, 0, 0);
    EXPECT_EQ(At(149, 110), tag(3, 0));
    EXPECT_EQ(At(145, 110), tag(7, 0));
    EXPECT_EQ(At(144, 110), 0x0001);
    // Unclipped mirror: the first column lands on the right edge, the first row on the bottom.
    Fill(110, 120, 120, 130, 0x0001);
    grDrawPart(110, 120, -8, -4, src.Get(), 0, 0, 0);
    EXPECT_EQ(At(117, 123), tag(0, 0));
    EXPECT_EQ(At(110, 120), tag(7, 3));
    // Doubled: every source pixel covers two by two.
    grDraw(120, 140, 16, 8, src.Get(), 0, 0, 8, 4, 0);
    EXPECT_EQ(At(120, 140), tag(0, 0));
    EXPECT_EQ(At(121, 141), tag(0, 0));
    // (135 - 120) / 2 = 7 and (147 - 140) / 2 = 3, the last source pixel.
    EXPECT_EQ(At(135, 147), tag(7, 3));
}

TEST_F(BlitTest, FramesPickTheirRowBlock)
{
    // Four frames of two rows each, with every row in its own colour: block b shows 0x100 + 2b in
    // its top row and one more below.
    cTestSprite src(4, 2, false, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            src.Px(x, y) = static_cast<uint16_t>(0x100 + y);
    // Frame 5 of 4 is block 1; negative frames wrap the same way.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 1}, {-1, 3}, {-4, 0}, {-6, 2}};
    // Negative frames wrap upwards, not by the plain remainder: -6 % 4 is -2 in C++, and adding 4
    // gives block 2.
    for (auto [frame, block] : cases)
    {
        Fill(10, 10, 14, 12, 0x0001);
        grDrawSprite(10, 10, src.Get(), frame);
        EXPECT_EQ(At(10, 10), 0x100 + 2 * block) << frame;
        EXPECT_EQ(At(13, 11), 0x101 + 2 * block) << frame;
    }
    // A frame count of 0 is reported and counts as 1: block 0, never a division by zero.
    src.Get()->mFrames = 0;
    Fill(10, 10, 14, 12, 0x0001);
    cReportCapture rc;
    grDrawSprite(10, 10, src.Get(), 5);
    // One draw gives one report, and frame 5 falls back to block 0, whose top row is 0x100.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"sprite->mFrames > 0"}));
    EXPECT_EQ(At(10, 10), 0x100);
}

TEST_F(BlitTest, BadRegionsAreLoggedAndNotDrawn)
{
    cTestSprite src(8, 4, false);
    tagSource(src);
    const std::string log = captureLog(makeTempDir("blitlog"), [&] {
        // Columns 2 to 9 are asked of a sprite 8 wide. The next two calls start at a negative
        // column and a negative row; the last one's warning gives the position without a size.
        grDraw(10, 10, 8, 4, src.Get(), 2, 0, 8, 4, 0);
        grDrawMode(0x1E010202, 10, 10, 8, 4, src.Get(), -1, 0, 4, 4, 0);
        grDrawPart(10, 10, 4, 4, src.Get(), 0, -2, 0);
    });
    EXPECT_NE(log.find("WARNING: grDraw() have problem with region (2,0,8,4) from Sprite(test.tga, 8, 4).\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("WARNING: grDraw() have problem with region (-1,0,4,4) from Sprite(test.tga, 8, 4).\n"),
              std::string::npos);
    EXPECT_NE(log.find("WARNING: grDraw() have problem with region (0,-2) from Sprite(test.tga, 8, 4).\n"),
              std::string::npos);
}

TEST_F(BlitTest, PartReachingPastTheFrameIsCut)
{
    cTestSprite src(8, 4, false, 2);
    tagSource(src);
    Fill(10, 10, 30, 20, 0x0001);
    // From (4, 1) the 8 by 4 frame has 4 columns and 3 rows left, so of the 12 by 6 asked for,
    // just x = 10 to 13 and y = 10 to 12 are drawn. grDraw refuses such a region, while grDrawPart
    // cuts it.
    grDrawPart(10, 10, 12, 6, src.Get(), 4, 1, 0);
    EXPECT_EQ(At(10, 10), tag(4, 1));
    EXPECT_EQ(At(13, 12), tag(7, 3));
    EXPECT_EQ(At(14, 10), 0x0001);  // past the frame's right edge
    EXPECT_EQ(At(10, 13), 0x0001);  // the next frame's rows are not read
    // Mirrored, the columns past the frame would have landed on the near (left) side: that side
    // stays, and the region's first column is still on the right edge.
    Fill(10, 20, 30, 30, 0x0001);
    // The full width would cover x = 10 to 21. Four columns exist, and mirrored they take 18 to
    // 21, with column 4 at 21 and column 7 at 18.
    grDrawPart(10, 20, -12, 2, src.Get(), 4, 0, 0);
    for (int x = 10; x < 18; ++x)
        EXPECT_EQ(At(x, 20), 0x0001) << x;
    EXPECT_EQ(At(18, 20), tag(7, 0));
    EXPECT_EQ(At(21, 20), tag(4, 0));
    EXPECT_EQ(At(21, 21), tag(4, 1));
    EXPECT_EQ(At(22, 20), 0x0001);
}

TEST_F(BlitTest, UnknownModeShowsItsBoxOncePerMode)
{
    cTestSprite src(8, 4, false);
    tagSource(src);
    Fill(10, 10, 18, 14, 0x0001);
    cBoxCapture boxes;
    const std::string log = captureLog(makeTempDir("unknownmode"), [&] {
        for (int i = 0; i < 3; ++i)
        {
            // The box text lists the mode's bytes from the lowest up: 0x1E010703 reads as 7 and 3
            // swapped back to (7,3,1,30), with the colour byte ahead of the alpha byte and 0x1E
            // shown as 30.
            grDrawColor(0x1E010703, 10, 10, 8, 4, src.Get(), 0, 0, 8, 4, 0x80FFFFFF, 0);
            grDrawMode(0x1E010506, 10, 10, 8, 4, src.Get(), 0, 0, 8, 4, 0);
        }
    });
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"sMaterial(7,3,1,30)", "sMaterial(5,6,1,30)"}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].mCaption, "SpriteBlt Unknown material");
    // later draws of the same modes go to the log instead, and none of them draws
    size_t lines = 0;
    // Three rounds of two modes make six draws; two show a box, so four lines must be in the log.
    // The search resumes at at + 1, or it would find the same line forever.
    for (size_t at = log.find("SpriteBlt Unknown material: sMaterial("); at != std::string::npos;
         at = log.find("SpriteBlt Unknown material: sMaterial(", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u) << log;
    for (int y = 10; y < 14; ++y)
        for (int x = 10; x < 18; ++x)
            ASSERT_EQ(At(x, y), 0x0001);
}

TEST_F(BlitTest, NullAndEmptyDrawsDoNothing)
{
    cTestSprite src(8, 4, false);
    tagSource(src);
    Fill(10, 10, 30, 20, 0x0001);
    // A null sprite, a zero screen width and a zero source width must each end the draw early;
    // with a zero width there is no scaling step to compute.
    grDrawSprite(10, 10, nullptr, 0);
    grDraw(10, 10, 0, 4, src.Get(), 0, 0, 8, 4, 0);
    grDraw(10, 10, 8, 4, src.Get(), 0, 0, 0, 4, 0);
    grDrawPart(10, 10, 0, 4, src.Get(), 0, 0, 0);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_EQ(At(x, y), 0x0001);
}

TEST_F(BlitTest, ClipLargerThanTheBufferStaysInside)
{
    cTestSprite src(16, 12, true);
    tagSource(src);
    const int w = mScreen->mWidth, h = mScreen->mHeight;
    // The clip reaches beyond the buffer on all sides, so it cannot be what keeps the draws below
    // inside memory; they have to be limited to the buffer as well.
    grSetClip(mScreen, -300, -300, w + 500, h + 500);
    grDrawSprite(-5, -5, src.Get(), 0);
    grDrawSprite(w - 4, h - 3, src.Get(), 0);
    grDrawColor(0x1E010204, w - 10, h - 10, -64, -64, src.Get(), 0, 0, 16, 12, 0x80FFFFFF, 0);
    grDraw(-40, h - 20, w + 80, 60, src.Get(), 0, 0, 16, 12, 0);
    grFillRect(-100, -100, w + 100, h + 100, 0x80FF0000);
    // Opaque green over rows 0 to 2, drawn after the red blend, gives the 0x07E0 checked at the
    // end. The outline below runs along -1, w and h, just outside the buffer, and must not wrap
    // onto these pixels.
    grFillRect(-100, -100, w + 100, 3, 0xFF00FF00);
    grLine(-1000, -20, w + 1000, h + 20, 0xFFFFFFFF);
    grLine(w + 5, -7, -9, h + 900, 0x80FFFFFF);
    grRect(-1, -1, w, h, 0xFF0000FF, 0);
    EXPECT_EQ(At(0, 0), 0x07E0);
    EXPECT_EQ(At(w - 1, 2), 0x07E0);
}

// ---- Fill, line and rectangle ----

TEST_F(BlitTest, FillRectAlphaZeroOpaqueAndHalf)
{
    Paint(0, 0, 40, 40);
    grFillRect(2, 3, 6, 5, 0x00FF0000);  // alpha 0 is opaque
    grFillRect(10, 10, 12, 12, 0xFF123456);
    grFillRect(20, 20, 22, 21, 0x80336699);
    // The far edges are exclusive: the fill covers x = 2 to 5 and y = 3 to 4, so (6, 4) and (5, 5)
    // keep the background.
    EXPECT_EQ(At(2, 3), 0xF800);
    EXPECT_EQ(At(5, 4), 0xF800);
    EXPECT_EQ(At(6, 4), Background(6, 4));
    EXPECT_EQ(At(5, 5), Background(5, 5));
    EXPECT_EQ(At(11, 11), refRgb565(0xFF123456));
    for (int x : {20, 21})
    {
        // A fill blends with other weights than refBlend: 255 - 128 = 127 for the screen and 128
        // for the colour. They add up to 255, not 256, so blue 31 on blue 31 gives 7905 >> 8 = 30,
        // where refBlend would leave 31.
        const uint16_t d = Background(x, 20), c = refRgb565(0x80336699);
        int want = 0;
        for (int m : kMasks)
            want |= (((d & m) * 127 + (c & m) * 128) >> 8) & m;
        EXPECT_EQ(At(x, 20), want) << x;
    }
    EXPECT_EQ(At(22, 20), Background(22, 20));
    // Clipped to the clip rectangle.
    grSetClip(mScreen, 30, 30, 35, 35);
    grFillRect(25, 25, 40, 40, 0xFFFFFFFF);
    EXPECT_EQ(At(29, 30), Background(29, 30));
    EXPECT_EQ(At(30, 30), 0xFFFF);
    EXPECT_EQ(At(34, 34), 0xFFFF);
    EXPECT_EQ(At(35, 34), Background(35, 34));
}

class LineTest : public BlitTest
{
public:
    using Pixels = std::vector<std::pair<int, int>>;
    // Lists changed pixels row by row, so expected lists must be sorted by y and then x, and the
    // order of drawing does not show. A pixel drawn in 0x0001 would go unnoticed.
    Pixels Changed()
    {
        Pixels out;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (At(x, y) != 0x0001)
                    out.emplace_back(x, y);
        return out;
    }
    Pixels Draw(int x1, int y1, int x2, int y2, uint32_t colour = 0xFFFFFFFF)
    {
        Fill(0, 0, 60, 60, 0x0001);
        grLine(x1, y1, x2, y2, colour);
        return Changed();
    }
};

TEST_F(LineTest, EndPointIsNotDrawnInEitherDirection)
{
    const Pixels h = {{10, 10}, {11, 10}, {12, 10}, {13, 10}};
    // The right end is left out whichever way the line is given: from 14 to 10 it still covers 10
    // to 13.
    EXPECT_EQ(Draw(10, 10, 14, 10), h);
    EXPECT_EQ(Draw(14, 10, 10, 10), h);
    // The line steps along its longer axis and cuts the other coordinate down: at 0.6 rows per
    // column, x = 1 to 4 give 0.6, 1.2, 1.8 and 2.4, so rows 0, 1, 1 and 2. The next line is
    // steeper and steps by rows instead.
    EXPECT_EQ(Draw(0, 0, 5, 3), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(Draw(5, 5, 7, 9), (Pixels{{5, 5}, {5, 6}, {6, 7}, {6, 8}}));
    EXPECT_TRUE(Draw(20, 20, 20, 20).empty());
    EXPECT_TRUE(Draw(10, 10, 14, 10, 0x00FFFFFF).empty());  // alpha 0 leaves the screen
}

TEST_F(LineTest, HalfAlphaBlends)
{
    Fill(0, 0, 60, 60, 0x0001);
    grLine(3, 3, 5, 3, 0x80FFFFFF);
    // Lines blend as refBlend does, unlike fills. Blue goes from 1 to 1 + (30 * 128 >> 8) = 16,
    // and the whole pixel becomes 0x7BF0.
    EXPECT_EQ(At(3, 3), refBlend(0xFFFF, 0x0001, 128));
    EXPECT_EQ(At(5, 3), 0x0001);
}

TEST_F(LineTest, EndsAreClippedByInterpolation)
{
    // The first line below enters at x = 10 with y = 12 + 6 * 5 / 10 = 15. The second is cut at x
    // = 20, and that end is left out too, so its last pixel is (19, 23).
    grSetClip(mScreen, 10, 10, 20, 40);
    // Left clip: the start moves to x = 10 on the line.
    EXPECT_EQ(Draw(4, 12, 14, 17), (Pixels{{10, 15}, {11, 15}, {12, 16}, {13, 16}}));
    // Right clip: the end moves to x = 20; the walk keeps the unclipped slope.
    EXPECT_EQ(Draw(16, 20, 26, 30).size(), 4u);
    EXPECT_EQ(Draw(16, 20, 26, 30).front(), (std::pair<int, int>{16, 20}));
    EXPECT_EQ(Draw(16, 20, 26, 30).back(), (std::pair<int, int>{19, 23}));
    // Entirely outside: nothing, also parallel to an edge.
    EXPECT_TRUE(Draw(0, 0, 8, 50).empty());
    // A horizontal or vertical line outside the clip has no slope towards that edge, so it must be
    // rejected before any crossing is worked out.
    EXPECT_TRUE(Draw(5, 5, 30, 5).empty());
    EXPECT_TRUE(Draw(5, 5, 5, 30).empty());
    EXPECT_TRUE(Draw(25, 15, 25, 30).empty());
}

TEST_F(LineTest, RectOutlineLeavesTheFarCorner)
{
    Fill(0, 0, 60, 60, 0x0001);
    grRect(10, 10, 14, 13, 0xFFFFFFFF, 0);
    const Pixels got = Changed();
    // The outline includes the far column and row, 14 pixels around a 5 by 4 box, less the corner
    // where the right and bottom sides both leave out their end: 13 in all.
    Pixels want;
    for (int y = 10; y <= 13; ++y)
        for (int x = 10; x <= 14; ++x)
            if ((x == 10 || x == 14 || y == 10 || y == 13) && !(x == 14 && y == 13))
                want.emplace_back(x, y);
    EXPECT_EQ(got, want);
    Fill(0, 0, 60, 60, 0x0001);
    // Filled, the far edges are exclusive, so the same coordinates cover 4 by 3 pixels and not the
    // full box of the outline.
    grRect(10, 10, 14, 13, 0xFFFFFFFF, 1);
    Pixels filled;
    for (int y = 10; y < 13; ++y)
        for (int x = 10; x < 14; ++x)
            filled.emplace_back(x, y);
    EXPECT_EQ(Changed(), filled);
}

} // namespace
