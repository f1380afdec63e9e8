// The factory object, the loading order, and the depends and gift tables.

#include <cstring>

#include "buildings/buildfactory.h"
#include "buildings/buildfactory_cells.h"
#include "engine/core/strutil.h"
#include "buildings/furniture.h"
#include "framework/types.h"

namespace {

const char* const GIFT_UPGRADE_TITLE = "UPGRADE";
// "UPGRADE<n>_<tail>": n is the eighth character, the tail starts at the tenth.
const size_t GIFT_LEVEL_POS = 7;
const size_t GIFT_TAIL_POS = 9;
const size_t FURNITURE_PROTOTYPES_RESERVE = 20;

} // namespace

cBuildFactory::cBuildFactory()
{
    mFurniturePrototypes.reserve(FURNITURE_PROTOTYPES_RESERVE);
    setBuildingLookup(buildingTypeFromId);
}

// The prototype buildings own their windows.
cBuildFactory::~cBuildFactory()
{
    ClearPrototypes();
    ClearFurniturePrototypes();
}

cBuildFactory& GetBuildFactory()
{
    static cBuildFactory factory;
    return factory;
}

// The building tables come before the depends and gift tables, whose building names are resolved
// against the ids stored from BUILDING cells. Ground and depends cells ignore the game mode, so
// those two calls just pass the current one on.
void cBuildFactory::Load()
{
    // A per-mode column in the common table would reach the arcade record only.
    LoadFile(BUILDINGS_COMMON_FILE, SCRIPT_BUILDING, GAME_MODE_ARCADE);
    LoadFile(BUILDINGS_ARCADE_FILE, SCRIPT_BUILDING, GAME_MODE_ARCADE);
    LoadFile(BUILDINGS_CASUAL_FILE, SCRIPT_BUILDING, GAME_MODE_CASUAL);
    LoadFile(GROUNDS_FILE, SCRIPT_GROUND, mParseGameMode);
    LoadFile(BUILDINGS_DEPENDS_FILE, SCRIPT_DEPENDS, mParseGameMode);
    LoadFile(BUILDINGS_GIFT_ARCADE_FILE, SCRIPT_GIFT, GAME_MODE_ARCADE);
    LoadFile(BUILDINGS_GIFT_CASUAL_FILE, SCRIPT_GIFT, GAME_MODE_CASUAL);
}

// The script and the mode must be set before loadTable, since OnField picks the parser and the
// record by them. The row count restarts with each file.
void cBuildFactory::LoadFile(const char* file, int script, int parseGameMode)
{
    mScript = script;
    mParseGameMode = parseGameMode;
    mCurInfo = 0;
    loadTable(file, this);
}

void loadBuildings()
{
    GetBuildFactory().Load();
}

// The count doubles as the record index for buildings and grounds, so the order of rows in those
// files decides the type: the first building row is type 1.
void cBuildFactory::OnRowEnd()
{
    ++mCurInfo;
}

void cBuildFactory::OnField(const char* title, const char* value)
{
    switch (mScript) {
    case SCRIPT_BUILDING: ParseBuildingField(title, value); break;
    case SCRIPT_GROUND: ParseGroundField(title, value); break;
    case SCRIPT_DEPENDS: ParseDependsField(title, value); break;
    case SCRIPT_GIFT: ParseGiftField(title, value); break;
    default: break;
    }
}

// Rows and columns both name buildings: a row of type 3 with "1" under the id of type 5 sets
// mDepends[2][4]. An empty cell leaves its entry as it was, and its title is not looked up.
void cBuildFactory::ParseDependsField(const char* title, const char* value)
{
    title = title ? title : "";
    if (isTitle(title, "BUILDING")) {
        mCurBuilding = GetBuildingByID(value);
        return;
    }
    if (cellIsEmpty(value))
        return;
    int building = GetBuildingByID(title);
    if (!ASSERT(isBuildingDBG( building )))
        return;
    // A row whose id named no building has no cells.
    if (!cellFits(mCurBuilding - 1, BUILDING_TYPE_MAX))
        return;
    mDepends[mCurBuilding - 1][building - 1] = cellInt(value) != 0;
}

void cBuildFactory::ParseGiftField(const char* title, const char* value)
{
    // The first data row carries units, not data.
    if (mCurInfo == 0)
        return;
    title = title ? title : "";
    // The row's other cells use the building found here, so the BUILDING column has to come before
    // them.
    if (isTitle(title, "BUILDING")) {
        mCurBuilding = GetBuildingByID(value);
        return;
    }
    bool periodMin = isTitle(title, "GIFT_PERIOD_MIN");
    if (periodMin || isTitle(title, "GIFT_PERIOD_MAX")) {
        // A row of an unknown id would land in building 1.
        if (!cellFits(mCurBuilding - 1, BUILDING_TYPE_MAX))
            return;
        cBuildInfo& info = mBuildInfo[mParseGameMode][mCurBuilding - 1];
        (periodMin ? info.mGiftPeriodMin : info.mGiftPeriodMax) = cellInt(value);
    } else if (strstr(title, GIFT_UPGRADE_TITLE)) {
        ParseGiftUpgrade(title, value);
    }
}

// For "UPGRADE2_BAR_PERCENT" with "50" the level is 2, the index 1 and the tail "BAR_PERCENT", so
// mUpgradeBarPercent[1] becomes 0.5. An unknown tail is dropped without a report.
void cBuildFactory::ParseGiftUpgrade(const char* title, const char* value)
{
    // The level and the tail are read by position; a shorter title has neither.
    if (strlen(title) < GIFT_TAIL_POS) {
        ASSERT(!"INCORRECT TITLE!");
        return;
    }
    const char digit[2] = {title[GIFT_LEVEL_POS], '\0'};
    const char* tail = title + GIFT_TAIL_POS;
    bool cost = isTitle(tail, "COST");
    if (!cost && !isTitle(tail, "BAR_PERCENT"))
        return;
    if (!cellFits(mCurBuilding - 1, BUILDING_TYPE_MAX))
        return;
    cBuildInfo& info = mBuildInfo[mParseGameMode][mCurBuilding - 1];
    // Wraps for levels below 1, so the array reports them.
    size_t index = size_t(cellInt(digit)) - 1;
    if (cost)
        info.mUpgradeCost[index] = cellInt(value);
    else
        info.mUpgradeBarPercent[index] = cellReal(value) / 100.0f;
}

// Ids match without regard to case, and the first match wins. A null id matches nothing and ends
// as BUILDING_NONE.
int cBuildFactory::GetBuildingByID(const char* id) const
{
    if (ASSERT(id != 0))
        ASSERT(id[ 0 ] != '\0');
    for (int building = 1; building <= BUILDING_TYPE_MAX; ++building)
        if (id && cmpNoCase(id, mBuildCommonInfo[building - 1].mId) == 0)
            return building;
    ASSERT(!"CAN'T FIND BUILDING BY ID!");
    return BUILDING_NONE;
}
