/*
 * Loads the furniture tables from three CSV files and answers lookups by furniture and building.
 * The section, zone and group of a piece are shared by both game modes, while the numbers per
 * building are kept apart by mode. LoadFile sets the mode being written, OnField sorts the cells
 * by title, and GetFurnitureParam reads with the separate mode being played.
 */
#include "tables/furnituremanager.h"

#include <cstring>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "tables/tablecells.h"
#include "framework/types.h"

cFurnitureManager::cFurnitureManager(tBuildingLookup buildingLookup)
    : mBuildingLookup(buildingLookup ? buildingLookup : lookupBuildingId)
{
}

cFurnitureManager& GetFurnitureManager()
{
    static cFurnitureManager manager;
    return manager;
}

void cFurnitureManager::Load()
{
    // The order matters: the first two files write to the same arcade table, so where both hold a
    // cell the second file wins. The shared section, zone and group cells are likewise taken from
    // the last file that has them.
    LoadFile(FURNITURE_FILE, GAME_MODE_ARCADE);
    LoadFile(FURNITURE_ARCADE_FILE, GAME_MODE_ARCADE);
    LoadFile(FURNITURE_CASUAL_FILE, GAME_MODE_CASUAL);
}

void cFurnitureManager::LoadFile(const char* file, int loadMode)
{
    // Each file starts again at the first furniture, so row n of every file describes the same
    // piece.
    mRow = 0;
    mLoadMode = loadMode;
    loadTable(file, this);
}

void cFurnitureManager::OnRowEnd()
{
    ++mRow;
}

void cFurnitureManager::OnField(const char* title, const char* value)
{
    if (!ASSERT(title != 0) || !ASSERT(title[ 0 ] != '\0'))
        return;
    if (!ASSERT(value != 0))
        return;
    ASSERT(value[ 0 ] != '\0');
    // The records end at furniture 30: a longer file is reported cell by cell and dropped.
    if (!ASSERT(mRow < FURNITURE_MAX))
        return;

    sFurnitureInfo& info = mInfos[size_t(mRow)];
    // The column is skipped because the row's position already says which furniture it is.
    if (isTitle(title, "FURNITURE"))
        return;
    if (isTitle(title, "INI_SECTION")) {
        ASSERT(value[ 0 ] != '\0');
        ASSERT(strlen( value ) < FURNITURE_BUFF_MAX);
        cellText(info.mIniSection, value);
    } else if (isTitle(title, "ZONE")) {
        info.mZone = cellInt(value);
    } else if (isTitle(title, "GROUP")) {
        info.mGroup = FindOrAddGroup(value);
    } else {
        // Any other title is tried as the name of a building.
        ParseParam(title, value);
    }
}

int cFurnitureManager::FindOrAddGroup(const char* value)
{
    ASSERT(value[ 0 ] != '\0');
    ASSERT(strlen( value ) < FURNITURE_GROUP_NAME_MAX);
    // A name seen before gives its earlier number, so pieces with the same group text share a
    // group. The list is not cleared between files, which keeps numbers already stored in the
    // records valid.
    return findOrAddName<FURNITURE_GROUP_NAME_MAX>(mGroupNames, value);
}

void cFurnitureManager::ParseParam(const char* title, const char* value)
{
    int building = mBuildingLookup(title);
    // A column that names no building is passed over without a report.
    if (building == BUILDING_NONE)
        return;
    // In the casual file, row index 4 under the building with id 2 lands in
    // [GAME_MODE_CASUAL][4][1]; GetFurnitureParam(2, 5) reads it back in casual mode.
    mParams[size_t(mLoadMode)][size_t(mRow)][size_t(building - 1)] = cellInt(value);
}

const sFurnitureInfo& cFurnitureManager::Info(int furniture) const
{
    // An unknown furniture is reported and answered with the first record, so the three getters
    // below need no check of their own.
    if (!ASSERT(isFurnitureDBG( furniture )))
        return mInfos[0];
    return mInfos[size_t(furniture - 1)];
}

const char* cFurnitureManager::GetIniSection(int furniture) const
{
    return Info(furniture).mIniSection;
}

int cFurnitureManager::GetGroup(int furniture) const
{
    return Info(furniture).mGroup;
}

int cFurnitureManager::GetZone(int furniture) const
{
    return Info(furniture).mZone;
}

const char* cFurnitureManager::GetGroupName(int group) const
{
    // Groups count from 0, unlike furniture and buildings, so 0 is valid and the list's size is
    // already out of range.
    if (!ASSERT(group >= 0 && size_t(group) < mGroupNames.size()))
        return "";
    return mGroupNames[size_t(group)].c_str();
}

int cFurnitureManager::GetFurnitureParam(int building, int furniture) const
{
    ASSERT(isBuildingDBG( building ));
    ASSERT(isFurnitureDBG( furniture ));
    // A bad index wraps to a huge one, which the tables report before using their first element.
    return mParams[size_t(mMode)][size_t(furniture - 1)][size_t(building - 1)];
}

void loadFurniture() { GetFurnitureManager().Load(); }
void setFurnitureGameMode(int mode) { GetFurnitureManager().SetGameMode(mode); }
const char* getFurnitureIniSection(int furniture) { return GetFurnitureManager().GetIniSection(furniture); }
int getFurnitureGroup(int furniture) { return GetFurnitureManager().GetGroup(furniture); }
int getFurnitureZone(int furniture) { return GetFurnitureManager().GetZone(furniture); }
int getFurnitureGroupsAmount() { return GetFurnitureManager().GetGroupsAmount(); }
int getFurnitureParam(int building, int furniture) { return GetFurnitureManager().GetFurnitureParam(building, furniture); }
