// The building's life: construction, orders, timed work, breakdowns, the client's arrival and
// leave, and the events it raises.

#include "buildings/building.h"

#include <cmath>

#include "buildings/buildingfurniture.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "tables/servicesmanager.h"

// Carries a building from planned through construction and timed work to demolition and cleaning,
// and keeps its client from leaving while something holds it. StartWork sets the state and the
// timer, Update runs the timer, and FinishWork applies the result and raises the event. The window
// is optional in most steps and only mirrors the state. Flags for pulse, planned repair and
// leaving are shared by these paths, so code that clears a hold must also give a waiting client
// the chance to go. The balance figures below are shared by all buildings.
int cBuilding::mDecreaseSpeed = 0;
// Kept as a fraction, not as the percentage in the balance file.
float cBuilding::mRentFactor = 0.0f;
int cBuilding::mDemolishCost = 0;
int cBuilding::mRepairCost = 0;

cBuilding::cBuilding() = default;

cBuilding::cBuilding(int groundType, int groundCost) : mGroundType(groundType), mGroundCost(groundCost)
{
}

// The building owns its furniture and its window. The client is only pointed at and is not deleted
// here.
cBuilding::~cBuilding()
{
    delete mFurniture;
    mFurniture = nullptr;
    delete mBuildingWnd;
    mBuildingWnd = nullptr;
}

// Sets the figures for all buildings at once. They are zero until this has run.
void cBuilding::LoadBalance(const char* file)
{
    const cBalanceReader balance(file);
    mDecreaseSpeed = balance.GetInt("resources", "decreaseSpeed");
    // Divided as a float: 75 in the file becomes 0.75, where whole-number division would give 0.
    mRentFactor = float(balance.GetInt("market", "rentFactor")) / 100.0f;
    mDemolishCost = balance.GetInt("market", "demolishCost");
    mRepairCost = balance.GetInt("market", "repairCost");
}

// Takes ownership of the window and deletes the one held before.
void cBuilding::SetBuildingWnd(cBuildingWnd* wnd)
{
    if (!ASSERT(wnd != 0))
        return;
    // Setting the same window again must not delete it, or the building would keep a dead pointer.
    if (mBuildingWnd != wnd)
        delete mBuildingWnd;
    mBuildingWnd = wnd;
}

// The event is a local object, so its address is good only until this call returns.
void cBuilding::Raise(int kind, int type, int service, int action, int arg)
{
    cMapEvent event(kind);
    event.mBuilding = this;
    event.mBuildingType = type;
    event.mService = service;
    event.mAction = action;
    event.mArg = arg;
    Notify(&event);
}

void cBuilding::postMoneyFullFxEvent()
{
    cFxEvent event;
    event.mKind = FX_EVENT_MONEY_FULL;
    event.mObject = this;
    Notify(&event);
}

// Reads as "if hidden, then": a hidden plot must be bare ground with no client and no owner, and a
// visible one always passes.
bool cBuilding::InvariantDBG() const
{
    return !mIsHidden || (mState == BUILDING_STATE_GROUND && !mClientOwner && !mOwner);
}

// ---------------------------------------------------------------------------------------------
// Orders

void cBuilding::PlanBuild(int type, int buildOrder, bool isPlayerBuild)
{
    ASSERT(isBuildingDBG( type ));
    mType = type;
    mState = BUILDING_STATE_PLANNED;
    if (mBuildingWnd)
        mBuildingWnd->PlanBuild(type);
    mBuildOrder = buildOrder;
    mIsPlayerBuild = isPlayerBuild;
}

