// Whole missions played by script on the shipped levels, headless, with a fixed seed.

#include "level/level_scenario.h"
#include "level/levelend_moves.h"

namespace {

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

// The first mission played by hand, as a person would: buy plots, build the houses the goals ask
// for, rent each one when its key shows, collect every rent at its sign, until the mission is won.
TEST_F(LevelScenario, FirstMissionWon)
{
    ExpectFirstMissionWon(GAME_MODE_ARCADE);
    // On through the caption, the statistics and Continue.
    levelend::ExpectFirstMissionHandOver(mGame, QUARTER_FIXTURES_DIR "/levelend/first_mission_profile.ini");
    mGame = nullptr;
}

TEST_F(LevelScenario, FirstMissionWonCasual)
{
    ExpectFirstMissionWon(GAME_MODE_CASUAL);
}

} // namespace
