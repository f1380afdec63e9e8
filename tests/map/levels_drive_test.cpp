// Every shipped level driven as a player would use it: to every plot and special the cars of four
// service slots, a client and a demolition car; to every fallen tree a remover; from a garage on the
// farthest unique plot a car to the farthest plot and home through its gate. Each car must arrive
// and leave the map within three times its way out and home at its speed, plus 2000 updates.

#include "map/map_harness.h"

#include "buildings/client.h"
#include "map/clientcar.h"
#include "map/demolishcar.h"
#include "map/mapbuilder.h"
#include "map/obstacleremovercar.h"
#include "map/servicecar.h"
#include "tables/clientsmanager.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Flat slack on top of the distance-based limit, for time that does not grow with the road, such
// as the workers' walk to the building and back.
constexpr int SPARE_UPDATES = 2000;
constexpr int CLIENT_TYPE = 1;
constexpr int GARAGE = 11; // slot 0's garage, on a unique plot
// DemolishBuilding queues its car at this slot, which is why SERVICE_CARS has no entry for it.
constexpr int DEMOLISH_SLOT = 3;

struct sSlotAction {
    int mSlot;
    int mAction;
};
// Any action but the services brings the car's three workers.
const sSlotAction SERVICE_CARS[] = {
    {0, WORK_ACTION_BUILD}, {1, WORK_ACTION_UPGRADE}, {2, WORK_ACTION_POWER_UPGRADE}, {4, WORK_ACTION_REPAIR}};

