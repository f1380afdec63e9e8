#pragma once
// A sine oscillator read from the engine's fixed-point sine table (built by grInitTrig).

#include "framework/valuetimer.h"

class cSinWave {
public:
    cValueTimer mPhase; // 0 to 6.28 over the period, looping
    float mAmplitude = 0.0f;

    void Set(int period, float amplitude);
    void Update(int ms);
    float GetValue() const;
};
