// The arithmetic of a mission's end: the time limit after losses, the statistics figures, what
// the profile keeps of them, and the service amounts a level gives and takes back.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "level/levelend.h"
#include "level/levelservices.h"
#include "player/playerservices.h"
#include "player/profile_env.h"
#include "support/file_text.h"
#include "tables/upgradesmanager.h"

namespace {

// The arithmetic is checked at two depths. levelTimeAfterLosses and levelEndFigures are called
// with plain numbers, with a null profile where nothing earlier counts. The tests that store or
// read totals and loss counts first call SelectAnna and then work on the fixture's mProfile. The
// service rules run on a local cPlayerServices and tables written into mRoot, so they need no
// selected player.
class LevelEndFigures : public ProfileEnv {
protected:
    void SelectAnna()
    {
        mProfile.setPlayerName(u"Anna");
        mProfile.Load();
    }
    // The bonus rate of 0.01 per millisecond left keeps the sums easy to follow: 200000 ms left
    // give a bonus of 2000. The mode stays at the default of sLevelEndInput, and a test that needs
    // another one sets mMode on the result.
    static sLevelEndInput Input(int level, int mission, int levelTime, int elapsed, int money, int buildings)
    {
        sLevelEndInput in;
        in.mLevel = level;
        in.mMission = mission;
        in.mLevelTime = levelTime;
        in.mElapsed = elapsed;
        in.mMoney = money;
        in.mBuildings = buildings;
        in.mMoneyForBonusTime = 0.01f;
        return in;
    }
};

} // namespace

TEST_F(LevelEndFigures, TheLevelTimeGrowsWithEachLossWithinAnInt)
{
    // Each loss adds mFactor percent of the base time, without compounding: 300000 with 2 losses
    // at 10 gives 300000 + 60000. In the third case 600000 * 255 * 50 is 7650000000, so the
    // multiplication needs a type wider than 32 bits although its result fits an int.
    const struct {
        int mTime, mLosses, mFactor, mExpected;
    } cases[] = {
        {300000, 2, 10, 360000},        // the example
        {300000, 0, 10, 300000},        // no loss
        {600000, 255, 50, 77100000},    // the product passes 32 bits, the result does not
        {2000000000, 255, 50, INT_MAX}, // the result would: clamped
        {5, 1, 10, 6},                  // 0.5 rounds up
        {333, 1, 10, 366},              // 33.3 rounds down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTime);
        EXPECT_EQ(levelTimeAfterLosses(c.mTime, c.mLosses, c.mFactor), c.mExpected);
    }
}

TEST_F(LevelEndFigures, HalfASecondLeftCountsAsOneSecondWithItsBonus)
{
    // 500 ms remain, yet the bonus and the share are both taken from the counted 1000 ms, not from
    // the raw remainder. The money total is the money, one unit for each second left and the
    // bonus: 700 + 1 + 10.
    const sLevelEndFigures f = levelEndFigures(Input(0, 0, 300000, 299500, 700, 3), nullptr);
    EXPECT_EQ(f.mTimeLeft, 1000);
    EXPECT_EQ(f.mBonus, 10);
    EXPECT_FLOAT_EQ(f.mTimeShare, 1000.0f / 300000.0f);
    EXPECT_EQ(f.mMoneyTotal, 700 + 1 + 10);
    EXPECT_EQ(f.mBuildingsTotal, 3);
    // Time run out (a loss) counts the same second.
    EXPECT_EQ(levelEndFigures(Input(0, 0, 300000, 300025, 0, 0), nullptr).mTimeLeft, 1000);
    // Whole seconds stay as they are: 300000 - 100000 leaves 200000 ms, which is 200 for the
    // seconds and 2000 for the bonus.
    const sLevelEndFigures g = levelEndFigures(Input(0, 0, 300000, 100000, 0, 0), nullptr);
    EXPECT_EQ(g.mTimeLeft, 200000);
    EXPECT_EQ(g.mBonus, 2000);
    EXPECT_EQ(g.mMoneyTotal, 200 + 2000);
}

