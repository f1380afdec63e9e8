#pragma once
// Two alternating timers: when A ends the phase flips and B starts; when B ends the phase flips
// back and A starts. Owners set the periods and start A directly, and read mPhase.

#include "framework/timer.h"

class cBlinkTimer {
public:
    cTimer mTimerA;
    cTimer mTimerB;
    bool mPhase = false;

    // True on every switch of the phase.
    bool Update(int ms);
    // Runs A from the start and stops B.
    void RestartA();

private:
    static void Restart(cTimer& t);
};
