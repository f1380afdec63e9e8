// The level's small routines: the wiring of the event bus, the auto-rent and auto-repair triggers,
// broken and repaired buildings, client arrivals and departures, rent, payments and queries.

#include "level/game.h"

#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/soundhelpers.h"
#include "gui/hud/goals.h"
#include "gui/hud/hud.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "map/clientcar.h"
#include "level/flyingmessages.h"
#include "level/levelsounds.h"
#include "level/maptargets.h"
#include "map/map.h"
#include "player/playerprofile.h"

namespace {

constexpr int kPowerBuilding = 17;
constexpr int kWaterBuilding = 18;
constexpr int kTipsFirstLevels = 3;
constexpr int kTipFirstLevels = 38;
constexpr int kTipSecondMission = 77;
constexpr int kBuilderSlot = 0;

// These two types stay in mBrokenQueue after a repair even though no client lives in them.
bool isSupplyBuilding(int type)
{
    return type == kPowerBuilding || type == kWaterBuilding;
}

} // namespace

// The event lives on the stack for this call only, so an observer must not keep its address.
// ConnectObservers does not attach the level to itself, so the level does not hear what it posts
// here.
void cGame::PostMapEvent(int kind, cBuilding* building, int type, int arg)
{
    cMapEvent event(kind);
    event.mBuilding = building;
    event.mBuildingType = type;
    event.mArg = arg;
    ISubject::Notify(&event);
}

void cGame::PlayBuildingSound(const cBuilding* building, const char* sound) const
{
    ::PlayBuildingSound(mMap, building, sound);
}

// The leading :: is needed to reach the free function, because the member of the same name hides
// it. A literal 0 as the fourth argument selects the overload with an integer key, not this one
// with a null building.
void cGame::ShowFlyingMessage(int resource, int value, const sPoint& position, cBuilding* building, int number,
                              bool atPosition, int style)
{
    if (CHECK_TEXT(mMap != 0, "mMap != 0"))
        ::ShowFlyingMessage(*mMap, resource, value, position, building, number, atPosition, style);
}

void cGame::ShowFlyingMessage(int resource, int value, const sPoint& position, int key, int number,
                              bool atPosition, int style)
{
    if (CHECK_TEXT(mMap != 0, "mMap != 0"))
        ::ShowFlyingMessage(*mMap, resource, value, position, key, number, atPosition, style);
}

// Forwards the result of each test unchanged; without a map the refusal is reported by the check
// and nothing is shown.
void cGame::ShowRefusals(cBuilding* building, bool moneyOk, bool energyOk, bool waterOk, bool carsOk,
                         bool upgradeAvailable, const sPoint& position, bool atPosition, int style)
{
    if (CHECK_TEXT(mMap != 0, "mMap != 0"))
        ::ShowRefusals(*mMap, building, moneyOk, energyOk, waterOk, carsOk, upgradeAvailable, position, atPosition,
                       style);
}

void cGame::FlyCoin(const sPoint& start, const sPoint& end)
{
    if (CHECK_TEXT(mMap != 0, "mMap != 0"))
        ::FlyCoin(*mMap, start, end);
}

void cGame::InitOrders()
{
    const int period = orderStartPeriod();
    ASSERT(period > 0);
    mOrders.InitOrders(mMap, period);
}

// The caller owns the returned object. Clear has to come before Init, which fills in the goals of
// this level, mission and mode.
cMapTargets* cGame::CreateTargets(int level, int mission, int mode)
{
    cMapTargets* targets = new cMapTargets;
    targets->mMoneyGoal = 0;
    targets->Clear();
    targets->Init(level, mission, mode);
    return targets;
}

