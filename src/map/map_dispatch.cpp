// Car dispatch: the map chooses the car for an order (a free garage car or a new one from the
// nearest entry), its men, its start, destination and way home, and hands it to its provider slot.

#include "map/map.h"

#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "framework/types.h"
#include "map/clientcar.h"
#include "map/decor.h"
#include "map/demolishcar.h"
#include "map/man.h"
#include "map/mapobjectsmanager.h"
#include "map/obstacleremovercar.h"
#include "map/road.h"
#include "map/servicecar.h"
#include "player/debugflags.h"
#include "tables/balance.h"
#include "tables/clientsmanager.h"
#include "tables/servicesmanager.h"

// Sends cars out to buildings and road obstacles. Each order takes a free garage car or a pooled
// one, finds nodes to start from and go home to, lets SetupCar fill in the road, axes and stopping
// distances, and then launches it. Service and demolition cars are handed to a slot of mProviders,
// while client cars and the obstacle remover go straight into mObjects. A car that cannot be used
// or routed goes back through ReturnCar, so a send that fails early must do so before the car is
// launched.
constexpr int DEMOLISH_SLOT = 3;
constexpr float GARBAGE_STOP_DISTANCE = 45.0f;
constexpr float GARBAGE_PARK_DISTANCE = 75.0f;
constexpr float GARBAGE_DEMOLISH_DISTANCE = 75.0f;
constexpr float NO_GARAGE_GATE_DISTANCE = 20.0f;
constexpr int PUDDLE_TRIES = 10;

// Accepts null because callers pass on whatever GetCar gave them after a failed cast.
void cMap::ReturnCar(cCar* car)
{
    if (!car)
        return;
    // The cast to size_t turns a negative type into a huge number, so one comparison rejects both
    // ends of the range. A type of -1 therefore looks in pool 0, where Owns still decides between
    // release and delete.
    auto& pool = mObjects.mCarPools[size_t(car->mType) < size_t(MAP_OBJECT_POOLS_MAX) ? car->mType : 0];
    if (pool.Owns(car))
        pool.Release(car);
    else
        delete car;
}

void cMap::RegisterServiceCar(cServiceCar* car)
{
    if (!ASSERT(car != 0))
        return;
    // The car already has its route at this point, so the placing arguments stay false and zero.
    // LaunchClientCarAt shows the other use, with true and real nodes.
    mObjects.AddCar(car, false, 0, 0, {});
    // The rent was called off while the car waited at the gate.
    if (car->mAction == WORK_ACTION_AUTORENT && car->mBuilding && !car->mBuilding->mIsAutoRent)
        car->Recall();
}

// Only a car that came to build its own slot's garage matters here; SendServiceCar sets that flag.
// Other cars leave the provider's counts alone.
void cMap::OnCarLeftBuilding(cCar* car, cBuilding* building)
{
    auto* serviceCar = dynamic_cast<cServiceCar*>(car);
    if (!serviceCar || !serviceCar->mBuildsOwnGarage)
        return;
    // A car without an action is booked on the demolition slot; for the rest the action number
    // gives the slot.
    const int slot = serviceCar->mAction == WORK_ACTION_NONE ? DEMOLISH_SLOT : serviceToQueueIndex(serviceCar->mAction);
    mProviders.OnCarReturned(slot);
    mProviders.OnGarageCarBack(slot);
    // The car itself gives the building up to the next car when it heads home.
    ASSERT(building != 0);
}

// Copies the map's geometry into the car, plus the building's distances when there is one. With a
// null building the car's target and distances are left untouched, which is how
// SendObstacleRemover uses it. A garbage plot gives 45 to stop and 75 to park and wait, whatever
// its type.
void cMap::SetupCar(cCar* car, cBuilding* building)
{
    if (!ASSERT(car != 0))
        return;
    if (building)
    {
        // Bare ground (a plot without a building) is met as a littered plot is.
        const int type = building->mType;
        // The type check also guards the table lookups below, which are reached only with a type
        // isBuildingDBG accepts.
        const bool garbage = building->mIsGarbage != 0 || !isBuildingDBG(type);
        car->mStopDistance = garbage ? GARBAGE_STOP_DISTANCE : getBuildingDistanceToCarStop(type);
        car->mParkDistance = garbage ? GARBAGE_PARK_DISTANCE : getBuildingDistanceToCarPark(type);
        car->mWaitDistance = garbage ? GARBAGE_PARK_DISTANCE : getBuildingDistanceToCarWait(type);
        car->mBuilding = building;
    }
    car->mRoad = mRoad;
    car->mAxisX = mMapOX;
    car->mAxisY = mMapOY;
}

