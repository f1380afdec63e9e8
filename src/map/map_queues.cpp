// The map's automatic rent and repair rings, served one building per update while the provider slot
// has a car to spare, and its building messages.

#include "map/map.h"

#include "buildings/building.h"
#include "engine/core/report.h"

constexpr int AUTO_RENT_SLOT = 2;
constexpr int AUTO_REPAIR_SLOT = 4;
constexpr int AUTO_RENT_SERVICE = 22;
constexpr int AUTO_REPAIR_SERVICE = 21;

void cMap::AddAutoRentBuilding(cBuilding* building)
{
    // A settled tenant's rent is what the ring collects: only a house without one is reported.
    if (building)
        CHECK_TEXT(building->mClientOwner != nullptr, "building->IsClientRent()");
    mAutoRentQueue.Push(building);
}

void cMap::AddAutoRepairBuilding(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    mAutoRepairQueue.Push(building);
}

// A free garage car, or room for one more car on the map.
static bool hasCarToSpare(const cProvider& providers, int slot)
{
    return providers.GetFreeCarsCount(slot) > 0 || providers.GetCarsOnMap(slot) < providers.GetCarsMax(slot);
}

void cMap::PopAutoRent()
{
    if (!hasCarToSpare(mProviders, AUTO_RENT_SLOT))
        return;
    cBuilding* building = mAutoRentQueue.Pop();
    // A building whose client left before its turn is dropped.
    if (!building || !building->mClientOwner)
        return;
    building->mIsAutoRent = 1;
    const int services[] = {AUTO_RENT_SERVICE};
    SendServiceCar(AUTO_RENT_SLOT, WORK_ACTION_AUTORENT, services, 1, false, building);
}

void cMap::PopAutoRepair()
{
    if (!hasCarToSpare(mProviders, AUTO_REPAIR_SLOT))
        return;
    cBuilding* building = mAutoRepairQueue.Pop();
    if (!building || !building->mIsBroken || building->mIsRepairPlanned ||
        building->mState == BUILDING_STATE_WORKING)
        return;
    building->PlanRepair();
    const int services[] = {AUTO_REPAIR_SERVICE};
    SendServiceCar(AUTO_REPAIR_SLOT, WORK_ACTION_REPAIR, services, 1, false, building);
}

void cMap::AddMessage(cBuilding* building, cFx* fx, int delay)
{
    mMessages.AddMessage(building, fx, delay);
}

void cMap::AddMessage(int key, cFx* fx, int delay)
{
    mMessages.AddMessage(key, fx, delay);
}
