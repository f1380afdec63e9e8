// The transition veil and the fading widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/textstaticext.h"
#include "gui/widgets/wndspriteext.h"
#include "shell/shell_env.h"
#include "support/report_capture.h"

namespace {

// Checks how alpha values move with time, how text is wrapped, and what a drawn veil does to real
// screen pixels. Most tests set a widget's fields directly, call Update with 25 ms at a time and
// compare alpha after each step, with no display involved. The wrapping tests measure words with
// the menu font. The last test needs a screen and brings one up itself if there is none.
TEST(cFade, HoldKeepsTheFinalAlphaAfterTheEnd)
{
    for (bool hold : {true, false}) {
        cFade fade;
        EXPECT_EQ(fade.DrawnAlpha(), -1); // stopped after construction
        fade.Start(1000, 250.0f, 2.0f);
        fade.mHold = hold ? 1 : 0;
        EXPECT_EQ(fade.DrawnAlpha(), 250);
        int ends = 0;
        // 39 updates are 975 ms, one short of the end.
        for (int i = 0; i < 39; ++i)
            ends += fade.Update(25);
        EXPECT_EQ(ends, 0);
        EXPECT_GT(fade.DrawnAlpha(), 2);
        EXPECT_EQ(fade.Update(25), 1); // 1000 ms: the one update that reaches the end
        // The final alpha is drawn once in either case; without hold it vanishes at a later
        // update.
        EXPECT_EQ(fade.DrawnAlpha(), 2);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(fade.Update(25), 0);
        EXPECT_EQ(fade.DrawnAlpha(), hold ? 2 : -1) << hold;
        // Hiding wins over hold.
        fade.mHidden = true;
        EXPECT_EQ(fade.DrawnAlpha(), -1);
    }
}

TEST(cFade, AlphaAboveOpaqueIsCut)
{
    cFade fade;
    fade.Start(100, 400.0f, 300.0f);
    // The value is cut when read, so a start of 400 is drawn as 255.
    EXPECT_EQ(fade.DrawnAlpha(), 255);
}

TEST(cWndSpriteExt, WaitsItsDelayThenStepsToTheEnd)
{
    UIWndSpriteExt w;
    w.mDelay = 30;
    w.mAlpha = 0;
    w.mAlphaEnd = 255;
    w.mAlphaInc = 25.0f;
    w.mDirection = 1;
    // The delay counts updates, not milliseconds: with a delay of 30 the first 31 updates change
    // nothing and the next one makes the first step.
    for (int i = 0; i < 31; ++i) {
        w.Update(25);
        EXPECT_EQ(w.mAlpha, 0) << i;
    }
    for (int i = 0; i < 10; ++i) {
        w.Update(25);
        EXPECT_EQ(w.mAlpha, 25 * (i + 1)) << i;
    }
    // Ten steps reach 250; the eleventh would give 275 and is held at the end value.
    w.Update(25);
    EXPECT_EQ(w.mAlpha, 255);
    w.Update(25);
    EXPECT_EQ(w.mAlpha, 255);
    EXPECT_EQ(w.mElapsed, 0);
}

TEST(cWndSpriteExt, FadesDownWithANegativeStep)
{
    UIWndSpriteExt w;
    // With -1 there is no wait: the first update already steps.
    w.mDelay = -1;
    w.mAlpha = 100;
    w.mAlphaEnd = 0;
    w.mAlphaInc = -30.5f;
    w.mDirection = 0;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        w.Update(25);
        seen.push_back(w.mAlpha);
    }
    // The fraction is dropped at each step and not carried on: 100 - 30.5 gives 69, 69 - 30.5
    // gives 38, then 7, and the next step is held at 0.
    EXPECT_EQ(seen, (std::vector<int>{69, 38, 7, 0, 0}));
}

