// The pop-up's items: the hearts deltas rolled at the opening, the panel's hearts and locks,
// picking, previewing and placing services and furniture, taking them from the stock, lifting,
// putting down and turning placed pieces, and the hearts they give.

#include <algorithm>
#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/furniture.h"
#include "buildings/interior.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/ui/uibuttonie.h"
#include "framework/animationmanager.h"
#include "framework/soundhelpers.h"
#include "framework/types.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "level/buildingpopup.h"
#include "level/tutorial.h"
#include "map/flyingtrails.h"
#include "map/fx_effects.h"
#include "player/playerprofile.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

namespace {

// The last service id RefreshButtonHearts walks to; it starts at 1, as SERVICE_NONE is no button.
constexpr int kPopUpServicesLast = 9;
// One more than the largest 15-bit draw, so draw / range stays below 1.
constexpr int kRandomRange = 32768;
// While these tutorial steps show, a drag off target goes on.
constexpr int kTutorialDragStepA = 13;
constexpr int kTutorialDragStepB = 14;

cPlayerServices& stock()
{
    return gb_CurPlayerProfile.GetPlayerServices();
}

// A random whole number from first towards second, which is itself never reached unless the two
// are equal: with 2 and 5 the highest draw gives 2 + 3 * 32767 / 32768 = 4, so the result is 2, 3
// or 4. The multiplication must come before the division, or the integer quotient would always be
// 0.
int rolled(int first, int second)
{
    return first + (second - first) * rndNext15() / kRandomRange;
}

// Every button of the panel bound to the item (the panel lists each item once).
UIServiceButton* buttonOf(const UIServicePanel* panel, int service, int furniture)
{
    return panel ? panel->FindButton(service, furniture) : nullptr;
}

// Sets the lock and the input state together. An unlocked button still ignores input while the
// whole panel is disabled, so callers that may unlock have to pass the panel's real state; those
// that only lock can pass false.
void lockButton(UIServiceButton* button, bool locked, bool panelDisabled)
{
    if (!button)
        return;
    button->mLocked = locked ? 1 : 0;
    button->mState = locked || panelDisabled ? UI_STATE_IGNORE : UI_STATE_NORMAL;
}

} // namespace

// Furniture rent as a share of the type's maximum cost: 150 of 200 gives 0.75. It is not capped at
// 1 here, since RefreshHeartsBar does that, and a type without a positive maximum gives 0 instead
// of a division by zero.
float UIBuildingPopUp::FillRatio() const
{
    if (!mBuilding)
        return 0.0f;
    const int costMax = getBuildingCostMax(mBuilding->GetType());
    if (costMax <= 0)
        return 0.0f;
    return std::max(0.0f, float(mBuilding->mFurnitureRent) / float(costMax));
}

// Fixes, per group, how many hearts each further item of that group loses. The button hearts and
// DropItem both read these stored rolls, so they must not be rolled again between showing a figure
// and placing the item.
void UIBuildingPopUp::RollHeartsDeltas(int type)
{
    mFurnitureGroupDeltas.clear();
    for (int group = 0; group < getFurnitureGroupsAmount(); ++group)
        mFurnitureGroupDeltas.push_back(rolled(getFurnitureDeltaFirst(type, group), getFurnitureDeltaSecond(type, group)));
    mServiceGroupDeltas.clear();
    for (int group = 0; group < getProvidersCount(); ++group)
        mServiceGroupDeltas.push_back(rolled(getServiceDeltaFirst(type, group), getServiceDeltaSecond(type, group)));
    // Placed services are counted here, parallel to the service deltas and starting from zero.
    // Furniture needs no such list, because the building itself is asked for its count.
    mServiceGroupPlaced.assign(mServiceGroupDeltas.size(), 0);
}

// Also reads the placed counters, which share the layout. A group outside the list counts as 0, so
// an item without a group keeps its full hearts.
int UIBuildingPopUp::GroupDelta(const std::vector<int>& deltas, int group) const
{
    return group >= 0 && size_t(group) < deltas.size() ? deltas[size_t(group)] : 0;
}

