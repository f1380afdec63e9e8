/*
 * Alternates two timers, each expiry flipping mPhase and starting the other, so the two phases can
 * differ in length.
 */
#include "framework/blinktimer.h"

void cBlinkTimer::Restart(cTimer& t)
{
    t.mElapsed = 0;
    t.mIsFired = false;
    t.mIsStopped = false;
}

void cBlinkTimer::RestartA()
{
    Restart(mTimerA);
    mTimerB.mIsStopped = true;
}

bool cBlinkTimer::Update(int ms)
{
    if (!mTimerA.mIsStopped && mTimerA.Update(ms))
    {
        mPhase = !mPhase;
        Restart(mTimerB);
        // Returning here keeps B from also being advanced by this ms.
        return true;
    }
    if (mTimerB.mIsStopped)
        return false;
    if (!mTimerB.Update(ms))
        return false;
    mPhase = !mPhase;
    Restart(mTimerA);
    mTimerB.mIsStopped = true;
    return true;
}
