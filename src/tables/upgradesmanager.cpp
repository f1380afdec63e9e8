/*
 * Fills the upgrade tables of both game modes from six CSV files and answers lookups in them.
 * LoadFile notes the target table and mode and resets the cursor; the parser then calls OnField
 * and OnRowEnd, and the Store methods place each number by row and column position alone. The mode
 * being parsed is kept apart from the mode being played, so loading does not change which tables
 * the lookups read.
 */
#include "tables/upgradesmanager.h"

#include "engine/core/report.h"
#include "tables/tablecells.h"

namespace {

template <size_t N, size_t M> void fill(cArray2D<int, N, M>& table, int value)
{
    for (size_t r = 0; r < N; ++r)
        for (size_t c = 0; c < M; ++c)
            table[r][c] = value;
}

} // namespace

// Only the stock tables get the marker, which keeps a limit the file never reached distinct from a
// real limit of 0.
cUpgradeManager::cUpgradeManager()
{
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        fill(mTables[size_t(mode)].mServiceUpgrade, UPGRADE_NOT_SET);
        fill(mTables[size_t(mode)].mFurnitureUpgrade, UPGRADE_NOT_SET);
    }
}

cUpgradeManager& GetUpgradeManager()
{
    static cUpgradeManager manager;
    return manager;
}

// Nothing is cleared first, so loading again overwrites just the cells the files contain and does
// not bring the not-set marker back.
void cUpgradeManager::Load()
{
    LoadFile(SERVICE_UPGRADE_ARCADE_FILE, UPGRADE_SCRIPT_STOCK, GAME_MODE_ARCADE);
    LoadFile(SERVICES_AMOUNT_ARCADE_FILE, UPGRADE_SCRIPT_AMOUNT, GAME_MODE_ARCADE);
    LoadFile(UPGRADES_ARCADE_FILE, UPGRADE_SCRIPT_BUILDING, GAME_MODE_ARCADE);
    LoadFile(SERVICE_UPGRADE_CASUAL_FILE, UPGRADE_SCRIPT_STOCK, GAME_MODE_CASUAL);
    LoadFile(SERVICES_AMOUNT_CASUAL_FILE, UPGRADE_SCRIPT_AMOUNT, GAME_MODE_CASUAL);
    LoadFile(UPGRADES_CASUAL_FILE, UPGRADE_SCRIPT_BUILDING, GAME_MODE_CASUAL);
}

void cUpgradeManager::LoadFile(const char* file, int script, int parseMode)
{
    // The callbacks run inside loadTable and read this state, so it must be set before the call.
    mScript = script;
    mParseGameMode = parseMode;
    mRow = 0;
    mColumn = 0;
    loadTable(file, this);
}

void cUpgradeManager::OnRowEnd()
{
    ++mRow;
    mColumn = 0;
}

void cUpgradeManager::OnField(const char*, const char* value)
{
    // The column is counted before any return, so a skipped cell still takes up its place. Column
    // 0 is the row's label, and a null value leaves the stored number as it was.
    const int column = mColumn++;
    if (column == 0 || !value)
        return;
    const int number = cellInt(value);
    if (mScript == UPGRADE_SCRIPT_BUILDING)
        StoreBuildingField(column, number);
    else
        StoreItemField(column, number);
}

void cUpgradeManager::StoreBuildingField(int column, int number)
{
    // Column 1 holds rank 0, hence column - 1. A cell outside in both directions gives one report,
    // since the second check is then not reached.
    if (!cellFits(mRow, UPGRADE_PARAM_ROWS) || !cellFits(column - 1, UPGRADE_PARAM_RANKS))
        return;
    mTables[size_t(mParseGameMode)].mBuildingUpgrade[size_t(mRow)][size_t(column - 1)] = number;
}

