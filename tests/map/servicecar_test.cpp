// Service cars on the micro road, from node 1 to plot 6 and home to node 5: the life without men
// and with walking workers, the carrying man, the gate, the recall, and the faults the car
// survives.

#include "map/traffic_fixtures.h"
#include "map/road_fixtures.h"

#include "buildings/building.h"
#include "engine/gfx/display.h"
#include "framework/mapevents.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int HOME_NODE = 5;
constexpr int PLOT_NODE = 6;
constexpr sPoint ENTER_SHIFT{10, 20};

// Takes the events of one kind and nothing else.
class cConsumer : public IObserver {
public:
    // A car's events arrive here only while no observer attached earlier has taken them, so where
    // the consumer is attached decides what it sees.
    explicit cConsumer(int kind) : mKind(kind) {}
    bool OnEvent(cEvent* event) override
    {
        IObserver::OnEvent(event);
        // The cast gives null for an event that is not a cMapEvent, so smoke and other kinds are
        // refused along with map events of the wrong kind.
        auto* e = dynamic_cast<cMapEvent*>(event);
        if (!e || e->mKind != mKind)
            return false;
        ++mTaken;
        // The true result takes the event, and observers attached later do not get it;
        // FreeStopsAtTheFirstObserverThatTakesIt rests on this.
        return true;
    }
    int mKind;
    int mTaken = 0;
};

// Shared steps for the life tests: Bound gives a car its job, QueueMan may add workers, and
// Launched puts it on the road. From then on time passes only when a test steps mSet, so every
// state can be looked at between steps.
class ServiceCar : public cTrafficTest {
protected:
    ServiceCar() : cTrafficTest(true) {}

    // A car of provider 1 on a job of the given action at the plot, not yet on the road.
    cServiceCar* Bound(int action = WORK_ACTION_BUILD)
    {
        auto* car = PlotCar<cServiceCar>(TRAFFIC_SERVICE);
        car->mEnterShift = ENTER_SHIFT;
        car->mAction = action;
        car->mProvider = 1;
        // The gate stop lies this far before the home node: with node 5 at x = 700 the car halts
        // at x = 680, as the garage test checks.
        car->mGateDistance = 20.0f;
        return car;
    }
    // A worker walking the path (relative to where he leaves the car).
    cMan* Worker(const std::vector<sPoint>& path)
    {
        cMan* man = mSet->GetMan(TRAFFIC_WORKER);
        man->SetPath(path.data(), int(path.size()));
        return man;
    }
    // The route is set before the set receives the car. The same pointer comes back so that calls
    // can be chained.
    cServiceCar* Launched(cServiceCar* car, int start = 1)
    {
        car->Launch(start, PLOT_NODE, HOME_NODE);
        mSet->AddCar(car, false, 0, 0, {});
        return car;
    }
    std::vector<int> MapKinds() const { return mRecorder.Kinds(sRecordedEvent::MAP); }
    // Equals MAN_POOL_SIZE exactly when no worker is out, which makes it the check that nobody was
    // lost during a life.
    int FreeWorkers() const { return mSet->mManPools[TRAFFIC_WORKER].FreeCount(); }
};

// The order of one full life as the recorder sees it, map events only. Smoke is left out because
// MapKinds filters by class, so the same list serves cars with and without men.
const std::vector<int> LIFE_EVENTS = {
    MAP_EVENT_SERVICE_CAR_ARRIVE,           MAP_EVENT_SERVICE_CAR_MOVE_FROM_BUILDING,
    MAP_EVENT_SERVICE_CAR_FREE,             MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE,
    MAP_EVENT_SERVICE_CAR_OUT,              MAP_EVENT_SERVICE_CAR_DISAPPEAR,
};

