/*
 * Runs the main menu as a small state machine around one fade. Notify turns the name of a pressed
 * item into an action, Choose stores it and starts the closing fade, and Update calls DoAction
 * when that fade ends. The end of the opening fade goes through the same Update branch and leads
 * to the welcome text or the name dialog, with mClosing telling the two apart. While mModal is
 * set, keys and mouse go to the dialog; while mClosing is set, they are dropped.
 */
#include "gui/menus/mainmenu.h"

#include "tables/balance.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/comics.h"
#include "gui/menus/dialog.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/help.h"
#include "gui/menus/options.h"
#include "gui/menus/playermenu.h"
#include "gui/menus/scoremenu.h"
#include "gui/menus/winlast.h"
#include "gui/widgets/screenroot.h"
#include "gui/widgets/tip.h"
#include "player/playerlist.h"

namespace {

constexpr int kFadeMs = 1000;
constexpr uint32_t kLockedVeil = 0x64000000; // black at alpha 100 over the locked button

// An index of -1 is the ordinary case of no player chosen; any other index out of range is
// reported and then treated the same way.
bool hasCurrentPlayer()
{
    const int index = gb_PlayerList.GetCurPlayer();
    if (index == -1)
        return false;
    return CHECK_TEXT(index >= 0 && index < PLAYERS_MAX, "index < PLAYERS_MAX");
}

void setShown(UIWnd* item, bool shown)
{
    if (item)
        item->mHidden = !shown;
}

} // namespace

UIMainMenu::UIMainMenu() { Init(); }

// The profile has to be loaded before the volumes are taken from it further down. The welcome
// items and the lock stay hidden until ShowWelcome, which runs after the opening fade.
void UIMainMenu::Init()
{
    if (hasCurrentPlayer()) {
        gb_CurPlayerProfile.setPlayerName(gb_PlayerList.GetPlayerName(gb_PlayerList.GetCurPlayer()));
        gb_CurPlayerProfile.Load();
    }
    Load(MAIN_MENU_INI);
    if (UIWnd* casual = FindChild("Start_Casual"))
        casual->SetState(UI_STATE_NORMAL);
    setShown(FindChild("Lock"), false);
    mTip = new UITip;
    AddChild(mTip);
    mTip->Load(new UITip9SpritesFrame, MAIN_MENU_INI, "Tip");
    mTip->SetState(UI_STATE_IGNORE);
    mFade.Start(kFadeMs, 230.0f, 10.0f);
    mFade.mHold = 0;
    setShown(FindChild("Welcome"), false);
    setShown(FindChild("Name"), false);
    sndSetCategoryVolume(gb_CurPlayerProfile.GetSoundVolume(), 0);
    sndSetCategoryVolume(gb_CurPlayerProfile.GetMusicVolume(), 1);
    // Coming back from another screen with music still playing does not restart it.
    if (!musIsPlaying())
        musPlay(MENU_MUSIC, 1, 1);
    mPressShift = 1;
}

// The comparison is strict: with an opening level of 5, a highest level of 4 is locked and 5 is
// open.
bool UIMainMenu::IsCasualLocked()
{
    return gb_CurPlayerProfile.GetLevelMax(GAME_MODE_ARCADE) < GetBalanceInt("mode", "casualModeOpenLevel");
}

// Relies on the actions with a screen being numbered without gaps. A new one must lie inside this
// range and get a case in DoAction.
bool UIMainMenu::HasTarget(int action)
{
    return action >= MAIN_ACTION_START && action <= MAIN_ACTION_HELP;
}

// ---- Welcome and closing ----

void UIMainMenu::ShowWelcome()
{
    setShown(FindChild("Welcome"), true);
    if (UIWnd* name = FindChild("Name")) {
        name->SetText(gb_CurPlayerProfile.GetPlayerName());
        name->mHidden = false;
    }
    SelectChild(FindChildIndex("Start_Arcade"), 0);
    // A locked casual item is put in the ignore state, which UpdateTip later takes as the sign to
    // show its tip.
    const bool locked = IsCasualLocked();
    if (UIWnd* casual = FindChild("Start_Casual"))
        casual->SetState(locked ? UI_STATE_IGNORE : UI_STATE_NORMAL);
    setShown(FindChild("Lock"), locked);
}

