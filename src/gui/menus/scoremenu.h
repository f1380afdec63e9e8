#pragma once
// The high-score screen: the ten best results of one mode, the newest highlighted, with a switch
// between the modes. Opened from the main menu, the statistics window and the win screen as a
// screen of its own, or from the game menu as an overlay.

#include "gui/menus/zenimenu.h"
#include "player/highscores.h"

class cFade;
class CGraphFont;

constexpr const char* SCORE_MENU_INI = "data/menu/score.ini";
constexpr const char* SCORE_TABLE_FONT = "data/font/statistic_font.tga";
constexpr int SCORE_VEIL_MS = 500;
constexpr int SCORE_ROW_STEP = 30;
constexpr unsigned SCORE_BAND_COLOUR = 0x640000FFu;

class UIScoreMenu : public UIZeniMenu
{
public:
    explicit UIScoreMenu(bool fromGame);
    ~UIScoreMenu() override;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    int mShownMode = 0;
    bool mFromGame = false;
    bool mClosing = false;
    cFade* mFade = nullptr; // a child
    char16_t mNameCopy[HIGH_SCORE_NAME_MAX] = {};
    int mOriginX = 205;
    int mOriginY = 155;
    CGraphFont* mTableFont = nullptr;

private:
    void Leave();
    void DrawTable();
};

UIWnd* CreateScoreMenu(bool fromGame);
