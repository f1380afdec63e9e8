#pragma once
// Seams for the task-car tests: a factory of the real service, client, demolition and remover
// cars and of walking men, all with stub animations; the smoke period the men read; and routines
// that play the game's part in a car's life (ending the building's work, the client leaving, the
// provider opening its gate) so each car's whole life runs in a test.

#include "buildings/building.h"
#include "map/car_fixtures.h"
#include "map/clientcar.h"
#include "map/demolishcar.h"
#include "map/man.h"
#include "map/mapobjectsset.h"
#include "map/obstacleremovercar.h"
#include "map/road_fixtures.h"
#include "map/servicecar.h"
#include "support/event_recorder.h"
#include "tables/balance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum eTrafficCarType : int {
    TRAFFIC_SERVICE = 0,
    TRAFFIC_CLIENT = 1,
    TRAFFIC_DEMOLISH = 2,
    TRAFFIC_REMOVER = 3,
    TRAFFIC_CAR_TYPES = 4,
};
enum eTrafficManType : int {
    TRAFFIC_WORKER = 0,
    TRAFFIC_CLIENT_MAN = 1,
    TRAFFIC_MAN_TYPES = 2,
};

constexpr float TRAFFIC_CAR_VELOCITY = 5.0f;
constexpr float TRAFFIC_MAN_SPEED = 2.0f;
// Where men leave a car, relative to it.
constexpr sPoint TRAFFIC_MEN_EMIT{10, -5};
// The open truck: 100 ms in 4 frames, no sprite.
constexpr int TRAFFIC_OPEN_TIME = 100;
constexpr int TRAFFIC_OPEN_FRAMES = 4;
constexpr int TRAFFIC_SMOKE_PERIOD = 2500;

// Every man the factory made that was destroyed, in order.
inline std::vector<const cMan*>& destroyedMen()
{
    static std::vector<const cMan*> men;
    return men;
}

class cCountedMan : public cMan {
public:
    ~cCountedMan() override { destroyedMen().push_back(this); }
};

// A man animation of slot s lasts 100 * (s + 1) ms, so the slot a man shows can be told apart.
inline cMan* trafficCreateMan(int type)
{
    if (type < 0 || type >= TRAFFIC_MAN_TYPES)
        return nullptr;
    auto* man = new cCountedMan;
    for (int s = 0; s < MAN_ANIMS_MAX; ++s) {
        man->mAnims[s].mTimeTotal = 100 * (s + 1);
        man->mAnims[s].mFrames = 1;
        man->mAnims[s].Set(ANIM_LOOP, true);
    }
    man->mType = type;
    man->mSpeed = TRAFFIC_MAN_SPEED;
    return man;
}

inline cCar* trafficCreateCar(int type)
{
    cActiveCar* car = nullptr;
    if (type == TRAFFIC_SERVICE)
        car = new cServiceCar;
    else if (type == TRAFFIC_CLIENT)
        car = new cClientCar;
    else if (type == TRAFFIC_DEMOLISH)
        car = new cDemolishCar;
    else if (type == TRAFFIC_REMOVER)
        car = new cObstacleRemoverCar;
    if (!car)
        return nullptr;
    car->mOpenAnim.mTimeTotal = TRAFFIC_OPEN_TIME;
    car->mOpenAnim.mFrames = TRAFFIC_OPEN_FRAMES;
    car->mMenEmitPos = TRAFFIC_MEN_EMIT;
    car->mType = type;
    car->mVelocity = TRAFFIC_CAR_VELOCITY;
    return car;
}

inline std::unique_ptr<cMapObjectsSet> makeTrafficSet()
{
    return std::make_unique<cMapObjectsSet>(trafficCreateCar, TRAFFIC_CAR_TYPES, trafficCreateMan, TRAFFIC_MAN_TYPES);
}

