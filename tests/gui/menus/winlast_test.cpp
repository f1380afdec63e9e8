// The closing screens: how long they stay, a key cutting them short, the win screen's entry in the
// high scores and the screens that follow, and the exits that lead to the farewell.

#include "gui/menus/frontend_env.h"

#include <functional>

#include "engine/core/strutil.h"

#include "gui/menus/dialog.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/scoremenu.h"
#include "gui/menus/winlast.h"
#include "player/highscores.h"

namespace {

// Follows the closing screens along their timeline: they begin to close after five seconds, or at
// once on a key, and are gone one second later. Time passes through Step at 25 ms a step, so one
// second is 40 steps. Tests check just before and just after a boundary, then look at what stands
// on gb_RootWnd. The win screen also writes the profile's total into gb_HighScores, which the
// fixture empties before and after each test.
constexpr int kSecond = 1000 / 25; // steps

class WinLastScreens : public cFrontEnv {
protected:
    void SetUp() override
    {
        cFrontEnv::SetUp();
        gb_HighScores = sHighScores{};
    }
    void TearDown() override
    {
        gb_HighScores = sHighScores{};
        cFrontEnv::TearDown();
    }
    // Mode 0 and 1 tables with scores 1000..100.
    static void FillTables()
    {
        // Both modes get the same scores, so the expected row depends on the entered total alone.
        for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
            gb_HighScores.mMode = mode;
            for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
                u16cpy(gb_HighScores.mRows[row].mName, u"Old");
                gb_HighScores.mRows[row].mScore = 1000 - 100 * row;
            }
            saveHighScores();
        }
        gb_HighScores = sHighScores{};
    }
    static const sHighScore* Highlighted()
    {
        // Null stands for no highlight. The pointer leads into the global table, so it must not be
        // kept across a change of that table.
        const int row = gb_HighScores.mHighlightRow;
        return row >= 0 && row < HIGH_SCORES_MAX ? &gb_HighScores.mRows[row] : nullptr;
    }
};

// Lets the same timing checks run over both screens, which differ in how they are made and in what
// follows them.
struct sScreenCase {
    const char* mName;
    std::function<UIWnd*()> mCreate;
    // What is left on the root once the screen has ended.
    std::function<bool()> mAfter;
};

// The win screen hands over to exactly one score menu; the last screen leaves the root empty.
const sScreenCase kScreens[] = {
    {"win", CreateWinMenu,
     [] { return gb_RootWnd->ChildCount() == 1 && dynamic_cast<UIScoreMenu*>(gb_RootWnd->Child(0)); }},
    {"last", CreateLastMenu, [] { return gb_RootWnd->ChildCount() == 0; }},
};

TEST_F(WinLastScreens, WithoutAKeyEachEndsSixSecondsAfterItWasMade)
{
    for (const sScreenCase& c : kScreens) {
        ShowMenu(c.mCreate());
        auto* screen = Top<UIClosingScreen>();
        ASSERT_NE(screen, nullptr) << c.mName;
        // 199 steps are 4975 ms, one step short of the five seconds at which closing begins.
        Step(5 * kSecond - 1);
        EXPECT_FALSE(screen->mClosing) << c.mName;
        Step(1);
        EXPECT_TRUE(screen->mClosing) << c.mName;
        // 38 more steps make 238, or 5950 ms: the screen is closing but must still be there.
        Step(kSecond - 2);
        EXPECT_EQ(Top<UIClosingScreen>(), screen) << c.mName;
        // Ends at step 241, just past the 240 that make six seconds.
        Step(3);
        EXPECT_TRUE(c.mAfter()) << c.mName;
        // Clears the root for the next case; the win screen has left a score menu on it.
        ShowMenu(nullptr);
        uiFlushDeleted();
    }
}

TEST_F(WinLastScreens, AKeyDuringTheFadeInStartsTheFadeOutAtOnce)
{
    for (const sScreenCase& c : kScreens) {
        ShowMenu(c.mCreate());
        auto* screen = Top<UIClosingScreen>();
        ASSERT_NE(screen, nullptr) << c.mName;
        Step(10);
        ASSERT_FALSE(screen->mFade->mTimer.mIsStopped) << c.mName; // still fading in
        Key('A');
        EXPECT_TRUE(screen->mClosing) << c.mName;
        // Ten steps do not finish the fade-in, so a value of 2.0 right after the key shows that
        // the fade-out starts afresh and does not go on from the value reached.
        EXPECT_FLOAT_EQ(screen->mFade->mTimer.mValue, 2.0f) << c.mName;
        // The last second now counts from the key: still there after 39 steps, gone by 42.
        Step(kSecond - 1);
        EXPECT_EQ(Top<UIClosingScreen>(), screen) << c.mName;
        Step(3);
        EXPECT_TRUE(c.mAfter()) << c.mName;
        ShowMenu(nullptr);
        uiFlushDeleted();
    }
}

