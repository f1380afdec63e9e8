// Ships.

#include "map/ship.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"

// The size follows the sprite of the current animation, so this must run again after each change
// of mOrient; without a sprite the size is zero.
void cShip::TakeSize()
{
    const CSprite* sprite = Current().Sprite();
    mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
}

void cShip::Setup(int orient, const sPoint& pos, const sVec2& velocity, int pathLength, int type)
{
    CHECK_TEXT(orient < 4, "orient < 4");
    CHECK_TEXT(pathLength > 0, "pathLength > 0");
    mPos = pos;
    mPosF = {static_cast<float>(pos.x), static_cast<float>(pos.y)};
    mVelocity = velocity;
    // Callers pass the speed for sailing right: an x of 2 becomes -2 for a ship that starts to the
    // left.
    if (orient == 0)
        mVelocity.x = -mVelocity.x;
    mPathLength = pathLength;
    mSteps = 0;
    mOrient = orient;
    // Up and down are only pictures: the ship still sails left and right.
    CHECK_TEXT(orient < 2, "orient < 2");
    TakeSize();
    mType = type;
    mPause = cTimer();
}

int cShip::Update(int dt)
{
    if (!mPause.mIsStopped)
    {
        mPause.Update(dt);
        if (!mPause.mIsStopped)
            return 0;
    }
    // The speed is added once per call and not scaled by dt. mPosF keeps the fractions that the
    // rounding into mPos would lose.
    mPosF.x += mVelocity.x;
    mPosF.y += mVelocity.y;
    ++mSteps;
    if (mSteps >= mPathLength)
    {
        mVelocity = {-mVelocity.x, -mVelocity.y};
        mSteps = 0;
        mOrient = mOrient == 0 ? 1 : 0;
        TakeSize();
        // A draw of 16384 gives 4000 + 10000 = 14000. A ship set up with orientation 0 pauses
        // where it started, one with orientation 1 at the far end.
        if (mType == SHIP_TYPE_PAUSING && mOrient == 0)
            mPause.Start(SHIP_PAUSE_MIN + SHIP_PAUSE_RANGE * rndNext15() / 32768, false);
    }
    mPos = {static_cast<int>(std::lround(mPosF.x)), static_cast<int>(std::lround(mPosF.y))};
    updateAnim(&Current(), dt);
    return 0;
}

void cShip::Draw(const sPoint& pt)
{
    CHECK_TEXT(mOrient < 2, "mOrient < 2");
    drawAnim(pt, {1.0f, 1.0f}, &Current());
}
