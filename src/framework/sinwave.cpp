#include "framework/sinwave.h"

#include <cmath>

#include "engine/gfx/trig.h"

namespace {
constexpr float SIN_WAVE_TURN = 6.28f;
}

void cSinWave::Set(int period, float amplitude)
{
    mPhase.Set(period, 0.0f, SIN_WAVE_TURN, true);
    mAmplitude = amplitude;
}

void cSinWave::Update(int ms)
{
    // Past a firing the phase grows beyond one turn; the table lookup wraps it.
    mPhase.Update(ms);
}

float cSinWave::GetValue() const
{
    // The phase in 1024ths of a turn: 64 * 10430 / 4096 is 1024 / 2pi.
    const int fixedPhase = static_cast<int>(mPhase.mValue * 4096.0f) >> 6;
    const long index = std::lround(static_cast<float>(fixedPhase * 10430) / 4096.0f) & TRIG_MASK;
    return static_cast<float>(gb_SinTable[index]) / static_cast<float>(TRIG_ONE) * mAmplitude;
}
