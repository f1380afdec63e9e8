// Cells of the building and ground tables into their records.

#include <cstring>

#include "buildings/buildfactory.h"
#include "buildings/buildfactory_cells.h"
#include "engine/core/ini.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "framework/utils.h"

namespace {

// Searched for inside the title rather than compared with it, because the level number follows:
// "UPGRADE_TIME2".
const char* const UPGRADE_TIME_TITLE = "UPGRADE_TIME";
// The level number starts at the thirteenth character.
const size_t UPGRADE_TIME_NUMBER = 12;

// One text column: its title, the slot of mAnims it fills and the eCellCheck bits to apply.
struct sAnimColumn {
    const char* mTitle;
    int mSlot;
    unsigned mChecks;
};

// A column with CELL_SKIP_EMPTY keeps the slot's earlier text when the cell is empty; one without
// it stores the empty text. CELL_LENGTH means nothing to cellCheck and is tested by
// ParseCommonAnim itself.
const sAnimColumn ANIM_COLUMNS[] = {
    {"ANIM_NORMAL", BANIM_NORMAL, CELL_NON_EMPTY | CELL_LENGTH},
    {"ANIM_BUILDING", BANIM_BUILDING, CELL_LENGTH},
    {"ANIM_BOTTOM", BANIM_BOTTOM, CELL_NON_EMPTY | CELL_LENGTH},
    {"ANIM_BOTTOM2", BANIM_BOTTOM2, CELL_SKIP_EMPTY | CELL_LENGTH},
    {"ANIM_GATE", BANIM_GATE, CELL_SKIP_EMPTY},
    {"ANIM1", BANIM_ANIM1, CELL_SKIP_EMPTY},
    {"ANIM2", BANIM_ANIM2, CELL_SKIP_EMPTY},
    {"ANIM_SHOP", BANIM_SHOP, CELL_SKIP_EMPTY},
    {"ANIM_SHOP_SCALE", BANIM_SHOP_SCALE, CELL_SKIP_EMPTY},
    {"ANIM_GOAL", BANIM_GOAL, CELL_LENGTH},
    {"ANIM_GOAL_UPGRADE1", BANIM_GOAL_UPGRADE1, CELL_LENGTH},
    {"ANIM_GOAL_UPGRADE2", BANIM_GOAL_UPGRADE2, CELL_LENGTH},
    {"ANIM_GOAL_UPGRADE3", BANIM_GOAL_UPGRADE3, CELL_LENGTH},
};

// The member pointer lets one loop fill whichever point the matching row names, so a new point
// column needs only a new row in the table.
struct sPointColumn {
    const char* mTitle;
    sPoint cBuildCommonInfo::*mField;
    unsigned mChecks;
};

// CELL_NONE columns are parsed whatever the cell holds, while CELL_SKIP_EMPTY ones leave the point
// at its earlier value, zero at the start.
const sPointColumn POINT_COLUMNS[] = {
    {"ANIM1_DELTA", &cBuildCommonInfo::mAnim1Delta, CELL_SKIP_EMPTY},
    {"ANIM1_CENTER", &cBuildCommonInfo::mAnim1Center, CELL_SKIP_EMPTY},
    {"ANIM2_DELTA", &cBuildCommonInfo::mAnim2Delta, CELL_SKIP_EMPTY},
    {"BOUND_POS", &cBuildCommonInfo::mBoundPos, CELL_SKIP_EMPTY},
    {"BOUND_SIZE", &cBuildCommonInfo::mBoundSize, CELL_SKIP_EMPTY},
    {"MAP_DELTA", &cBuildCommonInfo::mMapDelta, CELL_NONE},
    {"FROM_BOTTOM_DELTA", &cBuildCommonInfo::mFromBottomDelta, CELL_NONE},
    {"BOTTOM2_DELTA", &cBuildCommonInfo::mBottom2Delta, CELL_NONE},
    {"BUILD_DELTA", &cBuildCommonInfo::mBuildDelta, CELL_NONE},
    {"BUILD_ICON_DELTA", &cBuildCommonInfo::mBuildIconDelta, CELL_NONE},
    {"REPAIR_ICON_DELTA", &cBuildCommonInfo::mRepairIconDelta, CELL_NONE},
    {"ORDER_ICON_DELTA", &cBuildCommonInfo::mOrderIconDelta, CELL_NONE},
    {"GIFT_ICON_DELTA", &cBuildCommonInfo::mGiftIconDelta, CELL_SKIP_EMPTY},
    {"UPGRADE_ICON_DELTA", &cBuildCommonInfo::mUpgradeIconDelta, CELL_NONE},
    {"FACE_DELTA", &cBuildCommonInfo::mFaceDelta, CELL_VALUE},
    {"GATE_DELTA", &cBuildCommonInfo::mGateDelta, CELL_SKIP_EMPTY},
    {"FIRST_GARAGE_CAR_DELTA", &cBuildCommonInfo::mFirstGarageCarDelta, CELL_SKIP_EMPTY},
    {"SECOND_GARAGE_CAR_DELTA", &cBuildCommonInfo::mSecondGarageCarDelta, CELL_SKIP_EMPTY},
    {"ENTER_SHIFT", &cBuildCommonInfo::mEnterShift, CELL_NONE},
};

struct sRealColumn {
    const char* mTitle;
    float cBuildCommonInfo::*mField;
    unsigned mChecks;
};

// CELL_VALUE only reports a null cell and does not drop it: cellReal then reads it as empty text
// and the field becomes 0.
const sRealColumn REAL_COLUMNS[] = {
    {"GATE_NODE_DELTA", &cBuildCommonInfo::mGateNodeDelta, CELL_SKIP_EMPTY},
    {"GATE_NODE_OUT_DELTA", &cBuildCommonInfo::mGateNodeOutDelta, CELL_SKIP_EMPTY},
    {"DISTANCE_TO_CAR_STOP", &cBuildCommonInfo::mDistanceToCarStop, CELL_VALUE},
    {"DISTANCE_TO_CAR_PARK", &cBuildCommonInfo::mDistanceToCarPark, CELL_VALUE},
    {"DISTANCE_TO_CAR_WAIT", &cBuildCommonInfo::mDistanceToCarWait, CELL_VALUE},
    {"DISTANCE_FOR_DEMOLISH", &cBuildCommonInfo::mDistanceForDemolish, CELL_VALUE},
};

// Per-mode integers: the field is reached through a function, since some sit in arrays.
struct sModeIntColumn {
    const char* mTitle;
    // A member pointer cannot name one element of an array, so each row has a captureless lambda
    // that returns a reference to the integer to write.
    int& (*mField)(cBuildInfo&);
    unsigned mChecks;
};

// Levels in titles count from 1 and indexes from 0, with energy in row 0 and water in row 1:
// RENT_FOR_WATER_UPGRADE2 writes mRentForResourceUpgrade[1][1].
const sModeIntColumn MODE_INT_COLUMNS[] = {
    {"RENT_FOR_UPGRADE1", [](cBuildInfo& i) -> int& { return i.mRentForUpgrade[0]; }, CELL_NONE},
    {"RENT_FOR_UPGRADE2", [](cBuildInfo& i) -> int& { return i.mRentForUpgrade[1]; }, CELL_NONE},
    {"RENT_FOR_UPGRADE3", [](cBuildInfo& i) -> int& { return i.mRentForUpgrade[2]; }, CELL_NONE},
    {"RENT_FOR_ENERGY_UPGRADE1",
     [](cBuildInfo& i) -> int& { return i.mRentForResourceUpgrade[0][0]; }, CELL_NONE},
    {"RENT_FOR_ENERGY_UPGRADE2",
     [](cBuildInfo& i) -> int& { return i.mRentForResourceUpgrade[0][1]; }, CELL_NONE},
    {"RENT_FOR_ENERGY_UPGRADE3",
     [](cBuildInfo& i) -> int& { return i.mRentForResourceUpgrade[0][2]; }, CELL_NONE},
    {"RENT_FOR_WATER_UPGRADE1",
     [](cBuildInfo& i) -> int& { return i.mRentForResourceUpgrade[1][0]; }, CELL_NONE},
    {"RENT_FOR_WATER_UPGRADE2",
     [](cBuildInfo& i) -> int& { return i.mRentForResourceUpgrade[1][1]; }, CELL_NONE},
    {"RENT_FOR_WATER_UPGRADE3",
     [](cBuildInfo& i) -> int& { return i.mRentForResourceUpgrade[1][2]; }, CELL_NONE},
    {"COST", [](cBuildInfo& i) -> int& { return i.mCost; }, CELL_VALUE},
    {"COST_MAX", [](cBuildInfo& i) -> int& { return i.mCostMax; }, CELL_VALUE},
};

// Member pointers are bound to their class, so ground points need a row type apart from
// sPointColumn.
struct sGroundPointColumn {
    const char* mTitle;
    sPoint cGroundInfo::*mField;
    unsigned mChecks;
};

const sGroundPointColumn GROUND_POINT_COLUMNS[] = {
    {"MAP_DELTA", &cGroundInfo::mMapDelta, CELL_NONE},
    {"FACE_DELTA", &cGroundInfo::mFaceDelta, CELL_SKIP_EMPTY},
    {"FOR_SALE_DELTA", &cGroundInfo::mForSaleDelta, CELL_SKIP_EMPTY},
    {"FRAME_DELTA", &cGroundInfo::mFrameDelta, CELL_SKIP_EMPTY},
    {"DEMOLISH_UP_DELTA", &cGroundInfo::mDemolishUpDelta, CELL_SKIP_EMPTY},
    {"DEMOLISH_DOWN_DELTA", &cGroundInfo::mDemolishDownDelta, CELL_SKIP_EMPTY},
};

// The position of a title is its index in mAnims, so the order must follow eGroundAnim:
// "ANIM_GRID" is third and fills GANIM_GRID, which is 2.
const char* const GROUND_ANIM_COLUMNS[GROUND_ANIM_MAX] = {
    "ANIM_FRAME", "ANIM_PLACE", "ANIM_GRID", "ANIM_DEMOLISH_UP", "ANIM_DEMOLISH_DOWN",
};

// The title checks of the building and ground parsers; an unusable title becomes "".
const char* checkTitle(const char* title)
{
    // ASSERT hands back the condition, so a null title is reported and then replaced, and the
    // comparisons that follow can read the result. An empty title is reported but passed on.
    if (!ASSERT(title != 0))
        return "";
    ASSERT(title[ 0 ] != '\0');
    return title;
}

void reportIncorrectTitle()
{
    ASSERT(!"INCORRECT TITLE!");
}

} // namespace

