#pragma once
// The first screen: waits a moment, loads the game's data in five stages (one per update, with a
// progress bar that moves while each stage blocks), then asks for any key (at most 7 s), fades to
// black and opens the main menu.

#include "framework/timer.h"
#include "gui/widgets/basemenu.h"
#include "gui/widgets/fade.h"

constexpr const char* FIRST_SCREEN_INI = "data/menu/first.ini";
constexpr int FIRST_SCREEN_WAIT = 500;
constexpr int FIRST_SCREEN_PRESS_TIME = 7000;
constexpr int FIRST_SCREEN_STAGES = 5;

// The loader the screen calls for each stage (gameLoadStage; tests put their own). Returns the
// previous one; null restores gameLoadStage.
using tLoadStage = void (*)(int stage);
tLoadStage setFirstScreenLoader(tLoadStage loader);

class UIFirstScreen : public UIBaseMenu
{
public:
    enum ePhase { PHASE_WAIT, PHASE_LOADING, PHASE_PRESS_ANY_KEY, PHASE_FADING };

    UIFirstScreen();

    int OnKeyDown(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;

    int mStage = 1;
    cFade mFade;
    cTimer mTimer;
    int mPhase = PHASE_WAIT;

private:
    void LoadNextStage();
    void StartFadeOut();
};

UIWnd* CreateFirstScreen();
