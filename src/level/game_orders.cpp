// The orders the player gives on a building of the map: a click on its window, a tool or a
// dragged building released over it. Each order takes its money, asks the map for its car, tells
// the level's observers and shows its text at the building.

#include "level/game.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "buildings/owner.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "level/flyingmessages.h"
#include "level/levelsounds.h"
#include "level/maptargets.h"
#include "map/fx_effects.h"
#include "map/map.h"
#include "map/mapsmanager.h"
#include "player/debugflags.h"
#include "tables/resourcesmanager.h"
#include "tables/servicesmanager.h"

namespace {

// Turns clicks and released tools into orders on buildings and obstacles. OnBuildingButton sorts
// clicks by owner and by what is held; OnLeftClick then passes a held building to OrderBuild and a
// held tool to ClickWithTool, which runs the matching check before the order. The building orders
// do not refuse for lack of money, so a caller has to check first; UpgradeResourceBuilding
// compares the price itself. StartDemolition and OnBuildingDemolished are the two later stages of
// a demolition.
constexpr int kBuilderSlot = 0;
constexpr int kShopType = 9;
constexpr int kInstantWork = 100;
// Starting a demolition hides tutorial step 32; upgrading a service building hides whatever step
// is current except 31.
constexpr int kTutorialDemolishStep = 32;
constexpr int kTutorialKeepStep = 31;
constexpr int kGiftLevelLast = 3;
constexpr const char* kTaskSound = "task_activated";

int serviceCost(const cBuilding* building, int service)
{
    return GetServiceManager().GetServiceCost(building->mType, service).mCost;
}

} // namespace

int cGame::GetResourceUpgradeSlot(int service)
{
    // Service 0 is not looked up and counts as provider 0, which gives slot 3. Provider 7 has no
    // case of its own and gets slot 1.
    const int provider = service ? GetServiceManager().GetServiceProvider(service) : 0;
    switch (provider) {
    case 0: return 3;
    case 4:
    case 5:
    case 6:
    case 8:
    case 9: return 0;
    case 10: return 2;
    default: return 1;
    }
}

void cGame::SendCar(int slot, int action, int service, cBuilding* building)
{
    // The map takes a list of services; an order has one, so the list has length 1.
    const int services[1] = {service};
    if (mMap)
        mMap->SendServiceCar(slot, action, services, 1, false, building);
}

void cGame::ShowRefusalsAtBuilding(cBuilding* building, bool moneyOk, bool powerOk, bool waterOk, bool carsOk,
                                   bool available)
{
    if (!ASSERT(building != 0) || !mMap)
        return;
    ShowRefusals(building, moneyOk, powerOk, waterOk, carsOk, available, mMap->GetBuildingScreenPos(building), false,
                 0);
}

void cGame::OnBuildingButton(bool click, cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // Pointing at a building the player does not own does nothing, and neither does clicking it
    // with something in hand.
    if (building->mOwner != mPlayer) {
        if (click && !IsDragHeld())
            ClickForeignBuilding(building);
        return;
    }
    // A held building swallows mere pointing too. With a held tool only the click ends here, and
    // pointing goes on to the tenant's wish.
    if (IsDragHeld() && (click || mDrag.mBuilding != 0)) {
        if (click)
            OnLeftClick(building);
        return;
    }
    if (click) {
        ClickOwnBuilding(building);
        return;
    }
    // Pointed at, with no tool or with a tool held: the tenant shows what it wishes.
    cClient* client = building->mClientOwner;
    if (client && (client->mWish != WISH_NONE || client->GetState() == CLIENT_STATE_LIVING) &&
        mTutorial.CanUseBuildingButton())
        client->ShowWish();
}