// The order matters: a subject offers each event to its observers in slot order.
void cGame::ConnectObservers()
{
    // A single & evaluates every check, so all missing pointers are reported in one go instead of
    // just the first.
    const bool pointers = CHECK_TEXT(mClients != 0, "cGame::mClients != 0") &
                          CHECK_TEXT(mMap != 0, "cGame::mMap != 0") &
                          CHECK_TEXT(mBuildingPopUp != 0, "cGame::mBuildingPopUp != 0") &
                          CHECK_TEXT(mShop != 0, "cGame::mShop != 0") &
                          CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0") &
                          CHECK_TEXT(mPlayer != 0, "cGame::mPlayer != 0");
    // All or nothing: with one part missing, no observer is attached anywhere.
    if (!pointers)
        return;
    // The parts are converted to one pointer type here because the braced lists below need
    // elements of a single type.
    IObserver* level = this;
    IObserver* map = mMap;
    IObserver* hud = mInterface;
    IObserver* clients = mClients;
    IObserver* popup = mBuildingPopUp;
    IObserver* shop = mShop;
    IObserver* idle = &mIdleManager;

    for (IObserver* o : {level, map, hud, popup})
        mClients->Attach(o);
    for (IObserver* o : {clients, map, hud, shop, idle})
        Attach(o);
    for (IObserver* o : {level, hud, clients, popup, shop, idle})
        mMap->Attach(o);
    // Attached after the observers above, so the arrows come behind them in the slot order of
    // these three subjects.
    for (ISubject* s : {static_cast<ISubject*>(this), static_cast<ISubject*>(mClients), static_cast<ISubject*>(mMap)})
        s->Attach(&mMapArrows);
    for (IObserver* o : {level, popup, map})
        mInterface->Attach(o);
    for (IObserver* o : {level, hud, clients})
        mBuildingPopUp->Attach(o);
    mShop->Attach(level);
    for (IObserver* o : {level, hud, map, popup, shop})
        mPlayer->Attach(o);
    // The map hears its objects first, followed by the map's own observers. This has to follow the
    // attaching to mMap above, so that its list is complete.
    mMap->mObjects.Attach(map);
    mMap->mObjects.AttachObserversOf(mMap);
}

// The flag changes before the event goes out, so an observer that asks the level sees the new
// value. OnRentReady reads the flag for each later rent.
void cGame::SetAutoRent(bool on)
{
    mAutoRent = on;
    PostMapEvent(MAP_EVENT_AUTORENT_TRIGGER, nullptr, 0, on ? 1 : 0);
}

void cGame::SetAutoRepair(bool on)
{
    mAutoRepair = on;
    PostMapEvent(MAP_EVENT_AUTOREPAIR_TRIGGER, nullptr, 0, on ? 1 : 0);
}

// The building is queued for automatic repair only if the trigger is on at this moment. Of all
// types, just the power and water buildings have a sound here.
void cGame::OnBuildingBroken(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    if (mAutoRepair && mMap)
        mMap->AddAutoRepairBuilding(building);
    if (building->mType == kPowerBuilding)
        PlayBuildingSound(building, "energy_down");
    else if (building->mType == kWaterBuilding)
        PlayBuildingSound(building, "water_down");
}

// Clears the broken state, then sorts the building by use: supply buildings and tenanted houses
// return to mBrokenQueue, while an empty house leaves it and may go on the orders.
void cGame::OnBuildingRepaired(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    building->SetBroken(false);
    if (isSupplyBuilding(building->mType) || building->mClientOwner) {
        const bool leaving = building->mClientOwner && building->mClientOwner->GetState() == CLIENT_STATE_LEAVING;
        // Removing before adding keeps a single entry and moves the building to a fresh place. If
        // the client is leaving, it is removed and not added again.
        mBrokenQueue.Remove(building);
        if (!leaving)
            mBrokenQueue.Add(building);
        return;
    }
    mBrokenQueue.Remove(building);
    // Bare plots and demolished or busy buildings take no order, since no client could move in.
    if (building->mType != BUILDING_NONE && building->mState != BUILDING_STATE_DEMOLISHED && building->IsIdle())
        AddOrder(building);
}

