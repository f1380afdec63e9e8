#pragma once
// Seams for the traffic tests: stub cars over the real base classes, a car and man factory over
// them, a step driver for an objects set, and small sprites for draw tests.

#include "map/activecar.h"
#include "map/casualcar.h"
#include "map/mapobjectsset.h"
#include "map/road.h"
#include "map/roadroutes.h"
#include "engine/gfx/sprite.h"
#include "support/test_sprite.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Car types of the stub factory.
enum eStubCarType : int {
    STUB_CAR_PLAIN = 0,  // cStubCar
    STUB_CAR_ACTIVE = 1, // cStubActiveCar
    STUB_CAR_CASUAL = 2, // cCasualCar
    STUB_CAR_TYPES = 3,
};
constexpr float STUB_VELOCITY = 5.0f;
// The open truck of a stub active car: 100 ms in 4 frames, no sprite.
constexpr int STUB_OPEN_TIME = 100;
constexpr int STUB_OPEN_FRAMES = 4;

// Every car the stubs destroyed, in order (the set's pools and its own clean-up included).
inline std::vector<const cCar*>& destroyedCars()
{
    static std::vector<const cCar*> cars;
    return cars;
}

// A plain car: never works anywhere; counts its updates and tells whether it was listed when it
// was first placed.
class cStubCar : public cCar {
public:
    ~cStubCar() override { destroyedCars().push_back(this); }
    bool FinishWorkAt(cBuilding*) override { return false; }
    int Update(int ms) override
    {
        ++mUpdates;
        return cCar::Update(ms);
    }
    void SetPos(const sPoint& pos) override
    {
        mListedAtSetPos = IsListed();
        cCar::SetPos(pos);
    }
    bool IsListed() const
    {
        return mSet && std::find(mSet->mCars.begin(), mSet->mCars.end(), this) != mSet->mCars.end();
    }

    int mUpdates = 0;
    bool mListedAtSetPos = false;
};

// A task car that records every slot call, lets its men out at once (mLetMenOut) and ends its work
// when asked, or by itself after its first work step (mAutoEndWork).
class cStubActiveCar : public cActiveCar {
public:
    ~cStubActiveCar() override { destroyedCars().push_back(this); }

    void Reset() override { Call("Reset"), cActiveCar::Reset(); }
    bool FinishWorkAt(cBuilding* b) override
    {
        Call("FinishWorkAt");
        return cActiveCar::FinishWorkAt(b);
    }
    void LaunchAt(int node, int second, const sPoint& p) override
    {
        Call("LaunchAt");
        mListedAtLaunch = mSet && std::find(mSet->mCars.begin(), mSet->mCars.end(), this) != mSet->mCars.end();
        cActiveCar::LaunchAt(node, second, p);
    }
    void OnNodeReached() override { Call("OnNodeReached"), cActiveCar::OnNodeReached(); }
    void OnReachStop() override { Call("OnReachStop"), cActiveCar::OnReachStop(); }
    void OnAtBuilding() override { Call("OnAtBuilding"); }
    void OnWorkDone() override
    {
        Call("OnWorkDone");
        SetState(CAR_STATE_CLOSING);
    }
    void Work(int) override
    {
        Call("Work");
        if (mState == CAR_STATE_AT_BUILDING && mLetMenOut)
            SetState(CAR_STATE_WORKING);
        else if (mState == CAR_STATE_WORKING && mAutoEndWork)
            EndWork();
    }
    void OnAtGate() override { Call("OnAtGate"), cActiveCar::OnAtGate(); }
    void OnNearHome() override { Call("OnNearHome"); }
    void OnGone() override { Call("OnGone"); }
    void OnParked() override { Call("OnParked"), cActiveCar::OnParked(); }
    void OnBackHome(cBuilding*) override { Call("OnBackHome"); }
    void OnLeaveBuilding() override { Call("OnLeaveBuilding"); }
    void OnLeaveGarage() override { Call("OnLeaveGarage"); }

    // Ends the work the way the map does: through the set's search for the building's car.
    bool EndWork() { return mSet && mSet->FindObject(mBuilding) == this; }

