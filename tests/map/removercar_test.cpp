// Obstacle removers on the micro road with fallen trees on both lanes between nodes 2 and 3: the
// five modes, the start and end of the removal, the dust, the speed while removing, obstacles on
// the way, and the end at home.

#include "map/traffic_fixtures.h"
#include "map/road_fixtures.h"

#include "engine/core/ini.h"
#include "framework/mapevents.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

constexpr int HOME_NODE = 5;
constexpr int SHIPPED_REMOVE_PERIOD = 3000;

// Works in a folder whose data/balance.ini sets the remove period, while alive.
class cRemovePeriodFolder {
public:
    explicit cRemovePeriodFolder(int period) : mOuter(std::filesystem::current_path())
    {
        const std::string dir = makeTempDir("remover");
        std::filesystem::create_directories(dir + "/data");
        std::ofstream(dir + "/data/balance.ini") << "[obstacle]\nremovePeriod=" << period << "\n";
        iniFreeAll();
        std::filesystem::current_path(dir);
    }
    ~cRemovePeriodFolder()
    {
        std::filesystem::current_path(mOuter);
        iniFreeAll();
    }

private:
    std::filesystem::path mOuter;
};

class RemoverCar : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadMicro(mRoad);
        mRoad.InitObstacles();
        mRoad.SetRandomSeed(12345);
        // both trees fall; the remover goes for the one on 3 -> 2, so the other stands on its way
        const int a = mRoad.ActivateRandomObstacle();
        const int b = mRoad.ActivateRandomObstacle();
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        mSlot = mRoad.GetObstacleSrc(a) == 3 ? a : b;
        ASSERT_EQ(mRoad.GetObstacleSrc(mSlot), 3);
        ASSERT_EQ(mRoad.GetObstacleDst(mSlot), 2);
        mSet = makeTrafficSet();
        mSet->SetRoad(&mRoad);
        mSet->Attach(&mRecorder);
    }
    void TearDown() override { mSet.reset(); }

    // As the dispatcher sends one: from start node 1 to the obstacle edge's source, home to node 5.
    cObstacleRemoverCar* Sent()
    {
        auto* car = static_cast<cObstacleRemoverCar*>(mSet->GetCar(TRAFFIC_REMOVER));
        car->mRoad = &mRoad;
        car->mAxisX = {1.0f, 0.0f};
        car->mAxisY = {0.0f, 1.0f};
        car->mObstacle = mSlot;
        const sPoint p = mRoad.GetEdgePoint(mSlot, false);
        car->mObstaclePoint = {float(p.x), float(p.y)};
        car->mEdgeEnd = mRoad.GetObstacleDst(mSlot);
        car->mWorkDistance = REMOVER_WORK_DISTANCE;
        car->Launch(1, mRoad.GetObstacleSrc(mSlot), HOME_NODE);
        mSet->AddCar(car, false, 0, 0, {});
        return car;
    }

    struct sStep {
        int mMode;
        std::vector<int> mMapKinds;
        int mDust;
        bool mMoved;
        bool mNearObstacle; // a car that tests for obstacles would stand here
    };
    // Steps until the remover leaves the map.
    std::vector<sStep> Run(cObstacleRemoverCar* car, int limit = 3000)
    {
        std::vector<sStep> steps;
        for (int i = 1; i <= limit; ++i) {
            const size_t before = mRecorder.Count();
            const sVec2 from = car->mPosF;
            stepSet(*mSet, 1);
            const bool listed = isListed(*mSet, car);
            // a removed car is back in its pool, reset
            sStep s{listed ? car->mMode : REMOVER_MODE_HOME, {}, 0, !(car->mPosF == from),
                    listed && mRoad.IsNearObstacle(car->mCurNode, car->mNextNode, car->mPos, car->mRadius)};
            for (size_t e = before; e < mRecorder.Count(); ++e) {
                if (mRecorder.At(e).mClass == sRecordedEvent::FX)
                    ++s.mDust;
                else
                    s.mMapKinds.push_back(mRecorder.At(e).mKind);
            }
            steps.push_back(s);
            if (!listed)
                break;
        }
        return steps;
    }

    cRoad mRoad;
    int mSlot = -1;
    cEventRecorder mRecorder;
    std::unique_ptr<cMapObjectsSet> mSet;
};

