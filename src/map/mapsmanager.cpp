/*
 * Reads the balance tables of the two game modes into one record per mode, level and mission, and
 * answers the game's questions about a mission from them. While loading, a LEVEL_MISSION cell
 * selects the record and the cells after it are stored there, first tried as mission-wide values,
 * then as per-building ones. Loading writes by mParseGameMode, while queries read by mGameMode, so
 * the tables must be loaded before values are asked for. The free functions at the end pass their
 * calls to the single manager. Levels and missions are 0-based in queries but 1-based in the
 * tables; buildings are 1-based in both.
 */
#include "map/mapsmanager.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "buildings/buildfactory.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "framework/utils.h"
#include "tables/tablecells.h"

namespace {

// The text behind a case-sensitive prefix found anywhere in the title, null when absent.
const char* behindPrefix(const char* title, const char* prefix)
{
    // For the title GOAL_ORDER3 and the prefix GOAL_ORDER this gives the text "3". A match in the
    // middle of a title counts too, which is why the order of the tests in ParsePerBuilding
    // matters.
    const char* at = strstr(title, prefix);
    return at ? at + strlen(prefix) : nullptr;
}

// Ties a column title to the int field it fills, so one loop can serve a whole table of columns.
struct sIntColumn {
    const char* mTitle;
    int sMapInfo::*mField;
};

// A further plain int column needs just its field in sMapInfo and an entry in one of these tables;
// ParseScalar walks them all.
const sIntColumn START_COLUMNS[] = {
    {"MONEY_ON_START", &sMapInfo::mMoneyOnStart},
    {"GOAL_MONEY", &sMapInfo::mGoalMoney},
    {"GIFT_COST", &sMapInfo::mGiftCost},
    {"CARS_MAX", &sMapInfo::mCarsMax},
    {"TIME", &sMapInfo::mTime},
};

const sIntColumn CLIENT_COLUMNS[] = {
    {"BUILDINGS_WITH_CLIENTS_MIN", &sMapInfo::mBuildingsWithClientsMin},
    {"BUILDINGS_WITH_CLIENTS_MAX", &sMapInfo::mBuildingsWithClientsMax},
    {"GARBAGE_PROBABILITY", &sMapInfo::mGarbageProbability},
    {"RENT_TRY_MIN", &sMapInfo::mRentTryMin},
    {"RENT_TRY_MAX", &sMapInfo::mRentTryMax},
    {"UPGRADE_TRY_MIN", &sMapInfo::mUpgradeTryMin},
    {"UPGRADE_TRY_MAX", &sMapInfo::mUpgradeTryMax},
    {"RESOURCE_UPGRADE_TRY_MIN", &sMapInfo::mResourceUpgradeTryMin},
    {"RESOURCE_UPGRADE_TRY_MAX", &sMapInfo::mResourceUpgradeTryMax},
    {"UPGRADE_WAIT_MIN", &sMapInfo::mUpgradeWaitMin},
    {"UPGRADE_WAIT_MAX", &sMapInfo::mUpgradeWaitMax},
    {"RESOURCE_UPGRADE_WAIT_MIN", &sMapInfo::mResourceUpgradeWaitMin},
    {"RESOURCE_UPGRADE_WAIT_MAX", &sMapInfo::mResourceUpgradeWaitMax},
    {"NUM_OF_ASK_BEFORE_LEAVE_MIN", &sMapInfo::mNumOfAskBeforeLeaveMin},
    {"NUM_OF_ASK_BEFORE_LEAVE_MAX", &sMapInfo::mNumOfAskBeforeLeaveMax},
};

const sIntColumn PERIOD_COLUMNS[] = {
    {"RENT_PERIOD", &sMapInfo::mRentPeriod},
    {"RENT_ASK_PERIOD", &sMapInfo::mRentAskPeriod},
    {"WEATHER_CLEAR_PERIOD_MIN", &sMapInfo::mWeatherClearPeriodMin},
    {"WEATHER_CLEAR_PERIOD_MAX", &sMapInfo::mWeatherClearPeriodMax},
    {"WEATHER_RAIN_PERIOD_MIN", &sMapInfo::mWeatherRainPeriodMin},
    {"WEATHER_RAIN_PERIOD_MAX", &sMapInfo::mWeatherRainPeriodMax},
};

// Here the field is an array with one value per broke kind, so an entry also names the slot: three
// arrays and two kinds make the six columns below.
struct sBrokeColumn {
    const char* mTitle;
    cArray<int, BROKE_KINDS_MAX> sMapInfo::*mField;
    int mKind;
};

const sBrokeColumn BROKE_COLUMNS[] = {
    {"BROKE_NORMAL_PERIOD_MIN", &sMapInfo::mBrokePeriodMin, BROKE_KIND_NORMAL},
    {"BROKE_NORMAL_PERIOD_MAX", &sMapInfo::mBrokePeriodMax, BROKE_KIND_NORMAL},
    {"BROKE_NORMAL_TIMEOUT", &sMapInfo::mBrokeTimeout, BROKE_KIND_NORMAL},
    {"BROKE_SERVICE_PERIOD_MIN", &sMapInfo::mBrokePeriodMin, BROKE_KIND_SERVICE},
    {"BROKE_SERVICE_PERIOD_MAX", &sMapInfo::mBrokePeriodMax, BROKE_KIND_SERVICE},
    {"BROKE_SERVICE_TIMEOUT", &sMapInfo::mBrokeTimeout, BROKE_KIND_SERVICE},
};

// False means that no column of this table has the title, and the caller goes on to its next test.
template <size_t N> bool storeInt(const sIntColumn (&columns)[N], const char* title, int number, sMapInfo& info)
{
    for (const sIntColumn& column : columns)
        if (isTitle(title, column.mTitle)) {
            info.*column.mField = number;
            return true;
        }
    return false;
}

// What a query with a bad level or mission reads.
const sMapInfo& emptyInfo()
{
    // Static, so the reference handed out stays valid after the call; the record holds the
    // defaults of sMapInfo and is never written.
    static const sMapInfo empty;
    return empty;
}

// For a building outside 1..18 the array reports too and building 1's value is given.
template <class T>
T perBuilding(const cMapsManager& maps, cArray<T, MAP_BUILDINGS_MAX> sMapInfo::*field, unsigned level,
              unsigned mission, unsigned building)
{
    // With a bad pair, Info makes the report and gives the empty record, whose first slot serves
    // as the default answer. The building is not looked at in that case.
    if (!maps.check(level, mission))
        return (maps.Info(level, mission).*field)[0];
    ASSERT(isBuildingDBG( building ));
    // Building 1 reads slot 0 and building 18 slot 17. Building 0 wraps to a huge unsigned index,
    // which the array catches.
    return (maps.Info(level, mission).*field)[building - 1];
}

} // namespace

