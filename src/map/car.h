#pragma once
// A vehicle on the road graph. It never searches: at every node it takes the road's precomputed
// next hop toward its destination and drives a straight segment to it, one step per update. While
// an obstacle blocks it, it glows with the pulse all cars share and honks at intervals.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"
#include "map/mapobject.h"

class cBuilding;
class cMapObjectsSet;
class cRoad;

// Direction slots of a car's body and glow animations.
constexpr int ANIM_MAX = 4;
constexpr int CAR_BEEP_PERIOD = 4500;
// While starting, a car is drawn this far to the left.
constexpr int CAR_START_SHIFT = 20;

// The car ids: one counter for the whole program, pre-incremented (the first car is 1). The map's
// dispatch numbers its cars from it too.
extern int gb_CarIdCounter;
int takeCarId();

// The direction slot of a heading in degrees (0 along +x, 90 down the screen).
int carSectorOfAngle(float degrees);

class cCar : public ISubject, public cMapObject {
public:
    cCar();
    ~cCar() override;
    cCar(const cCar&) = delete;
    cCar& operator=(const cCar&) = delete;

    // Back to the pool's state.
    virtual void Reset();
    // Whether the car works at the building (and, for a task car, ends that work).
    virtual bool FinishWorkAt(cBuilding* building) = 0;
    // Puts the car standing at a point; nothing for a plain car.
    virtual void LaunchAt(int node, int secondDest, const sPoint& point);
    // The next segment of the route.
    virtual void OnNodeReached();

    void Draw(const sPoint& screen) override;
    // 1 when the car moved this step.
    int Update(int ms) override;

    // Puts the car on the start node heading for the destination; the caller then adds it to the set.
    void Launch(int start, int dest, int secondDest);
    // Moves the car off its gate once per launch and marks it as starting.
    void Start();
    void SetAnimation(int slot, const cAnimation& body, const cAnimation& glow);
    void MoveTo(const sVec2& end, const sVec2& start, float velocity);
    void Step(bool checkObstacles);
    sPoint GetNodePoint(int node) const;
    // The point at that distance from node a toward node b.
    sVec2 GetPointBefore(int a, int b, float distance) const;
    bool IsSegmentDone() const { return mT >= 1.0f; }
    void SetBlocked(bool blocked);
    // Pixels per update step to cover the distance in the period.
    static float SetVelocityForPeriod(float distance, int periodMs);

    int32_t mId = 0;
    int32_t mType = 0;
    int32_t mCurAnim = 0;
    cAnimation mAnims[ANIM_MAX];
    cAnimation mGlowAnims[ANIM_MAX];
    bool mIsHidden = false;
    sVec2 mPosF; // exact position; the map object's mPos is its truncation
    float mVelocity = 0.0f;
    cMapObjectsSet* mSet = nullptr;
    cRoad* mRoad = nullptr;
    cBuilding* mBuilding = nullptr;
    bool mBuildsOwnGarage = false;
    sVec2 mAxisX;
    sVec2 mAxisY;
    bool mIsStarting = false;
    int32_t mCurNode = 0;
    int32_t mNextNode = 0;
    int32_t mDestNode = 0;
    int32_t mSecondDest = 0;
    sVec2 mSegStart;
    sVec2 mSegEnd;
    float mT = 0.0f;
    float mStep = 0.0f;
    float mStopDistance = 0.0f;
    float mParkDistance = 0.0f;
    float mWaitDistance = 0.0f;
    float mStartOffset = 0.0f;
    bool mIsWaiting = false;
    bool mHoldsBuilding = false;
    bool mIsFrozen = false;
    bool mRemove = false;
    float mRadius = 0.0f;
    bool mIsBlocked = false;
    cTimer mBeepTimer;
    // The start offset was applied in this launch: the provider and the map both start a garage car.
    bool mIsStartMoved = false;

protected:
    CSprite* CurrentSprite() const;
    void TakeSizeFromSprite();
    int SafeSlot() const;
    void PostBeep();
};

// Adds a value of -50..49 to x and to y, from two steps of the game's generator.
sPoint randomJitter(const sPoint& point);

// The glow pulse every blocked car shows: alpha 0 -> 255 -> 0 and scale 1.0 -> 1.05 -> 1.0, both
// restarted together. The objects set starts it and advances it once per step.
class cCarBlinkPulse {
public:
    void Start();
    void Update(int ms);
    int Alpha() const;
    float Scale() const;

    cTwoStageValue mAlpha;
    cTwoStageValue mScale;
};

cCarBlinkPulse& getCarBlinkPulse();