void UIBuildingPopUp::RefreshButtonHearts()
{
    if (!CHECK_TEXT(mBuilding != 0, "UIBuildingPopUp::mBuilding != 0") ||
        !CHECK_TEXT(mServicePanel != 0, "UIBuildingPopUp::mServicePanel != 0"))
        return;
    const int type = mBuilding->GetType();
    for (int service = 1; service <= kPopUpServicesLast; ++service) {
        const int group = getServiceData(service);
        const int placed = GroupDelta(mServiceGroupPlaced, group);
        // Each service already placed from the group lowers the hearts of the next: a base of 5
        // with a delta of 1 and two placed shows 3.
        const int hearts = getServiceHearts(type, service) - GroupDelta(mServiceGroupDeltas, group) * placed;
        if (buttonOf(mServicePanel, service, 0))
            mServicePanel->SetButtonHearts(service, 0, hearts);
    }
    for (int furniture = 1; furniture <= FURNITURE_MAX; ++furniture) {
        const int group = getFurnitureGroup(furniture);
        // The same fall as for services, with the count taken live from the building, so this must
        // run again after each placement.
        const int hearts = getFurnitureHearts(type, furniture) -
                           GroupDelta(mFurnitureGroupDeltas, group) * mBuilding->CountFurnitureInGroup(group);
        if (buttonOf(mServicePanel, 0, furniture))
            mServicePanel->SetButtonHearts(0, furniture, hearts);
    }
}

// Locks the buttons of services the building already has. It never unlocks one; that is left to
// UnlockAlternatives when a service is replaced.
void UIBuildingPopUp::MarkInstalledServices()
{
    if (!CHECK_TEXT(mBuilding != 0, "building != 0") || !CHECK_TEXT(mServicePanel != 0, "panel != 0"))
        return;
    for (int slot = 0; slot < 3; ++slot) {
        const int service = mBuilding->mServices[slot];
        if (service != SERVICE_NONE)
            lockButton(buttonOf(mServicePanel, service, 0), true, false);
    }
}

void UIBuildingPopUp::PickItem(int service, int furniture, const sPoint& point, bool sound)
{
    // The single & runs both checks even when the first fails, so both get evaluated on one call.
    const bool valid = CHECK_TEXT(mBuilding != 0, "building != 0") &
                       CHECK_TEXT(service != SERVICE_NONE || furniture != FURNITURE_NONE,
                                  "service != SERVICE_NONE || furniture != FURNITURE_NONE");
    if (!valid || (mTutorial && !mTutorial->IsActionAllowed(service, furniture)))
        return;
    // A service wins if both ids are given. Each branch clears the other's fields, so at most one
    // of mDragService and mDragFurniture is set, and the dragged picture comes from either the
    // animation or the prototype.
    if (service != SERVICE_NONE) {
        mDragService = service;
        mDragFurniture = 0;
        mDragAnim = getAnimation(getServiceDragAnim(service));
        mDragPrototype = nullptr;
    } else {
        mDragFurniture = furniture;
        mDragService = 0;
        mDragPrototype = findFurniturePrototype(furniture);
        mDragAnim = nullptr;
    }
    SendItemEvent(service, furniture);
    if (sound)
        playSoundAt(point.x, "object_menu_click");
}

// A service has to be over its own region, furniture over a spot free for it. Without an interior
// nothing is a target, and DropItem relies on this when it uses mInterior after a true result.
bool UIBuildingPopUp::IsOnTarget(const sPoint& point, int service, int furniture) const
{
    if (!mInterior)
        return false;
    if (service != SERVICE_NONE)
        return mInterior->HitServiceRegion(point, service);
    return furniture != FURNITURE_NONE && mInterior->IsFreeForNewFurniture(furniture, point);
}