// A null lookup falls back to the building factory's own, so BuildingOf can call mBuildingLookup
// without a test.
cMapsManager::cMapsManager(tBuildingLookup buildingLookup)
    : mBuildingLookup(buildingLookup ? buildingLookup : buildingTypeFromId)
{
}

cMapsManager& GetMapsManager()
{
    // Built at the first call and kept until the program ends, so references into its records can
    // be held that long.
    static cMapsManager manager;
    return manager;
}

void cMapsManager::Load()
{
    // Each file fills the records of its own mode, so neither load overwrites the other's values.
    LoadFile(MAP_BALANCE_ARCADE_FILE, GAME_MODE_ARCADE);
    LoadFile(MAP_BALANCE_CASUAL_FILE, GAME_MODE_CASUAL);
}

void cMapsManager::LoadFile(const char* file, int parseMode)
{
    mParseGameMode = parseMode;
    // Resets what an earlier file left behind. Cells that come before the first LEVEL_MISSION go
    // to the first level's first mission.
    mLevel = 0;
    mMission = 0;
    mIsRowValid = true;
    loadTable(file, this);
}

// Nothing to close here: values are stored cell by cell, and the record stays selected until the
// next LEVEL_MISSION cell.
void cMapsManager::OnRowEnd()
{
}

bool cMapsManager::check(unsigned level, unsigned mission) const
{
    // A negative int turns into a huge unsigned number on the way in, so the upper bound alone
    // also refuses -1.
    return level < unsigned(LEVEL_MAX) && mission < unsigned(MISSION_MAX);
}

