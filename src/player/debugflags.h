#pragma once
// Developer switches of data/debug.ini [main]: 67 keys, read as integers, any non-zero value turns
// the switch on. Without the file every switch is off. Code reads them by number.
//
// Key '0' reloads them (ReloadDebugFlags). The INI cache keeps the file it read first, so a reload
// sees edits made while the game runs only when game.ini [main] debug is non-zero.

#define QUARTER_DEBUG_FLAGS(X)                                                                    \
    X(building_InstantBuild) X(building_InstantRepair) X(building_InstantUpgrade)                  \
    X(building_ShowBound) X(building_ShowCarStop) X(building_ShowEnter) X(building_ShowId)         \
    X(building_UpgradeWithoutCars) X(clients_Freeze) X(clients_ShowBound) X(clients_ShowId)        \
    X(clients_ShowRegion) X(clients_WithoutCar) X(enemies_Freeze) X(enemies_ShowWnd)               \
    X(furniture_ShowBound) X(furniture_ShowNodesNum) X(global_MapMoveBuildings)                    \
    X(interface_ShowPanelBound) X(interior_ChangeFurniture) X(interior_ChangeHeartsDelta)          \
    X(interior_ChangeRotateSign) X(interior_CopyFurniutreCoord) X(interior_CopyWorldCoord)         \
    X(interior_DrawFurnitureType) X(interior_MoveInterior) X(interior_ShowBound)                   \
    X(interior_ShowCameraBound) X(interior_ShowGird) X(interior_ShowGuiBound)                      \
    X(interior_ShowRegion) X(interior_ShowRegionNum) X(interior_ShowTileCoord)                     \
    X(interior_ShowWorldCoord) X(main_AlwaysAutorent) X(main_AlwaysAutorepair)                     \
    X(main_CarsInfinity) X(main_ChitsEnabled) X(main_ClearProfile) X(main_CopyScreenCoord)         \
    X(main_CopyWorldCoord) X(main_InstantLoad) X(main_InterfaceHide) X(main_NoResources)           \
    X(main_RentAlwaysOn) X(main_ResetTips) X(main_ShowFPS) X(main_ShowIdleTimer)                   \
    X(main_ShowMapMaxCost) X(main_ShowResourceAmount) X(main_ShowScreenCoord) X(main_ShowVersion)  \
    X(main_ShowWorldCoord) X(main_SlowMode) X(map_FreezeBuildings) X(map_MoveBuilding)             \
    X(map_MoveDecor) X(map_MoveService) X(map_NoGarbage) X(map_ShowAllPlaces) X(map_ShowAxis)      \
    X(map_ShowDecorBound) X(road_ShowCarId) X(road_ShowEdges) X(road_ShowEdgesNum)                 \
    X(road_ShowNodes) X(road_ShowNodesNum)

// The flag numbers, DF_ followed by the key (DF_main_ResetTips is 45).
enum eDebugFlag : int {
#define QUARTER_DEBUG_FLAG_ENUM(name) DF_##name,
    QUARTER_DEBUG_FLAGS(QUARTER_DEBUG_FLAG_ENUM)
#undef QUARTER_DEBUG_FLAG_ENUM
    DEBUG_FLAGS_MAX
};
static_assert(DEBUG_FLAGS_MAX == 67, "67 developer flags");

constexpr const char* DEBUG_FLAGS_FILE = "data/debug.ini";

// 67 bytes, 0 off and 1 on; null until the first ReloadDebugFlags.
extern unsigned char* gb_DebugFlags;

// The key of flag n; null outside 0..66.
const char* debugFlagName(int n);
// flags[n] = (file [main] key n as an integer != 0) for every n.
void LoadDebugFlags(unsigned char* flags, const char* file = DEBUG_FLAGS_FILE);
// Makes the array on first use, then loads it.
void ReloadDebugFlags(const char* file = DEBUG_FLAGS_FILE);
// Drops the array (shut-down); GetDebugFlag answers false again.
void FreeDebugFlags();
// Flag n; false while there is no array or for a number outside 0..66.
bool GetDebugFlag(int n);
// Flag n of the loaded array: without one, or for a bad number, reported and false.
bool IsDebugFlag(int n);
// Inverts flag n of the loaded array; without one, or for a bad number, reported.
void ToggleDebugFlag(int n);