void cBuilding::StartWork(int action, int time)
{
    // An empty, demolished or cleaned plot has nothing to work on.
    if (!CHECK_TEXT(mState != BUILDING_STATE_GROUND && mState != BUILDING_STATE_DEMOLISHED &&
                        mState != BUILDING_STATE_CLEANING,
                    "!\"CAN'T START WORK IN THIS STATE!\""))
        return;
    mWorkAction = action;
    mIsPulse = 0;
    // Construction has its own state, but Update runs its timer just as for other work.
    mState = action == WORK_ACTION_BUILD ? BUILDING_STATE_CONSTRUCTION : BUILDING_STATE_WORKING;
    // The plan turns into work here. Left set, the flag would go on holding a waiting client after
    // the work itself had ended.
    if (action == WORK_ACTION_REPAIR)
        mIsRepairPlanned = 0;
    else if (action == WORK_ACTION_AUTORENT)
        mIsAutoRent = 0;
    // A time of 0 ends at the first update.
    mWorkTimer.Set(time, 0.0f, 1.0f, false);
    for (int s = 0; s < mUpgradeServicesAmount; ++s)
        ASSERT(isServiceDBG( mUpgradeServicesQueue[ s ] ));
    if (mBuildingWnd)
        ShowWorkStart(action, time);
    // Raised last, so observers find the state, the timer and the window already changed.
    Raise(MAP_EVENT_BUILDING_START_UPGRADE, mType, 0, action, time);
}

// Uses the window without a check, so call it only when there is one, as StartWork does.
void cBuilding::ShowWorkStart(int action, int time)
{
    mBuildingWnd->SetPulse(false);
    if (action == WORK_ACTION_BUILD)
        mBuildingWnd->StartBuildBar(time);
    else if (action == WORK_ACTION_REPAIR)
        mBuildingWnd->SetRepair();
    // Queued services run side by side, not in turn, so each shows the full time.
    for (int s = 0; s < mUpgradeServicesAmount; ++s)
        mBuildingWnd->ShowQueuedService(mUpgradeServicesQueue[s], time);
    mBuildingWnd->RefreshButtons();
}

void cBuilding::Update(int dt)
{
    if (mIsHidden)
        ASSERT(InvariantDBG());
    if (mState < 0 || mState >= BUILDING_STATE_MAX)
        ASSERT(!"INCORRECT BUILDING STATE!");
    if (mState == BUILDING_STATE_CONSTRUCTION || mState == BUILDING_STATE_WORKING) {
        if (mWorkTimer.Update(dt))
            FinishWork(false);
    } else if (mState == BUILDING_STATE_CLEANING) {
        // The timer's end is not acted on here: the plot stays in cleaning until another call,
        // such as Reset, changes the state.
        mWorkTimer.Update(dt);
    }
    // Supply falls only while the building is broken and no repair is planned. Rounding to nearest
    // turns 7.6 into 8, where a plain cast would give 7.
    if (IsSupplyBuilding() && mIsBroken && !mIsRepairPlanned) {
        mSupplyTimer.Update(dt);
        SupplyFigure() = int(std::lround(mSupplyTimer.mValue));
    }
}

// With instant set, the services are fitted and the state is reset without raising an event or
// telling the client. Otherwise the action's own ending runs first, then the general event.
void cBuilding::FinishWork(bool instant)
{
    if (CHECK_TEXT(mBuildingWnd != 0, "cBuilding::mBuildingWnd != 0"))
        mBuildingWnd->SetNormal();
    if (instant) {
        // The queue must be read before ClearUpgradeQueue empties it. The build entry is passed
        // over because it has no graphics to install.
        for (int s = 0; s < mUpgradeServicesAmount; ++s)
            if (mUpgradeServicesQueue[s] != SERVICE_BUILD && mBuildingWnd)
                mBuildingWnd->InstallServiceGfx(mUpgradeServicesQueue[s], false);
        mWorkAction = WORK_ACTION_NONE;
        ClearUpgradeQueue();
        mState = BUILDING_STATE_NORMAL;
        return;
    }
    FinishWorkAction();
    Raise(MAP_EVENT_BUILDING_UPGRADED, 0, 0, mWorkAction, 0);
    // Cleared only after the two calls above, which still read it, and before the client check,
    // since IsWorkRunning is true while an action is set.
    mWorkAction = WORK_ACTION_NONE;
    mState = BUILDING_STATE_NORMAL;
    LetWaitingClientLeave();
}

