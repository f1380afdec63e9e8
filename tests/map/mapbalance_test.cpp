#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "map/mapsmanager.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "tables/table_fixtures.h"

namespace {

class MapBalance : public ::testing::Test {
protected:
    void SetUp() override
    {
        cReportCapture rc;
        mTable.LoadFile(tableFixture("balance_arcade.csv").c_str(), GAME_MODE_ARCADE);
        mTable.LoadFile(tableFixture("balance_casual.csv").c_str(), GAME_MODE_CASUAL);
        mLoadReports = rc.Exprs();
    }
    cMapsManager mTable{fixtureBuilding};
    std::vector<std::string> mLoadReports;
};

TEST_F(MapBalance, LevelMissionIsOneBasedAndBadPairsDropTheirRow)
{
    // 10|1 and 1|4 are reported; 2|3 and 9|3 load.
    EXPECT_EQ(mLoadReports, std::vector<std::string>(2, "check( mLevel, mMission )"));
    const sMapInfo& info = mTable.Info(1, 2);
    EXPECT_EQ(info.mGoalMoney, 500); // Goal_Money: exact titles ignore case
    EXPECT_EQ(info.mTime, 300000);
    EXPECT_TRUE(info.mIsThunder);    // "7"
    EXPECT_EQ(info.mGoalOrder[1], 5);
    EXPECT_EQ(info.mBrokePeriodMin[BROKE_KIND_SERVICE], 1234);
    EXPECT_EQ(info.mBrokeTimeout[BROKE_KIND_NORMAL], 77);
    EXPECT_FLOAT_EQ(info.mPopupMoneyDecreaseFactor, 0.5f);
    EXPECT_EQ(mTable.Info(8, 2).mGoalMoney, 333);
    // The dropped rows wrote nowhere: (0, 0) and the last good records keep their values.
    EXPECT_EQ(mTable.Info(0, 0).mGoalMoney, 0);
    EXPECT_EQ(mTable.Info(0, 0).mTime, 0);
    EXPECT_EQ(mTable.Info(8, 2).mTime, 0); // ";5" is ignored
}

TEST_F(MapBalance, PerBuildingColumnsUseTheirPrefixAndId)
{
    EXPECT_TRUE(mTable.IsAvailable(1, 2, 2));
    EXPECT_FALSE(mTable.IsAvailable(1, 2, 1));
    EXPECT_EQ(mTable.GetGoalUpgradeRank(1, 2, 4), 2);
    EXPECT_EQ(mTable.GetGoalUpgrade(1, 2, 4), 3);
    EXPECT_EQ(mTable.GetGoal(1, 2, 18), 4);
    EXPECT_EQ(mTable.GetGoal(1, 2, 4), 0);  // not taken by the longer prefixes
    EXPECT_EQ(mTable.GetGoal(1, 2, 3), 0);  // goal_HOUSE3: prefixes keep case
    EXPECT_TRUE(mTable.IsAskResourceUpgrade(1, 2, 5));
    EXPECT_FALSE(mTable.IsAskUpgrade(1, 2, 5));
    EXPECT_TRUE(mTable.IsAskUpgrade(8, 2, 5));
    EXPECT_FALSE(mTable.IsAskResourceUpgrade(8, 2, 5));
}

TEST_F(MapBalance, FactorDefaultsToOneAndThunderNeedsNonZero)
{
    // Row 9|3 has an empty factor cell; the casual file has no factor column at all.
    EXPECT_FLOAT_EQ(mTable.Info(8, 2).mPopupMoneyDecreaseFactor, 1.0f);
    EXPECT_FALSE(mTable.Info(8, 2).mIsThunder);
    mTable.SetGameMode(GAME_MODE_CASUAL);
    EXPECT_FLOAT_EQ(mTable.Info(1, 2).mPopupMoneyDecreaseFactor, 1.0f);
    EXPECT_FLOAT_EQ(mTable.Info(0, 0).mPopupMoneyDecreaseFactor, 1.0f);
}

TEST_F(MapBalance, ModeSwitchesEveryQuery)
{
    EXPECT_EQ(mTable.Info(1, 2).mGoalMoney, 500);
    EXPECT_TRUE(mTable.IsAvailable(1, 2, 2));
    mTable.SetGameMode(GAME_MODE_CASUAL);
    EXPECT_EQ(mTable.Info(1, 2).mGoalMoney, 800);
    EXPECT_EQ(mTable.Info(1, 2).mRentAskPeriod, 15000);
    EXPECT_FALSE(mTable.IsAvailable(1, 2, 2));
    mTable.SetGameMode(GAME_MODE_ARCADE);
    EXPECT_EQ(mTable.Info(1, 2).mRentAskPeriod, 0);
}

TEST_F(MapBalance, BadQueriesAreReportedAndGiveZero)
{
    cReportCapture rc;
    EXPECT_EQ(mTable.Info(9, 0).mGoalMoney, 0);
    EXPECT_EQ(mTable.GetGoal(0, 3, 1), 0);
    EXPECT_FALSE(mTable.IsAvailable(9, 2, 2));
    EXPECT_FLOAT_EQ(mTable.Info(1, 3).mPopupMoneyDecreaseFactor, 1.0f);
    EXPECT_EQ(mTable.GetBrokePeriodMin(9, 0, 0), 0);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(5, "check( level, mission )"));
    rc.Clear();

