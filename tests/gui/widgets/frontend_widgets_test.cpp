// The small widgets: the stepping value, the button glow, the tip's placement and fades, the goal
// text's highlight colour, and the border sprites the frames, dialogs and menu clouds load.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/ini.h"
#include "framework/animation.h"
#include "gui/widgets/animatedvalue.h"
#include "gui/widgets/buttonglow.h"
#include "gui/menus/dialog.h"
#include "gui/widgets/frame.h"
#include "gui/widgets/goaltext.h"
#include "gui/widgets/tip.h"
#include "gui/menus/zenimenu.h"
#include "shell/shell_env.h"
#include "support/report_capture.h"

// Drives the small widgets by hand, feeding them updates of 25 ms and checking the values they
// leave behind. The animated value, the glow and the goal text are tested as plain objects, while
// the tip and the border sprites need the menu environment that their fixtures set up first. The
// sprite tests share one ini layout, written anew for each test, in which the frame, the border,
// the dialog and the third cloud each lack one sprite. Loading must report that gap and still fill
// the other slots.
TEST(cAnimatedValue, StepsTowardsTheTargetWithoutPassingIt)
{
    struct sCase {
        float from, to, step;
        std::vector<float> values;
        std::vector<bool> done;
    };
    // In the first row 20 + 10 would give 30, so the third update stops at 25 and returns true;
    // the fourth shows that a finished value stays put. The step carries the sign of the
    // direction, and a value already at its target is done on its first update even with a step of
    // 0.
    const sCase cases[] = {
        {0, 25, 10, {10, 20, 25, 25}, {false, false, true, true}},
        {25, 0, -10, {15, 5, 0, 0}, {false, false, true, true}},
        {5, 5, 0, {5, 5}, {true, true}},
    };
    for (const sCase& c : cases) {
        cAnimatedValue v;
        v.mValue = c.from;
        v.mTarget = c.to;
        v.mStep = c.step;
        for (size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(v.Update(25), c.done[i]) << c.from << "->" << c.to << " update " << i;
            EXPECT_FLOAT_EQ(v.mValue, c.values[i]) << c.from << "->" << c.to << " update " << i;
        }
    }
}

TEST(cAnimatedValue, StandsStillWhileTheDelayRuns)
{
    cAnimatedValue v;
    v.mTarget = 25;
    v.mStep = 10;
    // Two updates of 25 ms use up the 50 ms. The update that ends the delay does not step as well,
    // so the value first moves on the third, from 0 to 10.
    v.mDelay.Start(50, false);
    EXPECT_FALSE(v.Update(25));
    EXPECT_FALSE(v.Update(25)); // the delay fires: still no step
    EXPECT_FLOAT_EQ(v.mValue, 0);
    EXPECT_TRUE(v.mDelay.mIsStopped);
    EXPECT_FALSE(v.Update(25));
    EXPECT_FLOAT_EQ(v.mValue, 10);
}

TEST(ButtonGlow, GrowsFor350MsShrinksFor100MsThenStops)
{
    cAnimation anim;
    ButtonGlow glow;
    ButtonGlow::Start(&anim, glow, 1.0f, 1.5f, 1.0f);
    ASSERT_TRUE(glow.mStarted);
    float last = glow.mScale.Get();
    int ms = 0;
    for (; ms < 350; ms += 25) {
        ButtonGlow::Update(glow, 25);
        // The slack of 1e-4 lets the scale stand still or round slightly; the check after the loop
        // is what pins the peak at 1.5.
        EXPECT_GT(glow.mScale.Get(), last - 1e-4f) << ms;
        last = glow.mScale.Get();
    }
    EXPECT_NEAR(glow.mScale.Get(), 1.5f, 1e-4f);
    // ms carries on from 350, so four more updates reach 450. The flag is read before each of
    // them, which means only the last one may set it.
    for (; ms < 450; ms += 25) {
        EXPECT_FALSE(glow.mFinished) << ms;
        ButtonGlow::Update(glow, 25);
        EXPECT_LT(glow.mScale.Get(), last + 1e-4f) << ms;
        last = glow.mScale.Get();
    }
    EXPECT_TRUE(glow.mFinished);
    EXPECT_NEAR(glow.mScale.Get(), 1.0f, 1e-4f);
    // A finished glow is not started again.
    ButtonGlow::Start(&anim, glow, 1.0f, 2.0f, 1.0f);
    EXPECT_NEAR(glow.mScale.Get(), 1.0f, 1e-4f);
}

