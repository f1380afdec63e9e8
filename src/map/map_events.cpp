// What the map does with the events of its buildings, cars, providers, player, effects and minimap.

#include "map/map.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "map/fx_effects.h"
#include "map/servicecar.h"

// The slot of a car's work action; a car without one is a demolition car of slot 3.
static int slotOfAction(int action)
{
    return action == WORK_ACTION_NONE ? 3 : serviceToQueueIndex(action);
}

bool cMap::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    if (auto* map = dynamic_cast<cMapEvent*>(event))
        OnMapEvent(map);
    else if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event))
    {
        if (market->mKind == MARKET_EVENT_MONEY)
            OnMoneyChanged(market->mValue);
    }
    else if (auto* fx = dynamic_cast<cFxEvent*>(event))
    {
        if (fx->mKind == FX_EVENT_SMOKE)
            AddFx(new cFxSmoke(fx->mX, fx->mY));
        else if (fx->mKind == FX_EVENT_PUDDLE)
            AddRandomPuddle();
    }
    else if (auto* camera = dynamic_cast<cCameraEvent*>(event))
    {
        if (camera->mKind == CAMERA_EVENT_MOVED)
            SetCameraRel(camera->mRelX, camera->mRelY);
    }
    return false;
}

void cMap::OnMapEvent(cMapEvent* event)
{
    cServiceCar* serviceCar = dynamic_cast<cServiceCar*>(event->mCar);
    switch (event->mKind)
    {
    case MAP_EVENT_BUILDING_UPGRADED:
        OnBuildingUpgraded(event->mBuilding);
        break;
    case MAP_EVENT_BUILDING_BUILD:
        OnGarageBuilt(event->mBuilding);
        break;
    case MAP_EVENT_BUILDING_PLAN_DEMOLISH:
        OnGaragePlannedDemolish(event->mBuilding, event->mBuildingType);
        break;
    case MAP_EVENT_SERVICE_CAR_OUT:
        mProviders.EnqueueCar(event->mProvider, serviceCar);
        break;
    case MAP_EVENT_SERVICE_CAR_DISAPPEAR:
        // Only a slot with a garage takes the car back in.
        mProviders.OnCarDisappeared(event->mProvider);
        break;
    case MAP_EVENT_SERVICE_CAR_MOVE_FROM_BUILDING:
        OnCarLeftBuilding(event->mCar, event->mBuilding);
        break;
    case MAP_EVENT_SERVICE_CAR_LAUNCH:
        RegisterServiceCar(serviceCar);
        break;
    case MAP_EVENT_SERVICE_CAR_FREE:
        // A car that built its own garage was counted back when it left it: it is no free car.
        if (!serviceCar || !serviceCar->mBuildsOwnGarage)
            mProviders.FreeCar(event->mProvider, serviceCar);
        break;
    case MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE:
        mProviders.RemoveFreeCar(serviceCar, event->mProvider);
        break;
    case MAP_EVENT_CLIENT_CAR_ARRIVE:
        if (event->mBuilding)
            event->mBuilding->SetClientSettled();
        break;
    case MAP_EVENT_NO_MORE_PROVIDER_CARS:
    case MAP_EVENT_PROVIDER_CARS_FREE:
        ISubject::Notify(event);
        break;
    case MAP_EVENT_OBSTACLE_REMOVER_START:
        mRoadObstacles[size_t(event->mArg)].mState = OBSTACLE_STATE_REMOVING;
        break;
    case MAP_EVENT_OBSTACLE_REMOVER_FIN:
        RemoveObstacle(event->mArg);
        break;
    case MAP_EVENT_BUILDING_RESET_AUTORENT:
        RecallAutoRentCars(event->mBuilding);
        break;
    default:
        break;
    }
}

void cMap::OnBuildingUpgraded(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // The car working there ends its work; a builder of its own garage now counts as the garage's.
    cCar* worker = mObjects.FindObject(building);
    if (!worker)
        MarkWorkOver(building);
    auto* car = dynamic_cast<cServiceCar*>(worker);
    if (car && car->mBuildsOwnGarage)
        mProviders.OnGarageCarOut(slotOfAction(car->mAction));
}

// A work shorter than the men's walk to the door: their car ends it once they are in.
void cMap::MarkWorkOver(cBuilding* building)
{
    for (cCar* c : mObjects.mCars) {
        auto* car = dynamic_cast<cServiceCar*>(c);
        if (car && car->mBuilding == building && !car->mRemove &&
            (car->mState == CAR_STATE_OPENING || car->mState == CAR_STATE_AT_BUILDING)) {
            car->mIsWorkOver = true;
            return;
        }
    }
}

void cMap::OnGarageBuilt(cBuilding* building)
{
    if (!building)
        return;
    const int slot = buildingToProviderIndex(building->mType);
    if (slot != PROVIDER_SLOT_NONE)
        mProviders.AttachBuilding(slot, building);
}

// The demolition may already have reset the plot: the event's type says what stood there.
void cMap::OnGaragePlannedDemolish(cBuilding* building, int type)
{
    if (!building)
        return;
    const int slot = buildingToProviderIndex(type != BUILDING_NONE ? type : building->mType);
    if (slot == PROVIDER_SLOT_NONE)
        return;
    mProviders.DetachBuilding(slot);
    // Cars on their way home to the garage go to the nearest exit instead.
    const int end = FindNearestProviderNode(slot, building->mNode, false);
    if (end >= 0)
        mObjects.RetargetCars(building->mNode, end);
}

void cMap::OnMoneyChanged(int money)
{
    for (cBuilding* building : mBuildings)
        if (building && building->mState == BUILDING_STATE_GROUND)
            building->mIsAffordable = money >= getGroundCost(building->mGroundType) ? 1 : 0;
}
