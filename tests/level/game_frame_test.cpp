// The level's update branches and its time bar.

#include "level/level_harness.h"

#include <algorithm>

#include "gui/hud/goals.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/hud.h"
#include "gui/hud/minimap.h"
#include "gui/hud/resourcepanel.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "map/car.h"
#include "support/sound_recorder.h"

namespace {

// Steps a started level and checks which parts of it move in each update branch. Most tests take a
// Motion() snapshot or read the level timer, switch one state on, call Step() and compare, so a
// blocked branch shows as equal numbers and a running one as a multiple of LEVEL_STEP_MS. The time
// bar is tested twice: its signals as a plain function, then through the running level with a
// replaced HUD and a sound recorder. Debug flags, the slow mode counter and the ripple count
// outlive a single check, so tests restore them or measure differences.
class LevelFrame : public LevelHarness {
protected:
    // Something that shows the map is still running.
    struct sMotion {
        int mTimer;
        float mCarsMoved;
        int mOrderKeys; // elapsed time of every order slot
        int mClients;   // elapsed time of every client's timers
    };
    // Folds the map into four numbers. x is weighted by 1000 so that a car's moves in x and y
    // don't cancel out: going from (3, 4) to (4, 3) changes 3004 to 4003, where a plain sum would
    // stay 7.
    sMotion Motion() const
    {
        float moved = 0;
        for (const cCar* car : mGame->mMap->mObjects.mCars)
            moved += car->mPosF.x * 1000.0f + car->mPosF.y;
        int keys = 0;
        for (int i = 0; i < ORDERS_MAX; ++i)
            keys += OrderSlot(i).mTimer.mElapsed;
        int clients = 0;
        for (const cClient* c : mGame->mClients->GetPlacedClients())
            clients += c->mRentAskTimer.mElapsed;
        return {LevelTimer().mElapsed, moved, keys, clients};
    }
    // The floats are compared exactly on purpose: untouched cars added in the same order give the
    // same sum.
    static void ExpectStill(const sMotion& before, const sMotion& after)
    {
        EXPECT_EQ(after.mTimer, before.mTimer);
        EXPECT_EQ(after.mCarsMoved, before.mCarsMoved);
        EXPECT_EQ(after.mOrderKeys, before.mOrderKeys);
        EXPECT_EQ(after.mClients, before.mClients);
    }
};

// A window that counts its updates, standing in for the statistics window.
class cCountingWnd : public UIWnd {
public:
    // The comma operator counts the call and then returns 0.
    int Update(int) override { return ++mUpdates, 0; }
    int mUpdates = 0;
};

TEST_F(LevelFrame, TheGoalsWindowShopAndPopUpStopTheLevel)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    // A listed building whose key timer would run.
    cBuilding listed;
    listed.PlanBuild(1, 0, false);
    listed.FinishBuild();
    // The order is given the address of a local building, so it has to be removed before the test
    // ends.
    mGame->AddOrder(&listed, 100000);
    Step(400);
    // Proves that the key timers do run. Otherwise a sum stuck at 0 would pass the stillness
    // checks below.
    ASSERT_GT(Motion().mOrderKeys, 0);
    struct sCase {
        const char* mName;
        std::function<void(bool)> mSet;
    } cases[] = {
        {"goals", [&](bool on) { mGame->SetGoalsShown(on); }},
        {"shop", [&](bool on) { mGame->mShop->mIsOpen = on; }},
        {"pop-up", [&](bool on) { mGame->mBuildingPopUp->mIsOpen = on; }},
        {"pop-up flying in", [&](bool on) { mGame->mBuildingPopUp->mFlyState = on ? UIBuildingPopUp::FLY_IN : 0; }},
        {"paused", [&](bool on) { mGame->SetPaused(on); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        c.mSet(true);
        // Either sign of a stop is accepted here, since the pause case is a flag of its own beside
        // IsMapActive().
        EXPECT_TRUE(!mGame->IsMapActive() || mGame->mIsPaused);
        const sMotion before = Motion();
        Step(80);
        ExpectStill(before, Motion());
        c.mSet(false);
        EXPECT_TRUE(mGame->IsMapActive());
        Step(1);
        // After 80 blocked updates a single one adds exactly one LEVEL_STEP_MS, so the level
        // doesn't catch up on the time it stood still.
        EXPECT_EQ(LevelTimer().mElapsed, before.mTimer + LEVEL_STEP_MS);
    }
    mGame->RemoveOrder(&listed);
}

TEST_F(LevelFrame, GoalButtonShowsTheGoalsAndOkHidesThem)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    EXPECT_FALSE(mGame->IsGoalsShown());
    Command("GoalButton");
    EXPECT_TRUE(mGame->IsGoalsShown());
    Command("GoalsOK");
    EXPECT_FALSE(mGame->IsGoalsShown());
    Command("GoalButton2");
    EXPECT_TRUE(mGame->IsGoalsShown());
}

// The slow mode's counter is program-wide, so any 50 updates run exactly 10.
TEST_F(LevelFrame, SlowModeRunsOneUpdateInFive)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    SetFlag(DF_main_SlowMode, true);
    const int before = LevelTimer().mElapsed;
    Step(50);
    EXPECT_EQ(LevelTimer().mElapsed - before, 10 * LEVEL_STEP_MS);
    SetFlag(DF_main_SlowMode, false);
    Step(5);
    // Still measured from the first reading: 10 steps from the 50 slow updates plus 5 from the 5
    // normal ones.
    EXPECT_EQ(LevelTimer().mElapsed - before, 15 * LEVEL_STEP_MS);
}

