#pragma once
// The player's stock rules and the unique buildings' upgrade values, per game mode: for services 1..9
// and furniture 1..30 a stock limit per warehouse rank and an amount per level; for building types
// 11..15 a value per upgrade rank.

#include "framework/array.h"
#include "framework/array2d.h"
#include "framework/csvparser.h"
#include "framework/types.h"

constexpr int WAREHOUSE_RANK_MAX = 5;     // warehouse ranks 0..4
constexpr int UPGRADE_SERVICES_MAX = 9;   // only services 1..9 have values
constexpr int UPGRADE_FURNITURE_MAX = 30;
constexpr int UPGRADE_PARAM_ROWS = 6;     // types 11, 12, 13, 14, 15 (first), 15 (second)
constexpr int UPGRADE_PARAM_RANKS = 4;    // ranks 0..3
// A stock limit the file did not set.
constexpr int UPGRADE_NOT_SET = -1;

constexpr const char* SERVICE_UPGRADE_ARCADE_FILE = "data/serviceUpgrade_arcade.csv";
constexpr const char* SERVICES_AMOUNT_ARCADE_FILE = "data/servicesAmount_arcade.csv";
constexpr const char* UPGRADES_ARCADE_FILE = "data/upgrades_arcade.csv";
constexpr const char* SERVICE_UPGRADE_CASUAL_FILE = "data/serviceUpgrade_casual.csv";
constexpr const char* SERVICES_AMOUNT_CASUAL_FILE = "data/servicesAmount_casual.csv";
constexpr const char* UPGRADES_CASUAL_FILE = "data/upgrades_casual.csv";

// Which table the cells of the file being read go to.
enum eUpgradeScript : int {
    UPGRADE_SCRIPT_STOCK = 0,
    UPGRADE_SCRIPT_AMOUNT = 1,
    UPGRADE_SCRIPT_BUILDING = 2,
};

struct sUpgradeTables {
    cArray2D<int, WAREHOUSE_RANK_MAX, UPGRADE_SERVICES_MAX> mServiceUpgrade;
    cArray2D<int, WAREHOUSE_RANK_MAX, UPGRADE_FURNITURE_MAX> mFurnitureUpgrade;
    cArray2D<int, LEVEL_MAX, UPGRADE_SERVICES_MAX> mServiceAmount;
    cArray2D<int, LEVEL_MAX, UPGRADE_FURNITURE_MAX> mFurnitureAmount;
    cArray2D<int, UPGRADE_PARAM_ROWS, UPGRADE_PARAM_RANKS> mBuildingUpgrade;
};

class cUpgradeManager : public cCSVBuilder {
public:
    cUpgradeManager();

    // The three arcade files into mode 0, then the three casual ones into mode 1.
    void Load();
    void LoadFile(const char* file, int script, int parseMode);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    void SetGameMode(int mode) { mGameMode = mode; }
    int GameMode() const { return mGameMode; }

    int GetServiceUpgrade(int service, int upgradeRank) const;
    int GetFurnitureUpgrade(int furniture, int upgradeRank) const;
    int GetServiceByLevel(int service, int level) const;
    int GetFurnitureByLevel(int furniture, int level) const;
    // Types 11..14 read their row, type 15 the row of the second index; any other type gives 0.
    int GetUpgradeParam(int building, int rank, int index) const;

private:
    void StoreItemField(int column, int number);
    void StoreBuildingField(int column, int number);
    const sUpgradeTables& Tables() const { return mTables[size_t(mGameMode)]; }

    int mScript = UPGRADE_SCRIPT_STOCK;
    int mRow = 0;
    int mColumn = 0;
    cArray<sUpgradeTables, GAME_MODE_MAX> mTables;
    int mParseGameMode = GAME_MODE_ARCADE;
    int mGameMode = GAME_MODE_ARCADE;
};

// The one table, built on first use.
cUpgradeManager& GetUpgradeManager();

void loadUpgrades();
void setUpgradesGameMode(int mode);
int getServiceUpgrade(int service, int upgradeRank);
int getFurnitureUpgrade(int furniture, int upgradeRank);
int getServiceByLevel(int service, int level);
int getFurnitureByLevel(int furniture, int level);
int getUpgradeParam(int building, int rank, int index);
