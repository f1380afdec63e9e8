/*
 * Checks a timer that moves a value between two levels by a fixed step per millisecond. Update
 * returns true when the duration is used up; the loop and reverse flags decide whether the value
 * then stays, runs on or turns back. Set starts the run at once, while Init only prepares it.
 */
#include <gtest/gtest.h>

#include "framework/valuetimer.h"

namespace {

TEST(cValueTimer, RampEndsExactlyAtTo)
{
    cValueTimer v;
    v.Set(1000, 0.0f, 1.0f, false);
    float previous = v.mValue;
    for (int i = 1; i <= 24; ++i)
    {
        EXPECT_FALSE(v.Update(40)) << i;
        EXPECT_NEAR(v.mValue - previous, 0.04f, 1e-5f) << i;
        previous = v.mValue;
    }
    EXPECT_TRUE(v.Update(40));
    // The comparison is exact: the end value has to be hit even though 25 added float steps may
    // miss it slightly.
    EXPECT_EQ(v.mValue, 1.0f);
    EXPECT_FALSE(v.Update(40));
    EXPECT_TRUE(v.mIsStopped);
    EXPECT_EQ(v.mValue, 1.0f);
}

TEST(cValueTimer, InitPreparesWithoutRunning)
{
    cValueTimer v;
    v.Init(500, 2.0f, 4.0f, false);
    EXPECT_TRUE(v.mIsStopped);
    EXPECT_EQ(v.mValue, 2.0f);
    // (4 - 2) / 500 ms = 0.004 per millisecond.
    EXPECT_FLOAT_EQ(v.mStep, 0.004f);
    EXPECT_FALSE(v.Update(100));
    EXPECT_EQ(v.mValue, 2.0f);
}

TEST(cValueTimer, EqualEndsStillFire)
{
    cValueTimer v;
    v.Set(100, 3.0f, 3.0f, false);
    EXPECT_EQ(v.mStep, 0.0f);
    // Firing depends on elapsed time alone: 60 ms is short of 100, 120 is past it, though the
    // value never moves.
    EXPECT_FALSE(v.Update(60));
    EXPECT_TRUE(v.Update(60));
    EXPECT_EQ(v.mValue, 3.0f);
}

TEST(cValueTimer, ZeroDurationJumpsToTheEnd)
{
    cValueTimer v;
    v.Set(0, 0.0f, 5.0f, false);
    EXPECT_EQ(v.mStep, 0.0f);
    EXPECT_TRUE(v.Update(25));
    EXPECT_EQ(v.mValue, 5.0f);
    EXPECT_FALSE(v.Update(25));
    EXPECT_EQ(v.mValue, 5.0f);
}

TEST(cValueTimer, ReverseRunsBackWithoutAPause)
{
    cValueTimer v;
    v.Set(100, 0.0f, 1.0f, false);
    v.mIsReverse = true;
    for (int i = 0; i < 3; ++i)
        v.Update(25);
    EXPECT_TRUE(v.Update(25)); // turns round where the value stands
    EXPECT_EQ(v.mFrom, 1.0f);
    EXPECT_EQ(v.mTo, 0.0f);
    const float top = v.mValue;
    // Turning round keeps the summed value and does not set it to the end, hence the tolerance.
    EXPECT_NEAR(top, 1.0f, 1e-6f);
    EXPECT_FALSE(v.Update(25));
    EXPECT_NEAR(v.mValue, 0.75f, 1e-6f); // already moving back on the next update
    v.Update(25);
    v.Update(25);
    EXPECT_TRUE(v.Update(25));
    EXPECT_NEAR(v.mValue, 0.0f, 1e-6f);
    EXPECT_FALSE(v.mIsStopped);
}

TEST(cValueTimer, LoopWithoutReverseKeepsGrowingPastTo)
{
    cValueTimer v;
    v.Set(100, 0.0f, 1.0f, true);
    for (int i = 0; i < 4; ++i)
        v.Update(25);
    EXPECT_EQ(v.mValue, 1.0f);
    EXPECT_FALSE(v.Update(25)); // the lost update still moves the value
    EXPECT_NEAR(v.mValue, 1.25f, 1e-6f);
    // Counting starts again after the lost update, so the next firing is the ninth update. By the
    // eighth the value has climbed to about 2.0.
    for (int i = 0; i < 3; ++i)
        v.Update(25);
    EXPECT_TRUE(v.Update(25));
    EXPECT_EQ(v.mValue, 1.0f); // jumps back at each firing
}

} // namespace
