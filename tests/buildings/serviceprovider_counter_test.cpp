// The provider's counts and the events they post, as a table of cases: each runs its calls on a
// fresh provider and compares the counts, the events posted after its mark and the reports.

#include <functional>
#include <string>

#include "serviceprovider_fixture.h"

namespace {

// Marks an mParked that is not to be compared; with other values the garage's parked cars are
// checked.
constexpr int ANY = -99;

// One scenario and the state it must leave in slot mSlot. The brace lists below follow the order
// of the fields, so a field moved or inserted here shifts the meaning of the rows; the last three
// have defaults and may be left out.
struct sCounterCase {
    const char* mName;
    std::function<void(cProviderWorld&)> mRun; // clears the recorder where the case starts to count
    std::vector<int> mKinds;                   // the events after the mark
    int mOnMap;
    int mFreeCount;
    int mListed;
    bool mFull;
    int mGarageOut;
    int mParked; // ANY when the case has no garage
    int mGate;
    std::vector<std::string> mReports = {};
    std::function<void(cProviderWorld&)> mCheck = {}; // what only this case shows
    int mSlot = 0;
};

// GoogleTest finds this by argument lookup and prints the case's name when a test fails, instead
// of the struct's raw bytes.
void PrintTo(const sCounterCase& c, std::ostream* os)
{
    *os << c.mName;
}

constexpr int NO_MORE = MAP_EVENT_NO_MORE_PROVIDER_CARS;
constexpr int FREE = MAP_EVENT_PROVIDER_CARS_FREE;
constexpr int LAUNCH = MAP_EVENT_SERVICE_CAR_LAUNCH;
const std::string OUT_OF_BOUNDS = "!\"ARRAY OUT OF BOUNDS!\"";

// Built once, on the first call. Two rules run through the rows: sending the car that brings the
// count to the limit posts NO_MORE, and a return that leaves the count below the limit posts FREE.
// SendCar does not refuse a car at the limit, and several rows rely on that.
const std::vector<sCounterCase>& counterCases()
{
    static const std::vector<sCounterCase> cases = {
        {"Limit2SecondLaunchFullFirstReturnFree",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(0, 2);
             w.mEvents.mEvents.clear();
             // The second car brings the count to 2 and posts NO_MORE; freeing one makes it 1 and
             // posts FREE. No time passes, so the gate is still opening and no launch is posted.
             cServiceCar* a = w.NewCar();
             w.mProvider.SendCar(0, a);
             w.mProvider.SendCar(0, w.NewCar());
             w.mProvider.FreeCar(0, a);
         },
         {NO_MORE, FREE}, 1, 1, 1, false, 0, ANY, GATE_OPENING},
        {"SetCarsMaxEqualToCarsOnMap",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(0, 5);
             w.mProvider.SendCar(0, w.NewCar());
             w.mProvider.SendCar(0, w.NewCar());
             w.mEvents.mEvents.clear();
             // Lowering the limit from 5 to the 2 cars already out fills the slot at once, without
             // a car being sent.
             w.mProvider.SetCarsMax(0, 2);
         },
         {NO_MORE}, 2, 0, 0, true, 0, ANY, GATE_OPENING},
        {"SetCarsMaxAboveCarsOnMap",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(0, 2);
             w.mProvider.SendCar(0, w.NewCar());
             w.mProvider.SendCar(0, w.NewCar());
             w.mEvents.mEvents.clear();
             // Raising the limit from 2 to 3 makes room for another car, so FREE is posted
             // although none came back.
             w.mProvider.SetCarsMax(0, 3);
         },
         {FREE}, 2, 0, 0, false, 0, ANY, GATE_OPENING},
        {"FreeCountNeverAboveTheLimit",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(1, 1);
             w.mEvents.mEvents.clear();
             // Against a limit of 1 the count goes 1, 2, 3 and back 2, 1, 0: NO_MORE is posted at
             // the first 1, FREE at 0. All three cars are listed as free, but the free count is
             // held at the limit, min(3, 1) = 1, while GetFreeCar still reaches index 2.
             cServiceCar* cars[3] = {w.NewCar(1), w.NewCar(1), w.NewCar(1)};
             for (cServiceCar* car : cars)
                 w.mProvider.SendCar(1, car);
             for (cServiceCar* car : cars)
                 w.mProvider.FreeCar(1, car);
         },
         {NO_MORE, FREE}, 0, 1, 3, false, 0, ANY, GATE_OPENING,
         {},
         [](cProviderWorld& w) {
             EXPECT_EQ(w.mProvider.GetFreeCarsCount(1), 1);
             EXPECT_EQ(w.mProvider.GetFreeCar(1, 2), w.mCars[2].get());
             EXPECT_EQ(w.mProvider.FindFreeCar(1, w.mCars[1].get()), 1);
             EXPECT_EQ(w.mProvider.GetFreeCarsCount(0), 0);
         },
         1},
        {"SlotFullAtTheLimitOnly",
         [](cProviderWorld& w) {
             // No limit yet: nothing may go.
             EXPECT_TRUE(w.mProvider.IsSlotFull(0));
             w.mProvider.SetCarsMax(0, 1);
             EXPECT_FALSE(w.mProvider.IsSlotFull(0));
             cServiceCar* a = w.NewCar();
             w.mProvider.SendCar(0, a);
             EXPECT_TRUE(w.mProvider.IsSlotFull(0));
             w.mProvider.SendCar(0, w.NewCar());
             EXPECT_TRUE(w.mProvider.IsSlotFull(0));
             w.mEvents.mEvents.clear();
             // Two cars are out against a limit of 1; freeing one leaves 1, which is still the
             // limit, so no FREE is posted.
             w.mProvider.FreeCar(0, a);
         },
         {}, 1, 1, 1, true, 0, ANY, GATE_OPENING},
        {"AFreeCarSentAgainSkipsTheGate",
         [](cProviderWorld& w) {
             w.BuildGarage(0, 3);
             cServiceCar* a = w.NewCar();
             w.mProvider.SendCar(0, a);
             w.RunUntilIdle(0);
             w.mProvider.FreeCar(0, a);
             // Cleared as a probe: a start at the gate would set the offset again.
             a->mStartOffset = 0.0f;
             w.mEvents.mEvents.clear();
             // The car leaves the free list and counts as on the map again, but the garage count
             // stays at 1 and no launch follows.
             w.mProvider.SendCar(0, a);
             w.RunTo(w.mClock + 3000);
         },
         {}, 1, 0, 0, false, 1, 2, GATE_CLOSED,
         {},
         [](cProviderWorld& w) {
             // Already on the road: not started at the gate again.
             EXPECT_FLOAT_EQ(w.mCars[0]->mStartOffset, 0.0f);
             EXPECT_TRUE(w.mProvider.IsIdle(0));
         }},
        {"GarageOfThreeHidesTheFirstCarWaitingToComeIn",
         [](cProviderWorld& w) {
             w.BuildGarage(0, 3);
             EXPECT_EQ(w.mGarage.mParkedCars, 3);
             cServiceCar* back = w.NewCar();
             w.mProvider.EnqueueCar(0, back);
             w.mProvider.EnqueueCar(0, w.NewCar());
             for (int i = 0; i < 3; ++i)
                 w.mProvider.SendCar(0, w.NewCar());
             EXPECT_EQ(w.mGarage.mParkedCars, 0);
             EXPECT_FALSE(back->mIsHidden);
             w.mEvents.mEvents.clear();
             // With none parked, the fourth car out makes the first car in the return queue
             // hidden; the second returning car is untouched. The count goes from 3 to 4, past the
             // limit and not onto it, so NO_MORE is not posted again.
             w.mProvider.SendCar(0, w.NewCar());
         },
         {}, 4, 0, 0, true, 4, 0, GATE_OPENING,
         {},
         [](cProviderWorld& w) {
             EXPECT_TRUE(w.mCars[0]->mIsHidden);
             EXPECT_FALSE(w.mCars[1]->mIsHidden);
             for (size_t i = 2; i < w.mCars.size(); ++i)
                 EXPECT_FALSE(w.mCars[i]->mIsHidden);
         }},
        {"GarageCarsComeBackNotBelowZero",
         [](cProviderWorld& w) {
             w.BuildGarage(0, 3);
             w.mProvider.SendCar(0, w.NewCar());
             w.mProvider.SendCar(0, w.NewCar());
             w.mProvider.OnCarDisappeared(0);
             w.mProvider.OnCarDisappeared(0);
             // Two cars went out, so this third call has none to take back: the garage count stops
             // at 0 and the parked cars at 3. Both cars still count as on the map, which this call
             // does not change.
             w.mProvider.OnCarDisappeared(0);
             w.mEvents.mEvents.clear();
         },
         {}, 2, 0, 0, false, 0, 3, GATE_OPENING},
        {"CarDisappearsIntoAGarageOnlyWithABuilding",
         [](cProviderWorld& w) {
             // The counter moves on every call; only the garage parks.
             w.mProvider.OnGarageCarOut(0);
             w.mProvider.OnGarageCarOut(0);
             // Without a building this call leaves the garage count at 2.
             w.mProvider.OnCarDisappeared(0);
             EXPECT_EQ(w.mProvider.GetGarageCarsOut(0), 2);
             w.BuildGarage(0, 4);
             w.mEvents.mEvents.clear();
             // With the garage attached the car is taken in: the count falls to 1 and 3 are
             // parked, together the limit of 4.
             w.mProvider.OnCarDisappeared(0);
         },
         {}, 0, 0, 0, false, 1, 3, GATE_CLOSED},
        {"DetachingWhileOpenKeepsTheGate",
         [](cProviderWorld& w) {
             w.BuildGarage(0, 5);
             w.mProvider.SendCar(0, w.NewCar());
             w.mProvider.SendCar(0, w.NewCar());
             // The garage gate opens at 1025 ms and lets the first car out in that step; the
             // second is still waiting for its pass.
             w.RunTo(1100);
             EXPECT_EQ(w.mProvider.GetGateState(0), GATE_OPEN);
             w.mProvider.DetachBuilding(0);
             EXPECT_EQ(w.mProvider.GetGateState(0), GATE_OPEN);
             EXPECT_EQ(w.mProvider.GetPassTimer(0).mPeriod, GATE_NONE_PERIOD);
             EXPECT_EQ(w.mProvider.GetGateTimer(0).mPeriod, GATE_NONE_PERIOD);
             w.mEvents.mEvents.clear();
             w.RunTo(1150);
         },
         {LAUNCH}, 2, 0, 0, false, 0, 3, GATE_OPEN,
         {},
         [](cProviderWorld& w) {
             // The running pass ends at its new period.
             EXPECT_EQ(w.mEvents.mEvents[0].mTime, 1150);
             EXPECT_EQ(w.RunUntilIdle(0), 1250);
             // Closed without its building: the window kept its opened gate.
             EXPECT_FALSE(w.GarageGate().Has(ANIM_REVERSE));
             // The next car is a spawn point's: a 10 ms gate, no start at the gate.
             cServiceCar* c = w.NewCar();
             w.mProvider.SendCar(0, c);
             EXPECT_EQ(w.mProvider.GetGateTimer(0).mPeriod, GATE_NONE_PERIOD);
             EXPECT_FLOAT_EQ(c->mStartOffset, 0.0f);
             EXPECT_EQ(w.mProvider.GetGarageCarsOut(0), 0);
             EXPECT_EQ(w.mProvider.GetStartNodesCount(0), 0);
         }},
        {"TwelveCarsThroughOneGate",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(0, 30);
             w.mEvents.mEvents.clear();
             for (int i = 0; i < 12; ++i)
                 w.mProvider.SendCar(0, w.NewCar());
             for (int i = 0; i < 12; ++i) {
                 cServiceCar* back = w.NewCar();
                 // Home and frozen together make a car count as waiting at the gate.
                 back->mState = CAR_STATE_AT_HOME;
                 back->mIsFrozen = true;
                 w.mProvider.EnqueueCar(0, back);
             }
             // 24 cars at 50 ms each take 1200 ms; the gate starts to close at 1250 and is closed
             // at 1300.
             EXPECT_EQ(w.RunUntilIdle(0), 1300);
         },
         std::vector<int>(12, LAUNCH), 12, 0, 0, false, 0, ANY, GATE_CLOSED,
         {},
         [](cProviderWorld& w) {
             // Out one every 50 ms in the order sent, then in one every 50 ms.
             for (size_t i = 0; i < 12; ++i) {
                 EXPECT_EQ(w.mEvents.mEvents[i].mCar, w.mCars[i].get()) << i;
                 EXPECT_EQ(w.mEvents.mEvents[i].mTime, 50 * int(i + 1)) << i;
             }
             for (size_t i = 12; i < 24; ++i) {
                 EXPECT_EQ(w.mCars[i]->mState, CAR_STATE_ENTERING_HOME) << i;
                 EXPECT_FALSE(w.mCars[i]->mIsFrozen) << i;
             }
             // Twelve free cars are all kept for the next orders.
             for (size_t i = 0; i < 12; ++i)
                 w.mProvider.FreeCar(0, w.mCars[i].get());
             EXPECT_EQ(w.mProvider.GetFreeCarsListed(0), 12);
             EXPECT_EQ(w.mProvider.GetFreeCarsCount(0), 12);
             EXPECT_EQ(w.mProvider.FindFreeCar(0, w.mCars[11].get()), 11);
         }},
        {"ReturnBelowZeroReportedAndKept",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(0, 1);
             w.mEvents.mEvents.clear();
             // A return with no car out takes the count to -1. That is reported but not clamped,
             // and since -1 is below the limit of 1, FREE is posted as well.
             w.mProvider.OnCarReturned(0);
         },
         {FREE}, -1, 0, 0, false, 0, ANY, GATE_CLOSED, {"mCarsOnMap[ prov ] >= 0"}},
        {"ACarWaitingAtTheGateIsLaunchedAllTheSame",
         [](cProviderWorld& w) {
             cServiceCar* a = w.NewCar();
             // Put in the returning cars' waiting state and then sent out: the gate reports it
             // when its turn comes, yet launches it.
             a->mState = CAR_STATE_AT_HOME;
             a->mIsFrozen = true;
             w.mProvider.SendCar(0, a);
             w.mEvents.mEvents.clear();
             w.RunTo(50);
         },
         {LAUNCH}, 1, 0, 0, true, 0, ANY, GATE_CLOSING, {"!mCarQueueOnLaunch[ prov ].Top()->IsWaitGate()"}},
        {"NullBuildingAndNullCarsChangeNothing",
         [](cProviderWorld& w) {
             w.mProvider.AttachBuilding(0, nullptr);
             w.mProvider.SendCar(0, nullptr);
             w.mProvider.EnqueueCar(0, nullptr);
             // Removing a null car, or one that is not on the free list, reports nothing; the
             // three reports come from the calls above.
             w.mProvider.RemoveFreeCar(nullptr, 0);
             w.mProvider.RemoveFreeCar(w.NewCar(), 0);
             EXPECT_FALSE(w.mProvider.mHasBuilding[0]);
             EXPECT_EQ(w.mProvider.mBuilding[0], nullptr);
         },
         {}, 0, 0, 0, true, 0, ANY, GATE_CLOSED, {"building != 0", "car != 0", "car != 0"}},
        {"SlotNoneIsQuietAndOthersReport",
         [](cProviderWorld& w) {
             w.mProvider.SetCarsMax(0, 2);
             w.mEvents.mEvents.clear();
             // Each pass makes nine calls that take the slot. PROVIDER_SLOT_NONE goes through them
             // silently; slot 6 is outside the array and reports once per call, which gives the
             // nine expected below.
             for (int slot : {PROVIDER_SLOT_NONE, 6}) {
                 cServiceCar* a = w.NewCar(slot);
                 w.mProvider.SetCarsMax(slot, 1);
                 w.mProvider.AttachBuilding(slot, &w.mGarage);
                 w.mProvider.SendCar(slot, a);
                 w.mProvider.EnqueueCar(slot, a);
                 w.mProvider.FreeCar(slot, a);
                 w.mProvider.OnCarDisappeared(slot);
                 EXPECT_FALSE(w.mProvider.IsSlotFull(slot));
                 EXPECT_TRUE(w.mProvider.IsIdle(slot));
                 EXPECT_EQ(w.mProvider.FindFreeCar(slot, a), -1);
             }
             w.RunTo(100);
         },
         {}, 0, 0, 0, false, 0, ANY, GATE_CLOSED, std::vector<std::string>(9, OUT_OF_BOUNDS),
         [](cProviderWorld& w) {
             // The calls with bad slots must not have changed a real one: slot 0 keeps its limit
             // of 2.
             for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot) {
                 EXPECT_TRUE(w.mProvider.IsIdle(slot));
                 EXPECT_FALSE(w.mProvider.mHasBuilding[slot]);
                 EXPECT_EQ(w.mProvider.GetGarageCarsOut(slot), 0);
             }
             EXPECT_EQ(w.mProvider.GetCarsMax(0), 2);
         }},
        {"OpeningWithNothingQueuedStaysOpenThenCloses",
         [](cProviderWorld& w) {
             // Forced through the probe, because SendCar or EnqueueCar would also queue a car. The
             // open gate with nothing to pass is reported once and is closing by 100 ms.
             w.mProvider.ForceGate(0, GATE_OPENING);
             w.mProvider.GateTimer(0).Start(GATE_NONE_PERIOD, false);
             w.mEvents.mEvents.clear();
             w.RunTo(50);
             EXPECT_EQ(w.mProvider.GetGateState(0), GATE_OPEN);
             w.RunTo(100);
         },
         {}, 0, 0, 0, true, 0, ANY, GATE_CLOSING, {"!mCarQueueOnOut[ p ].IsEmpty()"}},
    };
    return cases;
}

