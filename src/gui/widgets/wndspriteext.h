#pragma once
// A sprite widget with an alpha that moves from its start towards AlphaEnd by AlphaInc per update,
// after a delay counted in updates. The owner sets the delay and the direction before the first
// update; the alpha is the owner's to apply.

#include <cstdint>

#include "engine/ui/uisprite.h"

class UIWndSpriteExt : public UIWndSprite
{
public:
    UIWndSpriteExt() = default;

    void Load(const char* file, const char* section) override;
    // Moves the alpha once; children are not updated and the elapsed time stands.
    int Update(int ms) override;

    int mAlphaStart = 0;
    int mAlphaEnd = 0;
    int mAlpha = 255;
    float mAlphaInc = 0.0f;
    int mDelay = 0;          // updates still to wait; negative = none left
    uint8_t mDirection = 0;  // 1 rises to AlphaEnd, 0 falls to it
};
