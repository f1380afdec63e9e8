/*
 * Draws a button of variable width: the two ends keep their own width and the middle takes what is
 * left. Draw lays down body, caption and prompt in that order, so later parts cover earlier ones.
 */
#include "engine/ui/uibuttonie.h"

#include "engine/core/ini.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"

#include <string>

namespace {

// The column order must match the state values, because DrawBody picks an end by adding mState to
// the side's first slot.
const char* const kEndKeys[2][UI_STATES] = {
    {"leftignore", "leftnormal", "leftactive", "leftpress"},
    {"rightignore", "rightnormal", "rightactive", "rightpress"},
};

// A missing end counts as width 0, so the middle then reaches that edge.
int widthOf(const CSprite* sprite) { return sprite ? sprite->mWidth : 0; }

} // namespace

void UIWndButtonIE::Load(const char* file, const char* section)
{
    UIWndButtonPrompt::Load(file, section);
    LoadEnds(file, section);
}

void UIWndButtonIE::LoadEnds(const char* file, const char* section)
{
    for (int side = 0; side < 2; ++side)
        for (int s = 0; s < UI_STATES; ++s) {
            const std::string name = iniGetString(file, section, kEndKeys[side][s]);
            // The slot is the side's base plus the state: "rightactive" goes to 8 + 2 = 10.
            LoadSprite((side ? UI_SPRITE_RIGHT : UI_SPRITE_LEFT) + s, name.c_str());
        }
}

void UIWndButtonIE::DrawBody()
{
    // State 4 would take the left end from slot 8, which belongs to the right side.
    if (mState >= UI_STATES)
        return;
    CSprite* left = mSprites[UI_SPRITE_LEFT + mState];
    CSprite* right = mSprites[UI_SPRITE_RIGHT + mState];
    const int lw = widthOf(left), rw = widthOf(right);
    if (CSprite* middle = StateSprite()) {
        // A width of 200 with ends of 20 and 30 leaves 150 for the middle; mirroring is passed on
        // as a negated size.
        const int w = Width() - lw - rw, h = middle->mHeight;
        grDraw(mX + lw, mY, FlipX() ? -w : w, FlipY() ? -h : h, middle, 0, 0, middle->mWidth, h, 0);
    }
    grDrawSprite(mX, mY, left, 0);
    grDrawSprite(mX + Width() - rw, mY, right, 0);
}

int UIWndButtonIE::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawBody();
    DrawCaption();
    DrawPrompt();
    return 0;
}
