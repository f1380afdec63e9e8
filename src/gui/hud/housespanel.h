#pragma once
// The houses tab: one building button per ordinary house, types 1..8, every one locked and without
// a plot until the level's events say otherwise.

#include "gui/hud/buildingstab.h"

constexpr const char* HOUSES_PANEL_FILE = "data/interface/housesPanel.ini";
constexpr int HOUSE_FIRST = 1;
constexpr int HOUSE_LAST = 8;

class UIHousesPanel : public UIBuildingsTab
{
public:
    static UIHousesPanel* Create();

    using UIBuildingsTab::Load;
    void Load(const char* file, const char* section) override;

    // From MAP_EVENT_BUILDING_ON_MAP: offered or withdrawn, with the type's price.
    void SetAvailable(bool available, int cost, int type);
    void SetNotAvail(int type, int flag) { SetFlag(type, BUTTON_FLAG_NOT_AVAIL, flag); }

protected:
    const std::vector<int>& MoneyTypes() const override;
    const std::vector<int>& ResourceTypes() const override { return MoneyTypes(); }
    const std::vector<int>& CarTypes() const override { return MoneyTypes(); }
};
