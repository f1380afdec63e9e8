#pragma once
// The pause menu of a level, over the level window on the root: resume, the options, score and
// help menus as overlays, and restart, abort or exit through their confirmation dialogs. While an
// overlay is open every key and pointer move goes to it.

#include "gui/menus/zenimenu.h"

constexpr const char* GAME_MENU_INI = "data/menu/game.ini";

class UIGameMenu : public UIZeniMenu
{
public:
    UIGameMenu(int level, int mission);
    ~UIGameMenu() override;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    int mHelpPage = 0; // written by an in-game help menu before it asks to be replaced
    UIWnd* mOverlay = nullptr;
    int mLevel = 0;
    int mMission = 0;

private:
    void OpenOverlay(UIWnd* overlay);
    // The overlay is removed (and deleted); the named button, when given, is normal again.
    void CloseOverlay(const char* button);
    void Resume();
    void Restart();
    void Abort();
};

UIWnd* CreateGameMenu(int level, int mission);
