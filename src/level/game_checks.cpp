// Whether an order can be given on a building: the hover shows the answer as a pad sign and the
// click refuses with texts, so both ask the same checks.

#include "level/game.h"

#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/owner.h"
#include "framework/types.h"
#include "map/map.h"
#include "map/mapsmanager.h"
#include "player/debugflags.h"
#include "tables/resourcesmanager.h"
#include "tables/servicesmanager.h"

namespace {

// A client counts as leaving when the building's wait flag is up or when the client object itself
// is in the leaving state. With neither a flag nor a client the answer is false, because the null
// test stops before GetState.
bool isClientLeaving(const cBuilding* building)
{
    const cClient* client = building->mClientOwner;
    return building->mIsWaitForClientLeave || (client && client->GetState() == CLIENT_STATE_LEAVING);
}

int serviceCost(const cBuilding* building, int service)
{
    return GetServiceManager().GetServiceCost(building->mType, service).mCost;
}

// What the building's figure of the resource would become at the rank, against today.
int rankDemand(const cBuilding* building, int rank, int resource)
{
    // A difference, not a total: a rank row of 5 against 3 today gives 2 more to cover, and a
    // lower row gives a negative figure.
    return getBuildingResources(building->mType, rank)[resource] - building->mResources[resource];
}

} // namespace

// Both resources are asked even when only one grows: a caller that passes 0 for the other is still
// refused if that one reports a shortage.
bool cGame::CoversResources(int powerDemand, int waterDemand) const
{
    return GetShortageRank(RESOURCE_POWER, powerDemand) == 0 && GetShortageRank(RESOURCE_WATER, waterDemand) == 0;
}

bool cGame::CanRepair(const cBuilding* building) const
{
    return building && building->mType != BUILDING_NONE && building->mIsBroken && HasFreeCars() &&
           building->mState != BUILDING_STATE_WORKING && !building->mIsRepairPlanned;
}

bool cGame::CanDemolish(const cBuilding* building, bool& own) const
{
    own = false;
    if (!building)
        return false;
    // A service building is reported as not own even when the player owns it, so it is refused
    // here whatever its state.
    own = building->mOwner == mPlayer && !isBuildingService(building->mType);
    const bool standing = building->mState == BUILDING_STATE_NORMAL && !building->mIsPulse &&
                          !building->mIsRentReady && !building->mIsClientWaitCar && !isClientLeaving(building);
    // Bare ground can be ordered only while litter lies on it. Clean ground is neither standing
    // nor littered and is refused.
    const bool littered = building->mState == BUILDING_STATE_GROUND && building->mIsGarbage;
    return own && HasFreeCars() && (standing || littered) && mMap && mMap->IsProviderIdle(building) &&
           mTutorial.CanDemolish();
}

bool cGame::CanGift(const cBuilding* building) const
{
    if (!building || !building->mClientOwner)
        return false;
    const bool settled = !building->mIsClientWaitCar && !isClientLeaving(building);
    // A pulsing building blocks the gift unless it is on auto rent. The other conditions each
    // refuse by themselves.
    const bool calm = !building->mIsBroken && !building->mIsRepairPlanned && !building->mIsClientAsking &&
                      !building->HasResourceWish() && building->mState != BUILDING_STATE_WORKING &&
                      (!building->mIsPulse || building->mIsAutoRent);
    const bool supplied = building->mHasPower && building->mHasWater;
    return settled && calm && supplied && GetMoney() >= getMissionGiftCost(unsigned(mLevel), unsigned(mMission));
}

// Without a wish (and without force) the money is not looked at: moneyOk stays true.
bool cGame::CanUpgrade(const cBuilding* building, bool& moneyOk, bool& carsOk, bool force) const
{
    // The car answer is filled in before any return, so the caller can read it after every
    // refusal, even for a null building.
    carsOk = HasFreeCars();
    moneyOk = true;
    // Force replaces only the client's request. A free car, a real type and a next level are still
    // required.
    if (!building || !carsOk || building->mType == BUILDING_NONE || !(building->mIsClientAsking || force))
        return false;
    const int service = building->GetNextUpgradeLevel();
    if (service == 0)
        return false;
    // During the free upgrade step the tutorial makes the money count as enough, whatever the
    // price.
    moneyOk = GetMoney() >= serviceCost(building, service) || mTutorial.GetStep() == GAME_TUTORIAL_FREE_UPGRADE_STEP;
    return moneyOk;
}

