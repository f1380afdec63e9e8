/*
 * Checks that a progress bar snaps its value, ignores input beside it and places its knob, and
 * that a stair blinks, each test on widgets of its own whose public fields it sets directly.
 */
#include "buildings/interiorwidgets.h"

#include <gtest/gtest.h>

TEST(InteriorWidgets, TheBarValueSnapsToItsEnds)
{
    UIInteriorProgress bar;
    struct Case { float in, out; };
    // 0.015 becomes 0 and 0.985 becomes 1, while 0.02 is kept as it is.
    const Case cases[] = {{0.015f, 0.0f}, {0.985f, 1.0f}, {0.5f, 0.5f}, {-3.0f, 0.0f}, {7.0f, 1.0f}, {0.02f, 0.02f}};
    for (const Case& c : cases) {
        bar.SetValue(c.in);
        EXPECT_FLOAT_EQ(bar.GetValue(), c.out) << c.in;
    }
}

TEST(InteriorWidgets, AKeyOrMoveOffTheBarChangesNothing)
{
    UIInteriorProgress bar;
    bar.mX = 100;
    bar.mY = 100;
    bar.mXs = 200;
    bar.mYs = 16;
    bar.SetValue(0.5f);
    EXPECT_EQ(bar.OnKeyDown(1, uiPackPoint(50, 50)), 0);
    // The x lies within the bar, but y 300 is below its lower edge at 116.
    EXPECT_EQ(bar.OnMouseMove(1, uiPackPoint(150, 300)), 0);
    EXPECT_EQ(bar.OnKeyUp(1, uiPackPoint(50, 50)), 0);
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.5f);
}

TEST(InteriorWidgets, TheStairBlinksAndIsOpaqueUnderThePointer)
{
    UIStair stair;
    EXPECT_EQ(stair.Alpha(), 0);
    stair.Update(250);
    const int fading = stair.Alpha();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 255);
    stair.mState = UI_STATE_ACTIVE;
    EXPECT_EQ(stair.Alpha(), 255);
    stair.mState = UI_STATE_NORMAL;
    EXPECT_LT(stair.Alpha(), 255);
}

TEST(InteriorWidgets, TheKnobSitsAtTheEndsNearTheLimits)
{
    UIInteriorProgress bar;
    bar.mX = 100;
    auto* track = new UIWnd;
    track->mXs = 200;
    bar.AddChild(track);
    bar.mSlider = new UISlider;
    bar.mSlider->mXs = 20;
    bar.AddChild(bar.mSlider);
    struct Case { float value; int x; };
    // The knob travels the track's width less its own, 200 - 20 = 180: 0.5 gives 100 + 90 = 190,
    // and 0.985 snaps to 1, giving 280.
    const Case cases[] = {{0.015f, 100}, {0.985f, 280}, {0.5f, 190}};
    for (const Case& c : cases) {
        bar.SetValue(c.value);
        EXPECT_EQ(bar.KnobX(), c.x) << c.value;
    }
}