// Installs the item in the building and mirrors it in the interior. A preview only swaps the shown
// service and returns before any counter or furniture list is touched. It does not set
// mPreviewShown, yet UndoPreview does nothing unless that flag is set.
void UIBuildingPopUp::PlaceItem(int service, int furniture, const sPoint& point, bool preview)
{
    if (!CHECK_TEXT(mInterior != 0, "UIBuildingPopUp::mInterior != 0") || !mBuilding)
        return;
    int zone = POPUP_RANK_NONE;
    if (furniture != FURNITURE_NONE)
        zone = mInterior->GetZoneAtPoint(point, getFurnitureZone(furniture));
    const int holder = mBuilding->InstallItem(furniture, service, preview, zone, false);
    if (preview) {
        // Kept so that UndoPreview can show the hidden service again.
        mPreviewDisplaced = holder;
        mInterior->ApplyService(false, holder, false);
        if (service != SERVICE_NONE)
            mInterior->ApplyService(true, service, true);
        return;
    }
    if (service != SERVICE_NONE) {
        mInterior->ApplyService(true, service, false);
        const int group = getServiceData(service);
        // The counter feeds the hearts of the group's next service, so it rises only on a real
        // placement.
        if (group >= 0 && size_t(group) < mServiceGroupPlaced.size())
            ++mServiceGroupPlaced[size_t(group)];
    } else if (cDynamicFurniture* piece = mInterior->AddFurniture(point, furniture)) {
        // Reached only when the interior returned a piece; it is then listed under the floor now
        // shown.
        mBuilding->AddFurnitureObject(piece, mInterior->mCurFloor);
    }
    mPreviewDisplaced = 0;
}

// Takes the previewed service out and brings back the one it hid. It reads mDragService, so it has
// to run before another item is picked. When the hidden service is the dragged one, it is not
// shown again.
void UIBuildingPopUp::UndoPreview()
{
    if (!mPreviewShown)
        return;
    mPreviewShown = false;
    if (mInterior) {
        mInterior->ApplyService(false, mDragService, false);
        if (mPreviewDisplaced != mDragService)
            mInterior->ApplyService(true, mPreviewDisplaced, false);
    }
    mPreviewDisplaced = 0;
}

// Rent gained per heart or rank step; DropItem multiplies it by the hearts, ChangeFurnitureRank by
// the change in rank.
int UIBuildingPopUp::FurnitureRentValue(int furniture) const
{
    return mBuilding ? GetFurnitureManager().GetFurnitureParam(mBuilding->GetType(), furniture) : 0;
}

int UIBuildingPopUp::ServiceRentValue(int service) const
{
    return mBuilding ? GetServiceManager().GetServiceCost(mBuilding->GetType(), service).mCost : 0;
}

// The float follows the int, so that the drain goes on from the new value.
void UIBuildingPopUp::SetFurnitureRent(int rent)
{
    if (!mBuilding)
        return;
    mBuilding->mFurnitureRent = rent;
    mFurnitureRentValue = float(rent);
}

