#pragma once
// The mission balance: per game mode, level 0..8 and mission 0..2, the money, goals, available
// building types, clients' request bounds, breakdown and weather periods and the pop-up price
// factor (data/mapBalance_arcade.csv, data/mapBalance_casual.csv). Every query takes its level
// and mission and reads the game mode last set; the current level and mission of the level being
// played are kept here too, for the callers that have none of their own.

#include "framework/array.h"
#include "framework/csvparser.h"
#include "framework/types.h"

constexpr int MAP_BUILDINGS_MAX = 18;
constexpr int GOAL_ORDER_MAX = 5;
constexpr int BROKE_KIND_NORMAL = 0;
constexpr int BROKE_KIND_SERVICE = 1;
constexpr int BROKE_KINDS_MAX = 2;

constexpr const char* MAP_BALANCE_ARCADE_FILE = "data/mapBalance_arcade.csv";
constexpr const char* MAP_BALANCE_CASUAL_FILE = "data/mapBalance_casual.csv";

// Building type of an id, 0 (after its own report) for none.

using tGoalOrder = cArray<int, GOAL_ORDER_MAX>;

struct sMapInfo {
    int mMoneyOnStart = 0;
    int mGoalMoney = 0;
    int mGiftCost = 0;
    int mCarsMax = 0;
    int mTime = 0;
    cArray<int, MAP_BUILDINGS_MAX> mGoal;
    cArray<bool, MAP_BUILDINGS_MAX> mAvail;
    cArray<int, MAP_BUILDINGS_MAX> mGoalUpgrade;
    cArray<int, MAP_BUILDINGS_MAX> mGoalUpgradeRank;
    tGoalOrder mGoalOrder;
    int mGarbageProbability = 0;
    int mRentTryMin = 0;
    int mRentTryMax = 0;
    cArray<bool, MAP_BUILDINGS_MAX> mIsAskUpgrade;
    int mUpgradeTryMin = 0;
    int mUpgradeTryMax = 0;
    cArray<bool, MAP_BUILDINGS_MAX> mIsAskResourceUpgrade;
    int mResourceUpgradeTryMin = 0;
    int mResourceUpgradeTryMax = 0;
    int mUpgradeWaitMin = 0;
    int mUpgradeWaitMax = 0;
    int mResourceUpgradeWaitMin = 0;
    int mResourceUpgradeWaitMax = 0;
    int mNumOfAskBeforeLeaveMin = 0;
    int mNumOfAskBeforeLeaveMax = 0;
    cArray<int, BROKE_KINDS_MAX> mBrokePeriodMin;
    cArray<int, BROKE_KINDS_MAX> mBrokePeriodMax;
    cArray<int, BROKE_KINDS_MAX> mBrokeTimeout;
    int mRentPeriod = 0;
    int mRentAskPeriod = 0;
    int mWeatherClearPeriodMin = 0;
    int mWeatherClearPeriodMax = 0;
    int mWeatherRainPeriodMin = 0;
    int mWeatherRainPeriodMax = 0;
    int mBuildingsWithClientsMin = 0;
    int mBuildingsWithClientsMax = 0;
    bool mIsThunder = false;
    float mPopupMoneyDecreaseFactor = 1.0f;
};

class cMapsManager : public cCSVBuilder {
public:
    // The lookup turns the ids of the per-building columns into building types.
    explicit cMapsManager(tBuildingLookup buildingLookup = nullptr);

    // Both shipped files, arcade then casual.
    void Load();
    // One file into the table of parseMode, the cursor at (0, 0).
    void LoadFile(const char* file, int parseMode);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    void SetGameMode(int mode) { mGameMode = mode; }
    int GameMode() const { return mGameMode; }

    // Level 0..8 and mission 0..2.
    bool check(unsigned level, unsigned mission) const;

    // The record of (level, mission) in the current mode; a bad pair is reported and gives a
    // record of zeros with the factor 1.0.
    const sMapInfo& Info(unsigned level, unsigned mission) const;
    // The same record of a given mode, for the data check.
    const sMapInfo& ModeInfo(int mode, unsigned level, unsigned mission) const;

    int GetGoal(unsigned level, unsigned mission, unsigned building) const;
    bool IsAvailable(unsigned level, unsigned mission, unsigned building) const;
    int GetGoalUpgrade(unsigned level, unsigned mission, unsigned building) const;
    int GetGoalUpgradeRank(unsigned level, unsigned mission, unsigned building) const;
    bool IsAskUpgrade(unsigned level, unsigned mission, unsigned building) const;
    bool IsAskResourceUpgrade(unsigned level, unsigned mission, unsigned building) const;
    // Kind 0 normal buildings, 1 service buildings.
    int GetBrokePeriodMin(unsigned level, unsigned mission, unsigned kind) const;
    int GetBrokePeriodMax(unsigned level, unsigned mission, unsigned kind) const;
    int GetBrokeTimeout(unsigned level, unsigned mission, unsigned kind) const;

