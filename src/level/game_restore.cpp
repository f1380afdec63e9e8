// The next mission of a level starts from the buildings the player left: the records of the
// mission before are checked against this map, then rebuilt with their services, rents and some
// of their clients.

#include "level/game.h"

#include <algorithm>
#include <memory>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "gui/hud/hud.h"
#include "level/maptargets.h"
#include "map/map.h"
#include "map/road.h"
#include "player/playerprofile.h"
#include "tables/servicesmanager.h"

namespace {

// A ceiling on the read loop only: each pass either stores a record or ends the loop, so the size
// test next to it normally stops the reading first.
constexpr int kReadTriesMax = 100;
constexpr int kPlainSlot = 3;  // the plain upgrade's provider slot
constexpr int kPowerSlot = 4;
constexpr int kWaterSlot = 5;
// RestoreServices counts up from this service, so a saved plain upgrade below 10 installs nothing.
constexpr int kPlainFirst = 10;

// Providers are numbered one above their slot: slot 3 accepts services of provider 4. An empty
// slot passes for every slot.
bool isServiceOfSlot(int service, int slot)
{
    return service == SERVICE_NONE ||
           (isServiceDBG(service) && GetServiceManager().GetServiceProvider(service) == slot + 1);
}

// Service and unique buildings never wait for a client.
bool waitsForClient(int type) { return type >= 1 && !isBuildingUnique(type) && !isBuildingService(type); }

} // namespace

// Returns the text of the first failed test, which ReadSavedBuildings puts in the log, or null for
// a usable record. Null usedNodes skips the duplicate test. The client is judged apart, in
// isSavedClientValid, because a bad one does not cost the building.
const char* savedRecordProblem(const GameEntry& entry, const cMap& map, const bool* usedNodes)
{
    // The range test has to stay first: the node number then indexes both the road's nodes and
    // usedNodes.
    const cRoad* road = map.mRoad;
    if (!road || entry.mNode < 0 || entry.mNode >= int(road->GetNumOfNodes()) ||
        road->GetNode(entry.mNode).mType != ROAD_NODE_PLOT)
        return "its node is no plot of this map";
    if (usedNodes && usedNodes[entry.mNode])
        return "its node is taken by an earlier record";
    const int ground = road->GetNode(entry.mNode).mGroundType;
    // A plain record is a plot without a house, so its ground comes from gameEntryGroundType and
    // its type is not tested as a building type.
    if (entry.mIsPlain) {
        if (gameEntryGroundType(entry) != ground)
            return "its plot has another ground";
    } else if (!isBuildingDBG(entry.mType) || getBuildingGroundType(entry.mType) != ground) {
        return "its type does not fit the plot's ground";
    }
    for (int s = 0; s < GAME_ENTRY_SERVICES; ++s)
        if (!isServiceOfSlot(entry.mServices[s], s))
            return "a service does not fit its slot";
    return nullptr;
}

// RestoreClient creates the client from this kind and launches its car at this point, so both have
// to hold on the present map.
bool isSavedClientValid(const GameEntry& entry, const cMap& map)
{
    return isClientDBG(entry.mClient) && map.IsInside({entry.mClientCarPosX, entry.mClientCarPosY});
}

// Fills entries with the records of mission mMission - 1 of the same level that pass the checks.
// Mission 0 has nothing before it and leaves the list empty, as does a missing map or road.
void cGame::ReadSavedBuildings(cGameEntries& entries)
{
    entries.Clear();
    if (mMission <= 0 || !mMap || !mMap->mRoad)
        return;
    // At most 29 records are read, stopping at the first missing one; then each is checked.
    cGameEntries stored;
    for (int i = 0; i < kReadTriesMax && stored.Size() + 1 < GAME_ENTRIES_MAX; ++i) {
        const GameEntry* entry = gb_CurPlayerProfile.LoadSavedBuilding(mMission - 1, mLevel, i);
        if (!entry)
            break;
        stored.PushBack(*entry);
    }
    // The trailing () sets every flag to false, and the extra element keeps the array from being
    // empty on a road without nodes.
    std::unique_ptr<bool[]> usedNodes(new bool[mMap->mRoad->GetNumOfNodes() + 1]());
    for (int i = 0; i < stored.Size(); ++i) {
        // A copy, since the client fields may be cleared below while the stored record stays as
        // read.
        GameEntry entry = stored[size_t(i)];
        if (const char* problem = savedRecordProblem(entry, *mMap, usedNodes.get())) {
            logPrintf("Saved building %d (type %d, node %d) skipped: %s\n", i, entry.mType, entry.mNode, problem);
            continue;
        }
        // Marked only once the record is accepted: if record 2 on node 7 is refused for a wrong
        // service, record 5 may still take node 7.
        usedNodes[entry.mNode] = true;
        if (entry.mClient != 0 && !isSavedClientValid(entry, *mMap)) {
            logPrintf("Saved building %d (node %d) comes back without its client: kind %d, car at %d,%d\n", i,
                      entry.mNode, entry.mClient, entry.mClientCarPosX, entry.mClientCarPosY);
            // Kind 0 means no client, so RestoreSavedBuildings later brings the house back empty
            // and, if its type waits for a client, puts it on the orders.
            entry.mClient = 0;
            entry.mRentPhase = 0;
            entry.mClientCarPosX = 0;
            entry.mClientCarPosY = 0;
        }
        entries.PushBack(entry);
    }
}