void cBuilding::FinishWorkAction()
{
    switch (mWorkAction) {
    case WORK_ACTION_SERVICES:
        for (int s = 0; s < mUpgradeServicesAmount; ++s)
            if (mBuildingWnd)
                mBuildingWnd->InstallServiceGfx(mUpgradeServicesQueue[s], false);
        ClearUpgradeQueue();
        break;
    case WORK_ACTION_UPGRADE:
    case WORK_ACTION_POWER_UPGRADE:
    case WORK_ACTION_WATER_UPGRADE:
        // These upgrades take just the first service of the queue; a batch goes through
        // WORK_ACTION_SERVICES.
        if (mUpgradeServicesAmount > 0 && mBuildingWnd)
            mBuildingWnd->InstallServiceGfx(mUpgradeServicesQueue[0], false);
        FinishAdvancedUpgrade();
        break;
    case WORK_ACTION_BUILD: FinishBuild(); break;
    case WORK_ACTION_REPAIR: FinishRepair(); break;
    default: break; // auto-rent and the rest: nothing more
    }
}

void cBuilding::FinishBuild()
{
    mState = BUILDING_STATE_NORMAL;
    ClearUpgradeQueue();
    if (mBuildingWnd)
        mBuildingWnd->SetNormal();
    // Furniture from an earlier build on this plot is kept, not made again.
    if (!mFurniture)
        mFurniture = new cBuildingFurniture;
    if (mBuildingWnd)
        Raise(MAP_EVENT_BUILDING_BUILD, mType, 0, 0, mIsPlayerBuild);
}

void cBuilding::FinishRepair()
{
    mIsRepairPlanned = 0;
    mState = BUILDING_STATE_NORMAL;
    if (mBuildingWnd) {
        mBuildingWnd->SetNormal();
        Raise(MAP_EVENT_BUILDING_REPAIRED, mType, 0, 0, 0);
    }
    // Tells the client directly: the repair is still the current action here, so
    // LetWaitingClientLeave would hold the client back. Its later call from FinishWork does not
    // tell the client twice, thanks to mIsLeaveTold.
    if (mIsWaitForClientLeave)
        TellClientLeaveNow();
}

void cBuilding::FinishAdvancedUpgrade()
{
    mState = BUILDING_STATE_NORMAL;
    // Must be read before the queue is cleared, as the event and SetService both need it.
    const int service = GetFirstUpgradeService();
    // Observers still see the slot as it was.
    Raise(MAP_EVENT_BUILDING_ADVANCED_UPGRADED, mType, service, 0, 0);
    SetService(GetServiceManager().GetServiceProvider(service), service);
    ClearUpgradeQueue();
    if (mIsWaitForClientLeave)
        TellClientLeaveNow();
}

void cBuilding::PlanRepair()
{
    mIsRepairPlanned = 1;
    // The supply of a broken power or water building stops falling.
    if (IsSupplyBuilding() && mIsBroken)
        mSupplyTimer.mIsStopped = true;
    Raise(MAP_EVENT_BUILDING_PLAN_REPAIR, mType, 0, 0, 0);
}

// Returns a reference, so callers can write the figure too. Water uses the second supply slot and
// anything else the first, so it makes sense only for a supply building.
int& cBuilding::SupplyFigure()
{
    const int resource = buildingToService(mType);
    return mResources[RESOURCE_SUPPLY_FIRST + (resource == RESOURCE_WATER ? 1 : 0)];
}

// For a supply building this also starts or undoes the slow fall of its supply. Mending raises no
// event; a break does, even a repeated one.
void cBuilding::SetBroken(bool broken)
{
    const bool wasBroken = mIsBroken;
    mIsBroken = broken;
    if (!IsSupplyBuilding()) {
        if (broken)
            Raise(MAP_EVENT_BUILDING_BROKEN, mType, 0, 0, 0);
        return;
    }
    if (!broken) {
        // Only a broken building gets back the supply it had when it broke.
        if (wasBroken) {
            // mFrom still holds the supply from the moment of the break: if 40 had fallen to 25,
            // it goes back to 40.
            SupplyFigure() = int(std::lround(mSupplyTimer.mFrom));
            mSupplyTimer.mIsStopped = true;
        }
        return;
    }
    // A second break keeps the fall that runs from the first.
    if (!wasBroken) {
        const int supply = SupplyFigure();
        // The time grows with the supply, so each unit takes equally long to drain. A supply of 40
        // with a decrease speed of 500 reaches 0 after 40 * 500 = 20000.
        mSupplyTimer.Set(supply * mDecreaseSpeed, float(supply), 0.0f, false);
    }
    Raise(MAP_EVENT_BUILDING_BROKEN, mType, 0, 0, 0);
}

