// The map dispatching cars on the test quarter: service cars from entries and garages, their events
// and counts, client visits, puddles and the choice between equal routes.

#include "map/map_harness.h"

#include "buildings/buildfactory.h"
#include "buildings/client.h"
#include "engine/core/random.h"
#include "map/clientcar.h"
#include "map/demolishcar.h"
#include "map/servicecar.h"
#include "tables/clientsmanager.h"
#include "tables/servicesmanager.h"

#include <cmath>

namespace {

// The provider slot used for repairs. It indexes per-slot lists such as mCarQueueOnLaunch, and
// building type 14 is the garage of this slot.
constexpr int REPAIR_SLOT = 4;
const int REPAIR_SERVICES[] = {21};

// Fixture that sends cars over the test quarter and follows them step by step. A sent car first
// waits in its slot's launch queue and enters the map's car list only when the gate lets it out,
// so the helpers look in both places. The tests themselves raise the building events that end a
// job, then compare the recorded events with the slot's counts of cars on the map and of free
// cars.
class MapDispatch : public MapHarness {
protected:
    void SetUp() override
    {
        LoadLevel(LEVEL_TESTQUARTER);
        HearProviders();
        // Cleared last, so that the events of loading do not enter the exact counts of the tests.
        mEvents.Clear();
    }
    // A house built on the first plot, its events forgotten.
    cBuilding* House(int plot = 0, int type = 1)
    {
        cBuilding* b = Plot(plot);
        b->PlanBuild(type, 0, false);
        initBuildingWnd(b, type);
        // Finishes the building directly, without a construction car. A garage type is attached to
        // its slot by this as well.
        b->FinishBuild();
        // This wipes everything recorded so far, so a test that counts events has to build all its
        // houses before the orders it wants to count.
        mEvents.Clear();
        return b;
    }
    // Returns the latest car, which may be one sent on from its way home. An order that needs no
    // car makes this an older car or null.
    cServiceCar* SendRepair(cBuilding* building)
    {
        mMap->SendServiceCar(REPAIR_SLOT, WORK_ACTION_REPAIR, REPAIR_SERVICES, 1, false, building);
        return LastServiceCar();
    }
    // The car the provider holds at its gate or the last one listed.
    cServiceCar* LastServiceCar() const
    {
        // Launch queues come first, in slot order, so a car waiting in a lower slot hides one
        // waiting in a higher slot.
        for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
            if (!mMap->mProviders.mCarQueueOnLaunch[size_t(slot)].empty())
                return mMap->mProviders.mCarQueueOnLaunch[size_t(slot)].back();
        // Gives null when the last listed car is not a service car, for example a client's car.
        return mMap->mObjects.mCars.empty() ? nullptr : dynamic_cast<cServiceCar*>(mMap->mObjects.mCars.back());
    }
    // Plays the car's job: the building's work ends once every man works there.
    int PlayJob(cServiceCar* car, int limit = 4000)
    {
        // The condition below runs again on each step, so this flag keeps the end of the work from
        // being raised twice.
        bool ended = false;
        return RunUntil(
            [&] {
                // Both tests are needed: the car can already be working while its men are not yet
                // at work on the building.
                if (!ended && car->mState == CAR_STATE_WORKING && car->mMenPhase == MEN_PHASE_WORKING) {
                    RaiseBuildingEvent(car->mBuilding, MAP_EVENT_BUILDING_UPGRADED, car->mAction);
                    ended = true;
                }
                // The job is over when the car is neither on the map nor in the queue. Looking at
                // the map alone would end the run at once for a car still behind its gate.
                return !IsListed(car) && mMap->mProviders.mCarQueueOnLaunch[size_t(car->mProvider)].empty();
            },
            limit);
    }
    int Count(int kind) const { return int(EventsOf(kind).size()); }
};

TEST_F(MapDispatch, ARepairFromAnEntryRunsItsWholeLifeWithTheSlotsCounts)
{
    cBuilding* power = House();
    cServiceCar* car = SendRepair(power);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->mMenQueued, 3);
    // The car counts from the moment it is ordered, before it has left the gate.
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(REPAIR_SLOT), 1);
    EXPECT_TRUE(power->mIsPulse);
    Step();
    EXPECT_FALSE(IsListed(car)) << "the gate lets it out after 10 ms";
    Step();
    EXPECT_TRUE(IsListed(car));
    ASSERT_GT(PlayJob(car), 0);
    // The whole sequence is compared, so an extra or misplaced event fails too. The car becomes
    // free on leaving the building, well before it reaches the gate and disappears.
    const std::vector<int> golden = {MAP_EVENT_BUILDING_PLAN_UPGRADE,
                                     MAP_EVENT_SERVICE_CAR_LAUNCH,
                                     MAP_EVENT_SERVICE_CAR_ARRIVE,
                                     MAP_EVENT_BUILDING_UPGRADED,
                                     MAP_EVENT_SERVICE_CAR_MOVE_FROM_BUILDING,
                                     MAP_EVENT_SERVICE_CAR_FREE,
                                     MAP_EVENT_PROVIDER_CARS_FREE, // every return below the limit
                                     MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE,
                                     MAP_EVENT_SERVICE_CAR_OUT,
                                     MAP_EVENT_SERVICE_CAR_DISAPPEAR};
    EXPECT_EQ(HeardKinds(), golden);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(REPAIR_SLOT), 0);
    // A car that drove home has also left the list of free cars, so no later order can pick one
    // that is gone.
    EXPECT_EQ(mMap->mProviders.GetFreeCarsListed(REPAIR_SLOT), 0);
    EXPECT_TRUE(mMap->IsProviderIdle(power));
}

} // namespace

