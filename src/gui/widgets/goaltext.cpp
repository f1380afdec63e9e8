/*
 * Draws a caption in plain white or, after OnCommand switches the highlight on, in a grey level
 * through another blend mode.
 */
#include "gui/widgets/goaltext.h"

#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"

int UIGoalText::OnCommand(int a, int b, int)
{
    mHighlighted = a != 0;
    // Switching off leaves the last level in place.
    if (a)
        mLevel = b;
    return 0;
}

uint32_t UIGoalText::TextColor() const
{
    if (!mHighlighted)
        return 0xFFFFFFFF;
    const uint32_t level = mLevel > 255 ? 255u : mLevel < 0 ? 0u : static_cast<uint32_t>(mLevel);
    // The level fills all four bytes, alpha included: 128 gives 0x80808080.
    return level << 24 | level << 16 | level << 8 | level;
}

int UIGoalText::Draw()
{
    cUIDispatch dispatch;
    if (mHidden || !mText[0] || !mFont)
        return 0;
    const int x = mXAlign < 0 ? mX : mX + Width() / 2;
    const int y = mY + Height() / 2;
    const uint32_t mode = mHighlighted ? GOAL_TEXT_MODE_TINT : GOAL_TEXT_MODE_PLAIN;
    grTextScaledW(sMaterial(mode), mFont, x, y, 1.0f, 1.0f, mText, TextColor(), TextStyle(), mXAlign, 0);
    return 0;
}
