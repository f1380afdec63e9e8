// Demolition cars on the micro road, from node 1 to plot 6 and home to node 5: the roll away and
// back in front of the building for the period, the dust, the layer, the way home.

#include "map/traffic_fixtures.h"
#include "map/road_fixtures.h"

#include "buildings/building.h"
#include "framework/mapevents.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Drives a demolition car through the car set and compares its fields with the events the recorder
// caught. Sent fills, launches and adds the car; runUntil carries it to its arrival, then stepSet
// or playServiceLife takes it through the work and home. The recorder keeps gathering until it is
// cleared, so tests clear it between stages before they look for a kind again. Work time is
// counted in updates of 25 ms, so a period of 1000 ms is 40 updates.
constexpr int PLOT_NODE = 6;
constexpr int HOME_NODE = 5;
constexpr float DEMOLISH_DISTANCE = 40.0f;

class DemolishCar : public cTrafficTest {
protected:
    // As the dispatcher sends one.
    cDemolishCar* Sent(int period, float distance = DEMOLISH_DISTANCE)
    {
        auto* car = PlotCar<cDemolishCar>(TRAFFIC_DEMOLISH);
        car->mProvider = 3;
        car->mGateDistance = 20.0f;
        car->mLeaveAtGateOffset = false;
        car->mDemolishPeriod = period;
        car->mDemolishDistance = distance;
        // The work values are filled in before Launch, and the set gets the car last, when it is
        // ready to be updated.
        car->Launch(1, PLOT_NODE, HOME_NODE);
        mSet->AddCar(car, false, 0, 0, {});
        return car;
    }
    // Looks through everything recorded since the last Clear, so an event stays seen until the
    // recorder is cleared.
    bool Seen(int kind) const
    {
        const std::vector<int> kinds = mRecorder.Kinds();
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }
};

class DemolishPeriod : public DemolishCar, public ::testing::WithParamInterface<int> {};

TEST_P(DemolishPeriod, RollsOutAndBackInADustCloudThenGoesHome)
{
    const int period = GetParam();
    cDemolishCar* car = Sent(period);
    ASSERT_GT(runUntil(*mSet, [&] { return Seen(MAP_EVENT_DEMOLISH_CAR_ARRIVE); }), 0);
    // Compared as a whole list: nothing else, not even a puff of dust, may come before the
    // arrival.
    ASSERT_EQ(mRecorder.Kinds(), std::vector<int>{MAP_EVENT_DEMOLISH_CAR_ARRIVE});
    EXPECT_EQ(mRecorder.Last().mArg, period);
    EXPECT_EQ(mRecorder.Last().mBuilding, &mPlot);
    EXPECT_EQ(car->mState, CAR_STATE_WORKING);
    EXPECT_EQ(car->mLayer, DEMOLISH_CAR_WORK_LAYER);
    EXPECT_TRUE(car->mIsFirstHalf);
    EXPECT_TRUE(car->mHoldsBuilding);
    // A copy of the arrival position; the turn, the farthest point and the way back are measured
    // from it.
    const sVec2 front = car->mPosF;
    EXPECT_EQ(car->mSegEnd.x, front.x);
    EXPECT_EQ(car->mSegEnd.y, front.y - DEMOLISH_DISTANCE);
    mRecorder.Clear();

    // 1000 ms gives 20 updates out and 20 back, 4000 ms gives 80 and 80.
    const int half = period / 50; // updates per way
    int turnAt = -1, demolishedAt = -1;
    float farthest = 0.0f;
    std::vector<int> dustAt;
    // The 10 spare updates let a late end show up as a wrong number below, and the loop still
    // stops if the end does not come.
    for (int i = 1; i <= 2 * half + 10 && demolishedAt < 0; ++i) {
        const size_t before = mRecorder.Count();
        stepSet(*mSet, 1);
        farthest = std::max(farthest, front.y - car->mPosF.y);
        if (turnAt < 0 && !car->mIsFirstHalf) {
            turnAt = i;
            // the way out done, it rolls back the same way
            EXPECT_NEAR(car->mT, 0.0f, 1e-6f);
            EXPECT_EQ(car->mSegStart.y, front.y - DEMOLISH_DISTANCE);
            EXPECT_EQ(car->mSegEnd.y, front.y);
        }
        // The last update is left out, because it ends the work and puts the car back on the
        // traffic layer.
        if (i < 2 * half) {
            EXPECT_EQ(car->mLayer, DEMOLISH_CAR_WORK_LAYER) << i;
        }
        for (size_t e = before; e < mRecorder.Count(); ++e) {
            const sRecordedEvent& ev = mRecorder.At(e);
            if (ev.mClass == sRecordedEvent::FX) {
                dustAt.push_back(i);
                EXPECT_EQ(ev.mKind, FX_EVENT_SMOKE);
                // The puff lands -50 to 49 from the car on both axes, measured from where the car
                // stands after the update.
                EXPECT_GE(ev.mX, car->mPos.x - 50);
                EXPECT_LE(ev.mX, car->mPos.x + 49);
                EXPECT_GE(ev.mY, car->mPos.y - 50);
                EXPECT_LE(ev.mY, car->mPos.y + 49);
            } else if (ev.mKind == MAP_EVENT_BUILDING_DEMOLISHED) {
                demolishedAt = i;
                EXPECT_EQ(ev.mBuilding, &mPlot);
            }
        }
    }
    EXPECT_EQ(turnAt, half);
    EXPECT_EQ(demolishedAt, 2 * half);
    EXPECT_NEAR(farthest, DEMOLISH_DISTANCE, 0.01f);
    // a puff every 100 ms from the arrival on
    std::vector<int> every100;
    // Four updates make 100 ms: a period of 1000 gives 10 puffs at updates 4 to 40, the last one
    // together with the demolition.
    for (int i = 4; i <= 2 * half; i += 4)
        every100.push_back(i);
    EXPECT_EQ(dustAt, every100);
    EXPECT_EQ(car->mLayer, MAP_OBJECT_LAYER_TRAFFIC);
    EXPECT_EQ(car->mVelocity, TRAFFIC_CAR_VELOCITY);
    EXPECT_EQ(car->mState, CAR_STATE_LEAVING);

    // home, with no more dust
    mRecorder.Clear();
    sServiceLifePlan plan;
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);
    EXPECT_EQ(mRecorder.Kinds(), (std::vector<int>{MAP_EVENT_SERVICE_CAR_FREE, MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE,
                                                   MAP_EVENT_SERVICE_CAR_OUT, MAP_EVENT_SERVICE_CAR_DISAPPEAR}));
    EXPECT_TRUE(mRecorder.Kinds(sRecordedEvent::FX).empty());
    EXPECT_EQ(mRecorder.At(0).mProvider, 3);
    // The flag still says second half when the car is gone, so a reused car has to have it set
    // again.
    EXPECT_FALSE(car->mIsFirstHalf);
    EXPECT_EQ(car->mCurNode, HOME_NODE);
}

