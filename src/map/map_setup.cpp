// Setting up a level's map: the picture, the decor, the buildings on their road nodes, the
// buildings the previous mission left, and the last step that arms the weather, cars and effects.

#include "map/map.h"

#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/owner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/mapevents.h"
#include "map/decor.h"
#include "map/mapsmanager.h"
#include "map/road.h"
#include "player/debugflags.h"

// Builds a level's field from its picture and road. InitBuildings walks the road nodes, hands
// starts and exits to the providers, creates special buildings on the way and plots for sale
// afterwards; plots with a valid saved record stay empty for RestoreSavedBuilding. Everything
// placed on a node reads its position from mRoad, so the road must be set first, and without it
// these methods report and give up. InitLevel arms weather, car limits, effects and obstacles. In
// LoadMapImage the old picture is released before the new one loads, and a failed load leaves a
// size of 0 by 0.
void cMap::LoadMapImage(const char* name)
{
    if (mMapSprite)
        grReleaseSprite(mMapSprite);
    mMapSprite = grLoadSprite(name, nullptr, 0);
    mMapWidth = mMapSprite ? mMapSprite->mWidth : 0;
    mMapHeight = mMapSprite ? mMapSprite->mHeight : 0;
}

void cMap::SetDecor(cDecor* decor)
{
    if (!ASSERT(decor != 0))
        return;
    // The map owns its decor and deletes the one it replaces; setting the same decor again must
    // not delete it.
    if (decor != mDecor)
        delete mDecor;
    mDecor = decor;
    mDecor->SetAxes(mMapOX, mMapOY);
}

void cMap::AttachObjects()
{
    // The road is handed over as it stands now, so mRoad has to be set before this call.
    mObjects.SetRoad(mRoad);
    mObjects.Attach(static_cast<IObserver*>(this));
    mObjects.AttachObserversOf(static_cast<ISubject*>(this));
}

void cMap::AttachBuildingWnd(cBuildingWnd* wnd, cBuilding* building)
{
    if (!ASSERT(wnd != 0) || !building)
        return;
    cBuildingWnd::SetBoundQuad(mMapOY, getGroundBoundSize(building->mGroundType), wnd, mMapOX);
    building->SetBuildingWnd(wnd);
    wnd->SetBuilding(building);
}

void cMap::ResetBuildingWnd(cBuilding* building)
{
    if (!building)
        return;
    delete building->mBuildingWnd;
    // Nulled before the road check, so that giving up below leaves a building without a window and
    // not a pointer to a deleted one. Other methods here test for such a building.
    building->mBuildingWnd = nullptr;
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return;
    const cRoadNode& node = mRoad->GetNode(building->mNode);
    AttachBuildingWnd(initGroundWnd(building->mGroundType, {node.mX, node.mY}), building);
    mObjects.AddBuilding(building);
}

cBuilding* cMap::GetBuilding(int building) const
{
    if (!CHECK_TEXT(0 <= building && building < static_cast<int>(mBuildings.size()),
                    "0 <= building && building < mBuildings.size()"))
        return nullptr;
    // A null entry is reported but still returned, so the result can be null for an index in range
    // too.
    ASSERT(mBuildings[ building ] != 0);
    return mBuildings[building];
}

void cMap::AddClientNode(int node)
{
    // The tenth node is reported yet still fits; past it the node is dropped.
    ASSERT(mClientNodesAmount + 1 < CLIENT_NODES_MAX);
    if (mClientNodesAmount >= CLIENT_NODES_MAX)
        return;
    mClientNodes[mClientNodesAmount++] = node;
}

bool cMap::IsInside(const sPoint& world) const
{
    // The border itself is outside, and with no picture loaded no point is inside.
    return 0 < world.x && world.x < mMapWidth && 0 < world.y && world.y < mMapHeight;
}

static sPoint nodePoint(const cRoad* road, int node)
{
    const cRoadNode& n = road->GetNode(node);
    return {n.mX, n.mY};
}

cBuilding* cMap::CreateBuildingAtNode(int groundType, int node, bool hidden)
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return nullptr;
    const sPoint point = nodePoint(mRoad, node);
    cBuilding* building = new cBuilding(groundType, getGroundCost(groundType));
    AttachBuildingWnd(initGroundWnd(groundType, point), building);
    building->ClearServices();
    building->SetHidden(hidden);
    building->mNode = node;
    mBuildings.push_back(building);
    building->Attach(static_cast<IObserver*>(this));
    building->AttachObserversOf(static_cast<ISubject*>(this));
    // The index counts plots and restored buildings, while special buildings take none, so it is
    // not the position in mBuildings that GetBuilding expects. With the count at 0, a plot added
    // after one special building stands at position 1 but has index 0.
    building->mIndex = mBuildingsCount++;
    mObjects.AddBuilding(building);
    return building;
}

