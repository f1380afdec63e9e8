// The broken-buildings queue: its timers, candidates, cool-downs and the service queue.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/random.h"
#include "map/buildingsbrokenqueue.h"
#include "map/map_harness.h"
#include "map/mapsmanager.h"
#include "support/report_capture.h"

namespace {

// Drives cBuildingsBrokenQueue in fixed 25 ms steps and checks which buildings break, when, and
// which are passed over. The BrokenQueue fixture holds one queue and the buildings made for it; a
// test calls Init with timings of its own, adds buildings, steps the queue and then reads
// mIsBroken, the indexes and the timers. Ordinary and service buildings have separate timers and
// separate entries, so their results are checked apart. Init has to come before the stepping,
// since a new queue's timers are stopped. The last test takes its timings from the maps manager
// instead.
constexpr int TYPE_ORDINARY = 1;
// This type and TYPE_WATER count as service buildings; TYPE_ORDINARY goes to the normal kind.
constexpr int TYPE_POWER = 17;
constexpr int TYPE_WATER = 18;
constexpr int STEP = 25;

// Gives both kinds the same values, in milliseconds; a test that needs them to differ changes one
// entry afterwards. The default cool-down of 100 is four steps, so a building added at the start
// is ready long before a 1000 ms timer ends.
sBrokenTiming timing(int timeout, int min, int max, int coolDown = 100)
{
    sBrokenTiming t;
    for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
    {
        t.mTimeout[kind] = timeout;
        t.mPeriodMin[kind] = min;
        t.mPeriodMax[kind] = max;
        t.mCoolDown[kind] = coolDown;
    }
    return t;
}

// A seed whose next step of the generator gives the 15-bit value r.
uint32_t seedGiving(int r)
{
    // Tries seeds from 0 upwards on a local generator, so the shared one is not disturbed. r must
    // lie in 0..32767: the mask cuts the draw to 15 bits, and a larger or negative value would
    // never match and the loop would not end.
    for (uint32_t seed = 0;; ++seed)
    {
        cRandom g(seed);
        if (((g.Step() >> 16) & 0x7fff) == static_cast<uint32_t>(r))
            return seed;
    }
}

class BrokenQueue : public ::testing::Test {
protected:
    // The queue is handed raw pointers, so each building has its own allocation and keeps its
    // address when mBuildings grows. The state is set to normal because a working building is not
    // a candidate.
    cBuilding* NewBuilding(int type)
    {
        mBuildings.push_back(std::make_unique<cBuilding>());
        cBuilding* b = mBuildings.back().get();
        b->mType = type;
        b->mState = BUILDING_STATE_NORMAL;
        return b;
    }
    // Steps until something breaks or the limit; the time of the break, -1 for none.
    int StepUntilBroken(cBuilding* b, int limitMs)
    {
        // Time counts from this call, not from Init, and the limit itself is included: with 1000
        // the 40th update is still checked. Only b is watched, so a break of another building does
        // not end the loop.
        for (int t = STEP; t <= limitMs; t += STEP)
        {
            mQueue.Update(STEP);
            if (b->mIsBroken)
                return t;
        }
        return -1;
    }
    cBuildingsBrokenQueue mQueue;
    std::vector<std::unique_ptr<cBuilding>> mBuildings;
};

} // namespace

TEST_F(BrokenQueue, TheFirstBreakComesAtTheTimeoutAndLaterOnesAfterARandomPeriod)
{
    mQueue.Init(0, 0, timing(1000, 2000, 3000));
    cBuilding* a = NewBuilding(TYPE_ORDINARY);
    EXPECT_EQ(mQueue.Add(a), 0);
    EXPECT_EQ(StepUntilBroken(a, 5000), 1000);
    // The break has already restarted the timer, so this is the newly drawn period and no longer
    // the 1000 ms timeout.
    const int period = mQueue.GetTimer(BROKE_KIND_NORMAL).mPeriod;
    EXPECT_GE(period, 2000);
    EXPECT_LE(period, 3000);
    // Repaired, it is a candidate again at once; the next break waits for the random period.
    a->SetBroken(false);
    mQueue.SetRepaired(a);
    // The timer is only looked at once per step, so the break falls on the first multiple of 25 at
    // or after the period: 2010 gives 2034 / 25 = 81 steps, or 2025 ms.
    EXPECT_EQ(StepUntilBroken(a, 5000), (period + STEP - 1) / STEP * STEP);
}

