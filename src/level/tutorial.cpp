#include "level/tutorial.h"

cTutorial* gb_Tutorial = nullptr;

cTutorial::cTutorial()
{
    SetName("Tutorial");
}

void cTutorial::LoadResources(int level, int mission, cGame* game, cInterface* hud, UIWnd* mapPanel)
{
    mLevel = level;
    mMission = mission;
    mGame = game;
    mInterface = hud;
    mMapPanel = mapPanel;
}

void cTutorial::Disable()
{
    HideStep();
    mDisabled = true;
}

int getTutorialUpgradeLevelMax()
{
    return 12;
}
