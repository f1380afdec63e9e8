/*
 * Shows the player profiles as rows, one per slot, to be chosen, deleted or added to. Choosing
 * takes two steps: a click on a row only sets mPlayerOnFocus, and the select and delete buttons
 * then act on that row. Deleting a player or closing the name dialog goes through Refresh, which
 * fills the rows from gb_PlayerList and sets the focus again. Selecting starts the closing veil,
 * and Update returns to the main menu when it has stopped.
 */
#include "gui/menus/playermenu.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/dialog.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/frame.h"
#include "gui/menus/mainmenu.h"
#include "gui/widgets/screenroot.h"
#include "player/playerlist.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kLinePrefix = "player";
constexpr int kNewPlayerLine = 5 * PLAYER_LINE_STEP;

// SelectFocused reads the slot back out of this name, so the prefix must stay in front with the
// number right behind it: slot 2 is "player2".
std::string lineName(int slot) { return kLinePrefix + std::to_string(slot); }

bool containsNoCase(const char* text, const char* part)
{
    std::string a = text, b = part;
    for (char& c : a)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}

// Visibility and state change together, so an empty row is neither seen nor picked.
void setLine(UIWnd* line, bool used)
{
    if (!line)
        return;
    line->mHidden = !used;
    line->SetState(used ? UI_STATE_NORMAL : UI_STATE_IGNORE);
}

} // namespace

UIPlayerMenu::UIPlayerMenu()
{
    const char* file = PLAYER_MENU_INI;
    UIWnd::Load(file, "Main");
    CreateItem(file, "Back2", UI_STATE_IGNORE, -1);
    mFade = new cFade;
    AddChild(mFade);
    mFade->Start(500, 230.0f, 130.0f);
    UIFrame* frame = new UIFrame;
    AddItem(frame, file, "Frame", UI_STATE_IGNORE, -1);
    UIBorderFrame* border = new UIBorderFrame;
    AddItem(border, file, "BorderFrame", UI_STATE_IGNORE, -1);
    CreateItem(file, "Logo", UI_STATE_IGNORE, -1);
    CreateItem(file, "Str", UI_STATE_IGNORE, 0);
    MakeLines();
    // Needs the rows from MakeLines. With no current player the index is -1, Line returns null and
    // no row has the focus.
    Refresh(gb_PlayerList.GetCurPlayer());
    CreateItem(file, "PlayerSelect", UI_STATE_NORMAL, 0);
    CreateItem(file, "PlayerDelete", UI_STATE_NORMAL, 0);
    SetName("Player");
    mShowLogo = false;
    mShowBoard = false;
    SelectChild(FindChildIndex("PlayerSelect"), 0);
    const int current = gb_PlayerList.GetCurPlayer();
    if (current != -1 && CHECK_TEXT(current >= 0 && current < PLAYERS_MAX, "index < PLAYERS_MAX"))
        u16cpy(mNameCopy, gb_PlayerList.GetPlayerName(current));
}

void UIPlayerMenu::MakeLines()
{
    const char* file = PLAYER_MENU_INI;
    for (int i = 0; i < PLAYERS_MAX; ++i) {
        UIWnd* line = CreateItem(file, "PlayerName", UI_STATE_IGNORE, 0);
        if (!line)
            continue;
        // Move is relative: every row starts at the place given in the ini, and row 2 ends up two
        // steps below row 0.
        line->Move(0, i * PLAYER_LINE_STEP);
        // All rows come from the same section, so each needs its own name before Line can find it.
        line->SetName(lineName(i).c_str());
        line->mHidden = true;
    }
    if (UIWnd* line = CreateItem(file, "PlayerName", UI_STATE_IGNORE, 0)) {
        line->Move(0, kNewPlayerLine);
        line->SetText(iniGetWString(TRANSLATION_FILE, "#MENU_PLAYERS_NEW_PLAYER"));
        line->SetName("newPlayer");
        line->mHidden = true;
    }
    CreateItem(file, "PlayerNamePad", UI_STATE_IGNORE, 0);
}

UIWnd* UIPlayerMenu::Line(int slot) const
{
    if (slot < 0 || slot >= PLAYERS_MAX)
        return nullptr;
    return FindChild(lineName(slot).c_str());
}

// Looked up by name each time, so no pointer is left behind when the dialog is removed.
UIWnd* UIPlayerMenu::Dialog() const { return FindChild("DialogPlayer"); }

void UIPlayerMenu::Refresh(int index)
{
    for (int i = 0; i < PLAYERS_MAX; ++i) {
        UIWnd* line = Line(i);
        if (!line)
            continue;
        const char16_t* name = gb_PlayerList.GetPlayerName(i);
        line->SetText(name);
        setLine(line, name && name[0]);
    }
    // The count serves as the first free slot, which holds as long as the used slots are packed
    // from 0.
    const int freeSlot = gb_PlayerList.GetCount();
    UIWnd* newPlayer = FindChild("newPlayer");
    UIWnd* first = Line(0);
    const bool room = freeSlot < PLAYERS_MAX;
    setLine(newPlayer, room);
    // Move takes a distance, so the current place is subtracted. With the first row at 200, a step
    // of 30, three players and the line now at 350, it moves 200 + 90 - 350 = -60, to 290.
    if (newPlayer && first && room)
        newPlayer->Move(0, first->mY + PLAYER_LINE_STEP * freeSlot - newPlayer->mY);
    mPlayerOnFocus = Line(index);
}

