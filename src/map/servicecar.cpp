#include "map/servicecar.h"

#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/man.h"
#include "map/mapobjectsset.h"

void cServiceCar::Reset()
{
    cActiveCar::Reset();
    mMenPhase = MEN_PHASE_NONE;
    mIsWorkOver = false;
}

void cServiceCar::PostWithProvider(int kind)
{
    cMapEvent event(kind);
    event.mAction = mAction;
    event.mProvider = mProvider;
    event.mCar = this;
    Notify(&event);
}

void cServiceCar::PostAtBuilding(int kind)
{
    cMapEvent event(kind);
    event.mBuilding = mBuilding;
    event.mCar = this;
    if (kind == MAP_EVENT_SERVICE_CAR_ARRIVE)
        event.mAction = mAction;
    Notify(&event);
}

void cServiceCar::OnAtBuilding()
{
    mMenPhase = MEN_PHASE_GOING_OUT;
    const int queued = mMenQueued < ACTIVE_CAR_MEN_MAX ? mMenQueued : ACTIVE_CAR_MEN_MAX;
    for (int i = 0; i < queued; ++i)
        LetManOut();
}

void cServiceCar::LetManOut()
{
    CHECK_TEXT(mSet != 0, "mSet != 0");
    if (!ASSERT(mMenLaunched >= 0 && mMenLaunched < ACTIVE_CAR_MEN_MAX))
        return;
    cMan* man = mManQueue[mMenLaunched];
    if (!ASSERT(man != 0)) {
        // Counted as out and done, so the car goes on without him.
        ++mMenLaunched;
        return;
    }
    const sPoint start{mPos.x + mMenEmitPos.x, mPos.y + mMenEmitPos.y};
    man->SetPos(start);
    if (man->mIsCarrying) {
        const sPoint node = GetNodePoint(mDestNode);
        const sPoint path[2] = {start, {node.x + mEnterShift.x, node.y + mEnterShift.y}};
        man->SetPath(path, 2);
    } else {
        // The worker's path is relative to where he leaves the car.
        for (int i = 0; i < man->mPathCount; ++i)
            man->mPath[i] = {man->mPath[i].x + start.x, man->mPath[i].y + start.y};
    }
    man->mCar = this;
    if (mSet)
        mSet->AddMan(man);
    else
        man->StartWalk();
    mMen[mMenLaunched] = man;
    ++mMenLaunched;
}

void cServiceCar::OnWorkDone()
{
    if (mMenQueued > 0)
        ReturnMen();
    else
        mState = CAR_STATE_CLOSING; // the truck never opened: no closing to play
}

void cServiceCar::ReturnMen()
{
    mMenLaunched = 0;
    for (int i = 0; i < mMenQueued && i < ACTIVE_CAR_MEN_MAX; ++i)
        if (mMen[i])
            mMen[i]->ReturnToCar();
    mMenPhase = MEN_PHASE_COMING_BACK;
}

void cServiceCar::Work(int ms)
{
    bool done[ACTIVE_CAR_MEN_MAX] = {};
    bool allDone = true;
    for (int i = 0; i < ACTIVE_CAR_MEN_MAX; ++i) {
        // A man skipped at the door counts as done.
        done[i] = mMen[i] ? mMen[i]->Update(ms) != 0 : true;
        allDone = allDone && done[i];
    }
    // Without men nobody is last.
    const int last = mMenQueued - 1;
    const bool lastDone = last >= 0 && last < ACTIVE_CAR_MEN_MAX && done[last];
    if (mMenPhase == MEN_PHASE_GOING_OUT && allDone && mMenQueued == mMenLaunched) {
        SetState(CAR_STATE_WORKING);
        mMenPhase = MEN_PHASE_WORKING;
        if (mIsWorkOver) {
            mIsWorkOver = false;
            FinishWorkAt(mBuilding);
        }
    } else if (mMenPhase == MEN_PHASE_COMING_BACK && lastDone) {
        SetState(CAR_STATE_CLOSING);
        for (cMan*& man : mMen) {
            if (!man)
                continue;
            if (mSet)
                mSet->ReleaseMan(man);
            man = nullptr;
        }
    }
}

void cServiceCar::OnAtGate()
{
    if (!IsSegmentDone())
        return;
    mIsFrozen = true;
    if (CHECK_TEXT(mSet != 0, "mSet != 0"))
        mSet->PostServiceCarOut(this, mProvider);
}

void cServiceCar::OnNearHome()
{
    PostWithProvider(MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE);
    MoveTo(GetPointBefore(mDestNode, mCurNode, mGateDistance), mSegStart, mVelocity);
}

void cServiceCar::OnGone()
{
    if (CHECK_TEXT(mSet != 0, "mSet != 0"))
        mSet->PostServiceCarDisappear(this);
}

void cServiceCar::OnParked()
{
    cActiveCar::OnParked();
    PostAtBuilding(MAP_EVENT_SERVICE_CAR_ARRIVE);
}

void cServiceCar::OnBackHome(cBuilding*)
{
    for (int i = 0; i < ACTIVE_CAR_MEN_MAX; ++i) {
        mMen[i] = nullptr;
        mManQueue[i] = nullptr;
    }
    mMenLaunched = 0;
    mMenQueued = 0;
    mOpenAnim.Set(ANIM_REVERSE, false);
    // Notify stops at the first observer that takes it: the provider that takes the car back.
    PostWithProvider(MAP_EVENT_SERVICE_CAR_FREE);
}

void cServiceCar::OnLeaveBuilding()
{
    PostAtBuilding(MAP_EVENT_SERVICE_CAR_MOVE_FROM_BUILDING);
}

void cServiceCar::OnLeaveGarage()
{
    mIsFrozen = false;
    SetState(CAR_STATE_ENTERING_HOME);
    const float before = mLeaveAtGateOffset ? mStartOffset : 0.0f;
    MoveTo(GetPointBefore(mDestNode, mCurNode, before), mPosF, mVelocity);
}

void cServiceCar::Recall()
{
    // A car on its way home was freed when it headed there: freeing it again would count it
    // off its provider twice and list it twice for new orders.
    if (mIsWaiting || mHoldsBuilding || mState >= CAR_STATE_TO_HOME)
        return;
    mDestNode = mSecondDest;
    SetState(CAR_STATE_TO_HOME);
    PostWithProvider(MAP_EVENT_SERVICE_CAR_FREE);
}
