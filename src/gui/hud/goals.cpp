#include "gui/hud/goals.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/translation.h"

std::u16string GetMapName(int level)
{
    char key[32];
    std::snprintf(key, sizeof(key), "#MAP_NAME%d", level + 1);
    return translationGet(iniCache(), key);
}

UIGoals::UIGoals()
{
    SetName("Goals");
}

void UIGoals::Build(cMapTargets* targets, int level, int mission)
{
    mTargets = targets;
    mLevel = level;
    mMission = mission;
}

int UIGoals::OnKeyDown(int key, int position)
{
    return mIsShown ? UIBaseMenu::OnKeyDown(key, position) : 0;
}

int UIGoals::OnKeyUp(int key, int position)
{
    return mIsShown ? UIBaseMenu::OnKeyUp(key, position) : 0;
}

int UIGoals::OnMouseMove(int buttons, int position)
{
    return mIsShown ? UIBaseMenu::OnMouseMove(buttons, position) : 0;
}

int UIGoals::Draw()
{
    return mIsShown ? UIBaseMenu::Draw() : 0;
}

UIGoals* CreateGoalsWnd(cMapTargets* targets, int level, int mission)
{
    UIGoals* goals = new UIGoals;
    goals->Build(targets, level, mission);
    goals->mIsShown = 1;
    return goals;
}