TEST_F(LevelEndFigures, PreviousTotalsAreThoseOfTheMissionBefore)
{
    SelectAnna();
    mProfile.SetMoneyTotal(2, 2, 5000);
    mProfile.SetBuildingsTotal(2, 2, 7);
    mProfile.SetMoneyTotal(2, 0, 1000);
    mProfile.SetBuildingsTotal(2, 0, 2);
    // This total belongs to the very first mission itself. The 0/0 case expects 0, so it fails if
    // a mission's own stored total is taken for the previous one.
    mProfile.SetMoneyTotal(0, 0, 300);
    const struct {
        int mLevel, mMission, mMode, mPrevMoney, mPrevBuildings;
    } cases[] = {
        {0, 0, GAME_MODE_ARCADE, 0, 0},    // none before the first
        {3, 0, GAME_MODE_ARCADE, 5000, 7}, // level 2 mission 2
        {2, 1, GAME_MODE_ARCADE, 1000, 2}, // level 2 mission 0
        {2, 1, GAME_MODE_CASUAL, 0, 2},    // money totals are kept per mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mLevel) + "/" + std::to_string(c.mMission));
        // Nothing has elapsed of the 100000 ms, so every case earns 100 for the seconds and 1000
        // for the bonus on top of its money of 50. Level 3 mission 0 thus ends at 50 + 100 + 1000
        // + 5000 = 6150.
        sLevelEndInput in = Input(c.mLevel, c.mMission, 100000, 0, 50, 1);
        in.mMode = c.mMode;
        const sLevelEndFigures f = levelEndFigures(in, &mProfile);
        EXPECT_EQ(f.mPrevMoney, c.mPrevMoney);
        EXPECT_EQ(f.mPrevBuildings, c.mPrevBuildings);
        EXPECT_EQ(f.mMoneyTotal, 50 + 100 + 1000 + c.mPrevMoney);
        EXPECT_EQ(f.mBuildingsTotal, 1 + c.mPrevBuildings);
    }
    // Without a profile there is nothing before.
    EXPECT_EQ(levelEndFigures(Input(3, 0, 100000, 0, 0, 0), nullptr).mPrevMoney, 0);
}

TEST_F(LevelEndFigures, LossCountsClearOnAWinAndGrowOnALoss)
{
    struct sCount {
        int mLevel, mMission, mExpected;
    };
    const struct {
        const char* mName;
        int mLevel, mMission;
        bool mIsWin;
        // Only the missions listed are checked. Each list pairs the counts that must change with
        // neighbours that must keep their 3, so clearing too much fails as well as clearing too
        // little.
        std::vector<sCount> mCounts; // every count starts at 3
    } cases[] = {
        {"win: this and the next mission", 2, 1, true, {{2, 1, 0}, {2, 2, 0}, {2, 0, 3}, {3, 0, 3}}},
        {"win of mission 2: mission 0 of the next level", 2, 2, true, {{2, 2, 0}, {3, 0, 0}, {3, 1, 3}}},
        {"loss: one more", 2, 1, false, {{2, 1, 4}, {2, 2, 3}}},
        {"win of the last mission: nothing after it", 8, 2, true, {{8, 2, 0}, {8, 0, 3}, {8, 1, 3}}},
    };
    SelectAnna();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        {
            // All counts go back to 3 before each case, since the cases share one profile and the
            // one before has changed some. The block ends the batch's lifetime before
            // storeLevelEnd runs.
            cProfileBatch batch(mStore);
            for (int level = 0; level < LEVEL_MAX; ++level)
                for (int mission = 0; mission < MISSION_MAX; ++mission)
                    mProfile.SetNumOfLose(level, mission, 3);
        }
        storeLevelEnd(mProfile, c.mLevel, c.mMission, c.mIsWin, sLevelEndFigures{});
        for (const sCount& n : c.mCounts)
            EXPECT_EQ(mProfile.GetNumOfLose(n.mLevel, n.mMission), n.mExpected) << n.mLevel << "/" << n.mMission;
    }
}

TEST_F(LevelEndFigures, TheBookkeepingReplacesTheProfileOnce)
{
    SelectAnna();
    mProfile.SetNumOfLose(4, 1, 2);
    // The watch starts after the loss count of 2 is stored, so that write is not counted. If the
    // watch does not work, the count would prove nothing and the test stops.
    cProfileWrites writes(mStore.Dir());
    ASSERT_TRUE(writes.Works());
    sLevelEndFigures f;
    f.mMoneyTotal = 123456;
    f.mBuildingsTotal = 42;
    storeLevelEnd(mProfile, 4, 1, false, f);
    // Three values change here, the money total, the buildings total and the loss count, but the
    // file may be replaced only once.
    EXPECT_EQ(writes.Count(), 1);
    // What was stored reads back from the file.
    mCache.FreeAll();
    // With the cache emptied, these reads have to come from the file. The loss turned the stored
    // count of 2 into 3.
    EXPECT_EQ(mProfile.GetMoneyTotal(GAME_MODE_ARCADE, 4, 1), 123456);
    EXPECT_EQ(mProfile.GetBuildingsTotal(4, 1), 42);
    EXPECT_EQ(mProfile.GetNumOfLose(4, 1), 3);
}

