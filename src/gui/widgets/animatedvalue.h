#pragma once
// A float that steps towards a target once per update (money counters, bars), optionally after a
// start delay.

#include "framework/timer.h"

struct cAnimatedValue {
    float mValue = 0.0f;
    float mTarget = 0.0f;
    float mStep = 0.0f; // per update; its sign gives the direction
    cTimer mDelay;      // stopped: no delay

    // While the delay runs the value stands still and the result is false; otherwise one step,
    // never past the target, and true once the value stands on it.
    bool Update(int dt);
};
