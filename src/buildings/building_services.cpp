// What a building holds besides its state: a service per provider, the queue for the next work,
// the furniture table and lists, the upgrade ladders, the rent, and the pop-up's memento.

#include <algorithm>
#include <cmath>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingfurniture.h"
#include "buildings/buildingwnd.h"
#include "buildings/furniture.h"
#include "engine/core/report.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

namespace {

// Service ids on one ladder are consecutive, so a ladder is its first id plus LADDER_LENGTH - 1:
// power runs 13 to 15, water 16 to 18. The lookups below step with installed + 1 and break if the
// ids stop being adjacent.
constexpr int SERVICE_UPGRADE_FIRST = 10;
constexpr int SERVICE_UPGRADE_LAST = 12;
constexpr int SERVICE_POWER_FIRST = 13;
constexpr int SERVICE_WATER_FIRST = 16;
constexpr int LADDER_LENGTH = 3;

int providerOf(int service)
{
    return GetServiceManager().GetServiceProvider(service);
}

} // namespace

// Providers count from 1 and slots from 0, so provider 10 uses slot 9. An out-of-range provider is
// reported and gives -1, which callers must test before indexing mServices.
int cBuilding::ServiceSlot(int provider) const
{
    if (!ASSERT(provider > SERVICE_PROVIDER_NONE) || !ASSERT(provider <= BUILDING_SERVICES_MAX))
        return -1;
    return provider - 1;
}

// A provider out of range reads the same as an empty slot: both give SERVICE_NONE.
int cBuilding::GetService(int provider) const
{
    const int slot = ServiceSlot(provider);
    return slot < 0 ? SERVICE_NONE : mServices[slot];
}

void cBuilding::SetService(int provider, int service)
{
    const int slot = ServiceSlot(provider);
    if (slot >= 0)
        mServices[slot] = service;
}

// A service takes precedence when both ids are given, and the furniture is then ignored. The
// return value carries information only for a query with a service; the other paths return 0.
int cBuilding::InstallItem(int furniture, int service, bool query, int rank, bool noQueue)
{
    if (service != SERVICE_NONE) {
        const int provider = providerOf(service);
        const int current = GetService(provider);
        if (query)
            return current;
        // Installing the service that already fills the slot does nothing, so it is not queued as
        // work a second time. A different one overwrites the slot, because a provider has one
        // service at a time.
        if (current != service) {
            SetService(provider, service);
            if (!noQueue)
                AddUpgradeService(service);
        }
        return 0;
    }
    // Furniture goes in only when both query and noQueue are off. Special furniture also queues
    // SERVICE_TV, while ordinary furniture leaves just mHasNewItems as the sign that something was
    // added.
    if (furniture != FURNITURE_NONE && !query && !noQueue) {
        AddFurniture(furniture, rank);
        if (isFurnitureSpecial(furniture))
            AddUpgradeService(SERVICE_TV);
        mHasNewItems = 1;
    }
    return 0;
}

void cBuilding::AddUpgradeService(int service)
{
    if (!ASSERT(isServiceDBG( service )))
        return;
    // With 98 entries stored the test is 99 < 100 and the new one fits; with 99 it is 100 < 100,
    // so the service is reported and dropped.
    if (!ASSERT(mUpgradeServicesAmount + 1 < SERVICE_QUEUE_MAX))
        return;
    mUpgradeServicesQueue[mUpgradeServicesAmount++] = service;
}

// The entry is read, not removed. An empty queue is reported but still read: after either clearing
// method slot 0 holds SERVICE_NONE, and that is what the caller gets.
int cBuilding::GetFirstUpgradeService() const
{
    const int index = 0;
    ASSERT(index < mUpgradeServicesAmount);
    return mUpgradeServicesQueue[index];
}

// Installed services stay in mServices; only the pending work is forgotten. The fill must come
// before the amount is zeroed, since the amount bounds it.
void cBuilding::ClearUpgradeQueue()
{
    std::fill(mUpgradeServicesQueue, mUpgradeServicesQueue + mUpgradeServicesAmount, SERVICE_NONE);
    mUpgradeServicesAmount = 0;
    mHasNewItems = 0;
}

// Empties the installed slots as well as the queue. Furniture and both rent figures are left as
// they are.
void cBuilding::ClearServices()
{
    std::fill(std::begin(mServices), std::end(mServices), SERVICE_NONE);
    std::fill(std::begin(mUpgradeServicesQueue), std::end(mUpgradeServicesQueue), SERVICE_NONE);
    mUpgradeServicesAmount = 0;
    mHasNewItems = 0;
}

// ---------------------------------------------------------------------------------------------
// Furniture

void cBuilding::AddFurniture(int furniture, int rank)
{
    if (!ASSERT(isFurnitureDBG( furniture )))
        return;
    for (int i = 0; i < BUILDING_FURNITURE_MAX; ++i) {
        // The first free slot is taken, so gaps left by RemoveFurniture are reused and table order
        // is not the order of adding. Id and rank share one index. When no slot is free, the loop
        // ends with nothing stored.
        if (mFurnitureIds[i] == FURNITURE_NONE) {
            mFurnitureIds[i] = furniture;
            mFurnitureRanks[i] = rank;
            return;
        }
    }
}

