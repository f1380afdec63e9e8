// The objects set: numbering and observers of added cars, the pools, removal after the step's
// updates, the building queues and the car searches.

#include "map/car_fixtures.h"
#include "map/road_fixtures.h"

#include "buildings/building.h"
#include "framework/mapevents.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a set of stub cars on a small road, with one known building and one recording
// observer. The road, building and recorder are declared before the set and so outlive it, and
// TearDown destroys the set while they all still exist.
class ObjectsSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadMicro(mRoad);
        mSet = makeStubSet();
        mSet->SetRoad(&mRoad);
        mSet->Attach(&mRecorder);
        mSet->AddBuilding(&mPlot);
    }
    void TearDown() override { mSet.reset(); }

    // Takes a car out of the pool without putting it on the map. The cast relies on the stub
    // factory making a cStubCar for this type. A car that is taken but not added is still owned by
    // its pool and is freed with the set.
    cStubCar* Plain() { return static_cast<cStubCar*>(mSet->GetCar(STUB_CAR_PLAIN)); }
    // A plain car standing on node 1 bound for node 5.
    cStubCar* PlainOnRoad()
    {
        cStubCar* car = Plain();
        // The car is launched before the set knows it, so its road has to be given by hand first.
        car->mRoad = &mRoad;
        car->Launch(1, 5, 5);
        return car;
    }

    cRoad mRoad;
    cBuilding mPlot;
    cEventRecorder mRecorder;
    std::unique_ptr<cMapObjectsSet> mSet;
};

TEST_F(ObjectsSet, PoolsAreFilledForEveryCarType)
{
    for (int t = 0; t < STUB_CAR_TYPES; ++t)
        EXPECT_EQ(mSet->mCarPools[t].FreeCount(), CAR_POOL_SIZE) << t;
    // The first pool past the known kinds exists in the array but must stay empty.
    EXPECT_EQ(mSet->mCarPools[STUB_CAR_TYPES].FreeCount(), 0);
    EXPECT_NE(dynamic_cast<cStubActiveCar*>(mSet->GetCar(STUB_CAR_ACTIVE)), nullptr);
    EXPECT_NE(dynamic_cast<cCasualCar*>(mSet->GetCar(STUB_CAR_CASUAL)), nullptr);
}

TEST_F(ObjectsSet, AddCarNumbersAndGivesTheSetsObservers)
{
    // The counter is global and other tests may have moved it; the ids 1, 2 and 3 below hold only
    // from a fresh start.
    gb_CarIdCounter = 0;
    cStubCar* a = PlainOnRoad();
    cStubCar* b = PlainOnRoad();
    cStubActiveCar* c = static_cast<cStubActiveCar*>(mSet->GetCar(STUB_CAR_ACTIVE));
    // With false the car is already launched and the zeros do not touch its destinations: in the
    // retarget test the car still heads for 5 after such a call. With true the set launches the
    // car itself, using the nodes and the point given.
    mSet->AddCar(a, false, 0, 0, {});
    mSet->AddCar(b, false, 0, 0, {});
    mSet->AddCar(c, true, 6, 5, {400, 245});
    EXPECT_EQ(a->mId, 1);
    EXPECT_EQ(b->mId, 2);
    EXPECT_EQ(c->mId, 3);
    EXPECT_EQ(gb_CarIdCounter, 3);
    for (cCar* car : {static_cast<cCar*>(a), static_cast<cCar*>(b), static_cast<cCar*>(c)}) {
        EXPECT_EQ(car->mObservers[0], &mRecorder);
        EXPECT_EQ(car->mSet, mSet.get());
    }
    // not launched: started (placed, marked as starting) before it is listed
    EXPECT_FALSE(a->mListedAtSetPos);
    EXPECT_TRUE(a->mIsStarting);
    // launched: listed first, then launched standing at the point
    EXPECT_TRUE(c->mListedAtLaunch);
    EXPECT_EQ(c->mState, CAR_STATE_AT_BUILDING);
    EXPECT_EQ((std::vector<cCar*>(mSet->mCars.begin(), mSet->mCars.end())), (std::vector<cCar*>{a, b, c}));
}

