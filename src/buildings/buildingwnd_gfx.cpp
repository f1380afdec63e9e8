// The window's pictures: set up by the building factory, copied from a prototype window, moved
// with the window, and the gate the providers open and close.

#include "buildings/buildingwnd.h"

#include "buildings/buildingservices.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"

#include <algorithm>

namespace {

sPoint plus(const sPoint& a, const sPoint& b) { return {a.x + b.x, a.y + b.y}; }
sPoint minus(const sPoint& a, const sPoint& b) { return {a.x - b.x, a.y - b.y}; }

// Without a sprite the size is empty, so a missing animation adds nothing to the window's box.
sPoint frameSize(const cAnimation& anim)
{
    const CSprite* sprite = anim.Sprite();
    return sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
}

// A copy of the animation (none for null) with its frame size, at a world position.
void setPicture(cMapAnimObject& picture, const cAnimation* anim, const sPoint& pos)
{
    // Held by value: each picture plays its own copy, and advancing one leaves the source and the
    // other copies alone.
    picture.mAnim = anim ? *anim : cAnimation{};
    picture.mSize = frameSize(picture.mAnim);
    picture.SetPos(pos);
}

// The other window's picture, at the same place relative to this window.
void copyPicture(cMapAnimObject& to, const cMapAnimObject& from, const sPoint& fromBase, const sPoint& toBase)
{
    to.mAnim = from.mAnim;
    to.mOverlay = from.mOverlay;
    to.mOverlayOffset = from.mOverlayOffset;
    to.mSize = from.mSize;
    to.mOrigin = from.mOrigin;
    to.mLayer = from.mLayer;
    // Keeps the offset from the base point. A picture at (110, 95) in a window at (100, 100) goes
    // to (310, 195) in a window at (300, 200).
    to.SetPos(plus(toBase, minus(from.mPos, fromBase)));
}

// The caller owns the result; here it goes into the lists that DeleteChildren frees.
cMapAnimObject* clonePicture(const cMapAnimObject& from, const sPoint& fromBase, const sPoint& toBase)
{
    auto* copy = new cMapAnimObject;
    copyPicture(*copy, from, fromBase, toBase);
    return copy;
}

// Shifts by a difference instead of setting a point, so every picture keeps its own offset from
// the window.
void movePicture(cMapObject& picture, const sPoint& by) { picture.SetPos(plus(picture.mPos, by)); }

} // namespace

// Frees the pictures held by pointer; those that are members of the window stay as they are. The
// count and the list are emptied too, so a second call does nothing.
void cBuildingWnd::DeleteChildren()
{
    for (int i = 0; i < mAnimGfxAmount; ++i) {
        delete mAnimGfx[i];
        mAnimGfx[i] = nullptr;
    }
    mAnimGfxAmount = 0;
    for (cMapAnimObject* car : mParkedCars)
        delete car;
    mParkedCars.clear();
}

void cBuildingWnd::InitGround()
{
    // The casts give the braced list a single element type, without which the loop can't deduce
    // one.
    for (cMapObject* picture : {static_cast<cMapObject*>(&mFrame), static_cast<cMapObject*>(&mPlace),
                                static_cast<cMapObject*>(&mGrid), static_cast<cMapObject*>(&mBottom)})
        picture->SetPos(mPos);
    mState = WND_STATE_GROUND;
    CreateServicesGfx();
    PlaceGroundSign();
}

void cBuildingWnd::PlaceGroundSign()
{
    // GetGfx gives null until LoadGfx has found the picture, and the sign then has an empty size.
    mGroundSign.mSize = frameSize(GetGfx(GFX_FOR_SALE) ? *GetGfx(GFX_FOR_SALE) : cAnimation{});
    mGroundSign.SetPos(SignCenter());
}

void cBuildingWnd::SetGroundAnims(const sPoint& frameDelta, const cAnimation* frame, const cAnimation* place,
                                  const cAnimation* grid)
{
    mFrameDelta = frameDelta;
    setPicture(mFrame, frame, plus(mPos, frameDelta));
    setPicture(mPlace, place, mPos);
    setPicture(mGrid, grid, mPos);
    // Replaces mSize, while SetNormalAnim only grows it, so the ground is set first. A 60x40 frame
    // with an 80x30 place gives 160x80.
    mSize = sPoint{2 * std::max(mFrame.mSize.x, mPlace.mSize.x), 2 * std::max(mFrame.mSize.y, mPlace.mSize.y)};
}

void cBuildingWnd::SetDemolishAnims(const cAnimation* up, const cAnimation* down, const sPoint& upDelta,
                                    const sPoint& downDelta)
{
    setPicture(mDemolishUp, up, plus(mPos, upDelta));
    setPicture(mDemolishDown, down, plus(mPos, downDelta));
}

