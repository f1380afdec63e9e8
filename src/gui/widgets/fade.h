#pragma once
// The full-screen black veil of screen transitions: its alpha follows a value timer. Owners start
// it with Start (or set the timer themselves) and keep drawing the final alpha with mHold.

#include <cstdint>

#include "engine/ui/uiwnd.h"
#include "framework/valuetimer.h"

class cFade : public UIWnd
{
public:
    cFade() = default;

    // Runs from alpha from to alpha to over ms, holding the final alpha afterwards.
    void Start(int ms, float from, float to);
    // The alpha drawn now: the timer's value cut to 0..255, -1 when hidden or ended without hold.
    // Draw skips alpha 0 as well.
    int DrawnAlpha() const;

    // 1 in the update in which the timer reaches its end.
    int Update(int ms) override;
    int Draw() override;

    cValueTimer mTimer;
    uint8_t mOwnerFlag = 0; // set by owners with the hold flag, not read here
    uint8_t mHold = 0;
};
