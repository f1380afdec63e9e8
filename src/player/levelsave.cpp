/*
 * Stores a mission's buildings as numbered records in the player's profile section and reads them
 * back one at a time. Mode, level and mission make up a group name that holds the count, and a
 * record has a group of its own with its index appended. saveGameEntries writes the count and the
 * records in one batch; a reader asks LoadSavedBuilding for index 0, 1, 2 and so on until it gets
 * null. Saving and loading both select the player's section before they touch a key.
 */
#include "player/levelsave.h"

#include "engine/core/profile.h"
#include "engine/core/report.h"
#include "player/playerprofile.h"

namespace {

// Upper limits handed to the store on reading. The writers put values out as they are, so a field
// must stay within its limit to read back unchanged.
constexpr int kNodeMax = 1000;
constexpr int kValueMax = 1048575;
constexpr int kTypeMax = 255;
constexpr int kServiceValueMax = 23;

// Reports bad arguments and lets the caller go on. Level comes before mission here, while the
// profile methods below take mission first.
void checkLevelMission(int level, int mission)
{
    CHECK_TEXT(level >= 0 && level < LEVEL_MAX, "level < LEVEL_MAX");
    CHECK_TEXT(mission >= 0 && mission < MISSION_MAX, "mission < MISSION_MAX");
}

// The index is appended bare: arcade level 2, mission 1 has its count in "arcade_save_l2m1" and
// record 13 in "arcade_save_l2m113". One-digit mission numbers keep the names apart.
std::string recordGroup(const std::string& group, int index)
{
    return group + std::to_string(index);
}

std::string serviceKey(int slot) { return "service" + std::to_string(slot + 1); }

int readInt(cProfileStore& store, const std::string& group, const char* key, int maximum)
{
    int value = 0;
    store.GetInt(group.c_str(), key, value, 0, maximum, 0);
    return value;
}

} // namespace

int gameEntryType(bool plain, int groundType, int buildingType)
{
    return plain ? groundType + 1 : buildingType;
}

// Undoes the + 1 of gameEntryType, so it makes sense for plain records alone: a stored 1 is ground
// type 0.
int gameEntryGroundType(const GameEntry& entry) { return entry.mType - 1; }

std::string gameEntriesGroup(int mode, int level, int mission)
{
    return std::string(cPlayerProfile::GetModeName(mode)) + "_save_l" + std::to_string(level) +
           "m" + std::to_string(mission);
}

void saveGameEntries(cPlayerProfile& profile, int mission, int level, const cGameEntries& entries)
{
    cProfileBatch batch(profile.Store());
    // A shorter list leaves older records in the section, and the count hides them: after 12
    // records and then 5, index 5 is refused although its record still exists.
    profile.SetSavedBuildingsCount(mission, level, entries.Size());
    for (int i = 0; i < entries.Size(); ++i)
        profile.SaveBuilding(mission, level, &entries[static_cast<size_t>(i)], i);
}

void cPlayerProfile::SetSavedBuildingsCount(int mission, int level, int count)
{
    checkLevelMission(level, mission);
    // Only the first two missions hand their buildings on.
    CHECK_TEXT(mission >= 0 && mission < MISSION_MAX - 1, "mission < MISSION_MAX - 1");
    cProfileBatch batch(Store());
    if (Select())
        Store().SetInt(gameEntriesGroup(Mode(), level, mission).c_str(), "buildings", count);
}

void cPlayerProfile::SaveBuilding(int mission, int level, const GameEntry* save, int index)
{
    checkLevelMission(level, mission);
    if (!ASSERT(save != 0))
        return;
    cProfileBatch batch(Store());
    if (!Select())
        return;
    const std::string group = recordGroup(gameEntriesGroup(Mode(), level, mission), index);
    const char* g = group.c_str();
    cProfileStore& store = Store();
    store.SetInt(g, "type", save->mType);
    store.SetInt(g, "player", save->mIsPlayerOwn ? 1 : 0);
    store.SetInt(g, "plain", save->mIsPlain ? 1 : 0);
    store.SetInt(g, "node", save->mNode);
    store.SetInt(g, "order", save->mOrder);
    store.SetInt(g, "cost", save->mCost);
    store.SetInt(g, "addCost", save->mAddCost);
    for (int s = 0; s < GAME_ENTRY_SERVICES; ++s)
        store.SetInt(g, serviceKey(s).c_str(), save->mServices[s]);
    store.SetInt(g, "resource0", save->mResource0);
    store.SetInt(g, "resource1", save->mResource1);
    store.SetInt(g, "client", save->mClient);
    store.SetInt(g, "rentPhase", save->mRentPhase);
    store.SetInt(g, "clientCarPosX", save->mClientCarPosX);
    store.SetInt(g, "clientCarPosY", save->mClientCarPosY);
}

const GameEntry* cPlayerProfile::LoadSavedBuilding(int mission, int level, int index)
{
    checkLevelMission(level, mission);
    cProfileBatch batch(Store());
    if (!Select())
        return nullptr;
    cProfileStore& store = Store();
    const std::string list = gameEntriesGroup(Mode(), level, mission);
    if (index >= readInt(store, list, "buildings", GAME_ENTRIES_COUNT_MAX))
        return nullptr;
    const std::string group = recordGroup(list, index);
    const int type = readInt(store, group, "type", kTypeMax);
    // Checked before mLoadedEntry is touched, so a call that returns null leaves the previously
    // returned record intact.
    if (type == 0)
        return nullptr;
    // A field added to GameEntry needs a line here and in SaveBuilding, or it keeps the previous
    // record's value.
    GameEntry& e = mLoadedEntry;
    e.mType = type;
    e.mIsPlayerOwn = readInt(store, group, "player", 1) != 0;
    e.mIsPlain = readInt(store, group, "plain", 1) != 0;
    e.mNode = readInt(store, group, "node", kNodeMax);
    e.mOrder = readInt(store, group, "order", kValueMax);
    e.mCost = readInt(store, group, "cost", kValueMax);
    e.mAddCost = readInt(store, group, "addCost", kValueMax);
    for (int s = 0; s < GAME_ENTRY_SERVICES; ++s)
        e.mServices[s] = readInt(store, group, serviceKey(s).c_str(), kServiceValueMax);
    e.mResource0 = readInt(store, group, "resource0", kValueMax);
    e.mResource1 = readInt(store, group, "resource1", kValueMax);
    e.mClient = readInt(store, group, "client", kValueMax);
    e.mRentPhase = readInt(store, group, "rentPhase", kValueMax);
    e.mClientCarPosX = readInt(store, group, "clientCarPosX", kValueMax);
    e.mClientCarPosY = readInt(store, group, "clientCarPosY", kValueMax);
    return &e;
}