// The handlers are tried in turn until one returns true. True means that the title was recognised,
// even if the cell was empty and dropped, so the report at the end is for unknown titles only.
// MAPID is accepted and its value ignored.
void cBuildFactory::ParseBuildingField(const char* title, const char* value)
{
    title = checkTitle(title);
    // A row beyond the last type would land in building 1.
    if (!cellFits(mCurInfo, BUILDING_TYPE_MAX))
        return;
    // The row number picks the type: row 0 is type 1. This record is shared by the common, arcade
    // and casual tables, so a column found in more than one of them keeps the value loaded last.
    cBuildCommonInfo& common = mBuildCommonInfo[mCurInfo];
    // The mode given to LoadFile chooses the set, so the arcade and casual tables fill separate
    // records for the same row.
    cBuildInfo& mode = mBuildInfo[mParseGameMode][mCurInfo];
    if (ParseCommonText(title, value, common) || ParseModeTime(title, value, mode) ||
        ParseModeField(title, value, mode) || ParseCommonAnim(title, value, common) ||
        ParseCommonNumber(title, value, common) || ParseCommonPoint(title, value, common))
        return;
    if (isTitle(title, "MAPID"))
        return;
    reportIncorrectTitle();
}

bool cBuildFactory::ParseCommonText(const char* title, const char* value, cBuildCommonInfo& info)
{
    if (isTitle(title, "BUILDING")) {
        // The result is not needed, because without CELL_SKIP_EMPTY the check only reports and
        // never asks for the cell to be dropped.
        cellCheck(value, CELL_NON_EMPTY);
        value = value ? value : "";
        // The buffer has 150 characters, so the longest id that fits is 149 and the terminator.
        ASSERT(strlen( value ) < cBuildCommonInfo::BUFF_MAX);
        cellText(info.mId, value);
    } else if (isTitle(title, "NAME")) {
        cellCheck(value, CELL_NON_EMPTY);
        // The cell holds a translation key, not the name itself. The name is cleared before the
        // copy, so a key without a translation leaves it empty instead of keeping an older text.
        const char16_t* text = value ? translationGet(iniCache(), value) : nullptr;
        info.mName[0] = 0;
        if (text)
            u16cpy(info.mName, text);
    } else if (isTitle(title, "FIRST_FLOOR_INTERIOR_INI") ||
               isTitle(title, "SECOND_FLOOR_INTERIOR_INI")) {
        bool first = isTitle(title, "FIRST_FLOOR_INTERIOR_INI");
        // Only the first floor must have an interior. An empty cell for the second is stored as
        // empty text without a report.
        cellCheck(value, first ? CELL_NON_EMPTY : CELL_NONE);
        value = value ? value : "";
        ASSERT(strlen( value ) < cBuildCommonInfo::BUFF_MAX);
        cellText(info.mInteriorIni[first ? 0 : 1], value);
    } else if (isTitle(title, "SERVICE_SCRIPT")) {
        // Dropping the empty cell also keeps a null from reaching cellText, which is why no
        // replacement by "" is needed here.
        if (cellCheck(value, CELL_SKIP_EMPTY))
            cellText(info.mServiceScript, value);
    } else {
        return false;
    }
    return true;
}

