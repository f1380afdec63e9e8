/*
 * Runs a slider whose value is set by click, drag or arrow keys, and draws a track split at that
 * value. The input handlers and the key repeat in Update report through Notify, while SetValue
 * alone does not. Child 1 gives the filled part, child 0 the rest and child 2 the knob.
 */
#include "engine/ui/uiprogress.h"

#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"

#include <cmath>
#include <cstdlib>

namespace {

CSprite* spriteOf(const UIWnd* item, int state)
{
    return item && state < UI_STATES ? item->mSprites[state] : nullptr;
}

} // namespace

void UIProgress::SetValue(float value)
{
    mValue = !(value > 0.0f) ? 0.0f : value > 1.0f ? 1.0f : value; // NaN gives 0
}

float UIProgress::ValueAt(int position) const
{
    if (mXs == 0)
        return mValue;
    // With mX = 100 and mXs = 200, a pointer at 150 gives 0.25. Beyond the edges the result leaves
    // 0..1, and the callers clamp it.
    return static_cast<float>(uiPointX(position) - mX) / mXs;
}

int UIProgress::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mState != UI_STATE_ACTIVE)
        return 0;
    switch (key) {
    case UI_KEY_LBUTTON: mValue = ValueAt(position); break;
    case UI_KEY_LEFT:
        // mRepeat stores the time of the last step with the direction as its sign, negative for
        // left; 0 means no repeat.
        mRepeat = -mElapsed;
        mValue -= UI_PROGRESS_STEP;
        break;
    case UI_KEY_RIGHT:
        mRepeat = mElapsed;
        mValue += UI_PROGRESS_STEP;
        break;
    default: return 0;
    }
    // Snapping makes the exact ends reachable: 0.015 becomes 0 and 0.985 becomes 1. It also
    // catches values outside the range.
    if (mValue < 0.02f)
        mValue = 0.0f;
    else if (mValue > 0.98f)
        mValue = 1.0f;
    Notify(this);
    // While this state lasts, the test at the top refuses further key-down calls, so a held arrow
    // moves the value only through Update.
    UIWnd::SetState(UI_STATE_PRESS);
    return 1;
}

int UIProgress::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (key == UI_KEY_LEFT || key == UI_KEY_RIGHT)
        mRepeat = 0;
    return UISwitch::OnKeyUp(key, position);
}

int UIProgress::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (buttons == 1)
        mValue = ValueAt(position);
    SetValue(mValue);
    Notify(this);
    return 1;
}

int UIProgress::Update(int ms)
{
    cUIDispatch dispatch;
    if (mRepeat != 0) {
        // Counts whole intervals, so a long frame applies several steps at once: 2.5 intervals
        // give 2.
        int steps = (mElapsed - std::abs(mRepeat)) / UI_PROGRESS_REPEAT_MS;
        if (mRepeat < 0)
            steps = -steps;
        if (steps != 0) {
            SetValue(mValue + steps * UI_PROGRESS_STEP);
            mRepeat = mRepeat < 0 ? -mElapsed : mElapsed;
            Notify(this);
        }
    }
    return UISwitch::Update(ms);
}

int UIProgress::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawStateSprite();
    // Without child 1, child 0 supplies the track width; without either, only the state sprite is
    // drawn.
    const UIWnd* fill = Child(1) ? Child(1) : Child(0);
    if (!fill)
        return 0;
    const UIWnd* knob = Child(2);
    // Half the knob's width is kept free: a fill of 200 with a knob of 20 gives a range of 190, so
    // 0.5 splits the track at 95.
    const int range = knob ? fill->mXs - knob->mXs / 2 : fill->mXs;
    DrawTrack(static_cast<int>(std::lround(mValue * range)));
    return 0;
}

void UIProgress::DrawTrack(int filled)
{
    if (const UIWnd* item = Child(1))
        if (CSprite* sprite = spriteOf(item, mState))
            grDrawPart(item->mX, item->mY + mYs / 2 - sprite->mHeight / 2, filled, sprite->mHeight, sprite, 0, 0, 0);
    // The rest begins at the split on screen and in its sprite alike, so both parts line up as one
    // track.
    if (const UIWnd* item = Child(0))
        if (CSprite* sprite = spriteOf(item, mState))
            grDrawPart(item->mX + filled, item->mY + mYs / 2 - sprite->mHeight / 2, mXs - filled, sprite->mHeight,
                       sprite, filled, 0, 0);
    if (const UIWnd* knob = Child(2))
        grDrawSprite(knob->mX + filled - knob->mXs / 4, mYs / 2 + knob->mY - knob->mYs / 2, spriteOf(knob, mState), 0);
}