TEST_F(ServiceCar, WithoutMenItWorksAtOnceAndLeavesWithoutOpening)
{
    cServiceCar* car = Launched(Bound());
    // Seeded with the state right after launch, so note() has something to compare with and adds
    // an entry only on a change.
    std::vector<int> states{car->mState};
    bool reversed = false;
    // Has to run after each step in which the state may change; a state that lasted one step
    // between two calls would be missing from the list.
    auto note = [&] {
        if (car->mState != states.back())
            states.push_back(car->mState);
        reversed = reversed || car->mOpenAnim.Has(ANIM_REVERSE);
    };
    // The condition calls note() before it tests the state, so the drive is recorded on every
    // check and not just at its end.
    ASSERT_GT(runUntil(*mSet, [&] { note(); return car->mState == CAR_STATE_WORKING; }), 0);
    // Five idle steps show that the work does not end by itself; endBuildingWork has to end it.
    stepSet(*mSet, 5);
    EXPECT_EQ(car->mState, CAR_STATE_WORKING);
    EXPECT_EQ(endBuildingWork(*mSet, &mPlot), car);
    note();
    // no closing to play: it backs out on the next step
    stepSet(*mSet, 1);
    note();
    EXPECT_EQ(car->mState, CAR_STATE_BACKING_OUT);
    sServiceLifePlan plan;
    plan.mAfterStep = [&](int) { note(); };
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);
    // States 3 and 4 are absent: without men the car goes from 2 straight to 5, while the crew
    // test sees 0 to 11 with no gap.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(reversed);
    EXPECT_EQ(MapKinds(), LIFE_EVENTS);
    const sRecordedEvent& arrive = mRecorder.At(0);
    EXPECT_EQ(arrive.mBuilding, &mPlot);
    EXPECT_EQ(arrive.mAction, WORK_ACTION_BUILD);
    EXPECT_EQ(arrive.mCar, car);
    for (const sRecordedEvent& e : mRecorder.Events()) {
        EXPECT_EQ(e.mCar, car);
        if (e.mKind == MAP_EVENT_SERVICE_CAR_FREE || e.mKind == MAP_EVENT_SERVICE_CAR_APPROACH_TO_GATE ||
            e.mKind == MAP_EVENT_SERVICE_CAR_OUT || e.mKind == MAP_EVENT_SERVICE_CAR_DISAPPEAR) {
            EXPECT_EQ(e.mProvider, 1) << e.mKind;
        }
        // The sender changes during the life. The set itself sends OUT and DISAPPEAR, the car
        // sends the rest, so an observer should find the car through mCar and not through the
        // sender.
        if (e.mKind == MAP_EVENT_SERVICE_CAR_OUT || e.mKind == MAP_EVENT_SERVICE_CAR_DISAPPEAR) {
            EXPECT_EQ(e.mSender, mSet.get()) << e.mKind;
            EXPECT_EQ(e.mService, 0);
        } else {
            EXPECT_EQ(e.mSender, car) << e.mKind;
        }
    }
    // The car is read after it has left the road, so this relies on the set keeping the object
    // alive after DISAPPEAR.
    EXPECT_EQ(car->mCurNode, HOME_NODE);
}

struct sCrewCase {
    // From 1 to 3: the car's queue takes three men, and the table of paths in the test has three
    // entries.
    int mMen;
};

class ServiceCarCrew : public ServiceCar, public ::testing::WithParamInterface<sCrewCase> {};