bool cGame::CanUpgradeResource(const cBuilding* building, int resource, bool& moneyOk, bool& resourceOk, bool& carsOk,
                               bool force) const
{
    carsOk = HasFreeCars();
    moneyOk = true;
    resourceOk = true;
    // The range test must come before rankDemand, which uses the resource as an index into the
    // rank row and into the building's own figures.
    if (!building || !carsOk || building->mType == BUILDING_NONE || resource < 0 || resource >= RESOURCE_MAX)
        return false;
    const cClient* client = building->mClientOwner;
    if (!force && !(client && client->GetResource() == resource))
        return false;
    const int service = building->GetNextResourceUpgrade(resource);
    if (service == 0)
        return false;
    moneyOk = serviceCost(building, service) <= GetMoney();
    // Services are numbered in a row per resource, so the offset turns one into a rank: service 13
    // for power and service 16 for water both give rank 1. HoverTool repeats these offsets for its
    // preview, so the two must change together.
    const int rank = resource == RESOURCE_POWER ? service - 12 : service - 15;
    const int demand = rankDemand(building, rank, resource);
    resourceOk = resource == RESOURCE_POWER ? CoversResources(demand, 0) : CoversResources(0, demand);
    return moneyOk && resourceOk;
}

bool cGame::CanServiceUpgrade(const cBuilding* building, bool& moneyOk, bool& powerOk, bool& waterOk, bool& carsOk,
                              bool& hasNext) const
{
    // The outputs get their values before the first return. After an early refusal the money,
    // power and water flags therefore still read true, and hasNext tells whether a next level
    // exists.
    moneyOk = powerOk = waterOk = true;
    carsOk = HasFreeCars();
    hasNext = building && building->GetNextUpgradeLevel() != 0;
    if (!building || !isBuildingUnique(building->mType) || !hasNext)
        return false;
    const int service = building->GetNextUpgradeLevel();
    const int rank = service - 9;
    moneyOk = GetMoney() >= serviceCost(building, service);
    // Asked twice on purpose: the first call sees today's shortage, the second the one after the
    // upgrade. With a demand of -2 the second might pass alone, but a shortage today still
    // refuses.
    powerOk = GetShortageRank(RESOURCE_POWER, 0) == 0 &&
              GetShortageRank(RESOURCE_POWER, rankDemand(building, rank, RESOURCE_POWER)) == 0;
    waterOk = GetShortageRank(RESOURCE_WATER, 0) == 0 &&
              GetShortageRank(RESOURCE_WATER, rankDemand(building, rank, RESOURCE_WATER)) == 0;
    const bool idle = !building->mIsPulse && building->mState != BUILDING_STATE_CONSTRUCTION &&
                      building->mState != BUILDING_STATE_WORKING;
    return carsOk && idle && moneyOk && powerOk && waterOk;
}

bool cGame::CanBuild(int type, const cBuilding* building, int cost, bool typeAllowed) const
{
    if (!building || !isBuildingDBG( type ))
        return false;
    const bool plot = building->mState == BUILDING_STATE_GROUND && !building->mIsGarbage &&
                      !building->mClientOwner && building->mOwner == mPlayer;
    // The plot has no figures of its own to subtract, so the whole rank 0 row is the new demand,
    // unlike in the upgrade checks.
    const int* first = getBuildingResources(type, 0);
    // Service buildings and the debug flag skip the resource check altogether, since the tests
    // stop at the first true one.
    const bool supplied = isBuildingService(type) || GetDebugFlag(DF_main_NoResources) ||
                          CoversResources(first[RANK_ENERGY_CONSUMED], first[RANK_WATER_CONSUMED]);
    return plot && GetMoney() >= cost && typeAllowed && supplied && HasFreeCars() && mTutorial.CanBuild();
}
