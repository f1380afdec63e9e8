#pragma once
// The stand-in first screen while the front-end screens are missing: a cleared screen that runs
// the five loading stages, one per update, and ends the program on Esc once they are done.

#include "gui/basemenu.h"

class UIStartScreen : public UIBaseMenu
{
public:
    UIStartScreen() { SetName("StartScreen"); }

    int Update(int ms) override;
    int Draw() override;
    int Notify(UIWnd* sender) override;

    // The next stage to load; past the last one loading is done.
    int mStage = 1;
};