TEST_F(ObjectsSet, FlaggedCarIsUpdatedInItsLastStepThenPooled)
{
    cStubCar* a = PlainOnRoad();
    cStubCar* b = PlainOnRoad();
    mSet->AddCar(a, false, 0, 0, {});
    mSet->AddCar(b, false, 0, 0, {});
    stepSet(*mSet, 1);
    // The flag is set between two steps. The next step still updates the car and takes it off the
    // map only afterwards, so both cars end with two updates.
    a->mRemove = true;
    stepSet(*mSet, 1);
    EXPECT_EQ(a->mUpdates, 2);
    EXPECT_EQ(b->mUpdates, 2);
    EXPECT_EQ((std::vector<cCar*>(mSet->mCars.begin(), mSet->mCars.end())), (std::vector<cCar*>{b}));
    // Two cars were taken and one has come back, so the pool is one short of full.
    EXPECT_EQ(mSet->mCarPools[STUB_CAR_PLAIN].FreeCount(), CAR_POOL_SIZE - 1);
    // The observers must be cleared on the way into the pool, or a reused car would start with
    // those of its last trip.
    for (IObserver* o : a->mObservers)
        EXPECT_EQ(o, nullptr);
    EXPECT_FALSE(a->mRemove); // reset by the pool
    // The returned car is the next one handed out, which shows that the pool really took it back.
    EXPECT_EQ(mSet->GetCar(STUB_CAR_PLAIN), a);
}

TEST_F(ObjectsSet, TheHundredAndFirstCarIsFreshAndDeletedOnRemoval)
{
    std::vector<cCar*> taken;
    // Drains the pool, so the next request finds it empty.
    for (int i = 0; i < CAR_POOL_SIZE; ++i)
        taken.push_back(Plain());
    cStubCar* fresh = nullptr;
    {
        cReportCapture rc;
        fresh = Plain();
        // An empty pool is reported, yet a car is still made. It is not one of the pool's own, and
        // that decides its fate on removal.
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"n < POOL_SIZE - 1"}));
    }
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), fresh), 0);
    EXPECT_FALSE(mSet->mCarPools[STUB_CAR_PLAIN].Owns(fresh));
    fresh->mRoad = &mRoad;
    fresh->Launch(1, 5, 5);
    mSet->AddCar(fresh, false, 0, 0, {});
    fresh->mRemove = true;
    // The list of destroyed cars is shared by the tests, so it is emptied just before the step
    // that should add exactly one.
    destroyedCars().clear();
    {
        cReportCapture rc;
        stepSet(*mSet, 1);
        // The pool is full of its own cars' places and cannot take this one, so the set reports it
        // and deletes the car. Only its address is compared afterwards.
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"n < POOL_SIZE"}));
    }
    EXPECT_EQ(destroyedCars(), (std::vector<const cCar*>{fresh}));
    EXPECT_TRUE(mSet->mCars.empty());
}

TEST_F(ObjectsSet, TypesWithoutAPoolGiveNoCar)
{
    struct sCase {
        int mType;
        const char* mReport;
    };
    // The value -1 fails the same upper-bound check as 10, which can only happen if the type is
    // compared as unsigned. A single check therefore covers both ends.
    const sCase cases[] = {
        {10, "carType < MAP_OBJECT_POOLS_MAX"},
        {-1, "carType < MAP_OBJECT_POOLS_MAX"},
        {STUB_CAR_TYPES, "carType < mCarTypes"}, // below 10 but beyond the kinds
    };
    for (const sCase& c : cases) {
        cReportCapture rc;
        EXPECT_EQ(mSet->GetCar(c.mType), nullptr) << c.mType;
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{c.mReport})) << c.mType;
    }
}

