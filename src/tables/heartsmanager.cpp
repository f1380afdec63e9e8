/*
 * Reads the hearts and delta tables for both game modes and answers queries on them. LoadFile sets
 * the mode, the kind of file and the counters, then loadTable feeds the cells to OnField, which
 * passes values to StoreHearts or StoreDelta, while OnRowEnd moves to the next row. Apart from the
 * skipped SERVICE column, a value's place follows from its position, not its title. Loading writes
 * under mParseGameMode and the hearts and bound getters read under mRequestGameMode, so loading
 * leaves the queried mode alone. The provider groups must be complete before loading, since their
 * number splits the rows.
 */
#include "tables/heartsmanager.h"

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "framework/utils.h"
#include "tables/servicesmanager.h"
#include "tables/tablecells.h"

namespace {

// Ids start at 1 and the arrays at 0. Id 0 becomes -1, which the callers' cast to size_t turns
// into a huge index, so it cannot pass as a valid element.
int toIndex(int id)
{
    return id - 1;
}

} // namespace

// Only the function is kept and it is called again while rows are stored, so the manager may be
// built before the services are loaded.
cHeartsManager::cHeartsManager(tGroupsCount providerGroups)
    : mProviderGroups(providerGroups ? providerGroups : getProvidersCount)
{
}

cHeartsManager& GetHeartsManager()
{
    static cHeartsManager manager;
    return manager;
}

void cHeartsManager::Load()
{
    LoadFile(HEARTS_ARCADE_FILE, GAME_MODE_ARCADE, false);
    LoadFile(HEARTS_CASUAL_FILE, GAME_MODE_CASUAL, false);
    LoadFile(HEARTS_DELTA_ARCADE_FILE, GAME_MODE_ARCADE, true);
    LoadFile(HEARTS_DELTA_CASUAL_FILE, GAME_MODE_CASUAL, true);
}

void cHeartsManager::LoadFile(const char* file, int parseMode, bool isDelta)
{
    mParseGameMode = parseMode;
    mIsDelta = isDelta;
    // One manager reads all four files, so without this reset a file's first row would continue
    // the numbering of the file before it.
    mRow = 0;
    mColumn = 0;
    loadTable(file, this);
}

void cHeartsManager::OnRowEnd()
{
    ++mRow;
    mColumn = 0;
}

void cHeartsManager::OnField(const char* title, const char* value)
{
    // The column is counted before any early return, so skipped and null cells still hold their
    // place: with SERVICE in column 0, column 1 is house 1.
    const int column = mColumn++;
    if (title && cmpNoCase(title, "SERVICE") == 0)
        return;
    if (!value)
        return;
    if (mIsDelta)
        StoreDelta(column, value);
    else
        StoreHearts(column, value);
}

// Rows 0..8 are services 1..9, later rows furniture 1..30. A later row below the number of provider
// groups is skipped, so the data check keeps that number at 9 or less.
void cHeartsManager::StoreHearts(int column, const char* value)
{
    if (!cellFits(column - 1, HEARTS_BUILDINGS_MAX))
        return;
    const int hearts = cellInt(value);
    const size_t building = size_t(column - 1);
    if (mRow < HEARTS_SERVICES_MAX) {
        mServiceHearts[size_t(mParseGameMode)][building][size_t(mRow)] = hearts;
        return;
    }
    if (mRow < mProviderGroups())
        return;
    // Row 12 in column 3 gives furniture index 3, so piece 4 in house 3.
    const int furniture = mRow - HEARTS_SERVICES_MAX;
    if (!cellFits(furniture, HEARTS_FURNITURE_MAX))
        return;
    mFurnitureHearts[size_t(mParseGameMode)][building][size_t(furniture)] = hearts;
}

// Rows below the number of provider groups are service groups in order, the rest furniture groups.
void cHeartsManager::StoreDelta(int column, const char* value)
{
    if (!cellFits(column - 1, HEARTS_BUILDINGS_MAX))
        return;
    const sPoint bounds = parsePair(value);
    // With 9 provider groups, rows 0 to 8 extend the service lists and row 9 becomes furniture
    // group 0.
    tDeltas& deltas = mRow < mProviderGroups() ? mServiceDelta : mFurnituresDelta;
    tBounds& lists = deltas[size_t(mParseGameMode)][size_t(column - 1)];
    // Both bounds are appended together, so the two lists keep equal lengths and share group
    // indexes. Reading a file again adds to the lists instead of replacing them.
    lists[0].push_back(bounds.x);
    lists[1].push_back(bounds.y);
}

