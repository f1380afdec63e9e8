#include "tables/resourcesmanager.h"

#include <cstring>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "tables/tablecells.h"

namespace {

// What a column title such as "UPGRADE2_W_CONSUME" names.
struct sResourceTitle {
    int mRank = 0;
    int mResource = RESOURCE_POWER;
    bool mIsCost = false;
    bool mIsConsume = false;
};

// Rank digit at index 7, 'W' at index 9 for water; a short title or a rank outside 0..3 is
// reported and gives false, so the column is dropped.
bool splitResourceTitle(const char* title, sResourceTitle& out)
{
    if (!ASSERT(strlen( title ) > 9))
        return false;
    if (!ASSERT('0' <= title[ 7 ] && title[ 7 ] <= '3'))
        return false;
    out.mRank = title[7] - '0';
    out.mResource = title[9] == 'W' ? RESOURCE_WATER : RESOURCE_POWER;
    out.mIsCost = strstr(title, "COST") != nullptr;
    out.mIsConsume = !out.mIsCost && strstr(title, "CONSUME") != nullptr;
    return true;
}

// A rank outside 0..3 is reported and rank 0 is used.
int checkedRank(int value)
{
    const unsigned rank = unsigned(value);
    if (!ASSERT(rank < BUILDINGS_UPGRADE_MAX))
        return 0;
    return int(rank);
}

} // namespace

cResourcesManager& GetResourcesManager()
{
    static cResourcesManager manager;
    return manager;
}

void cResourcesManager::Load()
{
    LoadFile(RESOURCES_ARCADE_FILE, GAME_MODE_ARCADE);
    LoadFile(RESOURCES_CASUAL_FILE, GAME_MODE_CASUAL);
}

void cResourcesManager::LoadFile(const char* file, int parseMode)
{
    mParseGameMode = parseMode;
    mRow = 0;
    loadTable(file, this);
}

void cResourcesManager::OnRowEnd()
{
    ++mRow;
}

void cResourcesManager::OnField(const char* title, const char* value)
{
    if (!ASSERT(title != 0) || !ASSERT(value != 0))
        return;
    ASSERT(title[ 0 ] != '\0');
    // An empty cell is stored as 0.
    ASSERT(value[ 0 ] != '\0');
    if (cmpNoCase(title, "BUILDING") == 0)
        return;
    if (!strstr(title, "UPGRADE")) {
        ASSERT(!"INCORRECT TITLE!");
        return;
    }
    StoreUpgradeField(title, cellInt(value));
}

void cResourcesManager::StoreUpgradeField(const char* title, int number)
{
    sResourceTitle split;
    if (!splitResourceTitle(title, split))
        return;
    // Rows past building type 18 have no record: reported and dropped.
    if (!cellFits(mRow, RESOURCES_BUILDINGS_MAX))
        return;
    sBuildingResources& row = mTables[size_t(mParseGameMode)][size_t(mRow)];
    if (split.mIsCost)
        row.mCost[split.mResource][split.mRank] = number;
    else if (split.mIsConsume)
        row.mRanks[split.mRank][RANK_ENERGY_CONSUMED + split.mResource] = number;
    else
        row.mRanks[split.mRank][RANK_ENERGY_SUPPLIED + split.mResource] = number;
}

// A type outside 1..18 is reported twice (the check and the array) and type 1 is used.
const sBuildingResources& cResourcesManager::Row(int mode, int building) const
{
    ASSERT(isBuildingDBG( building ));
    return mTables[size_t(mode)][size_t(building - 1)];
}

const int* cResourcesManager::GetResources(int building, int rank) const
{
    const sBuildingResources& row = Row(mGameMode, building);
    return row.mRanks[checkedRank(rank)];
}

const sBuildingResources& cResourcesManager::GetBuildingRow(int mode, int building) const
{
    return Row(mode, building);
}

int cResourcesManager::GetResource(int building, int rank, int resource) const
{
    const sBuildingResources& row = Row(mGameMode, building);
    const int r = checkedRank(rank);
    if (!ASSERT(resource == RESOURCE_POWER || resource == RESOURCE_WATER))
        return 0;
    return row.mCost[resource][r];
}

void loadResources() { GetResourcesManager().Load(); }
void setResourcesGameMode(int mode) { GetResourcesManager().SetGameMode(mode); }
const int* getBuildingResources(int building, int rank) { return GetResourcesManager().GetResources(building, rank); }
const sBuildingResources& getBuildingResourceRow(int mode, int building) { return GetResourcesManager().GetBuildingRow(mode, building); }
int getBuildingResource(int building, int rank, int resource) { return GetResourcesManager().GetResource(building, rank, resource); }
