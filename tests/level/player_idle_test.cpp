// The player idle manager: the time-out, the idle period, which map events count as activity, and
// the storm the level starts when the idle period runs out.

#include <gtest/gtest.h>

#include "buildings/building.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "level/level_harness.h"
#include "level/playeridlemanager.h"
#include "map/mapsmanager.h"
#include "map/weather.h"
#include "shell/toolcursors.h"
#include "support/report_capture.h"
#include "tables/playeridle.h"

namespace {

// The two run one after the other: the idle period begins when the time-out ends, and activity is
// looked at from then on.
constexpr int kTimeout = 100;
constexpr int kPeriod = 200;

// The manager alone with an empty reset table, or the shipped level 0 mission 0 (StartLevel) with
// the shipped table.
class PlayerIdleManager : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        // The table and the probability are globals that outlive a test, so they are saved here
        // and put back in TearDown.
        mSaved = gIdleResetFlags;
        mSavedProbability = gb_ThunderProbability;
        // With each flag cleared, a test that drives mIdle reacts to exactly the kinds it flags
        // itself.
        for (size_t kind = 0; kind < tIdleResetFlags::Size(); ++kind)
            gIdleResetFlags[kind] = false;
    }
    void TearDown() override
    {
        gIdleResetFlags = mSaved;
        gb_ThunderProbability = mSavedProbability;
        LevelHarness::TearDown();
    }
    void StartLevel()
    {
        // The level tests need the table as it was before SetUp emptied it, and it must be back
        // before the level starts.
        gIdleResetFlags = mSaved;
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
    }

    // Past the time-out: the idle period runs from 0.
    void StartIdlePeriod()
    {
        mIdle.Init(kTimeout, kPeriod);
        // Init alone sets the periods but does not enable the manager; without this call Update
        // would start nothing.
        mIdle.SetThunder(true);
        EXPECT_EQ(mIdle.Update(kTimeout), 0);
        ASSERT_FALSE(mIdle.IdleTimer().mIsStopped);
        EXPECT_EQ(mIdle.Update(0), 0); // the time-out's firing is cleared
    }
    bool Offer(int kind, int action = WORK_ACTION_NONE)
    {
        // The event lives only for the duration of the call.
        cMapEvent event(kind);
        event.mAction = action;
        return mIdle.OnEvent(&event);
    }

    // A manager with no level behind it; the level tests use the one inside mGame instead.
    cPlayerIdleManager mIdle;
    tIdleResetFlags mSaved;
    int mSavedProbability = 0;
};

TEST_F(PlayerIdleManager, NotEnabledAnswersNothing)
{
    cPlayerIdleManager idle;
    EXPECT_FALSE(idle.IsEnabled());
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(idle.Update(1000), 0);
    EXPECT_TRUE(idle.IdleTimer().mIsStopped);
}

TEST_F(PlayerIdleManager, TheIdlePeriodFollowsTheTimeoutAndEndsOnce)
{
    mIdle.Init(kTimeout, kPeriod);
    EXPECT_FALSE(mIdle.IsEnabled());
    EXPECT_EQ(mIdle.Update(kTimeout), 0) << "a mission without thunderstorms";
    // Set up afresh, so the time-out below counts its full 100 ms from 0.
    mIdle.Init(kTimeout, kPeriod);
    mIdle.SetThunder(true);
    EXPECT_TRUE(mIdle.IsEnabled());
    EXPECT_TRUE(mIdle.IdleTimer().mIsStopped);
    EXPECT_EQ(mIdle.Update(kTimeout - 1), 0);
    EXPECT_TRUE(mIdle.IdleTimer().mIsStopped);
    // The time-out ends; the idle timer starts from 0 and counts the same step.
    EXPECT_EQ(mIdle.Update(1), 0);
    EXPECT_FALSE(mIdle.IdleTimer().mIsStopped);
    EXPECT_EQ(mIdle.IdleTimer().mElapsed, 1);
    // The idle timer stands at 1, so this step brings it to 199 and the next one to exactly 200,
    // where Update answers 1.
    EXPECT_EQ(mIdle.Update(kPeriod - 2), 0);
    EXPECT_EQ(mIdle.Update(1), 1);
    // The firing is cleared on the next update and the timer stops: nothing more.
    EXPECT_EQ(mIdle.Update(1000), 0);
    EXPECT_TRUE(mIdle.IdleTimer().mIsStopped);
    EXPECT_TRUE(mIdle.TimeoutTimer().mIsStopped);
    // The manager does not begin a new idle period by itself, however long the step; that takes
    // RestartIdlePeriod.
    EXPECT_EQ(mIdle.Update(100000), 0);
}

