#include "gui/hud/statisticscup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/timer.h"

namespace {

constexpr int kStepMs = 25;
constexpr int kShakeTime = 300;
constexpr float kScaleFrom = 2.0f;
constexpr float kScaleTo = 1.0f;
constexpr int kFrameTime = 1000;

// -3..2 from the signed upper half of one step of the game's generator.
int shakeOffset()
{
    const int h = static_cast<int16_t>(rndStep() >> 16);
    return h * 3 / 32768;
}

} // namespace

sStatisticsCup::~sStatisticsCup()
{
    if (mAnim) {
        releaseAnimSprite(mAnim);
        delete mAnim;
    }
}

void sStatisticsCup::Init(CSprite* sprite, const sPoint& position, int height, int period)
{
    if (sprite) {
        // One frame, shown for as long as the window stands.
        mAnim = new cAnimation;
        mAnim->mTimeTotal = kFrameTime;
        mAnim->mFrames = 1;
        setAnimSprite(mAnim, sprite);
        mAnim->Set(ANIM_LOOP, true);
        mAnim->Set(ANIM_CENTERED, false);
    }
    // A period under one update would divide by zero.
    mFall = height / std::max(1, period / kStepMs);
    const int time = std::max(1, period);
    mScale.Init(time, kScaleFrom, kScaleTo, false);
    mAlpha.Init(time, 0.0f, 255.0f, false);
    mX = mBaseX = position.x;
    mY = mBaseY = position.y;
}

void sStatisticsCup::Show()
{
    if (!mAnim)
        return;
    mScale.Set(mScale.mDuration, mScale.mFrom, mScale.mTo, false);
    mAlpha.Set(mAlpha.mDuration, mAlpha.mFrom, mAlpha.mTo, false);
    mVisible = true;
}

bool sStatisticsCup::Update(int dt)
{
    if (mVisible && !mScale.mIsStopped) {
        mY += mFall;
        mAlpha.Update(dt);
    }
    if (!mShakeStopped) {
        cTimer::Step(mShakeElapsed, mShakePeriod, mShakeFired, mShakeLoop, mShakeStopped, dt);
        if (!mShakeStopped) {
            mX = mBaseX + shakeOffset();
            mY = mBaseY + shakeOffset();
        }
    }
    if (!mScale.Update(dt))
        return false;
    mBaseX = mX;
    mBaseY = mY;
    mShakeElapsed = 0;
    mShakePeriod = kShakeTime;
    mShakeFired = false;
    mShakeStopped = false;
    return true;
}

void sStatisticsCup::Draw()
{
    if (!mVisible || !mAnim)
        return;
    const int alpha = static_cast<int>(std::lround(mAlpha.mValue));
    CHECK_TEXT(alpha < 256, "alpha < 256");
    mAnim->SetAlpha(std::min(alpha, 255));
    const float s = mScale.mValue;
    drawAnim({mX, mY}, {s, s}, mAnim);
}
