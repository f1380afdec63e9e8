// The pop-up's input and its update: the buttons over the interior, the hover preview, the lifted
// piece, the developer layout keys, the rent drain and the panel's lock above a full bar.

#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/furniture.h"
#include "buildings/interior.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/ui/uiwnd.h"
#include "framework/types.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "level/buildingpopup.h"
#include "level/tutorial.h"
#include "map/flyingtrails.h"
#include "map/fx_effects.h"
#include "player/debugflags.h"
#include "tables/furnituremanager.h"

namespace {

constexpr int kKeyRight = 2;
constexpr int kBlinkOn = 1000;
constexpr int kBlinkOff = 50;

sPoint pointOf(int position)
{
    return {uiPointX(position), uiPointY(position)};
}

bool isArrow(int key)
{
    return key == UI_KEY_LEFT || key == UI_KEY_RIGHT || key == KEY_UP || key == KEY_DOWN;
}

// Down is the default, so the caller has to test the key with isArrow first.
sPoint arrowStep(int key)
{
    switch (key) {
    case UI_KEY_LEFT: return {-1, 0};
    case UI_KEY_RIGHT: return {1, 0};
    case KEY_UP: return {0, -1};
    default: return {0, 1};
    }
}

} // namespace

int UIBuildingPopUp::OnKeyDown(int key, int position)
{
    if (!mIsOpen || mFlyState == FLY_IN)
        return 0;
    const sPoint point = pointOf(position);
    // While a piece is lifted, a press goes no further than the layout keys. The piece is put down
    // by the button's release in OnLeftUp, and a second press can't rotate or lift another one.
    if (mLifted && !IsDragging()) {
        OnDeveloperKey(key);
        return 1;
    }
    // The mouse buttons act on the interior and then still go on to the hearts bar or the
    // children; a layout key that was used stops here.
    if (key == UI_KEY_LBUTTON)
        OnLeftDown(point);
    else if (key == kKeyRight)
        OnRightDown(point);
    else if (OnDeveloperKey(key))
        return 1;
    if (mHeartsBar && mHeartsBar->HitTest(point.x, point.y))
        return mHeartsBar->OnKeyDown(key, position);
    return UIBaseMenu::OnKeyDown(key, position);
}

// During a drag a press tries to drop the item, and if DropItem says no, the item stays on the
// pointer. Otherwise the piece under the pointer is turned when its button was hit, and lifted
// when not.
void UIBuildingPopUp::OnLeftDown(const sPoint& point)
{
    if (IsDragging()) {
        if (DropItem(point, mDragService, mDragFurniture))
            ClearDrag();
        return;
    }
    if (!mInterior)
        return;
    cDynamicFurniture* piece = mInterior->FindFurnitureAt(point);
    if (!piece)
        return;
    if (hitFurnitureButton(piece, point))
        RotateFurniture(piece, point);
    else
        LiftFurniture(piece);
}

void UIBuildingPopUp::OnRightDown(const sPoint& point)
{
    if (IsDragging()) {
        if (!mTutorial || mTutorial->CanCancelDrag()) {
            // The preview is undone while the drag's state still exists; ClearDrag would wipe it.
            UndoPreview();
            ClearDrag();
        }
        return;
    }
    if (!mInterior)
        return;
    if (cDynamicFurniture* piece = mInterior->FindFurnitureAt(point))
        RotateFurniture(piece, point);
}

int UIBuildingPopUp::OnKeyUp(int key, int position)
{
    if (!mIsOpen || mFlyState == FLY_IN)
        return 0;
    const sPoint point = pointOf(position);
    if (key == UI_KEY_LBUTTON)
        OnLeftUp(point);
    if (mHeartsBar && mHeartsBar->HitTest(point.x, point.y))
        return mHeartsBar->OnKeyUp(key, position);
    return UIBaseMenu::OnKeyUp(key, position);
}

void UIBuildingPopUp::OnLeftUp(const sPoint& point)
{
    if (IsDragging()) {
        // A release tries the drop as a press does, so an item can be placed by dragging or by a
        // second click.
        if (DropItem(point, mDragService, mDragFurniture))
            ClearDrag();
        return;
    }
    if (!mLifted || !mInterior)
        return;
    if (mInterior->IsFurnitureAreaFree(mLifted, mInterior->ScreenToTile(point))) {
        PutDownLifted(point);
    } else {
        // Over a blocked spot the piece goes to the last free tile OnMouseMove saw. If that was
        // (4, 2) and the button is released over another piece, it lands on (4, 2).
        mInterior->MoveFurniture(mLiftTile, mLifted);
        mLiftRank = -1;
    }
    ClearDrag();
}

int UIBuildingPopUp::OnMouseMove(int buttons, int position)
{
    if (!mIsOpen || mFlyState == FLY_IN)
        return 0;
    const sPoint point = pointOf(position);
    // Kept for the layout keys, which act on the piece under the pointer, and for drawing without
    // a game cursor.
    mPointer = point;
    if (IsDragging())
        UpdateHover(point);
    if (mLifted && mInterior) {
        const sPoint tile = mInterior->ScreenToTile(point);
        if (mInterior->IsFurnitureAreaFree(mLifted, tile))
            mLiftTile = tile;
    }
    return UIBaseMenu::OnMouseMove(buttons, position);
}

