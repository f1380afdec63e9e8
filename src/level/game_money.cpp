// What the level does when a building is finished, bought or given an advanced upgrade, and the
// list of buildings that wait for power and water.

#include "level/game.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/owner.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "level/buildingpopup.h"
#include "level/flyingmessages.h"
#include "level/maptargets.h"
#include "level/shop.h"
#include "map/map.h"
#include "tables/resourcesmanager.h"

namespace {

// Keeps counts, goals, queues and the tutorial in step when a building is bought, finished or
// given an advanced upgrade. A finished building goes by its type to the unique effects, to the
// orders or the supply list, or to the broken queue. Houses without their resources wait in
// mWaitingForSupply, where JoinWaitingForSupply enters a building once. Building types and upgrade
// services are separate numberings that overlap, so each value needs the test for its own kind.
constexpr int kHouseLast = 8;
constexpr int kUniqueFirst = 9;
constexpr int kUniqueLast = 16;
constexpr int kPowerBuilding = 17;
// These are services, not types: 11 as a service is a plain upgrade, while 11 as a type is a
// unique building.
constexpr int kPlainFirst = 10;
constexpr int kPlainLast = 12;
constexpr int kResourceServiceFirst = 13;
constexpr int kResourceServiceLast = 18;
constexpr int kBuildHintType = 1;
constexpr int kBuildHintPopUpMode = 2;

bool isUnique(int type)
{
    return type >= kUniqueFirst && type <= kUniqueLast;
}

bool isPlainUpgrade(int service)
{
    return service >= kPlainFirst && service <= kPlainLast;
}

} // namespace

bool cGame::IsWaitingForSupply(const cBuilding* building) const
{
    for (int i = 0; i < mWaitingForSupply.Size(); ++i)
        if (mWaitingForSupply[size_t(i)] == building)
            return true;
    return false;
}

// A full list reports and leaves the building out.
void cGame::JoinWaitingForSupply(cBuilding* building)
{
    if (!IsWaitingForSupply(building))
        mWaitingForSupply.PushBack(building);
}

void cGame::LeaveWaitingForSupply(const cBuilding* building)
{
    // Runs from the end, so an erase cannot move an entry the loop has still to visit.
    for (int i = mWaitingForSupply.Size() - 1; i >= 0; --i)
        if (mWaitingForSupply[size_t(i)] == building)
            mWaitingForSupply.EraseAt(size_t(i));
}

void cGame::OnBuildingBuilt(cBuilding* building)
{
    if (!ASSERT(building != 0) || !CHECK_TEXT(mMap != 0, "mMap != 0"))
        return;
    const int type = building->mType;
    const sPoint screen = mMap->GetBuildingScreenPos(building);
    if (mTargets && type != BUILDING_NONE)
        mTargets->OnBuildingAdded(type);
    if (isUnique(type)) {
        ApplyUniqueBuilding(building, type, true, true);
    } else if (type >= 1 && type <= kHouseLast) {
        // Once the level is decided, a finished house joins neither the orders nor the supply
        // list, but its message still shows.
        if (mLevelState == LEVEL_STATE_PLAYING) {
            if (building->HasResources())
                AddOrder(building);
            else
                JoinWaitingForSupply(building);
        }
        ShowFlyingMessage(0, 0, screen, building, FLYING_FIN_BUILD, false, 0);
    } else if (isBuildingService(type)) {
        mBrokenQueue.Add(building);
        const int resource = buildingToService(type);
        // Row 0 is the building without upgrades. The resource number is an offset from
        // RANK_ENERGY_SUPPLIED, so resource 1 reads the column after it.
        const int supply = getBuildingResources(type, 0)[RANK_ENERGY_SUPPLIED + resource];
        ShowFlyingMessage(resource, supply, screen, building, FLYING_RESOURCE_BUILD, false, 0);
    }
    // Types start at 1 and the array at 0: type 9 is counted at index 8. The count rises before
    // UpdateAvailability, which then runs with the new building included.
    if (ASSERT(type >= 1 && type <= GAME_BUILDING_TYPES))
        ++mBuiltCount[type - 1];
    UpdateAvailability();
    ++mBuiltTotal;
    mTutorial.OnBuildingsBuilt(mBuiltTotal);
}

