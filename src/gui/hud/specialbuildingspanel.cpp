/*
 * Holds both sets of buttons from the start and swaps them by flags instead of creating buttons
 * later. Load adds the unique ones hidden and locked; SetBuilt marks orders and, once both
 * suppliers carry the built mark, calls Unlock, which flips the hidden flags.
 */
#include "gui/hud/specialbuildingspanel.h"

#include "buildings/buildfactory.h"
#include "engine/core/report.h"

UISpecialBuildingsPanel* UISpecialBuildingsPanel::Create()
{
    auto* panel = new UISpecialBuildingsPanel;
    panel->Load(SPECIAL_BUILDINGS_PANEL_FILE, "Region");
    return panel;
}

void UISpecialBuildingsPanel::Load(const char* file, const char* section)
{
    if (!ASSERT(file != 0))
        return;
    const char* strINI = file;
    ASSERT(strINI[ 0 ] != '\0');
    UIWnd::Load(file, section);
    for (int type : {SERVICE_POWER, SERVICE_WATER})
        AddButton(file, type, {BUTTON_FLAG_NO_PLACE})->mCost = getBuildingCost(type);
    // No cost yet: SetAvailable brings the price together with the end of the lock. Unlock clears
    // only the hidden flag, so a button can be visible and still locked.
    for (int type = UNIQUE_FIRST; type <= UNIQUE_LAST; ++type)
        AddButton(file, type, {BUTTON_FLAG_LOCKED, BUTTON_FLAG_NO_PLACE, BUTTON_FLAG_HIDDEN});
    LoadTip(file);
}

const std::vector<int>& UISpecialBuildingsPanel::MoneyTypes() const
{
    static const std::vector<int> kTypes = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    return kTypes;
}

const std::vector<int>& UISpecialBuildingsPanel::ResourceTypes() const
{
    // The suppliers never lack power or water.
    static const std::vector<int> kTypes = {9, 10, 11, 12, 13, 14, 15, 16};
    return kTypes;
}

const std::vector<int>& UISpecialBuildingsPanel::CarTypes() const
{
    static const std::vector<int> kTypes = {17, 18, 9, 10, 11, 12, 13, 14, 15, 16};
    return kTypes;
}

void UISpecialBuildingsPanel::SetAvailable(bool available, int type, int cost)
{
    SetFlag(type, BUTTON_FLAG_LOCKED, !available);
    if (!available)
        return;
    if (UIBuildingButton* button = FindButton(type))
        button->mCost = cost;
}

void UISpecialBuildingsPanel::SetNotAvail(int type, int flag)
{
    if (isUniqueBuilding(type))
        SetFlag(type, BUTTON_FLAG_NOT_AVAIL, flag);
}

void UISpecialBuildingsPanel::SetBuilt(int type)
{
    if (isServiceBuilding(type)) {
        SetFlag(type, BUTTON_FLAG_BUILT, 1);
        const UIBuildingButton* power = FindButton(SERVICE_POWER);
        const UIBuildingButton* water = FindButton(SERVICE_WATER);
        // Both marks are read back from the buttons, so the suppliers may come in either order;
        // with only 17 marked the tab stays as it is.
        if (power && water && power->mFlags[BUTTON_FLAG_BUILT] && water->mFlags[BUTTON_FLAG_BUILT])
            Unlock();
    } else if (isUniqueBuilding(type)) {
        SetFlag(type, BUTTON_FLAG_BUILT, 1);
    }
}

void UISpecialBuildingsPanel::ClearBuilt(int type)
{
    // Clears the mark alone: mUnlocked and the hidden flags stay, so the tab does not switch back.
    if (isServiceBuilding(type) || isUniqueBuilding(type))
        SetFlag(type, BUTTON_FLAG_BUILT, 0);
}

void UISpecialBuildingsPanel::Unlock()
{
    for (int i = 0; i < ChildCount(); ++i) {
        auto* button = dynamic_cast<UIBuildingButton*>(Child(i));
        if (!button)
            continue;
        if (isServiceBuilding(button->mBuilding)) {
            // Hidden now means gone now: a click there must not order a second supplier.
            button->mFlags[BUTTON_FLAG_HIDDEN] = 1;
            ApplyState(button);
        } else if (isUniqueBuilding(button->mBuilding)) {
            button->mFlags[BUTTON_FLAG_HIDDEN] = 0;
        }
    }
    // CanGlow answers with this flag, so it is set before the glow starts.
    mUnlocked = true;
    StartGlow();
}