// Clears every entry of the id, not just one, and resets the ranks with them. The pieces standing
// in mFurniture are separate and are not touched here.
void cBuilding::RemoveFurniture(int furniture)
{
    ASSERT(isFurnitureDBG( furniture ));
    for (int i = 0; i < BUILDING_FURNITURE_MAX; ++i) {
        if (mFurnitureIds[i] == furniture) {
            mFurnitureIds[i] = FURNITURE_NONE;
            mFurnitureRanks[i] = 0;
        }
    }
}

int cBuilding::CountFurniture(int furniture) const
{
    // FURNITURE_NONE marks free slots, so without this test the free slots would be counted as
    // furniture.
    if (furniture == FURNITURE_NONE)
        return 0;
    return int(std::count(std::begin(mFurnitureIds), std::end(mFurnitureIds), furniture));
}

// The index counts entries of the same id in table order: with ids 5, 7, 5, index 1 of furniture 5
// changes the rank in slot 2. An index that does not exist changes nothing and ends at the final
// report.
void cBuilding::SetFurnitureRank(int index, int furniture, int rank)
{
    CHECK_TEXT(index < CountFurniture(furniture), "index < GetFurnitureAmount( furniture )");
    int n = 0;
    for (int i = 0; i < BUILDING_FURNITURE_MAX; ++i) {
        // n++ must stay last in the condition: short-circuiting then advances it only on entries
        // of this id.
        if (mFurnitureIds[i] == furniture && furniture != FURNITURE_NONE && n++ == index) {
            mFurnitureRanks[i] = rank;
            return;
        }
    }
    ASSERT(!"CAN'T FOUND RANK!");
}

int cBuilding::CountFurnitureInGroup(int group) const
{
    int count = 0;
    for (int furniture : mFurnitureIds) {
        if (furniture == FURNITURE_NONE)
            continue;
        // An unknown id is reported and skipped before the group lookup sees it.
        if (ASSERT(isFurnitureDBG( furniture )) && getFurnitureGroup(furniture) == group)
            ++count;
    }
    return count;
}

bool cBuilding::AddFurnitureObject(cDynamicFurniture* furniture, int floor)
{
    if (!ASSERT(mFurniture != 0) || !ASSERT(furniture != 0))
        return false;
    mFurniture->Add(floor, furniture);
    return true;
}

int cBuilding::GetFurnitureIndexOfType(int floor, const cDynamicFurniture* piece) const
{
    if (!CHECK_TEXT(mFurniture != 0, "cBuilding::mFurniture != 0"))
        return -1;
    return mFurniture->GetIndexOfType(floor, piece);
}

// ---------------------------------------------------------------------------------------------
// Upgrade ladders

int cBuilding::GetNextUpgradeLevel() const
{
    const int upgradeMax = getBuildingUpgradeMax(mType);
    if (upgradeMax == 0)
        return SERVICE_NONE;
    // The plain upgrades share one provider's slot, so the service found there is the rung already
    // reached.
    const int installed = GetService(providerOf(SERVICE_UPGRADE_FIRST));
    if (installed == SERVICE_NONE)
        return SERVICE_UPGRADE_FIRST;
    if (installed >= SERVICE_UPGRADE_LAST)
        return SERVICE_NONE;
    const int next = installed + 1;
    // The building type may end the ladder early: when the next rung's level lies above the type's
    // maximum, nothing further is offered.
    return upgradeServiceToLevel(next) > upgradeMax ? SERVICE_NONE : next;
}

int cBuilding::GetNextResourceUpgrade(int resource) const
{
    // Any resource other than RESOURCE_WATER follows the power ladder.
    const int first = resource == RESOURCE_WATER ? SERVICE_WATER_FIRST : SERVICE_POWER_FIRST;
    const int installed = GetService(providerOf(first));
    if (installed == SERVICE_NONE)
        return first;
    // For power, 13 leads to 14 and 14 to 15; at 15 the test 15 >= 13 + 3 - 1 holds and the ladder
    // ends. The building type sets no limit here.
    return installed >= first + LADDER_LENGTH - 1 ? SERVICE_NONE : installed + 1;
}

// ---------------------------------------------------------------------------------------------
// A departing client's items and the rent

void cBuilding::RemoveClientItems(bool clearAll)
{
    // Both figures start again from zero: the furniture all goes, and the loop below adds up the
    // upgrade rent anew from the services that stay.
    mFurnitureRent = 0;
    mUpgradeRent = 0;
    // A plot without a building keeps no upgrades, which also means the rent lookup below is not
    // asked about BUILDING_NONE.
    const bool removeAll = clearAll || mType == BUILDING_NONE;
    for (int& service : mServices) {
        if (removeAll || !isServiceUpgrade(service))
            service = SERVICE_NONE;
        else
            mUpgradeRent += getBuildingRentForUpgrade(eUpgradeService(service), mType);
    }
    // The id table and the lists of pieces are two records of the same furniture, so both have to
    // be emptied.
    for (int furniture = 1; furniture <= FURNITURE_MAX; ++furniture)
        RemoveFurniture(furniture);
    RemoveClientFurniture();
    if (mBuildingWnd)
        mBuildingWnd->RemoveServiceIcons(removeAll);
}

