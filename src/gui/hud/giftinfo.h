#pragma once
// The label that shows what a gift gave a building; the level keeps one and draws it over the map.

#include <cstdint>

#include "gui/widgets/basemenu.h"

class UIGiftInfo : public UIBaseMenu {
public:
    UIGiftInfo() { SetName("GiftInfo"); }

    int Update(int) override { return 0; }
    int Draw() override { return 0; }

    uint8_t mIsShown = 0;
};

UIGiftInfo* CreateGiftInfo();