void cBuildingWnd::SetNormalAnim(const cAnimation* normal, const cAnimation* bottom, const cAnimation* bottom2,
                                 const sPoint& bottom2Delta, const cAnimation* construction)
{
    // A null animation is reported, but the call carries on with an empty picture.
    ASSERT(normal != 0);
    setPicture(mNormal, normal, mPos);
    setPicture(mConstruction, construction, mPos);
    // The map's on-screen box is centred on mPos while the pictures hang right and down from it:
    // twice the largest picture covers them.
    mSize = sPoint{std::max({2 * mNormal.mSize.x, 2 * mConstruction.mSize.x, mSize.x}),
                   std::max({2 * mNormal.mSize.y, 2 * mConstruction.mSize.y, mSize.y})};
    mBottom.mBottom = bottom ? *bottom : cAnimation{};
    mBottom.mBottom2 = bottom2 ? *bottom2 : cAnimation{};
    mBottom.mBottom2Delta = bottom2Delta;
    // Measured from the first bottom alone; the second and its delta don't widen it.
    mBottom.mSize = frameSize(mBottom.mBottom);
    // Listed after the window at the same point, the ground under a building must still sort
    // before it: one pixel up puts it behind on any map axes.
    mBottom.mOrigin = sPoint{0, -1};
    mBottom.SetPos(mPos);
}

void cBuildingWnd::SetGateAnim(const cAnimation* gate, const sPoint& gateDelta)
{
    mGateDelta = gateDelta;
    setPicture(mGateAnim, gate, plus(mPos, gateDelta));
    // A closed gate until a provider opens it.
    mGateAnim.mAnim.mTime = 0;
    mGateAnim.mAnim.mFinished = true;
}

void cBuildingWnd::AddAnimGfx(const cAnimation* anim, const sPoint& pos, const sPoint& center)
{
    // A full array is reported and the part dropped. Parts fill the slots from 0 without gaps, so
    // loops up to mAnimGfxAmount need no null check.
    if (!ASSERT(mAnimGfxAmount != ANIM_GFX_MAX))
        return;
    // A name the registry lacks has been reported there; the part is left out.
    if (!anim)
        return;
    auto* part = new cMapAnimObject;
    // Here pos is a map point used as given, not an offset from the window like the deltas of the
    // gate or frame.
    setPicture(*part, anim, pos);
    part->mOrigin = center;
    mAnimGfx[mAnimGfxAmount++] = part;
}

void cBuildingWnd::CreateAnimArray(int n, const cAnimation* anim)
{
    // The new cars replace the old ones. A null animation, or n of zero or less, leaves the window
    // with none.
    for (cMapAnimObject* car : mParkedCars)
        delete car;
    mParkedCars.clear();
    if (!anim)
        return;
    for (int i = 0; i < n; ++i) {
        auto* car = new cMapAnimObject;
        // All the cars start on the same point, the window's own.
        setPicture(*car, anim, mPos);
        mParkedCars.push_back(car);
    }
}

