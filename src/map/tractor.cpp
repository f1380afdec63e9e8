// Tractors.

#include "map/tractor.h"

#include <cmath>

#include "engine/core/report.h"
#include "engine/gfx/sprite.h"

// Needs mOrient to be set first, so Setup and the turn in Update call it after changing the
// orientation.
void cTractor::TakeSize()
{
    const CSprite* sprite = Current().Sprite();
    mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
}

void cTractor::Setup(int orient, const sPoint& pos, const sVec2& velocity, int pathLength)
{
    CHECK_TEXT(orient < 2, "orient < 2");
    CHECK_TEXT(pathLength > 0, "pathLength > 0");
    mPos = pos;
    mPosF = {static_cast<float>(pos.x), static_cast<float>(pos.y)};
    // The speed is taken as given: orient only picks the animation, so the caller has to pass a
    // speed whose direction matches it.
    mVelocity = velocity;
    mPathLength = pathLength;
    mOrient = orient;
    mSteps = 0;
    TakeSize();
}

int cTractor::Update(int dt)
{
    mPosF.x += mVelocity.x;
    mPosF.y += mVelocity.y;
    ++mSteps;
    // The path is counted in calls, not in time: with 100 steps at 2 pixels the tractor turns 200
    // pixels away. dt only drives the animation.
    if (mSteps >= mPathLength)
    {
        mVelocity = {-mVelocity.x, -mVelocity.y};
        mSteps = 0;
        mOrient = mOrient == 0 ? 1 : 0;
        TakeSize();
    }
    mPos = {static_cast<int>(std::lround(mPosF.x)), static_cast<int>(std::lround(mPosF.y))};
    updateAnim(&Current(), dt);
    return 0;
}

void cTractor::Draw(const sPoint& pt)
{
    CHECK_TEXT(mOrient < 2, "mOrient < 2");
    drawAnim(pt, {1.0f, 1.0f}, &Current());
}
