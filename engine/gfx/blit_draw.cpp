/*
 * Public sprite draws into the screen. Each call first tells the draw listener, if one is set,
 * then checks its arguments, packs them into an sBlitRequest and submits it to the blitter. The
 * listener therefore also hears of null sprites and of draws that are dropped afterwards. Regions
 * are treated in two ways: drawChecked refuses one that leaves the sprite, while grDrawPart cuts
 * it to fit.
 */
#include "engine/gfx/blit.h"

#include "engine/core/log.h"
#include "engine/gfx/blit_pixel.h"
#include "engine/gfx/display.h"
#include "engine/gfx/drawlistener.h"
#include "engine/gfx/sprite.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void submit(const sBlitRequest& rq)
{
    // One negative size is enough: grBlitStretch handles each axis by its own sign, while grBlit
    // would draw nothing.
    if (rq.mDW < 0 || rq.mDH < 0)
        grBlitStretch(rq);
    else
        grBlit(rq);
}

sBlitRequest makeRequest(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw,
                         int sh, uint32_t colour, int frame)
{
    sBlitRequest rq;
    rq.mMode = mode;
    rq.mDest = grSpriteExt(grGetScreen());
    rq.mX = x;
    rq.mY = y;
    rq.mDW = dw;
    rq.mDH = dh;
    rq.mSource = grSpriteExt(sprite);
    rq.mSX = sx;
    rq.mSY = sy;
    rq.mSW = sw;
    rq.mSH = sh;
    rq.mFrame = frame;
    rq.mColor = colour;
    return rq;
}

void drawChecked(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                 uint32_t colour, int frame)
{
    if (!sprite || dw == 0 || dh == 0 || sw == 0 || sh == 0)
        return;
    // A bad region is logged and the whole draw dropped, not cut: sx 60 with sw 10 on a 64-wide
    // sprite reaches 70. The sums are 64-bit so that large values cannot wrap and pass. Mirroring
    // is asked for through dw and dh only, so a negative sw or sh is refused.
    if (sx < 0 || sy < 0 || int64_t{sx} + sw > sprite->mWidth || int64_t{sy} + sh > sprite->mHeight || sw < 0 ||
        sh < 0)
    {
        logPrintf("WARNING: grDraw() have problem with region (%d,%d,%d,%d) from Sprite(%s, %d, %d).\n", sx, sy, sw,
                  sh, sprite->mFileName.c_str(), sprite->mWidth, sprite->mHeight);
        return;
    }
    submit(makeRequest(mode, x, y, dw, dh, sprite, sx, sy, sw, sh, colour, frame));
}

} // namespace

void grDrawSprite(int x, int y, CSprite* sprite, int frame) { grDrawSpriteMode(GR_MODE_COPY, x, y, sprite, frame); }

void grDrawSpriteMode(sMaterial mode, int x, int y, CSprite* sprite, int frame)
{
    if (gb_DrawListener) grNotifySpriteWhole(mode, x, y, sprite, frame);
    if (!sprite)
        return;
    const int w = sprite->mWidth, h = sprite->mHeight;
    // The region is the whole frame, so it needs no check, and equal source and destination sizes
    // keep it unscaled.
    submit(makeRequest(mode, x, y, w, h, sprite, 0, 0, w, h, GR_COLOR_WHITE, frame));
}

void grDrawPart(int x, int y, int w, int h, CSprite* sprite, int sx, int sy, int frame)
{
    if (gb_DrawListener) grNotifyPart(x, y, w, h, sprite, sx, sy, frame);
    if (!sprite)
        return;
    if (sx < 0 || sy < 0)
    {
        logPrintf("WARNING: grDraw() have problem with region (%d,%d) from Sprite(%s, %d, %d).\n", sx, sy,
                  sprite->mFileName.c_str(), sprite->mWidth, sprite->mHeight);
        return;
    }
    // The region is cut to the frame (fonts draw through here with their own metrics). A cut
    // far side of a mirrored region removes the near side of the destination.
    const int sw = std::min(std::abs(w), std::max(0, sprite->mWidth - sx));
    const int sh = std::min(std::abs(h), std::max(0, sprite->mHeight - sy));
    if (sw == 0 || sh == 0)
        return;
    // With w -10 and six columns left in the sprite, x moves 4 right, so the six fill the right
    // end of the ten.
    if (w < 0)
        x += -w - sw;
    if (h < 0)
        y += -h - sh;
    submit(makeRequest(GR_MODE_COPY, x, y, w < 0 ? -sw : sw, h < 0 ? -sh : sh, sprite, sx, sy, sw, sh,
                       GR_COLOR_WHITE, frame));
}

void grDraw(int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh, int frame)
{
    if (gb_DrawListener) grNotifySprite(GR_MODE_COPY, x, y, dw, dh, sprite, sx, sy, sw, sh, GR_COLOR_WHITE, frame);
    drawChecked(GR_MODE_COPY, x, y, dw, dh, sprite, sx, sy, sw, sh, GR_COLOR_WHITE, frame);
}

void grDrawMode(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                int frame)
{
    if (gb_DrawListener) grNotifySprite(mode, x, y, dw, dh, sprite, sx, sy, sw, sh, GR_COLOR_WHITE, frame);
    drawChecked(mode, x, y, dw, dh, sprite, sx, sy, sw, sh, GR_COLOR_WHITE, frame);
}

void grDrawColor(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                 uint32_t colour, int frame)
{
    if (gb_DrawListener) grNotifySprite(mode, x, y, dw, dh, sprite, sx, sy, sw, sh, colour, frame);
    // Applies to every mode, even one that does not use the colour's alpha, so a colour given
    // without its alpha byte, such as 0x00FF8040, draws nothing.
    if (pxAlpha(colour) < PX_SKIP_ALPHA)
        return;
    drawChecked(mode, x, y, dw, dh, sprite, sx, sy, sw, sh, colour, frame);
}
