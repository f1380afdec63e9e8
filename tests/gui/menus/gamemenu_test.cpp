// The pause menu over a played level: every row built, through the real dialogs where a row asks
// for a confirmation, and the dialog taking every key while it is open.

#include "level/level_harness.h"

#include "gui/menus/dialog.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/help.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/quarterloading.h"
#include "gui/menus/winlast.h"
#include "shell/gamefonts.h"

namespace {

// Each test starts a real level, pauses it with the Menu command and then acts on the UIGameMenu
// that appears. Clicks and keys enter at gb_RootWnd rather than at the menu, so the routing to an
// open overlay is exercised along with the rows themselves.
class GameMenu : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        UIZeniMenu::LoadClouds();
    }
    void TearDown() override
    {
        LevelHarness::TearDown();
        // Freed after the base tear-down, so the clouds are still loaded while that runs.
        UIZeniMenu::FreeClouds();
    }
    // A level played and paused into the game menu.
    UIGameMenu* Pause(int level, int mission)
    {
        if (!Start(level, mission))
            return nullptr;
        Step(2);
        // These checks are EXPECT, since a fatal assert cannot be used in a function that returns
        // a value. Callers assert on the returned pointer instead.
        EXPECT_EQ(Command("Menu"), 1);
        EXPECT_TRUE(mGame->mIsPaused);
        EXPECT_FALSE(mGame->mIsDrawn);
        return Top<UIGameMenu>();
    }
    template <typename T> static T* Top()
    {
        // The last child is the topmost window. An empty root and a top window of another type
        // both give null.
        const int n = gb_RootWnd->ChildCount();
        return n > 0 ? dynamic_cast<T*>(gb_RootWnd->Child(n - 1)) : nullptr;
    }
    static void Input(int key, int at)
    {
        {
            // Press and release get separate dispatch scopes with a flush after each. A press that
            // closes a window therefore has it deleted before the release is sent, and the release
            // goes to whatever the root holds by then.
            cUIDispatch dispatch;
            gb_RootWnd->OnMouseMove(0, at);
            gb_RootWnd->OnKeyDown(key, at);
        }
        uiFlushDeleted();
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnKeyUp(key, at);
        }
        uiFlushDeleted();
    }
    static void Click(UIWnd* wnd)
    {
        // A fatal assert returns from Click only; the calling test carries on after it.
        ASSERT_NE(wnd, nullptr);
        Input(UI_KEY_LBUTTON, uiPackPoint(wnd->mX + wnd->Width() / 2, wnd->mY + wnd->Height() / 2));
    }
};

// What the root should show once the row, and its dialog if it has one, has been dealt with.
enum eOutcome { RESUMED, STAYS, MAIN_MENU, QUARTER_LOADING, FAREWELL };

