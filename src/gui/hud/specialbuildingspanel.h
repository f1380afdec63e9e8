#pragma once
// The special buildings tab: first the power and water suppliers (17, 18); once both are ordered
// it switches for good to the eight unique buildings (9..16), each of which can stand only once.

#include "gui/hud/buildingstab.h"

constexpr const char* SPECIAL_BUILDINGS_PANEL_FILE = "data/interface/specialBuildings.ini";
constexpr int UNIQUE_FIRST = 9;
constexpr int UNIQUE_LAST = 16;
constexpr int SERVICE_POWER = 17;
constexpr int SERVICE_WATER = 18;

inline bool isUniqueBuilding(int type) { return type >= UNIQUE_FIRST && type <= UNIQUE_LAST; }
inline bool isServiceBuilding(int type) { return type == SERVICE_POWER || type == SERVICE_WATER; }

class UISpecialBuildingsPanel : public UIBuildingsTab
{
public:
    static UISpecialBuildingsPanel* Create();

    using UIBuildingsTab::Load;
    void Load(const char* file, const char* section) override;
    int OnKeyUp(int key, int position) override { return UIBaseMenu::OnKeyUp(key, position); }

    // From MAP_EVENT_BUILDING_ON_MAP for a unique building.
    void SetAvailable(bool available, int type, int cost);
    void SetNotAvail(int type, int flag);
    // An order of a supplier or a unique building; both suppliers ordered unlock the tab.
    void SetBuilt(int type);
    void ClearBuilt(int type);
    void Unlock();
    bool IsUnlocked() const { return mUnlocked; }

    bool mUnlocked = false;

protected:
    bool CanGlow() const override { return mUnlocked; }
    const std::vector<int>& MoneyTypes() const override;
    const std::vector<int>& ResourceTypes() const override;
    const std::vector<int>& CarTypes() const override;
};
