// The level targets: goals, progress and when they count as met.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "level/maptargets.h"
#include "map/mapsmanager.h"
#include "support/report_capture.h"
#include "tables/table_fixtures.h"

namespace {

// Scripts building, upgrade and money events against a cMapTargets and checks which goals then
// count as met. A table row gives the goals and a list of steps: makeTargets turns the goals into
// an object, apply feeds it one step at a time, and the first test compares both flags after each
// step. The other tests build their objects by hand and look at the goal count, types outside the
// valid range, and goals read from the balance tables through cMapsManager.
enum eOp { ADD, REMOVE, UPGRADE, UPGRADE_AT_LEAST, MONEY };

// One change and the flags expected right after it.
struct sStep {
    eOp mOp;
    int mArg1; // type, or the money
    int mArg2; // rank
    bool mAllMet;
    // Compared with AreUpgradeGoalsMet, which can be true while goals are still open: with a goal
    // on type 12 it is true even before that upgrade is done.
    bool mHouseUpgradesMet;
};

struct sTargetsCase {
    const char* mName;
    int mMoneyGoal;
    int mBuildingType, mBuildingCount;           // 0: none
    int mUpgradeType, mUpgradeCount, mUpgradeRank; // 0: none
    // Counts goals, not pieces: two houses of type 3 make one goal.
    int mGoalsCount;
    bool mAllMetAtStart;
    std::vector<sStep> mSteps;
};

cMapTargets makeTargets(const sTargetsCase& c)
{
    cMapTargets t;
    t.Clear();
    t.mMoneyGoal = c.mMoneyGoal;
    t.mHasMoneyGoal = c.mMoneyGoal > 0;
    // Type 0 must not reach the setters, since they report a type outside 1 to 18.
    if (c.mBuildingType)
        t.SetBuildingGoal(c.mBuildingType, c.mBuildingCount);
    if (c.mUpgradeType)
        t.SetUpgradeGoal(c.mUpgradeType, c.mUpgradeCount, c.mUpgradeRank);
    return t;
}

void apply(cMapTargets& t, const sStep& s)
{
    switch (s.mOp) {
    case ADD: t.OnBuildingAdded(s.mArg1); break;
    case REMOVE: t.OnBuildingRemoved(s.mArg1); break;
    // The last argument says whether a higher rank counts. Against a goal of rank 2, rank 3 is
    // ignored here but accepted with true.
    case UPGRADE: t.OnUpgrade(s.mArg1, s.mArg2, false); break;
    case UPGRADE_AT_LEAST: t.OnUpgrade(s.mArg1, s.mArg2, true); break;
    case MONEY: t.OnMoneyChanged(s.mArg1); break;
    }
}

// The money goal latches: 4999 misses 5000, 5000 meets it, and a later 0 leaves it met. A building
// goal follows the current number instead, so the removal takes type 3 from 2 back to 1 and the
// goal opens again.
const std::vector<sTargetsCase> kCases = {
    {"money goal: reached once, kept after a fall", 5000, 0, 0, 0, 0, 0, 1, false,
     {{MONEY, 4999, 0, false, true}, {MONEY, 5000, 0, true, true}, {MONEY, 0, 0, true, true}}},
    {"two houses of type 3: a removal undoes the goal", 0, 3, 2, 0, 0, 0, 1, false,
     {{ADD, 3, 0, false, true}, {ADD, 3, 0, true, true}, {REMOVE, 3, 0, false, true}}},
    {"rank 2 at least: rank 3 counts", 0, 0, 0, 4, 1, 2, 1, false,
     {{UPGRADE_AT_LEAST, 4, 3, true, true}}},
    {"rank 2 exactly: rank 3 does not count, rank 2 does", 0, 0, 0, 4, 1, 2, 1, false,
     {{UPGRADE, 4, 3, false, false}, {UPGRADE, 4, 2, true, true}}},
    {"no goal at all: met at once", 0, 0, 0, 0, 0, 0, 0, true, {{ADD, 5, 0, true, true}}},
    {"upgrade goal on type 12 only: the houses' check ignores it", 0, 0, 0, 12, 1, 1, 1, false,
     {{UPGRADE, 12, 0, false, true}, {UPGRADE, 12, 1, true, true}}},
};

} // namespace

TEST(MapTargets, GoalsAreMetAsTheMissionProgresses)
{
    for (const sTargetsCase& c : kCases) {
        SCOPED_TRACE(c.mName);
        cMapTargets t = makeTargets(c);
        EXPECT_EQ(t.GetGoalsCount(), c.mGoalsCount);
        EXPECT_EQ(t.AreAllGoalsMet(), c.mAllMetAtStart);
        for (size_t i = 0; i < c.mSteps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            apply(t, c.mSteps[i]);
            EXPECT_EQ(t.AreAllGoalsMet(), c.mSteps[i].mAllMet);
            EXPECT_EQ(t.AreUpgradeGoalsMet(), c.mSteps[i].mHouseUpgradesMet);
        }
    }
}

