// Rain puddles.

#include "map/puddle.h"

#include <cmath>

#include "engine/gfx/sprite.h"
#include "tables/balance.h"

int cPuddle::sLifeTime = 0;
int cPuddle::sAppearTime = 0;

// Has to run before the first Start, which takes its fade time from sAppearTime.
void cPuddle::InitStatics()
{
    sLifeTime = GetBalanceInt("weather", "puddleLifeTime");
    sAppearTime = GetBalanceInt("weather", "puddleAppearTime");
}

void cPuddle::Start(int life, const cAnimation* anim)
{
    // The life runs alongside the fade in, and the fade out comes after it: a life of 5000 with an
    // appear time of 500 lasts about 5500 ms.
    mLife.Start(life, false);
    mAlpha.Set(sAppearTime, 1.0f, 254.0f, false);
    mAnim = anim ? *anim : cAnimation();
    mAnim.mStyle = PUDDLE_STYLE;
    resetAnim(&mAnim);
    const CSprite* sprite = mAnim.Sprite();
    mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
}

int cPuddle::Update(int dt)
{
    updateAnim(&mAnim, dt);
    // The end of the fade in does not count, because the life is still running then.
    if (mAlpha.Update(dt) && mLife.mIsStopped)
        return 1;
    if (mLife.mIsStopped)
        return 0;
    if (mLife.Update(dt))
        mAlpha.Set(sAppearTime, 254.0f, 1.0f, false);
    return 0;
}

void cPuddle::Draw(const sPoint& pt)
{
    mAnim.SetAlpha(static_cast<int>(std::lround(mAlpha.mValue)));
    drawAnim(pt, {1.0f, 1.0f}, &mAnim);
}

void cPuddle::Reset()
{
    mAnim = cAnimation();
    mAlpha = cValueTimer();
    mLife = cTimer();
    mPos = {};
    mSize = {};
}
