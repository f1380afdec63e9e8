// The task cars' state machine on the micro road: the trip to plot 6 and home to node 5, the
// building queue, the approach rules, the launch at a point and the open truck's drawing.

#include "map/car_fixtures.h"
#include "map/road_fixtures.h"

#include "buildings/building.h"
#include "engine/gfx/display.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float length(const sVec2& a, const sVec2& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

float distanceTo(const cCar* car, int x, int y)
{
    return length(car->mPosF, {float(x), float(y)});
}

// A stretch of the trip: one segment while the car moves along it (or stands on it).
struct sLeg {
    int mFrom = 0; // the step after which it began
    int mSteps = 0;
    sVec2 mStart, mEnd;
    bool mMoving = false;
};

class ActiveCar : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadMicro(mRoad);
        mSet = makeStubSet();
        mSet->SetRoad(&mRoad);
        mSet->AddBuilding(&mPlot);
    }
    void TearDown() override { mSet.reset(); }

    // A car from the pool bound for the plot (stop 45, park 75, wait 75), one man aboard.
    cStubActiveCar* Bound(cRoad& road, cBuilding* building)
    {
        auto* car = static_cast<cStubActiveCar*>(mSet->GetCar(STUB_CAR_ACTIVE));
        car->mRoad = &road;
        car->mBuilding = building;
        car->mAxisX = {1.0f, 0.0f};
        car->mAxisY = {0.0f, 1.0f};
        car->mStopDistance = 45.0f;
        car->mParkDistance = 75.0f;
        car->mWaitDistance = 75.0f;
        car->mMenQueued = 1;
        return car;
    }
    cStubActiveCar* Launched(int start = 1, int dest = 6, int home = 5)
    {
        cStubActiveCar* car = Bound(mRoad, &mPlot);
        car->Launch(start, dest, home);
        mSet->AddCar(car, false, 0, 0, {});
        return car;
    }
    bool Listed(const cCar* car) const
    {
        return std::find(mSet->mCars.begin(), mSet->mCars.end(), car) != mSet->mCars.end();
    }
    // Runs the car until it leaves the map, noting its states, its nodes on the way to the
    // building and its legs.
    int Drive(cStubActiveCar* car, int limit = 3000)
    {
        mStates = {car->mState};
        mNodes = {car->mCurNode};
        mLegs = {sLeg{0, 0, car->mSegStart, car->mSegEnd, car->mStep > 0.0f}};
        for (int i = 1; i <= limit; ++i) {
            stepSet(*mSet, 1);
            if (!Listed(car)) {
                mLegs.back().mSteps = i - mLegs.back().mFrom;
                return i;
            }
            if (car->mState != mStates.back())
                mStates.push_back(car->mState);
            if (car->mState <= CAR_STATE_TO_STOP && car->mCurNode != mNodes.back())
                mNodes.push_back(car->mCurNode);
            sLeg& leg = mLegs.back();
            const bool moving = car->mStep > 0.0f;
            if (!(car->mSegStart == leg.mStart) || !(car->mSegEnd == leg.mEnd) || moving != leg.mMoving) {
                leg.mSteps = i - leg.mFrom;
                mLegs.push_back(sLeg{i, 0, car->mSegStart, car->mSegEnd, moving});
            }
        }
        return -1;
    }

    cRoad mRoad;
    cBuilding mPlot;
    std::unique_ptr<cMapObjectsSet> mSet;
    std::vector<int> mStates;
    std::vector<int> mNodes;
    std::vector<sLeg> mLegs;
};

