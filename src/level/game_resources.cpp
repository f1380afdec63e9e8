// The level's power and water figures and which building types may be built.

#include "level/game.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/owner.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "gui/hud/hud.h"
#include "gui/hud/resourcepanel.h"
#include "map/map.h"
#include "map/mapsmanager.h"
#include "player/debugflags.h"
#include "tables/balance.h"
#include "tables/resourcesmanager.h"

namespace {

// Types are told apart by range: 1 to 8 are houses, 9 to 16 unique buildings, 17 power and 18
// water. The loops and tests below need these ranges to stay unbroken.
constexpr int kHouseFirst = 1;
constexpr int kHouseLast = 8;
constexpr int kUniqueFirst = 9;
constexpr int kUniqueLast = 16;
constexpr int kServiceLast = 18;
constexpr int kLastUnique = 16;
constexpr int kPowerBuilding = 17;
constexpr int kWaterBuilding = 18;
constexpr int kRankMax = 3;
// One past kRankMax, so it cannot be mistaken for a real rank.
constexpr int kShortageNone = 4;

// Covers the unique buildings and also the power and water buildings, 9 to 18.
bool isSpecialType(int type)
{
    return type >= kUniqueFirst && type <= kServiceLast;
}

// The mission before (level, mission); false for the very first one.
bool previousMission(int level, int mission, int& prevLevel, int& prevMission)
{
    // Mission 0 steps back to the last mission of the level before: (2, 0) gives (1, MISSION_MAX -
    // 1). For (0, 0) the level becomes -1 and the results must not be used.
    prevLevel = mission > 0 ? level : level - 1;
    prevMission = mission > 0 ? mission - 1 : MISSION_MAX - 1;
    return prevLevel >= 0;
}

// Compares with the directly preceding mission only, so a type that was dropped for a mission and
// then returns counts as new again.
bool isNewType(int level, int mission, int type)
{
    if (!isMissionBuildingAvail(unsigned(level), unsigned(mission), unsigned(type)))
        return false;
    int prevLevel = 0;
    int prevMission = 0;
    // Returning here also keeps a level of -1 from being cast to a huge unsigned index below.
    if (!previousMission(level, mission, prevLevel, prevMission))
        return true;
    return !isMissionBuildingAvail(unsigned(prevLevel), unsigned(prevMission), unsigned(type));
}

} // namespace

// The table holds the full figure of each rank, not the step between ranks. With 8 at rank 0 and
// 12 at rank 1, rank 1 gives 4, while rank 0 gives its whole 8.
int cGame::GetResourceDelta(int rank, int type, int column)
{
    const int now = getBuildingResources(type, rank)[column];
    return rank > 0 ? now - getBuildingResources(type, rank - 1)[column] : now;
}

void cGame::SetBuildingResources(int service, cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // Each run of three service codes maps to ranks 1 to 3: 10 gives 1, 14 gives 2 and 18 gives 3.
    // Code 0 is the base rank.
    int rank = 0;
    if (service == 0)
        rank = 0;
    else if (service >= 10 && service <= 12)
        rank = service - 9;
    else if (service >= 13 && service <= 15)
        rank = service - 12;
    else if (service >= 16 && service <= 18)
        rank = service - 15;
    else
        ASSERT(!"INCORRENT UPGRADE SERVICE!");
    const int* row = getBuildingResources(building->mType, rank);
    // Codes 13 to 15 change only the power need and 16 to 18 only the water need, so one of these
    // upgrades leaves the other's figure as it was. The remaining codes copy the whole row.
    if (service >= 13 && service <= 15)
        building->mResources[RANK_ENERGY_CONSUMED] = row[RANK_ENERGY_CONSUMED];
    else if (service >= 16 && service <= 18)
        building->mResources[RANK_WATER_CONSUMED] = row[RANK_WATER_CONSUMED];
    else
        for (int i = 0; i < RANK_RESOURCES; ++i)
            building->mResources[i] = row[i];
}

// The smallest rank of the power or water building whose added supply (its figure at that rank)
// would cover the shortage; 0 without a shortage, 4 when no rank would cover it.
int cGame::GetShortageRank(int resource, int extraDemand) const
{
    if (!mPlayer)
        return 0;
    const int water = resource == 0 ? 0 : 1;
    const int* totals = mPlayer->GetResources();
    // With a demand of 90, an extra 20 and a supply of 100 the shortage is 10. If rank 1 supplies
    // 8 and rank 2 supplies 15, the answer is 2.
    const int shortage = totals[water] + extraDemand - totals[RESOURCE_SUPPLY_FIRST + water];
    if (shortage <= 0)
        return 0;
    const int supplyType = water ? kWaterBuilding : kPowerBuilding;
    for (int rank = 1; rank <= kRankMax; ++rank)
        if (getBuildingResources(supplyType, rank)[RESOURCE_SUPPLY_FIRST + water] >= shortage)
            return rank;
    return kShortageNone;
}

