/*
 * Turns key events into the press and release of a click, and draws the sprite, then the caption,
 * then the children on top. Both key handlers offer the event to the focused child first and act
 * themselves only if it answers 0. A release counts only in the pressed state, so one that arrives
 * without a press notifies nobody.
 */
#include "engine/ui/uisprite.h"

#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"

#include <cstddef>

int UIWndSprite::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mState == UI_STATE_IGNORE)
        return 0;
    if (UIWnd::OnKeyDown(key, position))
        return 1;
    const bool press = key == UI_KEY_ENTER || (key == UI_KEY_LBUTTON && PointInside(position));
    if (mState != UI_STATE_ACTIVE || !press)
        return 0;
    // The state is written directly, which bypasses any SetState override, so the sound has to be
    // played here by hand.
    mState = UI_STATE_PRESS;
    PlayStateSound(UI_STATE_ACTIVE, UI_STATE_PRESS);
    return 1;
}

int UIWndSprite::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (mState == UI_STATE_IGNORE)
        return 0;
    if (UIWnd::OnKeyUp(key, position))
        return 1;
    const bool release = key == UI_KEY_ENTER || (key == UI_KEY_LBUTTON && PointInside(position));
    if (mState != UI_STATE_PRESS || !release)
        return 0;
    mState = UI_STATE_ACTIVE;
    return Notify(this);
}

int UIWndSprite::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawStateSprite();
    DrawCaption();
    DrawChildren();
    return 0;
}

void UIWndSprite::DrawStateSprite()
{
    CSprite* sprite = StateSprite();
    if (!sprite)
        return;
    const int w = sprite->mWidth, h = sprite->mHeight;
    // A flip bit is passed on as a negative width or height.
    grDraw(mX, mY, FlipX() ? -w : w, FlipY() ? -h : h, sprite, 0, 0, w, h, 0);
}

int UIWndSprite::CaptionX() const { return mXAlign < 0 ? mX : mX + Width() / 2; }

void UIWndSprite::DrawCaption()
{
    if (!mText[0] || !mFont)
        return;
    grTextW(mFont, CaptionX(), mY + Height() / 2, mText, TextStyle(), mXAlign, 0);
}

void UIWndSprite::DrawChildren()
{
    // Drawing a child may change mChildren, which would invalidate iterators into the live vector.
    const std::vector<UIWnd*> children = mChildren;
    for (UIWnd* child : children)
        if (IsLinked(child))
            child->Draw();
}
