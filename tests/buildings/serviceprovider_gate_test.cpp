// The gate machine of a provider slot in the game's 25 ms steps: when cars pass, in which order,
// and when the gate swings, with a building and without one.

#include <functional>

#include "serviceprovider_fixture.h"

namespace {

class ProviderGateTest : public cBuildingTest {
protected:
    // Each step's gate state, keyed by the time at its end: the times the state changed to each.
    static std::vector<std::pair<int, int>> GateChanges(cProviderWorld& w, int slot, int until,
                                                        const std::function<void()>& eachStep = {})
    {
        std::vector<std::pair<int, int>> changes;
        int last = w.mProvider.GetGateState(slot);
        while (w.mClock < until) {
            w.Step(STEP_MS);
            if (eachStep)
                eachStep();
            const int now = w.mProvider.GetGateState(slot);
            if (now != last)
                changes.emplace_back(w.mClock, now);
            last = now;
        }
        return changes;
    }

    static std::vector<int> LaunchTimes(const cProviderWorld& w)
    {
        std::vector<int> times;
        for (const sTimedEvent* e : w.mEvents.OfKind(MAP_EVENT_SERVICE_CAR_LAUNCH))
            times.push_back(e->mTime);
        return times;
    }
    static std::vector<cCar*> LaunchedCars(const cProviderWorld& w)
    {
        std::vector<cCar*> cars;
        for (const sTimedEvent* e : w.mEvents.OfKind(MAP_EVENT_SERVICE_CAR_LAUNCH))
            cars.push_back(e->mCar);
        return cars;
    }
};

TEST_F(ProviderGateTest, ThreeNewCarsAtAGarageGate)
{
    cProviderWorld w;
    w.BuildGarage(0, 5);
    cServiceCar* cars[3] = {w.NewCar(), w.NewCar(), w.NewCar()};
    for (cServiceCar* car : cars)
        w.mProvider.SendCar(0, car);
    EXPECT_EQ(w.mProvider.GetGateState(0), GATE_OPENING);
    EXPECT_EQ(w.mProvider.mCarQueueOnLaunch[0].size(), 3u);
    // Started at the gate, in front of the building's node.
    for (cServiceCar* car : cars) {
        EXPECT_FLOAT_EQ(car->mStartOffset, GARAGE_GATE_NODE_DELTA);
        EXPECT_TRUE(car->mIsStarting);
        EXPECT_FLOAT_EQ(car->mPosF.y, GARAGE_GATE_NODE_DELTA);
    }

    // The window's gate swings open once over the gate's period.
    const cAnimation& gate = w.GarageGate();
    EXPECT_FALSE(gate.Has(ANIM_REVERSE));
    EXPECT_EQ(gate.mTimeTotal, GATE_MOVE_PERIOD);
    EXPECT_EQ(gate.mTime, 0);
    EXPECT_FALSE(gate.mFinished);

    // Forward once and, when the gate closes, backward once: never started again in between.
    int reversedAt = -1;
    int lastTime = gate.mTime;
    bool lastReversed = false;
    bool lastFinished = false;
    bool restarted = false;
    const auto changes = GateChanges(w, 0, 4000, [&] {
        const bool reversed = gate.Has(ANIM_REVERSE);
        if (reversed != lastReversed) {
            reversedAt = w.mClock;
            EXPECT_EQ(gate.mTimeTotal, GATE_MOVE_PERIOD);
        } else if (!gate.mFinished && (lastFinished || gate.mTime != lastTime + (reversed ? -STEP_MS : STEP_MS))) {
            restarted = true;
        }
        lastTime = gate.mTime;
        lastReversed = reversed;
        lastFinished = gate.mFinished;
    });
    EXPECT_EQ(reversedAt, 2600);
    EXPECT_FALSE(restarted);
    EXPECT_TRUE(gate.mFinished);
    EXPECT_EQ(LaunchTimes(w), (std::vector<int>{1025, 1550, 2075}));
    EXPECT_EQ(LaunchedCars(w), (std::vector<cCar*>{cars[0], cars[1], cars[2]}));
    const std::vector<std::pair<int, int>> expected = {
        {1025, GATE_OPEN}, {2600, GATE_CLOSING}, {3625, GATE_CLOSED}};
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(w.mProvider.IsIdle(0));
    EXPECT_TRUE(w.mProvider.mCarQueueOnLaunch[0].empty());
    for (const sTimedEvent* e : w.mEvents.OfKind(MAP_EVENT_SERVICE_CAR_LAUNCH))
        EXPECT_EQ(e->mProvider, 0);
    // The map starts a launched car once more: it is not moved off the gate twice.
    cars[0]->Start();
    EXPECT_FLOAT_EQ(cars[0]->mPosF.y, GARAGE_GATE_NODE_DELTA);
}

TEST_F(ProviderGateTest, WithoutABuildingOneCarPassesEvery50ms)
{
    cProviderWorld w;
    // A garage that was attached and is gone again: the slot is back to a spawn point.
    w.BuildGarage(2, 5);
    w.mProvider.DetachBuilding(2);
    const cAnimation before = w.GarageGate();
    cServiceCar* cars[3] = {w.NewCar(2), w.NewCar(2), w.NewCar(2)};
    for (cServiceCar* car : cars)
        w.mProvider.SendCar(2, car);
    for (cServiceCar* car : cars) {
        EXPECT_FLOAT_EQ(car->mStartOffset, 0.0f);
        EXPECT_FALSE(car->mIsStarting);
    }

    const auto changes = GateChanges(w, 2, 1000);
    EXPECT_EQ(LaunchTimes(w), (std::vector<int>{50, 100, 150}));
    // The building's window was never asked to swing its gate.
    EXPECT_EQ(w.GarageGate().mTimeTotal, before.mTimeTotal);
    EXPECT_EQ(w.GarageGate().mFlags, before.mFlags);
    EXPECT_EQ(w.GarageGate().mTime, before.mTime);
    EXPECT_TRUE(w.GarageGate().mFinished);
    const std::vector<std::pair<int, int>> expected = {{50, GATE_OPEN}, {200, GATE_CLOSING}, {250, GATE_CLOSED}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(w.mProvider.GetGarageCarsOut(2), 0);
    EXPECT_EQ(w.mGarage.mParkedCars, 5);
}

TEST_F(ProviderGateTest, NewCarsPassBeforeReturningOnes)
{
    cProviderWorld w;
    cServiceCar* back = w.NewCar();
    back->mState = CAR_STATE_AT_HOME;
    back->mIsFrozen = true;
    w.mProvider.EnqueueCar(0, back);
    cServiceCar* out = w.NewCar();
    w.mProvider.SendCar(0, out);

    w.RunTo(50);
    EXPECT_EQ(LaunchedCars(w), (std::vector<cCar*>{out}));
    EXPECT_TRUE(back->IsWaitGate());
    w.RunTo(100);
    // Let in: it drives on to its home node.
    EXPECT_FALSE(back->mIsFrozen);
    EXPECT_EQ(back->mState, CAR_STATE_ENTERING_HOME);
    EXPECT_TRUE(w.mProvider.GetCarQueueOnOut(0).empty());
    EXPECT_EQ(w.RunUntilIdle(0), 200);
}

TEST_F(ProviderGateTest, ACarArrivingWhileTheGateClosesReopensIt)
{
    cProviderWorld w;
    w.BuildGarage(0, 5);
    w.mProvider.SendCar(0, w.NewCar());
    w.RunTo(1600);
    ASSERT_EQ(w.mProvider.GetGateState(0), GATE_CLOSING);
    w.mProvider.SendCar(0, w.NewCar());
    EXPECT_EQ(w.mProvider.GetGateState(0), GATE_OPENING);
    EXPECT_EQ(w.mProvider.GetGateTimer(0).mElapsed, 0);
    // The window's gate turns from closing to opening at once.
    EXPECT_FALSE(w.GarageGate().Has(ANIM_REVERSE));
    EXPECT_EQ(w.GarageGate().mTime, 0);
    // A car sent while the gate opens changes nothing of the swing.
    w.RunTo(1700);
    w.mProvider.SendCar(0, w.NewCar());
    EXPECT_EQ(w.GarageGate().mTime, 100);
    EXPECT_EQ(w.mProvider.GetGateTimer(0).mElapsed, 100);
    w.RunTo(4000);
    EXPECT_EQ(LaunchTimes(w), (std::vector<int>{1025, 2625, 3150}));
}

TEST_F(ProviderGateTest, ResetClosesEveryGateAndKeepsTheQueues)
{
    cProviderWorld w;
    w.BuildGarage(1, 5);
    w.mProvider.SendCar(1, w.NewCar(1));
    w.mProvider.SendCar(3, w.NewCar(3));
    w.mProvider.Reset();
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot) {
        EXPECT_EQ(w.mProvider.GetGateState(slot), GATE_CLOSED);
        EXPECT_TRUE(w.mProvider.GetGateTimer(slot).mIsStopped);
        EXPECT_EQ(w.mProvider.GetGateTimer(slot).mPeriod, GATE_NONE_PERIOD);
        EXPECT_EQ(w.mProvider.GetPassTimer(slot).mPeriod, GATE_NONE_PERIOD);
    }
    EXPECT_EQ(w.mProvider.mCarQueueOnLaunch[1].size(), 1u);
    EXPECT_EQ(w.mProvider.mCarQueueOnLaunch[3].size(), 1u);
    EXPECT_TRUE(w.mProvider.mHasBuilding[1]);
    EXPECT_EQ(w.mProvider.GetCarsOnMap(1), 1);
    // A closed gate stays shut until the next car comes.
    w.RunTo(3000);
    EXPECT_TRUE(w.mEvents.OfKind(MAP_EVENT_SERVICE_CAR_LAUNCH).empty());
    EXPECT_FALSE(w.mProvider.IsIdle(1));
}

} // namespace
