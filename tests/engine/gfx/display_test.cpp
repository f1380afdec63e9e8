/*
 * Drives the display module through its life: grInit makes the screen sprite, clips and locks
 * prepare it for drawing, grFlip presents it, and grDone destroys it with the registered sprites.
 * The module's state is global, so the base fixture tears it down both before and after a test and
 * swaps in a config reader that counts its calls. The window fixture adds a headless platform
 * window under that, which lets tests read back what was presented. Tests without a window check
 * the screen sprite, the registry and the log alone.
 */
#include <gtest/gtest.h>

#include "engine/gfx/display.h"
#include "engine/gfx/gfxconfig.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/spriteregistry.h"
#include "engine/gfx/surface.h"
#include "engine/platform/plat.h"
#include "engine/platform/plat_display.h"
#include "blit_test_support.h"
#include "image_fixtures.h"
#include "support/report_capture.h"

namespace {

int gb_SyncValue = 0;
int gb_SyncReads = 0;

// Answers the sync key from gb_SyncValue and counts the request, so a test can tell whether grInit
// got as far as reading its configuration. Other keys get 0 and leave the count alone.
int countingReader(const char* key)
{
    if (std::string(key) == "sync") {
        ++gb_SyncReads;
        return gb_SyncValue;
    }
    return 0;
}

class DisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        grDone(); // whatever an earlier test left set up
        gb_SyncValue = 0;
        gb_SyncReads = 0;
        // The previous reader is kept because the setting outlives the test; TearDown puts it
        // back.
        mOldReader = grSetConfigReader(countingReader);
    }
    void TearDown() override
    {
        grDone();
        grSetConfigReader(mOldReader);
        platSetFullScreenFlag(0);
        platSetLogFlag(0);
    }
    GrConfigReader mOldReader = nullptr;
};

// With a headless window, so presenting and full screen can be seen.
class DisplayWindowTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        // The base runs first, so leftovers of an earlier test are gone before the platform and
        // its window come up.
        DisplayTest::SetUp();
        ASSERT_TRUE(platInit(true));
        ASSERT_TRUE(platWindowCreate("display test", 0, 0, 1024, 768, false));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: grDone has to run while the platform still exists, and platQuit
        // comes last.
        DisplayTest::TearDown();
        platDisplaySetReadBack(false);
        platQuit();
    }
};

// Locks first because a flip leaves mPixels null. The pitch is in bytes, so it is halved to step
// over 16-bit pixels.
void fillScreen(uint16_t colour)
{
    CSprite* s = grGetScreen();
    grSpriteLock(s);
    for (int y = 0; y < s->mHeight; ++y)
        for (int x = 0; x < s->mWidth; ++x)
            s->mPixels[y * (s->mPitch / 2) + x] = colour;
}

TEST_F(DisplayTest, FirstInitMakesTheScreenAndARepeatDoesNothing)
{
    EXPECT_EQ(grGetScreen(), nullptr);
    grInit(1024, 768, 32, 0);
    CSprite* s = grGetScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mWidth, 1024);
    EXPECT_EQ(s->mHeight, 768);
    EXPECT_EQ((std::vector<int>{s->mClipX1, s->mClipY1, s->mClipX2, s->mClipY2}), (std::vector<int>{0, 0, 1024, 768}));
    ASSERT_NE(s->mSurface, nullptr);
    EXPECT_EQ(s->mPixels, nullptr) << "a surface is locked on demand";
    grSpriteLock(s);
    ASSERT_NE(s->mPixels, nullptr);
    EXPECT_EQ(s->mPitch, 2048);
    EXPECT_EQ(s->mRef, 3);
    EXPECT_EQ(grSpriteRegistry().At(0), s);
    EXPECT_EQ(gb_SyncReads, 1);

    cSurface* surface = s->mSurface;
    // Changing the value between calls does not matter to the repeat: with equal arguments grInit
    // returns before asking for sync. A new depth or a new size does get as far as the read, which
    // takes the count from 1 to 2 and then 3.
    gb_SyncValue = 1;
    grInit(1024, 768, 32, 0);
    EXPECT_EQ(gb_SyncReads, 1) << "a repeat must not even read sync";
    grInit(1024, 768, 16, 0);
    EXPECT_EQ(gb_SyncReads, 2);
    grInit(800, 600, 16, 0);
    EXPECT_EQ(gb_SyncReads, 3);
    // the surface is made once
    EXPECT_EQ(grGetScreen(), s);
    EXPECT_EQ(s->mSurface, surface);
    // The last call asked for 800x600, yet the screen keeps the size it was first made with.
    EXPECT_EQ(s->mWidth, 1024);
}

