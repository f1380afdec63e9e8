/*
 * Checks a value that ramps from a first level to a second and on to a third, each ramp with its
 * own duration, and then stays. Update returns true when the blink member switches, not when a
 * ramp ends, and mRestart decides whether that switch also starts the ramps again.
 */
#include <gtest/gtest.h>

#include "framework/twostagevalue.h"

namespace {

TEST(cTwoStageValue, ClimbsThenFallsThenStays)
{
    cTwoStageValue v;
    v.Set(300, 700, 0.0f, 1.0f, 0.5f);
    EXPECT_EQ(v.Get(), 0.0f);

    float previous = v.Get();
    for (int i = 1; i <= 12; ++i) // 300 ms of 25 ms steps
    {
        EXPECT_FALSE(v.Update(25));
        EXPECT_GT(v.Get(), previous) << i;
        previous = v.Get();
    }
    EXPECT_EQ(v.Get(), 1.0f);

    v.Update(25); // stage 1 stops, stage 2 stands at its start
    EXPECT_EQ(v.Get(), 1.0f);
    for (int i = 1; i <= 28; ++i) // 700 ms
    {
        v.Update(25);
        EXPECT_LT(v.Get(), previous) << i;
        previous = v.Get();
    }
    EXPECT_EQ(v.Get(), 0.5f);
    for (int i = 0; i < 20; ++i)
        v.Update(25);
    EXPECT_EQ(v.Get(), 0.5f);
}

TEST(cTwoStageValue, BlinkSwitchRestartsTheRun)
{
    cTwoStageValue v;
    v.Set(100, 100, 0.0f, 1.0f, 2.0f);
    // Timer A ends on the sixth update. By then stage 1 has reached 1.0 on the fourth and handed
    // over on the fifth.
    v.mBlink.mTimerA.Start(150, false);
    v.mBlink.mTimerB.mPeriod = 1000;
    v.mRestart = true;

    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(v.Update(25)) << i;
    EXPECT_EQ(v.Get(), 1.0f);
    EXPECT_TRUE(v.Update(25)); // blink A ends at 150 ms: everything restarts
    EXPECT_EQ(v.Get(), 0.0f);
    EXPECT_TRUE(v.mStage2.mIsStopped);
    EXPECT_FALSE(v.mBlink.mTimerA.mIsStopped);
    EXPECT_TRUE(v.mBlink.mTimerB.mIsStopped);
    v.Update(25);
    // No update is lost after the restart: 25 of 100 ms give 0.25 at once.
    EXPECT_FLOAT_EQ(v.Get(), 0.25f);
}

TEST(cTwoStageValue, SwitchWithoutRestartOnlyReports)
{
    cTwoStageValue v;
    v.Set(100, 100, 0.0f, 1.0f, 2.0f);
    v.mBlink.mTimerA.Start(50, false);
    EXPECT_FALSE(v.Update(25));
    EXPECT_TRUE(v.Update(25));
    EXPECT_FLOAT_EQ(v.Get(), 0.5f);
}

TEST(cTwoStageValue, ResetAllStartsOver)
{
    cTwoStageValue v;
    v.Set(100, 100, 0.0f, 1.0f, 2.0f);
    // Four updates climb to 1.0, the fifth hands over, and three more add 0.25 each, to about
    // 1.75.
    for (int i = 0; i < 8; ++i)
        v.Update(25);
    EXPECT_GT(v.Get(), 1.0f);
    v.ResetAll();
    EXPECT_EQ(v.Get(), 0.0f);
    EXPECT_FALSE(v.mBlink.mTimerA.mIsStopped);
    v.Update(25);
    EXPECT_FLOAT_EQ(v.Get(), 0.25f);
}

} // namespace
