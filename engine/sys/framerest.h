#pragma once
// The frame cap: an idle game rests between frames instead of spinning a core. A present that
// waits for the retrace already paces the frames; otherwise the loop sleeps until the next frame
// is due at the display's refresh rate (60 Hz when the driver does not tell).

#include <cstdint>

constexpr int SYS_DEFAULT_REFRESH_HZ = 60;

class cFrameRest
{
public:
    // Called after each frame with the counter value taken when the frame began.
    void Rest(int64_t frameStart);
    // Forgets the schedule (frames stopped for a while).
    void Reset() { mDue = 0; }

private:
    int64_t mDue = 0;  // counter value when the next frame is due; 0: none yet
};

// The frame loop's cap.
cFrameRest& sysFrameRest();
