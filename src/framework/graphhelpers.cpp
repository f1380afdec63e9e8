/*
 * Draws panel frames and quad outlines, sets the draw style of animations, and runs a player that
 * repeats an animation after a pause. The frame functions place corners by their own sizes and
 * stretch the edge sprites over what is left between them. The player is set up once by
 * startAnimPeriodic, advanced by updateAnimBlink and drawn by drawAnimPeriodic, with all its state
 * in the caller's sAnimPlayer. The tint used by the colour style is the one value shared across
 * calls.
 */
#include "framework/graphhelpers.h"

#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"

namespace {

// A null sprite counts as size 0, so a frame without some piece lets its neighbours stretch into
// that room.
int widthOf(const CSprite* s) { return s ? s->mWidth : 0; }
int heightOf(const CSprite* s) { return s ? s->mHeight : 0; }

// Draws the whole first frame of a sprite into x, y, dw, dh (a negative size mirrors).
void drawStretched(uint32_t mode, uint32_t colour, int x, int y, int dw, int dh, CSprite* s)
{
    if (s)
        grDrawColor(mode, x, y, dw, dh, s, 0, 0, s->mWidth, s->mHeight, colour, 0);
}

sColor& tint()
{
    // Opaque white until setAnimTintColor is called.
    static sColor colour(255, 255, 255, 255);
    return colour;
}

} // namespace

void drawFrameTiled(const sPoint& pos, const sPoint& size, CSprite* tl, CSprite* tr, CSprite* bl, CSprite* br,
                    CSprite* h, CSprite* v)
{
    const int x = pos.x, y = pos.y, w = size.x, hh = size.y;
    grDrawSprite(x, y, tl, 0);
    grDrawSprite(x + w - widthOf(tr), y, tr, 0);
    grDrawSprite(x, y + hh - heightOf(bl), bl, 0);
    grDrawSprite(x + w - widthOf(br), y + hh - heightOf(br), br, 0);
    const uint32_t mode = GR_MODE_COPY, white = GR_COLOR_WHITE;
    // Each edge spans the frame minus its two corners: a 100 wide frame with 10 wide corners
    // leaves 80, starting at x + 10.
    drawStretched(mode, white, x + widthOf(bl), y + hh - heightOf(h), w - widthOf(br) - widthOf(bl), heightOf(h), h);
    drawStretched(mode, white, x + widthOf(tl), y, w - widthOf(tr) - widthOf(tl), -heightOf(h), h);
    drawStretched(mode, white, x, y + heightOf(tl), widthOf(v), hh - heightOf(bl) - heightOf(tl), v);
    drawStretched(mode, white, x + w - widthOf(v), y + heightOf(tr), -widthOf(v), hh - heightOf(br) - heightOf(tr),
                  v);
}

void drawFrame9(const sPoint& pos, const sPoint& size, CSprite* tl, CSprite* tr, CSprite* bl, CSprite* br,
                CSprite* top, CSprite* bottom, CSprite* left, CSprite* right, uint32_t fill, int alpha)
{
    const int x = pos.x, y = pos.y, w = size.x, h = size.y;
    const uint32_t a = static_cast<uint32_t>(alpha) & 0xFF;
    // Copies the alpha into all four bytes: 128 gives 0x80808080. The mask above keeps the low
    // byte only, so 256 would act as 0.
    const uint32_t colour = a * 0x01010101u;
    const uint32_t mode = GR_MODE_ALPHA;
    drawStretched(mode, colour, x, y, widthOf(tl), heightOf(tl), tl);
    drawStretched(mode, colour, x + w - widthOf(tr), y, widthOf(tr), heightOf(tr), tr);
    drawStretched(mode, colour, x, y + h - heightOf(bl), widthOf(bl), heightOf(bl), bl);
    drawStretched(mode, colour, x + w - widthOf(br), y + h - heightOf(br), widthOf(br), heightOf(br), br);
    drawStretched(mode, colour, x + widthOf(tl), y, w - widthOf(tr) - widthOf(tl), heightOf(top), top);
    drawStretched(mode, colour, x + widthOf(bl), y + h - heightOf(bottom), w - widthOf(br) - widthOf(bl),
                  heightOf(bottom), bottom);
    drawStretched(mode, colour, x, y + heightOf(tl), widthOf(left), h - heightOf(bl) - heightOf(tl), left);
    drawStretched(mode, colour, x + w - widthOf(right), y + heightOf(tr), widthOf(right),
                  h - heightOf(br) - heightOf(tr), right);
    // Takes the far corner, not a size. The inset comes from the edge sprites, so where a corner
    // sprite is thicker than the edges, this later fill is drawn over its inner part.
    grFillRect(x + widthOf(left), y + heightOf(top), x + w - widthOf(right), y + h - heightOf(bottom),
               a << 24 | (fill & 0x00FFFFFF));
}

