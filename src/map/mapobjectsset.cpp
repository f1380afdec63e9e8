/*
 * Runs the life of the map's cars: GetCar hands out a pooled or new car, AddCar numbers and lists
 * it, and Update moves the listed cars, then returns those marked mRemove through ReleaseCar.
 * Pools own their cars, while a car made once its pool is empty belongs to nobody, so the set
 * deletes it on release or destruction. Buildings are shared through a monitor that queues cars,
 * entered by ReserveBuilding and left by ReleaseBuilding.
 */
#include "map/mapobjectsset.h"

#include <algorithm>
#include <vector>

#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/road.h"

cMapObjectsSet::cMapObjectsSet(tCarFactory createCar, int carTypes, tManFactory createMan, int manTypes)
    : mCreateCar(std::move(createCar)), mCreateMan(std::move(createMan)), mCarTypes(carTypes), mManTypes(manTypes)
{
    // Needs the factory and mCarTypes already set by the initialisers above.
    FillPools();
    getCarBlinkPulse().Start();
}

cMapObjectsSet::~cMapObjectsSet()
{
    // Ownership is asked of the pools, so this must run while they still exist.
    DeleteUnpooledCars();
    mCars.clear();
}

// Cars made on demand and still on the map belong to no pool: the pools only free their own.
void cMapObjectsSet::DeleteUnpooledCars()
{
    std::vector<cCar*> unpooled;
    for (cCar* car : mCars) {
        const bool pooled = IsPoolType(car->mType) && mCarPools[car->mType].Owns(car);
        // A car listed twice is collected once, so it is not deleted twice.
        if (!pooled && std::find(unpooled.begin(), unpooled.end(), car) == unpooled.end())
            unpooled.push_back(car);
    }
    for (cCar* car : unpooled)
        delete car;
}

bool cMapObjectsSet::IsPoolType(int carType) const
{
    return carType >= 0 && carType < MAP_OBJECT_POOLS_MAX && carType < mCarTypes;
}

void cMapObjectsSet::FillPools()
{
    if (!ASSERT(mCreateCar != nullptr))
        return;
    // The kinds table refuses types past the pools; no pool past them is filled.
    const int types = std::min(mCarTypes, MAP_OBJECT_POOLS_MAX);
    // Three car types mean 300 cars built up front; twelve types still fill ten pools, 1000 cars.
    for (int t = 0; t < types; ++t)
        for (int i = 0; i < CAR_POOL_SIZE; ++i)
            mCarPools[t].Add(mCreateCar(t));
}

cCar* cMapObjectsSet::GetCar(int carType)
{
    if (!CHECK_TEXT(carType >= 0 && carType < MAP_OBJECT_POOLS_MAX, "carType < MAP_OBJECT_POOLS_MAX"))
        return nullptr;
    if (!CHECK_TEXT(carType < mCarTypes, "carType < mCarTypes"))
        return nullptr;
    if (cCar* car = mCarPools[carType].Take())
        return car;
    if (!ASSERT(mCreateCar != nullptr))
        return nullptr;
    return mCreateCar(carType);
}

void cMapObjectsSet::AddCar(cCar* car, bool launch, int a, int b, const sPoint& point)
{
    if (!ASSERT(car != 0))
        return;
    car->mId = takeCarId();
    car->AttachObserversOf(this);
    car->mSet = this;
    if (!launch) {
        car->Start();
        mCars.push_back(car);
    } else {
        mCars.push_back(car);
        car->LaunchAt(a, b, point);
    }
}

void cMapObjectsSet::ReleaseCar(cCar* car)
{
    // Observers go before pooling, because AddCar attaches them again on the next use.
    car->DetachAll();
    if (CHECK_TEXT(IsPoolType(car->mType), "carType < MAP_OBJECT_POOLS_MAX"))
        mCarPools[car->mType].Release(car); // a car of no node is reported and deleted there
    else
        delete car;
}

void cMapObjectsSet::Update(int ms)
{
    for (cCar* car : mCars)
        static_cast<cMapObject*>(car)->Update(ms);
    // Removal waits for a second pass, so the moving loop above never walks over an erased entry.
    for (auto it = mCars.begin(); it != mCars.end();) {
        cCar* car = *it;
        if (!car->mRemove) {
            ++it;
            continue;
        }
        // Erased before the release, which may delete the car; erase gives the next position.
        it = mCars.erase(it);
        ReleaseCar(car);
    }
    getCarBlinkPulse().Update(ms);
}

void cMapObjectsSet::AddBuilding(cBuilding* building)
{
    mBuildingsMonitor.AddResource(building);
}

bool cMapObjectsSet::ReserveBuilding(cBuilding* building, cCar* car)
{
    if (!ASSERT(building != 0))
        return false;
    return mBuildingsMonitor.Enter(building, car);
}

void cMapObjectsSet::ReleaseBuilding(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    mBuildingsMonitor.Leave(building);
}

cCar* cMapObjectsSet::FindObject(cBuilding* building)
{
    // FinishWorkAt ends the work it finds, so the search stops at the first success and later cars
    // are not asked.
    for (cCar* car : mCars)
        if (car->FinishWorkAt(building))
            return car;
    return nullptr;
}

void cMapObjectsSet::RetargetCars(int a, int b)
{
    for (cCar* car : mCars)
        if (car->mSecondDest == a)
            car->mSecondDest = b;
}

bool cMapObjectsSet::IsCarBlocked(cCar* car)
{
    if (!ASSERT(car != 0))
        return false;
    // A car at its building drives through; the blocked mark it may carry goes with it.
    bool blocked = false;
    // The set's road wins over the car's own; with neither, the car counts as not blocked.
    const cRoad* road = mRoad ? mRoad : car->mRoad;
    if (!car->mHoldsBuilding && road) {
        const sPoint at{int(car->mPosF.x), int(car->mPosF.y)};
        blocked = road->IsNearObstacle(car->mCurNode, car->mNextNode, at, car->mRadius);
    }
    car->SetBlocked(blocked);
    return blocked;
}

void cMapObjectsSet::PostCasualCarDisappear(cCar* car)
{
    // The event lives on the stack, so a receiver must not keep its address after Notify returns.
    cMapEvent event(MAP_EVENT_CASUAL_CAR_DISAPPEAR);
    event.mCar = car;
    Notify(&event);
}
