#pragma once
#include <cstdint>

// Fixed-point trigonometry: 1024 steps per full turn, 4096 = 1.0.
// Index with (angle * 1024 / 2pi) & TRIG_MASK; the tables stay zero until grInitTrig.
constexpr int TRIG_STEPS = 1024;
constexpr int TRIG_MASK = TRIG_STEPS - 1;
constexpr int TRIG_ONE = 4096;

extern int32_t gb_SinTable[TRIG_STEPS];
extern int32_t gb_CosTable[TRIG_STEPS];

void grInitTrig();
