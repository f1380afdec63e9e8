// Framed panels, quad outlines, the animation style presets and the periodic player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_test_support.h"
#include "engine/gfx/sprite.h"
#include "framework/graphhelpers.h"
#include "support/report_capture.h"

namespace {

// The framework runs TearDown before it destroys the fixture's members, so the sprites are
// released while mScreen still exists. A sprite that went through Keep or Solid must not be
// released by the test as well.
class cFrameDrawTest : public testing::Test {
protected:
    void SetUp() override { mDir = makeTempDir("frames"); }
    void TearDown() override
    {
        for (CSprite* s : mSprites)
            grReleaseSprite(s);
    }
    CSprite* Solid(const char* name, const sRgb& c)
    {
        writeStrip(mDir + "/" + name, 4, 4, {c});
        return Keep(grLoadSprite((mDir + "/" + name).c_str()));
    }
    CSprite* Keep(CSprite* s)
    {
        mSprites.push_back(s);
        return s;
    }
    std::string mDir;
    std::vector<CSprite*> mSprites;
    cScreen mScreen;
};

TEST_F(cFrameDrawTest, TiledFrameMirrorsTheTopAndRightEdges)
{
    CSprite* corner = Solid("corner.tga", kRed);
    writeStrip(mDir + "/h.tga", 4, 4, {kGreen}, {kBlue}); // rows: green above, blue below
    CSprite* h = Keep(grLoadSprite((mDir + "/h.tga").c_str()));
    writeSplitColumns(mDir + "/v.tga", 4, 4, kYellow, kCyan); // columns: yellow left, cyan right
    CSprite* v = Keep(grLoadSprite((mDir + "/v.tga").c_str()));
    // The frame covers x 10..39 (10 + 30 - 1) and y 20..43 (20 + 24 - 1). Tiles are 4 pixels, so
    // the top edge takes y 20..23, the bottom y 40..43, the left x 10..13 and the right x 36..39.
    // Two-coloured edge tiles make a flip visible, which a flat colour would hide.
    drawFrameTiled({10, 20}, {30, 24}, corner, corner, corner, corner, h, v);
    const uint16_t red = rgb565(kRed), green = rgb565(kGreen), blue = rgb565(kBlue);
    const uint16_t yellow = rgb565(kYellow), cyan = rgb565(kCyan);
    for (auto [x, y] : {std::pair{10, 20}, {39, 20}, {10, 43}, {39, 43}})
        EXPECT_EQ(mScreen.At(x, y), red) << x << "," << y;
    // bottom edge as drawn, top edge upside down
    EXPECT_EQ(mScreen.At(20, 40), green);
    EXPECT_EQ(mScreen.At(20, 43), blue);
    EXPECT_EQ(mScreen.At(20, 20), blue);
    EXPECT_EQ(mScreen.At(20, 23), green);
    // left edge as drawn, right edge mirrored
    EXPECT_EQ(mScreen.At(10, 30), yellow);
    EXPECT_EQ(mScreen.At(13, 30), cyan);
    EXPECT_EQ(mScreen.At(36, 30), cyan);
    EXPECT_EQ(mScreen.At(39, 30), yellow);
    EXPECT_EQ(mScreen.At(20, 30), cScreen::kBackground); // the inside stays
    EXPECT_EQ(mScreen.At(40, 30), cScreen::kBackground);
}

TEST_F(cFrameDrawTest, NinePartFrameFillsItsInside)
{
    CSprite* c = Solid("c.tga", kRed);
    CSprite* e = Solid("e.tga", kGreen);
    // Position (100, 100) and size 20 x 16 give x 100..119 and y 100..115. With 4-pixel borders
    // the fill covers x 104..115 and y 104..111, so the two fill checks hit its opposite corners.
    // 0x0000FF becomes 0x001F on the 16-bit screen: all five blue bits set.
    drawFrame9({100, 100}, {20, 16}, c, c, c, c, e, e, e, e, 0x0000FF, 255);
    EXPECT_EQ(mScreen.At(100, 100), rgb565(kRed));
    EXPECT_EQ(mScreen.At(119, 115), rgb565(kRed));
    EXPECT_EQ(mScreen.At(108, 100), rgb565(kGreen)); // top
    EXPECT_EQ(mScreen.At(108, 115), rgb565(kGreen)); // bottom
    EXPECT_EQ(mScreen.At(100, 108), rgb565(kGreen)); // left
    EXPECT_EQ(mScreen.At(119, 108), rgb565(kGreen)); // right
    EXPECT_EQ(mScreen.At(104, 104), 0x001F);          // fill
    EXPECT_EQ(mScreen.At(115, 111), 0x001F);
    EXPECT_EQ(mScreen.At(120, 108), cScreen::kBackground);
}

TEST_F(cFrameDrawTest, QuadLinesDrawTheFourEdgesAndRefuseNull)
{
    const sPoint quad[4] = {{200, 200}, {240, 200}, {240, 230}, {200, 230}};
    drawQuadLines(quad);
    // In 5-6-5 layout 0xF81F has all red and blue bits set and no green. Each checked point is the
    // middle of an edge.
    EXPECT_EQ(mScreen.At(220, 200), 0xF81F);
    EXPECT_EQ(mScreen.At(240, 215), 0xF81F);
    EXPECT_EQ(mScreen.At(220, 230), 0xF81F);
    EXPECT_EQ(mScreen.At(200, 215), 0xF81F);
    EXPECT_EQ(mScreen.At(220, 215), cScreen::kBackground);
    cReportCapture rc;
    drawQuadLines(nullptr);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"points != 0"});
}