namespace {

TEST_F(MapDispatch, AtLimitOneTheGameHearsNoMoreCarsAndCarsFreeOnceEach)
{
    mMap->SetProviderCarsMax(REPAIR_SLOT, 1);
    mEvents.Clear();
    // House runs before SendRepair and clears the events, so the counts below begin with this
    // order. With a limit of 1 its car fills the slot at once.
    cServiceCar* car = SendRepair(House());
    EXPECT_TRUE(mMap->IsProviderFull(REPAIR_SLOT));
    EXPECT_EQ(Count(MAP_EVENT_NO_MORE_PROVIDER_CARS), 1);
    ASSERT_GT(PlayJob(car), 0);
    // Still one after the whole job: driving home does not announce the full slot again.
    EXPECT_EQ(Count(MAP_EVENT_NO_MORE_PROVIDER_CARS), 1);
    EXPECT_EQ(Count(MAP_EVENT_PROVIDER_CARS_FREE), 1);
    EXPECT_FALSE(mMap->IsProviderFull(REPAIR_SLOT));
}

TEST_F(MapDispatch, AFreeCarOnItsWayHomeIsSentOnFromWhereItIs)
{
    // Both houses are built before the first order, because building one clears the recorded
    // events.
    cBuilding* first = House(0);
    cBuilding* second = House(1);
    cServiceCar* car = SendRepair(first);
    bool ended = false;
    // Stops as soon as the car is listed as free. PlayJob would run on until the car had left the
    // map and could not be sent on.
    ASSERT_GT(RunUntil([&] {
                  if (!ended && car->mState == CAR_STATE_WORKING && car->mMenPhase == MEN_PHASE_WORKING) {
                      RaiseBuildingEvent(first, MAP_EVENT_BUILDING_UPGRADED, WORK_ACTION_REPAIR);
                      ended = true;
                  }
                  return mMap->mProviders.GetFreeCarsListed(REPAIR_SLOT) == 1;
              }),
              0);
    const sVec2 at = car->mPosF;
    const int launches = Count(MAP_EVENT_SERVICE_CAR_LAUNCH);
    // The same car is returned: it leaves the free list and is counted on the map again, with the
    // second house as its goal.
    EXPECT_EQ(SendRepair(second), car);
    EXPECT_EQ(mMap->mProviders.GetFreeCarsListed(REPAIR_SLOT), 0);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(REPAIR_SLOT), 1);
    EXPECT_EQ(car->mDestNode, second->mNode);
    EXPECT_EQ(car->mBuilding, second);
    Step();
    // One step may move it by less than two velocities, which rules out a jump back to the gate.
    EXPECT_LT(std::hypot(car->mPosF.x - at.x, car->mPosF.y - at.y), 2 * car->mVelocity);
    ASSERT_GT(PlayJob(car), 0);
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_LAUNCH), launches) << "no second launch through the gate";
    // One arrival at each house, although there was a single launch.
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_ARRIVE), 2);
}

