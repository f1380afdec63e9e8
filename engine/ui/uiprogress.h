#pragma once
// A slider or progress bar with up to three items: 0 the empty track, 1 the filled part, 2 the
// knob. The value is 0..1; Left and Right move it by 0.1, and a held arrow key repeats every
// 200 ms; a click or a drag with the left button sets it from the pointer. Every change notifies
// the parent with the bar.

#include "engine/ui/uiswitch.h"

constexpr int UI_PROGRESS_REPEAT_MS = 200;
constexpr float UI_PROGRESS_STEP = 0.1f;

class UIProgress : public UISwitch
{
public:
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;
    void SetValue(float value) override;
    float GetValue() override { return mValue; }

    float mValue = 0.0f;
    int mRepeat = 0; // the elapsed time of a held arrow's last step, negative for Left; 0 = none

private:
    // The value under the pointer; without a width the value stays.
    float ValueAt(int position) const;
    void DrawTrack(int filled);
};
