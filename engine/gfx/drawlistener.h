#pragma once
// A listener told every draw call as it was made (before any check or clipping), so tests can see
// what is drawn where without reading pixels. Null in the game: each draw pays one pointer test.

#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"

#include <cstdint>

class CSprite;
class CGraphFont;

// A sprite draw. Draws of a font's image are left out: they are the glyphs of a text draw, which
// is told itself.
struct sDrawSprite {
    CSprite* mSprite = nullptr;
    int mFrame = 0;
    int mX = 0, mY = 0, mW = 0, mH = 0;      // destination; a negative size mirrors
    int mSX = 0, mSY = 0, mSW = 0, mSH = 0;  // source rectangle
    uint32_t mMaterial = 0;
    uint32_t mColor = 0;
    float mScaleX = 1.0f, mScaleY = 1.0f;    // destination size over source size (0 for an empty source)
    sClipRect mClip;                         // the screen's clip at the call
};

// A fill (x2, y2 exclusive) or a line (end point excluded).
struct sDrawRect {
    int mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
    uint32_t mColor = 0;
    sClipRect mClip;
};

struct sDrawTriangle {
    CSprite* mSprite = nullptr;
    int mFrame = 0;
    uint32_t mMaterial = 0;
    float mX[3] = {}, mY[3] = {}, mU[3] = {}, mV[3] = {};
    uint32_t mColor = 0;  // 0 when no colour was given
    sClipRect mClip;
};

// A text draw; mText or mTextW holds the text (the other is null), valid only during the call.
struct sDrawText {
    CGraphFont* mFont = nullptr;
    int mX = 0, mY = 0;
    const char* mText = nullptr;
    const char16_t* mTextW = nullptr;
    int mState = 0;  // the widget state asked for
    int mPage = 0;   // the font page that state draws
    int mHAlign = 0, mVAlign = 0;
    uint32_t mMaterial = 0;
    uint32_t mColor = 0;
    float mScaleX = 1.0f, mScaleY = 1.0f;
    sClipRect mClip;
};

class IDrawListener
{
public:
    virtual ~IDrawListener() = default;
    virtual void OnSprite(const sDrawSprite& draw) = 0;
    virtual void OnFill(const sDrawRect& draw) = 0;
    virtual void OnLine(const sDrawRect& draw) = 0;
    virtual void OnTriangle(const sDrawTriangle& draw) = 0;
    virtual void OnText(const sDrawText& draw) = 0;
};

// The draw functions test this pointer and only then call the matching notice below.
extern IDrawListener* gb_DrawListener;

// Installs a listener (null for none) and returns the one it replaces.
IDrawListener* grSetDrawListener(IDrawListener* listener);

void grNotifySprite(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                    uint32_t colour, int frame);
// The whole sprite, unscaled, in white.
void grNotifySpriteWhole(sMaterial mode, int x, int y, CSprite* sprite, int frame);
// An unscaled region in the copy mode and white; a negative w or h mirrors.
void grNotifyPart(int x, int y, int w, int h, CSprite* sprite, int sx, int sy, int frame);
void grNotifyFill(int x1, int y1, int x2, int y2, uint32_t colour);
void grNotifyLine(int x1, int y1, int x2, int y2, uint32_t colour);
void grNotifyTriangle(sMaterial mode, float x0, float y0, float x1, float y1, float x2, float y2, CSprite* sprite,
                      float u0, float v0, float u1, float v1, float u2, float v2, const uint32_t* colour, int frame);
// Plain text: the copy mode, white, scale 1.
void grNotifyText(CGraphFont* font, int x, int y, const char* text, int state, int hAlign, int vAlign);
void grNotifyText(CGraphFont* font, int x, int y, const char16_t* text, int state, int hAlign, int vAlign);
void grNotifyText(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char* text,
                  uint32_t colour, int state, int hAlign, int vAlign);
void grNotifyText(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char16_t* text,
                  uint32_t colour, int state, int hAlign, int vAlign);
