// The map's construction and destruction, and the observer part.

#include "map/map.h"

#include "buildings/building.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/decor.h"
#include "map/mapobjectsmanager.h"
#include "map/particles.h"
#include "map/road.h"

cMap::cMap(const sPoint& scrPos, const sPoint& size)
    : mObjects(createCar, GetMapObjectsManager().GetCarTypesCount(), createMan,
               GetMapObjectsManager().GetManTypesCount())
{
    ASSERT(0 <= scrPos.x && 0 <= scrPos.y);
    ASSERT(0 < size.x && 0 < size.y);
    SetName("map");
    // The window fields are 16 bits wide, so position and size have to fit in int16_t; mView below
    // keeps the full values.
    mX = static_cast<int16_t>(scrPos.x);
    mY = static_cast<int16_t>(scrPos.y);
    mXs = static_cast<int16_t>(size.x);
    mYs = static_cast<int16_t>(size.y);
    mView.mX = scrPos.x;
    mView.mY = scrPos.y;
    mView.mW = size.x;
    mView.mH = size.y;
    // Both timers begin stopped, so neither runs until it is started.
    mPickTimer.mIsStopped = true;
    mObstacleTimer.mIsStopped = true;
    mBuildings.reserve(20);
}

cMap::~cMap()
{
    if (mMapSprite)
        grReleaseSprite(mMapSprite);
    mMapSprite = nullptr;
    // The observers hear nothing of the teardown.
    DetachAll();
    delete mRoad;
    mRoad = nullptr;
    delete mDecor;
    mDecor = nullptr;
    // ClearFxList takes a reference and so needs a list that exists. It runs before the delete,
    // while the list can still be walked.
    if (mFx)
        ClearFxList(*mFx);
    delete mFx;
    mFx = nullptr;
    // The map owns the buildings and the templates through plain pointers. A building must be in
    // only one of the two lists, and only once, or it would be deleted twice.
    for (cBuilding* b : mBuildings)
        delete b;
    mBuildings.clear();
    for (cBuilding* t : mTemplates)
        delete t;
    mTemplates.clear();
    if (mWeather.mRain.IsActive())
        mWeather.mRain.Stop();
    // The lower particle layer holds the rain's drops and this level's sparkles.
    getLayerParticles(0).Clear();
}

void cMap::PostPlanUpgrade(cBuilding* building, int action)
{
    cMapEvent event(MAP_EVENT_BUILDING_PLAN_UPGRADE);
    event.mBuilding = building;
    // A null building is allowed and is sent as type 0.
    event.mBuildingType = building ? building->mType : 0;
    event.mAction = action;
    event.mArg = 0;
    // The qualified call goes straight to the base version, past any override. The event lives on
    // the stack, so observers must not keep the pointer after they return.
    ISubject::Notify(&event);
}

// The type is passed separately and the building is not dereferenced here, so an event can carry a
// type with a null building.
void cMap::PostMapEvent(int kind, cBuilding* building, int type, int value, int arg)
{
    cMapEvent event(kind);
    event.mBuilding = building;
    event.mBuildingType = type;
    event.mValue = value;
    event.mArg = arg;
    ISubject::Notify(&event);
}
