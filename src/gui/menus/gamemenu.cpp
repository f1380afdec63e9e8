#include "gui/menus/gamemenu.h"

#include "engine/core/report.h"
#include "engine/snd/music.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/dialog.h"
#include "gui/menus/help.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/options.h"
#include "gui/menus/quarterloading.h"
#include "gui/menus/scoremenu.h"
#include "gui/menus/winlast.h"
#include "gui/widgets/screenroot.h"
#include "level/game.h"
#include "player/playerprofile.h"

namespace {

void setNormal(UIBaseMenu& menu, const char* name)
{
    if (UIWnd* item = menu.FindChild(name))
        item->SetState(UI_STATE_NORMAL);
}

} // namespace

UIGameMenu::UIGameMenu(int level, int mission) : mLevel(level), mMission(mission)
{
    Load(GAME_MENU_INI);
    SelectChild(FindChildIndex("Resume"), 0);
    mPressShift = 1;
}

UIGameMenu::~UIGameMenu() = default;

// ---- Overlays ----

void UIGameMenu::OpenOverlay(UIWnd* overlay)
{
    if (overlay)
        mOverlay = AddChild(overlay);
}

void UIGameMenu::CloseOverlay(const char* button)
{
    if (button)
        setNormal(*this, button);
    if (mOverlay)
        RemoveChild(mOverlay);
    mOverlay = nullptr;
}

// ---- Leaving ----

void UIGameMenu::Resume()
{
    UIWnd* root = gb_RootWnd;
    if (!root)
        return;
    root->RemoveChild(this);
    root->ForwardToFocused();
    for (UIWnd* screen : root->mChildren)
        if (screen->IsNamed("Game"))
            if (auto* game = dynamic_cast<cGame*>(screen))
                game->Resume();
}

void UIGameMenu::Restart()
{
    // Taken before the screens, this one included, are gone.
    const int level = mLevel, mission = mMission;
    mOverlay = nullptr;
    UIWnd* root = gb_RootWnd;
    ShowMenu(nullptr);
    if (root)
        root->AddChild(CreateQuarterLoading(level, gb_CurPlayerProfile.GetMode(), mission));
}

void UIGameMenu::Abort()
{
    mOverlay = nullptr;
    musPlay(MENU_MUSIC, 1, 1);
    ShowMenu(CreateMainMenu());
}

// ---- Input ----

int UIGameMenu::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mOverlay) {
        mOverlay->OnKeyDown(key, position);
        return 0;
    }
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIGameMenu::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (mOverlay) {
        mOverlay->OnKeyUp(key, position);
        return 0;
    }
    return UIBaseMenu::OnKeyUp(key, position);
}

int UIGameMenu::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (mOverlay) {
        mOverlay->OnMouseMove(buttons, position);
        return 0;
    }
    return UIBaseMenu::OnMouseMove(buttons, position);
}

int UIGameMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("Resume") || wnd->IsNamed("escape"))
        Resume();
    else if (wnd->IsNamed("Options")) {
        wnd->SetState(UI_STATE_NORMAL);
        OpenOverlay(CreateOptionsMenu(true));
    } else if (wnd->IsNamed("Scores")) {
        wnd->SetState(UI_STATE_NORMAL);
        gb_HighScores.mMode = gb_CurPlayerProfile.GetMode();
        loadHighScores();
        gb_HighScores.mHighlightRow = HIGH_SCORE_NONE;
        OpenOverlay(CreateScoreMenu(true));
    } else if (wnd->IsNamed("Help")) {
        wnd->SetState(UI_STATE_NORMAL);
        OpenOverlay(CreateHelpMenu(1, true));
    } else if (wnd->IsNamed("OptionsOk") || wnd->IsNamed("SOK") || wnd->IsNamed("HOK"))
        CloseOverlay(nullptr);
    else if (wnd->IsNamed("HNext") || wnd->IsNamed("HPrev")) {
        CloseOverlay(nullptr);
        OpenOverlay(CreateHelpMenu(mHelpPage, true));
    } else if (wnd->IsNamed("Abort"))
        OpenOverlay(CreateDialogAbort());
    else if (wnd->IsNamed("Restart"))
        OpenOverlay(CreateDialogRestart());
    else if (wnd->IsNamed("Exit"))
        OpenOverlay(CreateDialogExit());
    else if (wnd->IsNamed("DialogExitYes")) {
        mOverlay = nullptr;
        ShowMenu(CreateLastMenu());
    } else if (wnd->IsNamed("DialogExitNo"))
        CloseOverlay("Exit");
    else if (wnd->IsNamed("DialogResYes"))
        Restart();
    else if (wnd->IsNamed("DialogResNo"))
        CloseOverlay("Restart");
    else if (wnd->IsNamed("DialogAbortYes"))
        Abort();
    else if (wnd->IsNamed("DialogAbortNo"))
        CloseOverlay("Abort");
    else
        return UIWnd::Notify(wnd);
    return 1;
}

// ---- Time and drawing ----

int UIGameMenu::Update(int ms) { return UIZeniMenu::Update(ms); }

int UIGameMenu::Draw() { return UIZeniMenu::Draw(); }

UIWnd* CreateGameMenu(int level, int mission) { return new UIGameMenu(level, mission); }
