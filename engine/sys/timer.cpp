/*
 * Turns differences of the platform counter into float milliseconds, using a factor that timerInit
 * sets; until then the factor is 0 and both getters return 0.
 */
#include "engine/sys/timer.h"

#include <cstdint>

#include "engine/platform/plat.h"

namespace {

struct sTimer {
    int64_t mStart = 0;
    int64_t mPrevious = 0;
    float mMsPerTick = 0.0f;
};

sTimer gb_Timer;

} // namespace

void timerInit()
{
    int64_t freq = platCounterFreq();
    // A frequency of 10,000,000 gives 0.0001 ms per tick; zero or less counts as 1, which avoids a
    // division by zero.
    gb_Timer.mMsPerTick = static_cast<float>(1000.0 / static_cast<double>(freq > 0 ? freq : 1));
    gb_Timer.mStart = platCounter();
    gb_Timer.mPrevious = gb_Timer.mStart;
}

float timerGetTime()
{
    return static_cast<float>(platCounter() - gb_Timer.mStart) * gb_Timer.mMsPerTick;
}

float timerGetDelta()
{
    // One reading serves both the difference and the new mPrevious, so no ticks fall between two
    // calls.
    int64_t now = platCounter();
    float delta = static_cast<float>(now - gb_Timer.mPrevious) * gb_Timer.mMsPerTick;
    gb_Timer.mPrevious = now;
    return delta;
}
