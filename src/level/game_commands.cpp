// The level's commands: the clicked buttons of its children, by name, and the resume after an
// overlay.

#include "level/game.h"

#include <strings.h>

#include "engine/core/report.h"
#include "gui/hud/goals.h"
#include "shell/gamecursor.h"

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
        // The game menu opens here once it exists; until then the level goes on.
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
    if (!strcasecmp(name, "GoalsOK")) {
        SetGoalsShown(false);
        return 0;
    }
    return 0;
}

void cGame::Resume()
{
    SetPaused(false);
    mIsDrawn = true;
    ShowGameCursor(true);
}
