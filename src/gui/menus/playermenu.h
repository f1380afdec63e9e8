#pragma once
// The screen on which the player picks, creates or deletes a profile: the names of the player
// list one under the other, a pad behind the focused one, a new-player line in the first free
// slot, and the new-player dialog over it. Returns to the main menu.

#include "gui/menus/zenimenu.h"
#include "player/playerprofile.h"

class cFade;

constexpr const char* PLAYER_MENU_INI = "data/menu/player.ini";
constexpr int PLAYER_LINE_STEP = 50;

class UIPlayerMenu : public UIZeniMenu
{
public:
    UIPlayerMenu();

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    // Removes the menu from the root and opens the main menu (the menu is gone afterwards).
    void Close();
    // Shows the list's names and the new-player line; the focus goes to the line of slot index.
    void Refresh(int index);
    // The line of a slot ("player0".."player5"), null outside 0..5.
    UIWnd* Line(int slot) const;
    UIWnd* Dialog() const;

    bool mClosing = false;
    bool mNewPlayer = false;
    cFade* mFade = nullptr; // a child
    UIWnd* mPlayerOnFocus = nullptr;
    char16_t mNameCopy[PLAYER_ID_MAX] = {};

private:
    void MakeLines();
    void OpenDialog();
    void SelectFocused();
    void DeleteFocused();
};

UIWnd* CreatePlayerMenu();
