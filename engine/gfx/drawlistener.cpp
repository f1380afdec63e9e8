#include "engine/gfx/drawlistener.h"

#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"

#include <cstdlib>

IDrawListener* gb_DrawListener = nullptr;

namespace {

sClipRect screenClip() { return grClipRect(grGetScreen()); }

float ratio(int to, int from) { return from == 0 ? 0.0f : static_cast<float>(to) / static_cast<float>(from); }

void notifyText(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char* text,
                const char16_t* textW, uint32_t colour, int state, int hAlign, int vAlign)
{
    if (!gb_DrawListener)
        return;
    sDrawText d;
    d.mFont = font;
    d.mX = x;
    d.mY = y;
    d.mText = text;
    d.mTextW = textW;
    d.mState = state;
    d.mPage = font && font->Height() > 0 ? font->PageRow(state) / font->Height() : 0;
    d.mHAlign = hAlign;
    d.mVAlign = vAlign;
    d.mMaterial = mode.Value();
    d.mColor = colour;
    d.mScaleX = sx;
    d.mScaleY = sy;
    d.mClip = screenClip();
    gb_DrawListener->OnText(d);
}

} // namespace

IDrawListener* grSetDrawListener(IDrawListener* listener)
{
    IDrawListener* old = gb_DrawListener;
    gb_DrawListener = listener;
    return old;
}

void grNotifySprite(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                    uint32_t colour, int frame)
{
    // Text draws its glyphs through the sprite draws; the text notice already told them.
    if (!gb_DrawListener || (sprite && grSpriteExt(sprite)->mKind == SPRITE_KIND_FONT))
        return;
    sDrawSprite d;
    d.mSprite = sprite;
    d.mFrame = frame;
    d.mX = x;
    d.mY = y;
    d.mW = dw;
    d.mH = dh;
    d.mSX = sx;
    d.mSY = sy;
    d.mSW = sw;
    d.mSH = sh;
    d.mMaterial = mode.Value();
    d.mColor = colour;
    d.mScaleX = ratio(dw, sw);
    d.mScaleY = ratio(dh, sh);
    d.mClip = screenClip();
    gb_DrawListener->OnSprite(d);
}

void grNotifySpriteWhole(sMaterial mode, int x, int y, CSprite* sprite, int frame)
{
    const int w = sprite ? sprite->mWidth : 0, h = sprite ? sprite->mHeight : 0;
    grNotifySprite(mode, x, y, w, h, sprite, 0, 0, w, h, GR_COLOR_WHITE, frame);
}

void grNotifyPart(int x, int y, int w, int h, CSprite* sprite, int sx, int sy, int frame)
{
    grNotifySprite(GR_MODE_COPY, x, y, w, h, sprite, sx, sy, std::abs(w), std::abs(h), GR_COLOR_WHITE, frame);
}

void grNotifyFill(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (gb_DrawListener)
        gb_DrawListener->OnFill({x1, y1, x2, y2, colour, screenClip()});
}

void grNotifyLine(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (gb_DrawListener)
        gb_DrawListener->OnLine({x1, y1, x2, y2, colour, screenClip()});
}

void grNotifyTriangle(sMaterial mode, float x0, float y0, float x1, float y1, float x2, float y2, CSprite* sprite,
                      float u0, float v0, float u1, float v1, float u2, float v2, const uint32_t* colour, int frame)
{
    if (!gb_DrawListener)
        return;
    sDrawTriangle d;
    d.mSprite = sprite;
    d.mFrame = frame;
    d.mMaterial = mode.Value();
    const float xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2}, us[3] = {u0, u1, u2}, vs[3] = {v0, v1, v2};
    for (int i = 0; i < 3; ++i)
    {
        d.mX[i] = xs[i];
        d.mY[i] = ys[i];
        d.mU[i] = us[i];
        d.mV[i] = vs[i];
    }
    d.mColor = colour ? *colour : 0;
    d.mClip = screenClip();
    gb_DrawListener->OnTriangle(d);
}

void grNotifyText(CGraphFont* font, int x, int y, const char* text, int state, int hAlign, int vAlign)
{
    notifyText(GR_MODE_COPY, font, x, y, 1.0f, 1.0f, text, nullptr, GR_COLOR_WHITE, state, hAlign, vAlign);
}

void grNotifyText(CGraphFont* font, int x, int y, const char16_t* text, int state, int hAlign, int vAlign)
{
    notifyText(GR_MODE_COPY, font, x, y, 1.0f, 1.0f, nullptr, text, GR_COLOR_WHITE, state, hAlign, vAlign);
}

void grNotifyText(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char* text,
                  uint32_t colour, int state, int hAlign, int vAlign)
{
    notifyText(mode, font, x, y, sx, sy, text, nullptr, colour, state, hAlign, vAlign);
}

void grNotifyText(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char16_t* text,
                  uint32_t colour, int state, int hAlign, int vAlign)
{
    notifyText(mode, font, x, y, sx, sy, nullptr, text, colour, state, hAlign, vAlign);
}