TEST_F(MapDispatch, TheSlotsOwnGarageWorksWithoutACar)
{
    // Type 14 on this plot becomes the garage of the repair slot, so the order below is for the
    // provider's own building.
    cBuilding* garage = House(1, 14);
    ASSERT_TRUE(mMap->mProviders.mHasBuilding[REPAIR_SLOT]) << "attached on BUILDING_BUILD";
    EXPECT_EQ(mMap->mProviders.mBuilding[REPAIR_SLOT], garage);
    SendRepair(garage);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(REPAIR_SLOT), 0);
    EXPECT_TRUE(mMap->mProviders.mCarQueueOnLaunch[REPAIR_SLOT].empty());
    // The work starts at once, as there is no journey to wait for, and lasts the service time of
    // building type 14.
    EXPECT_EQ(garage->mState, BUILDING_STATE_WORKING);
    EXPECT_EQ(garage->mWorkAction, WORK_ACTION_REPAIR);
    EXPECT_EQ(garage->mWorkTimer.mDuration, getBuildingServiceTime(14));
    const std::vector<sRecordedEvent> plans = EventsOf(MAP_EVENT_BUILDING_PLAN_UPGRADE);
    // The planned work is still announced, and only once, even though no car is sent.
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].mArg, 0);
    EXPECT_EQ(plans[0].mAction, WORK_ACTION_REPAIR);
}

TEST_F(MapDispatch, ACarThatBuildsItsOwnGarageCountsBusyUntilItLeaves)
{
    cBuilding* plot = Plot(1);
    // The building is only planned at this point, so slot 0 has no garage yet and its car must
    // come from elsewhere to build it.
    plot->PlanBuild(11, 0, false);
    initBuildingWnd(plot, 11);
    const int services[] = {0};
    mMap->SendServiceCar(0, WORK_ACTION_BUILD, services, 0, false, plot);
    cServiceCar* car = LastServiceCar();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->mBuildsOwnGarage);
    ASSERT_GT(RunUntil([&] { return car->mState == CAR_STATE_WORKING && car->mMenPhase == MEN_PHASE_WORKING; }), 0);
    // The garage is finished while the car that built it is still at work, so the slot gains its
    // building with one car already out.
    plot->FinishBuild();
    EXPECT_EQ(mMap->mProviders.mBuilding[0], plot);
    // FinishBuild does not end the car's job; this event does. The car stays counted until it
    // really drives off.
    RaiseBuildingEvent(plot, MAP_EVENT_BUILDING_UPGRADED, WORK_ACTION_BUILD);
    EXPECT_EQ(mMap->mProviders.GetGarageCarsOut(0), 1);
    // The comparison takes in the states after leaving too, so the wait does not depend on
    // catching one exact step.
    ASSERT_GT(RunUntil([&] { return car->mState >= CAR_STATE_LEAVING; }), 0);
    EXPECT_EQ(mMap->mProviders.GetGarageCarsOut(0), 0);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(0), 0);
    // Mend: counted back once, when it left; its way home counts nothing more.
    ASSERT_GT(PlayJob(car), 0);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(0), 0);
    EXPECT_EQ(mMap->mProviders.GetFreeCarsListed(0), 0);
}

TEST_F(MapDispatch, DemolishingAGarageSendsItsCarsHomeToTheNearestExit)
{
    // The garage has to exist before the order, so that the car takes it as its home.
    cBuilding* garage = House(1, 14);
    cBuilding* house = House(0);
    cServiceCar* car = SendRepair(house);
    // The car must be out on the map before the garage goes, since this is about redirecting a car
    // under way.
    ASSERT_GT(RunUntil([&] { return IsListed(car); }), 0);
    ASSERT_EQ(car->mSecondDest, garage->mNode);
    RaiseBuildingEvent(garage, MAP_EVENT_BUILDING_PLAN_DEMOLISH);
    EXPECT_FALSE(mMap->mProviders.mHasBuilding[REPAIR_SLOT]);
    // Works out the expected exit by trying each end node. The strict comparison keeps the earlier
    // of two equal routes, and an end node without a route is never chosen.
    int best = -1;
    int bestLength = ROAD_NO_ROUTE;
    for (int end : NodesOf(ROAD_NODE_END))
        if (const int length = mMap->mRoad->GetPathLength(end, garage->mNode); length < bestLength) {
            best = end;
            bestLength = length;
        }
    EXPECT_EQ(car->mSecondDest, best);
}

