/*
 * Loads the program's data behind a cleared screen, one stage per update, so that the screen is
 * still drawn and answers between stages.
 */
#include "gui/startscreen.h"

#include "engine/core/log.h"
#include "engine/gfx/blit.h"
#include "engine/ui/uidelete.h"
#include "gameload.h"
#include "gui/screenroot.h"

int UIStartScreen::Update(int ms)
{
    cUIDispatch dispatch;
    // mStage runs from 1 and rests one past the last stage, which Notify takes as the sign that
    // escape may end the program.
    if (mStage <= GAME_LOAD_STAGES) {
        gameLoadStage(mStage);
        if (mStage == GAME_LOAD_STAGES)
            logPrintf("Program data loaded; Esc ends the program.\n");
        ++mStage;
    }
    return UIBaseMenu::Update(ms);
}

int UIStartScreen::Draw()
{
    cUIDispatch dispatch;
    grFillRect(0, 0, 1024, 768, 0xFF000000);
    return UIBaseMenu::Draw();
}

int UIStartScreen::Notify(UIWnd* sender)
{
    cUIDispatch dispatch;
    if (sender && sender->IsNamed("escape") && mStage > GAME_LOAD_STAGES) {
        CloseAllMenus();
        return 1;
    }
    return UIBaseMenu::Notify(sender);
}
