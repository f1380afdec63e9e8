// Ready buildings of every type in both modes, each with its window set up once, and the windows
// the map makes from them: empty plots, and a building's window copied from its type's prototype.

#include "buildings/buildfactory.h"
#include "buildings/buildingservices.h"
#include "buildings/buildfactory_anim.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/furniture.h"
#include "tables/furnituremanager.h"
#include "engine/core/report.h"
#include "framework/types.h"
#include "map/mapobjectsmanager.h"
#include "tables/resourcesmanager.h"
#include "tables/upgradesmanager.h"

namespace {

// Builds one building and one window per game mode and type, then uses them as patterns for the
// buildings on the map. CreatePrototypes must run before InitBuildingWnd, which copies resources
// and graphics from the pair of the current mode and then adds what depends on the plot's own
// position. InitGroundWnd makes the bare plot window that both prototypes and map plots start
// from. The prototype buildings own their windows, the factory owns the buildings and the
// furniture pieces, and ClearPrototypes frees them together. The free functions at the end forward
// to the one shared factory.
constexpr const char* GROUND_GARBAGE_ANIM = "Ground_Garbage";
// The rank whose upgrade value is a garage's number of cars.
constexpr int GARAGE_CARS_RANK = 3;

sPoint plus(const sPoint& a, const sPoint& b) { return {a.x + b.x, a.y + b.y}; }
sPoint times(int n, const sPoint& a) { return {n * a.x, n * a.y}; }

const cAnimation* animOrNone(const char* name) { return findAnimationByName(name); }

// Asked whatever the text: an empty one is reported by the registry.
const cAnimation* animAlways(const char* name) { return getAnimationAsked(name); }

} // namespace

// Fills both prototype tables, indexed by mode and by type minus one: type 1 sits in slot 0. The
// furniture pieces are loaded once, as they do not depend on the mode.
void cBuildFactory::CreatePrototypes()
{
    for (int mode = GAME_MODE_ARCADE; mode < GAME_MODE_MAX; ++mode) {
        for (int type = 1; type <= BUILDING_TYPE_MAX; ++type) {
            const size_t m = size_t(mode), t = size_t(type - 1);
            // A second call replaces what the first one made.
            delete mPrototypeBuildings[m][t];
            auto* building = new cBuilding;
            mPrototypeBuildings[m][t] = building;
            // Made at the zero point, so the window's position is simply minus the ground's map
            // delta.
            cBuildingWnd* wnd = InitGroundWnd(mBuildCommonInfo[t].mGroundType, sPoint{});
            mPrototypeWnds[m][t] = wnd;
            // From here the building owns the window; mPrototypeWnds keeps only a borrowed pointer
            // to it.
            building->SetBuildingWnd(wnd);
            wnd->SetBuilding(building);
            // A prototype starts with the resource figures of its lowest rank in this mode.
            const int* rank0 = GetResourcesManager().GetBuildingRow(mode, type).mRanks[0];
            for (int r = 0; r < BUILDING_RESOURCES_MAX; ++r)
                building->mResources[r] = rank0[r];
            // Must follow SetBuildingWnd, since PlanBuild passes the type on to the window only
            // when there is one.
            building->PlanBuild(type, 0, false);
            // Comes last because it replaces the ground's map delta with the one of the building
            // type.
            SetupBuildingWnd(wnd, type);
        }
    }
    LoadFurniturePrototypes();
}

void cBuildFactory::LoadFurniturePrototypes()
{
    // A second load replaces the first.
    ClearFurniturePrototypes();
    for (int furniture = 1; furniture <= FURNITURE_MAX; ++furniture) {
        ASSERT(isFurnitureDBG( furniture ));
        // At most 99 characters of the section name are used: a name of 120 would be looked up by
        // its first 99.
        const std::string section = std::string(getFurnitureIniSection(furniture)).substr(0, 99);
        auto* piece = new cDynamicFurniture(furniture);
        piece->LoadINI(FURNITURE_GROUPS_INI, section.c_str());
        mFurniturePrototypes.push_back(piece);
    }
}

// The list owns its pieces, so pointers handed out by FindFurniturePrototype die here. On an empty
// list it does nothing.
void cBuildFactory::ClearFurniturePrototypes()
{
    for (cDynamicFurniture* piece : mFurniturePrototypes)
        delete piece;
    mFurniturePrototypes.clear();
}

// Searches the list by id and returns a borrowed pointer, or null when no piece has that id, as
// after a clear.
cDynamicFurniture* cBuildFactory::FindFurniturePrototype(int furniture) const
{
    ASSERT(isFurnitureDBG( furniture ));
    for (cDynamicFurniture* piece : mFurniturePrototypes)
        if (piece->mId == furniture)
            return piece;
    return nullptr;
}

