// The arrivals that carry out the orders, the clients who take and leave buildings, the rent they
// pay at a click, and the shop and pop-up the level opens over the map.

#include "level/game.h"

#include <algorithm>
#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "gui/hud/hud.h"
#include "level/buildingpopup.h"
#include "level/flyingmessages.h"
#include "level/shop.h"
#include "map/activecar.h"
#include "map/map.h"
#include "player/debugflags.h"
#include "player/playerprofile.h"
#include "tables/upgradesmanager.h"

namespace {

// The building type whose upgrade table holds the percentage that OnServiceCarArrive cuts from the
// work times.
constexpr int kRestaurantType = 13;
constexpr int kCoinShift = 20; // the coin lands left of the counter's centre
// GetMoneyCounterPoint searches the HUD tree for this exact name, so renaming the window without
// changing this string loses the coin's target.
constexpr const char* kMoneyCounter = "MoneyNum";

struct sWorkStart {
    int mTime;
    const char* mSound;
};

// Gives the full time, before the restaurant's cut, and the starting sound. WORK_ACTION_AUTORENT
// never gets here, since OnServiceCarArrive handles it and returns first.
sWorkStart workStart(const cBuilding* building, int action)
{
    const int type = building->mType;
    switch (action) {
    case WORK_ACTION_BUILD: return {getBuildingBuildTime(type), "building_start"};
    case WORK_ACTION_REPAIR: return {getBuildingRepairTime(type), "repair_start"};
    // The three upgrade kinds share one time table. Only the first service of the building sets
    // the level looked up, however many are queued.
    case WORK_ACTION_UPGRADE:
    case WORK_ACTION_POWER_UPGRADE:
    case WORK_ACTION_WATER_UPGRADE:
        return {getBuildingUpgradeTime(type, upgradeServiceToLevel(building->GetFirstUpgradeService())),
                "upgrading_start"};
    default: return {getBuildingServiceTime(type), "finishing_start"};
    }
}

// Searches depth first and tests the window itself before its children, so the first match in
// child order wins. A null window is accepted and gives null, which lets callers pass mInterface
// unchecked.
const UIWnd* findNamed(const UIWnd* wnd, const char* name)
{
    if (!wnd)
        return nullptr;
    if (wnd->IsNamed(name))
        return wnd;
    for (int i = 0; i < wnd->ChildCount(); ++i)
        if (const UIWnd* found = findNamed(wnd->Child(i), name))
            return found;
    return nullptr;
}

// Looks at direct children only; a window nested deeper gives -1, just like one that is absent.
int childIndex(const UIWnd& parent, const UIWnd* child)
{
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i) == child)
            return i;
    return -1;
}

// A car that finds nothing to do goes home as if its work were done.
void sendCarBack(cCar* car)
{
    // The cast gives null for a null car and for any car that is not a cActiveCar; both are left
    // alone.
    if (auto* active = dynamic_cast<cActiveCar*>(car))
        active->OnWorkDone();
}

} // namespace

sPoint cGame::GetMoneyCounterPoint() const
{
    const UIWnd* counter = findNamed(mInterface, kMoneyCounter);
    if (!counter)
        return {};
    return {counter->mX + counter->Width() / 2, counter->mY + counter->Height() / 2};
}

// A cut of 100 percent or more would leave no work at all: after the report it works 1 ms.
int cGame::CutWorkTime(int time, int percent)
{
    // The cut is rounded, not the remainder: 5 ms at 10 percent loses 0.5, rounded up to 1, and
    // leaves 4 ms.
    const int left = time - int(std::lround(double(time) * percent / 100.0));
    return CHECK_TEXT(left > 0, "upgradeTime > 0") ? left : 1;
}

// Collecting rent is settled on the spot; every other action starts timed work on the building.
// The car is used only when a collector finds nothing to take, so callers with another action may
// pass null.
void cGame::OnServiceCarArrive(cBuilding* building, cCar* car, int action)
{
    if (!ASSERT(building != 0))
        return;
    if (action == WORK_ACTION_AUTORENT) {
        // The client may have left while the collector drove.
        if (building->mIsAutoRent && building->mClientOwner && building->mIsRentReady) {
            // Collecting takes no time: the work starts with a length of 0 and is finished at
            // once, before the payment is taken.
            building->StartWork(WORK_ACTION_AUTORENT, 0);
            building->FinishWork(false);
            TakeClientPayment(building);
        } else {
            sendCarBack(car);
        }
        return;
    }
    const sWorkStart start = workStart(building, action);
    // A negative level means that no restaurant shortens the work; level 0 already counts and is
    // looked up in the table.
    const int cut = mRestaurantLevel >= 0 ? getUpgradeParam(kRestaurantType, mRestaurantLevel, 0) : 0;
    const int time = CutWorkTime(start.mTime, cut);
    PlayBuildingSound(building, start.mSound);
    building->StartWork(action, time);
}

// Moves a client in. Pending items or upgrades bring a service car first; with none pending the
// client's own car is launched at once.
void cGame::OnClientRent(cBuilding* building, cClient* client)
{
    // The single & evaluates both checks, so two null arguments give two reports.
    if (!(ASSERT(building != 0) & ASSERT(client != 0)))
        return;
    RemoveOrder(building);
    building->SetClientOwner(client);
    if (building->mHasNewItems || building->mUpgradeServicesAmount > 0) {
        // With this flag the work starts at once, as if the car had already arrived.
        if (GetDebugFlag(DF_building_InstantUpgrade)) {
            OnServiceCarArrive(building, nullptr, WORK_ACTION_SERVICES);
        } else {
            mMap->SendServiceCar(1, WORK_ACTION_SERVICES, building->mUpgradeServicesQueue,
                                 building->mUpgradeServicesAmount, building->mHasNewItems != 0, building);
            PlayBuildingSound(building, "task_activated");
        }
    } else {
        mMap->LaunchClientCar(client, client->GetType(), building);
    }
    mTutorial.OnClientRent(mBuiltTotal);
}