sMapInfo& cMapsManager::Record()
{
    // Does no check of its own; OnField calls it only after mIsRowValid has passed.
    return mInfos[size_t(mParseGameMode)][size_t(mLevel)][size_t(mMission)];
}

void cMapsManager::OnField(const char* title, const char* value)
{
    if (!ASSERT(title != 0) || !ASSERT(title[ 0 ] != '\0'))
        return;
    // A cell starting with a semicolon is skipped before its title is looked at. In a
    // LEVEL_MISSION column this leaves the previous record selected.
    if (!value || value[0] == ';')
        return;
    // Handled ahead of the validity test, since a good pair is what makes storing possible again
    // after a bad one.
    if (isTitle(title, "LEVEL_MISSION")) {
        ParseLevelMission(value);
        return;
    }
    if (!mIsRowValid)
        return;
    sMapInfo& info = Record();
    // Mission-wide titles must be tried first: GOAL_MONEY and GOAL_ORDER1 also contain GOAL_, and
    // ParsePerBuilding would take MONEY and ORDER1 for building ids.
    if (ParseScalar(title, value, info))
        return;
    // The result is not used, so a title that neither parser knows is ignored.
    ParsePerBuilding(title, value, info);
}

// A bad pair is reported once; the cells up to the next LEVEL_MISSION have no record to go to.
void cMapsManager::ParseLevelMission(const char* value)
{
    // both numbers become 0-based indexes, so INT_MIN is held off
    const char* bar = strchr(value, '|');
    // The cell "2|3" selects indexes 1 and 2. Subtracting 1 from INT_MIN would overflow, hence the
    // lower limit.
    const int level = cellInt(value, INT_MIN + 1);
    // Without a bar the mission becomes 0, then index -1, which the check below refuses.
    const int mission = CHECK_TEXT(bar != 0, "y != 0") ? cellInt(bar + 1, INT_MIN + 1) : 0;
    mLevel = level - 1;
    mMission = mission - 1;
    // The bad indexes stay in mLevel and mMission, so this flag is what keeps Record from being
    // reached with them.
    mIsRowValid = ASSERT(check( mLevel, mMission ));
}

bool cMapsManager::ParseScalar(const char* title, const char* value, sMapInfo& info)
{
    // Converted once for all the int and flag columns; the one float column goes back to the text.
    int number = cellInt(value);
    if (storeInt(START_COLUMNS, title, number, info))
        return true;
    if (const char* n = behindPrefix(title, "GOAL_ORDER")) {
        // A number outside 1..5 wraps, so the array reports it and GOAL_ORDER1 takes the value.
        info.mGoalOrder[size_t(cellInt(n, INT_MIN + 1) - 1)] = number;
        return true;
    }
    if (isTitle(title, "IS_THUNDER")) {
        info.mIsThunder = number != 0;
        return true;
    }
    if (storeInt(CLIENT_COLUMNS, title, number, info))
        return true;
    // mField picks the array and mKind the slot: BROKE_SERVICE_TIMEOUT writes mBrokeTimeout at
    // BROKE_KIND_SERVICE.
    for (const sBrokeColumn& column : BROKE_COLUMNS)
        if (isTitle(title, column.mTitle)) {
            (info.*column.mField)[size_t(column.mKind)] = number;
            return true;
        }
    if (storeInt(PERIOD_COLUMNS, title, number, info))
        return true;
    // Parsed with strtof because the whole number above would lose the fraction; a non-empty cell
    // that does not start with a number gives 0.
    if (isTitle(title, "POPUP_MONEY_DECREASE_FACTOR")) {
        // An empty cell leaves the factor as it was (1.0 unless set), not 0.
        if (value[0] != '\0')
            info.mPopupMoneyDecreaseFactor = strtof(value, nullptr);
        return true;
    }
    return false;
}