void drawQuadLines(const sPoint* points)
{
    if (!ASSERT(points != 0))
        return;
    for (int i = 0; i < 4; ++i) {
        const sPoint& a = points[i];
        const sPoint& b = points[(i + 1) % 4];
        grLine(a.x, a.y, b.x, b.y, QUAD_LINES_COLOR);
    }
}

void setAnimTintColor(const sColor& colour) { tint() = colour; }

sColor getAnimTintColor() { return tint(); }

void setAnimStyleNormal(cAnimation* anim)
{
    if (!ASSERT(anim != 0))
        return;
    // Each of the three presets writes style, colour and alpha together, so switching between them
    // leaves nothing behind from the previous one.
    anim->mStyle = ANIM_STYLE_NORMAL;
    anim->mColor = GR_COLOR_WHITE;
    anim->mAlpha = 255;
}

void setAnimStyleColor(cAnimation* anim)
{
    if (!ASSERT(anim != 0))
        return;
    // The tint is read at this moment; a later setAnimTintColor does not reach animations already
    // styled.
    const sColor colour = tint();
    anim->mStyle = ANIM_STYLE_COLOR;
    anim->mColor = colour.Argb();
    anim->mAlpha = colour.mAlpha;
}

void setAnimStyleHighlight(cAnimation* anim)
{
    if (!ASSERT(anim != 0))
        return;
    anim->mStyle = ANIM_STYLE_HIGHLIGHT;
    anim->mColor = ANIM_HIGHLIGHT_COLOR;
    anim->mAlpha = 200;
}

void startAnimPeriodic(const sPoint& position, sAnimPlayer& player, const cAnimation* anim, int period,
                       bool pingPong, bool hideIdle)
{
    ASSERT(period > 0);
    player.mAnim = anim ? *anim : cAnimation();
    // drawAnimPeriodic tests this flag, so a player with mHideIdle stays invisible during its
    // first wait.
    player.mAnim.mFinished = true;
    player.mX = position.x;
    player.mY = position.y;
    player.mPeriod = period;
    player.mElapsed = 0;
    // mSuppress is not touched here and keeps what the owner set.
    player.mArmed = false;
    player.mPlaying = false;
    player.mPingPong = pingPong;
    player.mHideIdle = hideIdle;
}

namespace {

void playStep(int dt, sAnimPlayer& player)
{
    cAnimation& anim = player.mAnim;
    updateAnim(&anim, dt);
    if (!anim.mFinished)
        return;
    // ANIM_REVERSE marks which leg is running: the end of the forward leg sets it and keeps
    // mPlaying on, the end of the reverse leg falls through.
    if (player.mPingPong && !anim.Has(ANIM_REVERSE)) {
        anim.Set(ANIM_REVERSE, true); // the way back
        resetAnim(&anim);
        return;
    }
    // Cleared so that the next play starts forward again; the wait then counts from zero.
    anim.Set(ANIM_REVERSE, false);
    player.mArmed = false;
    player.mElapsed = 0;
    player.mPlaying = false;
}

} // namespace

// One step of waiting, armed or playing per call. With a period of 1000 and dt 300, the fourth
// call reaches 1200 and arms, the fifth switches to playing, and the sixth is the first to advance
// the animation.
void updateAnimBlink(int dt, sAnimPlayer& player)
{
    if (player.mPlaying) {
        playStep(dt, player);
    } else if (player.mArmed) {
        player.mArmed = false;
        // A suppressed play costs a whole new wait. The flag is not cleared here, so plays are
        // skipped until the owner resets it.
        if (player.mSuppress)
            player.mElapsed = 0;
        else
            player.mPlaying = true;
    } else {
        player.mElapsed += dt;
        if (player.mElapsed >= player.mPeriod) {
            player.mArmed = true;
            resetAnim(&player.mAnim);
        }
    }
}

void drawAnimPeriodic(sAnimPlayer& player)
{
    if (player.mHideIdle && player.mAnim.mFinished)
        return;
    drawAnim({player.mX, player.mY}, {1.0f, 1.0f}, &player.mAnim);
}
