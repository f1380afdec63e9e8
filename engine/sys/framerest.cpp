#include "engine/sys/framerest.h"

#include "engine/platform/plat.h"
#include "engine/platform/plat_display.h"

void cFrameRest::Rest(int64_t frameStart)
{
    const int64_t freq = platCounterFreq();
    const int hz = platDisplayRefreshHz();
    const int64_t period = freq / (hz > 0 ? hz : SYS_DEFAULT_REFRESH_HZ);
    const int64_t now = platCounter();
    // The due time moves by whole periods, so sleeping in whole milliseconds keeps the rate. The
    // first frame, and a clock that went back, start the schedule at this frame; a frame late by
    // more than a period starts it again from now.
    if (mDue == 0 || mDue - frameStart > 2 * period)
        mDue = frameStart;
    mDue += period;
    if (now - mDue > period)
        mDue = now;
    // A present that waited for the retrace made the frame last about a period: nothing to add.
    if (platDisplayPresentWaits() && 2 * (now - frameStart) >= period)
    {
        mDue = now;
        return;
    }
    if (mDue <= now || period <= 0)
        return;
    const int64_t ms = (mDue - now) * 1000 / freq;
    if (ms > 0)
        platSleep(static_cast<uint32_t>(ms));
}

cFrameRest& sysFrameRest()
{
    static cFrameRest rest;
    return rest;
}