    size_t CallCount(const std::string& name) const { return size_t(std::count(mCalls.begin(), mCalls.end(), name)); }
    // The calls with repeats of the same call in a row merged, leaving out the given ones.
    std::vector<std::string> CallRuns(const std::vector<std::string>& skip = {}) const
    {
        std::vector<std::string> runs;
        for (const std::string& c : mCalls)
            if (std::find(skip.begin(), skip.end(), c) == skip.end() && (runs.empty() || runs.back() != c))
                runs.push_back(c);
        return runs;
    }

    std::vector<std::string> mCalls;
    bool mLetMenOut = true;
    bool mAutoEndWork = true;
    bool mListedAtLaunch = false;

private:
    void Call(const char* name) { mCalls.emplace_back(name); }
};

// The factory over the stubs: type 0 plain, 1 active, 2 casual; speed 5 for all.
inline cCar* stubCreateCar(int type)
{
    cCar* car = nullptr;
    if (type == STUB_CAR_PLAIN)
        car = new cStubCar;
    else if (type == STUB_CAR_ACTIVE) {
        auto* active = new cStubActiveCar;
        active->mOpenAnim.mTimeTotal = STUB_OPEN_TIME;
        active->mOpenAnim.mFrames = STUB_OPEN_FRAMES;
        car = active;
    } else if (type == STUB_CAR_CASUAL)
        car = new cCasualCar;
    if (!car)
        return nullptr;
    car->mType = type;
    car->mVelocity = STUB_VELOCITY;
    return car;
}

// Men come with the walking men; until then the set is given a factory that makes none.
inline cMan* stubCreateMan(int)
{
    return nullptr;
}

inline std::unique_ptr<cMapObjectsSet> makeStubSet(int carTypes = STUB_CAR_TYPES)
{
    return std::make_unique<cMapObjectsSet>(stubCreateCar, carTypes, stubCreateMan, 0);
}

// The step driver: the set's update in the game's 25 ms steps.
constexpr int STEP_MS = 25;

inline void stepSet(cMapObjectsSet& set, int steps)
{
    for (int i = 0; i < steps; ++i)
        set.Update(STEP_MS);
}

// Steps until the condition holds after a step; the number of steps taken, or -1 when it still
// does not hold after the limit.
inline int runUntil(cMapObjectsSet& set, const std::function<bool()>& done, int limit = 5000)
{
    for (int i = 1; i <= limit; ++i) {
        set.Update(STEP_MS);
        if (done())
            return i;
    }
    return -1;
}

// The updates a segment takes at a speed: the step 1 / (length / speed) summed in single
// precision until it reaches 1 (so 200 pixels at 5 take 41, not 40).
inline int updatesFor(float length, float velocity = STUB_VELOCITY)
{
    const float step = velocity / length;
    float t = 0.0f;
    int n = 0;
    while (t < 1.0f) {
        t += step;
        ++n;
    }
    return n;
}

// A road of the given points and both-way edges, routes computed.
inline void buildSmallRoad(cRoad& road, const std::vector<std::pair<int, int>>& points,
                           const std::vector<std::pair<int, int>>& edges)
{
    for (const auto& [x, y] : points) {
        cRoadNode node;
        node.mX = x;
        node.mY = y;
        node.mType = ROAD_NODE_PLAIN;
        road.AddNode(node);
    }
    road.AllocMatrices();
    for (const auto& [a, b] : edges) {
        const int length = roadDistance(road.GetNode(a), road.GetNode(b));
        road.SetEdge(a, b, length, false);
        road.SetEdge(b, a, length, false);
    }
    computeRoutes(road);
}

// An animation showing the sprite in one frame, owned by nobody (the test frees the sprite).
inline cAnimation testAnim(CSprite* sprite)
{
    cAnimation anim;
    anim.mTimeTotal = 100;
    anim.mFrames = 1;
    setAnimSprite(&anim, sprite);
    anim.mSpriteNotOwned = true;
    return anim;
}
