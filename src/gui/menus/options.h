#pragma once
// The options screen: sound and music volumes, window or full screen, and the tips. Opened from
// the main menu as a screen of its own or from the game menu as an overlay; OK or Esc saves the
// profile, veils the screen and goes back.

#include "gui/menus/zenimenu.h"

class cFade;

constexpr const char* OPTIONS_MENU_INI = "data/menu/options.ini";
constexpr int OPTIONS_VEIL_MS = 500;

class UIOptionsMenu : public UIZeniMenu
{
public:
    explicit UIOptionsMenu(bool inGame);
    ~UIOptionsMenu() override;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    bool mInGame = false;
    bool mClosing = false;
    cFade* mFade = nullptr; // a child

private:
    void Accept();
    void Leave();
};

UIWnd* CreateOptionsMenu(bool inGame);
