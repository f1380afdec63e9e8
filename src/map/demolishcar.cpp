/*
 * Turns the stop at a building into a timed roll back and forth. OnReachStop announces the
 * arrival, saves the driving speed and sets the car off along OY. Work then raises dust and counts
 * two halves, turning the car after the first and announcing the demolition after the second.
 */
#include "map/demolishcar.h"

#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/cardust.h"

void cDemolishCar::OnReachStop()
{
    ASSERT(mDemolishPeriod > 0);
    ASSERT(mDemolishDistance > 0.0f);
    // Halved as an integer: a period of 3001 gives two halves of 1500.
    mHalfTimer.Start(mDemolishPeriod / 2, false);
    mIsFirstHalf = true;
    SetState(CAR_STATE_WORKING);

    cMapEvent event(MAP_EVENT_DEMOLISH_CAR_ARRIVE);
    event.mBuilding = mBuilding;
    event.mArg = mDemolishPeriod;
    Notify(&event);

    mLayer = DEMOLISH_CAR_WORK_LAYER;
    // Rolls away along OY for the first half, back the same way for the second.
    mSavedVelocity = mVelocity;
    mVelocity = SetVelocityForPeriod(mDemolishDistance, mDemolishPeriod);
    const sVec2 from = mPosF;
    MoveTo({from.x - mDemolishDistance * mAxisY.x, from.y - mDemolishDistance * mAxisY.y}, from, mVelocity);
    startDust(mDustTimer);
}

void cDemolishCar::Work(int ms)
{
    if (mState != CAR_STATE_WORKING)
        return;
    emitDust(this, mDustTimer, ms);
    if (!mHalfTimer.Update(ms))
        return;
    if (mIsFirstHalf) {
        const sVec2 start = mSegStart;
        MoveTo(start, mSegEnd, mVelocity);
        mIsFirstHalf = false;
        mHalfTimer.Start(mDemolishPeriod / 2, false);
        return;
    }
    // Speed and layer were changed for the work and must be put back before the car leaves.
    mVelocity = mSavedVelocity;
    mLayer = MAP_OBJECT_LAYER_TRAFFIC;
    cMapEvent event(MAP_EVENT_BUILDING_DEMOLISHED);
    event.mBuilding = mBuilding;
    Notify(&event);
    // When the roll back is done the car releases the building and heads home.
    SetState(CAR_STATE_LEAVING);
}

void cDemolishCar::OnBackHome(cBuilding* building)
{
    mIsFirstHalf = false;
    cServiceCar::OnBackHome(building);
}
