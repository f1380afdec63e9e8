#pragma once
// A service provider's car: it drives a job to a building, lets up to three workers out, who walk
// to the building and work there, takes them back when the building's work ends, and returns to
// its provider's gate, where it stands until the provider lets it in.

#include "map/activecar.h"

// The provider slot of a car that belongs to none.
constexpr int SERVICE_CAR_NO_PROVIDER = 5;

enum eMenPhase : int {
    MEN_PHASE_NONE = 0,
    MEN_PHASE_GOING_OUT = 1,
    MEN_PHASE_WORKING = 2,
    MEN_PHASE_COMING_BACK = 3,
};

class cServiceCar : public cActiveCar {
public:
    // No action, no provider (5), no men; the dispatcher sets mAction, mProvider,
    // mLeaveAtGateOffset and mGateDistance, the provider mStartOffset.
    cServiceCar() = default;

    void Reset() override;
    void OnAtBuilding() override;
    void OnWorkDone() override;
    void Work(int ms) override;
    void OnAtGate() override;
    void OnNearHome() override;
    void OnGone() override;
    void OnParked() override;
    void OnBackHome(cBuilding* building) override;
    void OnLeaveBuilding() override;
    // The provider opened its gate: the car drives in and disappears on the home node.
    void OnLeaveGarage() override;

    // Home at once, unless it waits for or holds its building.
    void Recall();
    void LetManOut();
    // Every man out turns back to the car.
    void ReturnMen();
    // Frozen at its gate, waiting for the provider.
    bool IsWaitGate() const { return mState == CAR_STATE_AT_HOME && mIsFrozen; }

    int32_t mAction = 0;
    int32_t mProvider = SERVICE_CAR_NO_PROVIDER;
    int32_t mMenPhase = MEN_PHASE_NONE;
    // The building's work ended while the men were still carrying in: the car ends its own work
    // as soon as they are in.
    bool mIsWorkOver = false;
    bool mLeaveAtGateOffset = false;
    float mGateDistance = 0.0f;

protected:
    // A map event of the kind with mAction, mProvider and mCar filled, through the car.
    void PostWithProvider(int kind);
    void PostAtBuilding(int kind);
};
