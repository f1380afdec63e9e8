#pragma once
// What a mission asks of the player and how far they are: building counts per type, upgrade
// counts per type at a rank, and a money goal. A plain record, shared by the level window, the
// goals window and the HUD goal icons; arrays are indexed by building type - 1.

class cMapsManager;

constexpr int TARGET_TYPES_MAX = 18;
constexpr int TARGET_HOUSE_TYPES_MAX = 8; // the types the upgrade check of the tutorial looks at

enum eGoalKind : int {
    GOAL_KIND_BUILDINGS = 0,
    GOAL_KIND_UPGRADES = 1,
};

class cMapTargets {
public:
    // Everything but the money goal to 0 (its creator zeroes that first).
    void Clear();
    // Sets the mission balance's game mode, then reads the mission's goals from it.
    void Init(int level, int mission, int mode);
    void Init(int level, int mission, int mode, cMapsManager& maps);

    // One for the money goal, one per type with a building goal and one per type with an upgrade goal.
    int GetGoalsCount() const;
    // Required and reached of the kind for the type; another kind leaves both alone.
    void GetGoal(int type, int kind, int& required, int& reached) const;
    int GetUpgradeRank(int type) const;

    void SetBuildingGoal(int type, int count);
    void SetUpgradeGoal(int type, int count, int rank);

    void OnBuildingAdded(int type);
    void OnBuildingRemoved(int type);
    // Counts when the rank reached is the goal's rank, or with atLeast any rank above it too.
    void OnUpgrade(int type, int rank, bool atLeast);
    // Once reached, the money goal stays met whatever the money does later.
    void OnMoneyChanged(int money);

    // False while some kind of goal is present but not met; true without goals.
    bool AreAllGoalsMet() const;
    // Upgrade goals of the houses (types 1..8) only.
    bool AreUpgradeGoalsMet() const;
    bool HasHouseUpgradeGoal() const;

    bool mIsBuildingsMet = false;
    bool mIsUpgradesMet = false;
    bool mIsMoneyMet = false;
    bool mHasBuildingsGoal = false;
    bool mHasUpgradeGoal = false;
    bool mHasMoneyGoal = false;
    int mRequiredBuildings[TARGET_TYPES_MAX] = {};
    int mReachedBuildings[TARGET_TYPES_MAX] = {};
    int mRequiredUpgrades[TARGET_TYPES_MAX] = {};
    int mReachedUpgrades[TARGET_TYPES_MAX] = {};
    int mUpgradeRank[TARGET_TYPES_MAX] = {};
    int mMoneyGoal = 0;

private:
    // Reports a type outside 1..18.
    static bool IsType(int type);
    // The goal flags and the met flags from the arrays, over every type.
    void Recompute();
};