void cGame::OnClientLeaveNow(cClient* client, cBuilding* building)
{
    if (!mMap || !building || !ASSERT(client != 0))
        return;
    // The car fades in and takes its client's man again, who walks out to it.
    mMap->AddClientManToCar(building, client, client->GetType());
    // A building that still needs repair keeps its entry; OnBuildingRepaired takes it out later.
    if (!building->NeedsRepair())
        mBrokenQueue.Remove(building);
}

// The message and the sound follow for any building with a client, but the client is settled only
// in the player's own building while the level is being played or is already won.
void cGame::OnClientCarArrive(cBuilding* building)
{
    if (!building || !building->mClientOwner)
        return;
    const bool playing = mLevelState == LEVEL_STATE_PLAYING || mLevelState == LEVEL_STATE_WON;
    if (building->mOwner == mPlayer && playing) {
        building->SetClientSettled();
        // Phase 0 starts the full wait for a new tenant; RestoreClient passes a saved phase
        // instead.
        building->mClientOwner->RestartAskTimer(0);
        mBrokenQueue.Add(building);
    }
    if (mMap && building->mBuildingWnd)
        ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_CLIENT_ARRIVED, false, 0);
    mTutorial.OnClientCarArrive(mBuiltTotal);
    PlayBuildingSound(building, "event_done");
}

// The new tenant's items are in: its car, held back while the services went out, comes now.
void cGame::ReleaseClientCar(cBuilding* building)
{
    if (!mMap || !building || !building->mClientOwner)
        return;
    cClient* client = building->mClientOwner;
    // The search for an existing car makes a repeated call harmless: a client whose car is on the
    // map gets no second one.
    if (building->IsClientRent() && !mMap->mObjects.FindClientCar(client, building))
        mMap->LaunchClientCar(client, client->GetType(), building);
}

// Can be called after every build or purchase: it acts once, when at least one building has been
// built and one bought.
void cGame::StartHiddenPlacesOnce()
{
    if (mIsHiddenPlacesStarted || mBuiltTotal < 1 || mBoughtTotal < 1)
        return;
    // Set before the reveal, so that a call coming back here from RevealNext returns at once.
    mIsHiddenPlacesStarted = true;
    mHiddenPlaces.RevealNext();
}

// The tests at the top apply to hiding as well as showing. Hiding clears the current tip whichever
// building is passed.
void cGame::ShowBuildingTip(cBuilding* building, bool show)
{
    if (!building || !mTutorial.AllowBuildingTip(building) || !gb_CurPlayerProfile.IsTipsOn())
        return;
    if (!show) {
        mBuildingTip = {};
        return;
    }
    // A tip on screen is not replaced by another building's; it has to be hidden first.
    if (mBuildingTip.mIsShown || !mMap)
        return;
    mBuildingTip.mBuilding = building;
    mBuildingTip.mPoint = mMap->GetBuildingScreenPos(building);
    mBuildingTip.mIsShown = true;
}

// Marks the rent as ready for the given wait and, with auto-rent on, queues the building for
// collection. OnRentOfferOver undoes the ready state.
void cGame::OnRentReady(cBuilding* building, cClient* client, int wait)
{
    const bool valid = ASSERT(building != 0) & ASSERT(client != 0) & ASSERT(mMap != 0) & ASSERT(wait > 0);
    if (!valid)
        return;
    building->SetRentReady(true, wait);
    // Comes before the queueing, so the building enters the auto-rent queue from a reset state.
    building->ResetAutoRent();
    if (mAutoRent)
        mMap->AddAutoRentBuilding(building);
    PlayBuildingSound(building, "money_fillup");
}

void cGame::OnRentOfferOver(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    building->SetRentReady(false, 0);
    building->ResetAutoRent();
}

// A payment below the price is refused: spending never goes below 0, so it would buy the plot
// cheap.
bool cGame::PayForBuilding(cBuilding* building, cMarketPlayer* owner, int price)
{
    if (!(ASSERT(building != 0) & ASSERT(owner != 0)))
        return false;
    // Tested before anything changes: with 300 in hand a price of 500 is refused and the plot
    // keeps its owner, while a price of 300 is accepted and leaves 0.
    if (!CHECK_TEXT(price <= owner->GetMoney(), "money <= owner->GetMoney()"))
        return false;
    // A free plot skips the spending and the money notice but still changes hands below.
    if (price > 0) {
        owner->SpendMoney(price);
        owner->OnMoneyChanged();
    }
    building->SetOwner(owner);
    return true;
}

