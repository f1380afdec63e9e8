// The events a building raises, recorded in order with their fields: a build, a repair, the
// three upgrades, a client's services, auto-rent, an instant finish, the hidden flag, auto-rent
// reset and the money effect.

#include <gtest/gtest.h>

#include <vector>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingwnd.h"
#include "framework/mapevents.h"
#include "support/event_recorder.h"

namespace {

// What a map event of a building should carry; the rest stays at its default.
struct sExpected {
    // The one field without a default, so an expected event is written with its kind first and
    // then just the fields that differ from zero.
    int mKind;
    int mType = 0;
    int mService = 0;
    int mAction = 0;
    int mArg = 0;
};

// Each test drives mBuilding through its public calls while mRecorder, attached as an observer,
// stores the events raised. ExpectEvents compares the whole list and then empties it, so a call
// covers what happened since the previous one, and an empty list proves silence. Tests that begin
// with a finished building clear the recorder after Build to drop the events of that step.
class BuildingEvents : public cBuildingTest {
protected:
    void SetUp() override
    {
        cBuildingTest::SetUp();
        // The window comes first and the recorder last, so nothing raised while setting up is
        // recorded.
        AttachWindow(mBuilding);
        mBuilding.Attach(&mRecorder);
    }
    // Members are destroyed in reverse order, the recorder before the building, so the building
    // must let go of its observer here.
    void TearDown() override { mBuilding.Detach(&mRecorder); }

    void ExpectEvents(const std::vector<sExpected>& expected)
    {
        // Fatal, because the loop reads the recorder by index; the message prints the kinds that
        // did arrive.
        ASSERT_EQ(mRecorder.Count(), expected.size()) << "kinds: " << testing::PrintToString(mRecorder.Kinds());
        for (size_t i = 0; i < expected.size(); ++i) {
            const sRecordedEvent& e = mRecorder.At(i);
            const sExpected& x = expected[i];
            EXPECT_EQ(e.mClass, sRecordedEvent::MAP) << i;
            EXPECT_EQ(e.mKind, x.mKind) << i;
            EXPECT_EQ(e.mSender, &mBuilding) << i;
            EXPECT_EQ(e.mBuilding, &mBuilding) << i;
            EXPECT_EQ(e.mBuildingType, x.mType) << i;
            EXPECT_EQ(e.mService, x.mService) << i;
            EXPECT_EQ(e.mAction, x.mAction) << i;
            EXPECT_EQ(e.mArg, x.mArg) << i;
            // The fields no building event here fills must keep their defaults: no provider, no
            // value and no car.
            EXPECT_EQ(e.mProvider, MAP_EVENT_NO_PROVIDER) << i;
            EXPECT_EQ(e.mValue, 0) << i;
            EXPECT_EQ(e.mCar, nullptr) << i;
        }
        mRecorder.Clear();
    }

    // Runs the work to its end in 25 ms steps.
    void RunWork(int time)
    {
        // Steps are whole, so a time that isn't a multiple of 25 runs over: 60 would take 3 steps,
        // 75 ms. RunWork(275) makes 11 updates.
        for (int t = 0; t < time; t += 25)
            mBuilding.Update(25);
    }