// Returns true when the drag is over, whether the item was placed or let go, and false when it
// goes on.
bool UIBuildingPopUp::DropItem(const sPoint& point, int service, int furniture)
{
    if (!mBuilding)
        return true;
    if (!IsOnTarget(point, service, furniture)) {
        const bool stepHolds = mTutorial && mTutorial->IsStepShown() &&
                               (mTutorial->GetStep() == kTutorialDragStepA || mTutorial->GetStep() == kTutorialDragStepB);
        // Releasing over the very button the item came from keeps it in hand, so a click can pick
        // and a second one place. A lifted piece sets mItemPicked and is excluded.
        const bool overPicked = mServicePanel && !mServicePanel->mItemPicked && mServicePanel->mPicked &&
                                mServicePanel->GetButtonAt(uiPackPoint(point.x, point.y)) == mServicePanel->mPicked;
        return !(stepHolds || overPicked);
    }
    const int type = mBuilding->GetType();
    int zone = POPUP_RANK_NONE, delta = 0, count = 0;
    if (furniture != FURNITURE_NONE) {
        zone = mInterior->GetZoneAtPoint(point, getFurnitureZone(furniture));
        const int group = getFurnitureGroup(furniture);
        delta = GroupDelta(mFurnitureGroupDeltas, group);
        count = mBuilding->CountFurnitureInGroup(group);
    } else {
        const int group = getServiceData(service);
        delta = GroupDelta(mServiceGroupDeltas, group);
        count = GroupDelta(mServiceGroupPlaced, group);
    }
    // Worked out before PlaceItem, which raises the service group's counter: the first service of
    // a group must be valued with a count of 0, not 1.
    const int hearts = calcItemHearts(service, type, furniture, count, zone, delta);
    // The preview already showed the service; placing for good shows it plainly.
    mPreviewShown = false;
    PlaceItem(service, furniture, point, false);
    const int value = furniture != FURNITURE_NONE ? FurnitureRentValue(furniture) : ServiceRentValue(service);
    // With a value of 10 per heart and 4 hearts the rent grows by 40.
    SetFurnitureRent(mBuilding->mFurnitureRent + value * hearts);
    // Comes after the placement, because it refreshes the button hearts from the new counts.
    TakeFromStock(service, furniture);
    // Reads the rent set above, so it cannot move ahead of SetFurnitureRent.
    RefreshHeartsBar(false);
    ShowHeartsGain(point, hearts, true);
    if (point.x <= POPUP_SOUND_X_MAX)
        playSoundAt(point.x, "furniture_set");
    return true;
}

// Locks the placed service and frees its provider's other services that still have stock, so a
// replaced one can be chosen again. It uses mServicePanel unchecked; the caller tests it.
void UIBuildingPopUp::UnlockAlternatives(int service)
{
    const int provider = GetServiceManager().GetServiceProvider(service);
    const bool disabled = mServicePanel->mDisabled != 0;
    for (int k = 0; k < getProviderServicesCount(provider); ++k) {
        const int other = getProviderService(provider, k);
        UIServiceButton* button = buttonOf(mServicePanel, other, 0);
        if (!button)
            continue;
        if (other == service)
            lockButton(button, true, disabled);
        else
            lockButton(button, button->mCount <= 0, disabled);
    }
}

void UIBuildingPopUp::TakeButtonCount(int service, int furniture)
{
    UIServiceButton* button = buttonOf(mServicePanel, service, furniture);
    if (!button)
        return;
    // The count stops at 0, and an item that reaches 0 is locked.
    button->mCount = std::max(0, button->mCount - 1);
    if (button->mCount == 0)
        lockButton(button, true, false);
}

// The button's count and the player's stock are separate numbers, and both go down by one here.
// Change one without the other and the panel no longer shows what the player owns.
void UIBuildingPopUp::TakeFromStock(int service, int furniture)
{
    if (!CHECK_TEXT(service != SERVICE_NONE || furniture != FURNITURE_NONE,
                    "service != SERVICE_NONE || furniture != FURNITURE_NONE"))
        return;
    if (service != SERVICE_NONE) {
        if (mServicePanel)
            UnlockAlternatives(service);
        TakeButtonCount(service, 0);
        stock().RemoveService(service);
    } else {
        stock().RemoveFurniture(furniture);
        TakeButtonCount(0, furniture);
    }
    RefreshButtonHearts();
    if (mTutorial)
        mTutorial->OnItemPlaced();
    if (mTutorial && mDrainPerTick != 0.0f && cTutorial::IsOn() && !mTutorial->GetShownFlag(76))
        mTutorial->OnDrainStarted(POPUP_DRAIN_TIP_MS);
    StartDrain();
}

// Only switches the drain on, and never in the casual mode; repeated calls change nothing.
void UIBuildingPopUp::StartDrain()
{
    if (mGameMode != GAME_MODE_CASUAL)
        mDrainOn = true;
}

