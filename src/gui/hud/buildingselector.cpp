/*
 * Runs a carousel over a ring of buildings held in a fixed array. AddBuilding chains the entries
 * and CloseRing joins the ends, so the positions and buildings have to be set before it. mHead is
 * the left entry, and the centre is the one after it. A scroll only starts the timers and sets
 * mState; Update runs them, and at the end FinishScroll moves mHead, tells the observers the new
 * centre and puts the slots back at rest.
 */
#include "gui/hud/buildingselector.h"

#include <cmath>

#include "engine/core/report.h"
#include "framework/animation.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/types.h"

namespace {

enum { POS_LEFT = 0, POS_CENTRE = 1, POS_RIGHT = 2 };

// Drawing order of the slots: the centre last at rest.
constexpr int kRestOrder[SELECTOR_SLOTS] = {2, 0, 3, 1};
// In a turn, one of slots 1 and 2 enters the centre while the other leaves it; slot 2 goes on top
// in both directions.
constexpr int kTurnOrder[SELECTOR_SLOTS] = {0, 1, 3, 2};

void hold(cValueTimer& timer, float value) { timer.Init(SELECTOR_TURN_MS, value, value, false); }

} // namespace

// The timers start at 0, stopped.
cBuildingSelector::cBuildingSelector() = default;

void cBuildingSelector::SetPadAnims(cAnimation* anim, cAnimation* scaleAnim)
{
    ASSERT(anim != 0);
    ASSERT(scaleAnim != 0);
    mPadAnim = anim;
    mPadScaleAnim = scaleAnim;
}

void cBuildingSelector::SetPosition(int index, const sPoint& point)
{
    if (index < 0 || index >= 3) {
        reportAssert("!\"ARRAY OUT OF BOUNDS!\"", __FILE__, __LINE__);
        return;
    }
    mPositions[index] = point;
}

void cBuildingSelector::AddBuilding(int building, cAnimation* anim, cAnimation* zoomAnim)
{
    ASSERT(isBuildingDBG( building ));
    ASSERT(anim != 0);
    ASSERT(zoomAnim != 0);
    if (!CHECK_TEXT(mBuildingsAmount < BUILDING_MAX, "mBuildingsAmount <= BUILDING_MAX"))
        return;
    sSelectorEntry& e = mEntries[mBuildingsAmount];
    e.mBuilding = building;
    e.mAnim = anim;
    e.mZoomAnim = zoomAnim;
    // The link is made before the next element is filled: with three buildings, the third points
    // at the empty fourth until CloseRing redirects it. The ninth has no next element to link.
    if (mBuildingsAmount + 1 < BUILDING_MAX) {
        e.mNext = &mEntries[mBuildingsAmount + 1];
        e.mNext->mPrev = &e;
    }
    ++mBuildingsAmount;
}

void cBuildingSelector::CloseRing()
{
    if (!ASSERT(mBuildingsAmount > 1))
        return;
    sSelectorEntry* first = &mEntries[0];
    sSelectorEntry* last = &mEntries[mBuildingsAmount - 1];
    last->mNext = first;
    first->mPrev = last;
    // Taking the entry before the last puts the last one in the centre. After adding A, B and C,
    // the left is B, the centre C and the right A. With two buildings the same entry stands on
    // both sides.
    mHead = last->mPrev;
    ResetSlots();
    PostCentre();
}

void cBuildingSelector::PostCentre()
{
    cInterfaceEvent event(IE_SELECTOR_BUILDING);
    event.mPayload[IE_WORD_BUILDING] = mHead && mHead->mNext ? mHead->mNext->mBuilding : 0;
    Notify(&event);
}

void cBuildingSelector::ResetSlots()
{
    const float left = static_cast<float>(mPositions[POS_LEFT].x);
    const float centre = static_cast<float>(mPositions[POS_CENTRE].x);
    const float right = static_cast<float>(mPositions[POS_RIGHT].x);
    const float scales[SELECTOR_SLOTS] = {1.0f, SELECTOR_CENTRE_SCALE, 1.0f, 0.0f};
    const float xs[SELECTOR_SLOTS] = {left, centre, right, right};
    for (int i = 0; i < SELECTOR_SLOTS; ++i) {
        hold(mScale[i], scales[i]);
        hold(mX[i], xs[i]);
    }
}

// The xs pairs are indices into mPositions, not coordinates: where each slot starts and where it
// ends.
void cBuildingSelector::Turn(int state, const float (&scales)[SELECTOR_SLOTS][2], const int (&xs)[SELECTOR_SLOTS][2])
{
    for (int i = 0; i < SELECTOR_SLOTS; ++i) {
        mScale[i].Set(SELECTOR_TURN_MS, scales[i][0], scales[i][1], false);
        mX[i].Set(SELECTOR_TURN_MS, static_cast<float>(mPositions[xs[i][0]].x),
                  static_cast<float>(mPositions[xs[i][1]].x), false);
    }
    mState = state;
}