// Rows 0..8 are services 1..9, rows 9..38 furniture 1..30.
void cUpgradeManager::StoreItemField(int column, int number)
{
    const bool stock = mScript == UPGRADE_SCRIPT_STOCK;
    // Both scripts share the row layout but differ in width: warehouse ranks for stock, levels for
    // amounts.
    if (!cellFits(mRow, UPGRADE_SERVICES_MAX + UPGRADE_FURNITURE_MAX) ||
        !cellFits(column - 1, stock ? WAREHOUSE_RANK_MAX : LEVEL_MAX))
        return;
    const size_t at = size_t(column - 1);
    sUpgradeTables& tables = mTables[size_t(mParseGameMode)];
    if (mRow < UPGRADE_SERVICES_MAX) {
        const size_t item = size_t(mRow);
        (stock ? tables.mServiceUpgrade[at] : tables.mServiceAmount[at])[item] = number;
    } else {
        // In a stock file, row 12 and column 3 give item 12 - 9 = 3 and at = 2, so the number
        // lands in mFurnitureUpgrade[2][3], furniture 4 at rank 2.
        const size_t item = size_t(mRow - UPGRADE_SERVICES_MAX);
        (stock ? tables.mFurnitureUpgrade[at] : tables.mFurnitureAmount[at])[item] = number;
    }
}

// The checks report first; the tables' own check then reports a bad index and uses element 0.
int cUpgradeManager::GetServiceUpgrade(int service, int upgradeRank) const
{
    ASSERT(isServiceDBG( service ));
    ASSERT(0 <= upgradeRank && upgradeRank < WAREHOUSE_RANK_MAX);
    // The rank comes first and counts from 0, while the service counts from 1: service 3 at rank 1
    // reads [1][2].
    return Tables().mServiceUpgrade[size_t(upgradeRank)][size_t(service - 1)];
}

int cUpgradeManager::GetFurnitureUpgrade(int furniture, int upgradeRank) const
{
    ASSERT(isFurnitureDBG( furniture ));
    ASSERT(0 <= upgradeRank && upgradeRank < WAREHOUSE_RANK_MAX);
    return Tables().mFurnitureUpgrade[size_t(upgradeRank)][size_t(furniture - 1)];
}

int cUpgradeManager::GetServiceByLevel(int service, int level) const
{
    ASSERT(isServiceDBG( service ));
    ASSERT(level < LEVEL_MAX);
    // The level is the index itself, so level 0 reads what column 1 of the amount file stored.
    return Tables().mServiceAmount[size_t(level)][size_t(service - 1)];
}

int cUpgradeManager::GetFurnitureByLevel(int furniture, int level) const
{
    ASSERT(isFurnitureDBG( furniture ));
    ASSERT(level < LEVEL_MAX);
    return Tables().mFurnitureAmount[size_t(level)][size_t(furniture - 1)];
}

int cUpgradeManager::GetUpgradeParam(int building, int rank, int index) const
{
    // Type 13 reads row 2 and ignores index; type 15 with index 1 reads row 4 + 1 = 5. Types
    // outside 11..15 return 0 without a report.
    int row = 0;
    if (building >= 11 && building <= 14)
        row = building - 11;
    else if (building == 15)
        row = 4 + index;
    else
        return 0;
    return Tables().mBuildingUpgrade[size_t(row)][size_t(rank)];
}

void loadUpgrades() { GetUpgradeManager().Load(); }
// Switching mode needs no reload, because loading fills the tables of both modes.
void setUpgradesGameMode(int mode) { GetUpgradeManager().SetGameMode(mode); }
int getServiceUpgrade(int service, int upgradeRank) { return GetUpgradeManager().GetServiceUpgrade(service, upgradeRank); }
int getFurnitureUpgrade(int furniture, int upgradeRank) { return GetUpgradeManager().GetFurnitureUpgrade(furniture, upgradeRank); }
int getServiceByLevel(int service, int level) { return GetUpgradeManager().GetServiceByLevel(service, level); }
int getFurnitureByLevel(int furniture, int level) { return GetUpgradeManager().GetFurnitureByLevel(furniture, level); }
int getUpgradeParam(int building, int rank, int index) { return GetUpgradeManager().GetUpgradeParam(building, rank, index); }
