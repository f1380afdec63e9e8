#pragma once
// The mission briefing: the goals of a mission with their progress and an "OK" button. Built
// before the level window, kept as its child, shown again on request. While it is hidden it
// neither draws nor takes input.

#include <cstdint>
#include <string>

#include "gui/widgets/basemenu.h"

class cMapTargets;

// The translation of "#MAP_NAME" followed by level + 1 (the goals window and the global map).
std::u16string GetMapName(int level);

class UIGoals : public UIBaseMenu {
public:
    UIGoals();

    void Build(cMapTargets* targets, int level, int mission);

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Draw() override;

    cMapTargets* GetTargets() const { return mTargets; }
    int GetLevel() const { return mLevel; }
    int GetMission() const { return mMission; }

    uint8_t mIsShown = 0;

private:
    cMapTargets* mTargets = nullptr;
    int mLevel = 0;
    int mMission = 0;
};

// A new goals window built for the targets, level and mission, and shown.
UIGoals* CreateGoalsWnd(cMapTargets* targets, int level, int mission);