void cBuilding::Demolish()
{
    ASSERT(!mIsClientWaitCar);
    ASSERT(0 == mUpgradeServicesAmount);
    // No car may work on the plot any more.
    ClearUpgradeQueue();
    mState = BUILDING_STATE_DEMOLISHED;
    // With no type the plot no longer counts in NeedsResources.
    mType = BUILDING_NONE;
    ShowKey(false);
    if (mBuildingWnd)
        mBuildingWnd->ResetToGround();
    mParkedCars = 0;
    mFurnitureRent = 0;
    mUpgradeRent = 0;
}

void cBuilding::StartCleaning(int time)
{
    if (mBuildingWnd)
        mBuildingWnd->StartCleaningAnim(time);
    mWorkTimer.Set(time, 0.0f, 1.0f, false);
    // The demolition asked for with the client's leave is done by now, so the request must not
    // carry over to the next building.
    mIsDemolishAfterLeave = 0;
    mState = BUILDING_STATE_CLEANING;
}

void cBuilding::Reset()
{
    RemoveClientItems(true);
    mState = BUILDING_STATE_GROUND;
    mIsGarbage = 0;
}

// Does nothing when the value stays the same, so observers hear only real changes. The argument is
// turned round: 1 when the plot appears, 0 when it is hidden.
void cBuilding::SetHidden(bool hidden)
{
    if (bool(mIsHidden) == hidden)
        return;
    mIsHidden = hidden;
    Raise(MAP_EVENT_HIDDEN_PLACE_APPEAR, 0, 0, 0, hidden ? 0 : 1);
}

void cBuilding::ResetAutoRent()
{
    if (mIsAutoRent) {
        mIsPulse = 0;
        if (mBuildingWnd)
            mBuildingWnd->SetPulse(false);
        Raise(MAP_EVENT_BUILDING_RESET_AUTORENT, 0, 0, 0, 0);
        // Cleared after the event, so observers still see the auto-rent that is being dropped.
        mIsAutoRent = 0;
    }
    LetWaitingClientLeave();
}

// Drops a pending auto-rent whether the rent became ready or was taken, and may thereby let a
// waiting client go.
void cBuilding::SetRentReady(bool ready, int period)
{
    mIsRentReady = ready;
    if (mBuildingWnd) {
        if (ready)
            mBuildingWnd->StartRentCircle(period);
        else
            mBuildingWnd->StopRentCircle();
    }
    ResetAutoRent();
}

void cBuilding::SetPulse(bool on)
{
    mIsPulse = on;
    if (mBuildingWnd)
        mBuildingWnd->SetPulse(on);
    // The pulse is one of the things that hold a client, so turning it off may be what the client
    // was waiting for.
    if (!on)
        LetWaitingClientLeave();
}

void cBuilding::ShowKey(bool show)
{
    mIsKeyShown = show;
    if (mBuildingWnd)
        mBuildingWnd->ShowSign(show, true);
}

void cBuilding::SetHover(bool on)
{
    if (CHECK_TEXT(mBuildingWnd != 0, "cBuilding::mBuildingWnd != 0"))
        mBuildingWnd->SetHover(on);
}

// ---------------------------------------------------------------------------------------------
// The client

void cBuilding::SetClientOwner(cClient* client)
{
    if (!ASSERT(client != 0))
        return;
    mClientOwner = client;
    // The client has been accepted but is still on the way, so IsClientSettled stays false until
    // this is cleared.
    mIsClientWaitCar = 1;
    mIsLeaveTold = 0;
    ShowKey(false);
}

// Unlike SetClientOwner it accepts null and leaves the key sign alone. The car flag follows from
// whether there is a client.
void cBuilding::SetClientOwnerRaw(cClient* client)
{
    mClientOwner = client;
    mIsClientWaitCar = client != nullptr;
    mIsLeaveTold = 0;
}

// Both action and state are tested, because the finishing steps set the state to normal while the
// action is still set.
bool cBuilding::IsWorkRunning() const
{
    return mWorkAction != WORK_ACTION_NONE || mState == BUILDING_STATE_WORKING ||
           mState == BUILDING_STATE_CONSTRUCTION;
}

