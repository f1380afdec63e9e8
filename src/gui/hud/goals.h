#pragma once
// The mission briefing: the goals of a mission with their progress and an "OK" button. Built
// before the level window, kept as its child, shown again on request. While it is hidden it
// neither draws nor takes input.

#include <cstdint>
#include <string>

#include "gui/widgets/basemenu.h"

class cMapTargets;
class UIGoalWnd;

constexpr const char* GOALS_FILE = "data/interface/goals.ini";
constexpr int GOALS_ROWS_MAX = 4;

// The translation of "#MAP_NAME" followed by level + 1 (the goals window and the global map).
std::u16string GetMapName(int level);
// "data/hints/Hint<level + 1>_<mission + 1>.ini".
std::string GetHintFile(int level, int mission);

class UIGoals : public UIBaseMenu {
public:
    UIGoals();

    void Build(cMapTargets* targets, int level, int mission);
    // Every row takes the targets' progress again.
    void UpdateGoals(cMapTargets* targets);
    // The play-time look: "GoalsOK" shown, every row's sign shown.
    void ShowOk();

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Draw() override;

    cMapTargets* GetTargets() const { return mTargets; }
    int GetLevel() const { return mLevel; }
    int GetMission() const { return mMission; }

    uint8_t mIsShown = 0;

private:
    void BuildTitle(int level, int mission);
    // Creates the rows in creation order with their order keys; at most four are kept.
    int CreateRows(cMapTargets* targets, int level, int mission, UIGoalWnd** rows);
    void LayOutRows(UIGoalWnd** rows, int count);

    cMapTargets* mTargets = nullptr;
    int mLevel = 0;
    int mMission = 0;
};

// A new goals window built for the targets, level and mission, and shown.
UIGoals* CreateGoalsWnd(cMapTargets* targets, int level, int mission);
