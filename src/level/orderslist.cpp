// The orders list.

#include "level/orderslist.h"

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/report.h"
#include "level/levelsounds.h"
#include "tables/balance.h"

namespace {

// The window's sign fades out only when it was on screen: a fade of a hidden sign would show it.
void hideSign(cBuilding& building)
{
    building.mIsKeyShown = 0;
    if (cBuildingWnd* wnd = building.mBuildingWnd)
        wnd->ShowSign(false, wnd->IsSignShown());
}

} // namespace

int orderStartPeriod()
{
    return GetBalanceInt("order", "startPeriod");
}

void cOrdersList::InitOrders(const cMap* map, int startPeriod)
{
    // The pointer is kept for the key sounds, so the map has to stay valid as long as keys can be
    // shown.
    mMap = map;
    mDefaultPeriod = startPeriod;
    ASSERT(startPeriod > 0);
}

void cOrdersList::AddOrder(cBuilding* building, int period)
{
    if (!ASSERT(building != 0))
        return;
    ASSERT(building->GetType() != BUILDING_NONE);
    // A building holds one slot at most; adding it again leaves its running timer and its key as
    // they are.
    if (IsListed(building))
        return;
    for (sOrderSlot& slot : mSlots) {
        if (slot.mBuilding)
            continue;
        slot.mBuilding = building;
        // A period of 0 stands for the default one. The key starts hidden, so the timer's first
        // firing shows it.
        slot.mTimer.Start(period == 0 ? mDefaultPeriod : period, false);
        slot.mIsKeyShown = false;
        return;
    }
    // Reached when every slot is taken. The negated text is false, so the check fails with that
    // message and the building stays unlisted.
    ASSERT(!"CAN'T ADD ORDER!");
}

void cOrdersList::UpdateOrderKeys(int dt)
{
    // While paused the timers get no dt, so they go on later from where they stood.
    if (mIsPaused)
        return;
    // Each firing flips the key, from hidden to shown or back.
    for (sOrderSlot& slot : mSlots)
        if (slot.mBuilding && slot.mTimer.Update(dt))
            ShowKey(slot, !slot.mIsKeyShown);
}

void cOrdersList::ShowKey(sOrderSlot& slot, bool show)
{
    // The slot and its building each hold a flag for the key, and both change together here.
    slot.mIsKeyShown = show;
    cBuilding& building = *slot.mBuilding;
    if (!show) {
        hideSign(building);
        return;
    }
    building.mIsKeyShown = 1;
    if (building.mBuildingWnd)
        building.mBuildingWnd->ShowSign(true, false);
    PlayBuildingSound(mMap, &building, ORDER_KEY_SOUND);
}

void cOrdersList::ResetOrderTimer(cBuilding* building)
{
    for (sOrderSlot& slot : mSlots) {
        // Free slots hold null, so a null building would match them without this test.
        if (!building || slot.mBuilding != building)
            continue;
        // Twice the default wait before the key shows: a default of 20000 gives 40000.
        slot.mTimer.Start(2 * mDefaultPeriod, false);
        slot.mIsKeyShown = false;
        building->mIsKeyShown = 0;
        if (building->mBuildingWnd)
            building->mBuildingWnd->ShowSign(false, false);
    }
}

void cOrdersList::RemoveOrder(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    for (sOrderSlot& slot : mSlots)
        if (slot.mBuilding == building) {
            // A null building is what marks the slot as free for AddOrder.
            slot.mBuilding = nullptr;
            slot.mIsKeyShown = false;
            slot.mTimer.mIsStopped = true;
        }
    // Outside the loop, so the sign is hidden even if the building was not listed.
    hideSign(*building);
}

bool cOrdersList::IsListed(const cBuilding* building) const
{
    // The null test keeps a null building from matching a free slot.
    for (const sOrderSlot& slot : mSlots)
        if (building && slot.mBuilding == building)
            return true;
    return false;
}

int cOrdersList::GetCount() const
{
    int n = 0;
    for (const sOrderSlot& slot : mSlots)
        n += slot.mBuilding != nullptr;
    return n;
}
