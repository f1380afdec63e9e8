#pragma once
// The shop's carousel: a closed ring of up to nine buildings, three of them visible (left, centre,
// right); the centre one is the selected building, drawn larger with its zoom animation. A turn
// takes 500 ms while the entries glide and scale between the places. Not a window: the shop
// forwards update and draw and calls the turns; the observers hear the centre building (event 24).

#include "engine/core/vec2.h"
#include "framework/observer.h"
#include "framework/valuetimer.h"

class cAnimation;

constexpr int BUILDING_MAX = 9;
constexpr int SELECTOR_TURN_MS = 500;
constexpr int SELECTOR_SLOTS = 4;
constexpr float SELECTOR_CENTRE_SCALE = 1.71f;

enum eSelectorState { SELECTOR_REST = 0, SELECTOR_TO_RIGHT = 1, SELECTOR_TO_LEFT = 2 };

struct sSelectorEntry {
    int mBuilding = 0;
    cAnimation* mAnim = nullptr;     // not owned
    cAnimation* mZoomAnim = nullptr; // not owned
    sSelectorEntry* mNext = nullptr;
    sSelectorEntry* mPrev = nullptr;
};

class cBuildingSelector : public ISubject
{
public:
    cBuildingSelector();

    void SetPadAnims(cAnimation* anim, cAnimation* scaleAnim);
    void SetPosition(int index, const sPoint& point);
    void AddBuilding(int building, cAnimation* anim, cAnimation* zoomAnim);
    // Links the last entry to the first and puts the last entry added in the centre.
    void CloseRing();
    // The left entry comes to the centre.
    void ScrollToLeft();
    // The right entry comes to the centre.
    void ScrollToRight();
    void Update(int ms);
    void FinishScroll();
    void ResetSlots();
    void Draw();

    // The entry in the centre at rest; null before the ring is closed.
    const sSelectorEntry* Centre() const { return mHead ? mHead->mNext : nullptr; }
    const sSelectorEntry* Left() const { return mHead; }
    const sSelectorEntry* Right() const { return mHead && mHead->mNext ? mHead->mNext->mNext : nullptr; }

    int mState = SELECTOR_REST;
    cAnimation* mPadAnim = nullptr;
    cAnimation* mPadScaleAnim = nullptr;
    sSelectorEntry mEntries[BUILDING_MAX];
    int mBuildingsAmount = 0;
    sSelectorEntry* mHead = nullptr;
    sPoint mPositions[3];
    cValueTimer mScale[SELECTOR_SLOTS];
    cValueTimer mX[SELECTOR_SLOTS];

private:
    void Turn(int state, const float (&scales)[SELECTOR_SLOTS][2], const int (&xs)[SELECTOR_SLOTS][2]);
    void PostCentre();
    void DrawSlot(int slot, const sSelectorEntry* entry, bool centre);
};
