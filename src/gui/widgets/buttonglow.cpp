/*
 * Runs a scale through two timed stages and draws an animation at it; Start arms the state, Update
 * moves it on and Draw just reads it.
 */
#include "gui/widgets/buttonglow.h"

#include "engine/core/report.h"
#include "framework/animation.h"

void ButtonGlow::Start(cAnimation* anim, ButtonGlow& glow, float a, float b, float c)
{
    ASSERT(anim != 0);
    if (glow.mFinished)
        return;
    glow.mAnim = anim;
    glow.mScale.Set(BUTTON_GLOW_GROW_MS, BUTTON_GLOW_SHRINK_MS, a, b, c);
    glow.mStarted = true;
}

void ButtonGlow::Update(ButtonGlow& glow, int dt)
{
    if (!glow.mStarted || glow.mFinished)
        return;
    cValueTimer& grow = glow.mScale.mStage1;
    cValueTimer& shrink = glow.mScale.mStage2;
    if (!grow.mIsStopped) {
        // The second stage takes over in the update the first one ends, so there is no pause.
        if (grow.Update(dt)) {
            grow.mIsStopped = true;
            // Setting the stage to its own values starts it. Time left over is not carried across:
            // a first update of 400 ms ends the growth, and the shrinking still takes its full 100
            // ms.
            shrink.Set(shrink.mDuration, shrink.mFrom, shrink.mTo, false);
        }
        return;
    }
    if (shrink.Update(dt))
        glow.mFinished = true;
}

void ButtonGlow::Draw(ButtonGlow& glow, const sPoint& point)
{
    if (!glow.mStarted || glow.mFinished || !glow.mAnim)
        return;
    const float scale = glow.mScale.Get();
    drawAnim(point, sVec2{scale, scale}, glow.mAnim);
}
