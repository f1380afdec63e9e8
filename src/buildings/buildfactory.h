#pragma once
// The building factory: the catalogue of the 18 building types and the 6 ground types, read from
// seven CSV tables at start-up and asked through read-only queries by the rest of the game.

#include <vector>

#include "buildings/buildfactory_info.h"
#include "framework/csvparser.h"

class cBuilding;
class cBuildingWnd;
class cDynamicFurniture;

constexpr const char* BUILDINGS_COMMON_FILE = "data/buildingsCommon.csv";
constexpr const char* BUILDINGS_ARCADE_FILE = "data/buildings_arcade.csv";
constexpr const char* BUILDINGS_CASUAL_FILE = "data/buildings_casual.csv";
constexpr const char* GROUNDS_FILE = "data/grounds.csv";
constexpr const char* BUILDINGS_DEPENDS_FILE = "data/buildingsDepends.csv";
constexpr const char* BUILDINGS_GIFT_ARCADE_FILE = "data/buildingsGift_arcade.csv";
constexpr const char* BUILDINGS_GIFT_CASUAL_FILE = "data/buildingsGift_casual.csv";

// Which parser the cells of the file being read go to.
enum eBuildScript : int {
    SCRIPT_BUILDING = 0,
    SCRIPT_GROUND = 1,
    SCRIPT_DEPENDS = 2,
    SCRIPT_GIFT = 3,
};

// Distinct argument types, so that a call with its arguments swapped does not compile.
enum eFloor : int { FLOOR_FIRST = 0, FLOOR_SECOND = 1 };
enum eUpgradeService : int {};

class cBuildFactory : public cCSVBuilder {
public:
    cBuildFactory();
    ~cBuildFactory() override;
    cBuildFactory(const cBuildFactory&) = delete;
    cBuildFactory& operator=(const cBuildFactory&) = delete;

    // Reads the seven tables in their order, each with its own reader.
    void Load();

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    // Building type of an id (case ignored, the lowest type first); 0 and a report when none.
    int GetBuildingByID(const char* id) const;

    // One building type.
    const char* GetId(int building) const;
    const char16_t* GetName(int building) const;
    int GetGroundType(int building) const;
    bool IsGroundType(int building, int groundType) const;
    // Slots 0..13; any other slot gives the empty text.
    const char* GetAnimName(int building, int slot) const;
    // Floor 0 or 1; any other floor gives the empty text.
    const char* GetInteriorIni(int building, eFloor floor) const;
    unsigned GetInteriorFloor(int building) const;
    const char* GetServiceScript(int building) const;
    sPoint GetEnterShift(int building) const;
    sPoint GetMapDelta(int building) const;
    sPoint GetFromBottomDelta(int building) const;
    sPoint GetUpgradeIconDelta(int building) const;
    const sPoint& GetGiftIconDelta(int building) const;
    const sPoint& GetRepairIconDelta(int building) const;
    float GetDistanceToCarStop(int building) const;
    float GetDistanceToCarPark(int building) const;
    float GetDistanceToCarWait(int building) const;
    float GetDistanceForDemolish(int building) const;
    float GetGateNodeDelta(int building) const;
    float GetGateNodeOutDelta(int building) const;
    int GetUpgradeMax(int building) const;
    bool IsGarage(int building) const;

    // One building type in the current game mode.
    int GetCost(int building) const;
    int GetCostMax(int building) const;
    int GetRentTime(int building) const;
    int GetServiceTime(int building) const;
    int GetUpgradeTime(int building, int level) const;
    int GetBuildTime(int building) const;
    int GetRepairTime(int building) const;
    float GetUpgradeBarPercent(int building, int level) const;
    // Services 10..12 plain, 13..15 power, 16..18 water; any other service gives 0.
    int GetRentForUpgrade(eUpgradeService service, int building) const;
    // Floor 0 or 1; any other floor gives the empty text.
    const char* GetZonesIni(int building, eFloor floor) const;

    // One ground type.
    sPoint GetGroundBoundSize(int groundType) const;
    sPoint GetGroundMapDelta(int groundType) const;
    sPoint GetGroundFrameDelta(int groundType) const;
    int GetGroundCost(int groundType) const;
    const char* GetGroundGridAnim(int groundType) const;

    // True when building1 depends on building2; false for a type outside 1..18.
    bool IsDepends(int building1, int building2) const;

    void SetGameMode(int mode) { mGameMode = mode; }
    int GameMode() const { return mGameMode; }

    // Prototypes (buildfactory_prototypes.cpp): a planned building of every type in both modes,
    // each owning its set-up window; needs the animations and the building, resources and
    // upgrades tables.
    void CreatePrototypes();
    // Deletes the prototype buildings with their windows.
    void ClearPrototypes();
    // One movable piece per furniture id 1..30, loaded from its groups.ini section.
    void LoadFurniturePrototypes();
    void ClearFurniturePrototypes();
    cDynamicFurniture* FindFurniturePrototype(int furniture) const;
    // A new window (the caller's) for an empty plot of ground type 0..5 at the map point.
    cBuildingWnd* InitGroundWnd(int groundType, const sPoint& point);
    // The building's resource values and its window for the type, from the current mode's
    // prototype; the registry is asked only for the garage cars and the extra parts.
    void InitBuildingWnd(cBuilding* building, int type);
    // The type's pictures and deltas on a window.
    void SetupBuildingWnd(cBuildingWnd* wnd, int type);
    cBuilding* GetPrototypeBuilding(int mode, int type) const;
    cBuildingWnd* GetPrototypeWnd(int mode, int type) const;