TEST_F(RemoverCar, DrivesWorksOnTheTreeAndVanishesAtHome)
{
    cObstacleRemoverCar* car = Sent();
    const std::vector<sStep> steps = Run(car);
    ASSERT_FALSE(isListed(*mSet, car));
    std::vector<int> modes{REMOVER_MODE_TO_OBSTACLE};
    for (const sStep& s : steps)
        if (s.mMode != modes.back())
            modes.push_back(s.mMode);
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, 4}));

    // the map events: the start and the end of the removal with the slot, nothing at home
    std::vector<int> kinds;
    int startAt = -1, finAt = -1;
    for (size_t i = 0; i < steps.size(); ++i)
        for (int k : steps[i].mMapKinds) {
            kinds.push_back(k);
            if (k == MAP_EVENT_OBSTACLE_REMOVER_START)
                startAt = int(i);
            if (k == MAP_EVENT_OBSTACLE_REMOVER_FIN)
                finAt = int(i);
        }
    EXPECT_EQ(kinds, (std::vector<int>{MAP_EVENT_OBSTACLE_REMOVER_START, MAP_EVENT_OBSTACLE_REMOVER_FIN}));
    for (const sRecordedEvent& e : mRecorder.Events())
        if (e.mClass == sRecordedEvent::MAP) {
            EXPECT_EQ(e.mArg, mSlot);
            EXPECT_EQ(e.mSender, car);
        }
    ASSERT_GE(startAt, 0);
    EXPECT_EQ(steps[size_t(startAt)].mMode, REMOVER_MODE_REMOVING);
    EXPECT_EQ(steps[size_t(finAt)].mMode, REMOVER_MODE_TO_EDGE_END);
    EXPECT_EQ(finAt - startAt, SHIPPED_REMOVE_PERIOD / STEP_MS);

    // dust every 100 ms while removing, and only then
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool removing = int(i) > startAt && int(i) <= finAt;
        const bool due = removing && (int(i) - startAt) % 4 == 0;
        EXPECT_EQ(steps[i].mDust, due ? 1 : 0) << i;
    }
    // the active tree on its way never stops it: it stands only for the first step of a segment
    // that starts where it is
    int nearSteps = 0;
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_TRUE(steps[i].mMoved || steps[i - 1].mMoved) << i;
        nearSteps += steps[i].mNearObstacle;
    }
    EXPECT_GT(nearSteps, 0);
    EXPECT_FALSE(car->mIsBlocked);
    EXPECT_EQ(car->mCurNode, HOME_NODE);
}

TEST_F(RemoverCar, WorksAtItsDistanceAlongOXAndCreepsBackOverTheTree)
{
    cObstacleRemoverCar* car = Sent();
    ASSERT_GT(runUntil(*mSet, [&] { return car->mMode == REMOVER_MODE_TO_WORK; }), 0);
    const sVec2 work{car->mObstaclePoint.x + REMOVER_WORK_DISTANCE, car->mObstaclePoint.y};
    EXPECT_FLOAT_EQ(car->mSegEnd.x, work.x);
    EXPECT_FLOAT_EQ(car->mSegEnd.y, work.y);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mMode == REMOVER_MODE_REMOVING; }), 0);
    // from where it stands (the last step of a segment falls one step short of its end)
    EXPECT_NEAR(car->mSegStart.x, work.x, TRAFFIC_CAR_VELOCITY + 0.01f);
    EXPECT_FLOAT_EQ(car->mSegEnd.x, car->mSegStart.x - REMOVER_WORK_DISTANCE);
    EXPECT_FLOAT_EQ(car->mSegEnd.y, car->mSegStart.y);
    EXPECT_FLOAT_EQ(car->mVelocity, REMOVER_WORK_DISTANCE / (SHIPPED_REMOVE_PERIOD / 50));
    EXPECT_EQ(car->mSavedVelocity, TRAFFIC_CAR_VELOCITY);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mMode == REMOVER_MODE_TO_EDGE_END; }), 0);
    EXPECT_EQ(car->mVelocity, TRAFFIC_CAR_VELOCITY);
    const cRoadNode& end = mRoad.GetNode(car->mEdgeEnd);
    EXPECT_EQ(car->mSegEnd.x, float(end.mX));
    EXPECT_EQ(car->mSegEnd.y, float(end.mY));
    ASSERT_GT(runUntil(*mSet, [&] { return car->mMode == REMOVER_MODE_HOME; }), 0);
    EXPECT_EQ(car->mDestNode, HOME_NODE);
}

TEST_F(RemoverCar, RemovePeriodUnderOneStepPairGivesVelocityOne)
{
    cObstacleRemoverCar* car = Sent();
    cRemovePeriodFolder folder(40);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mMode == REMOVER_MODE_REMOVING; }), 0);
    EXPECT_EQ(car->mVelocity, 1.0f);
    EXPECT_EQ(car->mRemoveTimer.mPeriod, 40);
    EXPECT_GT(runUntil(*mSet, [&] { return !isListed(*mSet, car); }), 0);
}

TEST_F(RemoverCar, ResetBringsItBackToItsFirstMode)
{
    cObstacleRemoverCar* car = Sent();
    ASSERT_GT(runUntil(*mSet, [&] { return car->mMode == REMOVER_MODE_REMOVING; }), 0);
    car->mMenPhase = MEN_PHASE_WORKING;
    car->Reset();
    EXPECT_EQ(car->mMode, REMOVER_MODE_TO_OBSTACLE);
    EXPECT_EQ(car->mMenPhase, MEN_PHASE_NONE);
    EXPECT_EQ(car->mState, CAR_STATE_TO_BUILDING);
    EXPECT_FALSE(car->FinishWorkAt(nullptr));
    mSet->mCars.remove(car);
    mSet->mCarPools[TRAFFIC_REMOVER].Release(car);
}

} // namespace