// A value of 0 or 1 in which previews that resource alone, and 2 previews both. Nothing on the
// building changes; the figures only go out as events.
void cGame::ShowResourcePreview(cBuilding* building, int rank, int which)
{
    if (!ASSERT(building != 0))
        return;
    for (int resource = 0; resource < 2; ++resource) {
        if (which != 2 && which != resource)
            continue;
        // Only the difference from the building's present figure: 14 at the new rank against 9 now
        // gives 5. It is negative when the rank needs less.
        const int demand = getBuildingResources(building->mType, rank)[resource] - building->mResources[resource];
        cInterfaceEvent event(IE_RESOURCE_PREVIEW);
        event.mParam = resource;
        event.mPayload[IE_WORD_VALUE] = demand;
        event.mPayload[IE_WORD_BUTTON] = GetShortageRank(resource, demand);
        ISubject::Notify(&event);
    }
}

// The most power and water the quarter could use: the highest house of the mission on every plot
// that may carry one, the balance's margin on top, and every unique building of the mission.
void cGame::ComputeResourceMaximum(int level, int mission)
{
    if (!mMap)
        return;
    const bool showAll = GetDebugFlag(DF_map_ShowAllPlaces);
    const int lastUniqueGround = getBuildingGroundType(kLastUnique);
    int plots = 0;
    for (const cBuilding* b : mMap->mBuildings) {
        if (!b)
            continue;
        // True for a plot with a house on it, false for an empty plot and for types 9 to 18.
        const bool ordinary = b->mType != BUILDING_NONE && !isSpecialType(b->mType);
        // A hidden place counts even when empty, unless its ground is that of the last unique
        // type; there it counts only with a house on it. Places already open count only with a
        // house.
        if (mHiddenPlaces.Contains(b) || showAll)
            plots += b->mGroundType == lastUniqueGround ? ordinary : 1;
        else
            plots += ordinary;
    }
    const int highest = GetHighestOrdinaryType(level, mission);
    const int factor = GetBalanceInt("resources", "maxResourcesFactor");
    for (int resource = 0; resource < 2; ++resource) {
        // A mission that offers no house gives 0 here, leaving only the unique buildings in the
        // sum.
        const int product = highest ? getBuildingResources(highest, 0)[resource] * plots : 0;
        // With a figure of 10, 12 plots and a factor of 25 the product is 120 and the sum 150. The
        // unique buildings are added afterwards, so they get no margin.
        int sum = product + int(std::lround(double(product) * factor / 100.0));
        for (int type = kUniqueFirst; type <= kUniqueLast; ++type)
            if (isMissionBuildingAvail(unsigned(level), unsigned(mission), unsigned(type)))
                sum += getBuildingResources(type, 0)[resource];
        mResourceMaximum[resource] = sum;
    }
    // The maxima are the resource panel's limits: past them its station upgrades stay locked.
    if (UIResourcePanel* panel = mInterface ? mInterface->ResourcePanel() : nullptr)
        for (int resource = 0; resource < 2; ++resource)
            panel->SetLimit(resource, mResourceMaximum[resource]);
}

// Every other type this one depends on must have been built at least once; a type without
// dependencies is available from the start. The counts start at index 0, so type 1 is read from
// mBuiltCount[0].
bool cGame::IsTypeAvailable(int type) const
{
    for (int other = 1; other <= GAME_BUILDING_TYPES; ++other)
        if (other != type && isBuildingDepends(type, other) && mBuiltCount[other - 1] == 0)
            return false;
    return true;
}

// Posts an event for every type on each call, whether or not its availability has changed.
void cGame::UpdateAvailability()
{
    for (int type = 1; type <= GAME_BUILDING_TYPES; ++type)
        PostMapEvent(IsTypeAvailable(type) ? MAP_EVENT_BUILDING_AVAIL : MAP_EVENT_BUILDING_NOT_AVAIL, nullptr, type, 0);
}

// Gives the lowest new type of each kind, or 0 when there is none; each loop ends at its first
// hit. Power and water buildings are not searched.
void cGame::FindNewTypes(int level, int mission, int& ordinary, int& unique)
{
    ordinary = 0;
    unique = 0;
    for (int type = kHouseFirst; type <= kHouseLast && !ordinary; ++type)
        if (isNewType(level, mission, type))
            ordinary = type;
    for (int type = kUniqueFirst; type <= kUniqueLast && !unique; ++type)
        if (isNewType(level, mission, type))
            unique = type;
}

// Searches from the top down; 0 means that the mission offers no house, which
// ComputeResourceMaximum checks for.
int cGame::GetHighestOrdinaryType(int level, int mission)
{
    for (int type = kHouseLast; type >= kHouseFirst; --type)
        if (isMissionBuildingAvail(unsigned(level), unsigned(mission), unsigned(type)))
            return type;
    return 0;
}

