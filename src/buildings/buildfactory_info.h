#pragma once
// The records of the building catalogue: what both game modes share about a building type, what
// each mode has of its own, and the empty plot of each ground type. Every field starts at zero,
// false or an empty text.

#include <cstddef>

#include "engine/core/vec2.h"
#include "framework/array.h"
#include "framework/array2d.h"

constexpr int BUILDING_TYPE_MAX = 18;  // types 1..18 sit at index type - 1
constexpr int GROUND_INFO_MAX = 6;     // ground types 0..5
constexpr int FLOOR_MAX = 2;
constexpr int BUILDING_ANIM_MAX = 14;
constexpr int UPGRADE_LEVEL_MAX = 3;

// Animation slots, the numbers GetAnimName takes.
enum eBuildingAnimSlot : int {
    BANIM_NORMAL = 0,
    BANIM_BOTTOM = 1,
    BANIM_BOTTOM2 = 2,
    BANIM_BUILDING = 3,
    BANIM_GATE = 4,
    BANIM_ANIM1 = 5,
    BANIM_ANIM2 = 6,
    BANIM_NORMAL_COPY = 7,
    BANIM_GOAL = 8,
    BANIM_GOAL_UPGRADE1 = 9,
    BANIM_GOAL_UPGRADE2 = 10,
    BANIM_GOAL_UPGRADE3 = 11,
    BANIM_SHOP = 12,
    BANIM_SHOP_SCALE = 13,
};

class cBuildCommonInfo {
public:
    static constexpr size_t BUFF_MAX = 150;

    char mId[BUFF_MAX] = {};
    char16_t mName[BUFF_MAX] = {};
    int mGroundType = 0;
    char mAnims[BUILDING_ANIM_MAX][BUFF_MAX] = {};

    sPoint mBoundPos;
    sPoint mBoundSize;
    sPoint mFaceDelta;
    sPoint mEnterShift;
    sPoint mMapDelta;
    sPoint mBuildDelta;
    sPoint mGateDelta;
    sPoint mFromBottomDelta;
    sPoint mBottom2Delta;
    sPoint mBuildIconDelta;
    sPoint mRepairIconDelta;
    sPoint mOrderIconDelta;
    sPoint mGiftIconDelta;
    sPoint mUpgradeIconDelta;
    sPoint mFirstGarageCarDelta;
    sPoint mSecondGarageCarDelta;
    sPoint mAnim1Delta;
    sPoint mAnim2Delta;
    sPoint mAnim1Center;

    float mDistanceToCarStop = 0.0f;
    float mDistanceToCarPark = 0.0f;
    float mDistanceToCarWait = 0.0f;
    float mDistanceForDemolish = 0.0f;
    float mGateNodeDelta = 0.0f;
    float mGateNodeOutDelta = 0.0f;

    unsigned mInteriorFloorMax = 0;
    char mInteriorIni[FLOOR_MAX][BUFF_MAX] = {};
    char mServiceScript[BUFF_MAX] = {};
    int mUpgradeMax = 0;
    bool mIsGarage = false;
};

class cBuildInfo {
public:
    static constexpr size_t BUFF_MAX = 150;

    int mCost = 0;
    int mCostMax = 0;
    cArray<int, UPGRADE_LEVEL_MAX> mRentForUpgrade;
    // Row 0 power (energy), row 1 water; element 3 of each row stays 0.
    cArray2D<int, 2, 4> mRentForResourceUpgrade;
    int mRentTime = 0;
    int mServiceTime = 0;
    cArray<int, UPGRADE_LEVEL_MAX> mUpgradeTime;
    int mBuildTime = 0;
    int mRepairTime = 0;
    int mGiftPeriodMin = 0;
    int mGiftPeriodMax = 0;
    cArray<int, UPGRADE_LEVEL_MAX> mUpgradeCost;
    // The file's percent / 100.
    cArray<float, UPGRADE_LEVEL_MAX> mUpgradeBarPercent;
    char mZonesIni[FLOOR_MAX][BUFF_MAX] = {};
};

// Animation names of a ground record.
enum eGroundAnim : int {
    GANIM_FRAME = 0,
    GANIM_PLACE = 1,
    GANIM_GRID = 2,
    GANIM_DEMOLISH_UP = 3,
    GANIM_DEMOLISH_DOWN = 4,
    GROUND_ANIM_MAX = 5,
};

class cGroundInfo {
public:
    static constexpr size_t BUFF_MAX = 100;

    char mAnims[GROUND_ANIM_MAX][BUFF_MAX] = {};
    cArray<int, 2> mCost;  // by game mode
    sPoint mBoundSize;
    sPoint mMapDelta;
    sPoint mFaceDelta;
    sPoint mForSaleDelta;
    sPoint mDemolishUpDelta;
    sPoint mDemolishDownDelta;
    float mDistanceToCarStop = 0.0f;
    float mDistanceToCarPark = 0.0f;
    sPoint mFrameDelta;
};
