// The level targets.

#include "level/maptargets.h"

#include "engine/core/report.h"
#include "framework/types.h"
#include "map/mapsmanager.h"

namespace {

// Compares type by type, so a surplus of one can't make up for another: required 2 and 1 with
// reached 5 and 0 fails. Equal counts pass.
bool allReached(const int* required, const int* reached, int count)
{
    for (int i = 0; i < count; ++i)
        if (required[i] > reached[i])
            return false;
    return true;
}

// Tells whether a kind of goal is present at all; a required count of 0 means no goal for that
// type.
bool anyAbove0(const int* values)
{
    for (int i = 0; i < TARGET_TYPES_MAX; ++i)
        if (values[i] > 0)
            return true;
    return false;
}

int countAbove0(const int* values)
{
    int n = 0;
    for (int i = 0; i < TARGET_TYPES_MAX; ++i)
        n += values[i] > 0;
    return n;
}

} // namespace

bool cMapTargets::IsType(int type)
{
    // Callers return when this is false, before type - 1 is used as an index.
    return CHECK_TEXT(isBuildingDBG(type), "isBuildingDBG( building )");
}

void cMapTargets::Clear()
{
    for (int i = 0; i < TARGET_TYPES_MAX; ++i) {
        mRequiredBuildings[i] = 0;
        mReachedBuildings[i] = 0;
        mRequiredUpgrades[i] = 0;
        mReachedUpgrades[i] = 0;
        mUpgradeRank[i] = 0;
    }
    // With no kind marked as present, AreAllGoalsMet is true after this.
    mIsBuildingsMet = mIsUpgradesMet = mIsMoneyMet = false;
    mHasBuildingsGoal = mHasUpgradeGoal = mHasMoneyGoal = false;
}

void cMapTargets::Init(int level, int mission, int mode)
{
    Init(level, mission, mode, GetMapsManager());
}

void cMapTargets::Init(int level, int mission, int mode, cMapsManager& maps)
{
    // Has to come first, because the goals read below depend on the mode.
    maps.SetGameMode(mode);
    const unsigned l = unsigned(level);
    const unsigned m = unsigned(mission);
    mMoneyGoal = maps.Info(l, m).mGoalMoney;
    mHasMoneyGoal = mMoneyGoal > 0;
    // Types count from 1 and the arrays from 0, so type 18 lands in slot 17.
    for (int type = 1; type <= TARGET_TYPES_MAX; ++type) {
        mRequiredBuildings[type - 1] = maps.GetGoal(l, m, unsigned(type));
        mRequiredUpgrades[type - 1] = maps.GetGoalUpgrade(l, m, unsigned(type));
        mUpgradeRank[type - 1] = maps.GetGoalUpgradeRank(l, m, unsigned(type));
    }
    // Init leaves the reached counts and mIsMoneyMet alone, so a record used again for another
    // mission needs Clear before it.
    Recompute();
}

int cMapTargets::GetGoalsCount() const
{
    // A type with both a building and an upgrade goal counts twice: a money goal, two building
    // goals and one upgrade goal make 4.
    return (mHasMoneyGoal ? 1 : 0) + countAbove0(mRequiredBuildings) + countAbove0(mRequiredUpgrades);
}

void cMapTargets::GetGoal(int type, int kind, int& required, int& reached) const
{
    // A bad type leaves both outputs as the caller set them.
    if (!IsType(type))
        return;
    if (kind == GOAL_KIND_BUILDINGS) {
        required = mRequiredBuildings[type - 1];
        reached = mReachedBuildings[type - 1];
    } else if (kind == GOAL_KIND_UPGRADES) {
        required = mRequiredUpgrades[type - 1];
        reached = mReachedUpgrades[type - 1];
    }
}

int cMapTargets::GetUpgradeRank(int type) const
{
    return IsType(type) ? mUpgradeRank[type - 1] : 0;
}

void cMapTargets::SetBuildingGoal(int type, int count)
{
    if (!IsType(type))
        return;
    mRequiredBuildings[type - 1] = count;
    Recompute();
}

void cMapTargets::SetUpgradeGoal(int type, int count, int rank)
{
    if (!IsType(type))
        return;
    mRequiredUpgrades[type - 1] = count;
    // The reached count is not worked out again for the new rank; only later upgrades are measured
    // against it.
    mUpgradeRank[type - 1] = rank;
    Recompute();
}

void cMapTargets::OnBuildingAdded(int type)
{
    if (!IsType(type))
        return;
    ++mReachedBuildings[type - 1];
    Recompute();
}

void cMapTargets::OnBuildingRemoved(int type)
{
    if (!IsType(type))
        return;
    // A building goal can be lost again this way, unlike the money goal.
    --mReachedBuildings[type - 1];
    Recompute();
}

void cMapTargets::OnUpgrade(int type, int rank, bool atLeast)
{
    if (!IsType(type))
        return;
    const int goal = mUpgradeRank[type - 1];
    // For a goal of rank 2, reaching rank 3 counts with atLeast and doesn't without it.
    if (atLeast ? rank >= goal : rank == goal)
        ++mReachedUpgrades[type - 1];
    Recompute();
}

void cMapTargets::OnMoneyChanged(int money)
{
    // Only ever switches the flag on. Recompute doesn't touch it, so changes to buildings can't
    // undo it.
    if (!mIsMoneyMet)
        mIsMoneyMet = money >= mMoneyGoal;
}

bool cMapTargets::AreAllGoalsMet() const
{
    if (mHasBuildingsGoal && !mIsBuildingsMet)
        return false;
    if (mHasUpgradeGoal && !mIsUpgradesMet)
        return false;
    if (mHasMoneyGoal && !mIsMoneyMet)
        return false;
    return true;
}

bool cMapTargets::AreUpgradeGoalsMet() const
{
    // Also true when no house has an upgrade goal; HasHouseUpgradeGoal tells the two cases apart.
    // mIsUpgradesMet covers all 18 types instead.
    return allReached(mRequiredUpgrades, mReachedUpgrades, TARGET_HOUSE_TYPES_MAX);
}

bool cMapTargets::HasHouseUpgradeGoal() const
{
    for (int i = 0; i < TARGET_HOUSE_TYPES_MAX; ++i)
        if (mRequiredUpgrades[i] > 0)
            return true;
    return false;
}

// Has to follow every change to the required or reached arrays, since AreAllGoalsMet reads only
// the flags. The money flags are set elsewhere.
void cMapTargets::Recompute()
{
    mHasBuildingsGoal = anyAbove0(mRequiredBuildings);
    mHasUpgradeGoal = anyAbove0(mRequiredUpgrades);
    mIsBuildingsMet = allReached(mRequiredBuildings, mReachedBuildings, TARGET_TYPES_MAX);
    mIsUpgradesMet = allReached(mRequiredUpgrades, mReachedUpgrades, TARGET_TYPES_MAX);
}
