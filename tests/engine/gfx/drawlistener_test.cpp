// The draw listener: every public draw reaches the recorder once, with the fields it was called
// with; glyphs of a text stay out of the sprite list; without a listener nothing is told.

#include "blit_test_support.h"

#include "engine/gfx/blit.h"
#include "engine/gfx/drawlistener.h"
#include "engine/gfx/font.h"
#include "engine/gfx/triangle.h"
#include "support/draw_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests pass this word as the draw mode and expect it back unchanged as the recorded material.
constexpr uint32_t kAdditive = 0x1F010701;

// Two pages of glyphs 'A' (6 wide) and 'B' (4 wide), 5 rows high, over test-owned pixels.
class cTestFont
{
public:
    cTestFont() : mPixels(size_t(16) * 10, 0x7BEF)
    {
        mFont.mWidth = 16;
        mFont.mHeight = 10;
        // The pitch counts bytes, not pixels: 16 pixels of 2 bytes make 32.
        mFont.mPitch = 32;
        mFont.mPixels = mPixels.data();
        mFont.mFrames = 2;
        mFont.mClipX2 = 3;  // space advance
        mFont.mClipY2 = 5;  // glyph height
        // The glyph count has to agree with the size of both tables filled below, since glyph
        // codes index them directly.
        mFont.mGlyphCount = 256;
        mFont.mGlyphPos.assign(256, {});
        mFont.mGlyphMetric.assign(256, 0);
        mFont.mGlyphPos['A'] = {0, 0};
        mFont.mGlyphMetric['A'] = fontPackMetric(6, 0, 0);
        // 'B' starts at x 6, right after the 6 columns of 'A', and ends at 10, inside the 16-pixel
        // row.
        mFont.mGlyphPos['B'] = {6, 0};
        mFont.mGlyphMetric['B'] = fontPackMetric(4, 0, 0);
    }
    // Members are destroyed in reverse order, so the pixel vector is gone before the font's own
    // destructor runs. Clearing the pointer first means the font never sees the address of storage
    // it does not own.
    ~cTestFont() { mFont.mPixels = nullptr; }
    // A copied font would still point at the pixels of the object it was copied from.
    cTestFont(const cTestFont&) = delete;
    cTestFont& operator=(const cTestFont&) = delete;

    CGraphFont* Get() { return &mFont; }

private:
    CGraphFont mFont;
    // This vector is not resized after construction, because mFont holds its data() pointer for
    // the whole life of the object.
    std::vector<uint16_t> mPixels;
};

class DrawRecorder : public cScreenTest
{
protected:
    void SetUp() override
    {
        cScreenTest::SetUp();
        // The four clip edges are all different, so a recorder that swapped or dropped one would
        // be noticed. The base SetUp runs first because the clip is set on its screen.
        grSetClip(mScreen, 10, 20, 500, 400);
    }
    cTestSprite mSprite{8, 6, true};
};

