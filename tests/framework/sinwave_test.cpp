/*
 * Drives a sine oscillator, set with a period in milliseconds and an amplitude, in steps of 25 ms
 * and compares its value with the expected curve. grInitTrig comes first in each test, before a
 * wave is set or read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/trig.h"
#include "framework/sinwave.h"

namespace {

TEST(cSinWave, FollowsTheSineTable)
{
    grInitTrig();
    cSinWave w;
    w.Set(1000, 10.0f);
    EXPECT_EQ(w.GetValue(), 0.0f);
    for (int i = 0; i < 10; ++i)
        w.Update(25);
    EXPECT_NEAR(w.GetValue(), 10.0f, 0.05f); // 250 ms: a quarter turn
    for (int i = 0; i < 10; ++i)
        w.Update(25);
    EXPECT_NEAR(w.GetValue(), 0.0f, 0.3f); // 500 ms: half a turn
    for (int i = 0; i < 10; ++i)
        w.Update(25);
    EXPECT_NEAR(w.GetValue(), -10.0f, 0.05f);
}

TEST(cSinWave, KeepsOscillatingPastOneTurn)
{
    grInitTrig();
    cSinWave w;
    w.Set(1000, 2.0f);
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 400; ++i) // ten periods
    {
        w.Update(25);
        low = std::min(low, w.GetValue());
        high = std::max(high, w.GetValue());
        ASSERT_LE(std::abs(w.GetValue()), 2.0f);
    }
    // A period holds 40 samples, so some land near both crests of the amplitude 2.
    EXPECT_LT(low, -1.9f);
    EXPECT_GT(high, 1.9f);
}

} // namespace
