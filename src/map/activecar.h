#pragma once
// A car with a task: it drives to its building, stops, parks, opens, lets the subclass work,
// closes, backs out, drives home and disappears there. What happens at the building and at home
// is the subclasses'.

#include "map/car.h"

class cMan;

constexpr int ACTIVE_CAR_MEN_MAX = 3;
// A two-hop approach counts as one hop when its middle hop is shorter than this.
constexpr int CAR_WAIT_SHORT_HOP = 40;

enum eActiveCarState : int {
    CAR_STATE_TO_BUILDING = 0,
    CAR_STATE_TO_STOP = 1,
    CAR_STATE_PARKING = 2,
    CAR_STATE_OPENING = 3,
    CAR_STATE_AT_BUILDING = 4,
    CAR_STATE_WORKING = 5,
    CAR_STATE_CLOSING = 6,
    CAR_STATE_BACKING_OUT = 7,
    CAR_STATE_LEAVING = 8,
    CAR_STATE_TO_HOME = 9,
    CAR_STATE_AT_HOME = 10,
    CAR_STATE_ENTERING_HOME = 11,
};

class cActiveCar : public cCar {
public:
    cActiveCar() = default;
    ~cActiveCar() override;

    void Reset() override;
    bool FinishWorkAt(cBuilding* building) override;
    void LaunchAt(int node, int secondDest, const sPoint& point) override;
    void OnNodeReached() override;
    virtual void OnReachStop();
    virtual void OnAtBuilding() = 0;
    virtual void OnWorkDone() = 0;
    virtual void Work(int ms) = 0;
    virtual void OnAtGate();
    virtual void OnNearHome() {}
    virtual void OnGone() {}
    virtual void OnParked();
    virtual void OnBackHome(cBuilding*) {}
    virtual void OnLeaveBuilding() {}
    virtual void OnLeaveGarage() {}

    void Draw(const sPoint& screen) override;
    int Update(int ms) override;

    void SetState(int state);
    // In state 0, before moving: whether the car must stand and wait for its building.
    bool CheckWait();

    cAnimation mOpenAnim;
    int32_t mState = CAR_STATE_TO_BUILDING;
    sPoint mEnterShift;
    cMan* mMen[ACTIVE_CAR_MEN_MAX] = {};
    cMan* mManQueue[ACTIVE_CAR_MEN_MAX] = {};
    int32_t mMenLaunched = 0;
    int32_t mMenQueued = 0;
    sPoint mMenEmitPos;

private:
    void UpdateState(int ms);
    void BackOut();
    void HeadHome();
    void LeaveBuilding();
};
