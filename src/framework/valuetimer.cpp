/*
 * Moves a float by a fixed step per millisecond, while cTimer::Step keeps the time and decides
 * when it fires.
 */
#include "framework/valuetimer.h"

#include "framework/timer.h"

float cValueTimer::StepFor(int duration, float from, float to)
{
    // A zero duration would give an infinite step: the first update jumps to the end instead.
    if (from == to || duration == 0)
        return 0.0f;
    return (to - from) / static_cast<float>(duration);
}

void cValueTimer::Init(int duration, float from, float to, bool loop)
{
    mValue = from;
    mFrom = from;
    mTo = to;
    mDuration = duration;
    mIsLoop = loop;
    mStep = StepFor(duration, from, to);
    mElapsed = 0;
    mIsFired = false;
    mIsReverse = false;
    mIsStopped = true;
}

void cValueTimer::Set(int duration, float from, float to, bool loop)
{
    Init(duration, from, to, loop);
    mIsStopped = false;
}

bool cValueTimer::Update(int ms)
{
    const bool fired = cTimer::Step(mElapsed, mDuration, mIsFired, mIsLoop, mIsStopped, ms);
    if (!mIsStopped)
        mValue += mStep * static_cast<float>(ms);
    // Setting the end value removes overshoot: 0 to 10 over 100 ms with updates of 60 reaches 12,
    // then becomes 10. A reversing timer keeps the 12 and runs back from there.
    if (fired)
    {
        if (mIsReverse)
            Reverse();
        else
            mValue = mTo;
    }
    return fired;
}

void cValueTimer::Reverse()
{
    const float from = mFrom;
    mFrom = mTo;
    mTo = from;
    mStep = StepFor(mDuration, mFrom, mTo);
    mElapsed = 0;
    // Cleared so the next update counts its time instead of only ending the firing.
    mIsFired = false;
    mIsStopped = false;
}