void cGame::ClickOwnBuilding(cBuilding* building)
{
    // The first branch that fits is the only one to act, so their order is the priority: key,
    // rent, shop, trouble, empty plot, tenant.
    if (building->mIsKeyShown) {
        if (mTutorial.CanUseBuildingButton())
            OpenRentPopUp(building);
    } else if (building->mIsRentReady) {
        // The client may have left while its rent waited.
        if (building->mClientOwner && mTutorial.CanUseBuildingButton()) {
            TakeClientPayment(building);
            PostMapEvent(MAP_EVENT_PLAYER_GET_RENT, building, building->mType, 0);
        }
    } else if (building->mType == kShopType && building->mState == BUILDING_STATE_NORMAL && building->mHasPower &&
               building->mHasWater) {
        // Only a shop in its normal state with power and water opens. Otherwise the click falls to
        // the later branches, such as the one for a broken building.
        OpenShop();
    } else if (building->mIsBroken || building->mIsClientAsking || building->HasResourceWish()) {
        cInterfaceEvent event(IE_TOOLS_TAB_ATTENTION);
        ISubject::Notify(&event);
        mTutorial.OnBuildingButtonB(building);
    } else if (building->mState == BUILDING_STATE_GROUND) {
        // A plot with garbage leads to the tools; a clear one leads to the buildings tab, with 1
        // for unique ground and 0 for other ground.
        cInterfaceEvent event(building->mIsGarbage ? IE_TOOLS_TAB_ATTENTION : IE_BUILDINGS_TAB);
        if (!building->mIsGarbage)
            event.mPayload[IE_WORD_VALUE] = IsUniqueGround(building->mGroundType) ? 1 : 0;
        ISubject::Notify(&event);
    } else if (building->mClientOwner || isBuildingUnique(building->mType)) {
        cInterfaceEvent event(IE_TOOLS_TAB_CLIENT);
        ISubject::Notify(&event);
        mTutorial.OnBuildingButton(building);
    }
    // Played after each branch, even when the tutorial kept it from acting or none of them fitted.
    PlayBuildingSound(building, building->mState == BUILDING_STATE_GROUND ? "map_area_click" : "object_click");
}

// A plot for sale that the player can pay for: the market player asks to buy it.
void cGame::ClickForeignBuilding(cBuilding* building)
{
    const bool forSale = !building->mIsHidden && !building->mOwner && !building->mClientOwner &&
                         building->mState == BUILDING_STATE_GROUND;
    // A price equal to the money passes: ground at 500 can be asked for with exactly 500.
    if (!forSale || getGroundCost(building->mGroundType) > GetMoney() || !mTutorial.CanUseBuildingAt(building))
        return;
    // Nothing is paid here. The payment is made in OnBuildingBought.
    mPlayer->NotifyBuilding(building);
}

void cGame::OnLeftClick(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    if (mDrag.mBuilding != 0) {
        const int type = mDrag.mBuilding;
        if (CanBuild(type, building, getBuildingCost(type), IsTypeAvailable(type))) {
            OrderBuild(mPlayer, building, type);
            PlayBuildingSound(building, kTaskSound);
        }
    } else {
        ClickWithTool(building);
    }
    // Dropped whether or not the order was given, and only after mDrag has been read for the type
    // or the tool.
    DropTool(false);
}