// The layout integers with fx_smoke_period, installed while alive.
class cSmokeParams {
public:
    explicit cSmokeParams(int period = TRAFFIC_SMOKE_PERIOD) : mOuter(gb_GameParams)
    {
        mParams.mValues[PARAM_FX_SMOKE_PERIOD] = period;
        gb_GameParams = &mParams;
    }
    ~cSmokeParams() { gb_GameParams = mOuter; }
    cSmokeParams(const cSmokeParams&) = delete;
    cSmokeParams& operator=(const cSmokeParams&) = delete;

private:
    cGameParams mParams;
    cGameParams* mOuter;
};

// The micro road with a traffic set on it, a recorder on the set and the plot the cars go to
// added to it; with smoke, the smoke period is installed for the fixture's whole life.
class cTrafficTest : public ::testing::Test {
protected:
    explicit cTrafficTest(bool withSmoke = false)
        : mParams(withSmoke ? std::optional<cSmokeParams>(std::in_place) : std::nullopt)
    {
    }
    void SetUp() override
    {
        loadMicro(mRoad);
        mSet = makeTrafficSet();
        mSet->SetRoad(&mRoad);
        mSet->Attach(&mRecorder);
        mSet->AddBuilding(&mPlot);
    }
    void TearDown() override { mSet.reset(); }

    // A car of the type bound for the plot along the screen axes, not yet on the road.
    template <class T> T* PlotCar(int type)
    {
        auto* car = static_cast<T*>(mSet->GetCar(type));
        car->mRoad = &mRoad;
        car->mBuilding = &mPlot;
        car->mAxisX = {1.0f, 0.0f};
        car->mAxisY = {0.0f, 1.0f};
        car->mStopDistance = 45.0f;
        car->mParkDistance = 75.0f;
        car->mWaitDistance = 75.0f;
        return car;
    }

    std::optional<cSmokeParams> mParams;
    cRoad mRoad;
    cBuilding mPlot;
    cEventRecorder mRecorder;
    std::unique_ptr<cMapObjectsSet> mSet;
};

// ---------------------------------------------------------------------------------------------
// The game's part

// The building's timed work ends: the map asks the set for the car working there.
inline cCar* endBuildingWork(cMapObjectsSet& set, cBuilding* building)
{
    return set.FindObject(building);
}

// The client leaves his building: his car fades in and takes his man again.
inline void clientLeaves(cMapObjectsSet& set, cClient* client, cBuilding* building, int manType = TRAFFIC_CLIENT_MAN)
{
    cClientCar* car = set.FindClientCar(client, building);
    set.LaunchClientMen(client, building);
    if (car)
        car->QueueMan(set.GetMan(manType));
}

// The provider opens its gate for a car standing there.
inline void openGate(cServiceCar* car)
{
    car->OnLeaveGarage();
}

// Plays a service car's life to its end: the building's work ends after workSteps steps of work
// (state 5 with every man at work, or none), the gate opens after gateSteps steps of waiting. The
// steps taken until the car leaves the set, or -1.
struct sServiceLifePlan {
    int mWorkSteps = 20;
    int mGateSteps = 10;
    // Called after every step with its number.
    std::function<void(int)> mAfterStep;
};

inline bool isListed(const cMapObjectsSet& set, const cCar* car)
{
    return std::find(set.mCars.begin(), set.mCars.end(), car) != set.mCars.end();
}

inline int playServiceLife(cMapObjectsSet& set, cServiceCar* car, const sServiceLifePlan& plan, int limit = 5000)
{
    int working = 0;
    int waiting = 0;
    bool workEnded = false;
    for (int i = 1; i <= limit; ++i) {
        set.Update(STEP_MS);
        if (!isListed(set, car))
            return i;
        if (plan.mAfterStep)
            plan.mAfterStep(i);
        const bool atWork = car->mState == CAR_STATE_WORKING && car->mMenPhase != MEN_PHASE_COMING_BACK;
        if (!workEnded && atWork && ++working >= plan.mWorkSteps) {
            workEnded = endBuildingWork(set, car->mBuilding) == car;
        }
        if (car->IsWaitGate() && ++waiting >= plan.mGateSteps)
            openGate(car);
    }
    return -1;
}