TEST(ButtonGlow, WithoutAnAnimationIsReported)
{
    ButtonGlow glow;
    cReportCapture rc;
    ButtonGlow::Start(nullptr, glow, 1, 2, 1);
    // The report is compared by the text of the failed condition, so rewording that condition
    // breaks this test.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"anim != 0"});
}

TEST(UIGoalText, HighlightTintsByTheLevelUpToOpaqueWhite)
{
    UIGoalText text;
    EXPECT_EQ(text.TextColor(), 0xFFFFFFFFu);
    // 300 is more than a colour byte holds and must end as 255 in all four bytes, the same white
    // as without a highlight.
    EXPECT_EQ(text.OnCommand(1, 300, 0), 0);
    EXPECT_EQ(text.TextColor(), 0xFFFFFFFFu);
    text.OnCommand(1, 100, 0);
    // 100 is 0x64, and the level goes into alpha as well as the three colours.
    EXPECT_EQ(text.TextColor(), 0x64646464u);
    text.OnCommand(0, 7, 0); // off keeps the level
    EXPECT_FALSE(text.mHighlighted);
    EXPECT_EQ(text.mLevel, 100);
}

class cTipTest : public cMenuEnv {
protected:
    void SetUp() override
    {
        cMenuEnv::SetUp();
        // The placement test casts mFrame to this very type without a check, so another frame
        // class here needs a change there too.
        mTip.mFrame = new UITip9SpritesFrame;
    }
    UITip mTip;
};

TEST_F(cTipTest, OpensToTheLeftWhenItWouldPassTheBounds)
{
    struct sCase {
        int anchorX, bx, expectX;
        bool arrowLeft;
    };
    // In the third row 20 + 150 fits on the right, so the tip does not flip; its left edge is only
    // pushed from 20 to 100.
    const sCase cases[] = {
        {1000, 0, 850, false}, // 1000 + 150 > 1024: to the left, the arrow on the right
        {500, 0, 500, true},
        {20, 100, 100, true},  // never left of the bounds
        {874, 0, 874, true},   // ends exactly at the edge
    };
    for (const sCase& c : cases) {
        // The width passed is 1024 - bx, which keeps the right bound at 1024 in every row. The tip
        // is not hidden between rows, so Show must also place one that is already up.
        mTip.Show(c.anchorX, 300, u"Locked", c.bx, 0, 1024 - c.bx, 768, 150, 40);
        auto* frame = static_cast<UITip9SpritesFrame*>(mTip.mFrame);
        EXPECT_EQ(frame->mFrame.mX, c.expectX) << c.anchorX;
        // The tip's top lies 20 below the anchor's 300.
        EXPECT_EQ(frame->mFrame.mY, 320) << c.anchorX;
        EXPECT_EQ(frame->mFrame.mXs, 150);
        EXPECT_EQ(frame->mFrame.mYs, 40);
        EXPECT_EQ(frame->mArrowLeft, c.arrowLeft) << c.anchorX;
    }
}

TEST_F(cTipTest, FadesInAndTwoHidesStartOneFade)
{
    mTip.Show(100, 100, u"Hello", 0, 0, 1024, 768, 150, 40);
    EXPECT_TRUE(mTip.IsShown());
    for (int i = 0; i < 20; ++i)
        mTip.Update(25);
    EXPECT_EQ(mTip.mFrame->mAlpha, 255);
    mTip.Hide();
    for (int i = 0; i < 10; ++i)
        mTip.Update(25);
    // Ten updates are 250 ms into the fade. If the second Hide began the fade afresh from 255, the
    // next alpha would not be below this one.
    const int halfway = mTip.mFrame->mAlpha;
    mTip.Hide(); // already hiding: the fade goes on
    mTip.Update(25);
    EXPECT_LT(mTip.mFrame->mAlpha, halfway);
    EXPECT_GT(mTip.mFrame->mAlpha, 0);
    // With these twelve, 23 updates or 575 ms have passed since the first Hide, by which time the
    // tip must be gone.
    for (int i = 0; i < 12; ++i)
        mTip.Update(25);
    EXPECT_FALSE(mTip.IsShown());
    EXPECT_FALSE(mTip.IsHiding());
}