int cMapsManager::BuildingOf(const char* idText) const
{
    // The lookup's answer is returned even when the check reports it, so the callers' "- 1" index
    // relies on the array's own range check.
    int building = mBuildingLookup(idText);
    ASSERT(isBuildingDBG( building ));
    return building;
}

// Longer prefixes before the shorter ones they contain; an unknown id lands in building 1's slot
// after the reports, as the array check gives it.
bool cMapsManager::ParsePerBuilding(const char* title, const char* value, sMapInfo& info)
{
    int number = cellInt(value);
    // The text behind the prefix is the building id, and its type minus 1 is the slot.
    if (const char* id = behindPrefix(title, "AVAIL_")) {
        info.mAvail[size_t(BuildingOf(id) - 1)] = number != 0;
    } else if (const char* id = behindPrefix(title, "GOAL_UPGRADE_RANK_")) {
        // Tested after GOAL_UPGRADE_, a rank title would match there and leave an id starting with
        // RANK_.
        info.mGoalUpgradeRank[size_t(BuildingOf(id) - 1)] = number;
    } else if (const char* id = behindPrefix(title, "GOAL_UPGRADE_")) {
        info.mGoalUpgrade[size_t(BuildingOf(id) - 1)] = number;
    } else if (const char* id = behindPrefix(title, "GOAL_")) {
        info.mGoal[size_t(BuildingOf(id) - 1)] = number;
    } else if (const char* id = behindPrefix(title, "IS_ASK_UPGRADE_")) {
        // Neither IS_ASK prefix contains the other, so these two tests could stand in either
        // order.
        info.mIsAskUpgrade[size_t(BuildingOf(id) - 1)] = number != 0;
    } else if (const char* id = behindPrefix(title, "IS_ASK_RESOURCE_UPGRADE_")) {
        info.mIsAskResourceUpgrade[size_t(BuildingOf(id) - 1)] = number != 0;
    } else {
        return false;
    }
    return true;
}

const sMapInfo& cMapsManager::Info(unsigned level, unsigned mission) const
{
    // Uses the mode being played, not the one last parsed; with both tables loaded, a change of
    // mGameMode needs no new load.
    return ModeInfo(mGameMode, level, mission);
}

const sMapInfo& cMapsManager::ModeInfo(int mode, unsigned level, unsigned mission) const
{
    // Only the level and mission are checked, so the mode must be a valid one. The caller gets a
    // reference in either case and needs no null test.
    if (!ASSERT(check( level, mission )))
        return emptyInfo();
    return mInfos[size_t(mode)][level][mission];
}

int cMapsManager::GetGoal(unsigned level, unsigned mission, unsigned building) const
{
    // The pointer to member tells perBuilding which array to read, so this and the similar getters
    // below share its checks and fallbacks.
    return perBuilding(*this, &sMapInfo::mGoal, level, mission, building);
}

bool cMapsManager::IsAvailable(unsigned level, unsigned mission, unsigned building) const
{
    return perBuilding(*this, &sMapInfo::mAvail, level, mission, building);
}

int cMapsManager::GetGoalUpgrade(unsigned level, unsigned mission, unsigned building) const
{
    return perBuilding(*this, &sMapInfo::mGoalUpgrade, level, mission, building);
}

int cMapsManager::GetGoalUpgradeRank(unsigned level, unsigned mission, unsigned building) const
{
    return perBuilding(*this, &sMapInfo::mGoalUpgradeRank, level, mission, building);
}

