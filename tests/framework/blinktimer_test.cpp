#include <gtest/gtest.h>

#include <vector>

#include "framework/blinktimer.h"

namespace {

TEST(cBlinkTimer, PhasesAlternateWithTheirOwnPeriods)
{
    cBlinkTimer b;
    b.mTimerA.Start(100, false);
    b.mTimerB.mPeriod = 50;

    std::vector<int> switches;
    std::vector<bool> phases;
    for (int i = 1; i <= 16; ++i)
    {
        if (b.Update(25))
            switches.push_back(i);
        phases.push_back(b.mPhase);
    }
    // A ends after 4 updates (phase on); B then runs 2 updates from the one after; A again 4.
    EXPECT_EQ(switches, (std::vector<int>{4, 6, 10, 12, 16}));
    EXPECT_TRUE(phases[3]);
    EXPECT_TRUE(phases[4]);
    EXPECT_FALSE(phases[5]);
    EXPECT_FALSE(phases[8]);
    EXPECT_TRUE(phases[9]);
}

TEST(cBlinkTimer, StoppedTimersNeverSwitch)
{
    cBlinkTimer b;
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(b.Update(1000));
    EXPECT_FALSE(b.mPhase);
}

} // namespace
