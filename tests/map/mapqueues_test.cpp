// The automatic rent/repair ring and the building messages queue.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "map/autorentbuildingsqueue.h"
#include "map/buildingmessagesqueue.h"
#include "map/fx.h"
#include "map/map_harness.h"
#include "map/servicecar.h"
#include "buildings/client.h"
#include "tables/clientsmanager.h"

#include <set>
#include "support/report_capture.h"

namespace {

// The vector owns the buildings and the queues get raw pointers from it, so it has to outlive each
// queue that is filled from it. Wherever a queue and a vector meet below, the vector is declared
// first and is therefore destroyed last.
std::vector<std::unique_ptr<cBuilding>> makeBuildings(int count)
{
    std::vector<std::unique_ptr<cBuilding>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(std::make_unique<cBuilding>());
    return out;
}

} // namespace

// Two kinds of test share this fixture. The first three drive a bare ring without a map; the later
// ones load a level and let Step() serve the map's own rent and repair rings.
class MapQueues : public MapHarness {
protected:
    // A house on the plot rented by the client, as the level has it when automatic rent is on.
    cBuilding* RentedHouse(int plot, cClient* client)
    {
        // The plan, the window and the finish all concern the same plot building, with type 1
        // given to both the plan and the window. The client is then written straight into the
        // fields, so the house counts as rented without a client car having to drive up. Tests
        // overwrite these fields afterwards to get their special cases.
        cBuilding* b = Plot(plot);
        b->PlanBuild(1, 0, false);
        initBuildingWnd(b, 1);
        b->FinishBuild();
        b->mClientOwner = client;
        b->mIsClientWaitCar = 1;
        return b;
    }
    // The game's part: the building's work ends once the car works there.
    void EndWorkOfWorkingCars()
    {
        for (cCar* car : mMap->mObjects.mCars)
            if (auto* s = dynamic_cast<cServiceCar*>(car); s && s->mState == CAR_STATE_WORKING && !mEnded.count(s)) {
                // The car is remembered before its event is raised. RunUntil calls this again and
                // again, and a car that still reads as working on the next call must not end the
                // same work twice.
                mEnded.insert(s);
                RaiseBuildingEvent(s->mBuilding, MAP_EVENT_BUILDING_UPGRADED, s->mAction);
            }
    }
    std::set<const cServiceCar*> mEnded;
};

TEST_F(MapQueues, TheRingGivesBuildingsBackInOrderAcrossTheWrap)
{
    // Three pushes and three pops a round make 120 of each over 40 rounds, so with slots 0 to 29
    // the indices pass the end of the ring several times.
    auto buildings = makeBuildings(3);
    cAutoRentBuildingsQueue ring;
    EXPECT_EQ(ring.Pop(), nullptr);
    // Walk the indices round the ring so that later pushes wrap past slot 29.
    for (int round = 0; round < 40; ++round)
    {
        ring.Push(buildings[0].get());
        ring.Push(buildings[1].get());
        EXPECT_EQ(ring.Pop(), buildings[0].get());
        // This push comes while the second building is still queued, so the order is checked for a
        // ring that is filled and emptied by turns, not just filled and then drained.
        ring.Push(buildings[2].get());
        EXPECT_EQ(ring.Pop(), buildings[1].get());
        EXPECT_EQ(ring.Pop(), buildings[2].get());
        EXPECT_TRUE(ring.IsEmpty());
        EXPECT_EQ(ring.Pop(), nullptr);
    }
}

TEST_F(MapQueues, AFullRingRefusesThePushAndKeepsItsBuildings)
{
    auto buildings = makeBuildings(AUTO_RENT_QUEUE_SIZE);
    cAutoRentBuildingsQueue ring;
    // Start off slot 0 so that the refusal is checked across the wrap too.
    ring.Push(buildings[0].get());
    EXPECT_EQ(ring.Pop(), buildings[0].get());
    // The ring takes one building fewer than its size. After the push and pop above, the next slot
    // is 1, so these SIZE - 1 pushes run through the last slot and leave the write position at
    // slot 0, just behind the oldest building.
    for (int i = 0; i < AUTO_RENT_QUEUE_SIZE - 1; ++i)
        ring.Push(buildings[i].get());
    EXPECT_EQ(ring.GetCount(), AUTO_RENT_QUEUE_SIZE - 1);
    {
        // The capture covers just the refused push. Has() is given the text of the failed check
        // itself, including its quotes and leading exclamation mark, so rewording that check
        // breaks the test.
        cReportCapture reports;
        ring.Push(buildings.back().get());
        EXPECT_TRUE(reports.Has("!\"ARRAY OUT OF BOUNDS!\""));
    }
    EXPECT_EQ(ring.GetCount(), AUTO_RENT_QUEUE_SIZE - 1);
    // Draining the ring shows that the refused push overwrote nothing: the buildings come out in
    // the order they went in, and the refused one is not among them.
    for (int i = 0; i < AUTO_RENT_QUEUE_SIZE - 1; ++i)
        EXPECT_EQ(ring.Pop(), buildings[i].get()) << i;
    EXPECT_EQ(ring.Pop(), nullptr);
}