// Nulling each slot after the delete lets this run twice, and lets InitBuildingWnd notice that
// there is nothing to copy.
void cBuildFactory::ClearPrototypes()
{
    for (int mode = GAME_MODE_ARCADE; mode < GAME_MODE_MAX; ++mode) {
        for (int type = 1; type <= BUILDING_TYPE_MAX; ++type) {
            const size_t m = size_t(mode), t = size_t(type - 1);
            delete mPrototypeBuildings[m][t]; // its window with it
            mPrototypeBuildings[m][t] = nullptr;
            mPrototypeWnds[m][t] = nullptr;
        }
    }
    // Lets the next set of windows look for the garbage animation again.
    mIsGarbageMissing = false;
    // CreatePrototypes made them too; their buttons hold sprites that must go before the display.
    ClearFurniturePrototypes();
}

// Turns a plot's window into the window of a building type by writing that type's animations and
// offsets over it. It relies on the window's position being set already.
void cBuildFactory::SetupBuildingWnd(cBuildingWnd* wnd, int type)
{
    if (!ASSERT(wnd != 0) || !ASSERT(isBuildingDBG( type )))
        return;
    const cBuildCommonInfo& info = mBuildCommonInfo[size_t(type - 1)];
    const cAnimation* normal = animAlways(info.mAnims[BANIM_NORMAL]);
    const cAnimation* bottom = animAlways(info.mAnims[BANIM_BOTTOM]);
    const cAnimation* bottom2 = animOrNone(info.mAnims[BANIM_BOTTOM2]);
    const cAnimation* construction = animOrNone(info.mAnims[BANIM_BUILDING]);
    wnd->SetNormalAnim(normal, bottom, bottom2, info.mBottom2Delta, construction);
    wnd->mBuildDelta = info.mBuildDelta;
    wnd->mMapDelta = info.mMapDelta;
    // The services take an absolute origin, so it is worked out again from the new map delta. With
    // the window at (100, 50) and a delta of (20, 30) the origin becomes (120, 80).
    if (cBuildingServicesGfx* services = wnd->GetServicesGfx())
        services->SetOrigin(sPoint{wnd->mPos.x + info.mMapDelta.x, wnd->mPos.y + info.mMapDelta.y});
    wnd->mFromBottomDelta = info.mFromBottomDelta;
    wnd->mBuildIconDelta = info.mBuildIconDelta;
    wnd->mFaceDelta = info.mFaceDelta;
    // For a service building the window keeps the order icon offset it had.
    if (!isBuildingService(type))
        wnd->mOrderIconDelta = info.mOrderIconDelta;
    wnd->SetGateAnim(animOrNone(info.mAnims[BANIM_GATE]), info.mGateDelta);
}

// Makes a plot window whose map point falls exactly on the given point. The caller receives a new
// window and must give it an owner, as CreatePrototypes does through SetBuildingWnd.
cBuildingWnd* cBuildFactory::InitGroundWnd(int groundType, const sPoint& point)
{
    // Unsigned, so that a negative type is refused by the array too.
    const cGroundInfo& ground = mGroundInfo[size_t(unsigned(groundType))];
    auto* wnd = new cBuildingWnd(ground.mFaceDelta, ground.mForSaleDelta);
    // Position plus map delta gives the point back: for point (500, 300) and delta (60, 40) the
    // window stands at (440, 260).
    wnd->SetPos(sPoint{point.x - ground.mMapDelta.x, point.y - ground.mMapDelta.y});
    // The plot's map point: its footprint and its mark stand there.
    wnd->mMapDelta = ground.mMapDelta;
    wnd->InitGround();
    const cAnimation* frame = animAlways(ground.mAnims[GANIM_FRAME]);
    const cAnimation* place = animOrNone(ground.mAnims[GANIM_PLACE]);
    const cAnimation* grid = animOrNone(ground.mAnims[GANIM_GRID]);
    const cAnimation* up = animOrNone(ground.mAnims[GANIM_DEMOLISH_UP]);
    const cAnimation* down = animOrNone(ground.mAnims[GANIM_DEMOLISH_DOWN]);
    wnd->SetGroundAnims(ground.mFrameDelta, frame, place, grid);
    SetGarbageAnim(wnd);
    wnd->SetDemolishAnims(up, down, ground.mDemolishUpDelta, ground.mDemolishDownDelta);
    return wnd;
}

// The first failed search sets a flag shared by later windows, so a missing animation is not
// searched for again for each plot. Such windows keep the garbage animation they were made with.
void cBuildFactory::SetGarbageAnim(cBuildingWnd* wnd)
{
    if (mIsGarbageMissing)
        return;
    const cAnimation* garbage = animOrNone(GROUND_GARBAGE_ANIM);
    if (!garbage) {
        mIsGarbageMissing = true;
        return;
    }
    wnd->mGarbageAnim = *garbage;
}

