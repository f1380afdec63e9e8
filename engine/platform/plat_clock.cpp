/*
 * Supplies tick counts, sleeping and local time, from SDL or from a settable fake clock. While the
 * fake clock is on, platSleep returns at once, moving the fake ticks forward and adding up the
 * time it was asked to sleep.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <ctime>

namespace {

struct sFakeClock {
    std::atomic<bool> mOn{false};
    std::atomic<int64_t> mFreq{1000000};
    std::atomic<int64_t> mTicks{0};
    std::atomic<uint64_t> mSleptMs{0};
};

sFakeClock& fakeClock()
{
    static sFakeClock clock;
    return clock;
}

} // namespace

int64_t platCounter()
{
    sFakeClock& f = fakeClock();
    if (f.mOn)
        return f.mTicks;
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t platCounterFreq()
{
    sFakeClock& f = fakeClock();
    if (f.mOn)
        return f.mFreq;
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

void platSleep(uint32_t ms)
{
    sFakeClock& f = fakeClock();
    if (f.mOn) {
        f.mSleptMs += ms;
        platFakeClockAdvanceMs(ms);
        return;
    }
    SDL_Delay(ms);
}

void platSetFakeClock(bool on, int64_t freq)
{
    sFakeClock& f = fakeClock();
    // A frequency of zero or less falls back to one million ticks per second. mOn is stored last,
    // so the clock starts with fresh values.
    f.mFreq = freq > 0 ? freq : 1000000;
    f.mTicks = 0;
    f.mSleptMs = 0;
    f.mOn = on;
}

void platFakeClockAdvanceMs(double ms)
{
    sFakeClock& f = fakeClock();
    // At 1000000 ticks per second, 16.5 ms adds 16500 ticks; fractions round to the nearest tick.
    f.mTicks += static_cast<int64_t>(std::llround(ms * static_cast<double>(f.mFreq) / 1000.0));
}

uint64_t platFakeSleptMs() { return fakeClock().mSleptMs; }

sPlatLocalTime platLocalTime()
{
    std::time_t now = std::time(nullptr);
    std::tm lt{};
    localtime_r(&now, &lt);
    return {lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900, lt.tm_hour, lt.tm_min, lt.tm_sec};
}
