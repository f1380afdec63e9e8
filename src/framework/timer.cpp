/*
 * Counts milliseconds up to a period and reports the update that reaches it. Step works on
 * references, so Update and other timers share the same rules.
 */
#include "framework/timer.h"

#include "engine/core/report.h"

cTimer& cTimer::operator=(const cTimer& other)
{
    if (this == &other)
    {
        ASSERT(!"SELF ASSIGN!");
        return *this;
    }
    mElapsed = other.mElapsed;
    mPeriod = other.mPeriod;
    mIsFired = other.mIsFired;
    mIsLoop = other.mIsLoop;
    mIsStopped = other.mIsStopped;
    return *this;
}

void cTimer::Start(int period, bool loop)
{
    mElapsed = 0;
    mPeriod = period;
    mIsFired = false;
    mIsLoop = loop;
    mIsStopped = false;
}

bool cTimer::Update(int ms)
{
    return Step(mElapsed, mPeriod, mIsFired, mIsLoop, mIsStopped, ms);
}

bool cTimer::Step(int& elapsed, int period, bool& fired, bool loop, bool& stopped, int ms)
{
    if (stopped)
        return false;
    // With a looping period of 100 and updates of 60, the second fires at 120, the third resets to
    // 0 and the fourth counts 60.
    if (fired)
    {
        fired = false;
        if (loop)
            elapsed = 0;
        else
            stopped = true;
        return false;
    }
    elapsed += ms;
    if (elapsed >= period)
    {
        fired = true;
        return true;
    }
    return false;
}
