/*
 * Moves a car along the road graph one segment at a time and draws it. Launch puts it on a node
 * and asks the road matrix for the next one; MoveTo turns that stretch into a step fraction, a
 * facing and a radius; OnNodeReached does the same for the following stretch. Each Update
 * publishes the position computed earlier and then lets Step compute the next, so speed counts in
 * updates, not milliseconds. The road and the velocity must be set before Launch. Blocked cars
 * beep on a timer and glow with one pulse shared by all cars.
 */
#include "map/car.h"

#include <cmath>
#include <cstdio>

#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/mapobjectsset.h"
#include "map/road.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"

namespace {

// Shorter segments count as done after one step: a step of velocity / 0 would make NaN positions.
constexpr float CAR_MIN_SEGMENT = 0.001f;

sPoint truncated(const sVec2& v) { return {int(v.x), int(v.y)}; }

} // namespace

int gb_CarIdCounter = 0;

// Incremented before use, so the first id is 1.
int takeCarId()
{
    return ++gb_CarIdCounter;
}

// With y growing downwards, sector 2 faces right, 3 down, 0 left and 1 up. Exactly 45 degrees
// belongs to 3 and exactly 315 to 1.
int carSectorOfAngle(float degrees)
{
    if (degrees < 45.0f || degrees > 315.0f)
        return 2;
    if (degrees < 135.0f)
        return 3;
    if (degrees < 225.0f)
        return 0;
    return 1;
}

cCar::cCar()
{
    mLayer = MAP_OBJECT_LAYER_TRAFFIC;
}

cCar::~cCar() = default;

// Clears the state of one trip. The road, the set, the animations and the velocity are kept.
void cCar::Reset()
{
    mStartOffset = 0.0f;
    mRemove = false;
    mT = 0.0f;
    mCurAnim = 0;
    mIsWaiting = false;
    mHoldsBuilding = false;
    mBuilding = nullptr;
    mBuildsOwnGarage = false;
    mIsHidden = false;
    mIsStarting = false;
    mIsStartMoved = false;
}

void cCar::LaunchAt(int, int, const sPoint&)
{
}

int cCar::SafeSlot() const
{
    return mCurAnim >= 0 && mCurAnim < ANIM_MAX ? mCurAnim : 0;
}

CSprite* cCar::CurrentSprite() const
{
    return mAnims[SafeSlot()].Sprite();
}

void cCar::TakeSizeFromSprite()
{
    const CSprite* sprite = CurrentSprite();
    mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
}

void cCar::SetAnimation(int slot, const cAnimation& body, const cAnimation& glow)
{
    if (!ASSERT(slot >= 0 && slot < ANIM_MAX))
        return;
    mAnims[slot] = body;
    mGlowAnims[slot] = glow;
    // The size follows the current slot, which need not be the one just set.
    TakeSizeFromSprite();
}

sPoint cCar::GetNodePoint(int node) const
{
    if (!CHECK_TEXT(mRoad != 0, "cCar::mRoad != 0"))
        return {};
    const cRoadNode& n = mRoad->GetNode(node);
    return {n.mX, n.mY};
}

// The distance is measured from a in the direction of b.
sVec2 cCar::GetPointBefore(int a, int b, float distance) const
{
    const sPoint pa = GetNodePoint(a);
    const sPoint pb = GetNodePoint(b);
    sVec2 dir{float(pb.x - pa.x), float(pb.y - pa.y)};
    vecSetLength(dir, distance);
    return {float(pa.x) + dir.x, float(pa.y) + dir.y};
}

void cCar::Launch(int start, int dest, int secondDest)
{
    if (!CHECK_TEXT(mRoad != 0, "cCar::mRoad != 0"))
        return;
    mDestNode = dest;
    mSecondDest = secondDest;
    mCurNode = mNextNode = start;
    mLayer = MAP_OBJECT_LAYER_TRAFFIC;
    mIsStartMoved = false;
    TakeSizeFromSprite();
    const sPoint at = GetNodePoint(start);
    SetPos(at);
    mPosF = {float(at.x), float(at.y)};
    // The matrix gives the neighbour to drive to next on the way to dest, not the whole route.
    mNextNode = mRoad->GetMatrix(start, dest);
    const sPoint end = GetNodePoint(mNextNode);
    MoveTo({float(end.x), float(end.y)}, mPosF, mVelocity);
}

