#pragma once
// The two closing screens: a picture fading in and out. The win screen follows the completed
// campaign and enters the player's final total into the high scores; the last screen says goodbye
// and closes every screen, which ends the program.

#include "framework/timer.h"
#include "gui/widgets/basemenu.h"

class cFade;

constexpr const char* WIN_MENU_INI = "data/menu/win.ini";
constexpr const char* LAST_MENU_INI = "data/menu/last.ini";
constexpr int CLOSING_SCREEN_SHOW_MS = 5000;
constexpr int CLOSING_SCREEN_FADE_MS = 1000;
constexpr int WIN_TOTAL_MAX = 10000000;

// What both screens share: the fade in, the wait, the fade out on a key or at the end of the wait.
class UIClosingScreen : public UIBaseMenu
{
public:
    // fadeCheck is the text reported when the fade is missing.
    UIClosingScreen(const char* file, const char* fadeCheck);

    int OnKeyDown(int key, int position) override;
    int Update(int ms) override;

    void StartClosing();

    cTimer mTimer;
    cFade* mFade = nullptr; // a child
    bool mClosing = false;

protected:
    // Replaces this screen by what follows; nothing of it may be used afterwards.
    virtual void End() = 0;

private:
    const char* mFadeCheck;
};

class UIWinMenu : public UIClosingScreen
{
public:
    UIWinMenu();
    ~UIWinMenu() override;

    // The player's total after the last mission of the last level in the current mode, 0 without
    // a profile.
    static int FinalTotal();

protected:
    void End() override;
};

class UILastMenu : public UIClosingScreen
{
public:
    UILastMenu();

protected:
    void End() override;
};

UIWnd* CreateWinMenu();
UIWnd* CreateLastMenu();