void UIBuildingPopUp::LiftFurniture(cDynamicFurniture* piece)
{
    if (!piece || !mInterior)
        return;
    mInterior->LiftFurniture(piece);
    // Hidden in the interior; the pop-up draws it under the pointer until it is put down.
    hideFurnitureButton(piece);
    mLifted = piece;
    mLiftTile = piece->mTile;
    // The rank at the piece's own tile is the baseline PutDownLifted compares with, so that moving
    // a piece pays only the difference.
    mLiftRank = mInterior->CanPlaceFurniture(piece, piece->mTile);
    if (mServicePanel)
        mServicePanel->mItemPicked = 1;
}

// The rent changes only if the new spot ranks differently; putting the piece back at an equal rank
// costs and earns nothing.
void UIBuildingPopUp::PutDownLifted(const sPoint& point)
{
    if (!mLifted || !mInterior)
        return;
    const int rank = mInterior->DropFurniture(point, mLifted);
    if (rank != mLiftRank)
        ChangeFurnitureRank(mLifted, mLiftRank, rank, point);
    mLiftRank = -1;
}

void UIBuildingPopUp::RotateFurniture(cDynamicFurniture* piece, const sPoint& point)
{
    if (!piece || !mInterior)
        return;
    // Must be read before the turn, as the rotation can change the rank on the same tile.
    const int before = mInterior->CanPlaceFurniture(piece, piece->mTile);
    mInterior->RotateFurniture(piece);
    const int after = mInterior->CanPlaceFurniture(piece, piece->mTile);
    if (before != after)
        ChangeFurnitureRank(piece, before, after, point);
    const int x = mInterior->TileToScreen(piece->mTile).x;
    if (x <= POPUP_SOUND_X_MAX)
        playSoundAt(x, "furniture_rotate");
}

// Moves the rent by the rank difference: at 10 per step, going from 1 to 3 adds 20 and going back
// takes 20 away. The stored rank has to be updated with it, or later sums would start from a wrong
// rank.
void UIBuildingPopUp::ChangeFurnitureRank(cDynamicFurniture* piece, int oldRank, int newRank, const sPoint& point)
{
    if (!mBuilding || !piece || !CHECK_TEXT(mBuilding->mFurniture != 0, "cBuilding::mFurniture != 0"))
        return;
    const int floor = mInterior ? mInterior->mCurFloor : 0;
    const int index = mBuilding->GetFurnitureIndexOfType(floor, piece);
    mBuilding->SetFurnitureRank(index, piece->mId, newRank);
    SetFurnitureRent(mBuilding->mFurnitureRent + FurnitureRentValue(piece->mId) * (newRank - oldRank));
    ShowHeartsGain(point, newRank - oldRank, false);
    RefreshHeartsBar(false);
}

void UIBuildingPopUp::ShowHeartsGain(const sPoint& point, int amount, bool trail)
{
    if (amount == 0)
        return;
    if (trail && mHeartsBar) {
        const sPoint to = mHeartsBar->GetFillPoint();
        startFlyingTrail(amount - 1, point.x, point.y, to.x, to.y);
    }
    // The first idle number effect is reused. When all are busy, the amount is simply not shown;
    // the rent is unaffected.
    for (cFxFlyingHeartsAmount* fx : mFlyingAmounts)
        if (fx && !fx->mIsActive) {
            InitFlyingNumber(amount, {point.x, point.y - POPUP_AMOUNT_RISE}, fx);
            return;
        }
}

void UIBuildingPopUp::RefreshHeartsBar(bool immediate)
{
    if (!CHECK_TEXT(mHeartsBar != 0, "UIBuildingPopUp::mHeartsBar != 0") || !mBuilding)
        return;
    // The ratio is capped, so a rent of 250 against a maximum of 200 fills the bar to 1. SetHearts
    // must stay on the left of the &&, or the bar would not move without a tutorial.
    if (mHeartsBar->SetHearts(std::min(FillRatio(), 1.0f), immediate) && mTutorial)
        mTutorial->OnHeartsBarFull();
    mHeartsBar->SetRentCost(mBuilding->GetRent(), immediate);
}
