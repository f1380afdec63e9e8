/*
 * Presents 16-bit frames to a window and reads the shown image back, and checks when the display
 * counts as open and when a present waits. The fixture starts and stops the platform layer around
 * each test. A test then creates a window, opens the display on it and presents, in that order,
 * with read-back switched on before the first present that is to be read.
 */
#include <gtest/gtest.h>

#include "engine/platform/plat.h"
#include "engine/platform/plat_display.h"
#include "engine/platform/plat_internal.h"
#include "support/report_capture.h"

#include <vector>

namespace {

class PlatDisplayTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(platInit(true)); }
    void TearDown() override
    {
        // These settings are held outside the fixture, and vsync can be set before any display is
        // open, so both are put back for the next test. platQuit comes last, after the display is
        // closed.
        platDisplaySetReadBack(false);
        platDisplayClose();
        platDisplaySetVSync(false);
        platQuit();
    }
};

std::vector<uint16_t> frame(int w, int h, uint16_t colour)
{
    return std::vector<uint16_t>(static_cast<size_t>(w) * h, colour);
}

TEST_F(PlatDisplayTest, OpensOnlyWithAWindow)
{
    EXPECT_FALSE(platDisplayOpen(64, 32));
    EXPECT_FALSE(platDisplayIsOpen());
    ASSERT_TRUE(platWindowCreate("plat display", 0, 0, 64, 32, false));
    // A refused size leaves the window usable: the next open on it succeeds.
    EXPECT_FALSE(platDisplayOpen(0, 32));
    EXPECT_TRUE(platDisplayOpen(64, 32));
    EXPECT_TRUE(platDisplayIsOpen());
    EXPECT_NE(platInternalRenderer(), nullptr);
    // the window takes renderer and texture with it
    platWindowDestroy();
    EXPECT_FALSE(platDisplayIsOpen());
    EXPECT_EQ(platInternalRenderer(), nullptr);
}

TEST_F(PlatDisplayTest, PresentUpdatesOnlyTheRectangle)
{
    const int w = 64, h = 32;
    ASSERT_TRUE(platWindowCreate("plat display", 0, 0, w, h, false));
    ASSERT_TRUE(platDisplayOpen(w, h));
    platDisplaySetReadBack(true);
    std::vector<uint16_t> img;
    int iw = 0, ih = 0;

    std::vector<uint16_t> red = frame(w, h, 0xF800);
    // The pitch counts bytes, two for each pixel: 64 pixels make 128.
    platDisplayPresent(red.data(), w * 2, 0, 0, w, h);
    ASSERT_TRUE(platDisplayReadBackImage(img, iw, ih));
    EXPECT_EQ(img, red);

    // a frame with a wider pitch; only (10, 5)-(20, 9) is taken from it
    const int pitch = w + 8;
    std::vector<uint16_t> green = frame(pitch, h, 0x07E0);
    platDisplayPresent(green.data(), pitch * 2, 10, 5, 20, 9);
    ASSERT_TRUE(platDisplayReadBackImage(img, iw, ih));
    // Right and bottom are exclusive, so 10 x 4 pixels turn green. The image read back has no
    // padding, hence the index y * w + x, whatever the pitch of the frame.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = x >= 10 && x < 20 && y >= 5 && y < 9;
            ASSERT_EQ(img[y * w + x], inside ? 0x07E0 : 0xF800) << x << "," << y;
        }

    // an empty or outside rectangle presents the old image again
    platDisplayPresent(green.data(), pitch * 2, 30, 30, 10, 10);
    platDisplayPresent(green.data(), pitch * 2, 100, 100, 200, 200);
    ASSERT_TRUE(platDisplayReadBackImage(img, iw, ih));
    EXPECT_EQ(img[0], 0xF800);
    // Nothing is compared after this call; coming back from null pixels is the check.
    platDisplayPresent(nullptr, 0, 0, 0, w, h);
}

TEST_F(PlatDisplayTest, VSyncIsKeptAcrossOpen)
{
    platDisplaySetVSync(true);
    EXPECT_TRUE(platDisplayVSync());
    ASSERT_TRUE(platWindowCreate("plat display", 0, 0, 64, 32, false));
    ASSERT_TRUE(platDisplayOpen(64, 32));
    EXPECT_TRUE(platDisplayVSync());
    // SDL's software renderer paces its presents itself: the frame loop adds no sleep then.
    EXPECT_TRUE(platDisplayPresentWaits());
    // A present waits when vsync is on and a renderer exists. Here vsync goes away first, then the
    // renderer.
    platDisplaySetVSync(false);
    EXPECT_FALSE(platDisplayVSync());
    EXPECT_FALSE(platDisplayPresentWaits());
    platDisplayClose();
    EXPECT_FALSE(platDisplayPresentWaits()) << "no renderer, no wait";
}

TEST_F(PlatDisplayTest, ScaledFullScreenIsNotReadBack)
{
    // the dummy desktop is 1024x768: a 64x32 frame is letterboxed, not 1:1
    ASSERT_TRUE(platWindowCreate("plat display", 0, 0, 64, 32, false));
    ASSERT_TRUE(platDisplayOpen(64, 32));
    // The frame can grow 16 times (1024 / 64) to 1024 x 512, which leaves bars of 128 lines above
    // and below. Screen pixels then no longer match frame pixels, so the read-back must refuse,
    // even though it was switched on before the present.
    platWindowSetMode(64, 32, true, false);
    platDisplaySetReadBack(true);
    std::vector<uint16_t> f = frame(64, 32, 0xFFFF);
    platDisplayPresent(f.data(), 128, 0, 0, 64, 32);
    std::vector<uint16_t> img;
    int iw = 0, ih = 0;
    EXPECT_FALSE(platDisplayReadBackImage(img, iw, ih));
}

} // namespace
