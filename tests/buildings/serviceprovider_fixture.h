#pragma once
// A provider with a recorder on it, a clock that moves in the game's 25 ms steps, service cars on
// a two-node road (so that a car let through the gate can head for its home node), and a garage
// building with its window for the slot that needs one.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "building_fixture.h"
#include "buildings/serviceprovider.h"
#include "framework/mapevents.h"
#include "map/car_fixtures.h"
#include "map/servicecar.h"
#include "support/event_recorder.h"

constexpr int TYPE_GARAGE = 11;
constexpr int GARAGE_NODE = 1;
constexpr float GARAGE_GATE_NODE_DELTA = 30.0f;

// A map event as the provider posted it, with the time of the step that posted it.
struct sTimedEvent {
    int mKind = 0;
    int mProvider = 0;
    cCar* mCar = nullptr;
    int mTime = 0;
};

class cTimedRecorder : public IObserver {
public:
    explicit cTimedRecorder(const int& clock) : mClock(clock) {}

    bool OnEvent(cEvent* event) override
    {
        IObserver::OnEvent(event);
        if (auto* e = dynamic_cast<cMapEvent*>(event))
            mEvents.push_back({e->mKind, e->mProvider, e->mCar, mClock});
        return false;
    }

    std::vector<int> Kinds() const
    {
        std::vector<int> kinds;
        for (const sTimedEvent& e : mEvents)
            kinds.push_back(e.mKind);
        return kinds;
    }
    std::vector<const sTimedEvent*> OfKind(int kind) const
    {
        std::vector<const sTimedEvent*> out;
        for (const sTimedEvent& e : mEvents)
            if (e.mKind == kind)
                out.push_back(&e);
        return out;
    }

    std::vector<sTimedEvent> mEvents;

private:
    const int& mClock;
};

// Lets a test put a gate where no public call can, to reach the fallbacks.
class cProviderProbe : public cProvider {
public:
    void ForceGate(int slot, int state) { mGateState[slot] = state; }
    cTimer& GateTimer(int slot) { return mGateTimer[slot]; }
};

class cProviderWorld {
public:
    cProviderWorld()
    {
        buildSmallRoad(mRoad, {{0, 0}, {100, 0}}, {{0, 1}});
        mProvider.Attach(&mEvents);
        mGarage.mType = TYPE_GARAGE;
        mGarage.mNode = GARAGE_NODE;
        cBuildingWnd* wnd = new cBuildingWnd;
        wnd->SetBuilding(&mGarage);
        const cAnimation gate = testAnim(mGateSprite.get());
        wnd->SetGateAnim(&gate, {10, 20});
        mGarage.SetBuildingWnd(wnd);
    }
    ~cProviderWorld() { mProvider.Detach(&mEvents); }

    // A new car of the pool, on the road between its home node and the one beside it.
    cServiceCar* NewCar(int slot = 0)
    {
        mCars.push_back(std::make_unique<cServiceCar>());
        cServiceCar* car = mCars.back().get();
        car->mRoad = &mRoad;
        car->mProvider = slot;
        car->mCurNode = 1;
        car->mDestNode = 0;
        car->mPosF = {100.0f, 0.0f};
        car->mAxisY = {0.0f, 1.0f};
        car->mVelocity = 5.0f;
        return car;
    }
    // The slot's garage building with its car limit.
    void BuildGarage(int slot, int limit)
    {
        mProvider.AttachBuilding(slot, &mGarage);
        mProvider.SetCarsMax(slot, limit);
    }
    const cAnimation& GarageGate() { return mGarage.GetBuildingWnd()->mGateAnim.mAnim; }
    // One update of the given ms each; the garage's gate plays on as the map would update it.
    void Step(int ms, int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            mClock += ms;
            mProvider.Update(ms);
            updateAnim(&mGarage.GetBuildingWnd()->mGateAnim.mAnim, ms);
        }
    }
    // 25 ms steps until the time given.
    void RunTo(int time)
    {
        while (mClock < time)
            Step(STEP_MS);
    }
    // 25 ms steps until the slot's gate is closed with both queues empty; the time, or -1.
    int RunUntilIdle(int slot, int limit = 20000)
    {
        while (mClock < limit) {
            Step(STEP_MS);
            if (mProvider.IsIdle(slot))
                return mClock;
        }
        return -1;
    }

    int mClock = 0;
    cTimedRecorder mEvents{mClock};
    cProviderProbe mProvider;
    cRoad mRoad;
    std::unique_ptr<CSpriteExt> mGateSprite = makeTestSprite(16, 8);
    cBuilding mGarage;
    std::vector<std::unique_ptr<cServiceCar>> mCars;
};
