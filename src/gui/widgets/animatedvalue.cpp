/*
 * Moves a value towards its target by a fixed step per update, once a delay has run out.
 */
#include "gui/widgets/animatedvalue.h"

bool cAnimatedValue::Update(int dt)
{
    if (!mDelay.mIsStopped) {
        if (mDelay.Update(dt) && !mDelay.mIsLoop)
            mDelay.mIsStopped = true;
        return false;
    }
    mValue += mStep;
    // Clamping makes the final comparison exact: 9.5 plus 1.0 with target 10.0 ends on 10.0.
    if (mStep > 0.0f && mValue > mTarget)
        mValue = mTarget;
    else if (mStep < 0.0f && mValue < mTarget)
        mValue = mTarget;
    return mValue == mTarget;
}