TEST_F(MapDispatch, AClientComesFromTheNearestClientNodeAndGoesHomeThere)
{
    cBuilding* plot = House(2);
    cClient client(1, getClientIcon(1));
    mMap->LaunchClientCar(&client, 1, plot);
    cClientCar* car = mMap->FindClientCar(&client, plot);
    ASSERT_NE(car, nullptr);
    const int start = car->mCurNode;
    EXPECT_EQ(start, mMap->FindClientNode(plot->mNode));
    // The car remembers the node it came from as its second goal, so it goes home by the same one.
    EXPECT_EQ(car->mSecondDest, start);
    EXPECT_EQ(car->mMenQueued, 1);
    // Waits for the fade to stop as well as for the arrival, so the client steps back into the car
    // only after the visit has fully begun.
    ASSERT_GT(RunUntil([&] { return car->mHasArrived && car->mFade.mIsStopped; }), 0);
    EXPECT_EQ(Count(MAP_EVENT_CLIENT_CAR_ARRIVE), 1);
    // Putting the client back is what lets the car drive off; afterwards it can no longer be
    // found.
    mMap->AddClientManToCar(plot, &client, 1);
    ASSERT_GT(RunUntil([&] { return !IsListed(car); }), 0);
    EXPECT_EQ(mMap->FindClientCar(&client, plot), nullptr);
}

TEST_F(MapDispatch, MoneyEqualToAPlotsPriceMakesItAffordable)
{
    cBuilding* plot = Plot(0);
    const int price = getGroundCost(plot->mGroundType);
    // The price itself is enough, and one less is not. The expected flag goes 1, 0, 1, so an event
    // that left the old value in place would fail.
    const struct {
        int mMoney;
        unsigned char mAffordable;
    } cases[] = {{price, 1}, {price - 1, 0}, {price + 1, 1}};
    for (const auto& c : cases) {
        cMarketPlayerEvent event;
        event.mKind = MARKET_EVENT_MONEY;
        event.mValue = c.mMoney;
        mMap->OnEvent(&event);
        EXPECT_EQ(plot->mIsAffordable, c.mAffordable) << c.mMoney;
    }
}

// Seed 777: node 2 is drawn first and skipped (its first way in is from node 0), then node 3 with
// node 2 before it, 159 pixels apart; 8067 of 32768 gives 39 of them toward node 2.
TEST_F(MapDispatch, AFixedSeedPutsThePuddleAtTheComputedPoint)
{
    // Set right before the event, because a random draw in between would shift the numbers the
    // puddle is computed from.
    rndSetSeed(777);
    cFxEvent event;
    event.mKind = FX_EVENT_PUDDLE;
    mMap->OnEvent(&event);
    const auto& puddles = mMap->mDecor->GetPuddles();
    ASSERT_EQ(puddles.size(), 1u);
    EXPECT_EQ(puddles[0]->mPos.x, 474);
    EXPECT_EQ(puddles[0]->mPos.y, 266);
}

TEST_F(MapDispatch, ASmokeEventAddsAnEffectThatEnds)
{
    // The level may already hold effects, so the test compares with this count. The new effect is
    // expected at the end of the list, at index before.
    const int before = mMap->mFx->Size();
    cFxEvent event;
    event.mKind = FX_EVENT_SMOKE;
    event.mX = 100;
    event.mY = 200;
    mMap->OnEvent(&event);
    ASSERT_EQ(mMap->mFx->Size(), before + 1);
    EXPECT_EQ((*mMap->mFx)[size_t(before)]->mX, 100.0f);
    // The effect ends by itself within 100 steps and takes itself off the list.
    ASSERT_GT(RunUntil([&] { return mMap->mFx->Size() == before; }, 100), 0);
}