// Every sprite named in the file is loaded; a key without a name is reported once, naming the
// file, and leaves its sprite empty while the rest still loads.
class cBorderSpritesTest : public cMenuEnv {
protected:
    void SetUp() override
    {
        cMenuEnv::SetUp();
        mIni = makeTempDir("borders") + "/borders.ini";
        const char* pic = "data/cursor/cursor.tga";
        // The stream is local, so the file is flushed and closed when SetUp returns, before a test
        // loads it.
        std::ofstream out(mIni);
        out << "[Frame]\nleftUp=" << pic << "\nrightUp=" << pic << "\nleftDown=" << pic << "\nrightDown=" << pic
            << "\nup=" << pic << "\ndown=" << pic << "\nleft=" << pic << "\nr=10\ng=20\nb=30\n";
        out << "[Border]\nleftUp=" << pic << "\nrightUp=" << pic << "\nleftDown=" << pic << "\nrightDown=" << pic
            << "\nright=" << pic << "\n";
        out << "[Dialog]\nleft=" << pic << "\nright=" << pic << "\nperiod=100\nscale=0\nalpha=0\nfade=100\n";
        // Sections count from 1 but the cloud array from 0: the empty Cloud3 is menuClouds()[2].
        for (int i = 1; i <= MENU_CLOUDS; ++i)
            out << "[Cloud" << i << "]\n" << (i == 3 ? "" : std::string("sprite=") + pic + "\n");
    }
    void TearDown() override
    {
        iniFreeAll();
        cMenuEnv::TearDown();
    }
    // The quotes are empty because a missing key gives no name to print. Comparing with a list of
    // one also proves that nothing else was reported.
    std::vector<std::string> Missing() const { return {"Sprite \"\" in \"" + mIni + "\" not found!"}; }

    std::string mIni;
};

TEST_F(cBorderSpritesTest, AFrameWithoutItsRightEdgeLoadsTheOtherSeven)
{
    UIFrame frame;
    cBoxCapture bc;
    frame.Load(mIni.c_str(), "Frame");
    EXPECT_EQ(bc.Texts(), Missing());
    // Comparing two conditions checks both ways at once: the right edge must be null and the other
    // slots must not be.
    for (int i = 0; i < FRAME_SPRITES; ++i)
        EXPECT_EQ(frame.mFrame[i] == nullptr, i == FRAME_RIGHT) << i;
    EXPECT_EQ(frame.mR, 10);
    EXPECT_EQ(frame.mG, 20);
    EXPECT_EQ(frame.mB, 30);
    EXPECT_EQ(frame.mState, UI_STATE_IGNORE);
}

TEST_F(cBorderSpritesTest, ABorderFrameWithoutItsTopEdgeLoadsTheOtherFive)
{
    UIBorderFrame frame;
    cBoxCapture bc;
    frame.Load(mIni.c_str(), "Border");
    EXPECT_EQ(bc.Texts(), Missing());
    for (int i = 0; i < BORDER_SPRITES; ++i)
        EXPECT_EQ(frame.mBorder[i] == nullptr, i == BORDER_UP) << i;
}

TEST_F(cBorderSpritesTest, ADialogWithoutItsMiddleLoadsBothEnds)
{
    UIDialog dialog;
    cBoxCapture bc;
    dialog.Load(mIni.c_str(), "Dialog");
    EXPECT_EQ(bc.Texts(), Missing());
    EXPECT_NE(dialog.mLeft, nullptr);
    EXPECT_EQ(dialog.mCenter, nullptr);
    EXPECT_NE(dialog.mRight, nullptr);
}

TEST_F(cBorderSpritesTest, ACloudWithoutASpriteStaysWithoutAPicture)
{
    {
        cBoxCapture bc;
        UIZeniMenu::LoadClouds(mIni.c_str());
        EXPECT_EQ(bc.Texts(), Missing());
    }
    for (int i = 0; i < MENU_CLOUDS; ++i)
        EXPECT_EQ(menuClouds()[i].mSprite == nullptr, i == 2) << i;
    // The clouds are reached through a free function and not owned by the fixture, so the test
    // releases them itself.
    UIZeniMenu::FreeClouds();
}
