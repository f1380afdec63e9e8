// The hidden places queue: timers, the game's permission, service places and the counts.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "map/hiddenplacesqueue.h"
#include "support/report_capture.h"

namespace {

// Runs the hidden places queue over plots in memory, with time passing in 25 ms updates and the
// permission to show given to each update. An ordinary place waits until RevealNext or a noted
// building starts its timer, becomes pending when the timer ends, and is shown by a later update
// that allows it. Places on the power and water grounds skip the wait and the permission and are
// not counted as shown. The queue changes mIsHidden on the plots themselves, so the tests compare
// that flag with the queue's own records.
constexpr int GROUND_ORDINARY = 1;
constexpr int GROUND_POWER = 7;
constexpr int GROUND_WATER = 8;
constexpr int STEP = 25;

// Types 17 and 18 map to the power and water grounds; everything else gives 11, which is none of
// the grounds the plots use here.
int groundOfType(int type)
{
    return type == 17 ? GROUND_POWER : type == 18 ? GROUND_WATER : GROUND_ORDINARY + 10;
}

class HiddenPlaces : public ::testing::Test {
protected:
    // Plots start hidden. The fixture owns them, so the raw pointers given to the queue hold
    // through the test body.
    cBuilding* NewPlot(int ground)
    {
        mBuildings.push_back(std::make_unique<cBuilding>());
        cBuilding* b = mBuildings.back().get();
        b->mGroundType = ground;
        b->mIsHidden = 1;
        return b;
    }
    void Run(int ms, bool mayShow)
    {
        for (int t = 0; t < ms; t += STEP)
            mQueue.Update(mayShow, STEP);
    }
    cHiddenPlacesQueue mQueue{groundOfType};
    std::vector<std::unique_ptr<cBuilding>> mBuildings;
};

} // namespace

TEST_F(HiddenPlaces, APlaceWithPeriodMinusOneShowsOnceAndStays)
{
    cBuilding* plot = NewPlot(GROUND_ORDINARY);
    EXPECT_EQ(mQueue.Init(plot, 100, -1), 0);
    mQueue.RevealNext();
    // Four updates use up the phase of 100 ms and leave the place pending; the showing itself
    // takes a fifth.
    Run(100, true);
    EXPECT_TRUE(plot->mIsHidden); // pending: shown on the next allowed update
    Run(STEP, true);
    EXPECT_FALSE(plot->mIsHidden);
    EXPECT_EQ(mQueue.GetShownCount(), 1);
    EXPECT_TRUE(mQueue.IsOrdinaryPlaceShown());
    Run(20000, true);
    EXPECT_FALSE(plot->mIsHidden);
    EXPECT_EQ(mQueue.GetShownCount(), 1);
}

TEST_F(HiddenPlaces, APeriodicPlaceHidesAgainAndWaitsForPermission)
{
    cBuilding* plot = NewPlot(GROUND_ORDINARY);
    mQueue.Init(plot, 100, 500);
    mQueue.RevealNext();
    Run(100 + STEP, true);
    ASSERT_FALSE(plot->mIsHidden);
    // Hiding needs no permission: the period of 500 ms runs out and the plot is hidden while
    // showing is forbidden.
    Run(500, false);
    EXPECT_TRUE(plot->mIsHidden);
    EXPECT_FALSE(mQueue.GetPlace(0).mIsShown);
    Run(500, false);
    EXPECT_TRUE(mQueue.GetPlace(0).mIsPending);
    EXPECT_TRUE(plot->mIsHidden);
    Run(STEP, true);
    EXPECT_FALSE(plot->mIsHidden);
    // Showings are counted, not places, so the same plot counts twice.
    EXPECT_EQ(mQueue.GetShownCount(), 2);
}