// Mend: the provider-1 man who stays in the car carries the goods to the door and back.
TEST_F(MapDispatch, TheManWhoStaysInTheCarWalksToTheDoorAndTheJobEnds)
{
    int service = 0;
    // Takes the first service of provider 1 from the tables, so the test does not depend on a
    // fixed number. The search starts at 1 because 0 stands for nothing found.
    for (int s = 1; s < SERVICE_MAX && !service; ++s)
        if (GetServiceManager().GetServiceProvider(s) == 1)
            service = s;
    ASSERT_NE(service, 0);
    const int services[] = {service};
    mMap->SendServiceCar(1, WORK_ACTION_SERVICES, services, 1, false, House());
    cServiceCar* car = LastServiceCar();
    ASSERT_EQ(car->mMenQueued, 1);
    EXPECT_TRUE(car->mManQueue[0]->mIsCarrying);
    EXPECT_EQ(car->mManQueue[0]->mCar, car);
    ASSERT_GT(PlayJob(car), 0);
}

TEST_F(MapDispatch, ServicesOfProvidersTwoAndThreeBringOneWalkerEach)
{
    int two = 0, three = 0;
    // Finds one service for each of the two providers, keeping the first match. Zero again means
    // none, which the assertion below rejects.
    for (int s = 1; s < SERVICE_MAX; ++s) {
        const int p = GetServiceManager().GetServiceProvider(s);
        if (p == 2 && !two)
            two = s;
        if (p == 3 && !three)
            three = s;
    }
    ASSERT_TRUE(two && three);
    // Men are counted per provider, not per service: two services of provider 2 bring one man, and
    // adding provider 3 brings a second. The extra flag adds one more and is enough to send a man
    // with an empty service list.
    const struct {
        std::vector<int> mServices;
        bool mExtra;
        int mMen;
    } cases[] = {{{two, two}, false, 1}, {{two, three}, false, 2}, {{two, three}, true, 3}, {{}, true, 1}};
    // The case's index also picks the plot, so each of the four orders goes to a house of its own.
    for (const auto& c : cases) {
        mMap->SendServiceCar(1, WORK_ACTION_SERVICES, c.mServices.data(), int(c.mServices.size()), c.mExtra,
                             House(int(&c - cases)));
        cServiceCar* car = LastServiceCar();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->mMenQueued, c.mMen) << int(&c - cases);
        // Two steps take the car out of its gate, so the next case starts with an empty queue.
        Step(2);
    }
}

// Has no SetUp of its own, so no level is loaded and each test builds the map it needs.
class MapDispatchBare : public MapHarness {};

// Mend: a map without entries, exits or client nodes reports and sends nothing.
TEST_F(MapDispatchBare, WithoutNodesNothingIsSentOrCounted)
{
    cMap& map = NewMap(1024, 768);
    cBuilding building(0, 0);
    building.mType = 1;
    const int carType = getCarsTypeEntry(REPAIR_SLOT);
    // Noted before the orders, so that a car taken from the pool and not put back would show in
    // the check at the end.
    const int pooled = map.mObjects.mCarPools[size_t(carType)].FreeCount();
    {
        cReportCapture reports;
        map.SendServiceCar(REPAIR_SLOT, WORK_ACTION_REPAIR, REPAIR_SERVICES, 1, false, &building);
        cClient client(1, getClientIcon(1));
        map.LaunchClientCar(&client, 1, &building);
        // Each order makes one report and then gives up. The checks below make sure that nothing
        // was left half done: no count, no queued car, no car on the map and no event.
        EXPECT_EQ(reports.Exprs(), (std::vector<std::string>{"amount > 0", "mClientNodesAmount > 0"}));
    }
    EXPECT_EQ(map.mProviders.GetCarsOnMap(REPAIR_SLOT), 0);
    EXPECT_TRUE(map.mProviders.mCarQueueOnLaunch[REPAIR_SLOT].empty());
    EXPECT_TRUE(map.mObjects.mCars.empty());
    EXPECT_EQ(map.mObjects.mCarPools[size_t(carType)].FreeCount(), pooled);
    EXPECT_TRUE(EventsOf(MAP_EVENT_BUILDING_PLAN_UPGRADE).empty());
}