TEST(cWndSpriteExt, LoadsItsAlphaKeys)
{
    const std::string dir = makeTempDir("ext");
    const std::string file = dir + "/ext.ini";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(file) << "[Text]\nAlphaStart=70000\nAlphaEnd=200\nAlphaInc=-2.5\nx=4\n";
    UIWndSpriteExt w;
    w.Load(file.c_str(), "Text");
    // The key is kept in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(w.mAlphaStart, static_cast<int16_t>(70000));
    EXPECT_EQ(w.mAlphaEnd, 200);
    EXPECT_FLOAT_EQ(w.mAlphaInc, -2.5f);
    EXPECT_EQ(w.mX, 4);
    // Loading does not apply the start value; the current alpha is still opaque.
    EXPECT_EQ(w.mAlpha, 255);
    iniFreeAll();
}

using cTextWrapTest = cMenuEnv;

TEST_F(cTextWrapTest, BreaksAtSpacesAndKeepsAWideWordWhole)
{
    const CGraphFont* font = gb_MenuSmallFont;
    // Widths are measured, so the test does not depend on the font's size.
    const int word = grTextWidthW(font, u"aaaa", 4);
    ASSERT_GT(word, 0);
    // The width of the blank is what two words and a blank take beyond the two words.
    const int space = grTextWidthW(font, u"aaaa aaaa", 9) - 2 * word;
    // Room for two words and the blank between them, not three.
    const int width = 2 * word + space + 1;
    EXPECT_EQ(wrapTextLines(font, u"aaaa aaaa aaaa aaaa aaaa", width),
              (std::vector<std::u16string>{u"aaaa aaaa", u"aaaa aaaa", u"aaaa"}));
    // The line has room for four letters, yet a word of sixteen is not split and takes a line of
    // its own.
    EXPECT_EQ(wrapTextLines(font, u"aaaaaaaaaaaaaaaa aa", word),
              (std::vector<std::u16string>{u"aaaaaaaaaaaaaaaa", u"aa"}));
    EXPECT_EQ(wrapTextLines(font, u"aaaa", 1000), std::vector<std::u16string>{u"aaaa"});
    EXPECT_TRUE(wrapTextLines(font, u"", 100).empty());
    EXPECT_TRUE(wrapTextLines(font, nullptr, 100).empty());
}

} // namespace

namespace {

uint16_t screenPixel(int x, int y)
{
    CSprite* screen = grGetScreen();
    // The pixels are read between lock and unlock. The pitch is in bytes, so it is halved to count
    // 16-bit pixels.
    grSpriteLock(screen);
    const uint16_t px = screen->mPixels[y * (screen->mPitch / 2) + x];
    grSpriteUnlock(screen);
    return px;
}

// The veil over a white screen: a clear one leaves it white, a half one greys it, a full one
// blacks it out.
TEST(cFade, AClearVeilLeavesTheScreenAsItIs)
{
    // The display is taken down again when this test brought it up.
    struct sDisplay {
        // Ownership is settled before the display is made; a screen that was already up is left
        // standing at the end.
        sDisplay() : mOwned(grGetScreen() == nullptr)
        {
            if (mOwned)
                grInit(1024, 768, 32, 0);
        }
        // Being a destructor, this also runs when a failed ASSERT leaves the test early.
        ~sDisplay()
        {
            if (mOwned)
                grDone();
        }
        bool mOwned;
    } display;
    ASSERT_NE(grGetScreen(), nullptr);
    struct sCase {
        float alpha;
        bool white, black;
    };
    // A negative alpha counts as clear, and 128 must leave a pixel that is neither white nor
    // black.
    for (const sCase& c : {sCase{0.0f, true, false}, sCase{-20.0f, true, false}, sCase{128.0f, false, false},
                           sCase{255.0f, false, true}}) {
        // Painted white again for each case, or the veil drawn before would still show.
        grFillRect(0, 0, 1024, 768, 0xFFFFFFFF);
        cFade fade;
        // Start and end are equal, so the alpha is fixed and no update is needed before drawing.
        fade.Start(100, c.alpha, c.alpha);
        fade.Draw();
        const uint16_t px = screenPixel(512, 384);
        EXPECT_EQ(px == 0xFFFF, c.white) << c.alpha;
        EXPECT_EQ(px == 0x0000, c.black) << c.alpha;
    }
}

} // namespace
