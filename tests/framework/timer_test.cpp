/*
 * Checks on which updates a millisecond timer fires, looping or one-shot, and the state it is left
 * in. The firings helper turns a run of equal updates into the list of those that returned true,
 * so a whole schedule is compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/timer.h"
#include "support/report_capture.h"

namespace {

// Updates (numbered from 1) on which the timer returned true.
std::vector<int> firings(cTimer& t, int ms, int updates)
{
    std::vector<int> out;
    for (int i = 1; i <= updates; ++i)
        if (t.Update(ms))
            out.push_back(i);
    return out;
}

TEST(cTimer, LoopingTimerLosesOneUpdateAfterFiring)
{
    cTimer t;
    t.Start(100, true);
    // Elapsed time goes 40, 80, 120 and fires on update 3. Update 4 is lost, and counting from
    // zero again fires on 7; the 20 ms of overshoot are dropped.
    EXPECT_EQ(firings(t, 40, 10), (std::vector<int>{3, 7}));
    EXPECT_FALSE(t.mIsStopped);
}

TEST(cTimer, OneShotStopsOnTheUpdateAfterFiring)
{
    cTimer t;
    t.Start(100, false);
    EXPECT_EQ(firings(t, 40, 3), std::vector<int>{3});
    EXPECT_EQ(t.mElapsed, 120);
    EXPECT_FALSE(t.mIsStopped);
    EXPECT_FALSE(t.Update(40));
    EXPECT_TRUE(t.mIsStopped);
    EXPECT_EQ(firings(t, 40, 5), std::vector<int>{});
    EXPECT_EQ(t.mElapsed, 120);
}

TEST(cTimer, DefaultIsStoppedAndPeriodZeroFiresAtOnce)
{
    cTimer idle;
    EXPECT_TRUE(idle.mIsStopped);
    EXPECT_FALSE(idle.Update(1000));

    cTimer t;
    t.Start(0, true);
    // Each counted update fires at period 0, so only the lost ones, 2 and 4, are absent.
    EXPECT_EQ(firings(t, 25, 4), (std::vector<int>{1, 3}));
}

TEST(cTimer, SelfAssignmentReportsAndLeavesTheTimer)
{
    cTimer a;
    a.Start(300, true);
    a.Update(50);
    cTimer b;
    b = a;
    EXPECT_EQ(b.mElapsed, 50);
    EXPECT_EQ(b.mPeriod, 300);
    EXPECT_TRUE(b.mIsLoop);
    EXPECT_FALSE(b.mIsStopped);

    // A record holding a timer reports through the timer's assignment.
    struct sHolder {
        int mId = 3;
        cTimer mTimer;
    } h;
    h.mTimer = a;
    sHolder& alias = h;
    cReportCapture rc;
    // The implicit assignment of sHolder assigns mTimer to itself, which is what raises the
    // report.
    h = alias;
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"SELF ASSIGN!\""});
    EXPECT_EQ(h.mTimer.mElapsed, 50);
}

} // namespace