    // The level and mission being played; a bad pair is reported and changes nothing.
    void SetCurrent(unsigned level, unsigned mission);
    unsigned CurrentLevel() const { return mCurrentLevel; }
    unsigned CurrentMission() const { return mCurrentMission; }

private:
    sMapInfo& Record();
    void ParseLevelMission(const char* value);
    bool ParseScalar(const char* title, const char* value, sMapInfo& info);
    bool ParseClientBounds(const char* title, int number, sMapInfo& info);
    bool ParsePeriods(const char* title, int number, sMapInfo& info);
    bool ParsePerBuilding(const char* title, const char* value, sMapInfo& info);
    int BuildingOf(const char* idText) const;

    tBuildingLookup mBuildingLookup;
    cArray<cArray<cArray<sMapInfo, MISSION_MAX>, LEVEL_MAX>, GAME_MODE_MAX> mInfos;
    int mLevel = 0;
    int mMission = 0;
    // Cleared by a bad LEVEL_MISSION: the cells up to the next one are dropped.
    bool mIsRowValid = true;
    int mParseGameMode = 0;
    int mGameMode = 0;
    unsigned mCurrentLevel = 0;
    unsigned mCurrentMission = 0;
};

// The one table, built on first use; its per-building ids are looked up in the building factory.
cMapsManager& GetMapsManager();

void loadMapsBalance();
void setMapsGameMode(int mode);

// The level and mission of the level being played (the clients set makes them current).
void setCurrentLevelMission(unsigned level, unsigned mission);
unsigned getCurrentLevel();
unsigned getCurrentMission();

int getMissionMoneyOnStart(unsigned level, unsigned mission);
int getMissionGoalMoney(unsigned level, unsigned mission);
int getMissionGiftCost(unsigned level, unsigned mission);
int getMissionCarsMax(unsigned level, unsigned mission);
int getMissionTime(unsigned level, unsigned mission);
int getMissionGoal(unsigned level, unsigned mission, unsigned building);
bool isMissionBuildingAvail(unsigned level, unsigned mission, unsigned building);
int getMissionGoalUpgrade(unsigned level, unsigned mission, unsigned building);
int getMissionGoalUpgradeRank(unsigned level, unsigned mission, unsigned building);
const tGoalOrder& getMissionGoalOrder(unsigned level, unsigned mission);
int getMissionGarbageProbability(unsigned level, unsigned mission);
int getMissionRentTryMin(unsigned level, unsigned mission);
int getMissionRentTryMax(unsigned level, unsigned mission);
bool isMissionAskUpgrade(unsigned level, unsigned mission, unsigned building);
int getMissionUpgradeTryMin(unsigned level, unsigned mission);
int getMissionUpgradeTryMax(unsigned level, unsigned mission);
bool isMissionAskResourceUpgrade(unsigned level, unsigned mission, unsigned building);
int getMissionResourceUpgradeTryMin(unsigned level, unsigned mission);
int getMissionResourceUpgradeTryMax(unsigned level, unsigned mission);
int getMissionUpgradeWaitMin(unsigned level, unsigned mission);
int getMissionUpgradeWaitMax(unsigned level, unsigned mission);
int getMissionResourceUpgradeWaitMin(unsigned level, unsigned mission);
int getMissionResourceUpgradeWaitMax(unsigned level, unsigned mission);
int getMissionNumOfAskBeforeLeaveMin(unsigned level, unsigned mission);
int getMissionNumOfAskBeforeLeaveMax(unsigned level, unsigned mission);
int getMissionBrokePeriodMin(unsigned level, unsigned mission, unsigned kind);
int getMissionBrokePeriodMax(unsigned level, unsigned mission, unsigned kind);
int getMissionBrokeTimeout(unsigned level, unsigned mission, unsigned kind);
int getMissionRentAskPeriod(unsigned level, unsigned mission);
int getMissionWeatherClearPeriodMin(unsigned level, unsigned mission);
int getMissionWeatherClearPeriodMax(unsigned level, unsigned mission);
int getMissionWeatherRainPeriodMin(unsigned level, unsigned mission);
int getMissionWeatherRainPeriodMax(unsigned level, unsigned mission);
int getMissionBuildingsWithClientsMin(unsigned level, unsigned mission);
int getMissionBuildingsWithClientsMax(unsigned level, unsigned mission);
bool isMissionThunder(unsigned level, unsigned mission);
float getMissionPopupMoneyDecreaseFactor(unsigned level, unsigned mission);
