#pragma once
// Flying items that windows embed in their own records: a text that grows and fades, and a sprite
// that flies between two points while it grows.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/valuetimer.h"

class CGraphFont;
class CSprite;

constexpr int FLYING_TEXT_MAX = 30; // 29 characters and the terminator

struct sFlyingText {
    uint8_t mIsActive = 0;
    int mX = 0;
    int mY = 0;
    cValueTimer mAlpha;
    cValueTimer mScale;
    CGraphFont* mFont = nullptr;
    char16_t mText[FLYING_TEXT_MAX] = {};
    int mHAlign = 0;
};

struct sFlyingSprite {
    CSprite* mSprite = nullptr;
    cValueTimer mX;
    cValueTimer mY;
    cValueTimer mScale;
    uint8_t mIsActive = 0;
};

// A text of 30 characters or more is reported and cut to 29.
void InitFlyingText(CGraphFont* font, const char16_t* text, sFlyingText* record, int x, int y, int hAlign);
void StartFlyingText(sFlyingText* record);
void UpdateFlyingText(sFlyingText* record, int dt);
void DrawFlyingText(sFlyingText* record);

void StartFlyingMove(sFlyingSprite* record, const sPoint& from, const sPoint& to);
// True in the update in which the flight ends.
bool UpdateFlyingSprite(sFlyingSprite* record, int dt);
void DrawFlyingSprite(sFlyingSprite* record);

// Releases the sprite the reference holds, if any, and clears the reference.
void releaseSpritePtr(CSprite*& sprite);