TEST_F(LevelFrame, WithTheStatisticsShownOnlyItAndTheFadeUpdate)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    cCountingWnd statistics;
    mGame->mStatistics = &statistics;
    mGame->mFade.Start(1000, 0.0f, 200.0f);
    const sMotion before = Motion();
    Step(20);
    EXPECT_EQ(statistics.mUpdates, 20);
    // The fade advances in full steps while the map's four sums stay as they were.
    EXPECT_EQ(mGame->mFade.mTimer.mElapsed, 20 * LEVEL_STEP_MS);
    ExpectStill(before, Motion());
    // The window lives on this test's stack, so the level must let go of it before it is
    // destroyed.
    mGame->mStatistics = nullptr;
}

// A 10000 ms level with the threshold 0.80 and the points 0.85, 0.90, 0.95.
TEST(LevelTimeBar, BlinkFromTheThresholdAndPulseInTheLast50MsBeforeEachPoint)
{
    const float points[3] = {0.85f, 0.90f, 0.95f};
    // Both limits are exclusive at their start. 8000 ms is exactly 0.80 and doesn't blink, 8025
    // does. For the point at 8500, 8450 is 50 ms early and doesn't pulse, 8475 and 8499 do, and
    // 8500 itself no longer does. 9950 stays without a pulse because the level's end is not one of
    // the points.
    struct sCase {
        int mElapsed;
        bool mBlink;
        bool mPulse;
    } cases[] = {{0, false, false},      {7975, false, false}, {8000, false, false}, {8025, true, false},
                 {8450, true, false},    {8475, true, true},   {8499, true, true},   {8500, true, false},
                 {8975, true, true},     {9000, true, false},  {9475, true, true},   {9950, true, false},
                 {10000, true, false}};
    for (const sCase& c : cases) {
        const sTimeBarSignals s = timeBarSignals(c.mElapsed, 10000, 0.80f, points);
        EXPECT_FLOAT_EQ(s.mFraction, c.mElapsed / 10000.0f) << c.mElapsed;
        EXPECT_EQ(s.mBlink, c.mBlink) << c.mElapsed;
        EXPECT_EQ(s.mPulse, c.mPulse) << c.mElapsed;
    }
    // A period of 0 must not blink. A bare float division of 100 by 0 gives infinity, which would
    // count as past the threshold.
    EXPECT_FALSE(timeBarSignals(100, 0, 0.8f, points).mBlink);
}