// Loads one level per parameter and drives cars over its real road graph. A drive launches cars,
// takes each one from its slot's launch queue before any update runs, works out a limit from path
// lengths, then steps the map until the cars are gone. Between steps the test plays the player's
// part by ending work and seating the client. The mEvents recorder is shared by all drives, so it
// is cleared between them and the counts cover one drive only.
class LevelDrive : public MapHarness, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        mMap = std::make_unique<cMap>(sPoint{0, 0}, sPoint{1024, 768});
        mMap->Attach(&mEvents);
        mMap->SetPlayer(&mPlayer);
        // Levels are numbered from 1 in the test names and from 0 in the loader, hence the minus
        // one. A failed load is fatal here, and gtest then skips the test body, so no drive runs
        // on a half-loaded map.
        ASSERT_TRUE(loadMapLevel(*mMap, MAPS_FILE, GAME_MODE_ARCADE, GetParam() - 1, MISSION_MAX - 1, mLoad, nullptr))
            << mLoad.mProblem;
        HearProviders();
        for (cBuilding* b : mMap->mBuildings)
            b->SetHidden(false);
        // Drops whatever the loading and unhiding raised, so that later counts start from the
        // drives themselves.
        mEvents.Clear();
    }

    int Count(int kind) const { return int(EventsOf(kind).size()); }
    // A launched car first waits in its slot's queue and is not yet listed on the map. Without the
    // queue check, a car that has not set out would already count as home. The pointer is only
    // compared with the queue entries here.
    bool Gone(const cCar* car) const
    {
        if (IsListed(car))
            return false;
        for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot) {
            const auto& queue = mMap->mProviders.mCarQueueOnLaunch[size_t(slot)];
            if (std::find(queue.begin(), queue.end(), car) != queue.end())
                return false;
        }
        return true;
    }
    // The updates a car may take: three times its way out and home at its speed, and the spare.
    int Allowance(const cCar* car, int start, int node, int end) const
    {
        // For example, 600 out and 400 home at speed 2 give 3 * 1000 / 2 = 1500, plus 2000 spare,
        // so 3500 updates. The floor of 0.01 keeps a car with zero velocity from dividing by zero.
        const int way = mMap->mRoad->GetPathLength(start, node) + mMap->mRoad->GetPathLength(node, end);
        return int(3.0f * float(way) / std::max(car->mVelocity, 0.01f)) + SPARE_UPDATES;
    }
    // Takes the back of the queue, so it must be called right after the send, before another car
    // joins the slot or an update lets this one out. An empty queue gives null, which the callers
    // assert on.
    cServiceCar* Launched(int slot) const
    {
        const auto& queue = mMap->mProviders.mCarQueueOnLaunch[size_t(slot)];
        return queue.empty() ? nullptr : queue.back();
    }
    // Ends the work of the building's cars that stand there with all their men in, once no car
    // there still waits for its men.
    void EndWorkWhenMenAreIn(cBuilding* building, const std::vector<cServiceCar*>& cars)
    {
        // Counting is finished before the first FindObject call, so one car with men still outside
        // holds back all of them. With two cars ready and a third still waiting, nothing is ended
        // in this update. Cars still on the road or already gone are passed over and do not block
        // the others.
        int ready = 0;
        for (const cServiceCar* car : cars)
            if (IsListed(car) && car->mState == CAR_STATE_WORKING) {
                if (car->mMenPhase != MEN_PHASE_WORKING)
                    return;
                ++ready;
            }
        for (int i = 0; i < ready; ++i)
            mMap->mObjects.FindObject(building);
    }

    // A special is no resource the cars' monitor knows (it gets no entry), so no car is sent
    // there: its routes from every slot's entry and to its exit must exist.
    void ExpectRoutes(const cBuilding* b) const
    {
        // The flag picks the entry node when true and the exit node when false. EXPECT rather than
        // ASSERT lets one run report every slot that lacks a route.
        for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot) {
            const int start = mMap->FindNearestProviderNode(slot, b->mNode, true);
            const int end = mMap->FindNearestProviderNode(slot, b->mNode, false);
            EXPECT_LT(mMap->mRoad->GetPathLength(start, b->mNode), ROAD_NO_ROUTE) << "slot " << slot;
            EXPECT_LT(mMap->mRoad->GetPathLength(b->mNode, end), ROAD_NO_ROUTE) << "slot " << slot;
        }
    }
    void DriveToBuilding(cBuilding* b);
    void DriveRemovers();
    void DriveFromGarage(const cBuilding** garage);
    // The men walk the paths of the building's type: a plot gets a building of its ground that no
    // provider slot owns.
    void BuildOwnType(cBuilding* b)
    {
        // Zero means nothing found yet, and the loop condition stops at the first type that fits.
        // The ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        int type = 0;
        for (int t = 1; t <= BUILDING_TYPE_MAX && !type; ++t)
            if (getBuildingGroundType(t) == b->mGroundType && buildingToProviderIndex(t) == PROVIDER_SLOT_NONE)
                type = t;
        ASSERT_NE(type, 0) << "ground " << b->mGroundType;
        Build(b, type);
    }
    void Build(cBuilding* b, int type)
    {
        b->PlanBuild(type, 0, false);
        initBuildingWnd(b, type);
        b->FinishBuild();
    }
};