TEST_F(ObjectsSet, NoPoolPastTheTenthIsFilled)
{
    int made = 0;
    // The lambda counts each car made and folds the 12 kinds onto the stub types. Kinds 10 and 11
    // get no pool, and 11 is refused by the pool limit although it is below the number of kinds.
    cMapObjectsSet set([&](int t) { return ++made, stubCreateCar(t % STUB_CAR_TYPES); }, 12, stubCreateMan, 0);
    EXPECT_EQ(made, MAP_OBJECT_POOLS_MAX * CAR_POOL_SIZE);
    cReportCapture rc;
    EXPECT_EQ(set.GetCar(11), nullptr);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"carType < MAP_OBJECT_POOLS_MAX"}));
}

TEST_F(ObjectsSet, RetargetCarsMovesOnlyThatSecondDestination)
{
    cStubCar* a = PlainOnRoad();
    cStubCar* b = PlainOnRoad();
    b->mSecondDest = 4;
    mSet->AddCar(a, false, 0, 0, {});
    mSet->AddCar(b, false, 0, 0, {});
    // No car has 7 as its second destination, so a retarget away from it must change nothing, not
    // even for cars standing on the same node.
    mSet->RetargetCars(7, 0); // nobody heads for 7
    EXPECT_EQ(a->mSecondDest, 5);
    EXPECT_EQ(b->mSecondDest, 4);
    mSet->RetargetCars(5, 7);
    EXPECT_EQ(a->mSecondDest, 7);
    EXPECT_EQ(b->mSecondDest, 4);
}

TEST_F(ObjectsSet, BuildingQueueHandsTheBuildingOn)
{
    cStubCar* a = Plain();
    cStubCar* b = Plain();
    cStubCar* c = Plain();
    // The result tells whether the car has to wait. The first caller finds the building free and
    // takes it; the next two are queued in the order they asked.
    EXPECT_FALSE(mSet->ReserveBuilding(&mPlot, a));
    EXPECT_TRUE(mSet->ReserveBuilding(&mPlot, b));
    EXPECT_TRUE(mSet->ReserveBuilding(&mPlot, c));
    // The test marks the cars as waiting itself, so that the effect of the release can be seen.
    // One release wakes only the first in the queue and makes it the holder; c goes on waiting.
    b->mIsWaiting = c->mIsWaiting = true;
    mSet->ReleaseBuilding(&mPlot);
    EXPECT_FALSE(b->mIsWaiting);
    EXPECT_TRUE(b->mHoldsBuilding);
    EXPECT_TRUE(c->mIsWaiting);
    EXPECT_FALSE(c->mHoldsBuilding);
}

TEST_F(ObjectsSet, BuildingNotInTheMonitorIsReportedAndNobodyWaits)
{
    cBuilding stranger;
    cStubCar* a = Plain();
    cReportCapture rc;
    EXPECT_FALSE(mSet->ReserveBuilding(&stranger, a));
    // The same call is repeated to show that a failed lookup does not register the building: it is
    // reported again, and again nobody is told to wait. A null building is stopped earlier, by a
    // check of its own.
    EXPECT_FALSE(mSet->ReserveBuilding(&stranger, a));
    EXPECT_FALSE(mSet->ReserveBuilding(nullptr, a));
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"CAN'T FIND RESOURCE\"", "!\"CAN'T FIND RESOURCE\"",
                                                    "building != 0"}));
}

TEST_F(ObjectsSet, ActiveCarAtAnUnknownBuildingDrivesOnWithoutWaiting)
{
    cBuilding stranger;
    auto* car = static_cast<cStubActiveCar*>(mSet->GetCar(STUB_CAR_ACTIVE));
    car->mRoad = &mRoad;
    car->mBuilding = &stranger;
    car->mWaitDistance = 75.0f;
    car->mStopDistance = 45.0f;
    car->Launch(1, 6, 5);
    mSet->AddCar(car, false, 0, 0, {});
    cReportCapture rc;
    // A car stuck in a queue would not reach this state, and the limit of 200 ends the run in that
    // case. The single report below shows that the building was asked for once, not in every step.
    EXPECT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_TO_STOP; }, 200), 0);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"CAN'T FIND RESOURCE\""}));
    EXPECT_FALSE(car->mIsWaiting);
}