    cBuilding mBuilding;
    cEventRecorder mRecorder;
};

TEST_F(BuildingEvents, ABuildStartsFinishesAndTellsWhoOrderedIt)
{
    // The last argument tells whether the player ordered the building; it comes back as mArg of
    // the build event, 1 here.
    mBuilding.PlanBuild(TYPE_UPGRADE_2, 3, true);
    mBuilding.AddUpgradeService(SERVICE_BUILD);
    mBuilding.StartWork(WORK_ACTION_BUILD, 300);
    ExpectEvents({{MAP_EVENT_BUILDING_START_UPGRADE, TYPE_UPGRADE_2, 0, WORK_ACTION_BUILD, 300}});
    // 275 of 300 ms: one step before the end, nothing may be told yet.
    RunWork(275);
    ExpectEvents({});
    mBuilding.Update(25);
    // The build is told before the general end of work. The second event carries the action but no
    // building type, hence the 0.
    ExpectEvents({{MAP_EVENT_BUILDING_BUILD, TYPE_UPGRADE_2, 0, 0, 1},
                  {MAP_EVENT_BUILDING_UPGRADED, 0, 0, WORK_ACTION_BUILD, 0}});
    EXPECT_NE(mBuilding.mFurniture, nullptr);
    EXPECT_EQ(mBuilding.mUpgradeServicesAmount, 0);
    // The map's own buildings carry the flag clear.
    cBuilding other;
    AttachWindow(other);
    // This part checks the recorder by hand, because ExpectEvents accepts mBuilding as the sender
    // and no other.
    other.Attach(&mRecorder);
    other.PlanBuild(TYPE_COST_100, 0, false);
    // Finishing directly, without StartWork, raises the build event alone: no start and no end of
    // work.
    other.FinishBuild();
    ASSERT_EQ(mRecorder.Count(), 1u);
    EXPECT_EQ(mRecorder.Last().mArg, 0);
    // The recorder outlives this local building, and its stored event must not reach a later
    // comparison.
    other.Detach(&mRecorder);
    mRecorder.Clear();
}

TEST_F(BuildingEvents, ARepairIsPlannedStartedAndReported)
{
    Build(mBuilding, TYPE_UPGRADE_2);
    mRecorder.Clear();
    mBuilding.SetBroken(true);
    mBuilding.PlanRepair();
    EXPECT_TRUE(mBuilding.NeedsRepair());
    mBuilding.AddUpgradeService(SERVICE_REPAIR);
    mBuilding.StartWork(WORK_ACTION_REPAIR, 100);
    // The plan flag falls when the work starts, not when it ends.
    EXPECT_FALSE(mBuilding.mIsRepairPlanned);
    RunWork(100);
    // All five events in one list, so their order is fixed too: broken, planned, started,
    // repaired, and the end of work last.
    ExpectEvents({{MAP_EVENT_BUILDING_BROKEN, TYPE_UPGRADE_2},
                  {MAP_EVENT_BUILDING_PLAN_REPAIR, TYPE_UPGRADE_2},
                  {MAP_EVENT_BUILDING_START_UPGRADE, TYPE_UPGRADE_2, 0, WORK_ACTION_REPAIR, 100},
                  {MAP_EVENT_BUILDING_REPAIRED, TYPE_UPGRADE_2},
                  {MAP_EVENT_BUILDING_UPGRADED, 0, 0, WORK_ACTION_REPAIR, 0}});
    // The level clears the broken flag itself, and that raises nothing.
    mBuilding.SetBroken(false);
    ExpectEvents({});
}

// Records the slot of the upgrade's provider as the observers see it when the upgrade is told.
class cSlotWatcher : public IObserver {
public:
    bool OnEvent(cEvent* event) override
    {
        IObserver::OnEvent(event);
        auto* e = dynamic_cast<cMapEvent*>(event);
        // The slot is read while the event is being delivered; reading it after the work would
        // show just the new value.
        if (e && e->mKind == MAP_EVENT_BUILDING_ADVANCED_UPGRADED)
            mSeen = e->mBuilding->GetService(mProvider);
        return false;
    }
    int mProvider = 0;
    // -1 means the event never came. Zero can't serve for that, because it is a real slot value in
    // the power case.
    int mSeen = -1;
};

// One kind of upgrade: the work action, the provider slot it changes, the service in that slot
// before, and the service that replaces it.
struct sUpgradeCase {
    const char* mName;
    int mAction;
    int mProvider;
    int mBefore;
    int mService;
};

// Observers get the new service in the event and can still read the old one from the building. In
// the plain case the event says 11 while the slot holds 10; the slot becomes 11 afterwards.
TEST_F(BuildingEvents, AnAdvancedUpgradeIsToldBeforeItsSlotChanges)
{
    const sUpgradeCase cases[] = {
        {"plain", WORK_ACTION_UPGRADE, PROVIDER_UPGRADE, 10, 11},
        {"power", WORK_ACTION_POWER_UPGRADE, PROVIDER_POWER, 0, 13},
        {"water", WORK_ACTION_WATER_UPGRADE, PROVIDER_WATER, 16, 17},
    };
    Build(mBuilding, TYPE_UPGRADE_3);
    cSlotWatcher watcher;
    mBuilding.Attach(&watcher);
    for (const sUpgradeCase& c : cases) {
        mRecorder.Clear();
        watcher.mProvider = c.mProvider;
        // Sets the starting level directly. The plain and water cases replace an installed level,
        // and the power case starts from an empty slot.
        mBuilding.SetService(c.mProvider, c.mBefore);
        mBuilding.AddUpgradeService(c.mService);
        mBuilding.StartWork(c.mAction, 50);
        const sPiecesShown working = piecesOf(mBuilding.GetBuildingWnd(), c.mService);
        // Without this check the next comparison would also pass with no pieces shown at all, as 0
        // equals 0.
        EXPECT_GT(working.mCount, 0) << c.mName;
        // During the work all pieces of the new service are shown as upgrade pieces; once it ends,
        // none are.
        EXPECT_EQ(working.mUpgrade, working.mCount) << c.mName;
        RunWork(50);
        ExpectEvents({{MAP_EVENT_BUILDING_START_UPGRADE, TYPE_UPGRADE_3, 0, c.mAction, 50},
                      {MAP_EVENT_BUILDING_ADVANCED_UPGRADED, TYPE_UPGRADE_3, c.mService},
                      {MAP_EVENT_BUILDING_UPGRADED, 0, 0, c.mAction, 0}});
        EXPECT_EQ(watcher.mSeen, c.mBefore) << c.mName;
        EXPECT_EQ(mBuilding.GetService(c.mProvider), c.mService) << c.mName;
        EXPECT_EQ(mBuilding.mUpgradeServicesAmount, 0) << c.mName;
        const sPiecesShown installed = piecesOf(mBuilding.GetBuildingWnd(), c.mService);
        EXPECT_GT(installed.mCount, 0) << c.mName;
        EXPECT_EQ(installed.mUpgrade, 0) << c.mName;
    }
    // The watcher is local and dies before the building, so it must be detached first.
    mBuilding.Detach(&watcher);
}

// Services ordered by a client raise no advanced upgrade event: just the start and the end of
// work. The queue is emptied and the new items flag cleared.
TEST_F(BuildingEvents, AClientsServicesAreShownInstalledWhenTheWorkEnds)
{
    Build(mBuilding, TYPE_UPGRADE_2);
    mRecorder.Clear();
    mBuilding.InstallItem(0, 1, false, 0, false);
    mBuilding.InstallItem(0, 4, false, 0, false);
    mBuilding.StartWork(WORK_ACTION_SERVICES, 75);
    RunWork(75);
    ExpectEvents({{MAP_EVENT_BUILDING_START_UPGRADE, TYPE_UPGRADE_2, 0, WORK_ACTION_SERVICES, 75},
                  {MAP_EVENT_BUILDING_UPGRADED, 0, 0, WORK_ACTION_SERVICES, 0}});
    const cBuildingWnd* wnd = mBuilding.GetBuildingWnd();
    for (int service : {1, 4}) {
        const sPiecesShown shown = piecesOf(wnd, service);
        EXPECT_GT(shown.mCount, 0) << service;
        EXPECT_EQ(shown.mUpgrade, 0) << service;
        // The installed pieces stay highlighted, all of them, although they no longer count as
        // upgrade pieces.
        EXPECT_EQ(shown.mHighlight, shown.mCount) << service;
    }
    EXPECT_EQ(mBuilding.mUpgradeServicesAmount, 0);
    EXPECT_FALSE(mBuilding.mHasNewItems);
}

TEST_F(BuildingEvents, AutoRentStartsWithTimeZeroAndEndsAtTheNextUpdate)
{
    Build(mBuilding, TYPE_COST_100);
    mRecorder.Clear();
    mBuilding.mIsAutoRent = 1;
    // A work of no length still doesn't finish inside StartWork. The start is told at once and the
    // flag drops, but the end waits for the next Update.
    mBuilding.StartWork(WORK_ACTION_AUTORENT, 0);
    EXPECT_FALSE(mBuilding.mIsAutoRent);
    ExpectEvents({{MAP_EVENT_BUILDING_START_UPGRADE, TYPE_COST_100, 0, WORK_ACTION_AUTORENT, 0}});
    mBuilding.Update(25);
    ExpectEvents({{MAP_EVENT_BUILDING_UPGRADED, 0, 0, WORK_ACTION_AUTORENT, 0}});
    // With a time of zero the timer must still read fully done, 1.0.
    EXPECT_EQ(mBuilding.mWorkTimer.mValue, 1.0f);
    EXPECT_EQ(mBuilding.GetState(), BUILDING_STATE_NORMAL);
}

// The level finishes some works at once: nothing is told, the builder's load is not shown.
TEST_F(BuildingEvents, AnInstantFinishShowsTheQueueAndTellsNothing)
{
    Build(mBuilding, TYPE_UPGRADE_2);
    mBuilding.AddUpgradeService(SERVICE_BUILD);
    // Two entries are queued to tell them apart later: service 2 leaves pieces in the window, and
    // SERVICE_BUILD leaves none.
    mBuilding.AddUpgradeService(2);
    mBuilding.StartWork(WORK_ACTION_SERVICES, 1000);
    mRecorder.Clear();
    // The argument true asks for the instant finish. It does the closing work of a normal end,
    // with state, action and queue reset, but skips the events.
    mBuilding.FinishWork(true);
    ExpectEvents({});
    EXPECT_EQ(mBuilding.GetState(), BUILDING_STATE_NORMAL);
    EXPECT_EQ(mBuilding.mWorkAction, WORK_ACTION_NONE);
    EXPECT_EQ(mBuilding.mUpgradeServicesAmount, 0);
    EXPECT_GT(piecesOf(mBuilding.GetBuildingWnd(), 2).mCount, 0);
    EXPECT_EQ(piecesOf(mBuilding.GetBuildingWnd(), SERVICE_BUILD).mCount, 0);
    EXPECT_EQ(mBuilding.GetBuildingWnd()->GetState(), WND_STATE_NORMAL);
    // Runs the full planned time once more: the finished work must not end a second time and send
    // a late event.
    mBuilding.Update(1000);
    ExpectEvents({});
}

// The building starts out visible, so the first call changes nothing. mArg is the opposite of the
// flag: 0 when the place is hidden, 1 when it appears.
TEST_F(BuildingEvents, TheHiddenFlagIsToldOnAChangeOnly)
{
    mBuilding.SetHidden(false);
    ExpectEvents({});
    mBuilding.SetHidden(true);
    ExpectEvents({{MAP_EVENT_HIDDEN_PLACE_APPEAR, 0, 0, 0, 0}});
    mBuilding.SetHidden(true);
    ExpectEvents({});
    mBuilding.SetHidden(false);
    ExpectEvents({{MAP_EVENT_HIDDEN_PLACE_APPEAR, 0, 0, 0, 1}});
}

TEST_F(BuildingEvents, AutoRentResetIsToldOnlyWhenArmed)
{
    Build(mBuilding, TYPE_COST_100);
    mRecorder.Clear();
    // The pulse is switched on first to show that a reset without armed auto-rent leaves it alone
    // as well as staying silent.
    mBuilding.SetPulse(true);
    mBuilding.ResetAutoRent();
    ExpectEvents({});
    EXPECT_TRUE(mBuilding.mIsPulse);
    mBuilding.mIsAutoRent = 1;
    mBuilding.ResetAutoRent();
    ExpectEvents({{MAP_EVENT_BUILDING_RESET_AUTORENT}});
    // An armed reset clears three things: the auto-rent flag, the building's pulse and the
    // window's pulse. The second call finds nothing armed and is silent.
    EXPECT_FALSE(mBuilding.mIsAutoRent);
    EXPECT_FALSE(mBuilding.mIsPulse);
    EXPECT_FALSE(mBuilding.GetBuildingWnd()->IsPulse());
    mBuilding.ResetAutoRent();
    ExpectEvents({});
}

// Rent ready runs the window's circle; cleared, the circle stops and armed auto-rent is reset.
TEST_F(BuildingEvents, RentReadyRunsTheCircleAndClearingItResetsAutoRent)
{
    Build(mBuilding, TYPE_COST_100);
    mRecorder.Clear();
    // The second argument becomes the duration of the circle. Turning rent ready on raises no
    // event.
    mBuilding.SetRentReady(true, 4000);
    const cBuildingWnd* wnd = mBuilding.GetBuildingWnd();
    EXPECT_FALSE(wnd->mRentCircle.mIsStopped);
    EXPECT_EQ(wnd->mRentCircle.mDuration, 4000);
    ExpectEvents({});
    mBuilding.mIsAutoRent = 1;
    // Auto-rent was armed just before, so clearing rent ready also sends the reset event; the
    // circle stops and the flag falls.
    mBuilding.SetRentReady(false, 0);
    EXPECT_TRUE(wnd->mRentCircle.mIsStopped);
    EXPECT_FALSE(mBuilding.mIsRentReady);
    ExpectEvents({{MAP_EVENT_BUILDING_RESET_AUTORENT}});
}

TEST_F(BuildingEvents, TheMoneyEffectNamesTheBuilding)
{
    mBuilding.postMoneyFullFxEvent();
    // Checked by hand because this is an effect event, and ExpectEvents accepts map events alone.
    ASSERT_EQ(mRecorder.Count(), 1u);
    const sRecordedEvent& e = mRecorder.Last();
    EXPECT_EQ(e.mClass, sRecordedEvent::FX);
    EXPECT_EQ(e.mKind, FX_EVENT_MONEY_FULL);
    EXPECT_EQ(e.mObject, &mBuilding);
    EXPECT_EQ(e.mX + e.mY, 0);
    EXPECT_EQ(e.mSender, &mBuilding);
}

// Without a window a build and a repair are done silently.
TEST_F(BuildingEvents, WithoutAWindowBuildAndRepairAreNotTold)
{
    // No window is attached on purpose. The work itself is still done: the build makes the
    // furniture and the repair leaves the building in its normal state.
    cBuilding b;
    b.Attach(&mRecorder);
    b.PlanBuild(TYPE_COST_100, 0, true);
    b.FinishBuild();
    EXPECT_NE(b.mFurniture, nullptr);
    b.FinishRepair();
    EXPECT_EQ(b.GetState(), BUILDING_STATE_NORMAL);
    ExpectEvents({});
    // This building goes out of scope with the recorder still alive, so the link is undone
    // explicitly.
    b.Detach(&mRecorder);
}

} // namespace