class ProviderCounterTest : public cBuildingTest, public ::testing::WithParamInterface<sCounterCase> {};

TEST_P(ProviderCounterTest, CountsEventsAndReports)
{
    const sCounterCase& c = GetParam();
    cProviderWorld w;
    cReportCapture reports;
    c.mRun(w);
    const int slot = c.mSlot;

    EXPECT_EQ(w.mEvents.Kinds(), c.mKinds);
    for (const sTimedEvent& e : w.mEvents.mEvents)
        EXPECT_EQ(e.mProvider, slot);
    EXPECT_EQ(w.mProvider.GetCarsOnMap(slot), c.mOnMap);
    EXPECT_EQ(w.mProvider.GetFreeCarsCount(slot), c.mFreeCount);
    EXPECT_EQ(w.mProvider.GetFreeCarsListed(slot), c.mListed);
    EXPECT_EQ(w.mProvider.IsSlotFull(slot), c.mFull);
    EXPECT_EQ(w.mProvider.GetGarageCarsOut(slot), c.mGarageOut);
    if (c.mParked != ANY) {
        EXPECT_EQ(w.mGarage.mParkedCars, c.mParked);
    }
    EXPECT_EQ(w.mProvider.GetGateState(slot), c.mGate);
    // Runs after the fields are compared, because some checks drive the provider on and change
    // them. The reports are compared last, so those made in here count as well.
    if (c.mCheck)
        c.mCheck(w);
    EXPECT_EQ(reports.Exprs(), c.mReports);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ProviderCounterTest, ::testing::ValuesIn(counterCases()),
                         [](const ::testing::TestParamInfo<sCounterCase>& info) { return std::string(info.param.mName); });