// Each case pairs one draw call with the record it must produce. The lambdas capture nothing,
// which is what lets them convert to the plain function pointer in the table.
TEST_F(DrawRecorder, EverySpriteDrawIsToldOnceWithItsFields)
{
    CSprite* s = mSprite.Get();
    struct sCase {
        const char* mName;
        void (*mDraw)(CSprite*);
        sDrawSprite mWant;  // mSprite and mClip filled below
    };
    // The expected scale is the target size divided by the source size: 16 x 3 from 8 x 6 gives
    // 2.0 and 0.5. A negative width mirrors, so -4 keeps a source width of 4 and a scale of -1. A
    // source width of 0 is told as scale 0 and not as the result of a division by zero.
    const sCase cases[] = {
        {"grDrawSprite", [](CSprite* p) { grDrawSprite(30, 40, p, 1); },
         {nullptr, 1, 30, 40, 8, 6, 0, 0, 8, 6, GR_MODE_COPY, GR_COLOR_WHITE, 1.0f, 1.0f, {}}},
        {"grDrawSpriteMode", [](CSprite* p) { grDrawSpriteMode(kAdditive, -5, 7, p, 0); },
         {nullptr, 0, -5, 7, 8, 6, 0, 0, 8, 6, kAdditive, GR_COLOR_WHITE, 1.0f, 1.0f, {}}},
        {"grDrawPart mirrored", [](CSprite* p) { grDrawPart(50, 60, -4, 3, p, 2, 1, 0); },
         {nullptr, 0, 50, 60, -4, 3, 2, 1, 4, 3, GR_MODE_COPY, GR_COLOR_WHITE, -1.0f, 1.0f, {}}},
        {"grDraw scaled", [](CSprite* p) { grDraw(70, 80, 16, 3, p, 0, 0, 8, 6, 0); },
         {nullptr, 0, 70, 80, 16, 3, 0, 0, 8, 6, GR_MODE_COPY, GR_COLOR_WHITE, 2.0f, 0.5f, {}}},
        {"grDrawMode", [](CSprite* p) { grDrawMode(GR_MODE_ALPHA, 1, 2, 4, 4, p, 4, 2, 4, 4, 0); },
         {nullptr, 0, 1, 2, 4, 4, 4, 2, 4, 4, GR_MODE_ALPHA, GR_COLOR_WHITE, 1.0f, 1.0f, {}}},
        {"grDrawColor", [](CSprite* p) { grDrawColor(GR_MODE_ALPHA, 9, 9, 12, 9, p, 0, 0, 8, 6, 0x80FF0000, 0); },
         {nullptr, 0, 9, 9, 12, 9, 0, 0, 8, 6, GR_MODE_ALPHA, 0x80FF0000, 1.5f, 1.5f, {}}},
        // Told as asked even when nothing shows.
        {"grDrawColor transparent", [](CSprite* p) { grDrawColor(GR_MODE_ALPHA, 9, 9, 8, 6, p, 0, 0, 8, 6, 0, 0); },
         {nullptr, 0, 9, 9, 8, 6, 0, 0, 8, 6, GR_MODE_ALPHA, 0, 1.0f, 1.0f, {}}},
        {"grDraw empty source", [](CSprite* p) { grDraw(0, 0, 8, 6, p, 0, 0, 0, 6, 0); },
         {nullptr, 0, 0, 0, 8, 6, 0, 0, 0, 6, GR_MODE_COPY, GR_COLOR_WHITE, 0.0f, 1.0f, {}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A recorder listens from construction to the end of its scope, so a new one for each pass
        // starts with empty lists.
        cDrawRecorder rec;
        c.mDraw(s);
        // The total covers every kind of draw. Together with the size check below it shows that
        // the call told one sprite and nothing else, and both stop the test before element 0 is
        // read.
        ASSERT_EQ(rec.Count(), 1u);
        ASSERT_EQ(rec.Sprites().size(), 1u);
        const sDrawSprite& d = rec.Sprites()[0];
        // Sprite and clip are compared with the fixture's values; the table rows leave those two
        // fields null and empty.
        EXPECT_EQ(d.mSprite, s);
        EXPECT_EQ(d.mFrame, c.mWant.mFrame);
        EXPECT_EQ((std::vector<int>{d.mX, d.mY, d.mW, d.mH}),
                  (std::vector<int>{c.mWant.mX, c.mWant.mY, c.mWant.mW, c.mWant.mH}));
        EXPECT_EQ((std::vector<int>{d.mSX, d.mSY, d.mSW, d.mSH}),
                  (std::vector<int>{c.mWant.mSX, c.mWant.mSY, c.mWant.mSW, c.mWant.mSH}));
        EXPECT_EQ(d.mMaterial, c.mWant.mMaterial);
        EXPECT_EQ(d.mColor, c.mWant.mColor);
        EXPECT_FLOAT_EQ(d.mScaleX, c.mWant.mScaleX);
        EXPECT_FLOAT_EQ(d.mScaleY, c.mWant.mScaleY);
        EXPECT_EQ((std::vector<int>{d.mClip.mX1, d.mClip.mY1, d.mClip.mX2, d.mClip.mY2}),
                  (std::vector<int>{10, 20, 500, 400}));
    }
}

TEST_F(DrawRecorder, NullSpriteIsToldAndTheDrawStillHappens)
{
    cDrawRecorder rec;
    // Without a sprite there is no size to take, so the draw is still told, but with width 0.
    grDrawSprite(3, 4, nullptr, 0);
    ASSERT_EQ(rec.Sprites().size(), 1u);
    EXPECT_EQ(rec.Sprites()[0].mSprite, nullptr);
    EXPECT_EQ(rec.Sprites()[0].mW, 0);

    // The listener only watches: the pixels are drawn as without it.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
        {
            mSprite.Px(x, y) = 0xF800;
            mSprite.Alpha(x, y) = 255;
        }
    // The background differs from the sprite's red, so a draw that was swallowed would leave
    // 0x0001 behind. The square lies inside the clip set in SetUp.
    Fill(100, 100, 110, 110, 0x0001);
    grDrawSprite(100, 100, mSprite.Get(), 0);
    EXPECT_EQ(At(100, 100), 0xF800);
    // The recorder still holds the null draw from above; filtering by sprite counts the second
    // draw alone.
    EXPECT_EQ(rec.SpritesOf(mSprite.Get()).size(), 1u);
}

TEST_F(DrawRecorder, FillsLinesAndRectangles)
{
    cDrawRecorder rec;
    grFillRect(12, 22, 40, 50, 0xFF00FF00);
    grLine(15, 25, 90, 30, 0x80FFFFFF);
    // The last argument chooses between a filled rectangle (1), told as one fill, and an outline
    // (0), told as lines.
    grRect(100, 110, 120, 130, 0xFF0000FF, 1);
    grRect(200, 210, 220, 230, 0xFFFF0000, 0);
    // Two fills come from grFillRect and the filled rectangle. Five lines come from grLine plus
    // the four sides of the outline.
    ASSERT_EQ(rec.Fills().size(), 2u);
    ASSERT_EQ(rec.Lines().size(), 5u);
    const sDrawRect& f = rec.Fills()[0];
    EXPECT_EQ((std::vector<int>{f.mX1, f.mY1, f.mX2, f.mY2}), (std::vector<int>{12, 22, 40, 50}));
    EXPECT_EQ(f.mColor, 0xFF00FF00u);
    EXPECT_EQ(f.mClip.mX2, 500);
    const sDrawRect& l = rec.Lines()[0];
    EXPECT_EQ((std::vector<int>{l.mX1, l.mY1, l.mX2, l.mY2}), (std::vector<int>{15, 25, 90, 30}));
    EXPECT_EQ(l.mColor, 0x80FFFFFFu);
    EXPECT_EQ(rec.Fills()[1].mX1, 100);
    // The outline is its four border lines.
    EXPECT_EQ(rec.Lines()[1].mY1, 210);
    EXPECT_EQ(rec.Lines()[4].mX1, 220);
    // Each pair holds a kind and the index within that kind's own list. This is how draws kept in
    // separate lists can be put back into call order.
    const std::vector<std::pair<eDrawKind, size_t>> order = {{DRAW_FILL, 0}, {DRAW_LINE, 0}, {DRAW_FILL, 1},
                                                             {DRAW_LINE, 1}, {DRAW_LINE, 2}, {DRAW_LINE, 3},
                                                             {DRAW_LINE, 4}};
    EXPECT_EQ(rec.Order(), order);
    // The fill itself still happens.
    EXPECT_NE(At(12, 22), 0);
}

TEST_F(DrawRecorder, TriangleWithItsVerticesAndColour)
{
    cDrawRecorder rec;
    const uint32_t colour = 0xC0112233;
    // The colour goes in by pointer, but the record holds its value. Coordinates are given as
    // three x, y pairs, then three u, v pairs, and the frame comes last.
    grDrawTriangle(GR_MODE_ALPHA, 10, 20, 30, 20, 10, 40, mSprite.Get(), 0, 0, 1, 0, 0, 1, &colour, 1);
    grDrawTriangle(0x12345678, 1, 2, 3, 4, 5, 6, mSprite.Get(), 0.5f, 0.25f, 1, 1, 0, 0, nullptr, 0);
    ASSERT_EQ(rec.Triangles().size(), 2u);
    const sDrawTriangle& t = rec.Triangles()[0];
    EXPECT_EQ(t.mSprite, mSprite.Get());
    EXPECT_EQ(t.mFrame, 1);
    EXPECT_EQ(t.mMaterial, GR_MODE_ALPHA);
    // Exact comparison of floats works here because small whole numbers have an exact float
    // representation.
    EXPECT_EQ((std::vector<float>{t.mX[0], t.mY[0], t.mX[1], t.mY[1], t.mX[2], t.mY[2]}),
              (std::vector<float>{10, 20, 30, 20, 10, 40}));
    EXPECT_EQ((std::vector<float>{t.mU[0], t.mV[0], t.mU[1], t.mV[1], t.mU[2], t.mV[2]}),
              (std::vector<float>{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(t.mColor, colour);
    EXPECT_EQ(t.mClip.mY1, 20);
    // An unknown mode and no colour draw nothing but are told as asked.
    EXPECT_EQ(rec.Triangles()[1].mMaterial, 0x12345678u);
    EXPECT_EQ(rec.Triangles()[1].mColor, 0u);
    EXPECT_FLOAT_EQ(rec.Triangles()[1].mU[0], 0.5f);
}

TEST_F(DrawRecorder, TextIsOneDrawWithFontPageAlignmentAndText)
{
    cTestFont font;
    cDrawRecorder rec;
    // The arguments after the text are state, horizontal and vertical alignment. State 2 on a font
    // of two pages is recorded as page 1.
    grText(font.Get(), 40, 50, "AB A", 2, 1, -1);
    grTextW(font.Get(), 41, 51, u"BA", 0, 0, 0);
    // The scaled calls take the mode first and the colour after the text, then the same state and
    // alignment arguments.
    grTextScaled(kAdditive, font.Get(), 42, 52, 2.0f, 1.5f, "A", 0x80FFFFFF, 1, -1, 1);
    grTextScaledW(GR_MODE_ALPHA, font.Get(), 43, 53, 0.5f, 0.5f, u"B", 0xFF00FF00, 3, 0, 0);
    // The glyphs go through the sprite draws, but only the text is told.
    EXPECT_TRUE(rec.Sprites().empty());
    ASSERT_EQ(rec.Texts().size(), 4u);
    EXPECT_EQ(rec.Count(), 4u);

    // The references into the text list stay valid only because no further text is drawn while
    // they are in use; a growing vector may move its elements.
    const sRecordedText& a = rec.Texts()[0];
    EXPECT_EQ(a.mFont, font.Get());
    EXPECT_FALSE(a.mWide);
    EXPECT_EQ(a.mString, "AB A");
    // The recorder keeps its own copy in mString and clears the caller's pointer, so a record can
    // outlive the text it was made from.
    EXPECT_EQ(a.mText, nullptr);
    EXPECT_EQ((std::vector<int>{a.mX, a.mY, a.mState, a.mPage, a.mHAlign, a.mVAlign}),
              (std::vector<int>{40, 50, 2, 1, 1, -1}));
    EXPECT_EQ(a.mMaterial, GR_MODE_COPY);
    EXPECT_EQ(a.mColor, GR_COLOR_WHITE);
    EXPECT_FLOAT_EQ(a.mScaleX, 1.0f);
    EXPECT_EQ(a.mClip.mX1, 10);
    // The search returns the stored entry itself and compares the whole string, so the prefix "AB"
    // finds nothing.
    EXPECT_EQ(rec.FindText("AB A"), &a);
    EXPECT_EQ(rec.FindText("AB"), nullptr);

    const sRecordedText& w = rec.Texts()[1];
    EXPECT_TRUE(w.mWide);
    EXPECT_EQ(w.mStringW, u"BA");
    EXPECT_EQ(w.mTextW, nullptr);
    EXPECT_EQ((std::vector<int>{w.mX, w.mY, w.mState, w.mPage, w.mHAlign, w.mVAlign}),
              (std::vector<int>{41, 51, 0, 0, 0, 0}));

    const sRecordedText& s = rec.Texts()[2];
    EXPECT_EQ(s.mString, "A");
    EXPECT_EQ(s.mMaterial, kAdditive);
    EXPECT_EQ(s.mColor, 0x80FFFFFFu);
    EXPECT_FLOAT_EQ(s.mScaleX, 2.0f);
    EXPECT_FLOAT_EQ(s.mScaleY, 1.5f);
    EXPECT_EQ((std::vector<int>{s.mState, s.mPage, s.mHAlign, s.mVAlign}), (std::vector<int>{1, 0, -1, 1}));

    const sRecordedText& sw = rec.Texts()[3];
    EXPECT_EQ(sw.mStringW, u"B");
    EXPECT_EQ(sw.mPage, 1);  // two pages: the pressed state draws the second
    EXPECT_EQ(sw.mColor, 0xFF00FF00u);
}

TEST_F(DrawRecorder, NothingIsToldWithoutAListener)
{
    cTestFont font;
    const uint32_t white = GR_COLOR_WHITE;
    // Seven calls, each of which must count as one draw. The text has two glyphs but still adds
    // one.
    auto drawAll = [&] {
        grDrawSprite(30, 40, mSprite.Get(), 0);
        grDraw(30, 40, 8, 6, mSprite.Get(), 0, 0, 8, 6, 0);
        grDrawPart(30, 40, 8, 6, mSprite.Get(), 0, 0, 0);
        grFillRect(20, 30, 40, 50, 0xFFFFFFFF);
        grLine(20, 30, 40, 50, 0xFFFFFFFF);
        grDrawTriangle(GR_MODE_ALPHA, 10, 20, 30, 20, 10, 40, mSprite.Get(), 0, 0, 1, 0, 0, 1, &white, 0);
        grText(font.Get(), 40, 50, "AB", 0, 0, 0);
    };
    cDrawRecorder rec;
    // Setting a listener returns the one it replaces, which is the recorder that installed itself
    // on construction.
    IDrawListener* mine = grSetDrawListener(nullptr);
    EXPECT_EQ(mine, &rec);
    drawAll();
    // The recorder has to be put back before the second round, or its draws would go unheard as
    // well.
    grSetDrawListener(mine);
    EXPECT_TRUE(rec.Empty());
    drawAll();
    EXPECT_EQ(rec.Count(), 7u);
}

TEST_F(DrawRecorder, AnInnerRecorderHearsAloneAndGivesTheOuterBack)
{
    EXPECT_EQ(gb_DrawListener, nullptr);  // the game's state
    {
        cDrawRecorder outer;
        grFillRect(0, 0, 1, 1, 0);
        {
            // The inner recorder replaces the outer one and does not pass draws on; its destructor
            // reinstalls the outer.
            cDrawRecorder inner;
            grFillRect(0, 0, 2, 2, 0);
            EXPECT_EQ(inner.Count(), 1u);
        }
        grFillRect(0, 0, 3, 3, 0);
        // The outer recorder heard the first and the third fill. The one with right edge 2 went to
        // the inner recorder alone, so element 1 has right edge 3.
        ASSERT_EQ(outer.Fills().size(), 2u);
        EXPECT_EQ(outer.Fills()[1].mX2, 3);
        // Clearing has to empty the order list too, since its entries are indexes into the lists
        // that were just emptied.
        outer.Clear();
        EXPECT_TRUE(outer.Empty());
        EXPECT_TRUE(outer.Order().empty());
    }
    EXPECT_EQ(gb_DrawListener, nullptr);
}

} // namespace