TEST_P(ServiceCarCrew, WorkersWalkOutWorkAndComeBackBeforeTheCarCloses)
{
    const int men = GetParam().mMen;
    // the last man walks the shortest way, so he is back first
    const std::vector<std::vector<sPoint>> paths = {
        {{0, -30}, {40, -30}, {40, -60}}, {{0, -30}, {-40, -30}}, {{0, -10}}};
    cServiceCar* car = Bound();
    std::vector<cMan*> crew;
    for (int i = 0; i < men; ++i) {
        // A lone man gets the longest path. The lengths are 30 + 40 + 30 = 100, 30 + 40 = 70 and
        // 10, so with three men the last one queued is back well before the others.
        crew.push_back(Worker(men == 1 ? paths[0] : paths[size_t(i)]));
        car->QueueMan(crew.back());
    }
    EXPECT_EQ(car->mMenQueued, men);
    Launched(car);

    std::vector<int> states{car->mState};
    // modesBefore keeps the modes of the step before, because the car has already let go of its
    // men when its state reads closing. modesAtClose stays empty until closing is seen, so its
    // size later proves that the branch ran.
    std::vector<int> modesBefore(size_t(men), MAN_MODE_WALK_OUT), modesAtClose;
    int closeStep = -1, outStep = -1, leaveStep = -1;
    sPoint outPos;
    bool frozenStill = true, waitGateRight = true;
    sServiceLifePlan plan;
    plan.mWorkSteps = 160; // 4 s of work: every worker puffs at least once
    plan.mGateSteps = 12;
    // The order inside matters: state changes are handled first and the modes are stored last, so
    // a closing step still finds the modes of the previous step.
    plan.mAfterStep = [&](int step) {
        if (car->mState != states.back()) {
            if (car->mState == CAR_STATE_CLOSING) {
                closeStep = step;
                modesAtClose = modesBefore;
                // Even men who were still walking are back in the pool by now, and neither the
                // set's walking list nor the car's slots may still point at them.
                EXPECT_EQ(FreeWorkers(), MAN_POOL_SIZE);
                EXPECT_TRUE(mSet->mWalkingMen.empty());
                for (cMan* m : car->mMen)
                    EXPECT_EQ(m, nullptr);
            }
            if (car->mState == CAR_STATE_ENTERING_HOME)
                leaveStep = step;
            states.push_back(car->mState);
        }
        const std::vector<int> kinds = MapKinds();
        const bool outSeen = std::count(kinds.begin(), kinds.end(), MAP_EVENT_SERVICE_CAR_OUT) > 0;
        if (outSeen && outStep < 0) {
            outStep = step;
            outPos = car->mPos;
        }
        // Waiting must hold exactly from OUT until the car enters home. leaveStep is set earlier
        // in this same call, so on the step of leaving both sides are already false.
        waitGateRight = waitGateRight && car->IsWaitGate() == (outSeen && leaveStep < 0);
        if (car->IsWaitGate())
            frozenStill = frozenStill && car->mPos == outPos;
        // An empty slot leaves the last known mode in place, so a man's mode survives his release.
        for (int i = 0; i < men; ++i)
            if (car->mMen[i])
                modesBefore[size_t(i)] = car->mMen[i]->mMode;
    };
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);

    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // map events in the life's order, OUT once
    EXPECT_EQ(MapKinds(), LIFE_EVENTS);
    // smoke from every worker, through the car, while they work
    size_t arrive = 0, leave = 0;
    // Finds where arrival and departure stand in the full record, in which map and smoke events
    // are mixed. The indexes then bound the smoke in time.
    for (size_t i = 0; i < mRecorder.Count(); ++i) {
        if (mRecorder.At(i).mKind == MAP_EVENT_SERVICE_CAR_ARRIVE && mRecorder.At(i).mClass == sRecordedEvent::MAP)
            arrive = i;
        if (mRecorder.At(i).mKind == MAP_EVENT_SERVICE_CAR_MOVE_FROM_BUILDING)
            leave = i;
    }
    int smoke = 0;
    for (size_t i = 0; i < mRecorder.Count(); ++i) {
        const sRecordedEvent& e = mRecorder.At(i);
        if (e.mClass != sRecordedEvent::FX)
            continue;
        ++smoke;
        EXPECT_EQ(e.mKind, FX_EVENT_SMOKE);
        EXPECT_EQ(e.mSender, car);
        EXPECT_GT(i, arrive);
        EXPECT_LT(i, leave);
    }
    // A lower bound only: a worker may puff more than once in the 160 steps.
    EXPECT_GE(smoke, men);
    // the car closed when the last queued man was back, the others maybe still walking
    ASSERT_GT(closeStep, 0);
    // Stops the test if closing was never recorded, since back() on an empty vector is undefined.
    ASSERT_EQ(modesAtClose.size(), size_t(men));
    EXPECT_EQ(modesAtClose.back(), MAN_MODE_AT_CAR);
    // The last queued man alone decides when the car closes. If it waited for everybody, the two
    // with the longer paths would be at the car here as well.
    if (men == 3) {
        EXPECT_NE(modesAtClose[0], MAN_MODE_AT_CAR);
        EXPECT_NE(modesAtClose[1], MAN_MODE_AT_CAR);
    }
    // frozen at the gate from OUT until the provider opens it
    EXPECT_GT(outStep, 0);
    // The gate opens 12 steps after OUT, so any other difference means the car left early or
    // stayed too long.
    EXPECT_EQ(leaveStep - outStep, plan.mGateSteps);
    EXPECT_TRUE(frozenStill);
    EXPECT_TRUE(waitGateRight);
    EXPECT_EQ(FreeWorkers(), MAN_POOL_SIZE);
}