TEST_F(HiddenPlaces, RevealNextStartsTheSmallestPhaseOnce)
{
    struct sCase {
        const char* mName;
        int mPhases[3];
        int mStarted;
    };
    // In the first case 200 at index 1 is the smallest phase; in the second, 200 occurs twice and
    // the lower index, 0, wins.
    const sCase cases[] = {
        {"smallest", {300, 200, 400}, 1},
        {"first on ties", {200, 500, 200}, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cHiddenPlacesQueue queue(groundOfType);
        for (int phase : c.mPhases)
            queue.Init(NewPlot(GROUND_ORDINARY), phase, -1);
        queue.Init(NewPlot(GROUND_POWER), 10, -1); // service places are never the one
        queue.RevealNext();
        // The second call must not start another timer; the loop below allows one running timer
        // among the three.
        queue.RevealNext();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(!queue.GetPlace(i).mTimer.mIsStopped, i == c.mStarted) << i;
        // After the first reveal a new place starts its timer at once.
        const int late = queue.Init(NewPlot(GROUND_ORDINARY), 700, -1);
        EXPECT_FALSE(queue.GetPlace(late).mTimer.mIsStopped);
    }
}

TEST_F(HiddenPlaces, AServicePlaceShowsAtOnceUncounted)
{
    cBuilding* power = NewPlot(GROUND_POWER);
    cBuilding* water = NewPlot(GROUND_WATER);
    mQueue.Init(power, 100, -1);
    mQueue.Init(water, 200, -1);
    // No reveal and no permission needed.
    Run(100, false);
    // The end of the timer and the showing fall in the same update here, with no pending update in
    // between.
    EXPECT_FALSE(power->mIsHidden);
    EXPECT_TRUE(water->mIsHidden);
    Run(100, false);
    EXPECT_FALSE(water->mIsHidden);
    EXPECT_EQ(mQueue.GetShownCount(), 0);
    EXPECT_FALSE(mQueue.IsOrdinaryPlaceShown());
}

TEST_F(HiddenPlaces, APendingPlaceStaysHiddenWhileShowingIsNotAllowed)
{
    cBuilding* a = NewPlot(GROUND_ORDINARY);
    cBuilding* b = NewPlot(GROUND_ORDINARY);
    mQueue.Init(a, 100, -1);
    mQueue.Init(b, 100, -1);
    // There is no RevealNext in this test: the noted building is what sets both timers going.
    mQueue.NoteBuilding(NewPlot(GROUND_ORDINARY));
    Run(10000, false);
    EXPECT_TRUE(mQueue.GetPlace(0).mIsPending && mQueue.GetPlace(1).mIsPending);
    EXPECT_TRUE(a->mIsHidden && b->mIsHidden);
    // One place per allowed update, in order.
    Run(STEP, true);
    EXPECT_FALSE(a->mIsHidden);
    EXPECT_TRUE(b->mIsHidden);
    Run(STEP, true);
    EXPECT_FALSE(b->mIsHidden);
}

TEST_F(HiddenPlaces, ANotedBuildingStartsEveryWaitingTimerOnce)
{
    mQueue.Init(NewPlot(GROUND_ORDINARY), 100, -1);
    mQueue.Init(NewPlot(GROUND_ORDINARY), 300, -1);
    // A building on the power ground is not noted.
    mQueue.NoteBuilding(NewPlot(GROUND_POWER));
    Run(STEP, false);
    EXPECT_TRUE(mQueue.GetPlace(0).mTimer.mIsStopped && mQueue.GetPlace(1).mTimer.mIsStopped);
    mQueue.NoteBuilding(NewPlot(GROUND_WATER));
    Run(STEP, false);
    // The building on the water ground does count, and it starts both timers, where RevealNext
    // would start just the one with the smallest phase.
    EXPECT_FALSE(mQueue.GetPlace(0).mTimer.mIsStopped || mQueue.GetPlace(1).mTimer.mIsStopped);
    // Only once: a place added later waits.
    const int late = mQueue.Init(NewPlot(GROUND_ORDINARY), 100, -1);
    Run(1000, false);
    EXPECT_TRUE(mQueue.GetPlace(0).mIsPending && mQueue.GetPlace(1).mIsPending);
    // This differs from RevealNext, after which a late place starts at once.
    EXPECT_TRUE(mQueue.GetPlace(late).mTimer.mIsStopped);
    EXPECT_FALSE(mQueue.GetPlace(late).mIsStarted);
}

TEST_F(HiddenPlaces, AThirtyFirstPlaceIsReportedAndNotCounted)
{
    std::vector<cBuilding*> plots;
    for (int i = 0; i < HIDDEN_PLACES_MAX; ++i)
    {
        plots.push_back(NewPlot(GROUND_ORDINARY));
        EXPECT_EQ(mQueue.Init(plots.back(), 100 + i, -1), i);
    }
    cBuilding* extra = NewPlot(GROUND_ORDINARY);
    {
        cReportCapture reports;
        // A full queue refuses the plot with -1 and a report, and the amount stays at its limit.
        EXPECT_EQ(mQueue.Init(extra, 100, -1), -1);
        EXPECT_TRUE(reports.Has("mPlacesAmount <= BUILDINGS_PER_MAP_MAX"));
    }
    EXPECT_EQ(mQueue.GetPlacesAmount(), HIDDEN_PLACES_MAX);
    EXPECT_FALSE(mQueue.Contains(extra));
    // Removing every place stays inside the array and brings the count to 0 with no report.
    mQueue.Remove(plots[0]);
    // The places behind the removed one move down a slot, and the last slot is emptied.
    EXPECT_EQ(mQueue.GetPlace(0).mBuilding, plots[1]);
    EXPECT_EQ(mQueue.GetPlace(HIDDEN_PLACES_MAX - 1).mBuilding, nullptr);
    for (int i = HIDDEN_PLACES_MAX - 1; i >= 1; --i)
        mQueue.Remove(plots[i]);
    EXPECT_EQ(mQueue.GetPlacesAmount(), 0);
    // With the queue empty again, the plot refused before gets index 0.
    EXPECT_EQ(mQueue.Init(extra, 100, -1), 0);
}

TEST_F(HiddenPlaces, RemoveLowersTheShownCountOffThePowerGroundNeverBelowZero)
{
    struct sCase {
        const char* mName;
        int mGround;
        int mShownBefore;
        int mShownAfter;
    };
    // The removed plot was not shown itself. The count still falls by one for it, except on the
    // power ground, and stops at 0.
    const sCase cases[] = {
        {"ordinary, none shown", GROUND_ORDINARY, 0, 0},
        {"ordinary, one shown", GROUND_ORDINARY, 1, 0},
        {"water ground", GROUND_WATER, 1, 0},
        {"power ground", GROUND_POWER, 1, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cHiddenPlacesQueue queue(groundOfType);
        const int shown = queue.Init(NewPlot(GROUND_ORDINARY), 100, -1);
        // The count comes from another place, which stays in the queue, so the amount is 1 after
        // the removal.
        if (c.mShownBefore)
            queue.SetShown(shown, true);
        EXPECT_EQ(queue.GetShownCount(), c.mShownBefore);
        cBuilding* removed = NewPlot(c.mGround);
        queue.Init(removed, 100, -1);
        queue.Remove(removed);
        EXPECT_FALSE(queue.Contains(removed));
        EXPECT_EQ(queue.GetPlacesAmount(), 1);
        EXPECT_EQ(queue.GetShownCount(), c.mShownAfter);
    }
    cReportCapture reports;
    mQueue.Remove(nullptr);
    EXPECT_TRUE(reports.Has("building != 0"));
}

TEST_F(HiddenPlaces, SetShownShowsAndCountsOnlyOrdinaryPlaces)
{
    cBuilding* plot = NewPlot(GROUND_ORDINARY);
    cBuilding* power = NewPlot(GROUND_POWER);
    mQueue.Init(plot, 100, -1);
    mQueue.Init(power, 100, -1);
    mQueue.SetShown(0, true);
    mQueue.SetShown(1, true);
    EXPECT_FALSE(plot->mIsHidden || power->mIsHidden);
    EXPECT_EQ(mQueue.GetShownCount(), 1);
    // Hiding a place by hand leaves the count as it was.
    mQueue.SetShown(0, false);
    EXPECT_TRUE(plot->mIsHidden);
    EXPECT_EQ(mQueue.GetShownCount(), 1);
}

TEST_F(HiddenPlaces, AFrozenQueueDoesNothing)
{
    cBuilding* power = NewPlot(GROUND_POWER);
    mQueue.Init(power, 100, -1);
    mQueue.SetFrozen(true);
    // Ten times the phase passes with permission given, and the frozen queue still shows nothing.
    Run(1000, true);
    EXPECT_TRUE(power->mIsHidden);
    mQueue.SetFrozen(false);
    Run(100, true);
    EXPECT_FALSE(power->mIsHidden);
}
