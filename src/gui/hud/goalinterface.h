#pragma once
// The HUD's compact view of the mission goals: one icon per goal, one shown at a time, chosen by
// the HUD's goal tabs. A reached goal fades to grey; once the shown one has faded the view moves
// on to the first goal not yet reached.

#include <cstdint>

#include "framework/animation.h"
#include "framework/fixedvector.h"
#include "framework/valuetimer.h"
#include "gui/widgets/basemenu.h"

class cMapTargets;

constexpr int GOAL_ICONS_CAPACITY = 5;
constexpr int GOAL_ICONS_MAX = GOAL_ICONS_CAPACITY - 1;

// One goal's picture with its texts; the texts grey out with the picture while it fades.
class UIGoalIcon : public UIBaseMenu
{
public:
    UIGoalIcon() = default;
    ~UIGoalIcon() override;

    int Update(int ms) override;
    int Draw() override;
    virtual void UpdateProgress(cMapTargets* targets) = 0;
    virtual void SetComplete(bool complete);

    // The icon itself from its section, then its goal texts.
    void LoadIcon(const char* ini, const char* section);
    bool IsComplete() const { return mComplete != 0; }
    // Complete and its fade neither stopped nor fired.
    bool IsFading() const { return !mFade.mIsStopped && !mFade.mIsFired; }

    cAnimation mPicture;
    uint8_t mComplete = 0;
    cValueTimer mFade;

protected:
    void SetPicture(const cAnimation* source);
    void AddGoalText(const char* ini, const char* section);
};

class UIMoneyGoalIcon : public UIGoalIcon
{
public:
    UIMoneyGoalIcon();
    // Section "GoalMoney" and its text.
    void LoadGoal(const char* ini);
    void UpdateProgress(cMapTargets* targets) override;
};

class UIBuildingGoalIcon : public UIGoalIcon
{
public:
    // kind 0: own buildings of the type, 1: upgrades of the type.
    UIBuildingGoalIcon(int type, int kind, int rank);
    // Section "GoalBuilding", the count text and the kind's hint.
    void LoadGoal(const char* ini);
    void UpdateProgress(cMapTargets* targets) override;

    int32_t mType = 0;
    uint8_t mKind = 0;
};

class UIGoalInterface : public UIBaseMenu
{
public:
    UIGoalInterface();
    ~UIGoalInterface() override;

    void Build(const char* ini, cMapTargets* targets, int level, int mission);
    void UpdateIcons(cMapTargets* targets);
    // Icons not yet complete, or complete and still fading.
    int CountActive() const;
    // The n-th active icon (from 0) becomes the shown one.
    void SelectActive(int n);
    // The shown icon less the complete ones before it.
    int GetCurrentTab() const;

    int Update(int ms) override;
    int Draw() override;

    int IconCount() const { return mIcons.Size(); }
    UIGoalIcon* Icon(int index) const;

    int32_t mCurrent = 0;

private:
    cFixedVector<UIGoalIcon*, GOAL_ICONS_CAPACITY> mIcons;
};
