/*
 * Runs a car through five modes, one Step per Update. It drives to its destination node, leaves
 * the road for a point mWorkDistance along mAxisX from the obstacle, creeps back over that
 * distance in dust while a timer runs, goes on to the edge's end node and then heads home.
 * OnNodeReached makes the switches tied to reaching mDestNode, and Update makes the others.
 * Observers get one event when the removal starts and one when it ends, each carrying mObstacle.
 */
#include "map/obstacleremovercar.h"

#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/cardust.h"
#include "tables/balance.h"

namespace {

sPoint truncated(const sVec2& v) { return {int(v.x), int(v.y)}; }

} // namespace

void cObstacleRemoverCar::Reset()
{
    cServiceCar::Reset();
    mMode = REMOVER_MODE_TO_OBSTACLE;
}

void cObstacleRemoverCar::PostObstacleEvent(int kind)
{
    cMapEvent event(kind);
    event.mArg = mObstacle;
    Notify(&event);
}

void cObstacleRemoverCar::OnNodeReached()
{
    cActiveCar::OnNodeReached();
    if (mCurNode != mDestNode)
        return;
    if (mMode == REMOVER_MODE_HOME) {
        mRemove = true;
    } else if (mMode == REMOVER_MODE_TO_OBSTACLE) {
        mMode = REMOVER_MODE_TO_WORK;
        const sVec2 work{mObstaclePoint.x + mWorkDistance * mAxisX.x, mObstaclePoint.y + mWorkDistance * mAxisX.y};
        MoveTo(work, mPosF, mVelocity);
    }
}

void cObstacleRemoverCar::StartRemoving()
{
    const int period = GetBalanceInt("obstacle", "removePeriod");
    mRemoveTimer.Start(period, false);
    // Kept because the creep replaces the driving speed; FinishRemoving puts it back.
    mSavedVelocity = mVelocity;
    mVelocity = SetVelocityForPeriod(mWorkDistance, period);
    const sVec2 from = mPosF;
    // From the work point, the same distance backwards leads to the obstacle's own point.
    MoveTo({from.x - mWorkDistance * mAxisX.x, from.y - mWorkDistance * mAxisX.y}, from, mVelocity);
    startDust(mDustTimer);
    PostObstacleEvent(MAP_EVENT_OBSTACLE_REMOVER_START);
}

void cObstacleRemoverCar::FinishRemoving()
{
    mVelocity = mSavedVelocity;
    const sPoint end = GetNodePoint(mEdgeEnd);
    MoveTo({float(end.x), float(end.y)}, mPosF, mVelocity);
    mMode = REMOVER_MODE_TO_EDGE_END;
    PostObstacleEvent(MAP_EVENT_OBSTACLE_REMOVER_FIN);
}

int cObstacleRemoverCar::Update(int ms)
{
    CHECK_TEXT(mRoad != 0, "mRoad != 0");
    SetPos(truncated(mPosF));
    // Other obstacles never stop it.
    Step(false);
    switch (mMode) {
    case REMOVER_MODE_TO_OBSTACLE:
    case REMOVER_MODE_HOME:
        if (IsSegmentDone())
            OnNodeReached();
        break;
    case REMOVER_MODE_TO_WORK:
        if (IsSegmentDone()) {
            StartRemoving();
            mMode = REMOVER_MODE_REMOVING;
        }
        break;
    case REMOVER_MODE_REMOVING:
        emitDust(this, mDustTimer, ms);
        if (mRemoveTimer.Update(ms))
            FinishRemoving();
        break;
    case REMOVER_MODE_TO_EDGE_END:
        if (IsSegmentDone()) {
            // The edge's end counts as the node just reached, and the way home is planned from
            // there. The mode changes after OnNodeReached, so this call cannot set mRemove.
            mNextNode = mEdgeEnd;
            mDestNode = mSecondDest;
            OnNodeReached();
            mMode = REMOVER_MODE_HOME;
        }
        break;
    default:
        break;
    }
    return 1;
}