// A negative sum is reported yet still passed on to the goals and the hint test.
void cGame::OnPlayerMoney(int money)
{
    CHECK_TEXT(money >= 0, "playerMoney >= 0");
    if (mTargets)
        mTargets->OnMoneyChanged(money);
    if (IsBuildHintDue(money))
        mTutorial.ShowBuildHint();
}

// Reads the level and mission from mTutorial, which therefore has to be set up beforehand. The
// flag also needs tips switched on and arcade mode.
void cGame::InitTutorialFlag()
{
    const cPlayerProfile& profile = gb_CurPlayerProfile;
    const int level = mTutorial.GetLevel();
    const int mission = mTutorial.GetMission();
    // Covers levels 0, 1 and 2 until tip 38 is recorded. On level 2, mission 1, the line below can
    // still turn the flag on through tip 77 after that.
    const bool first = level < kTipsFirstLevels && !profile.GetTip(kTipFirstLevels);
    const bool second = level == 2 && mission == 1 && !profile.GetTip(kTipSecondMission);
    mIsTutorialLevel = profile.IsTipsOn() && profile.GetMode() == GAME_MODE_ARCADE && (first || second);
}

// Returns the HUD and the map to their normal state, clears the selection of the popup's building
// and stops the scroll, so no map action runs on beneath the window.
void cGame::OnPopUpOpened()
{
    const bool pointers = CHECK_TEXT(mMap != 0, "cGame::mMap != 0") &
                          CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0") &
                          CHECK_TEXT(mBuildingPopUp != 0, "cGame::mBuildingPopUp != 0");
    if (!pointers)
        return;
    mInterface->mState = UI_STATE_NORMAL;
    mMap->mState = UI_STATE_NORMAL;
    PostMapEvent(MAP_EVENT_BUILDING_UNSELECT, mBuildingPopUp->GetBuilding(), 0, 0);
    mMap->StopScroll();
}

bool cGame::IsMapActive() const
{
    const bool pointers = CHECK_TEXT(mShop != 0, "cGame::mShop != 0") &
                          CHECK_TEXT(mBuildingPopUp != 0, "cGame::mBuildingPopUp != 0");
    if (!pointers)
        return false;
    // A popup still flying in already blocks the map, before its open flag is set.
    return !mShop->mIsOpen && !mBuildingPopUp->mIsOpen && mBuildingPopUp->mFlyState != UIBuildingPopUp::FLY_IN &&
           !IsGoalsShown();
}

// True while fewer builder cars are out than the limit: 2 of 3 leaves one free, 3 of 3 none.
// Without a map there are none. Unique building 11 changes the limit of this same slot 0.
bool cGame::HasFreeCars() const
{
    return mMap && mMap->mProviders.GetCarsOnMap(kBuilderSlot) < mMap->mProviders.GetCarsMax(kBuilderSlot);
}

int cGame::GetMoney() const
{
    return mPlayer ? mPlayer->GetMoney() : 0;
}

sPoint cGame::GetCameraPos() const
{
    return mMap ? sPoint{mMap->GetView().mCameraX, mMap->GetView().mCameraY} : sPoint{};
}

// A strict comparison, as std::sort requires: equal orders give false both ways. Neither pointer
// may be null.
bool cGame::CompareBuildOrder(const cBuilding* a, const cBuilding* b)
{
    return a->mBuildOrder < b->mBuildOrder;
}

void cGame::SetGoalsShown(bool shown)
{
    if (mGoalsWnd)
        mGoalsWnd->mIsShown = shown ? 1 : 0;
}

// Without a goals window this is false, so IsMapActive is not held back by it.
bool cGame::IsGoalsShown() const
{
    return mGoalsWnd && mGoalsWnd->mIsShown;
}
