#pragma once
// The price label beside a building while the service-upgrade tool aims at it; the level keeps
// one, draws it over the map and shows or hides it.

#include <cstdint>

#include "engine/core/vec2.h"
#include "gui/widgets/basemenu.h"

constexpr const char* SERVICE_UPGRADE_INFO_FILE = "data/interface/serviceUpgradeInfo.ini";

class UIServiceUpgradeInfo : public UIBaseMenu {
public:
    UIServiceUpgradeInfo() { SetName("ServiceUpgradeInfo"); }

    using UIBaseMenu::Load;
    void Load(const char* file, const char* section) override;
    // Writes the price and moves the label beside the point, 10 pixels inside the screen.
    void Show(int price, const sPoint& point);
    int Update(int ms) override;
    int Draw() override;

    uint8_t mIsShown = 0;
    int mOldX = 0;
    int mOldY = 0;
};

UIServiceUpgradeInfo* CreateServiceUpgradeInfo();