TEST_F(ActiveCar, TripToThePlotAndHomeRunsEveryStateInOrder)
{
    cStubActiveCar* car = Launched();
    const int steps = Drive(car);
    ASSERT_GT(steps, 0);
    EXPECT_EQ(mStates, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(mNodes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(car->mCurNode, 5); // removed on node 5
    EXPECT_EQ(car->CallRuns({"Work", "OnNodeReached"}),
              (std::vector<std::string>{"OnReachStop", "OnParked", "OnAtBuilding", "FinishWorkAt", "OnWorkDone",
                                        "OnLeaveBuilding", "OnBackHome", "OnNearHome", "OnAtGate", "OnGone",
                                        "Reset"}));

    // The moving legs: where they run, each taking the steps its length gives.
    std::vector<sLeg> moving;
    for (const sLeg& leg : mLegs)
        if (leg.mMoving)
            moving.push_back(leg);
    ASSERT_EQ(moving.size(), 8u);
    const sVec2 ends[] = {{200, 300}, {400, 300}, {400, 245}, {475, 245},
                          {400, 245}, {400, 300}, {600, 300}, {700, 300}};
    int sum = 0;
    for (size_t i = 0; i < moving.size(); ++i) {
        EXPECT_NEAR(moving[i].mEnd.x, ends[i].x, 0.01f) << i;
        EXPECT_NEAR(moving[i].mEnd.y, ends[i].y, 0.01f) << i;
        EXPECT_EQ(moving[i].mSteps, updatesFor(length(moving[i].mStart, moving[i].mEnd))) << i;
        sum += moving[i].mSteps;
    }
    EXPECT_EQ(moving[2].mStart, (sVec2{400, 300})); // stops 45 px before node 6
    EXPECT_EQ(moving[3].mStart, (sVec2{400, 245})); // parks 75 px along OX
    // standing at the building: 4 steps opening, one letting the man out, one working, 3 closing
    EXPECT_EQ(steps - sum, 4 + 1 + 1 + 3);
    EXPECT_EQ(mSet->mCarPools[STUB_CAR_ACTIVE].FreeCount(), CAR_POOL_SIZE);
}

TEST_F(ActiveCar, WithoutMenAboardItWorksAtOnce)
{
    cStubActiveCar* car = Launched();
    car->mMenQueued = 0;
    ASSERT_GT(Drive(car), 0);
    EXPECT_EQ(mStates, (std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(car->CallCount("OnAtBuilding"), 0u);
}

TEST_F(ActiveCar, SecondCarWaitsNearTheLastNodeUntilTheFirstLeaves)
{
    cStubActiveCar* first = Launched();
    cStubActiveCar* second = Launched();
    ASSERT_GT(runUntil(*mSet, [&] { return second->mIsWaiting; }, 200), 0);
    EXPECT_TRUE(first->mHoldsBuilding);
    EXPECT_EQ(second->mState, CAR_STATE_TO_BUILDING);
    EXPECT_EQ(second->mNextNode, 3);
    EXPECT_LT(distanceTo(second, 400, 300), 75.0f);
    const sVec2 waitingAt = second->mPosF;
    // it stands while the first one works, and moves on in the step the first lets go
    bool released = false;
    for (int i = 0; i < 500 && !released; ++i) {
        const int state = first->mState;
        stepSet(*mSet, 1);
        released = state == CAR_STATE_LEAVING && first->mState == CAR_STATE_TO_HOME;
        if (!released) {
            ASSERT_EQ(second->mPosF, waitingAt) << i;
        }
    }
    ASSERT_TRUE(released);
    EXPECT_FALSE(first->mHoldsBuilding);
    EXPECT_FALSE(second->mIsWaiting);
    EXPECT_TRUE(second->mHoldsBuilding);
    EXPECT_NE(second->mPosF, waitingAt);
    // it never asked again: once it has gone, nobody is ahead at the plot
    ASSERT_GT(Drive(second), 0);
    EXPECT_EQ(mStates.back(), CAR_STATE_ENTERING_HOME);
    cStubCar probe;
    EXPECT_FALSE(mSet->ReserveBuilding(&mPlot, &probe));
    mSet->ReleaseBuilding(&mPlot);
}

TEST_F(ActiveCar, TwoHopsAwayWithALongLastHopNobodyAsks)
{
    // the plot is taken: a car that asks waits
    cStubCar holder;
    ASSERT_FALSE(mSet->ReserveBuilding(&mPlot, &holder));
    cStubActiveCar* car = Launched();
    ASSERT_GT(runUntil(*mSet, [&] { return car->mIsWaiting; }, 200), 0);
    // it drove past node 2 (two hops away, 200 px to node 3) and waits 75 px before node 3
    EXPECT_EQ(car->mNextNode, 3);
    EXPECT_LT(distanceTo(car, 400, 300), 75.0f);
    EXPECT_GE(distanceTo(car, 400, 300), 70.0f);
    mSet->ReleaseBuilding(&mPlot);
}

TEST_F(ActiveCar, ShortMiddleHopCountsTheApproachAsOneHop)
{
    // 1 -> 2 -> 3 -> plot 4, home 5; the hop 2 -> 3 is 30 or 40 px long
    struct sCase {
        int mHop;
        int mWaitsBefore; // the node it waits in front of
    };
    const sCase cases[] = {{30, 2}, {40, 3}};
    cBuilding plots[2];
    for (int k = 0; k < 2; ++k) {
        const sCase& c = cases[k];
        cBuilding& plot = plots[k];
        cRoad road;
        const int x3 = 200 + c.mHop;
        buildSmallRoad(road, {{0, 0}, {0, 100}, {200, 100}, {x3, 100}, {x3, 0}, {x3 + 200, 100}},
                       {{1, 2}, {2, 3}, {3, 4}, {3, 5}});
        mSet->AddBuilding(&plot);
        cStubCar holder;
        ASSERT_FALSE(mSet->ReserveBuilding(&plot, &holder));
        cStubActiveCar* car = Bound(road, &plot);
        car->Launch(1, 4, 5);
        mSet->AddCar(car, false, 0, 0, {});
        ASSERT_GT(runUntil(*mSet, [&] { return car->mIsWaiting; }, 200), 0) << c.mHop;
        EXPECT_EQ(car->mNextNode, c.mWaitsBefore) << c.mHop;
        const cRoadNode& n = road.GetNode(c.mWaitsBefore);
        EXPECT_LT(distanceTo(car, n.mX, n.mY), 75.0f) << c.mHop;
        car->mRemove = true;
        stepSet(*mSet, 1);
    }
}

TEST_F(ActiveCar, SetStateTenIsRefused)
{
    cStubActiveCar* car = Launched();
    car->SetState(CAR_STATE_WORKING);
    {
        cReportCapture rc;
        car->SetState(CAR_STATE_AT_HOME);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"INCORRECT CAR STATE!\""}));
    }
    EXPECT_EQ(car->mState, CAR_STATE_WORKING);
    // closing plays the open truck backwards from its end
    car->SetState(CAR_STATE_CLOSING);
    EXPECT_TRUE(car->mOpenAnim.Has(ANIM_REVERSE));
    EXPECT_FALSE(car->mOpenAnim.mFinished);
    EXPECT_EQ(car->mOpenAnim.mTime, STUB_OPEN_TIME - 25);
    car->Reset();
    EXPECT_FALSE(car->mOpenAnim.Has(ANIM_REVERSE));
    EXPECT_EQ(car->mState, CAR_STATE_TO_BUILDING);
    EXPECT_EQ(car->mMenQueued, 0);
}

TEST_F(ActiveCar, LaunchAtStandsOpenInStateFour)
{
    cStubActiveCar* car = Bound(mRoad, &mPlot);
    car->mLetMenOut = false;
    mSet->AddCar(car, true, 6, 5, {475, 245});
    stepSet(*mSet, 40);
    EXPECT_EQ(car->mState, CAR_STATE_AT_BUILDING);
    EXPECT_EQ(car->mPosF, (sVec2{475, 245}));
    EXPECT_EQ(car->mPos, (sPoint{475, 245}));
    EXPECT_EQ(car->mSegEnd, (sVec2{400, 245})); // backs out along -OX when it goes
    EXPECT_EQ(car->mOpenAnim.mTime, STUB_OPEN_TIME / STUB_OPEN_FRAMES * (STUB_OPEN_FRAMES - 1));
    EXPECT_TRUE(car->mOpenAnim.mFinished);
    EXPECT_EQ(car->mCurNode, 6);
    EXPECT_EQ(car->mDestNode, 6);
    EXPECT_EQ(car->mNextNode, 6); // on the node: no edge for the obstacle test
    EXPECT_EQ(car->mSecondDest, 5);
    EXPECT_EQ(car->mCurAnim, 0);
    EXPECT_EQ(car->mLayer, 10u);
    EXPECT_EQ(car->CallCount("Work"), 40u);
    // the subclass ends it: out of the gate it goes home
    car->mLetMenOut = true;
    ASSERT_GT(Drive(car), 0);
    EXPECT_EQ(mStates, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(car->mCurNode, 5);
}

TEST_F(ActiveCar, OneNodeShortInStateElevenItKeepsDriving)
{
    cStubActiveCar* car = Launched(3, 5, 5);
    car->SetState(CAR_STATE_ENTERING_HOME);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mCurNode == 4; }, 100), 0);
    EXPECT_EQ(car->mNextNode, 5);
    EXPECT_FALSE(car->mRemove);
    EXPECT_TRUE(Listed(car));
    EXPECT_EQ(runUntil(*mSet, [&] { return !Listed(car); }, 100), updatesFor(100));
    EXPECT_EQ(car->mCurNode, 5);
    EXPECT_EQ(car->CallCount("OnGone"), 1u);
}

