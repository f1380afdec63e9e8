#pragma once
// The map's registry of moving objects: the cars on the road in the order added, a pool of ready
// cars per car type, and one queue of cars per building so that one car at a time works there.
// Every car added gets the set's observers, so its events reach the map and the game directly.

#include <functional>
#include <list>

#include "engine/core/vec2.h"
#include "framework/memorypool.h"
#include "framework/monitor.h"
#include "framework/observer.h"
#include "map/car.h"

class cBuilding;
class cMan;
class cRoad;

constexpr int MAP_OBJECT_POOLS_MAX = 10;
constexpr int CAR_POOL_SIZE = 100;
constexpr int MAN_POOL_SIZE = 30;

// Car type -> new car, man type -> new man; the caller owns what they make.
using tCarFactory = std::function<cCar*(int carType)>;
using tManFactory = std::function<cMan*(int manType)>;

class cMapObjectsSet : public ISubject {
public:
    cMapObjectsSet(tCarFactory createCar, int carTypes, tManFactory createMan, int manTypes);
    ~cMapObjectsSet() override;
    cMapObjectsSet(const cMapObjectsSet&) = delete;
    cMapObjectsSet& operator=(const cMapObjectsSet&) = delete;

    void FillPools();
    void SetRoad(cRoad* road) { mRoad = road; }
    // A free car of the type's pool, else a new one; null (reported) for a type without a pool.
    cCar* GetCar(int carType);
    // Numbers the car and gives it the observers; then starts and lists it, or lists and launches
    // it standing at the point (node a, second destination b).
    void AddCar(cCar* car, bool launch, int a, int b, const sPoint& point);
    // Every car moves, then the flagged ones go back to their pools; then the shared pulse.
    void Update(int ms);

    void AddBuilding(cBuilding* building);
    // Queues the car at the building; true when another car is ahead.
    bool ReserveBuilding(cBuilding* building, cCar* car);
    // The front car leaves; the next one holds the building.
    void ReleaseBuilding(cBuilding* building);
    // The first car that works at the building (its work ends then).
    cCar* FindObject(cBuilding* building);
    void RetargetCars(int a, int b);
    bool IsCarBlocked(cCar* car);
    void PostCasualCarDisappear(cCar* car);

    int GetCarTypesCount() const { return mCarTypes; }
    int GetManTypesCount() const { return mManTypes; }

    cMonitor<cCar, &cCar::mIsWaiting, &cCar::mHoldsBuilding> mBuildingsMonitor;
    std::list<cCar*> mCars;
    cMemoryPool<cCar, CAR_POOL_SIZE> mCarPools[MAP_OBJECT_POOLS_MAX];
    cRoad* mRoad = nullptr;

private:
    bool IsPoolType(int carType) const;
    void ReleaseCar(cCar* car);
    void DeleteUnpooledCars();

    tCarFactory mCreateCar;
    tManFactory mCreateMan;
    int mCarTypes = 0;
    int mManTypes = 0;
};