// The final total of the current mode goes into that mode's table under the player's name; the
// score menu then stands alone, as from the main menu.
TEST_F(WinLastScreens, TheWinScreenEntersTheFinalTotalOfTheMode)
{
    FillTables();
    // Among 1000..100 a total of 650 comes after 700, in row 4, and 1500 comes first. The tables
    // are filled once, so the third case meets the arcade table after the first case used it.
    const struct {
        int mMode;
        int mStored;
        int mEntered;
        int mRow;
    } cases[] = {
        {GAME_MODE_ARCADE, 650, 650, 4},
        {GAME_MODE_CASUAL, 1500, 1500, 0},
        {GAME_MODE_ARCADE, 20000000, WIN_TOTAL_MAX, 0}, // held to the game's money limit
    };
    MakePlayers({u"Zoe"});
    for (const auto& c : cases) {
        gb_CurPlayerProfile.SetMode(c.mMode);
        // The final total is the one stored for the last mission of the last level.
        gb_CurPlayerProfile.SetMoneyTotal(LEVEL_MAX - 1, MISSION_MAX - 1, c.mStored);
        gb_CurPlayerProfile.Save();
        EXPECT_EQ(UIWinMenu::FinalTotal(), c.mEntered) << c.mStored;
        ShowMenu(CreateWinMenu());
        // Cuts the wait short, leaving the one-second fade-out.
        Key('A');
        Step(kSecond + 4);
        auto* scores = Top<UIScoreMenu>();
        ASSERT_NE(scores, nullptr) << c.mStored;
        EXPECT_FALSE(scores->mFromGame);
        EXPECT_EQ(scores->mShownMode, c.mMode);
        EXPECT_EQ(gb_HighScores.mHighlightMode, c.mMode);
        EXPECT_EQ(gb_HighScores.mHighlightRow, c.mRow) << c.mStored;
        ASSERT_NE(Highlighted(), nullptr);
        EXPECT_EQ(Highlighted()->mScore, c.mEntered);
        // Made a string so that the characters are compared and not two addresses.
        EXPECT_EQ(std::u16string(Highlighted()->mName), u"Zoe");
        ShowMenu(nullptr);
        uiFlushDeleted();
    }
}

TEST_F(WinLastScreens, WithoutAProfileTheWinScreenEntersZero)
{
    // Neither MakePlayers nor FillTables has been called, so there is no player and no stored
    // score from this test.
    ShowMenu(CreateWinMenu());
    Key('A');
    Step(kSecond + 4);
    ASSERT_NE(Top<UIScoreMenu>(), nullptr);
    ASSERT_NE(Highlighted(), nullptr); // an empty table takes even 0
    EXPECT_EQ(Highlighted()->mScore, 0);
    EXPECT_EQ(gb_HighScores.mHighlightRow, 0);
}

// The completed campaign's map: a click leads to the win screen, the score menu and the main menu.
TEST_F(WinLastScreens, TheCompletedMapLeadsToTheWinScreenAndOnToTheMainMenu)
{
    MakePlayers({u"Kim"});
    for (int key : {UI_KEY_LBUTTON, UI_KEY_ENTER}) {
        ShowMenu(CreateGlobalMap(0, true));
        Step(2);
        Key(key, uiPackPoint(500, 400));
        // The win screen is there as soon as the key is handled, without a step between.
        ASSERT_NE(Top<UIWinMenu>(), nullptr) << key;
        // No key is sent, so the screen runs its full six seconds.
        Step(6 * kSecond + 2);
        auto* scores = Top<UIScoreMenu>();
        ASSERT_NE(scores, nullptr) << key;
        Step(2);
        Click(scores->FindChild("SOK"));
        Step(SCORE_VEIL_MS / 25 + 4);
        EXPECT_NE(Top<UIMainMenu>(), nullptr) << key;
    }
}

TEST_F(WinLastScreens, MainMenuExitYesShowsTheFarewellThenEnds)
{
    MakePlayers({u"Lou"});
    ShowMenu(CreateMainMenu());
    auto* menu = Top<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    Step(42);
    Click(menu->FindChild("Exit"));
    // The dialog is looked for as the menu's modal window 14 steps, or 350 ms, after the click.
    Step(14);
    ASSERT_NE(menu->mModal, nullptr);
    Click(static_cast<UIBaseMenu*>(menu->mModal)->FindChild("DialogExitYes"));
    // The farewell is given a second more here than after the game menu's dialog, where 14 steps
    // are enough.
    Step(14 + kSecond + 2);
    ASSERT_NE(Top<UILastMenu>(), nullptr);
    Step(6 * kSecond + 2);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0);
}

TEST_F(WinLastScreens, GameMenuExitYesShowsTheFarewellAlone)
{
    MakePlayers({u"Max"});
    ShowMenu(CreateGameMenu(0, 0));
    auto* game = Top<UIGameMenu>();
    ASSERT_NE(game, nullptr);
    Step(2);
    Click(game->FindChild("Exit"));
    // From the game menu the dialog is the overlay and exists right after the click.
    auto* dialog = dynamic_cast<UIBaseMenu*>(game->mOverlay);
    ASSERT_NE(dialog, nullptr);
    Step(14);
    Click(dialog->FindChild("DialogExitYes"));
    Step(14);
    ASSERT_NE(Top<UILastMenu>(), nullptr);
    Step(6 * kSecond + 2);
    EXPECT_EQ(gb_RootWnd->ChildCount(), 0);
}

} // namespace