void LevelDrive::DriveToBuilding(cBuilding* b)
{
    SCOPED_TRACE("node " + std::to_string(b->mNode));
    // Only an empty plot is built on. A plot that DriveFromGarage has already filled keeps its
    // building.
    if (b->mType == BUILDING_NONE) {
        ASSERT_NO_FATAL_FAILURE(BuildOwnType(b));
    }
    mEvents.Clear();
    const int arrivals = Count(MAP_EVENT_SERVICE_CAR_ARRIVE);
    const int clients = Count(MAP_EVENT_CLIENT_CAR_ARRIVE);
    const int demolitions = Count(MAP_EVENT_DEMOLISH_CAR_ARRIVE);
    std::vector<cServiceCar*> service;
    int limit = 0;
    for (const sSlotAction& s : SERVICE_CARS) {
        mMap->SendServiceCar(s.mSlot, s.mAction, nullptr, 0, false, b);
        cServiceCar* car = Launched(s.mSlot);
        ASSERT_NE(car, nullptr) << "slot " << s.mSlot;
        ASSERT_EQ(car->mMenQueued, 3) << "slot " << s.mSlot;
        service.push_back(car);
        // All the cars drive at the same time within one RunUntil, so the limit is that of the
        // slowest trip and not the sum of them.
        limit = std::max(limit, Allowance(car, mMap->FindNearestProviderNode(s.mSlot, b->mNode, true), b->mNode,
                                          mMap->FindNearestProviderNode(s.mSlot, b->mNode, false)));
    }
    cClient client(CLIENT_TYPE, getClientIcon(CLIENT_TYPE));
    mMap->LaunchClientCar(&client, CLIENT_TYPE, b);
    cClientCar* visitor = mMap->FindClientCar(&client, b);
    ASSERT_NE(visitor, nullptr);
    // The client's car enters and leaves by the same node, so it serves as both start and end of
    // the allowance.
    const int home = mMap->FindClientNode(b->mNode);
    limit = std::max(limit, Allowance(visitor, home, b->mNode, home));
    mMap->DemolishBuilding(b);
    cServiceCar* demolisher = Launched(DEMOLISH_SLOT);
    // The cast also gives null for a null pointer, so this one check covers both an empty queue
    // and a car of another kind.
    ASSERT_NE(dynamic_cast<cDemolishCar*>(demolisher), nullptr);
    limit = std::max(limit, Allowance(demolisher, mMap->FindNearestProviderNode(DEMOLISH_SLOT, b->mNode, true),
                                      b->mNode, mMap->FindNearestProviderNode(DEMOLISH_SLOT, b->mNode, false)));

    // The condition below runs again and again until the cars are gone. This flag makes the client
    // return to his car just once, and afterwards it keeps the visitor's fields from being read
    // when the car may have left the map.
    bool clientLeft = false;
    const int steps = RunUntil(
        [&] {
            EndWorkWhenMenAreIn(b, service);
            if (!clientLeft && visitor->mHasArrived && visitor->mFade.mIsStopped) {
                mMap->AddClientManToCar(b, &client, CLIENT_TYPE);
                clientLeft = true;
            }
            return std::all_of(service.begin(), service.end(), [&](const cCar* c) { return Gone(c); }) &&
                   Gone(visitor) && Gone(demolisher);
        },
        limit);
    EXPECT_GT(steps, 0) << "the cars were not home within " << limit << " updates";
    // The four service cars are counted apart from the demolition car, which has its own event, so
    // an extra or missing arrival of either kind shows.
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_ARRIVE), arrivals + int(service.size()));
    EXPECT_EQ(Count(MAP_EVENT_CLIENT_CAR_ARRIVE), clients + 1);
    EXPECT_EQ(Count(MAP_EVENT_DEMOLISH_CAR_ARRIVE), demolitions + 1);
}

void LevelDrive::DriveRemovers()
{
    int trees = 0;
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        trees += mMap->mRoad->GetObstacleSlot(slot).mIsUsed ? 1 : 0;
    ASSERT_GT(trees, 0);
    // One strike for each tree in use. The wait that follows checks that together they brought
    // down every one, and passes over unused slots.
    for (int i = 0; i < trees; ++i)
        mMap->StrikeLightning();
    ASSERT_GT(RunUntil([&] {
                  for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
                      if (mMap->mRoad->GetObstacleSlot(slot).mIsUsed && !mMap->mRoadObstacles[size_t(slot)].HasFallen())
                          return false;
                  return true;
              }),
              0);
    const int finished = Count(MAP_EVENT_OBSTACLE_REMOVER_FIN);
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        if (mMap->mRoad->GetObstacleSlot(slot).mIsUsed) {
            ASSERT_TRUE(mMap->IsObstacleFree(slot)) << slot;
            mMap->SendObstacleRemover(slot);
        }
    // The equality means that a surplus finish event would also run into the limit. The empty car
    // list makes the removers drive off the map, not just finish their work.
    EXPECT_GT(RunUntil([&] { return Count(MAP_EVENT_OBSTACLE_REMOVER_FIN) == finished + trees && mMap->mObjects.mCars.empty(); },
                       8000),
              0);
    // Compared without a starting count, so it relies on the caller having cleared the events
    // before this drive.
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR), trees);
}

