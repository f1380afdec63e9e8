#pragma once
// A countdown that fires once per period. Owners advance it with Update(ms) from their own update
// and may set the fields directly.

class cTimer {
public:
    int mElapsed = 0;
    int mPeriod = 0;
    bool mIsFired = false;
    bool mIsLoop = false;
    bool mIsStopped = true;

    cTimer() = default;
    cTimer(const cTimer&) = default;
    cTimer& operator=(const cTimer& other);

    void Start(int period, bool loop);
    // True on the update that reaches the period. The next update only clears the firing (its ms
    // are not counted) and restarts a looping timer or stops the other kind.
    bool Update(int ms);

    // The same step on fields held elsewhere (the value timer shares it).
    static bool Step(int& elapsed, int period, bool& fired, bool loop, bool& stopped, int ms);
};