class ProviderNodesTest : public cBuildingTest {};

TEST_F(ProviderNodesTest, MapNodesWithoutABuildingAndTheBuildingsNodeWithOne)
{
    cProviderWorld w;
    for (int node = 10; node < 13; ++node)
        w.mProvider.AddStartNode(node);
    w.mProvider.AddExitNode(20);
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot) {
        EXPECT_EQ(w.mProvider.GetStartNodesCount(slot), 3);
        EXPECT_EQ(w.mProvider.GetStartNode(slot, 2), 12);
        EXPECT_EQ(w.mProvider.GetExitNodesCount(slot), 1);
        EXPECT_EQ(w.mProvider.GetExitNode(slot, 0), 20);
    }
    w.mProvider.AttachBuilding(4, &w.mGarage);
    // The building's own node stands in for the map's lists while it is attached; the lists are
    // kept, and the count of 3 is back after the detach.
    EXPECT_EQ(w.mProvider.GetStartNodesCount(4), 1);
    EXPECT_EQ(w.mProvider.GetExitNodesCount(4), 1);
    // Whatever the index.
    EXPECT_EQ(w.mProvider.GetStartNode(4, 2), GARAGE_NODE);
    EXPECT_EQ(w.mProvider.GetExitNode(4, 7), GARAGE_NODE);
    EXPECT_EQ(w.mProvider.mBuilding[4], &w.mGarage);
    EXPECT_EQ(w.mProvider.GetPassTimer(4).mPeriod, GATE_PASS_PERIOD);
    w.mProvider.DetachBuilding(4);
    EXPECT_EQ(w.mProvider.GetStartNodesCount(4), 3);
    EXPECT_EQ(w.mProvider.mBuilding[4], nullptr);
}

TEST_F(ProviderNodesTest, ANodeListKeepsNineAndABadIndexReports)
{
    cProviderWorld w;
    cReportCapture reports;
    // Nodes 0 to 8 fill a list of nine; the tenth is refused in every slot, with one report for
    // each.
    for (int node = 0; node < 10; ++node)
        w.mProvider.AddStartNode(node);
    EXPECT_EQ(w.mProvider.GetStartNodesCount(0), 9);
    EXPECT_EQ(w.mProvider.GetStartNodesCount(3), 9);
    EXPECT_EQ(reports.Count(OUT_OF_BOUNDS), size_t(PROVIDER_SLOTS_MAX));
    reports.Clear();
    w.mProvider.GetStartNode(0, 9);
    // Index 9 above is one past the nine nodes; here the free list is empty, so even index 0 is
    // out of bounds and gives null.
    EXPECT_EQ(w.mProvider.GetFreeCar(0, 0), nullptr);
    EXPECT_EQ(reports.Exprs(), (std::vector<std::string>{OUT_OF_BOUNDS, OUT_OF_BOUNDS}));
}

} // namespace
