#pragma once
// A value that runs from a first value to a middle one, then on to a last one, with a blink timer
// beside it; with mRestart set, every switch of the blink timer starts the whole run again.

#include "framework/blinktimer.h"
#include "framework/valuetimer.h"

class cTwoStageValue {
public:
    cValueTimer mStage1;
    cValueTimer mStage2;
    cBlinkTimer mBlink;
    bool mRestart = false;

    void Set(int duration1, int duration2, float first, float middle, float last);
    // Stage 2's value once stage 1 has stopped, else stage 1's.
    float Get() const;
    // True when the blink timer switched on this update.
    bool Update(int ms);
    // Both stages from the start; the blink timer goes on.
    void Reset();
    // Both stages and the blink timer from the start.
    void ResetAll();

private:
    static void Restart(cValueTimer& t);
};
