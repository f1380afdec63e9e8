#pragma once
// The obstacle remover: it drives to a road obstacle, creeps over it in a cloud of dust for the
// removal period, announces the start and the end, and drives home, where it vanishes. It goes
// through other obstacles on its way and never uses its provider's gate.

#include "framework/timer.h"
#include "map/servicecar.h"

// How far along OX from the obstacle the remover works.
constexpr float REMOVER_WORK_DISTANCE = 30.0f;

enum eRemoverMode : int {
    REMOVER_MODE_TO_OBSTACLE = 0, // to the obstacle edge's source node
    REMOVER_MODE_TO_WORK = 1,     // to the work point
    REMOVER_MODE_REMOVING = 2,
    REMOVER_MODE_TO_EDGE_END = 3,
    REMOVER_MODE_HOME = 4,
};

class cObstacleRemoverCar : public cServiceCar {
public:
    // Mode 0, obstacle slot 0, work distance 30, timers stopped: the dispatcher sets mObstacle,
    // mObstaclePoint, mEdgeEnd (the slot's mDst), the road and the axes, then launches it from a
    // start node of provider slot 3 to the slot's mSrc with a home node of that slot.
    cObstacleRemoverCar() = default;

    void Reset() override;
    bool FinishWorkAt(cBuilding*) override { return false; }
    void OnNodeReached() override;
    // Its own trip, without the task states; always 1.
    int Update(int ms) override;

    // The remove timer (balance [obstacle] removePeriod), the creep back along OX and the dust.
    void StartRemoving();

    int32_t mMode = REMOVER_MODE_TO_OBSTACLE;
    int32_t mObstacle = 0;
    float mWorkDistance = REMOVER_WORK_DISTANCE;
    sVec2 mObstaclePoint;
    int32_t mEdgeEnd = 0;
    cTimer mDustTimer;
    cTimer mRemoveTimer;
    float mSavedVelocity = 0.0f;

private:
    void FinishRemoving();
    void PostObstacleEvent(int kind);
};