// A payment the buyer cannot make buys nothing: the rest of the purchase is skipped.
void cGame::OnBuildingBought(cBuilding* building, cMarketPlayer* buyer)
{
    if (!(CHECK_TEXT(buyer != 0, "player != 0") & ASSERT(building != 0)))
        return;
    if (!PayForBuilding(building, buyer, building->mGroundCost))
        return;
    mHiddenPlaces.Remove(building);
    PostMapEvent(MAP_EVENT_BUILDING_BUYED, building, building->mType, 0);
    // Only the level's own player gets the message and sound; the event above and the counts below
    // apply to any buyer.
    if (buyer == mPlayer && mMap) {
        ShowFlyingMessage(0, 0, mMap->GetBuildingScreenPos(building), building, FLYING_BOUGHT, false, 0);
        PlayBuildingSound(building, "for_sale_buy");
    }
    ++mBoughtTotal;
    mTutorial.OnBuildingBought(mBoughtTotal);
    // Ground of the power building's kind is left out, as OrderBuild and ClickWithTool leave
    // service buildings out of the free places.
    if (building->mGroundType != getBuildingGroundType(kPowerBuilding))
        ++mFreePlaces;
    cInterfaceEvent event(IE_BUILDINGS_TAB);
    event.mParam = 2;
    event.mPayload[IE_WORD_VALUE] = IsUniqueGround(building->mGroundType) ? 1 : 0;
    ISubject::Notify(&event);
}

void cGame::OnAdvancedUpgrade(cBuilding* building, int service)
{
    if (!ASSERT(building != 0) || !CHECK_TEXT(mMap != 0, "mMap != 0"))
        return;
    const int type = building->mType;
    const int level = upgradeServiceToLevel(service);
    if (isBuildingService(type)) {
        const int* row = getBuildingResources(type, level);
        // The row is an increase on top of what the building has: 40 with a row value of 20
        // becomes 60.
        for (int i = 0; i < RANK_RESOURCES; ++i)
            building->mResources[i] += row[i];
        PostMapEvent(MAP_EVENT_SERVICE_BUILDING_UPGRADED, building, type, 0);
        const int resource = buildingToService(type);
        ShowFlyingMessage(resource, row[RANK_ENERGY_SUPPLIED + resource], mMap->GetBuildingScreenPos(building),
                          building, FLYING_FIN_RESOURCE_BUILDING_UPGRADE, false, 0);
        mTutorial.OnAdvancedUpgrade(resource);
    } else if (isPlainUpgrade(service) && isUnique(type)) {
        UpgradeUniqueBuilding(building, level);
    }
    // Not tied to the branches above: a unique building comes here for any service, other types
    // only for services 13 to 18.
    if ((service >= kResourceServiceFirst && service <= kResourceServiceLast) || isUnique(type))
        SetBuildingResources(service, building);
    building->mUpgradeRent += getBuildingRentForUpgrade(eUpgradeService(service), type);
    // Only plain upgrades move the upgrade goal, each building once at the goal's rank.
    if (isPlainUpgrade(service) && mTargets)
        mTargets->OnUpgrade(type, level, false);
}

// In the tutorial's first level the pop-up's single item waits for the money of a first house.
bool cGame::IsBuildHintDue(int money) const
{
    // The null tests stand before the members they protect. Money equal to the cost is enough: at
    // a cost of 500, 499 is too little and 500 will do.
    return mTutorial.GetLevel() == 0 && mShop && !mShop->mIsOpen && mBuildingPopUp &&
           mBuildingPopUp->mMode == kBuildHintPopUpMode && mBuildingPopUp->mItemsCount == 1 &&
           money >= getBuildingCost(kBuildHintType);
}
