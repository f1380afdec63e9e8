// The score screen: the table of the shown mode drawn at its fixed places with the band on the new
// row, the mode switch, and the way back from the main menu and from the game menu.

#include "gui/menus/frontend_env.h"

#include <cstdio>

#include "engine/core/strutil.h"

#include "gui/menus/gamemenu.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/scoremenu.h"
#include "player/highscores.h"
#include "support/draw_recorder.h"

namespace {

// Checks the score screen against known tables kept in storage. The fixture saves one table per
// mode and then empties the shared gb_HighScores, so the scores a test sees must have been loaded
// again. Tests put a menu on the root, advance it with Step and send keys or clicks, then look at
// the menu's fields, at gb_HighScores, or at one recorded frame. The veil length is turned into
// steps of 25 ms, because a closing screen gives way only after the veil has run.
constexpr int kVeilSteps = SCORE_VEIL_MS / 25;

class ScoreMenu : public cFrontEnv {
protected:
    void SetUp() override
    {
        cFrontEnv::SetUp();
        gb_HighScores = sHighScores{};
        // Mode 0 has scores 1000..100, mode 1 scores 10..1.
        for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
            // The mode is set before saving because it decides which table the rows are stored as.
            gb_HighScores.mMode = mode;
            for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
                char name[8];
                std::snprintf(name, sizeof name, "M%dR%d", mode, row);
                u16fromstr(name, gb_HighScores.mRows[row].mName);
                gb_HighScores.mRows[row].mScore = mode == 0 ? 1000 - 100 * row : 10 - row;
            }
            saveHighScores();
        }
        // Without this the rows of the last mode filled would still be in memory and a failed load
        // could pass unnoticed.
        gb_HighScores = sHighScores{};
    }
    void TearDown() override
    {
        gb_HighScores = sHighScores{};
        cFrontEnv::TearDown();
    }
    // Draws one frame of the menu alone and returns what it drew.
    static void DrawOnce(UIScoreMenu* menu, cDrawRecorder& rec)
    {
        // Lets one recorder serve several frames: a band left from the previous frame would be
        // counted again.
        rec.Clear();
        cUIDispatch dispatch;
        menu->Draw();
    }
    static std::vector<sDrawRect> Bands(const cDrawRecorder& rec)
    {
        // Picked by colour alone, in the order drawn; an empty result means that no row is
        // highlighted.
        std::vector<sDrawRect> out;
        for (const sDrawRect& f : rec.Fills())
            if (f.mColor == SCORE_BAND_COLOUR)
                out.push_back(f);
        return out;
    }
};

TEST_F(ScoreMenu, TheTableAndItsBandAreDrawnAtTheirPlaces)
{
    gb_HighScores.mMode = 0;
    // SetUp emptied the rows in memory, so rank 5 also shows that the stored table was loaded; in
    // an empty table the entry would land in row 0.
    addHighScore(650, u"Newcomer"); // under 700, over 600: rank 5
    ASSERT_EQ(gb_HighScores.mHighlightRow, 4);
    ShowMenu(CreateScoreMenu(false));
    auto* menu = Top<UIScoreMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsNamed("Player"));
    cDrawRecorder rec;
    DrawOnce(menu, rec);
    const std::vector<sDrawRect> bands = Bands(rec);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].mX1, 315);
    // Rows are 30 apart, so row 4 begins 4 * 30 = 120 below row 0. The band is 25 high and the
    // text line at 295 lies inside 282..307.
    EXPECT_EQ(bands[0].mY1, 282 + 120);
    EXPECT_EQ(bands[0].mX2, 685);
    EXPECT_EQ(bands[0].mY2, 307 + 120);
    // The first row, the new one, the one it pushed down and the last. The old 600 moves from row
    // 4 to row 5, and 100 drops off, which leaves 200 in row 9.
    const struct {
        int mRow;
        const char* mRank;
        const char* mScore;
    } rows[] = {{0, "1.", "1000"}, {4, "5.", "650"}, {5, "6.", "600"}, {9, "10.", "200"}};
    for (const auto& r : rows) {
        const sRecordedText* rank = rec.FindText(r.mRank);
        const sRecordedText* score = rec.FindText(r.mScore);
        ASSERT_NE(rank, nullptr) << r.mRank;
        ASSERT_NE(score, nullptr) << r.mScore;
        EXPECT_EQ(rank->mX, 335);
        EXPECT_EQ(rank->mY, 295 + 30 * r.mRow);
        EXPECT_EQ(score->mX, 675);
        EXPECT_GT(score->mHAlign, 0); // right-aligned
        EXPECT_EQ(score->mY, 295 + 30 * r.mRow);
    }
    // The loop checks nothing if the name is never drawn, so the match itself has to be asserted.
    bool nameFound = false;
    for (const sRecordedText& t : rec.Texts())
        if (t.mWide && t.mStringW == u"Newcomer") {
            nameFound = true;
            EXPECT_EQ(t.mX, 385);
            EXPECT_EQ(t.mY, 295 + 120);
        }
    EXPECT_TRUE(nameFound);
}