TEST_F(MapQueues, ANullBuildingIsReportedAndNotQueued)
{
    cAutoRentBuildingsQueue ring;
    cReportCapture reports;
    ring.Push(nullptr);
    EXPECT_TRUE(reports.Has("building != 0"));
    EXPECT_TRUE(ring.IsEmpty());
}

namespace {

// An effect that counts its deletion and remembers when the map received it.
class cMessageFx : public cFx {
public:
    explicit cMessageFx(int* deleted) : mDeleted(deleted) {}
    // The count goes through a pointer to the test's own counter, because the effect is gone by
    // the time the test wants to know about it.
    ~cMessageFx() override { ++*mDeleted; }
    void Draw(const sPoint&) override {}
    bool Update(int) override { return false; }
    int* mDeleted;
};

// Measured times are multiples of this step, and the exact comparisons below need the delays to be
// multiples of it too.
constexpr int MESSAGE_STEP_MS = 5;

// Messages are timed here by stepping the queue alone, not the whole map, so the times depend on
// nothing but the queue's own timers. The map serves as the receiver whose effects are counted.
class MapQueuesMessages : public MapHarness {
protected:
    cMap& Map()
    {
        // The map is made on first use and later calls return the same one. The owner has to be
        // set before the queue is stepped, since the owner is the map that receives the effects.
        if (!mMap)
            NewMap(1024, 768).mMessages.SetOwner(mMap.get()); // the level set-up does this
        return *mMap;
    }
    // Steps the queue until the map holds `count` effects; the time taken, -1 past the limit.
    int StepUntilShown(int count, int limitMs = 10000)
    {
        for (int t = 0; t <= limitMs; t += MESSAGE_STEP_MS)
        {
            // The check comes before the update, so the result is the time already spent: 0 if the
            // effects were there from the start, 15 if the third update brought the last one. Each
            // call counts from 0 again.
            if (Map().mFx->Size() >= count)
                return t;
            Map().mMessages.Update(MESSAGE_STEP_MS);
        }
        return -1;
    }
    int mDeleted = 0;
};

} // namespace

TEST_F(MapQueuesMessages, TwoMessagesOfOneBuildingComeOneAfterTheOther)
{
    cBuilding building;
    cBuildingMessagesQueue& queue = Map().mMessages;
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 2);
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 1);
    // GetCount() counts slots, not messages: both messages share the building's one slot.
    EXPECT_EQ(queue.GetCount(), 1);
    // The timer fires when it reaches its period and hands the message over on the next step.
    const int first = StepUntilShown(1);
    EXPECT_EQ(first, MESSAGES_FIRST_DELAY_MS + MESSAGE_STEP_MS);
    const int second = StepUntilShown(2);
    // A message's delay is the pause after it, not before it. The second message therefore waits
    // for the first one's 2 units, and its own 1 unit is what runs out below.
    EXPECT_EQ(second, 2 * MESSAGES_DELAY_UNIT_MS + MESSAGE_STEP_MS);
    // After the last message its own delay runs out, then the slot is free.
    EXPECT_EQ(queue.GetCount(), 1);
    // The loop makes DELAY_UNIT / STEP + 1 updates: enough for the timer to reach its period, and
    // one more for the step on which it is acted upon.
    for (int t = 0; t < MESSAGES_DELAY_UNIT_MS + MESSAGE_STEP_MS; t += MESSAGE_STEP_MS)
        queue.Update(MESSAGE_STEP_MS);
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_EQ(mDeleted, 0); // the map owns them now
}

