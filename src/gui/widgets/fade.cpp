/*
 * Draws a black rectangle over the screen with an alpha taken from a timer that Update advances.
 */
#include "gui/widgets/fade.h"

#include "engine/gfx/blit.h"
#include "engine/ui/uidelete.h"

void cFade::Start(int ms, float from, float to)
{
    mTimer.Set(ms, from, to, false);
    // Without it DrawnAlpha gives -1 once the timer stops, and the veil vanishes.
    mHold = 1;
}

int cFade::Update(int ms)
{
    cUIDispatch dispatch;
    return mTimer.Update(ms) ? 1 : 0;
}

int cFade::DrawnAlpha() const
{
    if (mHidden || (mTimer.mIsStopped && !mHold))
        return -1;
    int alpha = static_cast<int>(mTimer.mValue);
    if (alpha > 255)
        alpha = 255;
    if (alpha < 0)
        alpha = 0;
    return alpha;
}

int cFade::Draw()
{
    cUIDispatch dispatch;
    const int alpha = DrawnAlpha();
    // The blitter fills alpha 0 opaque: a clear veil must not be drawn at all.
    if (alpha <= 0)
        return 0;
    // The colour bits stay zero, so alpha 128 gives 0x80000000, half-clear black.
    grFillRect(0, 0, 1024, 768, static_cast<uint32_t>(alpha) << 24);
    return 0;
}
