#pragma once
// Buildings carried over between the missions of a level: when mission 0 or 1 is won the player's
// buildings are written into the player's profile section as numbered records, and the next mission
// of that level reads them back.

#include <string>

#include "framework/fixedvector.h"

class cPlayerProfile;

constexpr int GAME_ENTRY_SERVICES = 10;    // one installed service per provider slot 1..10
constexpr int GAME_ENTRIES_MAX = 30;       // list slots; one stays free, so 29 records at most
constexpr int GAME_ENTRIES_COUNT_MAX = 99; // range of the stored count

// One saved building (or an owned empty plot).
struct GameEntry {
    int mType = 0;           // building type 1..18, or ground + 1 for a plain plot; 0 ends a list
    bool mIsPlayerOwn = false;
    bool mIsPlain = false;   // an empty plot of the player
    int mNode = 0;           // road node of the plot
    int mOrder = 0;          // build order number
    int mCost = 0;           // furniture rent
    int mAddCost = 0;        // upgrade rent
    int mServices[GAME_ENTRY_SERVICES] = {};
    int mResource0 = 0;      // resource figures 2 and 3 of the building
    int mResource1 = 0;
    int mClient = 0;         // client kind, 0 none
    int mRentPhase = 0;
    int mClientCarPosX = 0;
    int mClientCarPosY = 0;
};

using cGameEntries = cFixedVector<GameEntry, GAME_ENTRIES_MAX>;

// The stored type of a record: a plain plot keeps its ground type + 1, so it is never 0.
int gameEntryType(bool plain, int groundType, int buildingType);
// The ground type of a plain record.
int gameEntryGroundType(const GameEntry& entry);

// "<mode>_save_l<L>m<M>", the group of a mission's count; record i adds i to it.
std::string gameEntriesGroup(int mode, int level, int mission);

// Writes the count and then every record of the list, saving profile.ini once.
void saveGameEntries(cPlayerProfile& profile, int mission, int level, const cGameEntries& entries);