// The checks on times report but do not reject: a time of 0 is stored and then fails its "> 0"
// assertion. Those assertions reach the record through mParseGameMode and mCurInfo, which is the
// same one ParseBuildingField passed as info.
bool cBuildFactory::ParseModeTime(const char* title, const char* value, cBuildInfo& info)
{
    if (isTitle(title, "RENT_TIME")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mRentTime = cellInt(value);
    } else if (isTitle(title, "SERVICE_TIME")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mServiceTime = cellInt(value);
        ASSERT(mBuildInfo[ mParseGameMode ][ mCurInfo ].mServiceTime > 0);
    } else if (strstr(title, UPGRADE_TIME_TITLE)) {
        // A malformed title is reported inside the call and still counts as handled, so
        // ParseBuildingField does not report it again.
        ParseUpgradeTime(title, value, info);
    } else if (isTitle(title, "BUILD_TIME")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mBuildTime = cellInt(value);
        ASSERT(mBuildInfo[ mParseGameMode ][ mCurInfo ].mBuildTime > 0);
    } else if (isTitle(title, "REPAIR_TIME")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mRepairTime = cellInt(value);
        ASSERT(mBuildInfo[ mParseGameMode ][ mCurInfo ].mRepairTime > 0);
    } else {
        return false;
    }
    return true;
}

