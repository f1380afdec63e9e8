#pragma once
// Energy and water per building type, game mode and upgrade rank: what a building consumes, what it
// adds to the quarter's supply, and what raising a supply building's capacity costs at each rank.

#include "framework/array.h"
#include "framework/csvparser.h"
#include "framework/types.h"

constexpr int BUILDINGS_UPGRADE_MAX = 4;  // ranks 0..3
constexpr int RESOURCES_BUILDINGS_MAX = 18;

constexpr const char* RESOURCES_ARCADE_FILE = "data/resources_arcade.csv";
constexpr const char* RESOURCES_CASUAL_FILE = "data/resources_casual.csv";

// The four figures of one rank, in this order.
enum eRankResource : int {
    RANK_ENERGY_CONSUMED = 0,
    RANK_WATER_CONSUMED = 1,
    RANK_ENERGY_SUPPLIED = 2,
    RANK_WATER_SUPPLIED = 3,
    RANK_RESOURCES = 4,
};

// One building type's 24 ints: four figures per rank, then the energy costs, then the water costs.
struct sBuildingResources {
    int mRanks[BUILDINGS_UPGRADE_MAX][RANK_RESOURCES] = {};
    int mCost[RESOURCE_MAX][BUILDINGS_UPGRADE_MAX] = {};
};

class cResourcesManager : public cCSVBuilder {
public:
    cResourcesManager() = default;

    // Both shipped files: arcade into mode 0, casual into mode 1.
    void Load();
    void LoadFile(const char* file, int parseMode);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    void SetGameMode(int mode) { mGameMode = mode; }
    int GameMode() const { return mGameMode; }

    // That rank's four figures (eRankResource order) in the current mode.
    const int* GetResources(int building, int rank) const;
    // The whole record in the given mode.
    const sBuildingResources& GetBuildingRow(int mode, int building) const;
    // The cost of raising the resource (RESOURCE_POWER, RESOURCE_WATER) at the rank, current mode.
    int GetResource(int building, int rank, int resource) const;

private:
    void StoreUpgradeField(const char* title, int number);
    const sBuildingResources& Row(int mode, int building) const;

    cArray<cArray<sBuildingResources, RESOURCES_BUILDINGS_MAX>, GAME_MODE_MAX> mTables;
    int mRow = 0;
    int mParseGameMode = GAME_MODE_ARCADE;
    int mGameMode = GAME_MODE_ARCADE;
};

// The one table, built on first use.
cResourcesManager& GetResourcesManager();

void loadResources();
void setResourcesGameMode(int mode);
const int* getBuildingResources(int building, int rank);
const sBuildingResources& getBuildingResourceRow(int mode, int building);
int getBuildingResource(int building, int rank, int resource);