void cGame::ClickWithTool(cBuilding* building)
{
    // The checks below get these by reference, and whatever is false afterwards becomes a reason
    // in the refusal texts.
    bool money = true;
    bool power = true;
    bool water = true;
    bool cars = true;
    bool available = true;
    const int tool = mDrag.mDragType;
    // A tutorial refusal shows no text, but OnLeftClick still drops the tool.
    if (!mTutorial.CanUseBuildingAt(building))
        return;
    switch (tool) {
    case sCursorDrag::DRAG_DEMOLISH:
        if (CanDemolish(building, available)) {
            // Only a building that took a free place gives one back; an empty plot and a service
            // building never lowered the count.
            if (building->mType != BUILDING_NONE && !isBuildingService(building->mType))
                ++mFreePlaces;
            OrderDemolish(building);
            PlayBuildingSound(building, kTaskSound);
        } else {
            ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_CANT_DEMOLISH, false, 0);
        }
        break;
    case sCursorDrag::DRAG_GIFT:
        // A refused gift shows as unavailable, together with the lack of money if the cost is
        // above what the player has.
        if (CanGift(building))
            OrderGift(building);
        else
            ShowRefusalsAtBuilding(building, GetMoney() >= getMissionGiftCost(unsigned(mLevel), unsigned(mMission)),
                                   true, true, true, false);
        break;
    case sCursorDrag::DRAG_REPAIR:
        if (CanRepair(building)) {
            OrderRepair(building);
            PlayBuildingSound(building, kTaskSound);
        }
        break;
    case sCursorDrag::DRAG_UPGRADE:
        if (CanUpgrade(building, money, cars, false)) {
            OrderUpgrade(building);
            PlayBuildingSound(building, kTaskSound);
        } else if (building->mIsClientAsking) {
            // Shown only when the tenant asked for the upgrade; in other cases the refusal is
            // silent.
            ShowRefusalsAtBuilding(building, money, true, true, cars, true);
        }
        building->SetHover(false);
        break;
    case sCursorDrag::DRAG_SERVICE_UPGRADE:
        if (CanServiceUpgrade(building, money, power, water, cars, available)) {
            OrderUpgrade(building);
            PlayBuildingSound(building, kTaskSound);
        } else {
            ShowRefusalsAtBuilding(building, money, power, water, cars, available);
        }
        SendToolDroppedNotice();
        building->SetHover(false);
        break;
    case sCursorDrag::DRAG_POWER:
    case sCursorDrag::DRAG_WATER: {
        // Power and water share one path. The single supplied flag goes to the text of the chosen
        // resource, and the other one is passed as true.
        const int resource = tool == sCursorDrag::DRAG_POWER ? RESOURCE_POWER : RESOURCE_WATER;
        bool supplied = true;
        if (CanUpgradeResource(building, resource, money, supplied, cars, false)) {
            OrderResourceUpgrade(resource, building);
            PlayBuildingSound(building, kTaskSound);
        } else {
            ShowRefusalsAtBuilding(building, money, resource == RESOURCE_POWER ? supplied : true,
                                   resource == RESOURCE_WATER ? supplied : true, cars, true);
        }
        SendToolDroppedNotice();
        building->SetHover(false);
        break;
    }
    default: break;
    }
}

void cGame::OrderBuild(cPlayer* player, cBuilding* building, int type)
{
    const bool valid = ASSERT(building != 0) & ASSERT(player != 0) & ASSERT(isBuildingDBG( type ));
    if (!valid)
        return;
    // The building gets the counter's present value and the next order gets one more.
    building->PlanBuild(type, mBuildCounter, true);
    ++mBuildCounter;
    GetBuildFactory().InitBuildingWnd(building, type);
    // With the debug flag no car is sent and the work starts at once on the building itself.
    if (!GetDebugFlag(DF_building_InstantBuild))
        SendCar(kBuilderSlot, WORK_ACTION_BUILD, SERVICE_BUILD, building);
    else
        building->StartWork(WORK_ACTION_BUILD, kInstantWork);
    const int cost = getBuildingCost(type);
    // This only reports, and the money is taken either way. OnLeftClick hands the same cost to
    // CanBuild before it orders.
    CHECK_TEXT(cost <= player->GetMoney(), "cost <= player->GetMoney()");
    player->SpendMoney(cost);
    ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_START_BUILD, false, 0);
    PostMapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, building, type, 0);
    // Both the level and the tutorial must be in the first two missions of level 0. mBuiltTotal
    // counts finished buildings, so it stays 0 until the first one is done.
    const bool tutorialMission = mTutorial.GetLevel() == 0 && mTutorial.GetMission() <= 1;
    if (mLevel == 0 && mMission <= 1 && tutorialMission && mBuiltTotal == 0)
        mTutorial.HideStep();
    if (!isBuildingService(type))
        --mFreePlaces;
    PlayBuildingSound(building, "object_set");
}

void cGame::OrderDemolish(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // Kept in locals because the steps below change the building, while the goals, the event and
    // the counts need what it was.
    const int type = building->mType;
    const bool byPlayer = building->mIsPlayerBuild != 0;
    // Taken off both lists first, so neither still points to a building that is going away.
    RemoveOrder(building);
    LeaveWaitingForSupply(building);
    if (byPlayer && mTargets && ASSERT(isBuildingDBG( type )))
        mTargets->OnBuildingRemoved(type);
    // With a tenant the demolition does not begin here: the tenant is made to leave first.
    if (building->mClientOwner)
        building->StartClientLeave(true);
    else
        StartDemolition(building);
    if (type != BUILDING_NONE) {
        const int* first = getBuildingResources(type, 0);
        // Back to the row without upgrades. A value of 40 raised to 60 by OnAdvancedUpgrade is 40
        // again.
        for (int i = 0; i < RANK_RESOURCES; ++i)
            building->mResources[i] = first[i];
    }
    mPlayer->SpendMoney(cBuilding::GetDemolishCost());
    ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_CLEAN, false, 0);
    PostMapEvent(MAP_EVENT_BUILDING_PLAN_DEMOLISH, building, type, type != BUILDING_NONE && byPlayer ? 1 : 0);
    // An empty plot that was cleaned has no place in mBuiltCount and no unique effect to take
    // back.
    if (type == BUILDING_NONE)
        return;
    --mBuiltCount[type - 1];
    UpdateAvailability();
    if (isBuildingUnique(type))
        ApplyUniqueBuilding(building, type, false, false);
}

