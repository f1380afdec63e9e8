#pragma once
// Window frames drawn from border sprites: UIFrame, corners and edges each from its own sprite
// around a tinted fill, and UIBorderFrame, corners with one horizontal and one vertical edge that
// the frame mirrors for the opposite sides.

#include "gui/widgets/basemenu.h"

class CSprite;

enum eFrameSprite { FRAME_LEFT_UP, FRAME_RIGHT_UP, FRAME_LEFT_DOWN, FRAME_RIGHT_DOWN, FRAME_UP, FRAME_DOWN,
                    FRAME_LEFT, FRAME_RIGHT, FRAME_SPRITES };

// The sprite named by a key of a section; a key without a sprite shows the data error box and
// gives null.
CSprite* loadFrameSprite(const char* file, const char* section, const char* key);
// Loads the named sprites of a section into slots, each as loadFrameSprite does.
void loadFrameSprites(CSprite** slots, const char* const* keys, int count, const char* file, const char* section);
void releaseFrameSprites(CSprite** slots, int count);

class UIFrame : public UIBaseMenu
{
public:
    UIFrame() = default;
    ~UIFrame() override;

    void Load(const char* file, const char* section) override;
    int Draw() override;

    CSprite* mFrame[FRAME_SPRITES] = {};
    uint8_t mB = 0;
    uint8_t mG = 0;
    uint8_t mR = 0;
    uint8_t mColorAlpha = 255;
    int mAlpha = 255;
};

enum eBorderSprite { BORDER_LEFT_UP, BORDER_RIGHT_UP, BORDER_LEFT_DOWN, BORDER_RIGHT_DOWN, BORDER_RIGHT, BORDER_UP,
                     BORDER_SPRITES };

class UIBorderFrame : public UIBaseMenu
{
public:
    UIBorderFrame() = default;
    ~UIBorderFrame() override;

    void Load(const char* file, const char* section) override;
    int Draw() override;

    CSprite* mBorder[BORDER_SPRITES] = {};
};