TEST_F(PlayerIdleManager, FlaggedKindsRestartTheIdlePeriod)
{
    // The action matters as well as the kind. WORK_ACTION_AUTORENT keeps the three upgrade kinds
    // from counting, yet a purchase with the same action still restarts the period.
    struct sCase {
        int mKind;
        int mAction;
        bool mRestarts;
    };
    const sCase cases[] = {
        {MAP_EVENT_BUILDING_SELECT, WORK_ACTION_NONE, true},
        {MAP_EVENT_BUILDING_BUYED, WORK_ACTION_AUTORENT, true},
        {MAP_EVENT_BUILDING_UPGRADED, WORK_ACTION_UPGRADE, true},
        {MAP_EVENT_BUILDING_UPGRADED, WORK_ACTION_AUTORENT, false},
        {MAP_EVENT_BUILDING_START_UPGRADE, WORK_ACTION_AUTORENT, false},
        {MAP_EVENT_BUILDING_PLAN_UPGRADE, WORK_ACTION_AUTORENT, false},
        {MAP_EVENT_BUILDING_PLAN_UPGRADE, WORK_ACTION_SERVICES, true},
        {MAP_EVENT_AUTOREPAIR_TRIGGER, WORK_ACTION_NONE, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.mKind << " action " << c.mAction);
        // Flagged for this case alone and cleared at its end, so a restart can come only from the
        // kind under test.
        gIdleResetFlags[size_t(c.mKind)] = true;
        StartIdlePeriod();
        mIdle.Update(50);
        // Read instead of written out, because the step that ended the time-out counts too: 100 +
        // 50 is 150 of 200, still short of firing.
        const int before = mIdle.IdleTimer().mElapsed;
        // The answer is false even for an event that restarts the timer, so it does not tell
        // whether the event counted; the elapsed time does.
        EXPECT_FALSE(Offer(c.mKind, c.mAction));
        EXPECT_EQ(mIdle.IdleTimer().mElapsed, c.mRestarts ? 0 : before);
        EXPECT_FALSE(mIdle.IdleTimer().mIsStopped);
        EXPECT_EQ(mIdle.GetState(), 0);
        gIdleResetFlags[size_t(c.mKind)] = false;
    }
}

TEST_F(PlayerIdleManager, UnflaggedKindsAndOtherEventsChangeNothing)
{
    StartIdlePeriod();
    mIdle.Update(50);
    const int before = mIdle.IdleTimer().mElapsed;
    EXPECT_FALSE(Offer(MAP_EVENT_BUILDING_SELECT));
    // A client's event of the same number is no map event.
    gIdleResetFlags[MAP_EVENT_BUILDING_SELECT] = true;
    // The flag is already set, so the event's type is the one thing that can keep the timer from
    // restarting.
    cClientEvent client(MAP_EVENT_BUILDING_SELECT);
    EXPECT_FALSE(mIdle.OnEvent(&client));
    EXPECT_EQ(mIdle.IdleTimer().mElapsed, before);
}

TEST_F(PlayerIdleManager, EventsDuringTheTimeoutAreNotCounted)
{
    gIdleResetFlags[MAP_EVENT_BUILDING_SELECT] = true;
    mIdle.Init(kTimeout, kPeriod);
    mIdle.SetThunder(true);
    mIdle.Update(kTimeout - 10);
    Offer(MAP_EVENT_BUILDING_SELECT);
    // The time-out stays at 90 of 100: activity neither restarts it nor leaves a request behind.
    EXPECT_EQ(mIdle.TimeoutTimer().mElapsed, kTimeout - 10);
    EXPECT_EQ(mIdle.GetState(), 0);
    EXPECT_TRUE(mIdle.IdleTimer().mIsStopped);
}

TEST_F(PlayerIdleManager, ActivityAfterTheIdlePeriodRequestsAReset)
{
    gIdleResetFlags[MAP_EVENT_BUILDING_SELECT] = true;
    StartIdlePeriod();
    EXPECT_EQ(mIdle.Update(kPeriod), 1);
    // The 1 lasts for one update. From here the idle timer is stopped, and that turns the next
    // activity into a request for a reset, state 2, instead of a restart.
    EXPECT_EQ(mIdle.Update(25), 0);
    Offer(MAP_EVENT_BUILDING_SELECT);
    EXPECT_EQ(mIdle.GetState(), 2);
    EXPECT_TRUE(mIdle.IdleTimer().mIsStopped);
    // Reading the request does not use it up: Update goes on answering 2 until RestartIdlePeriod
    // clears the state.
    EXPECT_EQ(mIdle.Update(25), 2);
    EXPECT_EQ(mIdle.Update(25), 2);
    // Once asked, more activity changes nothing.
    Offer(MAP_EVENT_BUILDING_SELECT);
    EXPECT_EQ(mIdle.Update(25), 2);
    // The rain's end runs the idle period again.
    mIdle.RestartIdlePeriod();
    EXPECT_EQ(mIdle.GetState(), 0);
    EXPECT_FALSE(mIdle.IdleTimer().mIsStopped);
    EXPECT_EQ(mIdle.Update(kPeriod), 1);
}

