#pragma once
// The interior window's small widgets: the blinking stair to the other floor, and the horizontal
// scroll bar of a wide interior with its knob.

#include "engine/ui/uibuttonie.h"
#include "engine/ui/uiprogress.h"
#include "engine/ui/uisprite.h"
#include "framework/twostagevalue.h"

class CSprite;

constexpr uint32_t STAIR_DRAW_STYLE = 0x1E010204;
constexpr uint32_t INTERIOR_BAR_DRAW_STYLE = 0x1E010202;

class UIStair : public UIWndSprite {
public:
    UIStair();
    int Update(int ms) override;
    int Draw() override;
    // The alpha the next draw uses: opaque under the pointer, else the blink value.
    int Alpha() const;

    cTwoStageValue mBlink;
};

class UISlider : public UIWndButtonIE {
public:
    ~UISlider() override;
    void Load(const char* file, const char* section) override;
    int Draw() override;

    CSprite* mTiles[UI_STATES] = {};
};

class UIInteriorProgress : public UIProgress {
public:
    ~UIInteriorProgress() override;
    void Load(const char* file, const char* section) override;
    void SetValue(float value) override;
    float GetValue() override { return mBarValue; }
    int Draw() override;
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    // The knob's x for the current value.
    int KnobX() const;

    float mBarValue = 0.0f;
    CSprite* mBarTile = nullptr;
    UISlider* mSlider = nullptr;
};