TEST_F(ActiveCar, DrawShowsTheOpenTruckInStatesThreeToSix)
{
    const bool owned = grGetScreen() == nullptr;
    if (owned)
        grInit(1024, 768, 32, 0);
    auto body = makeTestSprite(40, 20);
    auto truck = makeTestSprite(60, 30);
    cStubActiveCar* car = Bound(mRoad, &mPlot);
    for (int slot = 0; slot < ANIM_MAX; ++slot)
        car->SetAnimation(slot, testAnim(body.get()), cAnimation());
    car->mOpenAnim = testAnim(truck.get());
    for (int state = 0; state <= 11; ++state) {
        cDrawRecorder rec;
        car->mState = state;
        car->Draw({300, 200});
        ASSERT_EQ(rec.Sprites().size(), 1u) << state;
        const bool open = state >= 3 && state <= 6;
        EXPECT_EQ(rec.Sprites()[0].mSprite, open ? truck.get() : body.get()) << state;
        if (open) {
            EXPECT_EQ((sPoint{rec.Sprites()[0].mX, rec.Sprites()[0].mY}), (sPoint{300 - 30, 200 - 15}));
        }
    }
    // without a sprite of its own the open truck shows as the car
    car->mOpenAnim = cAnimation();
    car->mState = CAR_STATE_WORKING;
    cDrawRecorder rec;
    car->Draw({300, 200});
    ASSERT_EQ(rec.Sprites().size(), 1u);
    EXPECT_EQ(rec.Sprites()[0].mSprite, body.get());
    mSet.reset();
    if (owned)
        grDone();
}

} // namespace
