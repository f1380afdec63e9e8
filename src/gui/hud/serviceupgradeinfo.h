#pragma once
// The price label beside a building while the service-upgrade tool aims at it; the level keeps
// one, draws it over the map and shows or hides it.

#include <cstdint>

#include "gui/widgets/basemenu.h"

class UIServiceUpgradeInfo : public UIBaseMenu {
public:
    UIServiceUpgradeInfo() { SetName("ServiceUpgradeInfo"); }

    int Update(int) override { return 0; }
    int Draw() override { return 0; }

    uint8_t mIsShown = 0;
};

UIServiceUpgradeInfo* CreateServiceUpgradeInfo();