// For "UPGRADE_TIME3" the length is 13, the text from position 12 is "3" and the value goes to
// mUpgradeTime[2]. A bare "UPGRADE_TIME" has length 12 and is reported.
void cBuildFactory::ParseUpgradeTime(const char* title, const char* value, cBuildInfo& info)
{
    // The number follows the name; a title that ends before it is malformed.
    if (strlen(title) <= UPGRADE_TIME_NUMBER) {
        reportIncorrectTitle();
        return;
    }
    // Wraps for levels below 1, so the array reports them.
    size_t index = size_t(cellInt(title + UPGRADE_TIME_NUMBER)) - 1;
    info.mUpgradeTime[index] = cellInt(value);
}

bool cBuildFactory::ParseModeField(const char* title, const char* value, cBuildInfo& info)
{
    for (const sModeIntColumn& c : MODE_INT_COLUMNS) {
        if (!isTitle(title, c.mTitle))
            continue;
        // No row of the table asks for CELL_SKIP_EMPTY, so the result is ignored and the integer
        // is written for every matching cell.
        cellCheck(value, c.mChecks);
        c.mField(info) = cellInt(value);
        return true;
    }
    if (isTitle(title, "ZONES_FIRST_FLOOR") || isTitle(title, "ZONES_SECOND_FLOOR")) {
        // Null and empty cells end here with the title handled, so strlen below gets real text and
        // an earlier zones file name stays.
        if (!cellCheck(value, CELL_SKIP_EMPTY))
            return true;
        ASSERT(strlen( value ) < cBuildInfo::BUFF_MAX);
        cellText(info.mZonesIni[isTitle(title, "ZONES_FIRST_FLOOR") ? 0 : 1], value);
        return true;
    }
    return false;
}

bool cBuildFactory::ParseCommonAnim(const char* title, const char* value, cBuildCommonInfo& info)
{
    for (const sAnimColumn& c : ANIM_COLUMNS) {
        if (!isTitle(title, c.mTitle))
            continue;
        if (!cellCheck(value, c.mChecks))
            return true;
        // Columns without CELL_SKIP_EMPTY can get this far with a null cell, which is stored as
        // empty text.
        value = value ? value : "";
        if (c.mChecks & CELL_LENGTH)
            ASSERT(strlen( value ) < cBuildCommonInfo::BUFF_MAX);
        cellText(info.mAnims[c.mSlot], value);
        // BANIM_NORMAL_COPY has no column of its own; it is filled only here, so the two slots
        // hold the same name after each ANIM_NORMAL cell.
        if (c.mSlot == BANIM_NORMAL)
            cellText(info.mAnims[BANIM_NORMAL_COPY], value);
        return true;
    }
    return false;
}