// Gives a building on the map the look and starting resources of its type. The building must
// already have its window, and that window its position, because the cars, extra animations and
// bounds are placed from it.
void cBuildFactory::InitBuildingWnd(cBuilding* building, int type)
{
    // Tested before the type so that two bad arguments are both reported in one call.
    const bool hasBuilding = ASSERT(building != 0);
    if (!ASSERT(isBuildingDBG( type )) || !hasBuilding)
        return;
    const size_t t = size_t(type - 1);
    const cBuilding* prototype = mPrototypeBuildings[size_t(mGameMode)][t];
    const cBuildingWnd* prototypeWnd = mPrototypeWnds[size_t(mGameMode)][t];
    if (!CHECK_TEXT(prototype != 0 && prototypeWnd != 0, "prototype != 0"))
        return;
    // Replaces the figures the building had rather than adding to them.
    for (int r = 0; r < BUILDING_RESOURCES_MAX; ++r)
        building->mResources[r] = prototype->mResources[r];
    cBuildingWnd* wnd = building->mBuildingWnd;
    if (!CHECK_TEXT(wnd != 0, "cBuilding::mBuildingWnd != 0"))
        return;
    // Comes before the cars and the extra animations, which are added on top of the copied
    // graphics.
    wnd->CopyGfxFrom(*prototypeWnd);
    const cBuildCommonInfo& info = mBuildCommonInfo[t];
    const sPoint pos = wnd->mPos;
    if (info.mIsGarage)
        AddGarageCars(wnd, type);
    if (info.mAnims[BANIM_ANIM1][0] != '\0')
        wnd->AddAnimGfx(animOrNone(info.mAnims[BANIM_ANIM1]), plus(pos, info.mAnim1Delta), info.mAnim1Center);
    if (info.mAnims[BANIM_ANIM2][0] != '\0')
        wnd->AddAnimGfx(animOrNone(info.mAnims[BANIM_ANIM2]), plus(pos, info.mAnim2Delta), sPoint{});
    // Stored as left, top, right, bottom. Position (100, 200), offset (5, 10) and size (80, 60)
    // give (105, 210, 185, 270).
    wnd->mBoundRect = {pos.x + info.mBoundPos.x, pos.y + info.mBoundPos.y,
                       pos.x + info.mBoundPos.x + info.mBoundSize.x, pos.y + info.mBoundPos.y + info.mBoundSize.y};
}

// Parks the cars in a straight row, with the count taken from the upgrade table and the picture
// from the garage's provider type.
void cBuildFactory::AddGarageCars(cBuildingWnd* wnd, int type)
{
    const cBuildCommonInfo& info = mBuildCommonInfo[size_t(type - 1)];
    const int carType = getCarsTypeEntry(unsigned(buildingToProviderIndex(type)));
    const cAnimation* anim = getMapObjectAnim(unsigned(carType));
    const int n = GetUpgradeManager().GetUpgradeParam(type, GARAGE_CARS_RANK, 0);
    wnd->CreateAnimArray(n, anim);
    // Car i stands i steps from the first. With the first at (10, 20) and a step of (15, 5), car 2
    // stands at (40, 30).
    const sPoint first = plus(wnd->mPos, info.mFirstGarageCarDelta);
    for (int i = 0; i < wnd->GetParkedCarObjects(); ++i)
        wnd->GetParkedCar(i)->SetPos(plus(first, times(i, info.mSecondGarageCarDelta)));
}

// The prototype stays the factory's property: callers must not delete it, and it is null before
// creation or after a clear.
cBuilding* cBuildFactory::GetPrototypeBuilding(int mode, int type) const
{
    if (!ASSERT(isBuildingDBG( type )))
        return nullptr;
    return mPrototypeBuildings[size_t(unsigned(mode))][size_t(type - 1)];
}

// The window belongs to the prototype building and goes with it.
cBuildingWnd* cBuildFactory::GetPrototypeWnd(int mode, int type) const
{
    if (!ASSERT(isBuildingDBG( type )))
        return nullptr;
    return mPrototypeWnds[size_t(unsigned(mode))][size_t(type - 1)];
}

void createPrototypes() { GetBuildFactory().CreatePrototypes(); }
void clearPrototypes() { GetBuildFactory().ClearPrototypes(); }
cDynamicFurniture* findFurniturePrototype(int furniture) { return GetBuildFactory().FindFurniturePrototype(furniture); }
void clearFurniturePrototypes() { GetBuildFactory().ClearFurniturePrototypes(); }
cBuildingWnd* initGroundWnd(int groundType, const sPoint& point)
{
    return GetBuildFactory().InitGroundWnd(groundType, point);
}
void initBuildingWnd(cBuilding* building, int type) { GetBuildFactory().InitBuildingWnd(building, type); }
