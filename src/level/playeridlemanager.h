#pragma once
// Watches the map's events for player activity: after the time-out without any, the idle period
// runs, and its end lets the level start a storm. Only missions with thunderstorms enable it.

#include "framework/observer.h"
#include "framework/timer.h"

class cPlayerIdleManager : public IObserver {
public:
    // The second timer runs the time-out from 0; the idle timer gets the period and keeps its
    // running state.
    void Init(int timeout, int idlePeriod);
    // The mission's thunderstorm flag is the manager's enabled flag.
    void SetThunder(bool thunder)
    {
        mIsThunder = thunder;
        mIsEnabled = thunder;
    }
    // 0 nothing, 1 the idle period ran out, 2 a reset came while the idle timer was stopped.
    int Update(int dt);
    // Never consumes.
    bool OnEvent(cEvent* event) override;

    bool IsEnabled() const { return mIsEnabled; }
    bool IsThunder() const { return mIsThunder; }
    cTimer& IdleTimer() { return mIdleTimer; }
    // After a rain: the idle period runs again from 0 and the last result is forgotten.
    void RestartIdlePeriod()
    {
        mIdleTimer.Start(mIdleTimer.mPeriod, false);
        mState = 0;
    }
    int GetState() const { return mState; }
    const cTimer& TimeoutTimer() const { return mTimeoutTimer; }
    // Whole seconds of the idle timer, for the developer's overlay.
    int GetIdleSeconds() const { return mIdleTimer.mElapsed / 1000; }

private:
    int mState = 0;
    cTimer mIdleTimer;
    cTimer mTimeoutTimer;
    bool mIsEnabled = false;
    bool mIsThunder = false;
};