// Applies the start offset at most once per Launch. The segment has to be rebuilt from the shifted
// point, because Step interpolates from mSegStart and would otherwise put the car back on the
// node.
void cCar::Start()
{
    if (mStartOffset != 0.0f && !mIsStartMoved) {
        mPosF.x += mStartOffset * mAxisY.x;
        mPosF.y += mStartOffset * mAxisY.y;
        MoveTo(mSegEnd, mPosF, mVelocity);
        mIsStartMoved = true;
    }
    SetPos(truncated(mPosF));
    mIsStarting = true;
}

// Velocity is the distance covered per Step: 200 long at velocity 4 gives a step of 0.02, so 50
// steps. A segment that is too short gets a step of 1 and keeps the old facing.
void cCar::MoveTo(const sVec2& end, const sVec2& start, float velocity)
{
    mSegStart = start;
    mSegEnd = end;
    mT = 0.0f;
    sVec2 d{end.x - start.x, end.y - start.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < CAR_MIN_SEGMENT) {
        mStep = 1.0f;
    } else {
        mStep = velocity / length;
        d.x /= length;
        d.y /= length;
        float angle = std::atan2(d.y, d.x);
        if (angle < 0.0f)
            angle += 6.28f;
        // The factor maps 6.28 to 360 degrees. Driving straight up, atan2 gives -1.571, which
        // becomes 4.709 and about 270 degrees, sector 1.
        mCurAnim = carSectorOfAngle(angle * 57.32483884916722f);
    }
    // Half the sprite's extent along the direction of travel, so it must follow the choice of
    // mCurAnim.
    const CSprite* sprite = CurrentSprite();
    if (!sprite)
        mRadius = 0.0f;
    else
        mRadius = (mCurAnim == 0 || mCurAnim == 2 ? sprite->mWidth : sprite->mHeight) / 2.0f;
}

void cCar::Step(bool checkObstacles)
{
    // A blocked car leaves mT alone and later goes on from the same spot.
    if (checkObstacles && mSet && mSet->IsCarBlocked(this))
        return;
    const float dx = mSegEnd.x - mSegStart.x;
    const float dy = mSegEnd.y - mSegStart.y;
    if (dx * dx + dy * dy < CAR_MIN_SEGMENT * CAR_MIN_SEGMENT) {
        mPosF = mSegEnd;
    } else {
        mPosF.x = (1.0f - mT) * mSegStart.x + mT * mSegEnd.x;
        mPosF.y = (1.0f - mT) * mSegStart.y + mT * mSegEnd.y;
    }
    // Advanced after the position is taken, so the first Step of a segment yields its start point.
    mT += mStep;
}

void cCar::OnNodeReached()
{
    if (!CHECK_TEXT(mRoad != 0, "cCar::mRoad != 0"))
        return;
    // The node must be taken over before the lookup, which starts from mCurNode. The new segment
    // begins exactly on the node, so any overshoot is dropped.
    mCurNode = mNextNode;
    mNextNode = mRoad->GetMatrix(mCurNode, mDestNode);
    const sPoint start = GetNodePoint(mCurNode);
    const sPoint end = GetNodePoint(mNextNode);
    MoveTo({float(end.x), float(end.y)}, {float(start.x), float(start.y)}, mVelocity);
    mIsStarting = false;
}

void cCar::SetBlocked(bool blocked)
{
    // Repeated calls with the same value must not restart the timer, or a car reported as blocked
    // on each update would never beep.
    if (blocked == mIsBlocked)
        return;
    mIsBlocked = blocked;
    if (blocked)
        mBeepTimer.Start(CAR_BEEP_PERIOD, false);
    else
        mBeepTimer.mIsStopped = true;
}