cBuilding* cMap::CreateSpecialBuilding(int type, int node)
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return nullptr;
    const sPoint point = nodePoint(mRoad, node);
    const int ground = getBuildingGroundType(type);
    cBuilding* building = new cBuilding(ground, 0);
    AttachBuildingWnd(initGroundWnd(ground, point), building);
    building->ClearServices();
    building->mNode = node;
    // The map file places it again in every mission: the player's save leaves it out.
    building->mIsSaveable = 0;
    mBuildings.push_back(building);
    // Its upgrade and repair cars queue at its gate as at any other building.
    mObjects.AddBuilding(building);
    // Planned and finished in one go at no cost; the window is switched to the building's type in
    // between.
    building->PlanBuild(type, 0, false);
    initBuildingWnd(building, type);
    building->FinishBuild();
    // The key is the client-wish button: a service building never shows it.
    building->ShowKey(false);
    // Wired after its finish, as a restored building is: the level hears its breakdowns and
    // upgrades, not its start.
    building->Attach(static_cast<IObserver*>(this));
    building->AttachObserversOf(static_cast<ISubject*>(this));
    return building;
}

cBuilding* cMap::RestoreSavedBuilding(const sSavedBuilding* save)
{
    if (!ASSERT(save != 0) || !CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return nullptr;
    // The type and node go straight into lookups, so the record must have passed the same checks
    // as in isSavedRecordValid.
    const int type = save->type;
    const sPoint point = nodePoint(mRoad, save->node);
    const int ground = getBuildingGroundType(type);
    cBuilding* building = new cBuilding(ground, 0);
    AttachBuildingWnd(initGroundWnd(ground, point), building);
    building->ClearServices();
    building->mNode = save->node;
    building->mIndex = mBuildingsCount++;
    mBuildings.push_back(building);
    building->PlanBuild(type, save->order, false);
    mObjects.AddBuilding(building);
    // Posted by the map itself, because the building gets its observers only after FinishBuild and
    // could not announce its plan to them.
    PostMapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, building, type, 0, 0);
    initBuildingWnd(building, type);
    building->FinishBuild();
    building->Attach(static_cast<IObserver*>(this));
    building->AttachObserversOf(static_cast<ISubject*>(this));
    return building;
}

// A record from the profile is used only on a plot node and with a building type.
static bool isSavedRecordValid(const cRoad* road, int node, int type)
{
    // The range is tested first, so GetNode is reached only with a node that exists.
    if (node < 0 || node >= static_cast<int>(road->GetNumOfNodes()) ||
        road->GetNode(node).mType != ROAD_NODE_PLOT)
    {
        logPrintf("Saved building dropped: node %d is no plot\n", node);
        return false;
    }
    // The upper limit also keeps the type within the hasSaved table of InitBuildings, which has
    // one entry more than there are types.
    if (type < 1 || type > MAP_BUILDING_TYPES_MAX)
    {
        logPrintf("Saved building dropped: type %d at node %d\n", type, node);
        return false;
    }
    return true;
}