void LevelDrive::DriveFromGarage(const cBuilding** garage)
{
    const std::vector<int> starts = NodesOf(ROAD_NODE_START);
    // Measures a node by its closest start. With starts 400 and 900 away the result is 400, and
    // the plot chosen below is the one where this figure is largest. On a tie the earlier plot
    // stays.
    const auto fromStarts = [&](int node) {
        int nearest = INT_MAX;
        for (int s : starts)
            nearest = std::min(nearest, mMap->mRoad->GetPathLength(s, node));
        return nearest;
    };
    cBuilding* unique = nullptr;
    for (cBuilding* b : mMap->mBuildings)
        if (b->mType == BUILDING_NONE && b->mGroundType == getBuildingGroundType(GARAGE) &&
            (!unique || fromStarts(b->mNode) > fromStarts(unique->mNode)))
            unique = b;
    // The caller's pointer stays null here, so its loop then skips no building.
    if (!unique)
        return; // a level without a unique plot
    Build(unique, GARAGE);
    *garage = unique;
    ASSERT_TRUE(mMap->mProviders.mHasBuilding[0]);
    cBuilding* farthest = nullptr;
    for (cBuilding* b : mMap->mBuildings)
        if (b != unique && b->mType == BUILDING_NONE &&
            (!farthest || mMap->mRoad->GetPathLength(unique->mNode, b->mNode) >
                              mMap->mRoad->GetPathLength(unique->mNode, farthest->mNode)))
            farthest = b;
    ASSERT_NE(farthest, nullptr);
    ASSERT_NO_FATAL_FAILURE(BuildOwnType(farthest));
    mEvents.Clear();
    mMap->SendServiceCar(0, WORK_ACTION_UPGRADE, nullptr, 0, false, farthest);
    cServiceCar* car = Launched(0);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(mMap->FindNearestProviderNode(0, farthest->mNode, true), unique->mNode) << "it starts at the garage";
    EXPECT_EQ(car->mSecondDest, unique->mNode) << "and comes home to it";
    // With the garage standing, the trip starts and ends at its node instead of at the map's edge.
    const int limit = Allowance(car, unique->mNode, farthest->mNode, unique->mNode);
    const std::vector<cServiceCar*> cars = {car};
    EXPECT_GT(RunUntil(
                  [&] {
                      EndWorkWhenMenAreIn(farthest, cars);
                      return Gone(car) && mMap->mProviders.GetCarsOnMap(0) == 0;
                  },
                  limit),
              0);
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_ARRIVE), 1);
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE), 1) << "home through its gate";
}

TEST_P(LevelDrive, EveryCarReachesItsPlaceAndGetsHome)
{
    const cBuilding* garage = nullptr;
    ASSERT_NO_FATAL_FAILURE(DriveFromGarage(&garage));
    mEvents.Clear();
    // A copy of the list, so the loop does not depend on the map's own vector staying unchanged
    // while buildings are demolished.
    const std::vector<cBuilding*> buildings = mMap->mBuildings;
    for (cBuilding* b : buildings) {
        // The garage is not a destination and is never demolished here, so it stays on the map for
        // the drives that follow.
        if (b == garage)
            continue;
        if (mMap->mRoad->GetNode(b->mNode).mType == ROAD_NODE_SPECIAL) {
            ExpectRoutes(b);
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(DriveToBuilding(b));
        mEvents.Clear();
    }
    ASSERT_NO_FATAL_FAILURE(DriveRemovers());
    EXPECT_TRUE(mMap->mObjects.mCars.empty());
    EXPECT_TRUE(mMap->mObjects.mWalkingMen.empty());
}

// Range excludes its end, so LEVEL_MAX + 1 makes LEVEL_MAX the last level run.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelDrive, ::testing::Range(1, LEVEL_MAX + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace
