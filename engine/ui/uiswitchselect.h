#pragma once
// A switch with a left and a right arrow around its items. The arrows are held by the switch (they
// are not children: their parent is the switch, so their clicks reach it through Notify); every
// item fills the space between them.

#include "engine/ui/uiswitch.h"

class UISwitchSelect : public UISwitch
{
public:
    ~UISwitchSelect() override;

    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    // Moves the arrows and the items; the switch's own rectangle stays.
    void Move(int dx, int dy) override;
    int Draw() override;
    UIWnd* AddChild(UIWnd* child) override;
    // The switch, its selected item and both arrows take the state.
    void SetState(int state) override;

    UIWndSprite* mLeft = nullptr;
    UIWndSprite* mRight = nullptr;

private:
    UIWndSprite* LoadArrow(const char* file, const char* section);
    static bool OnArrow(UIWndSprite* arrow, int key, int position);
};
