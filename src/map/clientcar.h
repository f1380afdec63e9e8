#pragma once
// The car that brings a client: it parks at the building, the client walks in and the car fades
// away while he lives there; when he leaves it fades in, takes him back and drives off to a
// client node, where it disappears.

#include "framework/valuetimer.h"
#include "map/activecar.h"

class cClient;

// The fade in or out of a car standing at its building.
constexpr int CLIENT_CAR_FADE_MS = 1000;

class cClientCar : public cActiveCar {
public:
    // Opaque (fade at 255, stopped), not arrived, not leaving, no client; the dispatcher sets
    // mClient and queues the client's man.
    cClientCar();

    void Reset() override;
    // Restores a car standing at its building while its client lives there: invisible, and holding
    // no place in the building's queue.
    void LaunchAt(int node, int secondDest, const sPoint& point) override;
    void OnAtBuilding() override { LetClientOut(); }
    void OnWorkDone() override { SetState(CAR_STATE_CLOSING); }
    void Work(int ms) override;
    void Draw(const sPoint& screen) override;

    // The man of the queue walks between the car and the building's door, in or out.
    void LetClientOut();
    // The client has walked in (the car fades out) or out (the car closes and leaves).
    void OnManDone();
    // The client leaves: the car fades in; the map then queues his man again.
    void LaunchMen();

    cValueTimer mFade;
    bool mIsLeaving = false;
    bool mHasArrived = false;
    cClient* mClient = nullptr;

private:
    void PostAtBuilding(int kind);
};
