// The save of the player's buildings at the end of a won mission 0 or 1: one record per building
// the next mission of the level starts from.

#include "level/game.h"

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "map/clientcar.h"
#include "map/map.h"
#include "player/playerprofile.h"

namespace {

// A client still driving in or on its way out is not carried over.
bool isClientSettledIn(const cBuilding* building)
{
    const cClient* client = building->mClientOwner;
    if (!client || building->mIsClientWaitCar || building->mIsWaitForClientLeave)
        return false;
    return client->GetState() != CLIENT_STATE_LEAVING && client->GetState() != CLIENT_STATE_RELEASED;
}

} // namespace

void cGame::CollectSavedBuildings(cGameEntries& entries)
{
    entries.Clear();
    if (!CHECK_TEXT(mMap != 0, "mMap != 0"))
        return;
    for (cBuilding* building : mMap->mBuildings) {
        if (!building)
            continue;
        const bool own = building->mOwner == mPlayer;
        const bool plain = own && building->mState == BUILDING_STATE_GROUND;
        if (!building->mIsSaveable || (building->mState == BUILDING_STATE_GROUND && !plain))
            continue;
        if (building->mIsBroken)
            building->SetBroken(false);

        GameEntry entry;
        entry.mType = gameEntryType(plain, building->mGroundType, building->mType);
        entry.mIsPlayerOwn = own;
        entry.mIsPlain = plain;
        entry.mNode = building->mNode;
        entry.mOrder = building->mBuildOrder;
        entry.mCost = building->mFurnitureRent;
        entry.mAddCost = building->mUpgradeRent;
        for (int s = 0; s < GAME_ENTRY_SERVICES; ++s)
            entry.mServices[s] = building->mServices[s];
        entry.mResource0 = building->mResources[RESOURCE_SUPPLY_FIRST];
        entry.mResource1 = building->mResources[RESOURCE_SUPPLY_FIRST + 1];
        if (isClientSettledIn(building)) {
            cClient* client = building->mClientOwner;
            const int phase = client->GetRandomRentPhase();
            // Without its car the client could not be put back: the building goes on the orders.
            if (const cClientCar* car = mMap->FindClientCar(client, building)) {
                entry.mClient = client->GetType();
                entry.mRentPhase = phase;
                entry.mClientCarPosX = car->mPos.x;
                entry.mClientCarPosY = car->mPos.y;
            } else {
                logPrintf("Saved building at node %d: its client has no car, saved without it\n", building->mNode);
            }
        }
        // A 30th record is reported and dropped.
        entries.PushBack(entry);
    }
}

void cGame::SaveBuildings(int mission)
{
    cGameEntries entries;
    CollectSavedBuildings(entries);
    saveGameEntries(gb_CurPlayerProfile, mission, mLevel, entries);
}