// The fewest and the most men a car can carry. The generated names, 1Men and 3Men, keep to the
// letters and digits that the test framework accepts.
INSTANTIATE_TEST_SUITE_P(ServiceCar, ServiceCarCrew, ::testing::Values(sCrewCase{1}, sCrewCase{3}),
                         [](const auto& info) { return std::to_string(info.param.mMen) + "Men"; });

TEST_F(ServiceCar, WorkersLeaveAtTheCarsExitPointAlongTheirPaths)
{
    cServiceCar* car = Bound();
    car->QueueMan(Worker({{0, -30}, {40, -30}}));
    Launched(car);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_AT_BUILDING; }), 0);
    cMan* man = car->mMen[0];
    ASSERT_NE(man, nullptr);
    // The exit point follows from where the car stands now, so it can be computed only after the
    // arrival.
    const sPoint start{car->mPos.x + TRAFFIC_MEN_EMIT.x, car->mPos.y + TRAFFIC_MEN_EMIT.y};
    EXPECT_EQ(man->mStart.x, float(start.x));
    EXPECT_EQ(man->mStart.y, float(start.y));
    // Leaving turns the relative path into map points by adding the start to each: from a start of
    // (100, 200) the point (0, -30) becomes (100, 170).
    EXPECT_EQ(man->mPath[0], (sPoint{start.x, start.y - 30}));
    EXPECT_EQ(man->mPath[1], (sPoint{start.x + 40, start.y - 30}));
    EXPECT_EQ(man->mCar, car);
    EXPECT_EQ(mSet->mWalkingMen, std::vector<cMan*>{man});
    EXPECT_EQ(car->mMenPhase, MEN_PHASE_GOING_OUT);
    EXPECT_EQ(car->mMenLaunched, 1);
}

TEST_F(ServiceCar, CarryingManWalksToTheDoorAndIsHiddenThere)
{
    // The display is opened only if there is none yet, and only the test that opened it closes it
    // again.
    const bool owned = grGetScreen() == nullptr;
    if (owned)
        grInit(1024, 768, 32, 0);
    auto sprite = makeTestSprite(8, 16);
    cServiceCar* car = Bound(WORK_ACTION_SERVICES);
    cMan* man = mSet->GetMan(TRAFFIC_WORKER);
    // Every animation gets a picture, so an empty drawing record below means that the man is
    // hidden and not that he had nothing to draw.
    for (cAnimation& anim : man->mAnims)
        anim = testAnim(sprite.get());
    man->SetCarrying(true);
    // No SetPath here: a carrying man gets his two points from the car, and the last one is the
    // plot node moved by mEnterShift.
    car->QueueMan(man);
    Launched(car);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_WORKING; }), 0);
    const sPoint node = car->GetNodePoint(PLOT_NODE);
    EXPECT_EQ(man->mPathCount, 2);
    EXPECT_EQ(man->mPath[1], (sPoint{node.x + ENTER_SHIFT.x, node.y + ENTER_SHIFT.y}));
    EXPECT_EQ(man->mMode, MAN_MODE_AT_BUILDING);
    EXPECT_EQ(man->mPosF.x, float(node.x + ENTER_SHIFT.x));
    EXPECT_EQ(man->mPosF.y, float(node.y + ENTER_SHIFT.y));
    {
        cDrawRecorder rec;
        man->Draw({100, 100});
        EXPECT_TRUE(rec.Empty());
    }
    // Longer than the 160 steps in which each ordinary worker puffs at least once, so the missing
    // smoke is due to the carrying man and not to a short wait.
    stepSet(*mSet, 200);
    EXPECT_TRUE(mRecorder.Kinds(sRecordedEvent::FX).empty());
    // The set goes first, while the display and the sprite its man draws with still exist.
    mSet.reset();
    if (owned)
        grDone();
}