TEST_F(PlayerIdleManager, AKindOutsideTheTableIsReportedAndUsesKindZero)
{
    // Flagging kind 0 makes the fallback visible: the event with the bad kind then restarts the
    // timer, which the last check sees.
    gIdleResetFlags[0] = true;
    StartIdlePeriod();
    mIdle.Update(50);
    {
        cReportCapture reports;
        Offer(MAP_EVENT_MAX);
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
    }
    EXPECT_EQ(mIdle.IdleTimer().mElapsed, 0);
}

// The level's side: the storm at the idle period's end and the period after the rain.

TEST_F(PlayerIdleManager, TheLoadedLevelRunsTheBalanceTimeout)
{
    StartLevel();
    const cPlayerIdleManager& idle = mGame->mIdleManager;
    // Compared with the mission table instead of a fixed answer, so the test holds whether or not
    // this mission has thunderstorms.
    EXPECT_EQ(idle.IsEnabled(), isMissionThunder(0, 0));
    EXPECT_EQ(idle.TimeoutTimer().mPeriod, GetBalanceInt("player", "idleTimeout"));
    EXPECT_FALSE(idle.TimeoutTimer().mIsStopped);
    EXPECT_EQ(mGame->mIdleManager.IdleTimer().mPeriod, GetBalanceInt("player", "idlePeriod"));
}

TEST_F(PlayerIdleManager, AnIdlePeriodEndingStartsARainWhenTheDrawAllows)
{
    StartLevel();
    struct sCase {
        int mProbability;
        bool mRains;
    };
    // The two values take chance out of the draw: 100 must give a rain and -1 must not.
    for (const sCase c : {sCase{100, true}, sCase{-1, false}}) {
        SCOPED_TRACE(c.mProbability);
        gb_ThunderProbability = c.mProbability;
        // The first case leaves the weather raining, which would spoil the second.
        mGame->mMap->mWeather.mState = WEATHER_CLEAR;
        mGame->mIdleManager.Init(LEVEL_STEP_MS, 2 * LEVEL_STEP_MS);
        mGame->mIdleManager.SetThunder(true);
        // In level steps: the first ends the time-out and already counts as one of the two idle
        // steps, the second ends the idle period, and the third lets the result settle.
        Step(3);
        EXPECT_EQ(mGame->mMap->mWeather.mState == WEATHER_RAIN, c.mRains);
        // Without a rain the idle period runs again at once.
        EXPECT_EQ(mGame->mIdleManager.IdleTimer().mIsStopped, c.mRains);
    }
}

TEST_F(PlayerIdleManager, TheRainsEndRestartsTheIdlePeriod)
{
    StartLevel();
    gb_ThunderProbability = 100;
    mGame->mIdleManager.Init(LEVEL_STEP_MS, 2 * LEVEL_STEP_MS);
    mGame->mIdleManager.SetThunder(true);
    Step(4);
    // The idle timer stands still during the rain; if it were running here, the check after the
    // event would prove nothing.
    ASSERT_TRUE(mGame->mIdleManager.IdleTimer().mIsStopped);
    // The event is posted by hand, so the test need not wait for the storm to run out.
    cMapEvent finished(MAP_EVENT_RAIN_FINISHED);
    PostMapEvent(finished);
    EXPECT_FALSE(mGame->mIdleManager.IdleTimer().mIsStopped);
    EXPECT_EQ(mGame->mIdleManager.IdleTimer().mElapsed, 0);
    EXPECT_EQ(mGame->mIdleManager.GetState(), 0);
}

TEST_F(PlayerIdleManager, AResetDuringTheRainStopsTheObstacleTimer)
{
    StartLevel();
    gb_ThunderProbability = 100;
    mGame->mIdleManager.Init(LEVEL_STEP_MS, 2 * LEVEL_STEP_MS);
    mGame->mIdleManager.SetThunder(true);
    Step(4);
    // The rain must have this timer running first, or finding it stopped at the end would mean
    // nothing.
    ASSERT_FALSE(mGame->mMap->mObstacleTimer.mIsStopped);
    // A selection counts as activity in the shipped table.
    ASSERT_TRUE(isIdleResetEvent(MAP_EVENT_BUILDING_SELECT));
    cMapEvent select(MAP_EVENT_BUILDING_SELECT);
    // Given straight to the manager, this only records the request; the level acts on it in the
    // following step, when it updates the manager.
    mGame->mIdleManager.OnEvent(&select);
    Step();
    EXPECT_TRUE(mGame->mMap->mObstacleTimer.mIsStopped);
}

} // namespace
