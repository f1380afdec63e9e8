#include "gui/hud/housespanel.h"

#include "engine/core/report.h"
#include "framework/types.h"

UIHousesPanel* UIHousesPanel::Create()
{
    auto* panel = new UIHousesPanel;
    panel->Load(HOUSES_PANEL_FILE, "Region");
    return panel;
}

void UIHousesPanel::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    for (int type = HOUSE_FIRST; type <= HOUSE_LAST; ++type)
        AddButton(file, type, {BUTTON_FLAG_LOCKED, BUTTON_FLAG_NO_PLACE});
    LoadTip(file);
}

const std::vector<int>& UIHousesPanel::MoneyTypes() const
{
    // Every type up to the unique buildings; those without a button here pass through.
    static const std::vector<int> kTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return kTypes;
}

void UIHousesPanel::SetAvailable(bool available, int cost, int type)
{
    const int money = cost, building = type;
    ASSERT(money > 0);
    ASSERT(isBuildingDBG( building ));
    for (int i = 0; i < ChildCount(); ++i) {
        auto* button = dynamic_cast<UIBuildingButton*>(Child(i));
        if (!button || button->mBuilding != type)
            continue;
        button->mFlags[BUTTON_FLAG_LOCKED] = available ? 0 : 1;
        button->mCost = cost;
        // A withdrawn house stops at once; an offered one waits for its next flag change.
        if (!available)
            ApplyState(button);
    }
}
