// The HUD's clicks, keys and pointer: tool buttons become interface events with a start and a
// cancel id, tab buttons switch the buildings panel, and every click goes on to the level.

#include <cstdlib>
#include <cstring>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/ui/uidelete.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/soundhelpers.h"
#include "framework/types.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/goalinterface.h"
#include "gui/hud/housespanel.h"
#include "gui/hud/hud.h"
#include "gui/hud/instrumentspanel.h"
#include "gui/hud/specialbuildingspanel.h"

namespace {

struct sToolDef {
    const char* mName;
    int mLock;
    int mStart;
    int mCancel;
    bool mResetPrevious; // the tool that was held goes back to normal
};

const sToolDef kTools[] = {
    {"Gift", HUD_LOCK_GIFT, IE_GIFT_START, IE_GIFT_CANCEL, false},
    {"Demolish", HUD_LOCK_DEMOLISH, IE_DEMOLISH_START, IE_DEMOLISH_CANCEL, false},
    {"Repair", HUD_LOCK_REPAIR, IE_REPAIR_START, IE_REPAIR_CANCEL, false},
    {"Upgrade", HUD_LOCK_UPGRADE, IE_UPGRADE_START, IE_UPGRADE_CANCEL, true},
    {"ServiceUpgrade", HUD_LOCK_SERVICE_UPGRADE, IE_SERVICE_UPGRADE_START, IE_SERVICE_UPGRADE_CANCEL, true},
};

constexpr int kResourceButtonsMax = 3;
constexpr const char* kGoalTab = "Zakladka";

} // namespace

void cInterface::Send(int kind, int param, int word, intptr_t value)
{
    cInterfaceEvent event(kind);
    event.mParam = param;
    if (word >= 0 && word < cInterfaceEvent::PAYLOAD_SIZE)
        event.mPayload[word] = value;
    ISubject::Notify(&event);
}

void cInterface::Toggle(UIWnd* button, int startId, int cancelId, bool resetPrevious, int param, int word,
                        intptr_t value)
{
    if (mPressedTool == button) {
        Send(cancelId, param, word, value);
        button->mState = UI_STATE_NORMAL;
        mPressedTool = nullptr;
        return;
    }
    Send(startId, param, word, value);
    if (resetPrevious && mPressedTool)
        mPressedTool->mState = UI_STATE_NORMAL;
    mPressedTool = button;
}

bool cInterface::OnToolClick(UIWnd* child)
{
    if (child->IsNamed(BUILDING_BUTTON_NAME)) {
        auto* button = dynamic_cast<UIBuildingButton*>(child);
        if (!ASSERT(button != 0) || !ASSERT(button->GetBuilding() != BUILDING_NONE))
            return true;
        Toggle(button, IE_BUILDING_TOOL_START, IE_BUILDING_TOOL_CANCEL, true, 2, IE_WORD_BUILDING,
               button->GetBuilding());
        return true;
    }
    for (const sToolDef& tool : kTools) {
        if (!child->IsNamed(tool.mName))
            continue;
        if (!mToolLocks[tool.mLock])
            Toggle(child, tool.mStart, tool.mCancel, tool.mResetPrevious);
        return true;
    }
    const bool energy = child->IsNamed("EnergyUpgrade");
    if (energy || child->IsNamed("WaterUpgrade")) {
        if (!mToolLocks[HUD_LOCK_RESOURCE1] && !mToolLocks[HUD_LOCK_RESOURCE2])
            Toggle(child, IE_RESOURCE_TOOL_START, IE_RESOURCE_TOOL_CANCEL, true, energy ? 0 : 1);
        return true;
    }
    return false;
}

bool cInterface::OnTabClick(UIWnd* child)
{
    const struct {
        const char* mName;
        int mLock;
        int mTab;
    } tabs[] = {
        {"HouseButton", HUD_LOCK_HOUSES_TAB, TAB_HOUSES},
        {"BuildingsButton", HUD_LOCK_SPECIAL_TAB, TAB_SPECIAL},
        {"ServiceButton", HUD_LOCK_TOOLS_TAB, TAB_TOOLS},
    };
    for (const auto& tab : tabs) {
        if (!child->IsNamed(tab.mName))
            continue;
        if (!mTabLocks[tab.mLock])
            SetBuildingsTab(tab.mTab);
        return true;
    }
    const char* name = child->mName;
    const char* at = strcasestr(name, kGoalTab);
    if (!at)
        return false;
    const int number = atoi(at + strlen(kGoalTab));
    if (mGoalInterface)
        mGoalInterface->SelectActive(number - 1);
    return true;
}

bool cInterface::OnResourceButton(UIWnd* child)
{
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j <= kResourceButtonsMax; ++j) {
            if (!child->IsNamed(resourceButtonName(r, j)))
                continue;
            if (!mResourceLocks[r]) {
                Send(IE_RESOURCE_UPGRADE_ORDER, r, IE_WORD_VALUE, j);
                playSoundAt(child->mX, HUD_CLICK_SOUND);
            }
            return true;
        }
    return false;
}

int cInterface::Notify(UIWnd* child)
{
    cUIDispatch dispatch;
    if (!ASSERT(child != 0))
        return 0;
    // A tool fires on its press; the notice of its release is the same click again.
    if (mReleasing && mBuildingsPanel && child->mParent == mBuildingsPanel->Tools())
        return 0;
    if (!OnToolClick(child) && !OnTabClick(child))
        OnResourceButton(child);
    return UIWnd::Notify(child);
}

// ---- Keys and pointer ----

int cInterface::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (key != UI_KEY_LBUTTON)
        return 0;
    FocusChildAt(0, position);
    UIWnd* focused = Focused();
    if (!focused || !focused->HitTest(uiPointX(position), uiPointY(position)))
        return 0;
    focused->OnKeyDown(key, position);
    return 1;
}

// The button the buildings panel's current tab has under the pointer.
UIWnd* cInterface::PanelButton() const
{
    if (!mBuildingsPanel)
        return nullptr;
    switch (mBuildingsPanel->GetTab()) {
    case TAB_TOOLS: return mBuildingsPanel->Tools()->Focused();
    case TAB_HOUSES: return mBuildingsPanel->Houses()->Focused();
    case TAB_SPECIAL: return mBuildingsPanel->Special()->Focused();
    default: return nullptr;
    }
}

int cInterface::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    FocusChildAt(0, position);
    UIWnd* focused = Focused();
    if (!focused || !focused->HitTest(uiPointX(position), uiPointY(position))) {
        // Released off the HUD: the level keeps its tool, the HUD forgets the button.
        mPressedTool = nullptr;
        return 0;
    }
    mReleasing = true;
    focused->OnKeyUp(key, position);
    mReleasing = false;
    if (focused == mBuildingsPanel && mPressedTool != PanelButton())
        mPressedTool = nullptr;
    return 1;
}

int cInterface::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    const int x = uiPointX(position), y = uiPointY(position);
    FocusChildAt(buttons, position);
    UIWnd* focused = Focused();
    if (focused)
        focused->OnMouseMove(buttons, position);
    for (UIWnd* child : mChildren)
        if (child != focused && child->mState == UI_STATE_ACTIVE)
            child->mState = UI_STATE_NORMAL;
    UIWnd* menu = FindChild("Menu");
    const bool overPanel = mBuildingsPanel && mBuildingsPanel->HitTest(x, y) && !(menu && menu->HitTest(x, y));
    if (!overPanel && mBuildingsPanel)
        mBuildingsPanel->ResetHovers();
    return focused && focused->HitTest(x, y) ? 1 : 0;
}
