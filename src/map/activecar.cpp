/*
 * Drives a car that visits a building and returns home, as a state machine stepped by Update. The
 * car follows road nodes, stops short of the building's node, parks, opens if men are queued,
 * works, closes, backs out, rejoins the road and drives home to be removed. Each driving state
 * ends when its segment is done, the opening and closing states when mOpenAnim finishes. Near the
 * building, CheckWait reserves it or holds the car back, and HeadHome gives the reservation up.
 */
#include "map/activecar.h"

#include <cmath>

#include "engine/core/report.h"
#include "map/mapobjectsset.h"
#include "map/road.h"

namespace {

sVec2 toVec(const sPoint& p) { return {float(p.x), float(p.y)}; }

} // namespace

cActiveCar::~cActiveCar()
{
    releaseAnimSprite(&mOpenAnim);
}

void cActiveCar::Reset()
{
    cCar::Reset();
    for (int i = 0; i < ACTIVE_CAR_MEN_MAX; ++i) {
        mMen[i] = nullptr;
        mManQueue[i] = nullptr;
    }
    mMenLaunched = 0;
    mMenQueued = 0;
    mState = CAR_STATE_TO_BUILDING;
    mOpenAnim.Set(ANIM_REVERSE, false);
}

bool cActiveCar::FinishWorkAt(cBuilding* building)
{
    // Only a car that is working at this very building, and not already marked for removal, can be
    // finished.
    if (building != mBuilding || mState != CAR_STATE_WORKING || mRemove)
        return false;
    OnWorkDone();
    return true;
}

void cActiveCar::SetState(int state)
{
    if (state == CAR_STATE_AT_HOME) {
        // Only the state machine enters it, on the approach to home.
        ASSERT(!"INCORRECT CAR STATE!");
        return;
    }
    mState = state;
    if (state == CAR_STATE_CLOSING) {
        // Closing plays the opening backwards from one step before its end. The finished flag left
        // by the opening must be cleared, or UpdateState would back the car out at once.
        mOpenAnim.Set(ANIM_REVERSE, true);
        mOpenAnim.mFinished = false;
        mOpenAnim.mTime = mOpenAnim.mTimeTotal - ANIM_STEP_MS;
    }
}

void cActiveCar::LaunchAt(int node, int secondDest, const sPoint& point)
{
    // Starts the car already parked and open. The animation time is set to the start of the last
    // frame: 8 frames over 800 ms give 700.
    SetState(CAR_STATE_AT_BUILDING);
    // Already open: on the last frame.
    if (CHECK_TEXT(mOpenAnim.mFrames > 0, "mFrames > 0"))
        mOpenAnim.mTime = mOpenAnim.mTimeTotal / mOpenAnim.mFrames * (mOpenAnim.mFrames - 1);
    mOpenAnim.mFinished = true;
    mPosF = toVec(point);
    const sVec2 end{mPosF.x - mParkDistance * mAxisX.x, mPosF.y - mParkDistance * mAxisX.y};
    MoveTo(end, mPosF, mVelocity);
    mStep = 0.0f;
    SetPos(point);
    mLayer = MAP_OBJECT_LAYER_TRAFFIC;
    mCurAnim = 0;
    TakeSizeFromSprite();
    mCurNode = mDestNode = node;
    // Standing on the node: the obstacle test asks about no edge.
    mNextNode = node;
    mSecondDest = secondDest;
    mIsStartMoved = false;
}

void cActiveCar::OnNodeReached()
{
    cCar::OnNodeReached();
    // The last edge before the destination starts here: towards the building the car aims at a
    // point mStopDistance short of the node.
    if (mNextNode == mDestNode) {
        if (mState == CAR_STATE_TO_BUILDING) {
            SetState(CAR_STATE_TO_STOP);
            MoveTo(GetPointBefore(mDestNode, mCurNode, mStopDistance), mSegStart, mVelocity);
        } else if (mState == CAR_STATE_TO_HOME) {
            // Set directly, because SetState refuses this state.
            mState = CAR_STATE_AT_HOME;
            OnNearHome();
        }
    } else if (mCurNode == mDestNode && mState == CAR_STATE_ENTERING_HOME) {
        mStep = 0.0f;
        mRemove = true;
        OnGone();
    }
}

void cActiveCar::OnReachStop()
{
    SetState(CAR_STATE_PARKING);
    // The end of the finished segment is copied first, since MoveTo takes the new end and then the
    // start.
    const sVec2 from = mSegEnd;
    MoveTo({from.x + mParkDistance * mAxisX.x, from.y + mParkDistance * mAxisX.y}, from, mVelocity);
}

void cActiveCar::OnAtGate()
{
    SetState(CAR_STATE_ENTERING_HOME);
}

void cActiveCar::OnParked()
{
    // With no men queued there is nothing to open for, and the car goes straight to work.
    if (mMenQueued > 0) {
        SetState(CAR_STATE_OPENING);
        resetAnim(&mOpenAnim);
    } else {
        SetState(CAR_STATE_WORKING);
    }
    mStep = 0.0f;
}