bool cMapsManager::IsAskUpgrade(unsigned level, unsigned mission, unsigned building) const
{
    return perBuilding(*this, &sMapInfo::mIsAskUpgrade, level, mission, building);
}

bool cMapsManager::IsAskResourceUpgrade(unsigned level, unsigned mission, unsigned building) const
{
    return perBuilding(*this, &sMapInfo::mIsAskResourceUpgrade, level, mission, building);
}

// A kind outside 0..1 is reported by the array and kind 0's value is given.
int cMapsManager::GetBrokePeriodMin(unsigned level, unsigned mission, unsigned kind) const
{
    // A bad level or mission still gives a record to index, the empty one, so the kind is looked
    // up in the same way.
    return Info(level, mission).mBrokePeriodMin[kind];
}

int cMapsManager::GetBrokePeriodMax(unsigned level, unsigned mission, unsigned kind) const
{
    return Info(level, mission).mBrokePeriodMax[kind];
}

int cMapsManager::GetBrokeTimeout(unsigned level, unsigned mission, unsigned kind) const
{
    return Info(level, mission).mBrokeTimeout[kind];
}

void cMapsManager::SetCurrent(unsigned level, unsigned mission)
{
    // A refused pair leaves the current level and mission as they were.
    if (!ASSERT(check( level, mission )))
        return;
    mCurrentLevel = level;
    mCurrentMission = mission;
}

void loadMapsBalance() { GetMapsManager().Load(); }
void setMapsGameMode(int mode) { GetMapsManager().SetGameMode(mode); }

// Sets just the remembered pair. The mission getters below don't consult it: they take level and
// mission as arguments.
void setCurrentLevelMission(unsigned level, unsigned mission) { GetMapsManager().SetCurrent(level, mission); }
unsigned getCurrentLevel() { return GetMapsManager().CurrentLevel(); }
unsigned getCurrentMission() { return GetMapsManager().CurrentMission(); }

namespace {

// Short way to the record for values that exist once per mission; per-building and per-kind values
// go through the manager's getters instead.
const sMapInfo& info(unsigned level, unsigned mission)
{
    return GetMapsManager().Info(level, mission);
}

} // namespace