namespace {

// Stock caps 2, 4, 6, 8, 10 at ranks 0..4 for every item; level 0 gives service 1 three, service 3
// one, furniture 1 two and nothing else.
std::string upgradeTable(bool stock)
{
    std::string text = stock ? "ITEM;RANK0;RANK1;RANK2;RANK3;RANK4\n"
                             : "ITEM;LEVEL1;LEVEL2;LEVEL3;LEVEL4;LEVEL5;LEVEL6;LEVEL7;LEVEL8;LEVEL9\n";
    for (int row = 0; row < UPGRADE_SERVICES_MAX + UPGRADE_FURNITURE_MAX; ++row) {
        text += "ITEM" + std::to_string(row);
        if (stock) {
            text += ";2;4;6;8;10\n";
            continue;
        }
        // Service rows come first and furniture follows, so row 0 is service 1, row 2 is service 3
        // and row UPGRADE_SERVICES_MAX is furniture 1. The 9s fill the other levels' columns, so
        // an amount read from the wrong column differs from what the cases expect.
        const int level0 = row == 0 ? 3 : row == 2 ? 1 : row == UPGRADE_SERVICES_MAX ? 2 : 0;
        text += ";" + std::to_string(level0) + ";9;9;9;9;9;9;9;9\n";
    }
    return text;
}

// Services 1, 2, 3, furniture 1, 2 and service 10, which no level rule touches.
struct sStock {
    int mS1, mS2, mS3, mF1, mF2, mS10;
};

void setStock(cPlayerServices& s, const sStock& v)
{
    s.SetService(1, v.mS1);
    s.SetService(2, v.mS2);
    s.SetService(3, v.mS3);
    s.SetFurniture(1, v.mF1);
    s.SetFurniture(2, v.mF2);
    s.SetService(10, v.mS10);
}

sStock stockOf(const cPlayerServices& s)
{
    // The braces fill sStock in the order its fields are declared, so a reordered field needs the
    // same change here and in the case tables.
    return {s.GetService(1), s.GetService(2), s.GetService(3), s.GetFurniture(1), s.GetFurniture(2),
            s.GetService(10)};
}

} // namespace

TEST_F(LevelEndFigures, LevelServicesAreGivenAddedCappedAndTakenBack)
{
    const std::string stockFile = mRoot + "/stock.csv";
    const std::string amountFile = mRoot + "/amount.csv";
    writeAll(stockFile, upgradeTable(true));
    writeAll(amountFile, upgradeTable(false));
    cUpgradeManager upgrades;
    upgrades.LoadFile(stockFile.c_str(), UPGRADE_SCRIPT_STOCK, GAME_MODE_ARCADE);
    upgrades.LoadFile(amountFile.c_str(), UPGRADE_SCRIPT_AMOUNT, GAME_MODE_ARCADE);

    enum eRule { GIVE, ADD, WAREHOUSE, TAKE_BACK };
    const struct {
        const char* mName;
        eRule mRule;
        int mRank;
        // With rank 0 the cap is that of rank 1, which is 4: service 1 goes 2 + 3 = 5, cut to 4.
        // The warehouse adds its fixed 2 instead of the level's amount, and only to items the
        // level gives: at rank 1 the cap is 6, so service 3 goes 5 + 2 = 7, cut to 6. Giving
        // overwrites what was there, and taking back 3 from 1 stops at 0.
        sStock mBefore, mAfter;
    } cases[] = {
        {"give: the level's amounts", GIVE, 0, {7, 7, 7, 7, 7, 5}, {3, 0, 1, 2, 0, 5}},
        {"add: capped at rank + 1", ADD, 0, {2, 1, 0, 3, 1, 5}, {4, 1, 1, 4, 1, 5}},
        {"add: a higher rank, a higher cap", ADD, 2, {2, 1, 0, 3, 1, 5}, {5, 1, 1, 5, 1, 5}},
        {"warehouse: only what the level gives", WAREHOUSE, 1, {1, 1, 5, 0, 0, 5}, {3, 1, 6, 2, 0, 5}},
        {"warehouse of rank -1: the cap of rank 0", WAREHOUSE, -1, {1, 1, 0, 1, 0, 5}, {2, 1, 2, 2, 0, 5}},
        {"take back: never below 0", TAKE_BACK, 0, {1, 4, 5, 1, 3, 5}, {0, 4, 4, 0, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        cPlayerServices s;
        setStock(s, c.mBefore);
        // The rank in a GIVE or TAKE_BACK row is not used, as those two calls take only the level.
        switch (c.mRule) {
        case GIVE: GiveLevelServices(s, 0, upgrades); break;
        case ADD: AddLevelServices(s, c.mRank, 0, upgrades); break;
        case WAREHOUSE: AddWarehouseServices(s, c.mRank, 0, 2, upgrades); break;
        case TAKE_BACK: TakeBackLevelServices(s, 0, upgrades); break;
        }
        const sStock got = stockOf(s);
        EXPECT_EQ(got.mS1, c.mAfter.mS1);
        EXPECT_EQ(got.mS2, c.mAfter.mS2);
        EXPECT_EQ(got.mS3, c.mAfter.mS3);
        EXPECT_EQ(got.mF1, c.mAfter.mF1);
        EXPECT_EQ(got.mF2, c.mAfter.mF2);
        EXPECT_EQ(got.mS10, c.mAfter.mS10);
    }
}