// The HUD that answers true asks for "time_up".
class cAnsweringHud : public cInterface {
public:
    bool UpdateTimeBar(float fraction, bool attention, bool shine, int dt) override
    {
        cInterface::UpdateTimeBar(fraction, attention, shine, dt);
        // Adds 1 only for calls with attention set, so the quiet updates before the threshold
        // leave the count at 0.
        mCalls += attention;
        return attention;
    }
    int mCalls = 0;
};

TEST_F(LevelFrame, TimeUpPlaysWhenTheHudAnswersTrue)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    // The new HUD takes the old one's place and slots.
    cInterface* old = mGame->mInterface;
    std::vector<ISubject*> subjects = {static_cast<ISubject*>(mGame), mGame->mClients, mGame->mMap,
                                       mGame->mPlayer, mGame->mBuildingPopUp, &mGame->mMap->mObjects};
    for (cBuilding* b : mGame->mMap->mBuildings)
        subjects.push_back(b);
    // The HUD's panels sit in the same subjects.
    const std::vector<IObserver*> leaving = {old, old->BuildingsPanel(), old->ResourcePanel(), old->MiniMap()};
    // The old HUD and its panels are taken out of the subjects before the HUD is removed, so no
    // later notification goes to them. The search makes sure Detach() is called only for an
    // observer that is in that subject's slots.
    for (ISubject* s : subjects)
        for (IObserver* o : leaving)
            if (std::find(std::begin(s->mObservers), std::end(s->mObservers), o) != std::end(s->mObservers))
                s->Detach(o);
    mGame->RemoveChild(old);
    uiFlushDeleted();
    auto* hud = new cAnsweringHud;
    hud->mParent = mGame;
    mGame->mChildren.insert(mGame->mChildren.begin(), hud);
    mGame->mInterface = hud;
    cSoundRecorder sounds;
    Step(2);
    EXPECT_EQ(sounds.Count("time_up"), 0u);
    // The multiplication has to come first, as 81 / 100 is 0 in integers. A period of 10000 gives
    // 8100.
    mGame->mLevelTimer.mElapsed = mGame->mLevelTimer.mPeriod * 81 / 100;
    Step(1);
    EXPECT_EQ(hud->mCalls, 1);
    EXPECT_EQ(sounds.Count("time_up"), 1u);
}

// The first ripple comes once in a run of the program, whatever the level; above 0.9 one comes
// every 5000 ms.
TEST_F(LevelFrame, RipplesOncePerProgramThenEvery5000MsLate)
{
    NewPlayer();
    const int at0 = getTimeBarRipples();
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Start(0, 0));
        mGame->mLevelTimer.mElapsed = mGame->mLevelTimer.mPeriod * 31 / 100;
        const int before = getTimeBarRipples();
        Step(3);
        // At most one, not exactly one: an earlier test in the same process may already have used
        // up the first ripple.
        EXPECT_LE(getTimeBarRipples() - before, 1);
        CloseMenu(mGame);
        uiFlushDeleted();
    }
    // Two levels together still add no more than one ripple, so a new level doesn't bring it back.
    EXPECT_LE(getTimeBarRipples() - at0, 1);
    ASSERT_TRUE(Start(0, 0));
    mGame->mLevelTimer.mElapsed = mGame->mLevelTimer.mPeriod * 91 / 100;
    const int late = getTimeBarRipples();
    Step(200);
    // 200 updates cover one interval of 5000 ms. The next check counts from the same start, hence
    // 2 after 400.
    EXPECT_EQ(getTimeBarRipples() - late, 1);
    Step(200);
    EXPECT_EQ(getTimeBarRipples() - late, 2);
}

} // namespace