    // The records as loaded, for the prototypes and the data check.
    const cBuildCommonInfo& CommonInfo(int building) const;
    const cBuildInfo& ModeInfo(int mode, int building) const;
    const cGroundInfo& GroundInfo(int groundType) const;

private:
    void LoadFile(const char* file, int script, int parseGameMode);

    void ParseBuildingField(const char* title, const char* value);
    bool ParseCommonText(const char* title, const char* value, cBuildCommonInfo& info);
    bool ParseCommonAnim(const char* title, const char* value, cBuildCommonInfo& info);
    bool ParseCommonNumber(const char* title, const char* value, cBuildCommonInfo& info);
    bool ParseCommonPoint(const char* title, const char* value, cBuildCommonInfo& info);
    bool ParseModeField(const char* title, const char* value, cBuildInfo& info);
    bool ParseModeTime(const char* title, const char* value, cBuildInfo& info);
    void ParseUpgradeTime(const char* title, const char* value, cBuildInfo& info);
    void ParseGroundField(const char* title, const char* value);
    void ParseDependsField(const char* title, const char* value);
    void ParseGiftField(const char* title, const char* value);
    void ParseGiftUpgrade(const char* title, const char* value);

    const cBuildCommonInfo& Common(int building) const;
    const cBuildInfo& Mode(int building) const;
    const cGroundInfo& Ground(int groundType) const;
    void SetGarbageAnim(cBuildingWnd* wnd);
    void AddGarageCars(cBuildingWnd* wnd, int type);

    cArray<cBuildCommonInfo, BUILDING_TYPE_MAX> mBuildCommonInfo;
    cArray2D<cBuildInfo, 2, BUILDING_TYPE_MAX> mBuildInfo;
    // Filled and freed by the prototypes.
    cArray2D<cBuilding*, 2, BUILDING_TYPE_MAX> mPrototypeBuildings;
    cArray2D<cBuildingWnd*, 2, BUILDING_TYPE_MAX> mPrototypeWnds;
    cArray<cGroundInfo, GROUND_INFO_MAX> mGroundInfo;
    std::vector<cDynamicFurniture*> mFurniturePrototypes;
    // [row building - 1][column building - 1]: the row building depends on the column building.
    bool mDepends[BUILDING_TYPE_MAX][BUILDING_TYPE_MAX] = {};
    int mCurInfo = 0;
    int mCurBuilding = 0;
    int mScript = SCRIPT_BUILDING;
    int mParseGameMode = 0;
    int mGameMode = 0;
    // A registry without the litter picture is reported once, not for every plot.
    bool mIsGarbageMissing = false;
};

// The one factory, built on first use and destroyed at program exit.
cBuildFactory& GetBuildFactory();

void loadBuildings();
void setBuildingsGameMode(int mode);
int buildingTypeFromId(const char* id);

const char* getBuildingId(int building);
const char16_t* getBuildingName(int building);
int getBuildingGroundType(int building);
bool isBuildingGroundType(int building, int groundType);
const char* getBuildingAnimName(int building, int slot);
const char* getBuildingInteriorIni(int building, eFloor floor);
unsigned getBuildingInteriorFloor(int building);
const char* getBuildingServiceScript(int building);
sPoint getBuildingEnterShift(int building);
sPoint getBuildingMapDelta(int building);
sPoint getBuildingFromBottomDelta(int building);
sPoint getBuildingUpgradeIconDelta(int building);
const sPoint& getBuildingGiftIconDelta(int building);
const sPoint& getBuildingRepairIconDelta(int building);
float getBuildingDistanceToCarStop(int building);
float getBuildingDistanceToCarPark(int building);
float getBuildingDistanceToCarWait(int building);
float getBuildingDistanceForDemolish(int building);
float getBuildingGateNodeDelta(int building);
float getBuildingGateNodeOutDelta(int building);
int getBuildingUpgradeMax(int building);
bool isBuildingGarage(int building);

int getBuildingCost(int building);
int getBuildingCostMax(int building);
int getBuildingRentTime(int building);
int getBuildingServiceTime(int building);
int getBuildingUpgradeTime(int building, int level);
int getBuildingBuildTime(int building);
int getBuildingRepairTime(int building);
float getBuildingUpgradeBarPercent(int building, int level);
int getBuildingRentForUpgrade(eUpgradeService service, int building);
const char* getBuildingZonesIni(int building, eFloor floor);

sPoint getGroundBoundSize(int groundType);
sPoint getGroundMapDelta(int groundType);
int getGroundCost(int groundType);
const char* getGroundGridAnim(int groundType);

bool isBuildingDepends(int building1, int building2);

void createPrototypes();
void clearPrototypes();
// The prototype of the furniture id, or null.
cDynamicFurniture* findFurniturePrototype(int furniture);
void clearFurniturePrototypes();
cBuildingWnd* initGroundWnd(int groundType, const sPoint& point);
void initBuildingWnd(cBuilding* building, int type);