// A plain plot is created on its ground and announced from here; any other record goes to the map
// with its type, node and build order. The result can be null, which the caller has to test.
cBuilding* cGame::RestoreRecordBuilding(const GameEntry& entry)
{
    if (entry.mIsPlain) {
        cBuilding* building = mMap->CreateBuildingAtNode(gameEntryGroundType(entry), entry.mNode, false);
        if (building)
            PostMapEvent(MAP_EVENT_RESTORE_SAVED_BUILDING_PLACE, building, building->mType, 0);
        return building;
    }
    const sSavedBuilding saved{entry.mType, entry.mNode, entry.mOrder};
    return mMap->RestoreSavedBuilding(&saved);
}

// The plain upgrade slot is replayed step by step, while the other slots get just their saved
// service, and only if the building does not hold it already.
void cGame::RestoreServices(cBuilding* building, const GameEntry& entry)
{
    const int type = building->mType;
    for (int s = 0; s < GAME_ENTRY_SERVICES; ++s) {
        const int saved = entry.mServices[s];
        if (s == kPlainSlot) {
            // Every plain upgrade on the way is installed, and the goal hears each one.
            for (int service = kPlainFirst; service <= saved; ++service) {
                // With 12 saved, this runs for 10, 11 and 12, so the targets and the HUD receive
                // three upgrades, not one.
                building->InstallItem(FURNITURE_NONE, service, false, 0, false);
                if (mTargets)
                    mTargets->OnUpgrade(type, upgradeServiceToLevel(service), false);
                if (mInterface) {
                    cMapEvent event(MAP_EVENT_BUILDING_ADVANCED_UPGRADED);
                    event.mBuilding = building;
                    event.mBuildingType = type;
                    event.mService = service;
                    // Handed straight to the HUD instead of through Notify, so the level's other
                    // observers do not receive it.
                    static_cast<IObserver*>(mInterface)->OnEvent(&event);
                }
            }
        } else if (saved != SERVICE_NONE && building->mServices[s] != saved) {
            building->InstallItem(FURNITURE_NONE, saved, false, 0, false);
        }
    }
    // These two calls depend on the record, not on the loop: they run even when the building
    // already held the service and InstallItem was skipped.
    if (entry.mServices[kPowerSlot] != SERVICE_NONE)
        SetBuildingResources(entry.mServices[kPowerSlot], building);
    if (entry.mServices[kWaterSlot] != SERVICE_NONE)
        SetBuildingResources(entry.mServices[kWaterSlot], building);
}

// Puts the tenant straight in as settled, without the arrival handled by OnClientCarArrive. False
// means nothing was changed, and the caller then treats the building as empty.
bool cGame::RestoreClient(cBuilding* building, const GameEntry& entry)
{
    if (!mClients || !mMap)
        return false;
    // The saved furniture rent comes back only together with a client; a building restored empty
    // does not get entry.mCost.
    building->mFurnitureRent = entry.mCost;
    cClient* client = mClients->CreateClient(entry.mClient, building);
    client->Place(building);
    building->SetClientOwnerRaw(client);
    building->SetClientSettled();
    building->ShowKey(false);
    mMap->LaunchClientCarAt(building, client, {entry.mClientCarPosX, entry.mClientCarPosY}, entry.mClient);
    // The timer resumes from the phase stored with the record, where a newly arrived client starts
    // from 0.
    client->RestartAskTimer(entry.mRentPhase);
    return true;
}

// Rebuilds up to count records and returns the build order for the next building: orders 0, 3 and
// 7 give 8, and no records give 0. At most clientsWanted tenants are put back.
int cGame::RestoreSavedBuildings(const cGameEntries& entries, int count, int clientsWanted)
{
    if (!CHECK_TEXT(mMap != 0, "mMap != 0"))
        return 0;
    int highest = -1;
    int clients = 0;
    count = std::min(count, entries.Size());
    for (int s = 0; s < count; ++s) {
        const GameEntry& entry = entries[size_t(s)];
        // Taken before the building is made, so a record that fails to rebuild still keeps its
        // order number from being given out again.
        highest = std::max(highest, entry.mOrder);
        cBuilding* building = RestoreRecordBuilding(entry);
        if (!ASSERT(building != 0))
            continue;
        if (entry.mIsPlayerOwn)
            building->SetOwner(mPlayer);
        building->mUpgradeRent = entry.mAddCost;
        // A plain plot needs only its owner and upgrade rent; it is neither counted as built nor
        // given services, a client or an order.
        if (entry.mIsPlain)
            continue;

        const int type = building->mType;
        if (isBuildingService(type)) {
            building->mResources[0] = 0;
            building->mResources[1] = 0;
            building->mResources[RESOURCE_SUPPLY_FIRST] = entry.mResource0;
            building->mResources[RESOURCE_SUPPLY_FIRST + 1] = entry.mResource1;
        }
        // Types start at 1 and the counters at 0, so type 1 is counted in element 0.
        if (isBuildingDBG(type))
            ++mBuiltCount[type - 1];
        RestoreServices(building, entry);
        building->FinishWork(true);
        building->FinishBuild();
        CHECK_TEXT(entry.mIsPlayerOwn, "save[ s ].mIsPlayerOwn");

        bool withClient = false;
        // Only successful returns use up the allowance. With clientsWanted at 2 and three valid
        // tenants, the third building comes back empty.
        if (entry.mClient != 0 && clients < clientsWanted)
            withClient = RestoreClient(building, entry);
        if (withClient) {
            ++clients;
        } else {
            building->RemoveClientItems(false);
            if (waitsForClient(type))
                AddOrder(building, GAME_ORDER_PERIOD_RESTORED);
        }
        // An empty house stays out of this queue until a client settles in it; service buildings
        // take part without one.
        if (isBuildingService(type) || withClient)
            mBrokenQueue.Add(building);
    }
    // The next build comes after every restored one.
    return highest + 1;
}
