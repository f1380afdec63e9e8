#pragma once
// A value chosen among up to ten items: the children are the items, the focus is the selected one,
// and only the selected item is updated and drawn. Enter, Right or a click selects the next item,
// Left the previous one; each change notifies the parent with the switch.

#include "engine/ui/uibuttonie.h"

constexpr int UI_SWITCH_ITEMS_MAX = 10;

class UISwitch : public UIWndButtonIE
{
public:
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int Update(int ms) override;
    int Draw() override;

protected:
    // Items from the keys "0".."9" up to the first empty one; loadFirst loads each item before it
    // is added (the arrows' switch places its items when they are added).
    void LoadItems(const char* file, const char* section, bool loadFirst);
    // Steps the selection by delta with wrap-around; the switch and the new item become active and
    // the parent is notified.
    int StepItem(int delta);
};