void cBuildingWnd::CopyGfxFrom(const cBuildingWnd& other)
{
    // Copying a window onto itself would delete its parts and cars before they could be read.
    if (!ASSERT(&other != this))
        return;
    // Comes before the cloning below, which appends from slot 0. The source keeps to ANIM_GFX_MAX
    // through AddAnimGfx, so its parts fit without another check.
    DeleteChildren();
    const sPoint from = other.mPos;
    // The window itself stays where it is; everything copied is shifted from the other window's
    // point to this one.
    const sPoint to = mPos;
    mSize = other.mSize;
    mOrigin = other.mOrigin;
    mLayer = other.mLayer;
    mFaceDelta = other.mFaceDelta;
    mForSaleDelta = other.mForSaleDelta;
    mBuildDelta = other.mBuildDelta;
    mMapDelta = other.mMapDelta;
    mFromBottomDelta = other.mFromBottomDelta;
    mBuildIconDelta = other.mBuildIconDelta;
    mOrderIconDelta = other.mOrderIconDelta;
    mFrameDelta = other.mFrameDelta;
    mGateDelta = other.mGateDelta;
    // The bound rectangle is in map coordinates: from (100, 100) to (300, 200) each horizontal
    // edge value grows by 200 and each vertical one by 100.
    const sPoint shift = minus(to, from);
    mBoundRect = {other.mBoundRect.mLeft + shift.x, other.mBoundRect.mTop + shift.y,
                  other.mBoundRect.mRight + shift.x, other.mBoundRect.mBottom + shift.y};
    copyPicture(mFrame, other.mFrame, from, to);
    copyPicture(mPlace, other.mPlace, from, to);
    copyPicture(mGrid, other.mGrid, from, to);
    copyPicture(mNormal, other.mNormal, from, to);
    copyPicture(mConstruction, other.mConstruction, from, to);
    copyPicture(mGateAnim, other.mGateAnim, from, to);
    copyPicture(mDemolishUp, other.mDemolishUp, from, to);
    copyPicture(mDemolishDown, other.mDemolishDown, from, to);
    // The bottom carries two animations and its own shift, which copyPicture doesn't handle, so it
    // is copied field by field.
    mBottom.mBottom = other.mBottom.mBottom;
    mBottom.mBottom2 = other.mBottom.mBottom2;
    mBottom.mBottom2Delta = other.mBottom.mBottom2Delta;
    mBottom.mShiftY = other.mBottom.mShiftY;
    mBottom.mSize = other.mBottom.mSize;
    mBottom.mOrigin = other.mBottom.mOrigin;
    mBottom.SetPos(plus(to, minus(other.mBottom.mPos, from)));
    mGarbageAnim = other.mGarbageAnim;
    PlaceGroundSign();
    // Relies on mMapDelta having been copied above. The service pictures aren't copied, only
    // moved.
    if (mServicesGfx)
        mServicesGfx->SetOrigin(plus(mPos, mMapDelta));
    // Cloned rather than shared, because each window deletes its own parts.
    for (int i = 0; i < other.mAnimGfxAmount; ++i)
        mAnimGfx[mAnimGfxAmount++] = clonePicture(*other.mAnimGfx[i], from, to);
    for (const cMapAnimObject* car : other.mParkedCars)
        mParkedCars.push_back(clonePicture(*car, from, to));
}

void cBuildingWnd::SetPos(const sPoint& pos)
{
    // Taken before the base call moves the window; afterwards the difference would be lost and the
    // pictures would stay behind.
    const sPoint by = minus(pos, mPos);
    // The class name is needed: a plain SetPos here would call this method again without end.
    cMapObject::SetPos(pos);
    // A picture added to the window as a member must be listed here as well as in CopyGfxFrom, or
    // it won't travel with the window.
    for (cMapObject* picture : {static_cast<cMapObject*>(&mFrame), static_cast<cMapObject*>(&mPlace),
                                static_cast<cMapObject*>(&mGrid), static_cast<cMapObject*>(&mNormal),
                                static_cast<cMapObject*>(&mConstruction), static_cast<cMapObject*>(&mGateAnim),
                                static_cast<cMapObject*>(&mDemolishUp), static_cast<cMapObject*>(&mDemolishDown),
                                static_cast<cMapObject*>(&mBottom)})
        movePicture(*picture, by);
    for (int i = 0; i < mAnimGfxAmount; ++i)
        movePicture(*mAnimGfx[i], by);
    for (cMapAnimObject* car : mParkedCars)
        movePicture(*car, by);
    mBoundRect = {mBoundRect.mLeft + by.x, mBoundRect.mTop + by.y, mBoundRect.mRight + by.x,
                  mBoundRect.mBottom + by.y};
    PlaceGroundSign();
    if (mServicesGfx)
        mServicesGfx->SetOrigin(plus(mPos, mMapDelta));
}

void cBuildingWnd::PlayGateAnim(bool open, int period)
{
    cAnimation& gate = mGateAnim.mAnim;
    // A window without a gate gets a report and no change.
    if (!CHECK_TEXT(isAnimInited(&gate), "isAnimInited( mGateAnim.mAnim )"))
        return;
    gate.Set(ANIM_LOOP, false);
    // One animation serves both ways: forwards it opens the gate, in reverse it closes it.
    gate.Set(ANIM_REVERSE, !open);
    setAnimTime(&gate, period);
    // Comes last, once the direction and time for the new run are set.
    resetAnim(&gate);
}

cMapAnimObject* cBuildingWnd::GetAnimGfx(int index) const
{
    // Too large an index is reported; a negative one passes the assert and quietly gives null.
    if (!ASSERT(index < mAnimGfxAmount) || index < 0)
        return nullptr;
    // The window keeps ownership, and the pointer is good only until DeleteChildren or
    // CopyGfxFrom.
    return mAnimGfx[index];
}

int cBuildingWnd::GetParkedCarsCount(int max) const
{
    const int n = int(mParkedCars.size());
    // With 5 cars, a max of -1 gives 0, 3 gives 3 and 9 gives 5.
    return max < 0 ? 0 : max < n ? max : n;
}

cMapAnimObject* cBuildingWnd::GetParkedCar(int index) const
{
    // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
    if (index < 0 || index >= int(mParkedCars.size()))
        return nullptr;
    return mParkedCars[size_t(index)];
}