TEST_F(DisplayTest, TheClipIsCutToThePixelsAtUse)
{
    grInit(1024, 768, 32, 0);
    CSprite* s = grGetScreen();
    struct {
        int mIn[4];
        int mOut[4];
    } cases[] = {
        {{0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {{-50, -10, 5000, 4000}, {0, 0, 1024, 768}},
        {{100, 50, 300, 200}, {100, 50, 300, 200}},
        {{300, 50, 100, 200}, {0, 0, 0, 0}},      // empty
        {{2000, 900, 3000, 1000}, {0, 0, 0, 0}},  // outside
        {{-70000, 0, 70000, 10}, {0, 0, 1024, 10}}, // past 16 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grSetClip(s, c.mIn[0], c.mIn[1], c.mIn[2], c.mIn[3]), s);
        // An inverted or fully outside rectangle must come back as four zeros, not as crossed
        // edges. For example, x from 300 to 100 gives 0, 0, 0, 0.
        sClipRect r = grClipRect(s);
        EXPECT_EQ((std::vector<int>{r.mX1, r.mY1, r.mX2, r.mY2}), (std::vector<int>(c.mOut, c.mOut + 4)))
            << c.mIn[0] << "," << c.mIn[1] << "," << c.mIn[2] << "," << c.mIn[3];
    }
    EXPECT_EQ(grSetClip(nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_TRUE(grClipRect(nullptr).IsEmpty());

    // a sprite as destination: its pixels are frame rows x height rows
    CSprite frames;
    frames.mWidth = 10;
    frames.mHeight = 5;
    frames.mFrameRows = 4;
    // The height limit is 5 * 4 = 20 rows, so a bottom of 100 is cut to 20 and a right edge of 100
    // to the width, 10.
    grSetClip(&frames, 0, 0, 100, 100);
    sClipRect r = grClipRect(&frames);
    EXPECT_EQ((std::vector<int>{r.mX1, r.mY1, r.mX2, r.mY2}), (std::vector<int>{0, 0, 10, 20}));
}

TEST_F(DisplayTest, SurfacesAndLocks)
{
    EXPECT_EQ(grCreateSurface(0, 10, GR_SURFACE_SYSTEMMEMORY), nullptr);
    EXPECT_EQ(grCreateSurface(10, -1, GR_SURFACE_SYSTEMMEMORY), nullptr);
    // One more than a signed 16-bit width can hold, so the size is refused just as zero and
    // negative ones are.
    EXPECT_EQ(grCreateSurface(32768, 1, GR_SURFACE_SYSTEMMEMORY), nullptr);
    CSpriteExt s;
    s.mWidth = 3;
    s.mHeight = 2;
    s.mSurface = grCreateSurface(3, 2, GR_SURFACE_SYSTEMMEMORY);
    ASSERT_NE(s.mSurface, nullptr);
    grSpriteLock(&s);
    uint16_t* p = s.mPixels;
    ASSERT_NE(p, nullptr);
    // Three pixels of two bytes each, with no padding at the end of the row.
    EXPECT_EQ(s.mPitch, 6);
    EXPECT_TRUE(s.mSurface->IsLocked());
    grSpriteLock(&s); // already locked: unchanged
    EXPECT_EQ(s.mPixels, p);
    grSpriteUnlock(&s);
    EXPECT_EQ(s.mPixels, nullptr);
    EXPECT_FALSE(s.mSurface->IsLocked());
    // a memory sprite is never locked or unlocked
    uint16_t mem[4] = {};
    CSprite m;
    m.mPixels = mem;
    m.mPitch = 4;
    grSpriteUnlock(&m);
    // With no surface to lock again, clearing this pointer would lose the pixels for good.
    EXPECT_EQ(m.mPixels, mem);
    // Null is accepted by both calls; returning at all is the check.
    grSpriteLock(nullptr);
    grSpriteUnlock(nullptr);
}

// A registered object of another kind, to see that shut-down destroys it through its own class.
int gb_FontsDestroyed = 0;
// Counts its destructor runs. Shut-down holds it only as a registered sprite, so the count rises
// only if the destructor is reached virtually.
struct cFakeFont : CSpriteExt {
    cFakeFont() { mKind = SPRITE_KIND_FONT; }
    ~cFakeFont() override { ++gb_FontsDestroyed; }
};

TEST_F(DisplayTest, DoneDestroysEverySpriteAndTheScreen)
{
    std::string dir = makeTempDir("display_done");
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", {{{0, 0, 0, 0}}}, 24, false));
    grInit(1024, 768, 32, 0);
    CSprite* a = grLoadSprite((dir + "/a.tga").c_str());
    grLoadSprite((dir + "/a.tga").c_str()); // two references left open
    ASSERT_TRUE(a->IsTransparentBlack());
    auto* font = new cFakeFont;
    font->mKeyName = dir + "/a.tga";
    // From here the registry owns the font, and grDone deletes it; the test must not. It shares
    // its key name with the loaded sprite but is of another kind.
    grSpriteRegistry().Add(font);
    gb_FontsDestroyed = 0;
    platSetLogFlag(1);
    grDBGOut();
    grDone();
    EXPECT_EQ(gb_FontsDestroyed, 1);
    EXPECT_EQ(grGetScreen(), nullptr);
    EXPECT_EQ(grSpriteRegistry().Count(), 0);
    // The registry gives up its storage too, not just its entries.
    EXPECT_EQ(grSpriteRegistry().Capacity(), 0);
    // and the module starts again
    grInit(1024, 768, 32, 0);
    ASSERT_NE(grGetScreen(), nullptr);
    EXPECT_EQ(grSpriteRegistry().At(0), grGetScreen());
}

TEST_F(DisplayTest, DumpAndShutDownListTheSpritesInTheLogWhenItIsOn)
{
    const std::string dir = makeTempDir("display_log");
    const std::string a = dir + "/a.tga";
    ASSERT_TRUE(tgaWrite(a, {{{9, 9, 9, 0}, {9, 9, 9, 0}}}, 24, false));
    // The log flag is still off here, so neither the dump nor the shut-down may write its lines.
    const std::string silent = captureLog(dir, [&] {
        grInit(1024, 768, 32, 0);
        grLoadSprite(a.c_str());
        grDBGOut();
        grDone();
    });
    EXPECT_EQ(silent.find("grDBGOut"), std::string::npos) << silent;
    EXPECT_EQ(silent.find("grDone()"), std::string::npos) << silent;

    platSetLogFlag(1);
    const std::string log = captureLog(dir, [&] {
        grInit(1024, 768, 32, 0);
        grLoadSprite(a.c_str());
        grDBGOut();
        grDone();
    });
    // The text is matched as one block, so nothing may come between the lines. The screen has no
    // file name, which leaves a bare space after its size.
    const std::string dump = "\n---------------------- grDBGOut : START ----------------------\n"
                             "Sprite[0]: 1024x768 \n"
                             "Sprite[1]: 2x1 " + a + "\n"
                             "---------------------- grDBGOut : FINISH ----------------------\n";
    EXPECT_NE(log.find(dump), std::string::npos) << log;
    // one line each, the screen (slot 0) not named
    EXPECT_NE(log.find("grDone() : " + a + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("grDone() : \n"), std::string::npos) << log;
}

TEST_F(DisplayWindowTest, FullScreenAndBackKeepTheBackBuffer)
{
    // Sync is on from the start, so the missing vsync below comes from being windowed.
    gb_SyncValue = 1;
    grInit(1024, 768, 32, 0);
    CSprite* s = grGetScreen();
    cSurface* surface = s->mSurface;
    EXPECT_FALSE(platWindowIsFullScreen());
    EXPECT_FALSE(platDisplayVSync()) << "vsync only in full screen";
    EXPECT_EQ(platFullScreenFlag() & 1, 0);

    // Only the last argument differs from the call before, and that is enough to switch the mode
    // while keeping the sprite and its surface.
    grInit(1024, 768, 32, 1);
    EXPECT_TRUE(platWindowIsFullScreen());
    EXPECT_TRUE(platDisplayVSync());
    EXPECT_EQ(platFullScreenFlag() & 1, 1);
    EXPECT_EQ(platWindowClientSize().mW, 1024) << "full screen reports the logical size";
    EXPECT_EQ(grGetScreen(), s);
    EXPECT_EQ(s->mSurface, surface);
    grFlip();

    grInit(1024, 768, 32, 0);
    EXPECT_FALSE(platWindowIsFullScreen());
    EXPECT_FALSE(platDisplayVSync());
    EXPECT_EQ(platFullScreenFlag() & 1, 0);
    EXPECT_EQ(s->mSurface, surface);
    EXPECT_EQ(s->mWidth, 1024);
    EXPECT_EQ(s->mHeight, 768);
    EXPECT_EQ(platWindowClientSize().mW, 1024);
    EXPECT_EQ(platWindowClientSize().mH, 768);

    // Set while windowed, so the next switch to full screen reads the new value.
    gb_SyncValue = 0;
    grInit(1024, 768, 32, 1);
    EXPECT_FALSE(platDisplayVSync()) << "no vsync without sync";
}

TEST_F(DisplayWindowTest, FlipPresentsOnlyTheClipRectangle)
{
    grInit(1024, 768, 32, 0);
    ASSERT_TRUE(platDisplayIsOpen());
    // Read-back is turned on before the first flip so that the presented image can be fetched;
    // TearDown turns it off again.
    platDisplaySetReadBack(true);
    CSprite* s = grGetScreen();
    fillScreen(0xF800);
    grFlip();
    EXPECT_EQ(s->mPixels, nullptr) << "the flip unlocks the screen";
    std::vector<uint16_t> img;
    int w = 0, h = 0;
    ASSERT_TRUE(platDisplayReadBackImage(img, w, h));
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    EXPECT_EQ(img[0], 0xF800);
    EXPECT_EQ(img[767 * 1024 + 1023], 0xF800);

    // The whole back buffer changes colour, but only x 100 to 299 and y 50 to 199 may reach the
    // window. Outside that, the colour of the first flip must remain.
    fillScreen(0x001F);
    grSetClip(s, 100, 50, 300, 200);
    grFlip();
    ASSERT_TRUE(platDisplayReadBackImage(img, w, h));
    // Mismatches are counted so that a bad flip reports one failure, not one for each pixel.
    int wrong = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            bool inside = x >= 100 && x < 300 && y >= 50 && y < 200;
            if (img[y * 1024 + x] != (inside ? 0x001F : 0xF800))
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);

    // a clip past the screen presents the whole screen, nothing beyond
    grSetClip(s, -100, -100, 5000, 5000);
    // Nothing was drawn since the clipped flip, so corners that now change colour show that the
    // earlier clip held back the presenting and not the drawing.
    grFlip();
    ASSERT_TRUE(platDisplayReadBackImage(img, w, h));
    EXPECT_EQ(img[0], 0x001F);
    EXPECT_EQ(img[767 * 1024 + 1023], 0x001F);
}

TEST_F(DisplayWindowTest, FlipRestoresAWindowResizedBySomeoneElse)
{
    grInit(1024, 768, 32, 0);
    platWindowSetMode(640, 480, false, false);
    // Confirms that the window really shrank; otherwise the size checks after the flip would pass
    // without any restoring.
    ASSERT_EQ(platWindowClientSize().mW, 640);
    grFlip();
    EXPECT_EQ(platWindowClientSize().mW, 1024);
    EXPECT_EQ(platWindowClientSize().mH, 768);
}

} // namespace