// Two client nodes at the same route length from the plot's node: the earlier one wins.
TEST_F(MapDispatchBare, EqualRoutesGoToTheEarlierNode)
{
    cMap& map = NewMap(1024, 768);
    // Three plain nodes in a row, 100 apart, with roads both ways. The nodes are added before the
    // matrices are allocated, and the edges and next nodes are filled in after that.
    auto* road = new cRoad;
    for (int x : {0, 100, 200})
        road->AddNode(cRoadNode{x, 0, ROAD_NODE_PLAIN, 0, 0});
    ASSERT_TRUE(road->AllocMatrices());
    for (auto [a, b] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}})
        road->SetEdge(a, b, 100, false);
    // The next node from a towards b: a itself when they are equal, otherwise one place along the
    // row. Going from 0 to 2 therefore passes through 1.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            road->SetNextNode(a, b, a == b ? a : (b > a ? a + 1 : a - 1));
    map.SetRoad(road);
    // Nodes 0 and 2 are both 100 away from node 1. Running the pair in both orders shows that the
    // place in the client list decides, not the node's number.
    const struct {
        int mFirst, mSecond;
    } cases[] = {{0, 2}, {2, 0}};
    for (const auto& c : cases) {
        // Empties the list of client nodes, so the second case is not added behind the first.
        map.mClientNodesAmount = 0;
        map.AddClientNode(c.mFirst);
        map.AddClientNode(c.mSecond);
        EXPECT_EQ(map.FindClientNode(1), c.mFirst);
    }
}

} // namespace

namespace {

TEST_F(MapDispatch, ADemolitionCarComesFromSlotThreeWithItsDistance)
{
    cBuilding* littered = Plot(3);
    littered->mIsGarbage = 1;
    cBuilding* house = House(0);
    // A littered plot without a building uses the fixed distance 75, while a house uses the
    // distance of its building type, here type 1.
    const struct {
        cBuilding* mBuilding;
        float mDistance;
    } cases[] = {{littered, 75.0f}, {house, getBuildingDistanceForDemolish(1)}};
    for (const auto& c : cases) {
        mMap->DemolishBuilding(c.mBuilding);
        auto* car = dynamic_cast<cDemolishCar*>(LastServiceCar());
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->mBuilding, c.mBuilding);
        EXPECT_EQ(car->mProvider, 3);
        EXPECT_FLOAT_EQ(car->mDemolishDistance, c.mDistance);
        EXPECT_FLOAT_EQ(car->mGateDistance, 20.0f);
        EXPECT_EQ(car->mDemolishPeriod, cBalanceReader().GetInt("demolish", "period"));
        // Unlike PlayJob this raises no event, as the demolition car finishes by itself. Waiting
        // until it is gone lets LastServiceCar find the right car in the next case.
        ASSERT_GT(RunUntil([&] { return !IsListed(car) && mMap->mProviders.mCarQueueOnLaunch[3].empty(); }), 0);
    }
    // Holds for both cases together, because the only house was built before the first order.
    EXPECT_EQ(Count(MAP_EVENT_DEMOLISH_CAR_ARRIVE), 2);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(3), 0);
}

TEST_F(MapDispatch, ARestoredClientCarStandsAtItsPointUntilTheClientLeaves)
{
    cBuilding* house = House(1);
    cClient client(2, getClientIcon(2));
    mMap->LaunchClientCarAt(house, &client, {400, 300}, 2);
    cClientCar* car = mMap->FindClientCar(&client, house);
    ASSERT_NE(car, nullptr);
    // No man is queued, since the car is put down as already arrived and its client is not in it.
    EXPECT_EQ(car->mMenQueued, 0);
    EXPECT_EQ(car->mSecondDest, mMap->FindClientNode(house->mNode));
    // Ten steps without any movement show that the car waits for its client and does not drive off
    // on its own.
    Step(10);
    EXPECT_TRUE(IsListed(car));
    EXPECT_EQ(car->mPos.x, 400);
    EXPECT_EQ(car->mPos.y, 300);
    mMap->AddClientManToCar(house, &client, 2);
    ASSERT_GT(RunUntil([&] { return !IsListed(car); }), 0);
    EXPECT_EQ(Count(MAP_EVENT_CLIENT_CAR_LEAVE), 1);
}

TEST_F(MapDispatch, ARentCarWhoseRentWasCalledOffAtTheGateTurnsHome)
{
    cBuilding* house = House(0);
    const int services[] = {22};
    // The flag is set for the order and taken back while the car is still behind its gate.
    house->mIsAutoRent = 1;
    mMap->SendServiceCar(2, WORK_ACTION_AUTORENT, services, 1, false, house);
    cServiceCar* car = LastServiceCar();
    house->mIsAutoRent = 0;
    // The gate lets the car out even so, and the car turns for home there and then.
    ASSERT_GT(RunUntil([&] { return IsListed(car); }, 10), 0);
    EXPECT_EQ(car->mState, CAR_STATE_TO_HOME);
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_FREE), 1);
    ASSERT_GT(RunUntil([&] { return !IsListed(car); }), 0);
    // The car never reaches the house, yet it was freed exactly once, so the slot's count is
    // balanced.
    EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_ARRIVE), 0);
}

} // namespace

