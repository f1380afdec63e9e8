// The level's commands: the clicked buttons of its children, by name, and the resume after an
// overlay.

#include "level/game.h"

#include <strings.h>

#include "engine/core/report.h"
#include "gui/hud/goals.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/scoremenu.h"
#include "gui/widgets/screenroot.h"
#include "player/highscores.h"
#include "player/playerprofile.h"
#include "shell/gamecursor.h"

namespace {

// The mission's total under the player's name, then the table of the mode alone on the root (the
// level window goes with the rest).
void enterHighScore(int level, int mission)
{
    const int mode = gb_CurPlayerProfile.GetMode();
    gb_HighScores.mMode = mode;
    addHighScore(gb_CurPlayerProfile.GetMoneyTotal(mode, level, mission), gb_CurPlayerProfile.GetPlayerName());
    ShowMenu(CreateScoreMenu(false));
}

} // namespace

int cGame::OnCommand(UIWnd* wnd)
{
    if (!ASSERT(wnd != 0))
        return 0;
    if (mIsPaused)
        return 0;
    if (OnCommandName(wnd->mName))
        return 1;
    return UIBaseMenu::Notify(wnd);
}

int cGame::OnCommandName(const char* name)
{
    if (!strcasecmp(name, "Menu") || !strcasecmp(name, "escape")) {
        SetPaused(true);
        mIsDrawn = false;
        ShowGameCursor(false);
        if (sGameCursor* cursor = GetGameCursor())
            cursor->mKind = CURSOR_NORMAL;
        if (gb_RootWnd)
            gb_RootWnd->AddChild(CreateGameMenu(mLevel, mMission));
        return 1;
    }
    if (!strcasecmp(name, "GoalButton") || !strcasecmp(name, "GoalButton2")) {
        if (!mTutorial.IsStepShown() && mTutorial.AllowGoals()) {
            // Shown in play: the progress of now, the signs of every goal and the OK button.
            if (mGoalsWnd)
                mGoalsWnd->UpdateGoals(mTargets);
            SetGoalsShown(true);
            if (mGoalsWnd)
                mGoalsWnd->ShowOk();
        }
        return 0;
    }
    if (!strcasecmp(name, "StatContinue")) {
        FinishLevel();
        return 1;
    }
    if (!strcasecmp(name, "StatRestart")) {
        RestartLevel();
        return 1;
    }
    if (!strcasecmp(name, "GoalsOK")) {
        SetGoalsShown(false);
        return 0;
    }
    if (!strcasecmp(name, "StatMenu")) {
        enterHighScore(mLevel, mMission);
        return 1;
    }
    return 0;
}

void cGame::Resume()
{
    SetPaused(false);
    mIsDrawn = true;
    ShowGameCursor(true);
}