// The draw r runs from 0 to 32767 and is scaled over max - min: for 2000..3000, r = 16384 gives
// 2000 + 1000 * 16384 / 32767, which is 2500 in whole milliseconds.
TEST_F(BrokenQueue, TheRandomPeriodScalesTheDrawBetweenMinAndMax)
{
    struct sCase {
        int mMin, mMax, mR, mPeriod;
    };
    const sCase cases[] = {
        {2000, 3000, 32767, 3000}, // the top draw gives max
        {2000, 3000, 0, 2000},
        {2000, 3000, 16384, 2500},
        {1500, 1500, 32767, 1500}, // min = max gives min
        {1500, 1500, 123, 1500},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mR);
        mQueue.Init(0, 0, timing(1000, c.mMin, c.mMax));
        // Seeded after Init and right before the call, so that the chosen value is the very next
        // draw.
        rndSetSeed(seedGiving(c.mR));
        EXPECT_EQ(mQueue.GetRandomPeriod(BROKE_KIND_NORMAL), c.mPeriod);
    }
}

TEST_F(BrokenQueue, APeriodBelowMinIsReportedAndKept)
{
    // With max below min the top draw lands on max, -20, which is both negative and less than min.
    // Each condition has its own report, and the value is still returned unclamped.
    mQueue.Init(0, 0, timing(1000, -10, -20));
    rndSetSeed(seedGiving(32767));
    cReportCapture reports;
    EXPECT_EQ(mQueue.GetRandomPeriod(BROKE_KIND_NORMAL), -20);
    EXPECT_TRUE(reports.Has("time >= 0"));
    EXPECT_TRUE(reports.Has("time >= min"));
}

TEST_F(BrokenQueue, WithNoCandidateTheTimerStillRestarts)
{
    // Equal min and max make the restarted period exactly 5000 whatever the draw.
    mQueue.Init(0, 0, timing(1000, 5000, 5000));
    cBuilding* a = NewBuilding(TYPE_ORDINARY);
    // Pulsing rules the only building out, so the timer ends at 1000 ms with nothing to pick.
    a->mIsPulse = 1;
    mQueue.Add(a);
    EXPECT_EQ(StepUntilBroken(a, 1000), -1);
    EXPECT_EQ(mQueue.GetTimer(BROKE_KIND_NORMAL).mPeriod, 5000);
    EXPECT_EQ(mQueue.GetTimer(BROKE_KIND_NORMAL).mElapsed, 0);
    EXPECT_FALSE(mQueue.GetTimer(BROKE_KIND_NORMAL).mIsStopped);
}