    // A bad building or kind: reported, and the value of building 1 or kind 0.
    EXPECT_FALSE(mTable.IsAvailable(1, 2, 19));
    EXPECT_EQ(mTable.GetBrokePeriodMin(1, 2, 2), 0);
    EXPECT_EQ(mTable.GetBrokePeriodMin(1, 2, 1), 1234);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"isBuildingDBG( building )", "!\"ARRAY OUT OF BOUNDS!\"",
                                                    "!\"ARRAY OUT OF BOUNDS!\""}));
}

TEST(MapBalanceCursor, CellsFollowTheCursorOfTheRowBefore)
{
    cMapsManager table(fixtureBuilding);
    cReportCapture rc;
    table.LoadFile(tableFixture("balance_cursor.csv").c_str(), GAME_MODE_ARCADE);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"check( mLevel, mMission )"});
    // GOAL_MONEY stands before LEVEL_MISSION, so each value lands in the record of the row before;
    // the 400 after the bad 10|1 is dropped.
    EXPECT_EQ(table.Info(0, 0).mGoalMoney, 200);
    EXPECT_EQ(table.Info(1, 0).mGoalMoney, 300);
    EXPECT_EQ(table.Info(2, 0).mGoalMoney, 500);
    EXPECT_EQ(table.Info(2, 1).mGoalMoney, 0);
}

TEST(MapBalanceCursor, UnknownIdAndGoalOrderFallToTheFirstSlot)
{
    cMapsManager table(fixtureBuilding);
    cReportCapture rc;
    table.LoadFile(tableFixture("balance_bad_titles.csv").c_str(), GAME_MODE_ARCADE);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"CAN'T FIND BUILDING BY ID!\"", "isBuildingDBG( building )",
                                                    "!\"ARRAY OUT OF BOUNDS!\"", "!\"ARRAY OUT OF BOUNDS!\""}));
    EXPECT_EQ(table.GetGoal(0, 0, 1), 6);
    EXPECT_EQ(table.Info(0, 0).mGoalOrder[0], 8);
}

// The level, the mission and a GOAL_ORDER number become indexes one down, so INT_MIN is held off;
// values are held at the int range. Each held number is reported.
TEST(MapBalanceCursor, NumbersPastTheirRangeAreHeldWithAReport)
{
    const std::string file = makeTempDir("balance-range") + "/balance.csv";
    writeAll(file, "LEVEL_MISSION;GOAL_MONEY;TIME;GOAL_ORDER-2147483648\n"
                   "-2147483648|1;1;1;1\n"
                   "1|-2147483648;2;2;2\n"
                   "1|1;99999999999;-99999999999;7\n");
    cMapsManager table(fixtureBuilding);
    cReportCapture rc;
    table.LoadFile(file.c_str(), GAME_MODE_ARCADE);
    const std::string range = "number out of range";
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{range, "check( mLevel, mMission )", range,
                                                    "check( mLevel, mMission )", range, range, range,
                                                    "!\"ARRAY OUT OF BOUNDS!\""}));
    const sMapInfo& info = table.Info(0, 0);
    EXPECT_EQ(info.mGoalMoney, INT_MAX);
    EXPECT_EQ(info.mTime, INT_MIN);
    EXPECT_EQ(info.mGoalOrder[0], 7); // the index wraps, so the array gives the first slot
}

TEST(MapBalanceCurrent, HoldsTheLevelBeingPlayed)
{
    cMapsManager table(fixtureBuilding);
    EXPECT_EQ(table.CurrentLevel(), 0u);
    table.SetCurrent(8, 2);
    EXPECT_EQ(table.CurrentLevel(), 8u);
    EXPECT_EQ(table.CurrentMission(), 2u);
    cReportCapture rc;
    table.SetCurrent(9, 0);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"check( level, mission )"});
    EXPECT_EQ(table.CurrentLevel(), 8u);
    EXPECT_EQ(table.CurrentMission(), 2u);
}

TEST(MapBalanceCurrent, FreeQueriesReadTheSingletonInItsMode)
{
    // Before loading every query sees zeros and the factor 1.0.
    EXPECT_EQ(getMissionGoalMoney(0, 0), 0);
    EXPECT_FLOAT_EQ(getMissionPopupMoneyDecreaseFactor(8, 2), 1.0f);
    setCurrentLevelMission(3, 1);
    EXPECT_EQ(getCurrentLevel(), 3u);
    EXPECT_EQ(getCurrentMission(), 1u);
    setCurrentLevelMission(0, 0);
}

} // namespace