void cGame::OnClientLeft(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // A planned demolition goes first, and such a building gets no new order. One that is broken
    // or due for repair gets none either, and does not join the waiting list.
    if (building->mIsDemolishAfterLeave) {
        StartDemolition(building);
    } else if (!building->mIsBroken && !building->mIsRepairPlanned) {
        // A building short of power or water waits instead; OnSupplyChanged turns the wait into an
        // order once the supply is back.
        if (building->mHasPower && building->mHasWater) {
            AddOrder(building);
        } else {
            JoinWaitingForSupply(building);
        }
    }
    ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_CLIENT_LEAVE, false, 0);
    PlayBuildingSound(building, "client_off");
}

void cGame::TakeClientPayment(cBuilding* building)
{
    // The && stops at a null building before mOwner is read. The & binds tighter, so the three
    // checks after it all run and each failure is reported.
    const bool valid = ASSERT(building != 0) && ASSERT(building->mOwner == mPlayer) &
                       CHECK_TEXT(building->mClientOwner != 0, "building->GetClientOwner() != 0") &
                       ASSERT(mPlayer != 0);
    if (!valid)
        return;
    // Read once before the rent state is reset, so that the player's money, the flying message and
    // the event all carry the same sum.
    const int rent = building->GetRent();
    mPlayer->AddMoney(rent);
    building->SetRentReady(false, 0);
    building->ResetAutoRent();
    building->mClientOwner->AfterRent();
    const sPoint at = mMap->GetBuildingScreenPos(building);
    ShowFlyingMessage(0, rent, at, building, FLYING_RENT, false, 0);
    const sPoint counter = GetMoneyCounterPoint();
    FlyCoin(at, sPoint{counter.x - kCoinShift, counter.y});
    // The event lives on the stack: an observer that needs it after Notify returns must copy it,
    // not keep the pointer.
    cMarketPlayerEvent event;
    event.mKind = MARKET_EVENT_PAYMENT;
    event.mValue = rent;
    event.mBuilding = building;
    event.mPlayer = mPlayer;
    ISubject::Notify(&event);
    PlayBuildingSound(building, "money_pickup");
    mTutorial.OnTakePayment();
}

void cGame::OpenShop()
{
    if (!(CHECK_TEXT(mShop != 0, "cGame::mShop != 0") & CHECK_TEXT(mMap != 0, "cGame::mMap != 0") &
          CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0") & CHECK_TEXT(mPlayer != 0, "cGame::mPlayer != 0")))
        return;
    // A level that offers no house has nothing to preview: the map and the HUD keep their input.
    if (mShop->GetBuildingsAmount() == 0)
        return;
    SelectChild(childIndex(*this, mShop), 0);
    mMap->SetState(UI_STATE_IGNORE);
    mInterface->SetState(UI_STATE_IGNORE);
    mMap->StopScroll();
    DropTool(false);
    mShop->Open(mPlayer, mPlayer->GetMoney(), mWarehouseLevel);
    mTutorial.OnShopOpened();
}

void cGame::OpenRentPopUp(cBuilding* building)
{
    if (!ASSERT(building != 0) || !mClients)
        return;
    cClient* client = nullptr;
    // With no candidate a client is created; otherwise the last one is taken, so 3 candidates give
    // index 2.
    const int bound = mClients->CountCandidates(building);
    if (bound == 0)
        client = mClients->CreateClient(0, building);
    else
        client = mClients->FindCandidate(building, bound - 1);
    if (!ASSERT(client != 0))
        return;
    // OpenBuildingPopUp does not take the client as an argument, so the pop-up must have it before
    // it is opened.
    mBuildingPopUp->SetClient(client);
    OpenBuildingPopUp(building, mMap->GetBuildingScreenPos(building));
    mTutorial.HideStep();
}

void cGame::OpenBuildingPopUp(cBuilding* building, const sPoint& point)
{
    const bool valid = ASSERT(mMap != 0) & ASSERT(mInterface != 0) & ASSERT(mBuildingPopUp != 0) &
                       ASSERT(mClients != 0) & ASSERT(building != 0);
    if (!valid)
        return;
    // Looked up before anything is frozen: if the pop-up is not a direct child, the method returns
    // with the map and the HUD still taking input.
    const int focus = childIndex(*this, mBuildingPopUp);
    if (!CHECK_TEXT(0 <= focus, "0 <= nFocus"))
        return;
    mMap->SetState(UI_STATE_IGNORE);
    mInterface->SetState(UI_STATE_IGNORE);
    mMap->StopScroll();
    // The level, mission and mode are not arguments of Open, so they are set before the call.
    mBuildingPopUp->mLevel = mLevel;
    mBuildingPopUp->mMission = mMission;
    mBuildingPopUp->mGameMode = gb_CurPlayerProfile.GetMode();
    mBuildingPopUp->Open(GetMoney(), building, mPlayer, point);
    // A closed pop-up is in state 0, which takes no focus: it is focused once it is open.
    SelectChild(focus, 0);
}