// The real columns come from the table; the whole numbers and the flag are few and are handled one
// by one. A skipped real cell keeps the field's value and still counts as handled.
bool cBuildFactory::ParseCommonNumber(const char* title, const char* value, cBuildCommonInfo& info)
{
    for (const sRealColumn& c : REAL_COLUMNS) {
        if (!isTitle(title, c.mTitle))
            continue;
        if (cellCheck(value, c.mChecks))
            info.*c.mField = cellReal(value);
        return true;
    }
    if (isTitle(title, "GROUND_TYPE")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mGroundType = cellInt(value);
    } else if (isTitle(title, "IS_GARAGE")) {
        // Any number other than 0 makes the building a garage.
        info.mIsGarage = cellInt(value) != 0;
    } else if (isTitle(title, "UPGRADE_MAX")) {
        info.mUpgradeMax = cellInt(value);
    } else if (isTitle(title, "INTERIOR_FLOOR")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mInteriorFloorMax = unsigned(cellInt(value));
        // A floor count of 0 is reported but stays in the record.
        ASSERT(mBuildCommonInfo[ mCurInfo ].mInteriorFloorMax > 0);
    } else {
        return false;
    }
    return true;
}

bool cBuildFactory::ParseCommonPoint(const char* title, const char* value, cBuildCommonInfo& info)
{
    for (const sPointColumn& c : POINT_COLUMNS) {
        if (!isTitle(title, c.mTitle))
            continue;
        // Only a cell that passes its checks is parsed, so an empty BOUND_SIZE leaves the point
        // alone, while an empty MAP_DELTA goes to parsePair.
        if (cellCheck(value, c.mChecks))
            info.*c.mField = parsePair(value);
        return true;
    }
    return false;
}

// Ground types start at 0, so the row number is the type with no shift: row 0 is ground 0 and row
// 5 the last. Point columns are tried first, then animations, then the single fields, and each
// match ends the search.
void cBuildFactory::ParseGroundField(const char* title, const char* value)
{
    title = checkTitle(title);
    // Only six ground rows have a record; a seventh would overwrite ground 0.
    if (!ASSERT(SCRIPT_GROUND != mScript || mCurInfo < GROUND_INFO_MAX))
        return;
    cGroundInfo& info = mGroundInfo[mCurInfo];
    for (const sGroundPointColumn& c : GROUND_POINT_COLUMNS) {
        if (!isTitle(title, c.mTitle))
            continue;
        if (cellCheck(value, c.mChecks))
            info.*c.mField = parsePair(value);
        return;
    }
    for (int a = 0; a < GROUND_ANIM_MAX; ++a) {
        if (!isTitle(title, GROUND_ANIM_COLUMNS[a]))
            continue;
        // Every ground animation is optional; an empty cell leaves the name as it was.
        if (!cellCheck(value, CELL_SKIP_EMPTY))
            return;
        ASSERT(strlen( value ) < cGroundInfo::BUFF_MAX);
        cellText(info.mAnims[a], value);
        return;
    }
    if (isTitle(title, "BOUND")) {
        cellCheck(value, CELL_NON_EMPTY);
        info.mBoundSize = parsePair(value);
        // Both sides of the plot have to be positive; a pair such as 0 and 40 is stored, and its x
        // is reported.
        ASSERT(mGroundInfo[ mCurInfo ].mBoundSize.x > 0);
        ASSERT(mGroundInfo[ mCurInfo ].mBoundSize.y > 0);
    } else if (isTitle(title, "DISTANCE_TO_CAR_STOP") || isTitle(title, "DISTANCE_TO_CAR_PARK")) {
        cellCheck(value, CELL_VALUE);
        // The reference picks the target once, so both distances share the same check and
        // conversion.
        float& field = isTitle(title, "DISTANCE_TO_CAR_STOP") ? info.mDistanceToCarStop
                                                              : info.mDistanceToCarPark;
        field = cellReal(value);
    } else if (isTitle(title, "COST_ARCADE") || isTitle(title, "COST_CASUAL")) {
        // Both modes' prices stand in the same row, so the title and not mParseGameMode picks the
        // element: COST_ARCADE writes mCost[0] and COST_CASUAL writes mCost[1].
        info.mCost[isTitle(title, "COST_ARCADE") ? 0 : 1] = cellInt(value);
    } else if (!isTitle(title, "TYPE")) {
        // TYPE is accepted but not read, since the row's position already gives the ground type.
        // Any other title that gets this far is unknown.
        reportIncorrectTitle();
    }
}