int cHeartsManager::GetServiceHearts(int building, int service) const
{
    ASSERT(isBuildingDBG( building ));
    ASSERT(isServiceDBG( service ));
    // Types 9..18 and services 10..22 are reported by the table, which gives its first element.
    return mServiceHearts[size_t(mRequestGameMode)][size_t(toIndex(building))][size_t(toIndex(service))];
}

int cHeartsManager::GetFurnitureHearts(int building, int furniture) const
{
    ASSERT(isBuildingDBG( building ));
    ASSERT(isFurnitureDBG( furniture ));
    return mFurnitureHearts[size_t(mRequestGameMode)][size_t(toIndex(building))][size_t(toIndex(furniture))];
}

// Only houses have delta lists: another type is reported.
bool cHeartsManager::HasDeltaBuilding(int building) const
{
    if (!ASSERT(isBuildingDBG( building )))
        return false;
    return cellFits(toIndex(building), HEARTS_BUILDINGS_MAX);
}

int cHeartsManager::GetFurnitureDeltaFirst(int building, int groupIndex) const
{
    if (!HasDeltaBuilding(building))
        return 0;
    // Unlike the building, the group counts from 0. A negative one becomes a huge unsigned number
    // and fails the size check below.
    const size_t group = size_t(groupIndex);
    if (!ASSERT(group < mFurnituresDelta[ mRequestGameMode ][ toIndex( building ) ][ 0 ].size()))
        return 0;
    return mFurnituresDelta[size_t(mRequestGameMode)][size_t(toIndex(building))][0][group];
}

int cHeartsManager::GetFurnitureDeltaSecond(int building, int groupIndex) const
{
    if (!HasDeltaBuilding(building))
        return 0;
    const size_t group = size_t(groupIndex);
    if (!ASSERT(group < mFurnituresDelta[ mRequestGameMode ][ toIndex( building ) ][ 1 ].size()))
        return 0;
    return mFurnituresDelta[size_t(mRequestGameMode)][size_t(toIndex(building))][1][group];
}

int cHeartsManager::GetServiceDeltaFirst(int building, int groupIndex) const
{
    if (!HasDeltaBuilding(building))
        return 0;
    const size_t group = size_t(groupIndex);
    if (!ASSERT(group < mServiceDelta[ mRequestGameMode ][ toIndex( building ) ][ 0 ].size()))
        return 0;
    return mServiceDelta[size_t(mRequestGameMode)][size_t(toIndex(building))][0][group];
}

int cHeartsManager::GetServiceDeltaSecond(int building, int groupIndex) const
{
    if (!HasDeltaBuilding(building))
        return 0;
    const size_t group = size_t(groupIndex);
    if (!ASSERT(group < mServiceDelta[ mRequestGameMode ][ toIndex( building ) ][ 1 ].size()))
        return 0;
    return mServiceDelta[size_t(mRequestGameMode)][size_t(toIndex(building))][1][group];
}

int cHeartsManager::GetServiceDeltaCount(int mode, int building) const
{
    if (!HasDeltaBuilding(building))
        return 0;
    // The lower list alone gives the number of pairs. The mode comes from the caller, so either
    // can be counted without SetGameMode.
    return int(mServiceDelta[size_t(mode)][size_t(toIndex(building))][0].size());
}

int cHeartsManager::GetFurnitureDeltaCount(int mode, int building) const
{
    if (!HasDeltaBuilding(building))
        return 0;
    return int(mFurnituresDelta[size_t(mode)][size_t(toIndex(building))][0].size());
}

void loadHearts() { GetHeartsManager().Load(); }
void setHeartsGameMode(int mode) { GetHeartsManager().SetGameMode(mode); }
int getServiceHearts(int building, int service) { return GetHeartsManager().GetServiceHearts(building, service); }
int getFurnitureHearts(int building, int furniture) { return GetHeartsManager().GetFurnitureHearts(building, furniture); }
int getFurnitureDeltaFirst(int building, int group) { return GetHeartsManager().GetFurnitureDeltaFirst(building, group); }
int getFurnitureDeltaSecond(int building, int group) { return GetHeartsManager().GetFurnitureDeltaSecond(building, group); }
int getServiceDeltaFirst(int building, int group) { return GetHeartsManager().GetServiceDeltaFirst(building, group); }
int getServiceDeltaSecond(int building, int group) { return GetHeartsManager().GetServiceDeltaSecond(building, group); }