bool cGame::IsUniqueGround(int ground)
{
    for (int type = kUniqueFirst; type <= kServiceLast; ++type)
        if (getBuildingGroundType(type) == ground)
            return true;
    return false;
}

namespace {

// Power and water buildings count only while they stand: running, working, broken or waiting
// for their repair.
bool countsForResources(const cBuilding& building)
{
    if (building.mType == BUILDING_NONE)
        return false;
    // Other buildings count in every state but GROUND, so one under construction already draws its
    // share.
    if (!isBuildingService(building.mType))
        return building.mState != BUILDING_STATE_GROUND;
    return building.mState == BUILDING_STATE_NORMAL || building.mState == BUILDING_STATE_WORKING ||
           building.NeedsRepair();
}

// One flag serves both resources, so a building that gains or loses power and water together is
// reported to OnSupplyChanged once.
struct sSupplyCandidate {
    cBuilding* mBuilding;
    bool mIsChanged;
};

// Serves the candidates in their order; the need is taken even from one left without, so once
// the supply runs short every later one goes without.
void shareResource(std::vector<sSupplyCandidate>& candidates, int resource, int supply)
{
    // With a supply of 10 and needs of 6, 5 and 1, the first is served and leaves 4. The second
    // fails and takes the rest to -1, so the third fails too, though 4 would have been enough for
    // it.
    int remaining = supply;
    for (sSupplyCandidate& candidate : candidates) {
        cBuilding& building = *candidate.mBuilding;
        const int need = building.mResources[resource];
        const bool supplied = remaining >= need;
        unsigned char& flag = resource == RESOURCE_POWER ? building.mHasPower : building.mHasWater;
        // Only a real change marks the candidate; the mark is never cleared here, so the water
        // pass keeps what the power pass set.
        if (bool(flag) != supplied) {
            flag = supplied ? 1 : 0;
            candidate.mIsChanged = true;
        }
        remaining -= need;
    }
}

} // namespace

// Adds everything up afresh from the map, so no running totals need to be kept in step as
// buildings change.
void cGame::UpdateResources()
{
    if (!(CHECK_TEXT(mMap != 0, "mMap != 0") & CHECK_TEXT(mPlayer != 0, "mPlayer != 0")))
        return;
    int sums[cMarketPlayer::RESOURCES_SIZE] = {};
    for (const cBuilding* building : mMap->mBuildings)
        if (building && countsForResources(*building))
            for (int i = 0; i < cMarketPlayer::RESOURCES_SIZE; ++i)
                sums[i] += building->mResources[i];
    // Stored before the sharing, so that whatever OnSupplyChanged sets off reads the new totals.
    mPlayer->SetResources(sums);
    DistributeResources(sums[RANK_ENERGY_CONSUMED], sums[RANK_WATER_CONSUMED], sums[RANK_ENERGY_SUPPLIED],
                        sums[RANK_WATER_SUPPLIED]);
}

// The earliest built are served first; equal build orders keep the map's order, so one seed
// gives one outcome.
void cGame::DistributeResources(int needPower, int needWater, int supplyPower, int supplyWater)
{
    (void)needPower;
    (void)needWater;
    std::vector<sSupplyCandidate> candidates;
    for (cBuilding* building : mMap->mBuildings)
        if (building && building->mType != BUILDING_NONE && !isBuildingService(building->mType) &&
            building->mState != BUILDING_STATE_GROUND)
            candidates.push_back({building, false});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const sSupplyCandidate& a, const sSupplyCandidate& b) {
                         return CompareBuildOrder(a.mBuilding, b.mBuilding);
                     });
    // Both resources are shared out before anyone is told, so OnSupplyChanged sees the final power
    // and water flags together.
    shareResource(candidates, RESOURCE_POWER, supplyPower);
    shareResource(candidates, RESOURCE_WATER, supplyWater);
    for (const sSupplyCandidate& candidate : candidates)
        if (candidate.mIsChanged)
            OnSupplyChanged(candidate.mBuilding);
}

void cGame::OnSupplyChanged(cBuilding* building)
{
    const bool supplied = building->HasResources();
    if (isBuildingUnique(building->mType)) {
        // A unique building that is only planned or still under construction gives no effect even
        // when supplied, and one that stands loses its effect when the supply fails.
        const bool standing =
            building->mState != BUILDING_STATE_CONSTRUCTION && building->mState != BUILDING_STATE_PLANNED;
        ApplyUniqueBuilding(building, building->mType, supplied && standing, false);
    }
    if (supplied) {
        // A building in need of repair stays on the waiting list although its supply is back.
        if (IsWaitingForSupply(building) && !building->NeedsRepair()) {
            AddOrder(building);
            LeaveWaitingForSupply(building);
        }
    } else if (!building->NeedsRepair() && mOrders.IsListed(building)) {
        // The reverse move: a listed building that loses its supply gives up its order and waits.
        // One without an order, such as a let house, is not listed and stays as it is.
        RemoveOrder(building);
        JoinWaitingForSupply(building);
    }
}