void cBuildingSelector::ScrollToLeft()
{
    ASSERT(mHead != 0);
    // A turn asked for while another is running is dropped, not queued.
    if (!mHead || !ASSERT(mHead->mNext != 0) || mState != SELECTOR_REST)
        return;
    // Slot 0 is the entry before mHead here: it grows in at the left while the old right entry
    // shrinks away in slot 3.
    static const float scales[SELECTOR_SLOTS][2] = {{0.0f, 1.0f}, {1.0f, SELECTOR_CENTRE_SCALE},
                                                    {SELECTOR_CENTRE_SCALE, 1.0f}, {1.0f, 0.0f}};
    static const int xs[SELECTOR_SLOTS][2] = {
        {POS_LEFT, POS_LEFT}, {POS_LEFT, POS_CENTRE}, {POS_CENTRE, POS_RIGHT}, {POS_RIGHT, POS_RIGHT}};
    Turn(SELECTOR_TO_LEFT, scales, xs);
}

void cBuildingSelector::ScrollToRight()
{
    ASSERT(mHead != 0);
    if (!mHead || !ASSERT(mHead->mPrev != 0) || mState != SELECTOR_REST)
        return;
    // Slots 0 to 2 keep their resting entries here; the old left one shrinks away and slot 3 grows
    // in at the right.
    static const float scales[SELECTOR_SLOTS][2] = {{1.0f, 0.0f}, {SELECTOR_CENTRE_SCALE, 1.0f},
                                                    {1.0f, SELECTOR_CENTRE_SCALE}, {0.0f, 1.0f}};
    static const int xs[SELECTOR_SLOTS][2] = {
        {POS_LEFT, POS_LEFT}, {POS_CENTRE, POS_LEFT}, {POS_RIGHT, POS_CENTRE}, {POS_RIGHT, POS_RIGHT}};
    Turn(SELECTOR_TO_RIGHT, scales, xs);
}

void cBuildingSelector::Update(int ms)
{
    bool finished = false;
    for (int i = 0; i < SELECTOR_SLOTS; ++i) {
        const bool end = mScale[i].Update(ms);
        mX[i].Update(ms);
        if (i == SELECTOR_SLOTS - 1)
            finished = end;
    }
    // The timers share one duration, so the last slot speaks for all. The state test keeps a timer
    // that ends at rest from moving the ring.
    if (finished && mState != SELECTOR_REST)
        FinishScroll();
}

void cBuildingSelector::FinishScroll()
{
    if (!ASSERT(mHead != 0))
        return;
    if (mState == SELECTOR_TO_LEFT)
        mHead = mHead->mPrev;
    else if (mState == SELECTOR_TO_RIGHT)
        mHead = mHead->mNext;
    // mState still shows a turn here, so a scroll requested by an observer while it handles this
    // event is refused.
    PostCentre();
    ResetSlots();
    mState = SELECTOR_REST;
}

void cBuildingSelector::Draw()
{
    if (!ASSERT(mHead != 0))
        return;
    const sSelectorEntry* entries[SELECTOR_SLOTS] = {};
    // A turn to the left starts one entry earlier: with the ring A, B, C and mHead at B, the slots
    // hold A, B, C, A instead of B, C, A, B.
    entries[0] = mState == SELECTOR_TO_LEFT ? mHead->mPrev : mHead;
    for (int k = 1; k < SELECTOR_SLOTS; ++k)
        entries[k] = entries[k - 1] ? entries[k - 1]->mNext : nullptr;
    const bool rest = mState == SELECTOR_REST;
    const int* order = rest ? kRestOrder : kTurnOrder;
    for (int k = 0; k < SELECTOR_SLOTS; ++k) {
        const int slot = order[k];
        DrawSlot(slot, entries[slot], rest && k == SELECTOR_SLOTS - 1);
    }
}

void cBuildingSelector::DrawSlot(int slot, const sSelectorEntry* entry, bool centre)
{
    if (!entry)
        return;
    const sPoint at{static_cast<int>(std::lround(mX[slot].mValue)), mPositions[POS_LEFT].y};
    const float s = mScale[slot].mValue;
    // Only the resting centre uses the zoom animation, and at scale 1 rather than the 1.71 held in
    // mScale.
    if (centre) {
        drawAnim(at, sVec2{1.0f, 1.0f}, mPadScaleAnim);
        drawAnim(at, sVec2{1.0f, 1.0f}, entry->mZoomAnim);
    } else {
        drawAnim(at, sVec2{s, s}, mPadAnim);
        drawAnim(at, sVec2{s, s}, entry->mAnim);
    }
}