void cGame::StartDemolition(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    mMap->DemolishBuilding(building);
    // The repair is planned and finished on the spot, so the building does not go into demolition
    // marked as broken.
    if (building->mIsBroken) {
        building->PlanRepair();
        building->FinishRepair();
    }
    if (mBrokenQueue.Contains(building))
        mBrokenQueue.Remove(building);
    building->ShowKey(false);
    // Covers callers that do not come through OrderDemolish.
    RemoveOrder(building);
    building->Demolish();
    if (mTutorial.IsStepShown() && mTutorial.GetStep() == kTutorialDemolishStep)
        mTutorial.HideStep();
}

void cGame::OnBuildingDemolished(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    mMap->ResetBuildingWnd(building);
    // The cleared plot belongs to the player, so OnBuildingButton treats it as the player's own
    // and it need not be bought again.
    building->SetOwner(mPlayer);
    building->RemoveClientItems(true);
    building->mState = BUILDING_STATE_GROUND;
    building->mIsGarbage = 0;
}

void cGame::OrderRepair(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // No money is taken in this method, unlike in the other building orders.
    building->PlanRepair();
    if (!GetDebugFlag(DF_building_InstantRepair))
        SendCar(kBuilderSlot, WORK_ACTION_REPAIR, SERVICE_REPAIR, building);
    else
        building->StartWork(WORK_ACTION_REPAIR, kInstantWork);
    ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_REPAIR, false, 0);
    mTutorial.OnOrderRepair(building);
}

void cGame::OrderUpgrade(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    const int service = building->GetNextUpgradeLevel();
    // 0 means no upgrade is left; the order stops before anything is recorded or paid.
    if (!ASSERT(service != 0))
        return;
    building->AddUpgradeService(service);
    const int cost = serviceCost(building, service);
    bool free = false;
    if (building->mIsClientAsking) {
        if (building->mClientOwner)
            building->mClientOwner->OnUpgradeDone(service);
        building->mIsClientAsking = 0;
        // Free only at that tutorial step and only if the cost is not below the money: at a cost
        // of 200, a player with 200 or less pays nothing and one with 201 pays. The step is read
        // before OnOrderUpgrade is told of the order.
        free = mTutorial.GetStep() == GAME_TUTORIAL_FREE_UPGRADE_STEP && !(cost < GetMoney());
        mTutorial.OnOrderUpgrade(building);
    }
    if (!free)
        mPlayer->SpendMoney(cost);
    SendCar(kBuilderSlot, WORK_ACTION_UPGRADE, service, building);
    ShowFlyingMessage(0, cost, mMap->GetBuildingScreenPos(building), building, FLYING_START_UPGRADE, false, 0);
}

void cGame::OrderResourceUpgrade(int resource, cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    const int service = building->GetNextResourceUpgrade(resource);
    if (!ASSERT(service != 0))
        return;
    building->AddUpgradeService(service);
    cClient* client = building->mClientOwner;
    // The tenant and the tutorial hear of it only if the tenant has a resource set; the upgrade
    // itself goes ahead regardless.
    if (client && client->GetResource() != RESOURCE_NONE) {
        client->OnResourceUpgradeDone(service);
        mTutorial.OnOrderUpgrade(building);
    }
    const int cost = serviceCost(building, service);
    mPlayer->SpendMoney(cost);
    const int provider = GetServiceManager().GetServiceProvider(service);
    // The provider's number serves as the action here, where a plain upgrade sends
    // WORK_ACTION_UPGRADE.
    SendCar(GetResourceUpgradeSlot(service), provider, service, building);
    ShowFlyingMessage(resource, cost, mMap->GetBuildingScreenPos(building), building, FLYING_START_UPGRADE, false, 0);
}

