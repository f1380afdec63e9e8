// The statistics window's Menu button: the mission's total goes into the high scores of the mode
// under the player's name, and the score menu replaces every screen, the level window included.

#include "level/level_harness.h"

#include "engine/core/strutil.h"
#include "gui/menus/scoremenu.h"
#include "player/highscores.h"

namespace {

// Runs the Menu command against a real level; the high scores are global, so they are blanked
// before and after each test.
class StatMenu : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        UIZeniMenu::LoadClouds();
        gb_HighScores = sHighScores{};
    }
    void TearDown() override
    {
        // An assertion can end the test early with windows still open, so they are closed and
        // flushed here before the harness tears down.
        mGame = nullptr;
        CloseAllMenus();
        uiFlushDeleted();
        gb_HighScores = sHighScores{};
        LevelHarness::TearDown();
        UIZeniMenu::FreeClouds();
    }
};

TEST_F(StatMenu, EntersTheMissionTotalAndShowsTheScoreMenuAlone)
{
    // The row is where the total should land: 5500 falls between 6000 in row 3 and 5000 in row 4,
    // so it takes row 4.
    const struct {
        int mMode;
        int mTotal;
        int mRow;
    } cases[] = {{GAME_MODE_ARCADE, 5500, 4}, {GAME_MODE_CASUAL, 99, HIGH_SCORE_NONE}};
    NewPlayer(u"Nina");
    for (const auto& c : cases) {
        gb_CurPlayerProfile.SetMode(c.mMode);
        // The mode's table: 9000, 8000, .. 0.
        gb_HighScores.mMode = c.mMode;
        for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
            u16cpy(gb_HighScores.mRows[row].mName, u"Old");
            // Mode 1 has every row 1000 higher, so its table ends at 1000 instead of 0.
            gb_HighScores.mRows[row].mScore = 9000 - 1000 * row + (c.mMode == 1 ? 1000 : 0);
        }
        saveHighScores();
        // The table was just saved and is now blanked in memory, so the rows the total is ranked
        // against must come from the saved copy.
        gb_HighScores = sHighScores{};
        ASSERT_TRUE(Start(1, 1));
        gb_CurPlayerProfile.SetMoneyTotal(1, 1, c.mTotal);
        gb_CurPlayerProfile.SetMoneyTotal(1, 0, 7000); // another mission's total is not entered
        int result = 0;
        {
            // The dispatch scope closes before the flush below, as when a click is handled.
            cUIDispatch dispatch;
            result = Command("StatMenu");
        }
        uiFlushDeleted();
        // The command has replaced the level window, so the fixture's pointer must not be used
        // again.
        mGame = nullptr;
        EXPECT_EQ(result, 1);
        EXPECT_EQ(gb_Game, nullptr);
        ASSERT_EQ(gb_RootWnd->ChildCount(), 1);
        auto* scores = dynamic_cast<UIScoreMenu*>(gb_RootWnd->Child(0));
        ASSERT_NE(scores, nullptr);
        EXPECT_FALSE(scores->mFromGame);
        EXPECT_EQ(scores->mShownMode, c.mMode);
        EXPECT_EQ(gb_HighScores.mMode, c.mMode);
        EXPECT_EQ(gb_HighScores.mHighlightRow, c.mRow) << c.mTotal;
        // Without a row there is no entry to index.
        if (c.mRow >= 0) {
            EXPECT_EQ(gb_HighScores.mRows[c.mRow].mScore, c.mTotal);
            EXPECT_EQ(std::u16string(gb_HighScores.mRows[c.mRow].mName), u"Nina");
        }
        CloseAllMenus();
        uiFlushDeleted();
    }
}

} // namespace