TEST_F(ObjectsSet, FindObjectFindsTheCarWorkingThereAndEndsItsWork)
{
    cBuilding other;
    mSet->AddBuilding(&other);
    auto* a = static_cast<cStubActiveCar*>(mSet->GetCar(STUB_CAR_ACTIVE));
    auto* b = static_cast<cStubActiveCar*>(mSet->GetCar(STUB_CAR_ACTIVE));
    a->mAxisX = b->mAxisX = {1.0f, 0.0f};
    a->mBuilding = &other;
    b->mBuilding = &mPlot;
    // Both cars stand at the same point between the same nodes, so only mBuilding can tell them
    // apart.
    mSet->AddCar(a, true, 6, 5, {400, 245});
    mSet->AddCar(b, true, 6, 5, {400, 245});
    EXPECT_EQ(mSet->FindObject(&mPlot), nullptr); // both stand in state 4
    a->mState = b->mState = CAR_STATE_WORKING;
    // The lookup also acts: the car found is moved from working to closing. That is why the same
    // call two lines later finds nothing, while a, added earlier but working elsewhere, is left
    // alone.
    EXPECT_EQ(mSet->FindObject(&mPlot), b);
    EXPECT_EQ(b->mState, CAR_STATE_CLOSING);
    EXPECT_EQ(a->CallCount("OnWorkDone"), 0u);
    EXPECT_EQ(mSet->FindObject(&mPlot), nullptr); // no longer working
    b->mState = CAR_STATE_WORKING;
    b->mRemove = true;
    EXPECT_EQ(mSet->FindObject(&mPlot), nullptr); // on its way off the map
    b->mRemove = false;
}

TEST_F(ObjectsSet, CasualCarDisappearanceGoesThroughTheSet)
{
    cStubCar* a = Plain();
    // The car was not added to the set. The event needs only the pointer, and its sender is the
    // set, so the set's observers hear of it.
    mSet->PostCasualCarDisappear(a);
    ASSERT_EQ(mRecorder.Count(), 1u);
    EXPECT_EQ(mRecorder.Last().mKind, MAP_EVENT_CASUAL_CAR_DISAPPEAR);
    EXPECT_EQ(mRecorder.Last().mCar, a);
    EXPECT_EQ(mRecorder.Last().mSender, mSet.get());
}

TEST_F(ObjectsSet, CarsMadeOnDemandAndLeftOnTheMapAreFreedOnce)
{
    cRoad& road = mRoad;
    const cCar* fresh = nullptr;
    const cCar* pooled = nullptr;
    destroyedCars().clear();
    {
        // A single car type keeps the expected number of destroyed cars at one pool plus the extra
        // car.
        auto set = makeStubSet(1);
        set->SetRoad(&road);
        std::vector<cCar*> taken;
        for (int i = 0; i < CAR_POOL_SIZE; ++i)
            taken.push_back(set->GetCar(0));
        cCar* made = nullptr;
        {
            // Hides the expected report of an empty pool; the test for the extra car already
            // checks it.
            cReportCapture rc;
            made = set->GetCar(0);
        }
        made->mRoad = taken[0]->mRoad = &road;
        made->Launch(1, 5, 5);
        taken[0]->Launch(1, 5, 5);
        set->AddCar(made, false, 0, 0, {});
        set->AddCar(taken[0], false, 0, 0, {});
        // Kept as addresses only. Both cars are gone when the scope ends, and the pointers are
        // then compared, not followed.
        fresh = made;
        pooled = taken[0];
    }
    EXPECT_EQ(std::count(destroyedCars().begin(), destroyedCars().end(), fresh), 1);
    EXPECT_EQ(std::count(destroyedCars().begin(), destroyedCars().end(), pooled), 1);
    // The whole pool plus the one extra car. taken[0] is both on the map and owned by the pool, so
    // freeing it from both places would raise this number and its own count.
    EXPECT_EQ(destroyedCars().size(), size_t(CAR_POOL_SIZE + 1));
}

} // namespace