// Sets mClosing together with the new fade: from here input is dropped, and the next end of a fade
// in Update runs the stored action.
void UIMainMenu::StartClosing()
{
    mFade.Start(kFadeMs, 3.0f, 240.0f);
    mFade.mHold = 0;
    mClosing = 1;
}

void UIMainMenu::Choose(int action)
{
    if (!HasTarget(action))
        return;
    mAction = action;
    StartClosing();
}

// The mode travels through the profile: CreateStartScreen reads it back from there after the fade,
// not from an argument.
void UIMainMenu::StartGame(int mode)
{
    // The choice of mode is kept even while the screens it leads to are not there yet.
    gb_CurPlayerProfile.Load();
    gb_CurPlayerProfile.SetMode(mode);
    gb_CurPlayerProfile.Save();
    Choose(MAIN_ACTION_START);
}

// Static and built on globals alone, because DoAction calls it after the menu has been closed.
// Casual mode, and an arcade place without a comics page, go to the global map.
UIWnd* UIMainMenu::CreateStartScreen()
{
    const int level = gb_CurPlayerProfile.GetCurrentLevel();
    if (gb_CurPlayerProfile.GetMode() == GAME_MODE_ARCADE) {
        const int mission = gb_CurPlayerProfile.GetMission(level);
        const int page = comicsPageAt(level, mission);
        if (page > 0) {
            gb_ComicsSequence = page;
            return CreateComicsMenu(page);
        }
    }
    return CreateGlobalMap(level, false);
}

void UIMainMenu::DoAction()
{
    // Copied while the member can still be read; the switch runs after CloseMenu.
    const int action = mAction;
    UIWnd* root = gb_RootWnd;
    CloseMenu(this);
    // Nothing of the menu may be used from here on.
    if (!root)
        return;
    switch (action) {
    case MAIN_ACTION_START: root->AddChild(CreateStartScreen()); break;
    case MAIN_ACTION_OPTIONS: root->AddChild(CreateOptionsMenu(false)); break;
    case MAIN_ACTION_PLAYER: root->AddChild(CreatePlayerMenu()); break;
    case MAIN_ACTION_SCORES:
        gb_HighScores.mMode = GAME_MODE_ARCADE;
        loadHighScores();
        gb_HighScores.mHighlightRow = HIGH_SCORE_NONE;
        root->AddChild(CreateScoreMenu(false));
        break;
    case MAIN_ACTION_EXIT: root->AddChild(CreateLastMenu()); break;
    case MAIN_ACTION_HELP: root->AddChild(CreateHelpMenu(1, false)); break;
    default: break;
    }
}

// ---- Modal dialogs ----

void UIMainMenu::ResetItemStates()
{
    // The menu gets no input under a dialog, so an item left lit or pressed would stay that way.
    // Ignored items are left alone, which keeps the casual lock.
    for (UIWnd* child : mChildren)
        if (child->mState == UI_STATE_ACTIVE || child->mState == UI_STATE_PRESS)
            child->mState = UI_STATE_NORMAL;
}

void UIMainMenu::OpenModal(UIWnd* dialog)
{
    ResetItemStates();
    mModal = AddChild(dialog);
}

// Clearing mModal hands input back to the menu, even when there was no dialog to remove.
void UIMainMenu::CloseModal(UIWnd* dialog)
{
    if (dialog)
        RemoveChild(dialog);
    mModal = nullptr;
}

// ---- Time ----

int UIMainMenu::Update(int ms)
{
    cUIDispatch dispatch;
    if (mFade.Update(ms)) {
        if (mClosing) {
            DoAction();
            // The menu is closed by now, so the base update must not run.
            return 1;
        }
        if (!hasCurrentPlayer())
            OpenModal(CreateDialogPlayer());
        else
            ShowWelcome();
    }
    return UIZeniMenu::Update(ms);
}

// ---- Input ----

int UIMainMenu::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mClosing)
        return 0;
    // The key counts as handled whatever the dialog answers, so it cannot reach the items below.
    if (mModal) {
        mModal->OnKeyDown(key, position);
        return 1;
    }
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIMainMenu::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (mClosing)
        return 0;
    if (mModal) {
        mModal->OnKeyUp(key, position);
        return 1;
    }
    return UIBaseMenu::OnKeyUp(key, position);
}