TEST_F(ServiceCar, LeavingTheGarageStopsItsStartOffsetShortWhenAsked)
{
    // Both rounds share one set, so the second car starts only after the first has left the list.
    for (bool atOffset : {false, true}) {
        SCOPED_TRACE(atOffset);
        cServiceCar* car = Bound();
        car->mLeaveAtGateOffset = atOffset;
        Launched(car);
        ASSERT_GT(runUntil(*mSet, [&] { return car->IsWaitGate() || car->mState == CAR_STATE_WORKING; }), 0);
        endBuildingWork(*mSet, &mPlot);
        ASSERT_GT(runUntil(*mSet, [&] { return car->IsWaitGate(); }), 0);
        // the point 20 before the home node, toward node 4
        EXPECT_NEAR(car->mSegEnd.x, 680.0f, 1e-3f);
        // Set while the car already waits, which shows that the offset is read when the gate opens
        // and not at launch.
        car->mStartOffset = 15.0f;
        openGate(car);
        EXPECT_EQ(car->mState, CAR_STATE_ENTERING_HOME);
        EXPECT_FALSE(car->mIsFrozen);
        // With the flag the drive ends at 700 - 15 = 685, short of the node; without it the offset
        // is ignored and the car goes on to 700.
        EXPECT_NEAR(car->mSegEnd.x, atOffset ? 685.0f : 700.0f, 1e-3f);
        EXPECT_EQ(car->mSegEnd.y, 300.0f);
        EXPECT_GT(runUntil(*mSet, [&] { return !isListed(*mSet, car); }), 0);
    }
}

TEST_F(ServiceCar, FreeStopsAtTheFirstObserverThatTakesIt)
{
    cConsumer provider(MAP_EVENT_SERVICE_CAR_FREE);
    // Observers are asked in the order they were attached. The recorder must come off and go back
    // on behind the provider, or it would see FREE first.
    mSet->DetachAll();
    mSet->Attach(&provider);
    mSet->Attach(&mRecorder);
    cServiceCar* car = Launched(Bound());
    sServiceLifePlan plan;
    plan.mWorkSteps = 1;
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);
    EXPECT_EQ(provider.mTaken, 1);
    std::vector<int> expected = LIFE_EVENTS;
    // The recorder misses just the event the provider took; the rest of the life goes on
    // unchanged.
    expected.erase(std::find(expected.begin(), expected.end(), MAP_EVENT_SERVICE_CAR_FREE));
    EXPECT_EQ(MapKinds(), expected);
    // The provider is a local observer, so the set that points at it is destroyed before it goes
    // out of scope.
    mSet.reset();
}