TEST_F(BrokenQueue, OnlyEligibleBuildingsBreak)
{
    cClient living(1, nullptr);
    cClient leaving(1, nullptr);
    leaving.mState = CLIENT_STATE_LEAVING;
    struct sCase {
        const char* mName;
        void (*mSet)(cBuilding&, cClient& living, cClient& leaving);
        bool mBreaks;
    };
    const sCase cases[] = {
        {"plain", [](cBuilding&, cClient&, cClient&) {}, true},
        {"living client (state 2 is the living state)", [](cBuilding& b, cClient& l, cClient&) { b.mClientOwner = &l; }, true},
        {"leaving client", [](cBuilding& b, cClient&, cClient& l) { b.mClientOwner = &l; }, false},
        {"working", [](cBuilding& b, cClient&, cClient&) { b.mState = BUILDING_STATE_WORKING; }, false},
        {"repair planned", [](cBuilding& b, cClient&, cClient&) { b.mIsRepairPlanned = 1; }, false},
        {"client asking", [](cBuilding& b, cClient&, cClient&) { b.mIsClientAsking = 1; }, false},
        {"pulsing", [](cBuilding& b, cClient&, cClient&) { b.mIsPulse = 1; }, false},
        {"being rented", [](cBuilding& b, cClient&, cClient&) { b.mIsClientWaitCar = 1; }, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A queue per case keeps the buildings of earlier cases from being picked in place of this
        // one.
        cBuildingsBrokenQueue queue;
        queue.Init(0, 0, timing(1000, 1000, 1000));
        cBuilding* b = NewBuilding(TYPE_ORDINARY);
        c.mSet(*b, living, leaving);
        queue.Add(b);
        for (int t = 0; t < 1000; t += STEP)
            queue.Update(STEP);
        EXPECT_EQ(bool(b->mIsBroken), c.mBreaks);
        // The fixture keeps the building until after the test body, while the clients are locals
        // of it; the pointer is cleared so that it does not outlive them.
        b->mClientOwner = nullptr;
        b->mIsClientWaitCar = 0;
    }
}

TEST_F(BrokenQueue, ABuildingStillCoolingDownIsNoCandidate)
{
    mQueue.Init(0, 0, timing(1000, 1000, 1000, 100));
    cBuilding* a = NewBuilding(TYPE_ORDINARY);
    // Runs 39 updates, 975 ms, which leaves the timer one step short of its end.
    for (int t = 0; t < 1000 - STEP; t += STEP)
        mQueue.Update(STEP);
    // Added one step before the timer ends: its cool-down has not run out.
    mQueue.Add(a);
    mQueue.Update(STEP);
    EXPECT_FALSE(a->mIsBroken);
    // Cooled down, it breaks at the next end of the timer.
    EXPECT_EQ(StepUntilBroken(a, 2000), 1000);
}

TEST_F(BrokenQueue, ABrokenEntryIsNotPickedAgainUntilRepaired)
{
    mQueue.Init(0, 0, timing(1000, 1000, 1000));
    cBuilding* a = NewBuilding(TYPE_ORDINARY);
    cBuilding* b = NewBuilding(TYPE_ORDINARY);
    mQueue.Add(a);
    mQueue.Add(b);
    // 2000 ms covers two timer ends with one break at each. Both buildings can only be broken if
    // the second pick passed over the first one.
    for (int t = 0; t < 2000; t += STEP)
        mQueue.Update(STEP);
    EXPECT_TRUE(a->mIsBroken && b->mIsBroken);
}

TEST_F(BrokenQueue, ServiceAndOrdinaryBuildingsNeverCross)
{
    sBrokenTiming t = timing(1000, 1000, 1000);
    // The later service timeout separates the kinds: at 1000 ms only the normal timer has ended.
    t.mTimeout[BROKE_KIND_SERVICE] = 3000;
    mQueue.Init(0, 0, t);
    cBuilding* ordinary = NewBuilding(TYPE_ORDINARY);
    cBuilding* power = NewBuilding(TYPE_POWER);
    cBuilding* water = NewBuilding(TYPE_WATER);
    EXPECT_EQ(mQueue.Add(ordinary), 0);
    EXPECT_EQ(mQueue.Add(power), 0);
    // Indexes count within a kind: water is 1 after power, although an ordinary building was added
    // before both.
    EXPECT_EQ(mQueue.Add(water), 1);
    EXPECT_EQ(mQueue.Find(water), 1);
    EXPECT_TRUE(mQueue.IsServiceQueue(power));
    EXPECT_FALSE(mQueue.IsServiceQueue(ordinary));
    EXPECT_EQ(StepUntilBroken(ordinary, 1000), 1000);
    EXPECT_FALSE(power->mIsBroken || water->mIsBroken);
    for (int time = 1000; time < 3000; time += STEP)
        mQueue.Update(STEP);
    // One service timer end breaks one building, and either of the two may be picked, so the test
    // asks only that exactly one is broken.
    EXPECT_TRUE(power->mIsBroken != water->mIsBroken);
}

TEST_F(BrokenQueue, TheThirtiethOfAKindIsRefused)
{
    mQueue.Init(0, 0, timing(1000, 1000, 1000));
    // Each kind takes one entry fewer than BROKEN_QUEUE_SIZE; the next Add returns -1 and stores
    // nothing.
    for (int i = 0; i < BROKEN_QUEUE_SIZE - 1; ++i)
        EXPECT_EQ(mQueue.Add(NewBuilding(TYPE_POWER)), i);
    cReportCapture reports;
    cBuilding* last = NewBuilding(TYPE_POWER);
    EXPECT_EQ(mQueue.Add(last), -1);
    EXPECT_TRUE(reports.Has("!\"ARRAY OUT OF BOUNDS!\""));
    EXPECT_FALSE(mQueue.Contains(last));
    EXPECT_EQ(mQueue.GetServiceCount(), BROKEN_QUEUE_SIZE - 1);
    // The other kind still has room.
    EXPECT_EQ(mQueue.Add(NewBuilding(TYPE_ORDINARY)), 0);
}

TEST_F(BrokenQueue, RemoveAndRepairOfBuildingsNotQueued)
{
    mQueue.Init(0, 0, timing(1000, 1000, 1000));
    cBuilding* a = NewBuilding(TYPE_ORDINARY);
    cBuilding* b = NewBuilding(TYPE_ORDINARY);
    mQueue.Add(a);
    mQueue.Add(b);
    mQueue.Remove(a);
    EXPECT_FALSE(mQueue.Contains(a));
    // Removal closes the gap, so b moves from index 1 to 0; an index kept from Add is not valid
    // after a Remove.
    EXPECT_EQ(mQueue.Find(b), 0);
    mQueue.Remove(a); // not queued: nothing happens
    cReportCapture reports;
    mQueue.SetRepaired(a);
    EXPECT_TRUE(reports.Has("!\"CAN'T FIND REPAIRED BUILDING!\""));
    mQueue.Remove(nullptr);
    EXPECT_TRUE(reports.Has("building != 0"));
    EXPECT_EQ(mQueue.Find(b), 0);
}

TEST_F(BrokenQueue, TheServiceQueueIsListedInOrder)
{
    mQueue.Init(0, 0, timing(1000, 1000, 1000));
    cBuilding* water = NewBuilding(TYPE_WATER);
    cBuilding* power = NewBuilding(TYPE_POWER);
    // The ordinary building comes first to show that it takes no place in the service list.
    mQueue.Add(NewBuilding(TYPE_ORDINARY));
    mQueue.Add(water);
    mQueue.Add(power);
    ASSERT_EQ(mQueue.GetServiceCount(), 2);
    EXPECT_EQ(mQueue.GetAt(0), water);
    EXPECT_EQ(mQueue.GetAt(1), power);
    cReportCapture reports;
    EXPECT_EQ(mQueue.GetAt(2), water); // past the count: reported, entry 0
    EXPECT_EQ(mQueue.GetAt(BROKEN_QUEUE_SIZE), water);
    EXPECT_EQ(reports.Count("!\"ARRAY OUT OF BOUNDS!\""), 2u);
}

TEST_F(BrokenQueue, AStoppedQueueDoesNothing)
{
    mQueue.Init(0, 0, timing(1000, 1000, 1000));
    cBuilding* a = NewBuilding(TYPE_ORDINARY);
    mQueue.Add(a);
    mQueue.SetStopped(true);
    EXPECT_EQ(StepUntilBroken(a, 2000), -1);
    // Stopping freezes the clock as well as the picks: the 2000 ms of updates add nothing to the
    // elapsed time.
    EXPECT_EQ(mQueue.GetTimer(BROKE_KIND_NORMAL).mElapsed, 0);
}

namespace {
// A fixture of its own, because this test reads mission values through GetMapsManager while the
// others pass theirs to Init.
class BrokenQueueTables : public MapHarness {};
} // namespace

TEST_F(BrokenQueueTables, InitTakesTheMissionsValuesAndStartsBothTimers)
{
    const cMapsManager& maps = GetMapsManager();
    const sBrokenTiming t = cBuildingsBrokenQueue::ReadTiming(1, 2);
    for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
    {
        EXPECT_EQ(t.mTimeout[kind], maps.GetBrokeTimeout(1, 2, kind));
        EXPECT_EQ(t.mPeriodMin[kind], maps.GetBrokePeriodMin(1, 2, kind));
        EXPECT_EQ(t.mPeriodMax[kind], maps.GetBrokePeriodMax(1, 2, kind));
    }
    cBuildingsBrokenQueue queue;
    EXPECT_TRUE(queue.GetTimer(BROKE_KIND_NORMAL).mIsStopped);
    queue.Init(1, 2);
    for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
    {
        EXPECT_FALSE(queue.GetTimer(kind).mIsStopped);
        // The first period is the fixed timeout; a random one is drawn only when the timer
        // restarts.
        EXPECT_EQ(queue.GetTimer(kind).mPeriod, t.mTimeout[kind]);
        EXPECT_EQ(queue.GetTimer(kind).mElapsed, 0);
    }
    EXPECT_EQ(queue.GetCoolDown(false), t.mCoolDown[BROKE_KIND_NORMAL]);
    EXPECT_EQ(queue.GetCoolDown(true), t.mCoolDown[BROKE_KIND_SERVICE]);
}
