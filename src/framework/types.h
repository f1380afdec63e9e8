#pragma once
// The small integer ids of the game's things, their ranges and the conversions between them.
// 0 means "none" for every 1-based id.

constexpr int BUILDING_NONE = 0;          // building types 1..18
constexpr int SERVICE_NONE = 0;           // services 1..22
constexpr int SERVICE_MAX = 23;
constexpr int FURNITURE_NONE = 0;         // furniture 1..30
constexpr int SERVICE_PROVIDER_NONE = 0;  // providers 1..10
constexpr int SERVICE_PROVIDER_MAX = 11;
constexpr int PROVIDER_SLOT_NONE = 5;     // the map's provider slots 0..4
constexpr int RESOURCE_POWER = 0;
constexpr int RESOURCE_WATER = 1;
constexpr int RESOURCE_NONE = 2;
constexpr int RESOURCE_MAX = 2;
constexpr int LEVEL_MAX = 9;              // levels 0..8
constexpr int MISSION_MAX = 3;            // missions 0..2
constexpr int GAME_MODE_ARCADE = 0;
constexpr int GAME_MODE_CASUAL = 1;
constexpr int GAME_MODE_MAX = 2;

inline bool isBuildingDBG(int building) { return building >= 1 && building <= 18; }
inline bool isBuildingUnique(int building) { return building >= 9 && building <= 16; }
// 17 power, 18 water
inline bool isBuildingService(int building) { return building >= 17 && building <= 18; }
inline bool isServiceDBG(int service) { return service >= 1 && service <= 22; }
// three ladders of three levels: plain 10..12, power 13..15, water 16..18
inline bool isServiceUpgrade(int service) { return service >= 10 && service <= 18; }
inline bool isServiceResource(int service) { return service >= 13 && service <= 18; }
inline bool isFurnitureDBG(int furniture) { return furniture >= 1 && furniture <= 30; }
inline bool isClientDBG(int client) { return client >= 1 && client <= 6; }
inline bool isServiceProviderDBG(int provider) { return provider >= 1 && provider <= 10; }

// Index of a 1-based id in an array.
inline int idToIndex(int id) { return id - 1; }

// 1..3 on the service's ladder; 0 for none; anything else is reported and gives 0.
int upgradeServiceToLevel(int service);
// Power or water for the resource ladders; anything else is reported and gives RESOURCE_NONE.
int upgradeServiceToResource(int service);
// The resource of a service building (17 power, 18 water); anything else is reported and gives
// RESOURCE_NONE.
int buildingToService(int building);
int serviceIndexToBuilding(int index);
// The map's provider slot of a provider building type, PROVIDER_SLOT_NONE for the others.
int buildingToProviderIndex(int building);
int serviceToQueueIndex(int service);
// 21..23; an id outside 1..30 is reported first.
bool isFurnitureSpecial(int furniture);
// 'a'..'z' give 0..25 (lower case only); anything else is reported and gives 0.
int letterToGroundType(char letter);
// 'a'..'r' give 1..18; 's'..'z' are reported and give 19..26, so callers check isBuildingDBG
// before indexing; anything else is reported and gives 0.
int letterToBuildingType(char letter);
// Building type of an id, 0 (after its own report) for none.
using tBuildingLookup = int (*)(const char* id);
// The building table answers ids through this hook, so the tables below it need not know it. Until
// it is set, every id is reported and gives BUILDING_NONE.
void setBuildingLookup(tBuildingLookup lookup);
int lookupBuildingId(const char* id);
// "PowerButton<number>" or "WaterButton<number>", empty for any other resource. The text lives in
// one static buffer, valid until the next call.
const char* resourceButtonName(int resource, int number);