TEST(MapTargets, GoalsCountAddsMoneyBuildingAndUpgradeGoals)
{
    cMapTargets t;
    t.Clear();
    t.mMoneyGoal = 100;
    t.mHasMoneyGoal = true;
    t.SetBuildingGoal(1, 2);
    t.SetBuildingGoal(17, 1);
    // Type 1 now has a building goal and an upgrade goal, which count apart: money, buildings of
    // types 1 and 17, and this one make 4.
    t.SetUpgradeGoal(1, 1, 2);
    t.SetBuildingGoal(5, 0); // a goal of 0 is no goal
    EXPECT_EQ(t.GetGoalsCount(), 4);

    int required = -1, reached = -1;
    t.OnBuildingAdded(1);
    t.GetGoal(1, GOAL_KIND_BUILDINGS, required, reached);
    EXPECT_EQ(required, 2);
    EXPECT_EQ(reached, 1);
    t.GetGoal(1, GOAL_KIND_UPGRADES, required, reached);
    // The number of upgrades wanted, not their rank, which GetUpgradeRank gives as 2.
    EXPECT_EQ(required, 1);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(t.GetUpgradeRank(1), 2);
    // Another kind leaves the outs alone.
    required = reached = -7;
    t.GetGoal(1, 2, required, reached);
    EXPECT_EQ(required, -7);
    EXPECT_EQ(reached, -7);
}

TEST(MapTargets, ATypeOutside1To18IsReportedAndChangesNothing)
{
    cMapTargets t;
    t.Clear();
    t.SetBuildingGoal(18, 1);
    const cMapTargets before = t;
    for (int type : {0, 19}) {
        SCOPED_TRACE(type);
        cReportCapture reports;
        int required = -1, reached = -1;
        t.SetBuildingGoal(type, 3);
        t.SetUpgradeGoal(type, 3, 1);
        t.OnBuildingAdded(type);
        t.OnBuildingRemoved(type);
        t.OnUpgrade(type, 1, true);
        t.GetGoal(type, GOAL_KIND_BUILDINGS, required, reached);
        EXPECT_EQ(t.GetUpgradeRank(type), 0);
        // Seven calls above take the bad type, GetUpgradeRank included, and the list must hold one
        // report for each.
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>(7, "isBuildingDBG( building )"));
        EXPECT_EQ(required, -1);
        EXPECT_EQ(reached, -1);
    }
    EXPECT_EQ(std::memcmp(&before, &t, sizeof t), 0);
}

TEST(MapTargets, InitReadsTheMissionOfTheGivenMode)
{
    cMapsManager maps{fixtureBuilding};
    {
        // The inner scope ends the capture after loading, so it doesn't swallow reports from Init.
        cReportCapture loadReports; // the fixture's bad rows
        maps.LoadFile(tableFixture("balance_arcade.csv").c_str(), GAME_MODE_ARCADE);
        maps.LoadFile(tableFixture("balance_casual.csv").c_str(), GAME_MODE_CASUAL);
    }
    cMapTargets t;
    t.mMoneyGoal = 0;
    t.Clear();
    t.Init(1, 2, GAME_MODE_ARCADE, maps);
    EXPECT_EQ(maps.GameMode(), GAME_MODE_ARCADE);
    EXPECT_EQ(t.mMoneyGoal, 500);
    EXPECT_TRUE(t.mHasMoneyGoal);
    EXPECT_EQ(t.mRequiredBuildings[18 - 1], 4);
    EXPECT_EQ(t.mRequiredUpgrades[4 - 1], 3);
    EXPECT_EQ(t.GetUpgradeRank(4), 2);
    // Money, buildings of type 18 and upgrades of type 4.
    EXPECT_EQ(t.GetGoalsCount(), 3);
    EXPECT_FALSE(t.AreAllGoalsMet());

    t.Clear();
    t.Init(1, 2, GAME_MODE_CASUAL, maps);
    EXPECT_EQ(maps.GameMode(), GAME_MODE_CASUAL);
    EXPECT_EQ(t.mMoneyGoal, 800);
    // The arcade goals for types 18 and 4 must be gone, so money alone decides.
    EXPECT_EQ(t.GetGoalsCount(), 1);
    t.OnMoneyChanged(800);
    EXPECT_TRUE(t.AreAllGoalsMet());
}