void UIMainMenu::UpdateTip(int position)
{
    if (!mTip)
        return;
    UIWnd* casual = FindChild("Start_Casual");
    const bool over = casual && casual->mState == UI_STATE_IGNORE && casual->HitTest(uiPointX(position), uiPointY(position));
    if (!over) {
        mTip->Hide();
        return;
    }
    // A tip that is already up is left alone, instead of being read from the ini and shown again
    // on every mouse move.
    if (mTip->IsShown())
        return;
    const int w = iniGetInt(MAIN_MENU_INI, "Tip", "xs"), h = iniGetInt(MAIN_MENU_INI, "Tip", "ys");
    mTip->Show(casual->mX + casual->Width() / 2, casual->mY + casual->Height() / 2,
               iniGetText(MAIN_MENU_INI, "Tip", "name"), 0, 0, 1024, 768, w, h);
}

int UIMainMenu::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (mClosing)
        return 0;
    if (mModal)
        return mModal->OnMouseMove(buttons, position);
    UpdateTip(position);
    return UIBaseMenu::OnMouseMove(buttons, position);
}

int UIMainMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (mClosing)
        return 0;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("Start_Arcade"))
        StartGame(GAME_MODE_ARCADE);
    else if (wnd->IsNamed("Start_Casual"))
        StartGame(GAME_MODE_CASUAL);
    else if (wnd->IsNamed("Scores"))
        Choose(MAIN_ACTION_SCORES);
    else if (wnd->IsNamed("Help"))
        Choose(MAIN_ACTION_HELP);
    else if (wnd->IsNamed("Options"))
        Choose(MAIN_ACTION_OPTIONS);
    else if (wnd->IsNamed("Player"))
        Choose(MAIN_ACTION_PLAYER);
    else if (wnd->IsNamed("Exit"))
        OpenModal(CreateDialogExit());
    else if (wnd->IsNamed("DialogExitYes")) {
        // wnd is a button inside the dialog, so its parent is the dialog; wnd is not used again
        // after the removal.
        CloseModal(wnd->mParent);
        mAction = MAIN_ACTION_EXIT;
        StartClosing();
    } else if (wnd->IsNamed("DialogExitNo"))
        CloseModal(wnd->mParent);
    else if (wnd->IsNamed("DialogPlayerOk")) {
        CloseModal(wnd->mParent);
        ShowWelcome();
    } else
        return UIWnd::Notify(wnd);
    return 1;
}

// ---- Drawing ----

int UIMainMenu::Draw()
{
    cUIDispatch dispatch;
    UIWnd* lock = FindChild("Lock");
    setShown(lock, false);
    // The dialog comes after the lock, so the lock never shows through the open dialog.
    const bool modalShown = mModal && !mModal->mHidden;
    if (mModal)
        mModal->mHidden = true;
    UIZeniMenu::Draw();
    UIWnd* casual = FindChild("Start_Casual");
    if (casual && IsCasualLocked()) {
        // Takes corner coordinates, not a size. The veil is laid over the finished button, and the
        // lock is drawn afterwards so that it is not darkened.
        grFillRect(casual->mX, casual->mY, casual->mX + casual->Width(), casual->mY + casual->Height(), kLockedVeil);
        if (lock) {
            lock->mHidden = false;
            lock->Draw();
        }
    }
    if (mModal) {
        mModal->mHidden = !modalShown;
        mModal->Draw();
    }
    // Last, so the fade covers the lock and the dialog too.
    mFade.Draw();
    return 0;
}

UIWnd* CreateMainMenu() { return new UIMainMenu; }

void leaveToMainMenu(UIBaseMenu* menu, bool overLevel, const char* okItem)
{
    if (overLevel) {
        // The menu does not close itself here; with no parent or no such item nothing happens.
        if (menu->mParent)
            if (UIWnd* ok = menu->FindChild(okItem))
                menu->mParent->Notify(ok);
        return;
    }
    UIWnd* root = gb_RootWnd;
    CloseMenu(menu);
    if (root)
        root->AddChild(CreateMainMenu());
}
