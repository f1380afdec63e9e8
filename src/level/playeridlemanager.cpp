#include "level/playeridlemanager.h"

void cPlayerIdleManager::Init(int timeout, int idlePeriod)
{
    mTimeoutTimer.mPeriod = timeout;
    mTimeoutTimer.mElapsed = 0;
    mTimeoutTimer.mIsFired = false;
    mTimeoutTimer.mIsStopped = false;
    mIdleTimer.mPeriod = idlePeriod;
}

int cPlayerIdleManager::Update(int)
{
    return 0;
}

bool cPlayerIdleManager::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    return false;
}
