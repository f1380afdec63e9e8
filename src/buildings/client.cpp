#include "buildings/client.h"

#include "buildings/building.h"
#include "engine/core/report.h"
#include "framework/events.h"

cClient::cClient(int type, const char* iconName) : mType(type), mIconName(iconName ? iconName : "")
{
}

cClient::~cClient() = default;

void cClient::Send(int kind, int param)
{
    cClientEvent event(kind);
    event.mClient = this;
    event.mBuilding = mBuilding;
    event.mParam = param;
    Notify(&event);
}

void cClient::OnReleased(cBuilding* building)
{
    ASSERT(building != 0);
    ASSERT(mBuilding == building);
    Send(CLIENT_EVENT_RELEASED);
    mState = CLIENT_STATE_RELEASED;
}

void cClient::StartLeave(cBuilding* building, bool leaveNow)
{
    if (!ASSERT(building != 0))
        return;
    ASSERT(building == mBuilding);
    if (leaveNow)
        Send(CLIENT_EVENT_LEAVE_NOW);
    mRentAskTimer.mIsStopped = true;
    mRentWaitTimer.mIsStopped = true;
    if (building->mIsClientAsking)
        Send(CLIENT_EVENT_UPGRADE_WISH_OVER);
    if (mResource != RESOURCE_NONE)
        Send(CLIENT_EVENT_RESOURCE_WISH_OVER, mResource);
    mWish = WISH_NONE;
    mState = CLIENT_STATE_LEAVING;
}