INSTANTIATE_TEST_SUITE_P(DemolishCar, DemolishPeriod, ::testing::Values(1000, 4000),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

TEST_F(DemolishCar, VelocityCoversTheDistanceInHalfThePeriod)
{
    cDemolishCar* car = Sent(4000);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_WORKING; }), 0);
    // Half of 4000 ms is 80 updates, so 40 px are covered at 0.5 px per update.
    EXPECT_FLOAT_EQ(car->mVelocity, DEMOLISH_DISTANCE / 80.0f);
    EXPECT_EQ(car->mSavedVelocity, TRAFFIC_CAR_VELOCITY);
    EXPECT_EQ(car->mHalfTimer.mPeriod, 2000);
}

TEST_F(DemolishCar, NoPeriodOrDistanceIsReportedAndTheCarGoesOn)
{
    cDemolishCar* car = Sent(0, 0.0f);
    cReportCapture reports;
    ASSERT_GT(runUntil(*mSet, [&] { return Seen(MAP_EVENT_BUILDING_DEMOLISHED); }), 0);
    ASSERT_EQ(reports.Reports().size(), 2u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "mDemolishPeriod > 0");
    EXPECT_EQ(reports.Reports()[1].mExpr, "mDemolishDistance > 0.0f");
    sServiceLifePlan plan;
    EXPECT_GT(playServiceLife(*mSet, car, plan), 0);
}

TEST_F(DemolishCar, TheNextDemolitionStartsInItsFirstHalfAgain)
{
    cDemolishCar* car = Sent(1000);
    sServiceLifePlan plan;
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);
    cDemolishCar* again = Sent(1000);
    ASSERT_EQ(again, car); // the pool hands the same car out again
    // Events of the first life must go, or its arrival would satisfy Seen before the second one
    // happens.
    mRecorder.Clear();
    ASSERT_GT(runUntil(*mSet, [&] { return Seen(MAP_EVENT_DEMOLISH_CAR_ARRIVE); }), 0);
    EXPECT_TRUE(car->mIsFirstHalf);
    const float y = car->mPosF.y;
    stepSet(*mSet, 2);
    EXPECT_LT(car->mPosF.y, y);
}

} // namespace