TEST_F(ServiceCar, RecallSendsHomeOnlyDrivingAutoRentCars)
{
    cServiceCar* holder = Launched(Bound(WORK_ACTION_AUTORENT));
    ASSERT_GT(runUntil(*mSet, [&] { return holder->mHoldsBuilding; }), 0);
    // Launched only once the holder has the plot, so this car has to queue for it. That gives the
    // recall one car of each standing.
    cServiceCar* waiter = Launched(Bound(WORK_ACTION_AUTORENT));
    ASSERT_GT(runUntil(*mSet, [&] { return waiter->mIsWaiting; }), 0);
    cServiceCar* driver = Launched(Bound(WORK_ACTION_AUTORENT), 0);
    // Differs from the driver in its action alone, so if it stays on course the action is what the
    // recall looks at.
    cServiceCar* builder = Launched(Bound(WORK_ACTION_BUILD), 0);
    stepSet(*mSet, 2);
    ASSERT_EQ(driver->mState, CAR_STATE_TO_BUILDING);
    ASSERT_FALSE(driver->mHoldsBuilding || driver->mIsWaiting);
    const int holderState = holder->mState;
    // Drops the events of the set-up, so that whatever is recorded next comes from the recall.
    mRecorder.Clear();

    mSet->RecallServiceCars(&mPlot);
    EXPECT_EQ(holder->mState, holderState);
    EXPECT_EQ(holder->mDestNode, PLOT_NODE);
    EXPECT_EQ(waiter->mState, CAR_STATE_TO_BUILDING);
    EXPECT_EQ(builder->mState, CAR_STATE_TO_BUILDING);
    EXPECT_EQ(driver->mState, CAR_STATE_TO_HOME);
    EXPECT_EQ(driver->mDestNode, HOME_NODE);
    ASSERT_EQ(MapKinds(), std::vector<int>{MAP_EVENT_SERVICE_CAR_FREE});
    EXPECT_EQ(mRecorder.Last().mCar, driver);
    EXPECT_EQ(mRecorder.Last().mAction, WORK_ACTION_AUTORENT);
    EXPECT_EQ(mRecorder.Last().mProvider, 1);
    // it drives home to its gate
    EXPECT_GT(runUntil(*mSet, [&] { return driver->IsWaitGate(); }), 0);
    // The gate stop lies on the last stretch, before node 5 is reached, so the current node is
    // still 4.
    EXPECT_EQ(driver->mCurNode, 4);
    mSet.reset();
}

TEST_F(ServiceCar, FourthManIsReportedAndGoesBackToHisPool)
{
    cServiceCar* car = Launched(Bound());
    cReportCapture reports;
    // Queued after launch, which works while the car is still driving. Three men fill the queue
    // and the fourth is refused.
    for (int i = 0; i < 4; ++i)
        car->QueueMan(Worker({{0, -10}}));
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "!\"CAN'T ADD MAN TO QUEUE\"");
    EXPECT_EQ(car->mMenQueued, 3);
    // Four men were taken from the pool but only three are missing, so the refused man was given
    // back at once and the caller need not release him.
    EXPECT_EQ(FreeWorkers(), MAN_POOL_SIZE - 3);
    sServiceLifePlan plan;
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);
    EXPECT_EQ(FreeWorkers(), MAN_POOL_SIZE);
    EXPECT_EQ(reports.Reports().size(), 1u);
}

TEST_F(ServiceCar, WithoutQueuedMenNobodyIsLastToComeBack)
{
    cServiceCar* car = Launched(Bound());
    ASSERT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_WORKING; }), 0);
    // Forces the phase in which the car waits for its last queued man. With none queued there is
    // no such man, and the car must neither look for one nor end its work.
    car->mMenPhase = MEN_PHASE_COMING_BACK;
    stepSet(*mSet, 10);
    EXPECT_EQ(car->mState, CAR_STATE_WORKING);
}

TEST_F(ServiceCar, MissingManIsReportedAndCountedAsDone)
{
    cServiceCar* car = Bound();
    car->QueueMan(Worker({{0, -20}}));
    car->QueueMan(Worker({{0, -20}}));
    cMan* lost = car->mManQueue[1];
    car->mManQueue[1] = nullptr; // gone from the queue, still counted
    // The car can no longer return this man, so he is released by hand; otherwise the pool could
    // not be full at the end.
    mSet->ReleaseMan(lost);
    Launched(car);
    cReportCapture reports;
    ASSERT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_WORKING; }), 0);
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "man != 0");
    // The empty slot counts as launched too. If it did not, the car would wait for a second man
    // and never start to work.
    EXPECT_EQ(car->mMenLaunched, 2);
    sServiceLifePlan plan;
    ASSERT_GT(playServiceLife(*mSet, car, plan), 0);
    EXPECT_EQ(FreeWorkers(), MAN_POOL_SIZE);
    EXPECT_TRUE(mSet->mWalkingMen.empty());
    EXPECT_EQ(reports.Reports().size(), 1u);
}

} // namespace