TEST_F(ScoreMenu, TheSwitchShowsTheOtherModeWithoutItsHighlight)
{
    gb_HighScores.mMode = 0;
    // 2000 beats the stored 1000 and takes row 0 of mode 0, so the highlight belongs to that mode.
    addHighScore(2000, u"Top");
    ShowMenu(CreateScoreMenu(false));
    auto* menu = Top<UIScoreMenu>();
    ASSERT_NE(menu, nullptr);
    Step(2);
    UIWnd* select = menu->FindChild("select");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->mFocus, 0);
    cDrawRecorder rec;
    // The first click goes to mode 1, the second back to mode 0.
    for (int expected : {1, 0}) {
        Click(select);
        EXPECT_EQ(menu->mShownMode, expected);
        EXPECT_EQ(gb_HighScores.mMode, expected);
        DrawOnce(menu, rec);
        // 10 is the top score of mode 1, 2000 the entry just added to mode 0.
        EXPECT_NE(rec.FindText(expected == 1 ? "10" : "2000"), nullptr) << expected;
        // The band is back after the second click: switching away hides the highlight but does not
        // lose it.
        EXPECT_EQ(Bands(rec).size(), expected == 0 ? 1u : 0u) << expected;
    }
}

TEST_F(ScoreMenu, OkLeadsToTheMainMenuAndEscDoesNothing)
{
    ShowMenu(CreateScoreMenu(false));
    auto* menu = Top<UIScoreMenu>();
    ASSERT_NE(menu, nullptr);
    // Planted after the menu was made, so that its removal can be put down to the click on OK.
    gb_HighScores.mHighlightRow = 2;
    Step(2);
    Key(27);
    // Checked before the click, which sets the same flag.
    EXPECT_FALSE(menu->mClosing);
    Click(menu->FindChild("SOK"));
    EXPECT_TRUE(menu->mClosing);
    EXPECT_EQ(gb_HighScores.mHighlightRow, HIGH_SCORE_NONE);
    // The main menu appears once the closing veil has run; four steps are added as slack.
    Step(kVeilSteps + 4);
    EXPECT_NE(Top<UIMainMenu>(), nullptr);
}

// In game: the table of the current mode as the game menu's overlay; OK removes it, Esc goes up to
// the game menu, which resumes the level.
TEST_F(ScoreMenu, InGameTheOverlayShowsTheCurrentModeAndReturns)
{
    MakePlayers({u"Sam"});
    // The mode comes from the player's profile; gb_HighScores.mMode is left alone here.
    gb_CurPlayerProfile.SetMode(1);
    // A stale highlight that opening the overlay has to clear.
    gb_HighScores.mHighlightRow = 4;
    ShowMenu(CreateGameMenu(0, 0));
    auto* game = Top<UIGameMenu>();
    ASSERT_NE(game, nullptr);
    Step(2);
    Click(game->FindChild("Scores"));
    // The cast gives null both for no overlay and for one of another type, so one check covers
    // both.
    auto* scores = dynamic_cast<UIScoreMenu*>(game->mOverlay);
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->mShownMode, 1);
    EXPECT_EQ(gb_HighScores.mRows[0].mScore, 10);
    EXPECT_EQ(gb_HighScores.mHighlightRow, HIGH_SCORE_NONE);
    Step(2);
    Click(scores->FindChild("SOK"));
    Step(kVeilSteps + 4);
    EXPECT_EQ(game->mOverlay, nullptr);
    EXPECT_EQ(Top<UIGameMenu>(), game);
    // Opened a second time to try the way out by Esc.
    Click(game->FindChild("Scores"));
    ASSERT_NE(game->mOverlay, nullptr);
    Step(2);
    Key(27);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0); // the game menu resumed (no level under it here)
}

TEST_F(ScoreMenu, MainMenuScoresShowModeZeroWithoutHighlight)
{
    MakePlayers({u"Mia"});
    // Mode and highlight both start at values other than those expected, so the click must have
    // set them.
    gb_HighScores.mMode = 1;
    gb_HighScores.mHighlightRow = 2;
    ShowMenu(CreateMainMenu());
    auto* main = Top<UIMainMenu>();
    ASSERT_NE(main, nullptr);
    Step(42);
    Click(main->FindChild("Scores"));
    Step(41);
    auto* scores = Top<UIScoreMenu>();
    ASSERT_NE(scores, nullptr);
    EXPECT_FALSE(scores->mFromGame);
    EXPECT_EQ(scores->mShownMode, 0);
    EXPECT_EQ(gb_HighScores.mRows[0].mScore, 1000);
    EXPECT_EQ(gb_HighScores.mHighlightRow, HIGH_SCORE_NONE);
}

} // namespace
