#pragma once
// The hub of the front end: fades in over the menu scenery, greets the current player (or first
// asks for a name), offers the two game modes (casual stays locked until the arcade game has come
// far enough) and leads to the other menus or out of the game. Every choice fades to black first;
// the next screen is made when the fade has ended.

#include "gui/widgets/fade.h"
#include "gui/menus/zenimenu.h"

class UITip;

constexpr const char* MAIN_MENU_INI = "data/menu/main.ini";
constexpr const char* MENU_MUSIC = "menu";

enum eMainMenuAction {
    MAIN_ACTION_NONE = 0,
    MAIN_ACTION_START = 1,
    MAIN_ACTION_OPTIONS = 2,
    MAIN_ACTION_PLAYER = 3,
    MAIN_ACTION_EXIT = 4,
    MAIN_ACTION_SCORES = 5,
    MAIN_ACTION_HELP = 6,
};

class UIMainMenu : public UIZeniMenu
{
public:
    UIMainMenu();

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    void ShowWelcome();
    void StartClosing();
    // Closes the menu and opens the screen of the action (the menu is gone afterwards).
    void DoAction();

    // Casual mode stays locked while the arcade game has not reached the opening mission.
    static bool IsCasualLocked();
    // Whether the action leads to a screen; a choice without one does nothing.
    static bool HasTarget(int action);
    // Start's screen: the comics page of game.ini [comics] for the arcade game's place, else the
    // global map.
    static UIWnd* CreateStartScreen();

    cFade mFade;
    int mClosing = 0;
    int mAction = MAIN_ACTION_NONE;
    UIWnd* mModal = nullptr;
    UITip* mTip = nullptr;

private:
    void Init();
    void Choose(int action);
    void StartGame(int mode);
    void OpenModal(UIWnd* dialog);
    void CloseModal(UIWnd* dialog);
    void ResetItemStates();
    void UpdateTip(int position);
};

UIWnd* CreateMainMenu();
// Where an options, score or help screen goes once its closing veil is over: over a level it tells the
// game menu its OK item (the game menu removes it); else it closes and a new main menu opens.
void leaveToMainMenu(UIBaseMenu* menu, bool overLevel, const char* okItem);
