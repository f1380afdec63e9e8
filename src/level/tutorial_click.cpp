// Clicks while the tutorial holds the screen: the delay swallows them, the no-more-tips box
// toggles, and the steps that wait for a click move on.

#include "level/tutorial.h"

#include <cstdlib>

#include "buildings/building.h"
#include "buildings/client.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/hud.h"
#include "level/game.h"
#include "level/shop.h"
#include "level/tutorial_shop.h"

namespace {

constexpr int kHide = TUTORIAL_NO_STEP;
constexpr int kStay = -1;
constexpr int kDelayAfterLeave = 5000;

// A click anywhere while the step shows: the step that follows (kHide: none, kStay: the step
// stays) and whether the click is taken. The rows with more to do finish in OnStepClick.
struct sClickRow {
    int mStep;
    int mNext;
    bool mConsumed;
};

constexpr sClickRow kClickRows[] = {
    {4, 5, true},       {5, kHide, true},   {6, 71, true},      {15, 16, false},    {16, 17, false},
    {19, kHide, false}, {20, 21, false},    {21, kHide, false}, {22, 23, false},    {23, 73, true},
    {25, 26, false},    {26, 27, true},     {27, kHide, false}, {28, kHide, false}, {29, kHide, false},
    {30, 31, true},     {33, kHide, true},  {37, kHide, true},  {38, kHide, true},  {39, 40, false},
    {42, kStay, false}, {43, 44, false},    {46, kHide, true},  {47, kHide, true},  {48, kHide, false},
    {50, 51, true},     {51, kHide, true},  {52, 53, true},     {53, 54, true},     {54, 55, true},
    {56, 57, true},     {57, 58, true},     {58, kHide, true},  {59, kStay, false}, {63, 64, true},
    {64, kHide, true},  {65, kHide, true},  {66, 67, false},    {69, 12, true},     {70, 0, true},
    {71, 7, true},      {72, kHide, true},  {73, 24, true},     {74, 18, true},     {75, kHide, true},
    {76, kHide, true},  {77, kHide, true},  {78, kHide, true},  {79, kHide, true},
};

const sClickRow* findClickRow(int step)
{
    for (const sClickRow& row : kClickRows)
        if (row.mStep == step)
            return &row;
    return nullptr;
}

} // namespace

bool cTutorial::OnClick(const sPoint& point, int key)
{
    if (IsDelayRunning())
        return IsOn();
    if (!mStepShown)
        return false;
    const sPoint box = GetBoxCentre();
    const int half = TUTORIAL_BOX_HIT / 2;
    if (key == UI_KEY_LBUTTON && std::abs(point.x - box.x) <= half && std::abs(point.y - box.y) <= half) {
        mNoMoreTips = !mNoMoreTips;
        return true;
    }
    return OnStepClick();
}

bool cTutorial::OnStepClick()
{
    const int step = mStep;
    const sClickRow* row = findClickRow(step);
    if (!row || row->mNext == kStay)
        return false;
    // What the step leaves behind before it hides.
    if (step == 47) {
        ClearAllLocks();
    } else if (step == 48) {
        if (mTarget) {
            ClearTargetHold();
            mTarget->StartClientLeave(false);
        }
        mTarget = nullptr;
        if (mGame)
            mGame->mIsTutorialLevel = false;
    } else if (step == 51) {
        OnShopStepClick();
        return true;
    }
    const sPoint& button = mShopButton.mPoint;
    bool shown = false;
    switch (row->mNext) {
    case kHide:
        HideStep();
        break;
    case 53:
        shown = ShowNext(53, {button.x - 30, button.y}, true);
        break;
    case 54:
        shown = ShowNext(54, {button.x + 30, button.y}, true);
        break;
    case 55:
        shown = ShowNext(55, button, true);
        break;
    case 57:
        shown = ShowNext(57, {button.x, button.y - 130}, true, {100, 0});
        break;
    case 58:
        shown = ShowNext(58, {button.x, button.y - 70}, true);
        break;
    default:
        shown = ShowNext(row->mNext);
        break;
    }
    // What the next step brings. Steps 5 and 21 end the first level's lessons: the HUD they
    // locked is the player's again.
    if (step == 5) {
        SetGroupLocks(false, false);
    } else if (step == 20 && shown) {
        gb_HoldPanelIcons = true;
    } else if (step == 21) {
        gb_HoldPanelIcons = false;
        UIBuildingButton::ResetIconPulse();
        ClearAllLocks();
    } else if (step == 23) {
        SetGroupLock(0, false);
    } else if (step == 26) {
        SetGroupLock(1, false);
    } else if (step == 30 && shown) {
        SwitchTab(TAB_TOOLS);
        SetTabLocks(false, true, true);
    } else if (step == 48) {
        StartDelay(kDelayAfterLeave);
        mPending[TUTORIAL_PENDING_77] = true;
    } else if (step == 63 || step == 77) {
        mTarget = nullptr;
    } else if (step == 64) {
        ClearAllLocks();
    }
    return row->mConsumed;
}

// The shop lesson points at the first item the player has none of, and sees that it is
// affordable twice over.
void cTutorial::OnShopStepClick()
{
    HideStep();
    UIShop* shop = mGame ? mGame->mShop : nullptr;
    if (!shop)
        return;
    mShopButton = tutorialShopFirstButton(*shop);
    ShowStep(52, mShopButton.mPoint, true);
    const int price = tutorialShopPrice(*shop, mShopButton.mService, mShopButton.mFurniture);
    if (mGame->mPlayer && mGame->GetMoney() < 2 * price)
        mGame->mPlayer->AddMoney(2 * price);
}