bool cActiveCar::CheckWait()
{
    if (mIsWaiting)
        return true;
    // Once the car holds the building it no longer waits, and without a road or set there is
    // nothing to ask.
    if (mHoldsBuilding || !mRoad || !mSet)
        return false;
    const int n = mNextNode;
    const int d = mDestNode;
    const int hop = mRoad->GetMatrix(n, d);
    // The test normally belongs to the last edge. One node earlier also counts, provided the
    // remaining hop is shorter than CAR_WAIT_SHORT_HOP.
    if (hop != d) {
        if (mRoad->GetMatrix(hop, d) != d)
            return false;
        const sPoint pn = GetNodePoint(n);
        const sPoint ph = GetNodePoint(hop);
        const int64_t hx = ph.x - pn.x;
        const int64_t hy = ph.y - pn.y;
        if (hx * hx + hy * hy >= int64_t(CAR_WAIT_SHORT_HOP) * CAR_WAIT_SHORT_HOP)
            return false;
    }
    const sPoint pn = GetNodePoint(n);
    const int64_t dx = int64_t(std::lround(mPosF.x)) - pn.x;
    const int64_t dy = int64_t(std::lround(mPosF.y)) - pn.y;
    // Both sides are squared, which spares the square root.
    if (float(dx * dx + dy * dy) >= mWaitDistance * mWaitDistance)
        return false;
    // True means the car has to wait; false means the building is now held for this car.
    if (mSet->ReserveBuilding(mBuilding, this)) {
        mIsWaiting = true;
        return true;
    }
    mHoldsBuilding = true;
    return false;
}

void cActiveCar::BackOut()
{
    SetState(CAR_STATE_BACKING_OUT);
    // The reverse of the parking move: the same distance back along the car's axis.
    const sVec2 end{float(mPos.x) - mParkDistance * mAxisX.x, float(mPos.y) - mParkDistance * mAxisX.y};
    MoveTo(end, mPosF, mVelocity);
}

void cActiveCar::LeaveBuilding()
{
    OnLeaveBuilding();
    SetState(CAR_STATE_LEAVING);
    // The way out is looked up from the building's node, so this must come before mDestNode is
    // overwritten below.
    if (mRoad)
        mNextNode = mRoad->GetMatrix(mDestNode, mSecondDest);
    MoveTo(toVec(GetNodePoint(mNextNode)), toVec(mPos), mVelocity);
    mDestNode = mSecondDest;
}

void cActiveCar::HeadHome()
{
    // The release depends on mHoldsBuilding, so the flag is cleared only afterwards.
    if (mHoldsBuilding && mSet)
        mSet->ReleaseBuilding(mBuilding);
    OnBackHome(mBuilding);
    mDestNode = mSecondDest;
    mHoldsBuilding = false;
    SetState(CAR_STATE_TO_HOME);
    // The leaving segment ended on mNextNode, so the node is handled at once and the next edge
    // begins.
    OnNodeReached();
}

void cActiveCar::UpdateState(int ms)
{
    switch (mState) {
    case CAR_STATE_TO_BUILDING:
    case CAR_STATE_TO_HOME:
    case CAR_STATE_ENTERING_HOME:
        if (IsSegmentDone())
            OnNodeReached();
        break;
    case CAR_STATE_TO_STOP:
        if (IsSegmentDone())
            OnReachStop();
        break;
    case CAR_STATE_PARKING:
        if (IsSegmentDone())
            OnParked();
        break;
    case CAR_STATE_OPENING:
        if (mOpenAnim.mFinished) {
            CHECK_TEXT(mBuilding != 0, "cCar::mBuilding != 0");
            SetState(CAR_STATE_AT_BUILDING);
            OnAtBuilding();
        }
        break;
    case CAR_STATE_AT_BUILDING:
    case CAR_STATE_WORKING:
        Work(ms);
        break;
    case CAR_STATE_CLOSING:
        if (mOpenAnim.mFinished)
            BackOut();
        break;
    case CAR_STATE_BACKING_OUT:
        if (IsSegmentDone())
            LeaveBuilding();
        break;
    case CAR_STATE_LEAVING:
        if (IsSegmentDone())
            HeadHome();
        break;
    // No segment is awaited here: the next update that gets this far moves the car on to entering
    // home.
    case CAR_STATE_AT_HOME:
        OnAtGate();
        break;
    default:
        break;
    }
}

int cActiveCar::Update(int ms)
{
    // The animation advances before the checks below, so it runs on even while the car is frozen
    // or waiting.
    updateAnim(&mOpenAnim, ms);
    if (mRemove || mIsFrozen)
        return 0;
    if (mState == CAR_STATE_TO_BUILDING && CheckWait())
        return 0;
    if (cCar::Update(ms) == 0)
        return 0;
    UpdateState(ms);
    return 0;
}

void cActiveCar::Draw(const sPoint& screen)
{
    // The range relies on the order of the state values: any state placed between these two is
    // drawn with the open animation.
    if (mState >= CAR_STATE_OPENING && mState <= CAR_STATE_CLOSING && mOpenAnim.Sprite()) {
        drawAnim(screen, sVec2{1.0f, 1.0f}, &mOpenAnim);
        return;
    }
    cCar::Draw(screen);
}
