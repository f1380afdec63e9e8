/*
 * Runs two value timers in turn, with stage 1's stopped flag deciding which one advances and is
 * read.
 */
#include "framework/twostagevalue.h"

void cTwoStageValue::Restart(cValueTimer& t)
{
    t.mValue = t.mFrom;
    t.mElapsed = 0;
    t.mIsFired = false;
    t.mIsStopped = false;
}

void cTwoStageValue::Set(int duration1, int duration2, float first, float middle, float last)
{
    mStage1.Set(duration1, first, middle, false);
    // Init leaves stage 2 parked at the middle value until stage 1 fires.
    mStage2.Init(duration2, middle, last, false);
}

float cTwoStageValue::Get() const
{
    return mStage1.mIsStopped ? mStage2.mValue : mStage1.mValue;
}

bool cTwoStageValue::Update(int ms)
{
    if (mStage1.mIsStopped)
    {
        if (!mStage2.mIsStopped)
            mStage2.Update(ms);
    }
    else if (mStage1.Update(ms))
    {
        // Stage 1 stops only on the next update, so stage 2 first moves on the one after that.
        Restart(mStage2);
    }

    if (!mBlink.Update(ms))
        return false;
    if (mRestart)
    {
        Reset();
        mBlink.RestartA();
    }
    return true;
}

void cTwoStageValue::Reset()
{
    Restart(mStage1);
    mStage2.mIsStopped = true;
    mStage2.mValue = mStage2.mFrom;
}

void cTwoStageValue::ResetAll()
{
    Reset();
    mBlink.RestartA();
}
