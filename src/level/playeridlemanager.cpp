/*
 * Measures player inactivity with two timers run one after the other. When the time-out fires,
 * Update starts the idle period, and the end of that period makes Update return 1. Map events that
 * count as activity restart a running idle period, or set state 2 if the idle timer is stopped.
 */
#include "level/playeridlemanager.h"

#include "buildings/building.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "tables/playeridle.h"

namespace {

// An upgrade that only the automatic rent moved is not the player's doing.
bool isAutomaticUpgrade(const cMapEvent& event)
{
    const bool upgrade = event.mKind == MAP_EVENT_BUILDING_UPGRADED || event.mKind == MAP_EVENT_BUILDING_START_UPGRADE ||
                         event.mKind == MAP_EVENT_BUILDING_PLAN_UPGRADE;
    return upgrade && event.mAction == WORK_ACTION_AUTORENT;
}

} // namespace

void cPlayerIdleManager::Init(int timeout, int idlePeriod)
{
    mTimeoutTimer.mPeriod = timeout;
    mTimeoutTimer.mElapsed = 0;
    mTimeoutTimer.mIsFired = false;
    mTimeoutTimer.mIsStopped = false;
    mIdleTimer.mPeriod = idlePeriod;
}

int cPlayerIdleManager::Update(int dt)
{
    if (!mIsEnabled)
        return 0;
    // The time-out over, the idle period starts counting.
    if (mTimeoutTimer.Update(dt))
        mIdleTimer.Start(mIdleTimer.mPeriod, false);
    if (mIdleTimer.Update(dt)) {
        mState = 0;
        return 1;
    }
    return mState;
}

bool cPlayerIdleManager::OnEvent(cEvent* event)
{
    // Activity counts only once the time-out timer has stopped.
    if (!TakeEvent(event) || !mIsEnabled || !mTimeoutTimer.mIsStopped)
        return false;
    const auto* mapEvent = dynamic_cast<const cMapEvent*>(event);
    // State 2 blocks further resets until the idle period fires or RestartIdlePeriod sets it back
    // to 0.
    if (!mapEvent || !isIdleResetEvent(mapEvent->mKind) || isAutomaticUpgrade(*mapEvent) || mState != 0)
        return false;
    if (mIdleTimer.mIsStopped)
        mState = 2;
    else
        mIdleTimer.Start(mIdleTimer.mPeriod, false);
    return false;
}