void cMap::InitBuildings(int level, int mission, const int* savedNodes, const int* savedTypes,
                         const unsigned char* skipFlags, int count)
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return;
    cFixedVector<int, BUILDINGS_PER_MAP_MAX> freePlots;
    bool hasSaved[MAP_BUILDING_TYPES_MAX + 1] = {};
    std::vector<int> valid;
    // The three arrays run in parallel. The list keeps record numbers, not nodes, so that the type
    // and skip flag can still be looked up; with either the nodes or the types missing, no record
    // is used.
    for (int j = 0; j < count && savedNodes && savedTypes; ++j)
        if (isSavedRecordValid(mRoad, savedNodes[j], savedTypes[j]))
            valid.push_back(j);

    const int nodes = static_cast<int>(mRoad->GetNumOfNodes());
    for (int i = 0; i < nodes; ++i)
    {
        const cRoadNode& node = mRoad->GetNode(i);
        switch (node.mType)
        {
        case ROAD_NODE_PLOT: {
            // The first valid record for a node wins over duplicates. A found record keeps the
            // plot off the free list even if its skip flag is set; the flag only stops its type
            // from counting as saved. A skipped record of type 3 on node 7 leaves plot 7 empty and
            // hasSaved[3] false.
            int found = -1;
            for (int j : valid)
                if (savedNodes[j] == i)
                {
                    found = j;
                    break;
                }
            if (found < 0)
                freePlots.PushBack(i);
            else if (!(skipFlags && skipFlags[found]))
                hasSaved[savedTypes[found]] = true;
            break;
        }
        case ROAD_NODE_START:
            mProviders.AddStartNode(i);
            break;
        case ROAD_NODE_END:
            mProviders.AddExitNode(i);
            break;
        case ROAD_NODE_SPECIAL:
            // A special place keeps its letter where a plot keeps its ground.
            CreateSpecialBuilding(node.mGroundType + MAP_SPECIAL_TYPE_BASE, i);
            break;
        case ROAD_NODE_CLIENT:
            AddClientNode(i);
            break;
        default:
            break;
        }
    }

    const int garbage = GetMapsManager().Info(level, mission).mGarbageProbability;
    // Plots are created after the whole walk, so special buildings come before them in mBuildings
    // whatever the order of the nodes.
    for (int p = 0; p < freePlots.Size(); ++p)
    {
        const int i = freePlots[p];
        cBuilding* building = CreateBuildingAtNode(mRoad->GetNode(i).mGroundType, i, true);
        if (GetDebugFlag(DF_map_NoGarbage))
            continue;
        // Scales a 15-bit random number to 0 to 100: 32767 gives 100 and 16384 gives 50. A setting
        // of 30 accepts 0 to 30, which is 31 of 101 values. As 0 can be drawn, a setting of 0
        // needs its own test below.
        const int r = (rndNext15() * 101) >> 15;
        if (building && garbage > 0 && r <= garbage)
            building->mIsGarbage = 1;
    }

    for (int t = 1; t <= MAP_BUILDING_TYPES_MAX; ++t)
    {
        if (!GetMapsManager().IsAvailable(level, mission, t) && !hasSaved[t])
            continue;
        // Types above the template limit are announced with a null building, so a listener has to
        // go by the type. A template gets no node or window and never enters mBuildings.
        cBuilding* tmpl = nullptr;
        if (t <= MAP_TEMPLATE_TYPES_MAX)
        {
            tmpl = new cBuilding(0, 0);
            tmpl->ClearServices();
            tmpl->PlanBuild(t, 0, false);
            tmpl->FinishBuild();
            tmpl->SetOwner(mPlayer);
            mTemplates.push_back(tmpl);
        }
        PostMapEvent(MAP_EVENT_BUILDING_ON_MAP, tmpl, t, getBuildingCost(t), 1);
    }
}

void cMap::InitLevel(int level, int mission)
{
    CHECK_TEXT(mBuildings.size() < BUILDINGS_PER_MAP_MAX, "GetNumOfBuildings() < BUILDINGS_PER_MAP_MAX");
    mMessages.SetOwner(this);
    vecSetLength(mMapOX, 1.0f);
    resetWindowPulses();

    mWeather.Init(level, mission);
    mWeather.Attach(static_cast<IObserver*>(this));

    const int carsMax = GetMapsManager().Info(level, mission).mCarsMax;
    const bool infinity = GetDebugFlag(DF_main_CarsInfinity);
    // The debug flag lifts slots 0 and 2 to 255; slots 1 and 3 have 255 anyway, and slot 4 keeps
    // the mission's limit even then. A slot whose limit is already set is not overwritten.
    const int limits[PROVIDER_SLOTS_MAX] = {infinity ? 255 : carsMax, 255, infinity ? 255 : carsMax, 255, carsMax};
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
        if (mProviders.GetCarsMax(slot) == 0)
            mProviders.SetCarsMax(slot, limits[slot]);

    // The list is emptied through ClearFxList while it still exists, and only then deleted.
    if (mFx)
        ClearFxList(*mFx);
    delete mFx;
    // Created before the road check, so the map has an effects list even when the setup stops
    // there.
    mFx = new tFxList;

    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return;
    // Has to come before the loop, which reads the slots' used flags to decide which obstacles get
    // a drawing.
    mRoad->InitObstacles();
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        if (mRoad->GetObstacleSlot(slot).mIsUsed)
            SetupObstacle(slot);
}
