#pragma once
// The shop's purchase box: the amount between two arrows, the total cost, the Buy button and a
// line of text. The shop fills it after every change and handles the clicks, which go up
// unchanged; the arrows take a release anywhere in a wider zone around them.

#include "gui/widgets/basemenu.h"

constexpr const char* BUY_PANEL_FILE = "data/popup/buyPanel.ini";

class UIBuyPanel : public UIBaseMenu
{
public:
    void Build();
    // enabled: the money covers the amount; canAddOne: it covers one more; atLimit: the amount
    // with what the player owns reaches the most allowed.
    void SetAmount(bool enabled, bool canAddOne, bool atLimit, int amount, int cost);
    void SetText(const char* key);

    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Draw() override;

    int mLeftZone = 0;
    int mRightZone = 0;
};