// Nothing else owns the pieces taken out, so they go. A plot never built has no lists.
void cBuilding::RemoveClientFurniture()
{
    if (!mFurniture)
        return;
    for (int furniture = 1; furniture <= FURNITURE_MAX; ++furniture)
        for (cDynamicFurniture* piece : mFurniture->RemoveType(furniture))
            delete piece;
}

int cBuilding::GetPrice() const
{
    return mUpgradeRent + mFurnitureRent + getBuildingCost(mType);
}

int cBuilding::GetRent() const
{
    // With a factor of 0.1, a price of 250 gives a rent of 25. A price of 4 gives 0.4, which
    // rounds to 0 and is raised to the minimum of 1.
    const float rent = float(GetPrice()) * mRentFactor;
    return std::max(1, int(std::lround(rent)));
}

// ---------------------------------------------------------------------------------------------
// The pop-up's memento

std::unique_ptr<sBuildingMemento> cBuilding::CreateMemento() const
{
    // The memento points at the live pieces and does not own or copy them. Their tile, orientation
    // and placed flag are copied, because those can change while the pop-up is open.
    auto memento = std::make_unique<sBuildingMemento>();
    std::copy(std::begin(mServices), std::end(mServices), memento->mServices);
    std::copy(std::begin(mFurnitureIds), std::end(mFurnitureIds), memento->mFurnitureIds);
    std::copy(std::begin(mFurnitureRanks), std::end(mFurnitureRanks), memento->mFurnitureRanks);
    memento->mFurnitureRent = mFurnitureRent;
    memento->mUpgradeRent = mUpgradeRent;
    // Without lists the memento is still returned, holding services, table and rents but no
    // pieces.
    if (!CHECK_TEXT(mFurniture != 0, "cBuilding::mFurniture != 0"))
        return memento;
    for (int floor = 0; floor < FLOOR_MAX; ++floor) {
        for (int i = 0; i < mFurniture->GetCount(floor); ++i) {
            const cDynamicFurniture* piece = mFurniture->Get(floor, i);
            if (piece)
                memento->mPieces[floor].push_back(
                    {const_cast<cDynamicFurniture*>(piece), piece->mTile, piece->mOrientation, piece->mIsPlaced});
        }
    }
    return memento;
}

// The queue is not part of the memento, so it is emptied rather than restored. Pieces deleted
// since the memento was made do not come back, although their ids return to the table.
void cBuilding::RestoreMemento(const sBuildingMemento& memento)
{
    ClearUpgradeQueue();
    std::copy(std::begin(memento.mServices), std::end(memento.mServices), mServices);
    if (mFurniture)
        for (int floor = 0; floor < FLOOR_MAX; ++floor)
            RestorePieces(floor, memento.mPieces[floor]);
    std::copy(std::begin(memento.mFurnitureIds), std::end(memento.mFurnitureIds), mFurnitureIds);
    std::copy(std::begin(memento.mFurnitureRanks), std::end(memento.mFurnitureRanks), mFurnitureRanks);
    mFurnitureRent = memento.mFurnitureRent;
    mUpgradeRent = memento.mUpgradeRent;
}

// The listed pieces stay, back where and as they stood; the others go.
void cBuilding::RestorePieces(int floor, const std::vector<sMementoPiece>& pieces)
{
    std::vector<cDynamicFurniture*> kept;
    for (const sMementoPiece& p : pieces)
        kept.push_back(p.mPiece);
    // Pieces added since the memento are deleted here. The remembered pointers are only compared,
    // so one whose piece is already gone is not dereferenced; the loop below reaches pieces
    // through the floor's own list.
    mFurniture->KeepOnly(floor, kept.data(), int(kept.size()));
    // Only what is still on the floor is touched.
    for (int i = 0; i < mFurniture->GetCount(floor); ++i) {
        cDynamicFurniture* piece = mFurniture->Get(floor, i);
        auto seen = std::find_if(pieces.begin(), pieces.end(),
                                 [piece](const sMementoPiece& p) { return p.mPiece == piece; });
        if (seen == pieces.end())
            continue;
        piece->mTile = seen->mTile;
        piece->SetOrientation(seen->mOrientation);
        piece->mIsPlaced = seen->mIsPlaced;
    }
}

// ---------------------------------------------------------------------------------------------

int calcItemHearts(int service, int building, int furniture, int count, int rank, int step)
{
    ASSERT(isBuildingDBG( building ));
    // Rank 1 gives the plain table value, and rank does not affect a service. Furniture worth 5 at
    // rank 3 gives 7; with count 2 and step 4 that falls to -1 and is returned as 0.
    int hearts = service != SERVICE_NONE ? getServiceHearts(building, service)
                                         : getFurnitureHearts(building, furniture) + rank - 1;
    hearts -= count * step;
    return std::max(0, hearts);
}