// The entry with the shortest route to the node; ties go to the earlier one.
template <class tNodeAt>
static int nearestNode(const cRoad* road, int count, int node, tNodeAt nodeAt)
{
    // Index 0 is the fallback when no entry has a route or there is no road, so count must be at
    // least 1. With lengths 300, 120 and 120 the strict comparison keeps index 1.
    int best = 0;
    int bestLength = ROAD_NO_ROUTE;
    for (int i = 0; i < count; ++i)
    {
        const int length = road ? road->GetPathLength(nodeAt(i), node) : ROAD_NO_ROUTE;
        if (length < bestLength)
        {
            bestLength = length;
            best = i;
        }
    }
    return nodeAt(best);
}

// Start nodes and exit nodes are separate lists of the same slot. Callers must test for a negative
// result before using it as a node.
int cMap::FindNearestProviderNode(int slot, int node, bool start) const
{
    const int amount = start ? mProviders.GetStartNodesCount(slot) : mProviders.GetExitNodesCount(slot);
    // A level without entries or exits sends nothing (the level check keeps them filled).
    if (!CHECK_TEXT(amount > 0, "amount > 0"))
        return -1;
    return nearestNode(mRoad, amount, node, [&](int i) {
        return start ? mProviders.GetStartNode(slot, i) : mProviders.GetExitNode(slot, i);
    });
}

cServiceCar* cMap::FindNearestGarageCar(int slot, int node) const
{
    const int count = mProviders.GetFreeCarsCount(slot);
    cServiceCar* best = nullptr;
    int bestLength = ROAD_NO_ROUTE;
    for (int i = 0; i < count; ++i)
    {
        cServiceCar* car = mProviders.GetFreeCar(slot, i);
        if (!car)
            continue;
        const int length = mRoad ? mRoad->GetPathLength(car->mCurNode, node) : ROAD_NO_ROUTE;
        // The test for no best yet accepts the first car even when its length is ROAD_NO_ROUTE.
        // Null therefore means the slot has no free car, not that none can reach the node.
        if (!best || length < bestLength)
        {
            best = car;
            bestLength = length;
        }
    }
    return best;
}

int cMap::FindClientNode(int node) const
{
    const int amount = mClientNodesAmount;
    if (!CHECK_TEXT(amount > 0, "mClientNodesAmount > 0"))
        return -1;
    // Scales a 15-bit draw to an index: with 4 nodes and a draw of 16384, 4 * 16384 / 32768 gives
    // 2. The draw stays below 0x8000, so the index stays below amount.
    if (node == -1)
        return mClientNodes[amount * rndNext15() / 0x8000];
    return nearestNode(mRoad, amount, node, [&](int i) { return int(mClientNodes[i]); });
}

// Bare ground has no entry in the building table, so its shift is zero.
static sPoint enterShiftOf(const cBuilding* building)
{
    return isBuildingDBG(building->mType) ? getBuildingEnterShift(building->mType) : sPoint{};
}

void cMap::LaunchServiceCar(cServiceCar* car, bool fromGarage, int start, int dest, int end)
{
    if (!fromGarage)
    {
        // A car from the pool has no place on the road yet, so Launch gives it the whole route.
        car->Launch(start, dest, end);
        return;
    }
    // A free car drives on from where it is; the provider lets it off without the gate.
    car->mDestNode = dest;
    car->mSecondDest = end;
    // The state changes last, once both destinations are in place.
    car->SetState(CAR_STATE_TO_BUILDING);
}

// A garage car starts where it stands, any other from the nearest start node; false, with a pool car
// given back, when the level offers no route.
bool cMap::PickDispatchNodes(int slot, int node, cCar* car, bool isGarageCar, int& start, int& end)
{
    start = isGarageCar ? car->mCurNode : FindNearestProviderNode(slot, node, true);
    // Without a start the exit is not looked up, which avoids a second report for the same order.
    end = start < 0 ? -1 : FindNearestProviderNode(slot, node, false);
    if (end >= 0)
        return true;
    // A garage car still belongs to its provider slot, so it must not be put into a pool here.
    if (!isGarageCar)
        ReturnCar(car);
    return false;
}

