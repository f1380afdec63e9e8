// Whole missions played by script on the shipped levels, headless, with a fixed seed.

#include "level/level_script.h"

namespace {

class LevelScenario : public LevelScript {
protected:
    // The whole first mission to its win, with each bought plot, build and payment seen as its
    // event on the way.
    void ExpectFirstMissionWon(int mode)
    {
        const sPlayed played = PlayFirstMissionToWin(mode);
        EXPECT_EQ(State(), LEVEL_STATE_WON_SHOWN) << "after " << played.mUpdates << " updates";
        EXPECT_GT(played.mPlotsBought, 0);
        EXPECT_GT(played.mBuildsOrdered, 0);
        EXPECT_GT(played.mRented, 0) << "no house rented at its pop-up";
        EXPECT_GT(played.mRentsCollected, 0);
        EXPECT_EQ(Count(played.mMarketKinds, MARKET_EVENT_BUILDING), played.mPlotsBought) << "plots asked for";
        EXPECT_EQ(mGame->mBoughtTotal, played.mPlotsBought);
        EXPECT_EQ(Count(played.mPostedMapKinds, MAP_EVENT_BUILDING_PLAN_BUILD), played.mBuildsOrdered);
        EXPECT_EQ(Count(played.mPostedMarketKinds, MARKET_EVENT_PAYMENT), played.mRentsCollected);
    }
};

// No input at all: the clock runs out into a lost level, and the result follows 2000 ms later.
TEST_F(LevelScenario, LostByTime)
{
    NewPlayer(u"Tester", false, GAME_MODE_ARCADE);
    ASSERT_TRUE(Start(0, 0));
    const int levelTime = mGame->GetLevelTime();
    ASSERT_GT(levelTime, 0);
    const int updates = RunUntil([&] { return State() != LEVEL_STATE_PLAYING; }, levelTime / LEVEL_STEP_MS + 2);
    EXPECT_EQ(State(), LEVEL_STATE_LOST);
    EXPECT_EQ(updates * LEVEL_STEP_MS, levelTime);
    EXPECT_TRUE(LevelTimer().mIsFired);
    EXPECT_FALSE(mGame->mResultTimer.mIsStopped);
    // The update that lost the level already counted its 25 ms on the result timer.
    const int toResult = RunUntil([&] { return mGame->mResultTimer.mIsFired; }, GAME_RESULT_PERIOD / LEVEL_STEP_MS + 2);
    EXPECT_EQ((toResult + 1) * LEVEL_STEP_MS, GAME_RESULT_PERIOD);
}

// "zqk" wins: the level winds down, and with no rent waiting the next update shows the win and
// starts the result timer.
TEST_F(LevelScenario, WonByDeveloperWord)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    SetFlag(DF_main_ChitsEnabled, true);
    Step(4);
    Type("zqk");
    EXPECT_EQ(State(), LEVEL_STATE_WON);
    Step();
    EXPECT_EQ(State(), LEVEL_STATE_WON_SHOWN);
    EXPECT_FALSE(mGame->mResultTimer.mIsStopped);
    EXPECT_EQ(mGame->mResultTimer.mPeriod, GAME_RESULT_PERIOD);
    EXPECT_EQ(mGame->mResultTimer.mElapsed, 0);
}

// The first mission played by hand, as a person would: buy the power plot and build on it (no
// house plot shows before), then buy plots, build the houses the goals ask for, rent each one at
// its pop-up when its key shows, collect every rent at its sign, until the mission is won.
TEST_F(LevelScenario, FirstMissionWon)
{
    ExpectFirstMissionWon(GAME_MODE_ARCADE);
}

TEST_F(LevelScenario, FirstMissionWonCasual)
{
    ExpectFirstMissionWon(GAME_MODE_CASUAL);
}

} // namespace