// Level 0 with mission 0 is the pair written as "1|1" in the table.
int getMissionMoneyOnStart(unsigned level, unsigned mission) { return info(level, mission).mMoneyOnStart; }
int getMissionGoalMoney(unsigned level, unsigned mission) { return info(level, mission).mGoalMoney; }
int getMissionGiftCost(unsigned level, unsigned mission) { return info(level, mission).mGiftCost; }
int getMissionCarsMax(unsigned level, unsigned mission) { return info(level, mission).mCarsMax; }
int getMissionTime(unsigned level, unsigned mission) { return info(level, mission).mTime; }
// The building is its type, 1..18, not a slot index; perBuilding does the subtraction.
int getMissionGoal(unsigned level, unsigned mission, unsigned building) { return GetMapsManager().GetGoal(level, mission, building); }
bool isMissionBuildingAvail(unsigned level, unsigned mission, unsigned building) { return GetMapsManager().IsAvailable(level, mission, building); }
int getMissionGoalUpgrade(unsigned level, unsigned mission, unsigned building) { return GetMapsManager().GetGoalUpgrade(level, mission, building); }
int getMissionGoalUpgradeRank(unsigned level, unsigned mission, unsigned building) { return GetMapsManager().GetGoalUpgradeRank(level, mission, building); }
// Gives a reference into the manager's record, not a copy: slot 0 holds GOAL_ORDER1, and loading
// the table again would change what the caller sees.
const tGoalOrder& getMissionGoalOrder(unsigned level, unsigned mission) { return info(level, mission).mGoalOrder; }
int getMissionGarbageProbability(unsigned level, unsigned mission) { return info(level, mission).mGarbageProbability; }
int getMissionRentTryMin(unsigned level, unsigned mission) { return info(level, mission).mRentTryMin; }
int getMissionRentTryMax(unsigned level, unsigned mission) { return info(level, mission).mRentTryMax; }
bool isMissionAskUpgrade(unsigned level, unsigned mission, unsigned building) { return GetMapsManager().IsAskUpgrade(level, mission, building); }
int getMissionUpgradeTryMin(unsigned level, unsigned mission) { return info(level, mission).mUpgradeTryMin; }
int getMissionUpgradeTryMax(unsigned level, unsigned mission) { return info(level, mission).mUpgradeTryMax; }
bool isMissionAskResourceUpgrade(unsigned level, unsigned mission, unsigned building) { return GetMapsManager().IsAskResourceUpgrade(level, mission, building); }
int getMissionResourceUpgradeTryMin(unsigned level, unsigned mission) { return info(level, mission).mResourceUpgradeTryMin; }
int getMissionResourceUpgradeTryMax(unsigned level, unsigned mission) { return info(level, mission).mResourceUpgradeTryMax; }
int getMissionUpgradeWaitMin(unsigned level, unsigned mission) { return info(level, mission).mUpgradeWaitMin; }
int getMissionUpgradeWaitMax(unsigned level, unsigned mission) { return info(level, mission).mUpgradeWaitMax; }
int getMissionResourceUpgradeWaitMin(unsigned level, unsigned mission) { return info(level, mission).mResourceUpgradeWaitMin; }
int getMissionResourceUpgradeWaitMax(unsigned level, unsigned mission) { return info(level, mission).mResourceUpgradeWaitMax; }
int getMissionNumOfAskBeforeLeaveMin(unsigned level, unsigned mission) { return info(level, mission).mNumOfAskBeforeLeaveMin; }
int getMissionNumOfAskBeforeLeaveMax(unsigned level, unsigned mission) { return info(level, mission).mNumOfAskBeforeLeaveMax; }
// For these three the last argument is a broke kind, 0 or 1, used directly as the slot, unlike the
// 1-based buildings.
int getMissionBrokePeriodMin(unsigned level, unsigned mission, unsigned kind) { return GetMapsManager().GetBrokePeriodMin(level, mission, kind); }
int getMissionBrokePeriodMax(unsigned level, unsigned mission, unsigned kind) { return GetMapsManager().GetBrokePeriodMax(level, mission, kind); }
int getMissionBrokeTimeout(unsigned level, unsigned mission, unsigned kind) { return GetMapsManager().GetBrokeTimeout(level, mission, kind); }
int getMissionRentAskPeriod(unsigned level, unsigned mission) { return info(level, mission).mRentAskPeriod; }
int getMissionWeatherClearPeriodMin(unsigned level, unsigned mission) { return info(level, mission).mWeatherClearPeriodMin; }
int getMissionWeatherClearPeriodMax(unsigned level, unsigned mission) { return info(level, mission).mWeatherClearPeriodMax; }
int getMissionWeatherRainPeriodMin(unsigned level, unsigned mission) { return info(level, mission).mWeatherRainPeriodMin; }
int getMissionWeatherRainPeriodMax(unsigned level, unsigned mission) { return info(level, mission).mWeatherRainPeriodMax; }
int getMissionBuildingsWithClientsMin(unsigned level, unsigned mission) { return info(level, mission).mBuildingsWithClientsMin; }
int getMissionBuildingsWithClientsMax(unsigned level, unsigned mission) { return info(level, mission).mBuildingsWithClientsMax; }
// True for any non-zero number in the IS_THUNDER cell.
bool isMissionThunder(unsigned level, unsigned mission) { return info(level, mission).mIsThunder; }
// Gives 1.0 when the table leaves the cell empty, and also for a bad level or mission, since the
// empty record keeps that default.
float getMissionPopupMoneyDecreaseFactor(unsigned level, unsigned mission) { return info(level, mission).mPopupMoneyDecreaseFactor; }
