/*
 * Walks one client between his car and the building and fades the car around that walk. On arrival
 * the man walks in, OnManDone posts the arrival and starts the fade out, and Work gives up the
 * building once the fade ends. LaunchMen turns the order round: the fade in comes first, then the
 * man walks out and the car starts closing. mIsLeaving picks the direction, while mFade sets both
 * the drawn alpha and the moment of the next step.
 */
#include "map/clientcar.h"

#include <cmath>

#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/man.h"
#include "map/mapobjectsset.h"

cClientCar::cClientCar()
{
    mFade.Init(1, 255.0f, 254.0f, false);
}

void cClientCar::Reset()
{
    cActiveCar::Reset();
    mIsLeaving = false;
    mHasArrived = false;
    mClient = nullptr;
}

void cClientCar::LaunchAt(int node, int secondDest, const sPoint& point)
{
    cActiveCar::LaunchAt(node, secondDest, point);
    // Counts as arrived, so OnManDone would neither post the arrival again nor start another fade
    // out.
    mHasArrived = true;
    mFade.Init(CLIENT_CAR_FADE_MS, 0.0f, 0.0f, false);
}

void cClientCar::PostAtBuilding(int kind)
{
    cMapEvent event(kind);
    event.mBuilding = mBuilding;
    event.mCar = this;
    Notify(&event);
}

void cClientCar::LetClientOut()
{
    CHECK_TEXT(mSet != 0, "mSet != 0");
    cMan* man = nullptr;
    if (ASSERT(mMenLaunched >= 0 && mMenLaunched < ACTIVE_CAR_MEN_MAX))
        man = mManQueue[mMenLaunched];
    if (!ASSERT(man != 0)) {
        // Nobody to walk: done at once, so the car goes on.
        OnManDone();
        return;
    }
    const sPoint car{mPos.x + mMenEmitPos.x, mPos.y + mMenEmitPos.y};
    const sPoint node = GetNodePoint(mDestNode);
    const sPoint door{node.x + mEnterShift.x, node.y + mEnterShift.y};
    const sPoint in[2] = {car, door};
    const sPoint out[2] = {door, car};
    man->SetPos(mIsLeaving ? door : car);
    man->SetPath(mIsLeaving ? out : in, 2);
    man->mCar = this;
    if (mSet)
        mSet->AddMan(man);
    else
        man->StartWalk();
    mMen[0] = man;
}

void cClientCar::OnManDone()
{
    if (!mIsLeaving) {
        if (!mHasArrived) {
            PostAtBuilding(MAP_EVENT_CLIENT_CAR_ARRIVE);
            mFade.Set(CLIENT_CAR_FADE_MS, 255.0f, 0.0f, false);
            mHasArrived = true;
        }
    } else {
        SetState(CAR_STATE_CLOSING);
        PostAtBuilding(MAP_EVENT_CLIENT_CAR_LEAVE);
    }
    if (mMen[0] && mSet)
        mSet->ReleaseMan(mMen[0]);
    // Slot and counters are emptied so that the checks in LaunchMen hold and the man can be queued
    // anew for the way out.
    mMen[0] = nullptr;
    mManQueue[0] = nullptr;
    mMenLaunched = 0;
    mMenQueued = 0;
}

void cClientCar::Work(int ms)
{
    if (mMen[0] && mMen[0]->Update(ms)) {
        // Going in, the end of his walk counts once, until mHasArrived is set; going out, it
        // counts only when the fade has stopped.
        if (mIsLeaving ? mFade.mIsStopped : !mHasArrived)
            OnManDone();
    }
    if (!mFade.Update(ms))
        return;
    if (mIsLeaving) {
        LetClientOut();
    } else {
        // Faded out: the next car may come to the building. A car that never held it must not
        // take another car's place off the queue.
        if (CHECK_TEXT(mBuilding != 0, "building != 0") && mSet && mHoldsBuilding)
            mSet->ReleaseBuilding(mBuilding);
        mHoldsBuilding = false;
    }
}

void cClientCar::LaunchMen()
{
    CHECK_TEXT(0 == mMen[0], "0 == mMen[ 0 ]");
    CHECK_TEXT(0 == mMenLaunched, "0 == mMenLaunched");
    mMenQueued = 0;
    mIsLeaving = true;
    // When this fade ends, Work sends the man out, so he must be back in the queue by then; with
    // an empty slot the car closes without him.
    mFade.Set(CLIENT_CAR_FADE_MS, 0.0f, 255.0f, false);
}

void cClientCar::Draw(const sPoint& screen)
{
    if (mState != CAR_STATE_AT_BUILDING) {
        cActiveCar::Draw(screen);
        return;
    }
    int alpha = int(std::lround(mFade.mValue));
    if (!CHECK_TEXT(alpha < 256, "alpha < 256"))
        alpha = 255;
    if (alpha < 0)
        alpha = 0;
    if (!mOpenAnim.Sprite())
        return;
    mOpenAnim.SetAlpha(alpha);
    drawAnim(screen, sVec2{1.0f, 1.0f}, &mOpenAnim);
}