TEST_F(MapQueuesMessages, BuildingsAndKeysDoNotWaitForEachOther)
{
    cBuilding a;
    cBuilding b;
    cBuildingMessagesQueue& queue = Map().mMessages;
    queue.AddMessage(&a, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(&a, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(&b, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(20, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(21, new cMessageFx(&mDeleted), 10);
    // Five messages make four slots: one for each building and one for each number key, with both
    // of a's messages in the same slot.
    EXPECT_EQ(queue.GetCount(), 4);
    // The first of each slot comes at once; a's second waits for its 8 s.
    EXPECT_EQ(StepUntilShown(4), MESSAGES_FIRST_DELAY_MS + MESSAGE_STEP_MS);
    // StepUntilShown() also stops when more than four are there, so the exact size shows that a's
    // second message did not come along with the others.
    EXPECT_EQ(Map().mFx->Size(), 4);
}

TEST_F(MapQueuesMessages, AMessageAddedWhileTheTimerRunsKeepsThatTimer)
{
    cBuilding building;
    cBuildingMessagesQueue& queue = Map().mMessages;
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 0);
    ASSERT_EQ(StepUntilShown(1), MESSAGES_FIRST_DELAY_MS + MESSAGE_STEP_MS);
    // Delay 0: the timer runs a period of 0, so the next pushes come one fire-and-stop later.
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 0);
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 0);
    // One step lets the timer fire and the next hands the message over, 10 ms in all.
    // MESSAGES_FIRST_DELAY_MS is not waited for again, because the slot was still in use when the
    // message was added.
    EXPECT_EQ(StepUntilShown(2), 2 * MESSAGE_STEP_MS);
    EXPECT_EQ(StepUntilShown(3), 2 * MESSAGE_STEP_MS);
}

TEST_F(MapQueuesMessages, PastTheLimitsTheMessageIsReportedAndDeleted)
{
    struct sCase {
        const char* mName;
        int mBuildings;
        int mPerBuilding;
    };
    // Each case goes exactly one past a single limit and stays within the other, so one refusal is
    // expected and its cause is clear.
    const sCase cases[] = {
        {"sixth message of one building", 1, MESSAGES_PER_SLOT_MAX + 1},
        {"message of a 31st building", MESSAGES_SLOTS_MAX + 1, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        auto buildings = makeBuildings(c.mBuildings);
        mDeleted = 0;
        int refused = 0;
        {
            // A queue of its own instead of the map's, so that the end of this block destroys it
            // and the deletions can be counted. It is never stepped, so no effect passes to the
            // map.
            cBuildingMessagesQueue queue;
            queue.SetOwner(&Map());
            cReportCapture reports;
            for (auto& building : buildings)
                for (int i = 0; i < c.mPerBuilding; ++i)
                    queue.AddMessage(building.get(), new cMessageFx(&mDeleted), 1);
            refused = static_cast<int>(reports.Count("!\"CAN'T ADD MESSAGE!\""));
            EXPECT_EQ(refused, 1);
            // Adding a message hands over the effect even when it is refused: the queue deletes it
            // at once, and the caller must not touch it afterwards.
            EXPECT_EQ(mDeleted, 1);
            // The first case gives min(1, 30) = 1 slot, the second min(31, 30) = 30.
            EXPECT_EQ(queue.GetCount(), std::min(c.mBuildings, MESSAGES_SLOTS_MAX));
        }
        // The queue deletes what it still holds.
        EXPECT_EQ(mDeleted, c.mBuildings * c.mPerBuilding);
    }
}

TEST_F(MapQueuesMessages, FiveMessagesOfOneBuildingAllReachTheMap)
{
    cBuilding building;
    cBuildingMessagesQueue& queue = Map().mMessages;
    for (int i = 0; i < MESSAGES_PER_SLOT_MAX; ++i)
        queue.AddMessage(&building, new cMessageFx(&mDeleted), 1);
    // Greater than 0 rules out both bad results: -1 for a message that did not come within the
    // limit, and 0 for effects that were on the map before any step.
    EXPECT_GT(StepUntilShown(MESSAGES_PER_SLOT_MAX), 0);
    EXPECT_EQ(mDeleted, 0);
}

TEST_F(MapQueuesMessages, BadKeysAreReportedAndTheEffectDeleted)
{
    cBuildingMessagesQueue& queue = Map().mMessages;
    cReportCapture reports;
    // The cast names the overload for buildings; the line after it uses the one for number keys,
    // where negative values are refused.
    queue.AddMessage(static_cast<const cBuilding*>(nullptr), new cMessageFx(&mDeleted), 1);
    queue.AddMessage(-1, new cMessageFx(&mDeleted), 1);
    EXPECT_TRUE(reports.Has("building != 0"));
    EXPECT_TRUE(reports.Has("key >= 0"));
    EXPECT_EQ(mDeleted, 2);
    EXPECT_EQ(queue.GetCount(), 0);
}

namespace {

// Provider slot whose cars serve automatic rent. The repair test at the end counts slot 4 instead.
constexpr int AUTO_RENT_SLOT = 2;

TEST_F(MapQueues, ABuildingWhoseClientLeftBeforeItsTurnGetsNoCar)
{
    LoadLevel(LEVEL_TESTQUARTER);
    cClient client(1, getClientIcon(1));
    cBuilding* house = RentedHouse(0, &client);
    mMap->AddAutoRentBuilding(house);
    // The client goes after the house was queued, so the queueing itself is valid and it is the
    // ring's turn in Step() that has to notice the change. The house leaves the ring, but no
    // upgrade is planned and no car is sent.
    house->mClientOwner = nullptr;
    mEvents.Clear();
    Step();
    EXPECT_TRUE(mMap->mAutoRentQueue.IsEmpty());
    EXPECT_EQ(house->mIsAutoRent, 0);
    EXPECT_EQ(mMap->mProviders.GetCarsOnMap(AUTO_RENT_SLOT), 0);
    EXPECT_TRUE(EventsOf(MAP_EVENT_BUILDING_PLAN_UPGRADE).empty());
}

TEST_F(MapQueues, OnlyAHouseWithoutATenantIsReportedWhenQueued)
{
    struct sCase {
        const char* name;
        bool tenant;
        bool waitsForCar;
        bool reported;
    } const cases[] = {
        {"settled tenant", true, false, false},
        {"tenant's car on its way", true, true, false},
        {"no tenant", false, false, true},
    };
    LoadLevel(LEVEL_TESTQUARTER);
    cClient client(1, getClientIcon(1));
    int plot = 0;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cBuilding* house = RentedHouse(plot++, &client);
        house->mClientOwner = c.tenant ? &client : nullptr;
        house->mIsClientWaitCar = c.waitsForCar;
        cReportCapture reports;
        mMap->AddAutoRentBuilding(house);
        EXPECT_EQ(reports.Has("building->IsClientRent()"), c.reported);
        // Without a client the house is dropped on its turn, so no case sends a car and the next
        // one starts with an empty ring.
        house->mClientOwner = nullptr;
        Step();
        EXPECT_TRUE(mMap->mAutoRentQueue.IsEmpty());
    }
}

TEST_F(MapQueues, AtTheSlotsLimitTheRingWaitsForACarToComeHome)
{
    LoadLevel(LEVEL_TESTQUARTER);
    // With one car allowed in the slot, the first house uses up the limit and the second has to
    // stay in the ring.
    mMap->SetProviderCarsMax(AUTO_RENT_SLOT, 1);
    cClient first(1, getClientIcon(1));
    cClient second(2, getClientIcon(2));
    cBuilding* a = RentedHouse(0, &first);
    cBuilding* b = RentedHouse(1, &second);
    mMap->AddAutoRentBuilding(a);
    mMap->AddAutoRentBuilding(b);
    // Cleared after both houses are built and queued, so the plans counted at the end come from
    // the ring's own steps.
    mEvents.Clear();
    Step();
    EXPECT_EQ(a->mIsAutoRent, 1);
    EXPECT_EQ(mMap->mAutoRentQueue.GetCount(), 1);
    // Each pass ends the work of a car that has begun it, until the event tells that a car is
    // free. A result above 0 means this happened within the limit of 4000.
    ASSERT_GT(RunUntil(
                  [&] {
                      EndWorkOfWorkingCars();
                      return !EventsOf(MAP_EVENT_SERVICE_CAR_FREE).empty();
                  },
                  4000),
              0);
    EXPECT_EQ(mMap->mAutoRentQueue.GetCount(), 1) << "the ring waited while the car was out";
    EXPECT_EQ(b->mIsAutoRent, 0);
    // The freed car does not serve the second house in the same step; it takes one more.
    Step();
    EXPECT_TRUE(mMap->mAutoRentQueue.IsEmpty());
    EXPECT_EQ(b->mIsAutoRent, 1);
    const std::vector<sRecordedEvent> plans = EventsOf(MAP_EVENT_BUILDING_PLAN_UPGRADE);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[1].mBuilding, b);
    EXPECT_EQ(plans[1].mAction, WORK_ACTION_AUTORENT);
}

TEST_F(MapQueues, TheRepairRingServesOnlyABrokenBuildingWithNoRepairPlanned)
{
    LoadLevel(LEVEL_TESTQUARTER);
    cClient client(1, getClientIcon(1));
    const struct {
        bool mBroken, mPlanned;
        int mCars;
    } cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
    for (const auto& c : cases) {
        // The case's position in the array is both its plot and its label, which works because c
        // is a reference into the array and not a copy.
        cBuilding* house = RentedHouse(int(&c - cases), &client);
        house->mIsBroken = c.mBroken;
        house->mIsRepairPlanned = c.mPlanned;
        // The car sent by the first case may still be on the map, so each case looks at the
        // change: 1 car before and 1 after counts as 0 sent.
        const int before = mMap->mProviders.GetCarsOnMap(4);
        mMap->AddAutoRepairBuilding(house);
        Step();
        EXPECT_TRUE(mMap->mAutoRepairQueue.IsEmpty());
        EXPECT_EQ(mMap->mProviders.GetCarsOnMap(4) - before, c.mCars) << int(&c - cases);
    }
}

} // namespace