// Carries out one order on a building by the given slot, which must be a valid provider index. The
// route is settled before the car or building is changed, so an order without a route leaves no
// pulse and no planned upgrade behind. After that come setup, launch, men and the hand-over to the
// slot.
void cMap::SendServiceCar(int slot, int action, const int* services, int count, bool extraMan, cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    if (GetDebugFlag(DF_building_UpgradeWithoutCars))
        return;
    const int type = building->mType;
    // A garage being worked on by its own slot needs no car: the plan is posted and the work
    // starts at once.
    if (mProviders.mHasBuilding[size_t(slot)] && mProviders.mBuilding[size_t(slot)] == building)
    {
        // The slot's own garage does the work itself.
        PostPlanUpgrade(building, action);
        building->StartWork(action, getBuildingServiceTime(type));
        return;
    }

    const int node = building->mNode;
    const bool fromGarage = mProviders.GetFreeCarsCount(slot) > 0;
    cServiceCar* car = fromGarage ? FindNearestGarageCar(slot, node) : nullptr;
    if (!car)
    {
        cCar* pooled = mObjects.GetCar(getCarsTypeEntry(unsigned(slot)));
        car = dynamic_cast<cServiceCar*>(pooled);
        if (!CHECK_TEXT(car != 0, "car != 0"))
        {
            ReturnCar(pooled);
            return;
        }
    }
    // Looks the car up in the slot's free list again, because car may by now be the pooled
    // replacement. A pooled car must take the Launch path.
    const bool isGarageCar = fromGarage && mProviders.FindFreeCar(slot, car) >= 0;
    int start = -1;
    int end = -1;
    if (!PickDispatchNodes(slot, node, car, isGarageCar, start, end))
        return;

    SetupCar(car, building);
    car->mAction = action;
    car->mProvider = slot;
    // True only when this order builds the garage of the very slot that sends the car.
    // OnCarLeftBuilding reads it to update the slot's counts.
    car->mBuildsOwnGarage = action == WORK_ACTION_BUILD && buildingToProviderIndex(type) == slot;
    car->mEnterShift = enterShiftOf(building);
    // With a garage the gate distance comes from its building type; without one the car uses the
    // fixed 20.
    const bool hasGarage = mProviders.mHasBuilding[size_t(slot)];
    car->mGateDistance =
        hasGarage ? getBuildingGateNodeOutDelta(mProviders.mBuilding[size_t(slot)]->mType) : NO_GARAGE_GATE_DISTANCE;
    car->mLeaveAtGateOffset = hasGarage;
    LaunchServiceCar(car, isGarageCar, start, node, end);
    AddMenToServiceCar(action, car, type, services, count, extraMan);
    mProviders.SendCar(slot, car);
    building->SetPulse(true);
    PostPlanUpgrade(building, action);
}

// Picks the crew by action. Auto-rent carries nobody, and other actions except services send one
// man per path index, with the action number serving as the provider. For services the list is
// reduced to one flag per provider, so providers 2, 2 and 7 give one man of provider 2 and one
// staying man of provider 1.
void cMap::AddMenToServiceCar(int action, cActiveCar* car, int buildingType, const int* services, int count,
                              bool extraMan)
{
    if (action == WORK_ACTION_AUTORENT)
        return;
    if (action != WORK_ACTION_SERVICES)
    {
        for (int path = 0; path < ACTIVE_CAR_MEN_MAX; ++path)
            AddManToCar(car, action, buildingType, path, false);
        return;
    }
    bool hasProvider[SERVICE_PROVIDER_MAX] = {};
    // A null list is allowed and leaves only extraMan to decide.
    for (int i = 0; services && i < count; ++i)
    {
        const int provider = GetServiceManager().GetServiceProvider(services[i]);
        if (provider > 0 && provider < SERVICE_PROVIDER_MAX)
            hasProvider[provider] = true;
    }
    if (hasProvider[2])
        AddManToCar(car, 2, buildingType, 0, false);
    if (hasProvider[3])
        AddManToCar(car, 3, buildingType, 0, false);
    // Providers 1 and 7 and the extra man share a single worker, so all three together still add
    // one man.
    if (hasProvider[1] || hasProvider[7] || extraMan)
        AddManToCar(car, 1, buildingType, 0, true);
}

