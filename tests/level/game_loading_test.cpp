// The level's six loading stages on the shipped data.

#include "level/level_harness.h"

#include "engine/core/errorbox.h"
#include "gui/hud/hud.h"

namespace {

// Loads levels in two ways. One test goes through the harness's Start for mission 0 of each level
// in arcade and casual mode, then checks the finished level and its teardown. The others take a
// bare game from gameQuickStartCreate and call LoadStage by hand, to see what exists after each
// stage and what a bad stage number does. The tests begin with NewPlayer, and the stages are run
// in rising order.
class LevelLoading : public LevelHarness {};

// Mission 0 of every level in both modes loads with no report and no box.
TEST_F(LevelLoading, EveryShippedLevelLoadsInBothModes)
{
    NewPlayer();
    for (int mode : {GAME_MODE_ARCADE, GAME_MODE_CASUAL}) {
        for (int level = 0; level < LEVEL_MAX; ++level) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
            gb_CurPlayerProfile.SetMode(mode);
            // Both captures are made anew on each pass, so a report or box is charged to the level
            // that caused it.
            cReportCapture reports;
            cBoxCapture boxes;
            ASSERT_TRUE(Start(level, 0));
            EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
            EXPECT_NE(mGame->mMap->mRoad, nullptr);
            EXPECT_NE(mGame->mClients, nullptr);
            // The builder lives only while loading runs: it appears in stage 1 and is gone after
            // stage 5.
            EXPECT_EQ(mGame->mMapBuilder, nullptr);
            EXPECT_GT(int(mGame->mMap->mBuildings.size()), 0);
            EXPECT_EQ(Money(), getMissionMoneyOnStart(unsigned(level), 0));
            CloseMenu(mGame);
            uiFlushDeleted();
            EXPECT_EQ(gb_Game, nullptr);
        }
    }
}

TEST_F(LevelLoading, AStageOutOfRangeReportsOnceAndDoesNothing)
{
    NewPlayer();
    cGame* game = gameQuickStartCreate(0, 0);
    // The two values lie just outside the valid stages 0 to GAME_LOADING_STAGE_MAX - 1, one on
    // each side.
    for (int stage : {GAME_LOADING_STAGE_MAX, -1}) {
        cReportCapture reports;
        game->LoadStage(stage);
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"!\"INCORRECT GAME LOAD STAGE!\""}) << stage;
    }
    EXPECT_EQ(game->mMapBuilder, nullptr);
}

// Stage 0 shows only the empty bar: nothing of the map is made yet.
TEST_F(LevelLoading, StagesBuildTheMapInTheirOrder)
{
    NewPlayer();
    cGame* game = gameQuickStartCreate(0, 0);
    game->LoadStage(0);
    EXPECT_EQ(game->mMapBuilder, nullptr);
    game->LoadStage(1);
    ASSERT_NE(game->mMapBuilder, nullptr);
    EXPECT_NE(game->mMapBuilder->mRoadFile[0], '\0');
    game->LoadStage(2);
    EXPECT_NE(game->mMap->mMapSprite, nullptr);
    EXPECT_EQ(game->mMap->mRoad, nullptr);
    game->LoadStage(3);
    EXPECT_NE(game->mMap->mRoad, nullptr);
    game->LoadStage(4);
    EXPECT_NE(game->mMap->mDecor, nullptr);
    EXPECT_EQ(game->mClients, nullptr);
    game->LoadStage(5);
    EXPECT_NE(game->mClients, nullptr);
    EXPECT_EQ(game->mMapBuilder, nullptr);
    EXPECT_EQ(game->mInterface->GetPlayer(), game->mPlayer);
    EXPECT_EQ(game->mMap->mPlayer, game->mPlayer);
    EXPECT_EQ(game->Focused(), static_cast<UIWnd*>(game->mMap));
}

} // namespace