// ---- Choices ----

void UIPlayerMenu::OpenDialog()
{
    AddChild(CreateDialogPlayer());
    mNewPlayer = true;
}

void UIPlayerMenu::SelectFocused()
{
    if (!mPlayerOnFocus)
        return;
    // Skips the six letters of the prefix: "player3" gives 3.
    const int player = std::atoi(mPlayerOnFocus->mName + std::strlen(kLinePrefix));
    if (!CHECK_TEXT(player >= 0 && player < gb_PlayerList.GetPlayersMax(),
                    "player >= 0 && player < gb_PlayerList.GetPlayersMax()"))
        return;
    gb_PlayerList.SelectPlayer(gb_CurPlayerProfile, player);
    mClosing = true;
    mFade->Start(500, 130.0f, 230.0f);
}

void UIPlayerMenu::DeleteFocused()
{
    // Without a focused line (the list was just emptied, or no player is current) there is
    // nothing to delete.
    if (!mPlayerOnFocus)
        return;
    const std::u16string name = mPlayerOnFocus->mText;
    gb_PlayerList.RemovePlayer(gb_CurPlayerProfile, name.c_str());
    Refresh(0);
    if (gb_PlayerList.GetCount() == 0) {
        // Refresh(0) has put the focus on row 0, which is empty now; clearing it keeps the select
        // and delete buttons from acting on it.
        mPlayerOnFocus = nullptr;
        OpenDialog();
    } else {
        // Row 0 has the focus after Refresh(0), and the current player is made to match it.
        gb_PlayerList.SetCurPlayer(0);
    }
}

int UIPlayerMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!wnd)
        return UIWnd::Notify(wnd);
    // The exact names come first, because "PlayerSelect", "newPlayer" and "PlayerDelete" also
    // contain "player" and would be taken for rows by the last test.
    if (wnd->IsNamed("PlayerSelect"))
        SelectFocused();
    else if (wnd->IsNamed("newPlayer"))
        OpenDialog();
    else if (wnd->IsNamed("PlayerEdit") || wnd->IsNamed("DialogPlayerOk")) {
        if (UIWnd* dialog = Dialog())
            RemoveChild(dialog);
        Refresh(gb_PlayerList.GetCurPlayer());
        mNewPlayer = false;
    } else if (wnd->IsNamed("PlayerDelete"))
        DeleteFocused();
    else if (containsNoCase(wnd->mName, kLinePrefix))
        mPlayerOnFocus = wnd;
    else
        return UIWnd::Notify(wnd);
    return 1;
}

void UIPlayerMenu::Close()
{
    UIWnd* root = gb_RootWnd;
    CloseMenu(this);
    if (root)
        root->AddChild(CreateMainMenu());
}

// ---- Input: the dialog takes everything while it is open ----

int UIPlayerMenu::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    // If the flag is set but no dialog is found, the menu takes the key itself.
    UIWnd* dialog = mNewPlayer ? Dialog() : nullptr;
    return dialog ? dialog->OnKeyDown(key, position) : UIBaseMenu::OnKeyDown(key, position);
}

int UIPlayerMenu::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    UIWnd* dialog = mNewPlayer ? Dialog() : nullptr;
    return dialog ? dialog->OnKeyUp(key, position) : UIBaseMenu::OnKeyUp(key, position);
}

int UIPlayerMenu::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    UIWnd* dialog = mNewPlayer ? Dialog() : nullptr;
    return dialog ? dialog->OnMouseMove(buttons, position) : UIBaseMenu::OnMouseMove(buttons, position);
}

// ---- Time and drawing ----

int UIPlayerMenu::Update(int ms)
{
    cUIDispatch dispatch;
    if (mClosing && mFade->mTimer.mIsStopped) {
        Close();
        return 1;
    }
    return UIZeniMenu::Update(ms);
}

int UIPlayerMenu::Draw()
{
    cUIDispatch dispatch;
    // The veil is kept out of the base pass and drawn only while closing, on top of everything.
    mFade->mHidden = true;
    bool shown[PLAYERS_MAX] = {};
    for (int i = 0; i < PLAYERS_MAX; ++i)
        if (UIWnd* line = Line(i)) {
            // Rows are hidden for the base pass and drawn by hand afterwards, so the pad can go
            // under the focused one; shown keeps what to restore.
            shown[i] = !line->mHidden;
            line->mHidden = true;
        }
    UIWnd* pad = FindChild("PlayerNamePad");
    UIWnd* dialog = Dialog();
    if (pad)
        pad->mHidden = true;
    if (dialog)
        dialog->mHidden = true;
    UIZeniMenu::Draw();
    for (int i = 0; i < PLAYERS_MAX; ++i) {
        UIWnd* line = Line(i);
        if (!line)
            continue;
        line->mHidden = !shown[i];
        if (line == mPlayerOnFocus && pad && shown[i]) {
            // A pad already at the row moves by 0. It stays marked hidden and is drawn directly.
            pad->Move(line->mX - pad->mX, line->mY - pad->mY);
            DrawItem(pad);
        }
        line->Draw();
    }
    if (dialog) {
        dialog->mHidden = false;
        dialog->Draw();
    }
    if (mClosing) {
        mFade->mHidden = false;
        mFade->Draw();
    }
    return 0;
}

UIWnd* CreatePlayerMenu() { return new UIPlayerMenu; }
