/*
 * Runs both closing screens through one sequence: fade in, wait, fade out, then End, where they
 * differ. A key or the end of the wait calls StartClosing, and Update calls End once the fade's
 * timer has stopped. The win screen's End records the result and opens the high scores, while the
 * last screen's closes all menus.
 */
#include "gui/menus/winlast.h"

#include <algorithm>

#include "engine/core/report.h"
#include "engine/snd/music.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/scoremenu.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/screenroot.h"
#include "player/highscores.h"
#include "player/playerprofile.h"

UIClosingScreen::UIClosingScreen(const char* file, const char* fadeCheck) : mFadeCheck(fadeCheck)
{
    UIWnd::Load(file, "Main");
    CreateItem(file, "Back", UI_STATE_IGNORE, -1);
    mFade = new cFade;
    AddChild(mFade);
    if (CHECK_TEXT(mFade != 0, "fade != 0"))
        mFade->Start(CLOSING_SCREEN_FADE_MS, 250.0f, 2.0f);
    // Runs from construction, so the 5000 ms include the 1000 ms fade in.
    mTimer.Start(CLOSING_SCREEN_SHOW_MS, false);
    musFadeOut();
}

void UIClosingScreen::StartClosing()
{
    if (!CHECK_TEXT(mFade != 0, mFadeCheck))
        return;
    mFade->Start(CLOSING_SCREEN_FADE_MS, 2.0f, 250.0f);
    mClosing = true;
}

int UIClosingScreen::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    StartClosing();
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIClosingScreen::Update(int ms)
{
    cUIDispatch dispatch;
    if (mTimer.Update(ms))
        StartClosing();
    if (mClosing && mFade && mFade->mTimer.mIsStopped) {
        // End may replace the screen, so Update returns without touching a member again.
        End();
        return 1;
    }
    return UIWnd::Update(ms);
}

// ---- The win screen ----

UIWinMenu::UIWinMenu() : UIClosingScreen(WIN_MENU_INI, "UIWinMenu::mFade != 0") {}

UIWinMenu::~UIWinMenu() = default;

int UIWinMenu::FinalTotal()
{
    if (!gb_CurPlayerProfile.Select())
        return 0;
    // Levels and missions count from 0, so the last ones are the maximum less one.
    const int total = gb_CurPlayerProfile.GetMoneyTotal(gb_CurPlayerProfile.GetMode(), LEVEL_MAX - 1, MISSION_MAX - 1);
    return std::clamp(total, 0, WIN_TOTAL_MAX);
}

void UIWinMenu::End()
{
    int mode = gb_CurPlayerProfile.GetMode();
    if (!CHECK_TEXT(mode >= 0 && mode < GAME_MODE_MAX, "mode < GAME_MODE_MAX"))
        mode = GAME_MODE_ARCADE;
    const int total = FinalTotal();
    // Set before the result is added, because addHighScore is given no mode.
    gb_HighScores.mMode = mode;
    addHighScore(total, gb_CurPlayerProfile.GetPlayerName());
    ShowMenu(CreateScoreMenu(false));
}

// ---- The last screen ----

UILastMenu::UILastMenu() : UIClosingScreen(LAST_MENU_INI, "UILastMenu::mFade != 0") {}

void UILastMenu::End() { CloseAllMenus(); }

UIWnd* CreateWinMenu() { return new UIWinMenu; }

UIWnd* CreateLastMenu() { return new UILastMenu; }