void cGame::OrderGift(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    const int next = building->GetNextUpgradeLevel();
    // With no upgrade left, the gift counts as one at level 3.
    const int level = next == 0 ? kGiftLevelLast : upgradeServiceToLevel(next);
    if (building->mClientOwner && level > 0)
        building->mClientOwner->OnGift(getBuildingUpgradeBarPercent(building->mType, level));
    const int cost = getMissionGiftCost(unsigned(mLevel), unsigned(mMission));
    mPlayer->SpendMoney(cost);
    ShowFlyingMessage(0, cost, mMap->GetBuildingScreenPos(building), building, FLYING_GIFT, false, 0);
    // A gift to any other building does not advance the tutorial.
    if (mTutorial.GetTarget() == building)
        mTutorial.OnOrderGift();
    // The hearts rise from the building's window, so without one there is no effect.
    if (building->mBuildingWnd)
        mMap->AddFx(new cFxHeartsUp(building->mBuildingWnd->mPos.x, building->mBuildingWnd->mPos.y));
    PlayBuildingSound(building, "gift");
}

void cGame::OrderObstacleRemoval(int obstacle)
{
    if (mDrag.mDragType != sCursorDrag::DRAG_DEMOLISH || !mMap)
        return;
    if (!CHECK_TEXT(obstacle >= 0 && obstacle < ROAD_OBSTACLES_MAX, "0 <= index && index < ROAD_OBSTACLES_MAX"))
        return;
    const sPoint world = mMap->GetObstaclePoint(obstacle);
    const sView& view = mMap->GetView();
    // World to screen, the reverse of the coordinate copy in OnKeyDown: world x 780, camera 500
    // and view at 20 give 300.
    const sPoint screen{world.x - view.mCameraX + view.mX, world.y - view.mCameraY + view.mY};
    if (mMap->IsObstacleFree(obstacle)) {
        mMap->SendObstacleRemover(obstacle);
        PlayScreenSound(screen.x, kTaskSound);
    } else {
        ShowFlyingMessage(0, 0, screen, FLYING_OBSTACLE_KEY, FLYING_CANT_DEMOLISH, false, 0);
    }
    // The tool goes whether the remover was sent or refused.
    DropTool(true);
}

// The HUD's own gating may let a click through with too little money: the level checks again.
void cGame::UpgradeResourceBuilding(int resource, int rank)
{
    const bool valid = ASSERT(resource < RESOURCE_MAX) & ASSERT(rank < BUILDINGS_UPGRADE_MAX) &
                       ASSERT(mPlayer != 0) & ASSERT(mMap != 0);
    // The asserts report only values that are too high; a negative resource or rank leaves here
    // without a report.
    if (!valid || resource < 0 || rank < 0)
        return;
    const int type = GAME_POWER_BUILDING + resource;
    cBuilding* building = nullptr;
    // Takes the first building of the type and skips empty entries in the list.
    for (cBuilding* b : mMap->mBuildings)
        if (b && b->mType == type) {
            building = b;
            break;
        }
    if (!building) {
        ASSERT(!"CAN'T UPGRADE SERVICE BUILDING!");
        return;
    }
    const int cost = GetResourcesManager().GetResource(type, rank, resource);
    if (cost > GetMoney()) {
        ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_LOW_MONEY, false, 0);
        return;
    }
    // Ranks 1 to 3 become services 10 to 12, the range that OnAdvancedUpgrade counts as plain
    // upgrades.
    const int service = rank + 9;
    building->AddUpgradeService(service);
    SendCar(kBuilderSlot, WORK_ACTION_UPGRADE, service, building);
    mPlayer->SpendMoney(cost);
    ShowFlyingMessage(resource, cost, mMap->GetBuildingScreenPos(building), building,
                      FLYING_START_RESOURCE_BUILDING_UPGRADE, false, 0);
    PlayBuildingSound(building, kTaskSound);
    if (mTutorial.GetStep() != kTutorialKeepStep)
        mTutorial.HideStep();
}
