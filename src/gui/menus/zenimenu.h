#pragma once
// The scenery shared by the front-end menus (main, options, help, player, score and the in-game
// menu): sky, drifting clouds in front of and behind the roofs, the menu board, the logo with its
// periodic glint, and the heroine with blinking eyes, all from data/menu/zeni.ini. The clouds are
// one table for every menu, so they keep drifting from one menu to the next.

#include "framework/graphhelpers.h"
#include "shell/gamecrash.h"    // GAME_INI
#include "shell/gameoverlays.h" // VERSION_INI
#include "gui/widgets/basemenu.h"

class CSprite;

constexpr const char* ZENI_MENU_INI = "data/menu/zeni.ini";
constexpr int MENU_CLOUDS = 5;
constexpr int LOGO_GLINT_PERIOD = 5000;

struct sMenuCloud {
    int mStartX = 0;
    int mStartY = 0;
    int mFinX = 0;
    int mFinY = 0; // read, not used
    float mX = 0.0f;
    float mY = 0.0f;
    float mSpeed = 0.0f; // pixels per update
    CSprite* mSprite = nullptr;
    int mLayer = 0; // 0 behind the board and the first roofs, 1 between the roofs
};

// The shared table; on first use every cloud is empty on a random layer.
sMenuCloud* menuClouds();
// One update of a cloud: it drifts, and once past its end it starts again on a random layer.
void stepMenuCloud(sMenuCloud& cloud);

class UIZeniMenu : public UIBaseMenu
{
public:
    // Loads zeni.ini; a derived menu then loads its own file over it.
    UIZeniMenu();
    ~UIZeniMenu() override;

    // Sections Cloud1..Cloud5 of the file into the shared table (once, at start-up).
    static void LoadClouds(const char* file = ZENI_MENU_INI);
    // Releases the clouds' sprites (shut-down).
    static void FreeClouds();

    int Update(int ms) override;
    int Draw() override;

    bool mShowLogo = true;
    bool mShowBoard = true;
    sAnimPlayer mEyes;
    sAnimPlayer mGlint;

protected:
    // Draws a child that stays hidden for the generic draw: shown for this draw only.
    void DrawItem(const char* name);
    void DrawItem(UIWnd* item);

private:
    void Build();
    void ShowVersion();
    void StartEyes();
    void StartGlint();
    void DrawClouds(int layer);
    void DrawBoard();
};