// What keeps a client told to leave from going at once.
bool cBuilding::IsHoldingClient() const
{
    return mState == BUILDING_STATE_WORKING || mIsPulse || mIsRepairPlanned;
}

void cBuilding::TellClientLeaveNow()
{
    if (!mClientOwner || mIsLeaveTold)
        return;
    // Set before the call, so if StartLeave leads back here the client is not told again.
    mIsLeaveTold = 1;
    mClientOwner->StartLeave(this, true);
}

// A client waiting to leave goes once nothing holds it any more.
void cBuilding::LetWaitingClientLeave()
{
    if (mIsWaitForClientLeave && !IsWorkRunning() && !mIsPulse && !mIsRepairPlanned)
        TellClientLeaveNow();
}

// Asks the client to leave, at once if nothing holds it. Otherwise it gets false now, and true
// later through TellClientLeaveNow when the hold ends.
void cBuilding::StartClientLeave(bool demolishAfter)
{
    if (!ASSERT(0 != mClientOwner && !mIsWaitForClientLeave))
        return;
    mIsWaitForClientLeave = 1;
    mIsDemolishAfterLeave = demolishAfter;
    if (IsHoldingClient()) {
        mClientOwner->StartLeave(this, false);
    } else {
        mIsLeaveTold = 1;
        mClientOwner->StartLeave(this, true);
    }
    mIsClientAsking = 0;
}

// Detaches the client and clears its flags first, so that OnReleased already finds the building
// without a client. mIsDemolishAfterLeave is left as it is, for StartCleaning to clear.
void cBuilding::ReleaseClient()
{
    if (!CHECK_TEXT(mClientOwner != 0, "cBuilding::mClientOwner != 0"))
        return;
    // Kept in a local because the member is nulled before the client is called.
    cClient* client = mClientOwner;
    mClientOwner = nullptr;
    mIsClientWaitCar = 0;
    mIsWaitForClientLeave = 0;
    mIsLeaveTold = 0;
    client->OnReleased(this);
    RemoveClientItems(false);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool cBuilding::HasResourceWish() const
{
    return mClientOwner && mClientOwner->HasResourceWish();
}

// True only between the client's arrival and the start of its leave.
bool cBuilding::IsClientSettled() const
{
    return mClientOwner && !mIsClientWaitCar && !mIsWaitForClientLeave;
}

bool cBuilding::NeedsResources() const
{
    return mState != BUILDING_STATE_GROUND && mType != BUILDING_NONE && !isBuildingService(mType);
}

bool cBuilding::IsIdle() const
{
    return mState == BUILDING_STATE_NORMAL && !mIsRepairPlanned && !mIsClientAsking && !mIsPulse &&
           !HasResourceWish() && !mIsRentReady;
}

// Stricter than IsIdle in that the building must have its resources and not be broken, but ready
// rent does not stop the client from asking. Meant for ordinary houses, not service or unique
// buildings.
bool cBuilding::CanClientAsk() const
{
    const cBuilding* building = this;
    ASSERT(!isBuildingService( building->GetType() ));
    ASSERT(!isBuildingUnique( building->GetType() ));
    return HasResources() && mState == BUILDING_STATE_NORMAL && !mIsBroken && !mIsRepairPlanned &&
           !mIsClientAsking && !mIsPulse && !HasResourceWish();
}

// Needs exactly one queued service: a batch of two gives false even if one of them is for this
// resource.
bool cBuilding::IsUpgradingResource(int resource) const
{
    if (mState != BUILDING_STATE_WORKING || mUpgradeServicesAmount != 1)
        return false;
    const int service = mUpgradeServicesQueue[0];
    return isServiceResource(service) && upgradeServiceToResource(service) == resource;
}

bool cBuilding::IsUpgradingPower() const
{
    return IsUpgradingResource(RESOURCE_POWER);
}

bool cBuilding::IsUpgradingWater() const
{
    return IsUpgradingResource(RESOURCE_WATER);
}

// Services 10 to 12 are the ones that GetRentForUpgrade also treats as plain upgrades, apart from
// power and water.
bool cBuilding::IsUpgradingPlain() const
{
    return mState == BUILDING_STATE_WORKING && mUpgradeServicesAmount == 1 && mUpgradeServicesQueue[0] >= 10 &&
           mUpgradeServicesQueue[0] <= 12;
}
