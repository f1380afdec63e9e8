/*
 * Turns single key presses into rain, an obstacle remover, a client's visit or a service car on an
 * open map, and then plays out what follows from them. A press only starts things; the rest is
 * driven by Update and by events from the map's objects. An arriving service car is queued by
 * OnEvent, and Update starts the building's work once the car is ready. Visits wait in a list
 * until their time is up and their car has arrived.
 */
#include "map/mapview_keys.h"

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/random.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "map/activecar.h"
#include "map/clientcar.h"
#include "map/map.h"
#include "map/road.h"
#include "tables/clientsmanager.h"

cMapViewKeys::cMapViewKeys(cMap* map) : mMap(map)
{
    if (!mMap)
        return;
    // As the level does: the special buildings take cars one at a time and tell when their work ends.
    for (cBuilding* b : mMap->mBuildings)
        if (b && isBuildingService(b->mType))
        {
            b->Attach(mMap);
            b->AttachObserversOf(mMap);
            mMap->mObjects.AddBuilding(b);
        }
    // The cars' arrivals come through the objects set.
    mMap->mObjects.Attach(this);
}

cMapViewKeys::~cMapViewKeys()
{
    if (!mMap)
        return;
    // A car may still list this object as an observer and can outlive it, so it is taken off here.
    // The break follows Detach at once, since Detach changes the list being walked.
    for (cCar* car : mMap->mObjects.mCars)
        for (IObserver* o : car->mObservers)
            if (o == this)
            {
                car->Detach(this);
                break;
            }
    mMap->mObjects.Detach(this);
}

bool cMapViewKeys::OnKey(int key)
{
    if (!mMap)
        return false;
    switch (key)
    {
    case MAP_VIEW_KEY_RAIN:
        mMap->StartRain();
        return true;
    case MAP_VIEW_KEY_REMOVER:
        SendRemover();
        return true;
    case MAP_VIEW_KEY_CLIENT:
        SendClient();
        return true;
    case MAP_VIEW_KEY_SERVICE:
        SendService();
        return true;
    default:
        return false;
    }
}

void cMapViewKeys::SendRemover()
{
    // One press clears one obstacle: the lowest slot that is active and free.
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        if (mMap->mRoad && mMap->mRoad->GetObstacleSlot(slot).mIsActive && mMap->IsObstacleFree(slot))
        {
            mMap->SendObstacleRemover(slot);
            return;
        }
}

void cMapViewKeys::SendClient()
{
    std::vector<cBuilding*> plots;
    for (cBuilding* b : mMap->mBuildings)
        if (b && b->mType == BUILDING_NONE && !b->mIsHidden)
            plots.push_back(b);
    if (plots.empty())
        return;
    sVisit visit;
    // Scales a 15-bit draw to 1..CLIENT_TYPES_MAX: 0 gives 1 and 0x7FFF gives the maximum.
    visit.mType = 1 + rndNext15() * CLIENT_TYPES_MAX / 0x8000;
    visit.mBuilding = plots[size_t(rndNext15()) % plots.size()];
    // The client is on the heap, so the bare pointer handed to the map stays good when the visit
    // moves into mVisits.
    visit.mClient = std::make_unique<cClient>(visit.mType, getClientIcon(visit.mType));
    mMap->LaunchClientCar(visit.mClient.get(), visit.mType, visit.mBuilding);
    mVisits.push_back(std::move(visit));
    ++mClientsSent;
}

void cMapViewKeys::SendService()
{
    std::vector<cBuilding*> specials;
    for (cBuilding* b : mMap->mBuildings)
        if (b && isBuildingService(b->mType))
            specials.push_back(b);
    if (specials.empty())
        return;
    // Successive presses go round the specials: with three of them, counts 2 and 3 pick the last
    // and the first.
    cBuilding* building = specials[size_t(mNextSpecial++) % specials.size()];
    const int services[] = {MAP_VIEW_SERVICE};
    mMap->SendServiceCar(MAP_VIEW_SERVICE_SLOT, MAP_VIEW_SERVICE_ACTION, services, 1, false, building);
    ++mServicesSent;
}

void cMapViewKeys::Update(int ms)
{
    // The work starts with the workers in: a work that ended before them would leave the car waiting.
    for (auto it = mArrivals.begin(); it != mArrivals.end();)
    {
        if (it->mCar->mState != CAR_STATE_WORKING)
        {
            ++it;
            continue;
        }
        it->mBuilding->StartWork(it->mAction, MAP_VIEW_WORK_TIME);
        it = mArrivals.erase(it);
    }
    for (sVisit& visit : mVisits)
    {
        if (visit.mHasLeft)
            continue;
        // The time runs from the launch, not the arrival: 30 ms left and a step of 50 give -20,
        // and it goes on falling until the car is in. mHasLeft then makes the departure happen
        // once.
        visit.mLeftMs -= ms;
        // He leaves once his car has brought him in.
        const cClientCar* car = mMap->FindClientCar(visit.mClient.get(), visit.mBuilding);
        if (visit.mLeftMs <= 0 && car && car->mHasArrived)
        {
            mMap->AddClientManToCar(visit.mBuilding, visit.mClient.get(), visit.mType);
            visit.mHasLeft = true;
        }
    }
}

bool cMapViewKeys::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    auto* map = dynamic_cast<cMapEvent*>(event);
    auto* car = map ? dynamic_cast<cActiveCar*>(map->mCar) : nullptr;
    // Other events and cars that are not a cActiveCar fail the casts and are ignored. The arrival
    // is only queued, because the car may not be in its working state yet.
    if (map && map->mKind == MAP_EVENT_SERVICE_CAR_ARRIVE && map->mBuilding && car)
        mArrivals.push_back({map->mBuilding, car, map->mAction});
    return false;
}