namespace {

constexpr int RENT_SLOT = 2;

// A rent collection armed for the house and called off again, as the house's next rent readiness
// or a rent by hand calls it off: the map recalls the house's rent cars.
void callOffRent(cBuilding* house)
{
    house->mIsAutoRent = 1;
    house->ResetAutoRent();
}

// A rent car already on its way home is free: a later call-off must not free it a second time.
TEST_F(MapDispatch, ACallOffLeavesARentCarOnItsWayHomeCountedOnce)
{
    // Three ways to bring a rent car onto its way home. Each ends with the car already freed once,
    // and returns false if a step on the way does not happen within its limit.
    const struct {
        const char* mWhen;
        // Brings the car home-bound; returns false when it never got there.
        std::function<bool(cBuilding*, cServiceCar*)> mHomeBound;
    } cases[] = {
        {"after its collection",
         [this](cBuilding* house, cServiceCar* car) {
             if (RunUntil([&] { return car->mState == CAR_STATE_WORKING; }) < 0)
                 return false;
             // Ends the collection as the building would, after which the car turns home by the
             // normal path.
             RaiseBuildingEvent(house, MAP_EVENT_BUILDING_UPGRADED, WORK_ACTION_AUTORENT);
             return RunUntil([&] { return car->mState == CAR_STATE_TO_HOME; }) > 0;
         }},
        {"after an earlier call-off",
         [this](cBuilding* house, cServiceCar* car) {
             if (RunUntil([&] { return IsListed(car); }, 10) < 0)
                 return false;
             // Here the first call-off itself turns the car round, so the one in the loop below is
             // the second for the same car.
             callOffRent(house);
             return car->mState == CAR_STATE_TO_HOME;
         }},
        {"frozen at its gate",
         [this](cBuilding* house, cServiceCar* car) {
             if (RunUntil([&] { return IsListed(car); }, 10) < 0)
                 return false;
             callOffRent(house);
             // Waits until the car stands at its gate, the last point at which it is still on the
             // map but no longer driving.
             return RunUntil([&] { return car->IsWaitGate(); }) > 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhen);
        // The framework sets up once per test, not per case, so the old map is torn down and a new
        // one loaded here. The framework's own TearDown then deals with the last case.
        TearDown();
        SetUp();
        cBuilding* house = House(0);
        const int services[] = {22};
        house->mIsAutoRent = 1;
        mMap->SendServiceCar(RENT_SLOT, WORK_ACTION_AUTORENT, services, 1, false, house);
        cServiceCar* car = LastServiceCar();
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(c.mHomeBound(house, car));
        ASSERT_EQ(Count(MAP_EVENT_SERVICE_CAR_FREE), 1);
        // The state and the free list differ between the cases, so they are noted before the
        // second call-off and must be the same after it.
        const int state = car->mState;
        const int listed = mMap->mProviders.GetFreeCarsListed(RENT_SLOT);
        {
            cReportCapture reports;
            callOffRent(house);
            // The car was already counted back, so the slot stands at 0. Freeing it again would
            // take the count to -1 and set off this check.
            EXPECT_FALSE(reports.Has("mCarsOnMap[ prov ] >= 0"));
        }
        EXPECT_EQ(mMap->mProviders.GetCarsOnMap(RENT_SLOT), 0);
        EXPECT_EQ(mMap->mProviders.GetFreeCarsListed(RENT_SLOT), listed) << "listed for new orders once";
        EXPECT_EQ(car->mState, state);
        EXPECT_EQ(Count(MAP_EVENT_SERVICE_CAR_FREE), 1);
        // The second call-off must not stop the car either: it still has to finish its way home
        // and leave the map.
        ASSERT_GT(RunUntil([&] { return !IsListed(car); }), 0) << "it still drives in at its gate";
        EXPECT_EQ(mMap->mProviders.GetCarsOnMap(RENT_SLOT), 0);
    }
}

} // namespace