void cMap::AddManToCar(cActiveCar* car, int provider, int buildingType, int pathKind, bool stays)
{
    if (!ASSERT(car != 0) || !ASSERT(isServiceProviderDBG( provider )))
        return;
    cMan* man = mObjects.GetMan(getProviderWorker(provider));
    // With no man available the car simply travels without this one.
    if (!man)
        return;
    man->mCar = car;
    if (stays)
    {
        // He carries the goods to the door along the car's own two-point path and waits inside.
        man->SetCarrying(true);
    }
    else
    {
        const sPoint* points = nullptr;
        // The path depends on the path index, the building type and the provider together, so men
        // of one crew can walk different ways.
        const int amount = GetMapObjectsManager().GetPath(unsigned(pathKind), buildingType, provider, &points);
        if (ASSERT(points != 0))
            man->SetPath(points, amount);
    }
    car->QueueMan(man);
}

// A pool car of the client's type, set up for the building; null, with the car given back, on a
// table that gives no client car.
cClientCar* cMap::TakeClientCar(cClient* client, int clientType, cBuilding* building)
{
    cCar* pooled = mObjects.GetCar(getClientCar(clientType));
    auto* car = dynamic_cast<cClientCar*>(pooled);
    if (!CHECK_TEXT(car != 0, "car != 0"))
    {
        ReturnCar(pooled);
        return nullptr;
    }
    // The client and the building together are the key by which FindClientCar finds this car
    // later.
    car->mClient = client;
    SetupCar(car, building);
    car->mEnterShift = enterShiftOf(building);
    car->mHasArrived = false;
    return car;
}

void cMap::LaunchClientCar(cClient* client, int clientType, cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // The node is checked before a car is taken, so this early return has nothing to give back.
    const int start = FindClientNode(building->mNode);
    if (start < 0)
        return;
    const int home = FindClientNode(building->mNode);
    cClientCar* car = TakeClientCar(client, clientType, building);
    if (!car)
        return;
    // The set has to own the car before a man can be queued into it.
    car->mSet = &mObjects;
    car->QueueMan(mObjects.GetMan(getClientMan(clientType)));
    car->Launch(start, building->mNode, home);
    mObjects.AddCar(car, false, 0, 0, {});
}

// Puts a client's car directly at a position instead of driving it in from a client node. It gets
// no man here; AddClientManToCar can add one afterwards.
void cMap::LaunchClientCarAt(cBuilding* building, cClient* client, const sPoint& position, int clientType)
{
    if (!ASSERT(building != 0))
        return;
    const int home = FindClientNode(building->mNode);
    if (home < 0)
        return;
    cClientCar* car = TakeClientCar(client, clientType, building);
    if (!car)
        return;
    mObjects.AddCar(car, true, building->mNode, home, position);
}

// Needs a car already in mObjects for this client and building, and reports and stops when there
// is none.
void cMap::AddClientManToCar(cBuilding* building, cClient* client, int clientType)
{
    cClientCar* car = mObjects.FindClientCar(client, building);
    if (!ASSERT(car != 0))
        return;
    car->LaunchMen();
    car->QueueMan(mObjects.GetMan(getClientMan(clientType)));
}

void cMap::DemolishBuilding(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    const int node = building->mNode;
    const bool fromGarage = mProviders.GetFreeCarsCount(DEMOLISH_SLOT) > 0;
    // A free car of another class fails the cast and is treated as no garage car, so the pool
    // supplies one instead.
    cDemolishCar* car = fromGarage ? dynamic_cast<cDemolishCar*>(FindNearestGarageCar(DEMOLISH_SLOT, node)) : nullptr;
    // Has to be recorded before the pool fills car, or a pooled car would pass for a garage car.
    const bool isGarageCar = car != nullptr;
    if (!car)
    {
        cCar* pooled = mObjects.GetCar(CAR_TYPE_DEMOLISH);
        car = dynamic_cast<cDemolishCar*>(pooled);
        if (!CHECK_TEXT(car != 0, "car != 0"))
        {
            ReturnCar(pooled);
            return;
        }
    }
    int start = -1;
    int end = -1;
    if (!PickDispatchNodes(DEMOLISH_SLOT, node, car, isGarageCar, start, end))
        return;
    SetupCar(car, building);
    car->mProvider = DEMOLISH_SLOT;
    car->mGateDistance = NO_GARAGE_GATE_DISTANCE;
    car->mLeaveAtGateOffset = false;
    car->mDemolishPeriod = cBalanceReader().GetInt("demolish", "period");
    car->mDemolishDistance =
        building->mIsGarbage ? GARBAGE_DEMOLISH_DISTANCE : getBuildingDistanceForDemolish(building->mType);
    LaunchServiceCar(car, isGarageCar, start, node, end);
    mProviders.SendCar(DEMOLISH_SLOT, car);
}

// Sends a car to the start of the blocked road edge, using the demolition slot's entries and
// exits. The car goes directly into mObjects and does not occupy the slot.
void cMap::SendObstacleRemover(int slot)
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return;
    const int src = mRoad->GetObstacleSrc(slot);
    const int start = FindNearestProviderNode(DEMOLISH_SLOT, src, true);
    const int end = start < 0 ? -1 : FindNearestProviderNode(DEMOLISH_SLOT, src, false);
    if (end < 0)
        return;
    cCar* pooled = mObjects.GetCar(CAR_TYPE_OBSTACLE_REMOVER);
    auto* car = dynamic_cast<cObstacleRemoverCar*>(pooled);
    if (!ASSERT(car != 0))
    {
        ReturnCar(pooled);
        return;
    }
    SetupCar(car, nullptr);
    car->mObstacle = slot;
    const sPoint at = mRoad->GetEdgePoint(slot, false);
    car->mObstaclePoint = {float(at.x), float(at.y)};
    car->mEdgeEnd = mRoad->GetObstacleDst(slot);
    car->mWorkDistance = REMOVER_WORK_DISTANCE;
    car->Launch(start, src, end);
    mObjects.AddCar(car, false, 0, 0, {});
    sRoadObstacle& obstacle = mRoadObstacles[size_t(slot)];
    // Marked only once the car is on its way, so each early return above leaves the obstacle's
    // state as it was.
    obstacle.mState = OBSTACLE_STATE_REMOVER_COMING;
    obstacle.mMarkPulse.Restart();
}

// No building, or one that is no provider's garage, counts as idle because no cars depend on it.
bool cMap::IsProviderIdle(const cBuilding* building) const
{
    if (!building)
        return true;
    const int slot = buildingToProviderIndex(building->mType);
    return slot == PROVIDER_SLOT_NONE || mProviders.IsIdle(slot);
}

cClientCar* cMap::FindClientCar(cClient* client, cBuilding* building)
{
    return mObjects.FindClientCar(client, building);
}

void cMap::EnqueueProviderCar(int slot, cServiceCar* car)
{
    mProviders.EnqueueCar(slot, car);
}

void cMap::SetProviderCarsMax(int slot, int count)
{
    mProviders.SetCarsMax(slot, count);
}

bool cMap::IsProviderFull(int slot) const
{
    return mProviders.IsSlotFull(slot);
}

void cMap::RecallAutoRentCars(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // This works through mObjects; a car still waiting at the gate is caught in
    // RegisterServiceCar.
    mObjects.RecallServiceCars(building);
}

// Picks a random point on a random road edge. Misses are rolled again up to ten times, after which
// no puddle is added.
void cMap::AddRandomPuddle()
{
    if (!CHECK_TEXT(mDecor != 0, "mDecor != 0") || !mRoad)
        return;
    const int nodes = int(mRoad->GetNumOfNodes());
    if (nodes < 2)
        return;
    for (int attempt = 0; attempt < PUDDLE_TRIES; ++attempt)
    {
        // Gives 1 to nodes - 1, never node 0: with 11 nodes the top draw of 32767 yields 9 + 1 =
        // 10.
        const int c = rndNext15() * (nodes - 1) / 0x8000 + 1;
        const int j = mRoad->GetPrevNode(c);
        // A previous node of 0 is taken as no edge to use.
        if (j == 0)
            continue;
        const cRoadNode& from = mRoad->GetNode(c);
        const cRoadNode& to = mRoad->GetNode(j);
        const int length = roadDistance(from, to);
        const int t = length * rndNext15() / 0x8000;
        const float dx = float(to.mX - from.mX);
        const float dy = float(to.mY - from.mY);
        const float norm = std::sqrt(dx * dx + dy * dy);
        // Two nodes on the same spot would lead to a division by zero below.
        if (norm <= 0.0f)
            continue;
        // Walks t pixels from the node towards its predecessor. From (100,100) to (400,500) norm
        // is 500, so t = 250 gives (250,300).
        const sPoint at{from.mX + int(std::lround(float(t) * dx / norm)),
                        from.mY + int(std::lround(float(t) * dy / norm))};
        mDecor->AddPuddle(at);
        return;
    }
}