// Acts only when the pointer crosses the target's edge: the preview is placed once on entering and
// undone once on leaving, not at every move between.
void UIBuildingPopUp::UpdateHover(const sPoint& point)
{
    const bool on = IsOnTarget(point, mDragService, mDragFurniture);
    if (on && !mPreviewShown) {
        PlaceItem(mDragService, mDragFurniture, point, true);
        mPreviewShown = true;
        // If the tutorial accepts the previewed spot, the hearts hint blinks for
        // POPUP_HINT_BLINK_MS. Update then stops the timer and the hint is opaque again.
        if (mDragFurniture != 0 && mTutorial && mTutorial->OnFurniturePreview(point)) {
            mHintBlink.Set(POPUP_HINT_STAGE_MS, POPUP_HINT_STAGE_MS, 0.0f, 255.0f, 0.0f);
            mHintBlink.mRestart = true;
            mHintBlink.mBlink.mTimerA.Start(kBlinkOn, false);
            mHintBlink.mBlink.mTimerB.mPeriod = kBlinkOff;
            mHintTimer.Start(POPUP_HINT_BLINK_MS, false);
        }
    } else if (!on && mPreviewShown) {
        UndoPreview();
    }
}

// The layout keys of the developer flags move the deltas of the piece under the pointer; Space
// writes them. True when the key was one of them.
bool UIBuildingPopUp::OnDeveloperKey(int key)
{
    const bool centre = GetDebugFlag(DF_interior_ChangeFurniture);
    const bool hearts = GetDebugFlag(DF_interior_ChangeHeartsDelta);
    const bool rotate = GetDebugFlag(DF_interior_ChangeRotateSign);
    if (!(centre || hearts || rotate) || !mInterior)
        return false;
    cDynamicFurniture* piece = mLifted ? mLifted : mInterior->FindFurnitureAt(mPointer);
    if (!piece)
        return false;
    if (isArrow(key)) {
        const sPoint d = arrowStep(key);
        // With several flags set, one key moves one delta: the centre comes first, then the
        // hearts, then the turn button.
        if (centre)
            piece->ShiftCenterDelta(d.x, d.y);
        else if (hearts)
            piece->ShiftHeartsDelta(d.x, d.y);
        else
            piece->ShiftRotateDelta(d.x, d.y);
        return true;
    }
    if (key != KEY_SPACE)
        return false;
    const std::string type = iniGetString(FURNITURE_GROUPS_INI, getFurnitureIniSection(piece->mId), "type");
    // A piece without a type in the groups file is not written, though the key still counts as
    // used.
    if (!type.empty())
        saveFurnitureDeltas(piece, type.c_str());
    return true;
}

int UIBuildingPopUp::Update(int ms)
{
    if (mFlyState == FLY_IN) {
        if (UpdateFlyingSprite(&mFly, ms))
            OnFlyInFinished();
        return 0;
    }
    if (!mIsOpen)
        return 0;
    updateFlyingTrails(ms);
    for (cFxFlyingHeartsAmount* fx : mFlyingAmounts)
        if (fx && fx->mIsActive)
            fx->Update(ms);
    // The drain runs first because the panel's lock and the bar both read the rent; in another
    // order they would be one update behind.
    UpdateDrain();
    UpdatePanelState();
    UpdateHeartsBar();
    if (!mHintTimer.mIsStopped) {
        mHintBlink.Update(ms);
        if (mHintTimer.Update(ms))
            mHintTimer.mIsStopped = true;
    }
    return UIBaseMenu::Update(ms);
}

// The rent runs down to exactly 0: a negative rent would save as a cost the load reads as 0.
void UIBuildingPopUp::UpdateDrain()
{
    if (!mDrainOn || !mBuilding || mBuilding->mFurnitureRent <= 0)
        return;
    // The rent stands still while a tutorial step is on screen.
    if (mTutorial && mTutorial->IsStepShown())
        return;
    // The fractions add up in the float and only the rounded value goes to the building. From 100
    // at 0.4 per update it is 99.6, 99.2, 98.8, shown as 100, 99, 99. Taking 0.4 off the whole
    // number itself would round back to 100 each time.
    mFurnitureRentValue -= mDrainPerTick;
    mBuilding->mFurnitureRent = int(std::lround(mFurnitureRentValue));
    if (mBuilding->mFurnitureRent <= 0) {
        mBuilding->mFurnitureRent = 0;
        mFurnitureRentValue = 0.0f;
    }
}

void UIBuildingPopUp::UpdatePanelState()
{
    if (!mServicePanel)
        return;
    // The lock needs a ratio above 1, so an exactly full bar leaves the panel usable, and the
    // drain can open it again by itself.
    const bool disabled = mGameMode == GAME_MODE_ARCADE && FillRatio() > 1.0f;
    // SetDisabled is called on a change only, not at every update.
    if (disabled != (mServicePanel->mDisabled != 0))
        mServicePanel->SetDisabled(disabled);
}

// The bar follows the drain: a finished count moves with it at once, a running one on to the
// new target.
void UIBuildingPopUp::UpdateHeartsBar()
{
    if (!mHeartsBar || !mBuilding)
        return;
    // The ratio can pass 1, which locks the panel in arcade mode, but the bar's fill stops at
    // full.
    const float fill = std::min(FillRatio(), 1.0f);
    const float rent = float(mBuilding->GetRent());
    for (auto [value, target] : {std::pair{&mHeartsBar->mFill, fill}, std::pair{&mHeartsBar->mRent, rent}}) {
        // Tested before the target changes, while equality still means the count has finished. For
        // a new rent of 199, a bar resting at 200 goes straight to 199, while one at 150 on its
        // way to 200 stays at 150 and heads for 199.
        if (value->mValue == value->mTarget)
            value->mValue = target;
        value->mTarget = target;
    }
}
