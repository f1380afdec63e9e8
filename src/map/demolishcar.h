#pragma once
// The demolition car: it drives to a building, rolls back and forth in front of it for the
// demolition period in a cloud of dust, announces the demolition and drives home.

#include "framework/timer.h"
#include "map/servicecar.h"

// Drawn over the buildings while it works.
constexpr uint32_t DEMOLISH_CAR_WORK_LAYER = 30;

class cDemolishCar : public cServiceCar {
public:
    // Both timers stopped, no period or distance: the dispatcher sets mDemolishPeriod (balance
    // [demolish] period), mDemolishDistance, mProvider 3, mGateDistance 20 and
    // mLeaveAtGateOffset false.
    cDemolishCar() = default;

    // At the stop point it starts the demolition instead of parking.
    void OnReachStop() override;
    void OnAtBuilding() override {}
    void OnWorkDone() override {}
    void Work(int ms) override;
    void OnBackHome(cBuilding* building) override;

    cTimer mHalfTimer;
    int32_t mDemolishPeriod = 0;
    float mDemolishDistance = 0.0f;
    bool mIsFirstHalf = false;
    float mSavedVelocity = 0.0f;
    cTimer mDustTimer;
};