TEST_F(GameMenu, EveryRowLeadsWhereItShould)
{
    NewPlayer();
    struct sCase {
        const char* mButton;
        const char* mAnswer; // the dialog's button, or null for a row without a dialog
        eOutcome mOutcome;
    } cases[] = {
        {"Resume", nullptr, RESUMED},
        {"escape", nullptr, RESUMED},
        {"Abort", "DialogAbortYes", MAIN_MENU},
        {"Abort", "DialogAbortNo", STAYS},
        {"Restart", "DialogResYes", QUARTER_LOADING},
        {"Restart", "DialogResNo", STAYS},
        {"Exit", "DialogExitNo", STAYS},
        {"Exit", "DialogExitYes", FAREWELL},
    };
    for (const sCase& c : cases) {
        const std::string what = std::string(c.mButton) + " " + (c.mAnswer ? c.mAnswer : "");
        UIGameMenu* menu = Pause(1, 1);
        ASSERT_NE(menu, nullptr) << what;
        // Dereferenced only for RESUMED and STAYS, where the level survives. The other outcomes
        // expect gb_Game to be null and leave this pointer alone.
        cGame* game = mGame;
        Step(2);
        if (std::string(c.mButton) == "escape")
            Input(27, 0);
        else
            Click(menu->FindChild(c.mButton));
        if (c.mAnswer) {
            ASSERT_NE(menu->mOverlay, nullptr) << what;
            auto* dialog = static_cast<UIDialogYesNo*>(menu->mOverlay);
            // The frame has to be open before its button is clicked; the 14 steps after the click
            // give the answer time to take effect.
            Step(14);
            ASSERT_TRUE(dialog->mFrame.IsOpen()) << what;
            Click(dialog->FindChild(c.mAnswer));
            Step(14);
        }
        switch (c.mOutcome) {
        case RESUMED:
            ASSERT_EQ(gb_RootWnd->ChildCount(), 1) << what;
            EXPECT_EQ(gb_RootWnd->Child(0), game) << what;
            EXPECT_FALSE(game->mIsPaused) << what;
            EXPECT_TRUE(game->mIsDrawn) << what;
            break;
        case STAYS:
            // The same pointer, not just the same type: the menu was kept rather than rebuilt, so
            // reading it below is valid.
            ASSERT_EQ(Top<UIGameMenu>(), menu) << what;
            EXPECT_EQ(menu->mOverlay, nullptr) << what;
            EXPECT_EQ(menu->FindChild(c.mButton)->mState, UI_STATE_NORMAL) << what;
            EXPECT_TRUE(game->mIsPaused) << what;
            break;
        case MAIN_MENU:
            ASSERT_EQ(gb_RootWnd->ChildCount(), 1) << what;
            EXPECT_NE(Top<UIMainMenu>(), nullptr) << what;
            EXPECT_EQ(gb_Game, nullptr) << what;
            break;
        case QUARTER_LOADING: {
            ASSERT_EQ(gb_RootWnd->ChildCount(), 1) << what;
            auto* loading = Top<UIQuarterLoading>();
            ASSERT_NE(loading, nullptr) << what;
            // Restart must carry over the level and mission given to Pause.
            EXPECT_EQ(loading->mLevel, 1);
            EXPECT_EQ(loading->mMission, 1);
            EXPECT_EQ(gb_Game, nullptr) << what;
            break;
        }
        case FAREWELL:
            ASSERT_EQ(gb_RootWnd->ChildCount(), 1) << what;
            EXPECT_NE(Top<UILastMenu>(), nullptr) << what;
            EXPECT_EQ(gb_Game, nullptr) << what;
            break;
        }
        // Cleared before the windows are closed, so the fixture does not keep a pointer to a
        // deleted level into the next case.
        mGame = nullptr;
        CloseAllMenus();
        uiFlushDeleted();
    }
}

// While a dialog is open every key goes to it: Esc there answers No and leaves the menu open.
TEST_F(GameMenu, AnOpenDialogTakesEveryKey)
{
    NewPlayer();
    UIGameMenu* menu = Pause(0, 0);
    ASSERT_NE(menu, nullptr);
    Step(2);
    Click(menu->FindChild("Abort"));
    auto* dialog = static_cast<UIDialogYesNo*>(menu->mOverlay);
    ASSERT_NE(dialog, nullptr);
    Step(14);
    ASSERT_TRUE(dialog->mFrame.IsOpen());
    // Down would move the menu's selection were the key the menu's.
    const int focus = menu->mFocus;
    Input(KEY_DOWN, 0);
    EXPECT_EQ(menu->mFocus, focus);
    // With no dialog open this key resumes the level, as the "escape" case above shows.
    Input(27, 0);
    Step(14);
    EXPECT_EQ(Top<UIGameMenu>(), menu);
    EXPECT_EQ(menu->mOverlay, nullptr);
    EXPECT_EQ(menu->FindChild("Abort")->mState, UI_STATE_NORMAL);
    EXPECT_TRUE(mGame->mIsPaused);
}

// Help opens its first page as the overlay, over the paused level, and gives its button back.
TEST_F(GameMenu, HelpOpensItsFirstPageAsTheOverlay)
{
    NewPlayer();
    UIGameMenu* menu = Pause(0, 0);
    ASSERT_NE(menu, nullptr);
    Step(2);
    Click(menu->FindChild("Help"));
    auto* help = dynamic_cast<UIHelpMenu*>(menu->mOverlay);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->mPage, 1);
    EXPECT_TRUE(help->mInGame);
    EXPECT_EQ(menu->FindChild("Help")->mState, UI_STATE_NORMAL);
    // The page belongs to the menu and not to the root, so the menu is still the topmost window.
    EXPECT_EQ(Top<UIGameMenu>(), menu);
    EXPECT_TRUE(mGame->mIsPaused);
}

} // namespace