// Returns the velocity that covers the distance in the period at one step per 50 ms: 100 in 1000
// ms is 20 steps of 5. Periods below 50 ms have no whole step and give 1.
float cCar::SetVelocityForPeriod(float distance, int periodMs)
{
    const int steps = periodMs / 50;
    return steps == 0 ? 1.0f : distance / float(steps);
}

void cCar::PostBeep()
{
    cMapEvent event(MAP_EVENT_CAR_BEEP);
    event.mCar = this;
    Notify(&event);
}

int cCar::Update(int ms)
{
    CHECK_TEXT(mSet != 0, "cCar::mSet != 0");
    CHECK_TEXT(mRoad != 0, "cCar::mRoad != 0");
    // Published before Step, so the object's position is the one computed in the previous update.
    SetPos(truncated(mPosF));
    const int slot = SafeSlot();
    updateAnim(&mAnims[slot], ms);
    updateAnim(&mGlowAnims[slot], ms);
    if (mBeepTimer.Update(ms)) {
        PostBeep();
        mBeepTimer.Start(CAR_BEEP_PERIOD, false);
    }
    // A car marked for removal still animates and beeps in this update but no longer moves; 0
    // tells the caller so.
    if (mRemove)
        return 0;
    Step(true);
    return 1;
}

void cCar::Draw(const sPoint& screen)
{
    int slot = mCurAnim;
    if (!CHECK_TEXT(mCurAnim >= 0 && mCurAnim < ANIM_MAX, "mCurAnim < ANIM_MAX"))
        slot = 0;
    if (mIsHidden)
        return;
    // Only the body is shifted while starting; the glow and the id stay at the unshifted point.
    const sPoint body{mIsStarting ? screen.x - CAR_START_SHIFT : screen.x, screen.y};
    drawAnim(body, sVec2{1.0f, 1.0f}, &mAnims[slot]);
    if (mIsBlocked) {
        const cCarBlinkPulse& pulse = getCarBlinkPulse();
        mGlowAnims[slot].SetAlpha(pulse.Alpha());
        const float scale = pulse.Scale();
        drawAnim(screen, sVec2{scale, scale}, &mGlowAnims[slot]);
    }
    if (GetDebugFlag(DF_road_ShowCarId) && gb_MenuSmallFont) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", mId);
        grText(gb_MenuSmallFont, screen.x, screen.y, text, 0, -1, -1);
    }
}

// The upper 16 bits, taken as signed, scale to offsets from -50 to 49. The first draw moves y and
// the second x, so swapping them changes the result for a given random sequence.
sPoint randomJitter(const sPoint& point)
{
    const int32_t s1 = int32_t(rndStep());
    const int32_t s2 = int32_t(rndStep());
    return {point.x + ((s2 >> 16) * 50) / 32768, point.y + ((s1 >> 16) * 50) / 32768};
}

// ---------------------------------------------------------------------------------------------
// The shared pulse

void cCarBlinkPulse::Start()
{
    mAlpha.Set(500, 500, 0.0f, 255.0f, 0.0f);
    mAlpha.mBlink.mTimerA.mPeriod = 1000;
    mAlpha.mBlink.mTimerB.mPeriod = 500;
    mAlpha.mRestart = true;
    mAlpha.mBlink.RestartA();
    mScale.Set(500, 500, 1.0f, 1.05f, 1.0f);
}

void cCarBlinkPulse::Update(int ms)
{
    const bool restarted = mAlpha.Update(ms);
    mScale.Update(ms);
    // Resetting the scale after its own update keeps it in step with the alpha.
    if (restarted)
        mScale.Reset();
}

int cCarBlinkPulse::Alpha() const
{
    return int(std::lround(mAlpha.Get()));
}

float cCarBlinkPulse::Scale() const
{
    return mScale.Get();
}

cCarBlinkPulse& getCarBlinkPulse()
{
    // Created on the first call; using one object makes all blocked cars blink together.
    static cCarBlinkPulse pulse;
    return pulse;
}