TEST(AnimStyles, PresetsSetStyleColourAndAlpha)
{
    // The tint is shared state that the colour preset reads, so it is set before the loop and set
    // to opaque white at the end for later tests. It packs as alpha, red, green, blue: (10, 20,
    // 30, 40) gives 0x280A141E, and the alpha 40 also lands in mAlpha.
    setAnimTintColor(sColor(10, 20, 30, 40));
    const struct {
        void (*mSet)(cAnimation*);
        uint32_t mStyle, mColor;
        int mAlpha;
    } cases[] = {
        {setAnimStyleNormal, 0x1E010202, 0xFFFFFFFF, 255},
        {setAnimStyleColor, 0x1E010702, 0x280A141E, 40},
        {setAnimStyleHighlight, 0x1E010402, 0x64FF0000, 200},
    };
    for (const auto& c : cases) {
        cAnimation a;
        c.mSet(&a);
        EXPECT_EQ(a.mStyle, c.mStyle);
        EXPECT_EQ(a.mColor, c.mColor);
        EXPECT_EQ(a.mAlpha, c.mAlpha);
    }
    cReportCapture rc;
    for (const auto& c : cases)
        c.mSet(nullptr);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"anim != 0", "anim != 0", "anim != 0"}));
    setAnimTintColor(sColor(255, 255, 255, 255));
}

// A 100 ms, 4-frame play on a 200 ms wait.
cAnimation shortAnim()
{
    cAnimation a;
    a.mTimeTotal = 100;
    a.mFrames = 4;
    return a;
}

TEST(AnimPlayer, WaitsArmsPlaysAndWaitsAgain)
{
    sAnimPlayer p;
    const cAnimation a = shortAnim();
    // The player begins with the wait, not with a play, which is why its animation already counts
    // as finished. The last two arguments switch on playing back in reverse and hiding a finished
    // animation.
    startAnimPeriodic({5, 6}, p, &a, 200, false, true);
    EXPECT_TRUE(p.mAnim.mFinished);
    EXPECT_TRUE(p.mAnim.mSpriteNotOwned);
    EXPECT_EQ(p.mX, 5);
    updateAnimBlink(150, p);
    EXPECT_EQ(p.mElapsed, 150);
    EXPECT_FALSE(p.mArmed);
    // 150 + 50 reaches the period of 200, which arms the player; the play itself begins with the
    // next update.
    updateAnimBlink(50, p);
    EXPECT_TRUE(p.mArmed);
    EXPECT_FALSE(p.mAnim.mFinished); // reset for the play
    updateAnimBlink(25, p);
    EXPECT_TRUE(p.mPlaying);
    EXPECT_EQ(p.mAnim.mTime, 0); // arming does not advance it
    updateAnimBlink(60, p);
    EXPECT_EQ(p.mAnim.mTime, 60);
    // 60 + 40 reaches the total of 100 and ends the play. The time then rests at 75, the start of
    // the last of four 25 ms frames, and the wait counts from 0 again.
    updateAnimBlink(40, p);
    EXPECT_FALSE(p.mPlaying);
    EXPECT_EQ(p.mElapsed, 0);
    EXPECT_EQ(p.mAnim.mTime, 75);
}

TEST(AnimPlayer, PingPongPlaysBackBeforeWaiting)
{
    sAnimPlayer p;
    const cAnimation a = shortAnim();
    startAnimPeriodic({0, 0}, p, &a, 50, true, false);
    updateAnimBlink(50, p); // armed
    updateAnimBlink(25, p); // playing
    // The forward play ends at 100 and turns round at 75, the start of the last frame, so the way
    // back takes 75 ms, not 100.
    updateAnimBlink(100, p);
    EXPECT_TRUE(p.mPlaying);
    EXPECT_TRUE(p.mAnim.Has(ANIM_REVERSE));
    EXPECT_EQ(p.mAnim.mTime, 75);
    updateAnimBlink(75, p);
    EXPECT_FALSE(p.mPlaying);
    EXPECT_FALSE(p.mAnim.Has(ANIM_REVERSE));
}

TEST(AnimPlayer, SuppressSkipsAPlayAndAZeroPeriodIsReported)
{
    sAnimPlayer p;
    const cAnimation a = shortAnim();
    startAnimPeriodic({0, 0}, p, &a, 50, false, false);
    // The same two updates would otherwise arm the player and start a play. With mSuppress set it
    // ends up neither armed nor playing, its wait back at 0.
    p.mSuppress = true;
    updateAnimBlink(50, p);
    updateAnimBlink(25, p);
    EXPECT_FALSE(p.mPlaying);
    EXPECT_FALSE(p.mArmed);
    EXPECT_EQ(p.mElapsed, 0);
    cReportCapture rc;
    startAnimPeriodic({0, 0}, p, &a, 0, false, false);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"period > 0"});
}

TEST_F(cFrameDrawTest, PlayerHidesAFinishedAnimationWhenAsked)
{
    cAnimation a;
    a.mTimeTotal = 100;
    a.mFrames = 1;
    a.Set(ANIM_CENTERED, false);
    setAnimSprite(&a, Solid("p.tga", kRed));
    sAnimPlayer hidden, shown;
    startAnimPeriodic({300, 300}, hidden, &a, 100, false, true);
    startAnimPeriodic({320, 300}, shown, &a, 100, false, false);
    // Neither player has been updated, so both animations are still finished; only the hide
    // argument differs.
    drawAnimPeriodic(hidden);
    drawAnimPeriodic(shown);
    EXPECT_EQ(mScreen.At(300, 300), cScreen::kBackground);
    EXPECT_EQ(mScreen.At(320, 300), rgb565(kRed));
    a.mSpriteNotOwned = true; // the fixture releases the sprite
}

} // namespace
