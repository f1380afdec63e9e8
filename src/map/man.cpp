/*
 * Walks a man through the modes of mMode: out along the path, at the building, back along the
 * path, to his starting point, at the car. StartWalk begins the walk and ReturnToCar the way back;
 * between them Update moves him one step per call, and NextWaypoint picks the next target whenever
 * StepTo reports an arrival. SetDirection turns each target into a velocity and an animation slot.
 * The exact position is mPosF, and the whole-pixel position is cut from it.
 */
#include "map/man.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/events.h"
#include "map/car.h"
#include "tables/balance.h"

namespace {

sPoint truncated(const sVec2& v) { return {int(v.x), int(v.y)}; }

sVec2 toVec(const sPoint& p) { return {float(p.x), float(p.y)}; }

float squaredDistance(const sVec2& a, const sVec2& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// One step of the game's generator scaled to 0..n-1.
int randomUpTo(int n)
{
    // The product is taken in 64 bits so that a large n cannot overflow. For n = 15, a draw of
    // 16384 gives 7 and the highest draw, 32767, gives 14.
    return int(int64_t(rndNext15()) * n / 32768);
}

} // namespace

int manSmokePeriod()
{
    if (!CHECK_TEXT(gb_GameParams != 0, "gb_GameParams != 0"))
        return 0;
    return gb_GameParams->Get(PARAM_FX_SMOKE_PERIOD);
}

cMan::~cMan()
{
    for (cAnimation& anim : mAnims)
        releaseAnimSprite(&anim);
}

void cMan::Reset()
{
    mMode = MAN_MODE_WALK_OUT;
    mPathIndex = 0;
    mPathCount = 0;
}

void cMan::SetPath(const sPoint* points, int count)
{
    // After the report the count is clamped and the copy goes on, so a negative count becomes an
    // empty path and a long one keeps its first PATH_POINTS_MAX points.
    if (!ASSERT(count >= 0 && count <= PATH_POINTS_MAX))
        count = count < 0 ? 0 : PATH_POINTS_MAX;
    if (!points)
        count = 0;
    for (int i = 0; i < count; ++i)
        mPath[i] = points[i];
    mPathCount = count;
}

void cMan::RestartCurrentAnim()
{
    if (mCurAnim >= 0 && mCurAnim < MAN_ANIMS_MAX)
        resetAnim(&mAnims[mCurAnim]);
}

// The velocity is a distance per Update call, not per millisecond. With speed 2 and heading (3, 4)
// the length is 5, the velocity (1.2, 1.6) and the slot one of the down ones, since y is above 0.
void cMan::SetDirection(const sVec2& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero heading (a point where he stands) would normalise into NaN: he stands still and the
    // arrival test moves him on at once.
    if (length > 0.0f)
        mVelocityV = {mSpeed * v.x / length, mSpeed * v.y / length};
    else
        mVelocityV = {};
    // The vertical part decides; left or right only for an exactly horizontal heading.
    int slot;
    // The carrying pictures are for the way out only; on the way back he uses the plain ones even
    // if mIsCarrying is still set.
    if (mIsCarrying && mMode == MAN_MODE_WALK_OUT)
        slot = v.y < 0 ? MAN_ANIM_UP_BRING : v.y > 0 ? MAN_ANIM_DOWN_BRING : v.x < 0 ? MAN_ANIM_LEFT_BRING : MAN_ANIM_RIGHT_BRING;
    else
        slot = v.y < 0 ? MAN_ANIM_UP : v.y > 0 ? MAN_ANIM_DOWN : v.x < 0 ? MAN_ANIM_LEFT : MAN_ANIM_RIGHT;
    mCurAnim = slot;
    RestartCurrentAnim();
}

void cMan::StartWalk()
{
    // Has to come first: the starting point and the first heading are both taken from mPosF.
    mPosF = toVec(mPos);
    RestartCurrentAnim();
    mStart = mPosF;
    if (mPathCount <= 0) {
        // Nothing to walk: at the building where he stands, so his car does not wait for ever.
        mPathIndex = 0;
        mMode = MAN_MODE_AT_BUILDING;
        mVelocityV = {};
        mCurAnim = MAN_ANIM_WORK;
        RestartCurrentAnim();
    } else {
        if (mPathIndex < 0 || mPathIndex >= mPathCount)
            mPathIndex = 0;
        SetDirection({float(mPath[mPathIndex].x) - mPosF.x, float(mPath[mPathIndex].y) - mPosF.y});
    }
    SetPos(truncated(mPosF));
    // Read after the slot has been chosen above, so the size is that of the picture he starts
    // with. An empty slot gives a size of zero.
    const CSprite* sprite = mAnims[mCurAnim].Sprite();
    mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
    mLayer = MAP_OBJECT_LAYER_TRAFFIC;
    mSmokeTimer.Start(manSmokePeriod() + rnd(MAN_SMOKE_FIRST_SPREAD), false);
}

void cMan::ReturnToCar()
{
    // The mode is set first because NextWaypoint branches on it. He stands on the last point, so
    // the step goes to the one before: on a path of 3 the index runs 2, 1, 0 and then he heads for
    // mStart.
    mMode = MAN_MODE_WALK_BACK;
    NextWaypoint();
}

void cMan::NextWaypoint()
{
    if (mMode == MAN_MODE_WALK_OUT) {
        // The index stays on the last point when he arrives, which is where the way back begins.
        if (mPathIndex + 1 >= mPathCount) {
            mVelocityV = {};
            mMode = MAN_MODE_AT_BUILDING;
            mCurAnim = MAN_ANIM_WORK;
            RestartCurrentAnim();
            return;
        }
        ++mPathIndex;
    } else if (mMode == MAN_MODE_WALK_BACK) {
        if (mPathIndex <= 0 || mPathCount <= 0) {
            mMode = MAN_MODE_TO_START;
            // Without a path he stands where he started.
            const sVec2 from = mPathCount > 0 ? toVec(mPath[0]) : mPosF;
            SetDirection({mStart.x - from.x, mStart.y - from.y});
            return;
        }
        --mPathIndex;
    }
    SetDirection({float(mPath[mPathIndex].x) - mPosF.x, float(mPath[mPathIndex].y) - mPosF.y});
}

bool cMan::StepTo(const sVec2& target, bool snap)
{
    mPosF.x += mVelocityV.x;
    mPosF.y += mVelocityV.y;
    // Comparing squares saves a root. With speed 2, a distance of 1.9 has arrived (3.61 < 4) and
    // exactly 2 has not. The speed must be above 0, since with 0 even standing on the target does
    // not count as arrival.
    if (squaredDistance(mPosF, target) >= mSpeed * mSpeed)
        return false;
    // Snapping at path points keeps leftover fractions of a step from adding up along the path.
    if (snap)
        mPosF = target;
    return true;
}

int cMan::Update(int ms)
{
    // Set before the move below, so the position shown is the one reached by the previous call.
    SetPos(truncated(mPosF));
    // A client has no work picture: an empty slot stays still.
    if (mCurAnim >= 0 && mCurAnim < MAN_ANIMS_MAX && mAnims[mCurAnim].mFrames > 0)
        updateAnim(&mAnims[mCurAnim], ms);
    switch (mMode) {
    case MAN_MODE_WALK_OUT:
    case MAN_MODE_WALK_BACK:
        // Without a valid point there is no arrival to test, so he only drifts on with his
        // velocity and mPath is not indexed.
        if (mPathIndex < 0 || mPathIndex >= mPathCount) {
            mPosF.x += mVelocityV.x;
            mPosF.y += mVelocityV.y;
            return 0;
        }
        if (StepTo(toVec(mPath[mPathIndex]), true))
            NextWaypoint();
        return 0;
    case MAN_MODE_TO_START:
        if (StepTo(mStart, false))
            mMode = MAN_MODE_AT_CAR;
        return 0;
    case MAN_MODE_AT_BUILDING:
        return UpdateAtBuilding(ms);
    case MAN_MODE_AT_CAR:
        return 1;
    default:
        return 0;
    }
}

int cMan::UpdateAtBuilding(int ms)
{
    // What he carries goes in; he neither shows nor works.
    if (mIsCarrying)
        return 1;
    if (mSmokeTimer.Update(ms)) {
        // Restarted even when he has no car, so the timer keeps its rhythm and only the puff is
        // left out.
        mSmokeTimer.Start(manSmokePeriod() + randomUpTo(MAN_SMOKE_LATER_SPREAD), false);
        if (mCar)
            PostSmoke();
    }
    return 1;
}

// Uses mCar without a test; the caller has made sure it is set.
void cMan::PostSmoke()
{
    cFxEvent event;
    event.mKind = FX_EVENT_SMOKE;
    const sPoint at = truncated(mPosF);
    event.mX = at.x + randomUpTo(MAN_SMOKE_SPREAD);
    event.mY = at.y + randomUpTo(MAN_SMOKE_SPREAD);
    mCar->Notify(&event);
}

void cMan::Draw(const sPoint& screen)
{
    // Hidden while his load is inside the building and once he is back at the car.
    if ((mMode == MAN_MODE_AT_BUILDING && mIsCarrying) || mMode == MAN_MODE_AT_CAR)
        return;
    if (mCurAnim >= 0 && mCurAnim < MAN_ANIMS_MAX)
        drawAnim(screen, sVec2{1.0f, 1.0f}, &mAnims[mCurAnim]);
}
