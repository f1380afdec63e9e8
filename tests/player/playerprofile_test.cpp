/*
 * Checks how a player profile is read from, reset in and written to its own section of the INI
 * store. A test usually names the player with setPlayerName and then calls Load, since without a
 * name nothing is read or written. Most state lives in memory until Save, but losses, totals and
 * level purchases go to the store through their own calls, under keys built from mode, level and
 * mission. Tests of stored values write the text first and use a new profile per case; others
 * count file writes or compare the text byte for byte.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "player/debugflags.h"
#include "engine/snd/snd.h"
#include "player/profile_env.h"

namespace {

using PlayerProfileTest = ProfileEnv;

// One '0' per tip flag: the value a profile saves when no tip is set.
const std::string kZeros81(81, '0');

// Builds the section a first Load creates. New keys are inserted right below the header, so the
// text shows them in reverse order of writing: main_name, written first, comes last.
std::string freshAnna()
{
    std::string text = "[Anna]\r\n"
                       "main_casual_levelMax=0\r\n"
                       "main_casual_level=0\r\n"
                       "main_arcade_levelMax=0\r\n"
                       "main_arcade_level=0\r\n"
                       "main_version=3\r\n"
                       "main_musicVol=0.700000\r\n"
                       "main_soundVol=0.800000\r\n"
                       "main_mode=0\r\n"
                       "main_tipsOn=1\r\n"
                       "main_tips=" + kZeros81 + "\r\n";
    // For the same reason casual stands above arcade and level 8 above level 0. Two modes with
    // nine levels give 18 mission lines.
    for (const char* mode : {"casual", "arcade"})
        for (int level = 8; level >= 0; --level)
            text += "main_" + std::string(mode) + "_level" + std::to_string(level) +
                    "_mission=0\r\n";
    return text + "main_name=Anna\r\n";
}

TEST_F(PlayerProfileTest, NewPlayerSectionIsWrittenByteForByteInOneSave)
{
    cProfileWrites writes(mStore.Dir());
    // Stops the test if writes can't be counted, as the counts below would then mean nothing.
    ASSERT_TRUE(writes.Works());
    // Starts both categories at 1.0, so the 0.8 for sound and 0.7 for music seen later can have
    // come only from loading the profile.
    sndSetCategoryVolume(1.0f, 0);
    sndSetCategoryVolume(1.0f, 1);
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    EXPECT_EQ(Profile(), freshAnna());
    // Naming the player and loading write more than two dozen keys, yet the file is replaced once.
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_FLOAT_EQ(sndGetCategoryVolume(0), 0.8f);
    EXPECT_FLOAT_EQ(sndGetCategoryVolume(1), 0.7f);
    // Loading it again reads it and changes nothing.
    mProfile.Load();
    EXPECT_EQ(Profile(), freshAnna());
}

// One stored key of a version-3 profile and what it reads as.
struct sKeyCase {
    const char* mKey;
    const char* mText;
    // Returns double so that integers, flags and volumes fit the same table; the largest money
    // value, 881200000, is still exact in a double.
    std::function<double(cPlayerProfile&)> mRead;
    double mExpected;
};

TEST_F(PlayerProfileTest, StoredKeysReadWithTheirRanges)
{
    auto mode = [](cPlayerProfile& p) { return p.GetMode(); };
    auto level = [](cPlayerProfile& p) { return p.GetCurrentLevel(); };
    auto levelMax = [](cPlayerProfile& p) { return p.GetLevelMax(0); };
    auto casualMax = [](cPlayerProfile& p) { return p.GetLevelMax(1); };
    auto mission3 = [](cPlayerProfile& p) { return p.GetMission(3); };
    auto tipsOn = [](cPlayerProfile& p) { return p.IsTipsOn() ? 1 : 0; };
    auto sound = [](cPlayerProfile& p) { return p.GetSoundVolume(); };
    auto music = [](cPlayerProfile& p) { return p.GetMusicVolume(); };
    // Losses are looked up for the current mode, which is arcade here because main_mode is
    // missing. The totals below take the mode as their first argument instead.
    auto losses = [](cPlayerProfile& p) { return p.GetNumOfLose(2, 1); };
    auto buildings = [](cPlayerProfile& p) { return p.GetBuildingsTotal(0, 0); };
    auto money = [](cPlayerProfile& p) { return p.GetMoneyTotal(1, 8, 2); };
    // Load does not bring in purchases, so they are fetched for level 1, mission 0 first. Keys
    // count from 0 and ids from 1: service8 holds id 9, as furniture29 holds id 30.
    auto service9 = [](cPlayerProfile& p) {
        p.LoadLevelPurchases(1, 0);
        return p.GetPlayerServices().GetService(9);
    };
    auto furniture30 = [](cPlayerProfile& p) {
        p.LoadLevelPurchases(1, 0);
        return p.GetPlayerServices().GetFurniture(30);
    };
    // Most pairs sit on both sides of a limit. A number out of range is not clamped but replaced
    // by the default: level 8 is kept and 9 reads as 0, and a sound volume of 1.5 becomes 0.8
    // rather than 1. The furthest mission goes up to 27, nine levels of three missions.
    const std::vector<sKeyCase> cases = {
        {"main_mode", "1", mode, 1},
        {"main_mode", "2", mode, 0},
        {"main_arcade_level", "8", level, 8},
        {"main_arcade_level", "9", level, 0},
        {"main_arcade_levelMax", "27", levelMax, 27},
        {"main_arcade_levelMax", "28", levelMax, 0},
        {"main_casual_levelMax", "5", casualMax, 5},
        {"main_arcade_level3_mission", "3", mission3, 3},
        {"main_arcade_level3_mission", "4", mission3, 0},
        {"main_arcade_level3_mission", "-1", mission3, 0},
        {"main_tipsOn", "0", tipsOn, 0},
        {"main_tipsOn", "2", tipsOn, 1},
        {"main_soundVol", "0.250000", sound, 0.25},
        {"main_soundVol", "1.5", sound, 0.8},
        {"main_musicVol", "-0.5", music, 0.7},
        {"main_arcade_numOfLoosel2m1", "255", losses, 255},
        {"main_arcade_numOfLoosel2m1", "256", losses, 0},
        {"main_arcade_buildingsTotal0m0", "99999", buildings, 99999},
        {"main_arcade_buildingsTotal0m0", "100000", buildings, 0},
        {"main_casual_moneyTotal8m2", "20000000", money, 20000000},
        {"main_casual_moneyTotal8m2", "881200000", money, 881200000},
        {"main_casual_moneyTotal8m2", "881200001", money, 0},
        {"main_arcade_l1m0service8", "255", service9, 255},
        {"main_arcade_l1m0service8", "256", service9, 0},
        {"main_arcade_l1m0furniture29", "7", furniture30, 7},
    };
    for (const sKeyCase& c : cases) {
        // The section holds the version and the one key under test, so everything else has to fall
        // back to its default.
        SetProfile(std::string("[Anna]\r\nmain_version=3\r\n") + c.mKey + "=" + c.mText + "\r\n");
        cPlayerProfile profile(&mStore, mSounds.c_str(), mBalance.c_str());
        // Another player's volumes must not survive a missing key.
        profile.SetSoundVolume(0.1f);
        profile.SetMusicVolume(0.1f);
        profile.setPlayerName(u"Anna");
        profile.Load();
        EXPECT_NEAR(c.mRead(profile), c.mExpected, 1e-6) << c.mKey << "=" << c.mText;
        if (std::string(c.mKey) != "main_soundVol") {
            EXPECT_FLOAT_EQ(profile.GetSoundVolume(), 0.8f) << c.mKey;
        }
        if (std::string(c.mKey) != "main_musicVol") {
            EXPECT_FLOAT_EQ(profile.GetMusicVolume(), 0.7f) << c.mKey;
        }
    }
}

TEST_F(PlayerProfileTest, OtherVersionIsResetWithoutMessageAndSavedAsThree)
{
    // An older, a newer, an empty and a non-numeric version are treated alike: progress goes back
    // to the defaults.
    for (const char* version : {"2", "4", "", "abc"}) {
        SetProfile(std::string("[Anna]\r\nmain_version=") + version +
                   "\r\nmain_arcade_level=5\r\nmain_arcade_levelMax=15\r\nmain_mode=1\r\n"
                   "main_arcade_numOfLoosel0m0=4\r\n");
        cPlayerProfile profile(&mStore, mSounds.c_str(), mBalance.c_str());
        profile.setPlayerName(u"Anna");
        profile.Load();
        EXPECT_EQ(profile.GetMode(), 0) << version;
        EXPECT_EQ(profile.GetCurrentLevel(), 0) << version;
        EXPECT_EQ(profile.GetLevelMax(0), 0) << version;
        const std::string text = Profile();
        EXPECT_NE(text.find("main_version=3\r\n"), std::string::npos) << version;
        EXPECT_NE(text.find("main_arcade_level=0\r\n"), std::string::npos) << version;
        EXPECT_EQ(text.find("main_arcade_level=5"), std::string::npos) << version;
        // Keys the save does not write stay as they were.
        EXPECT_EQ(profile.GetNumOfLose(0, 0), 4) << version;
    }
}

TEST_F(PlayerProfileTest, TipsStringsShorterAndLongerThan81)
{
    const struct {
        std::string mStored;
        std::vector<int> mSet;
    } cases[] = {
        {"", {}},
        {"1101", {0, 1, 3}},
        {"x1y1", {1, 3}},
        {std::string(80, '0') + "1", {80}},
        {std::string(80, '0') + "01", {}},      // character 82 is not read
        {std::string(300, '1'), {}},            // all 81 set, checked below
    };
    // Character i of the string is tip i, and just '1' sets it. "1101" sets tips 0, 1 and 3; in
    // "x1y1" the letters count as unset, and a string that ends early leaves the remaining tips
    // unset.
    for (const auto& c : cases) {
        SetProfile("[Anna]\r\nmain_version=3\r\nmain_tips=" + c.mStored + "\r\n");
        cPlayerProfile profile(&mStore, mSounds.c_str(), mBalance.c_str());
        profile.setPlayerName(u"Anna");
        profile.Load();
        std::vector<int> set;
        for (int i = 0; i < TIPS_MAX; ++i)
            if (profile.GetTip(i))
                set.push_back(i);
        // The 300-character case is recognised by its length, since its mSet is left empty instead
        // of listing 81 indexes.
        if (c.mStored.size() == 300) {
            EXPECT_EQ(set.size(), 81u);
        } else {
            EXPECT_EQ(set, c.mSet) << c.mStored;
        }
    }
    // Saving writes exactly 81 flags.
    SetProfile("");
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    mProfile.SetTip(2, true);
    // Index 80 is the last flag, so this covers the end of the saved string.
    mProfile.SetTip(80, true);
    mProfile.SetTipsOn(false);
    mProfile.Save();
    std::string expected = kZeros81;
    expected[2] = expected[80] = '1';
    EXPECT_NE(Profile().find("main_tips=" + expected + "\r\n"), std::string::npos);
    EXPECT_NE(Profile().find("main_tipsOn=0\r\n"), std::string::npos);
}

TEST_F(PlayerProfileTest, ResetTipsFlagClearsTipsOnLoad)
{
    const std::string flags = mRoot + "/debug.ini";
    writeAll(flags, "[main]\r\nmain_ResetTips=1\r\n");
    SetProfile("[Anna]\r\nmain_version=3\r\nmain_tips=111\r\nmain_tipsOn=0\r\n");
    // The flags must be in place before Load, which is where they take effect, and are freed right
    // after it so that they do not reach other tests.
    ReloadDebugFlags(flags.c_str());
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    FreeDebugFlags();
    EXPECT_FALSE(mProfile.GetTip(0));
    // The reset also switches tips back on, although the profile stores main_tipsOn=0.
    EXPECT_TRUE(mProfile.IsTipsOn());
}

TEST_F(PlayerProfileTest, MissionsRaiseTheFurthestMission)
{
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    // The furthest mission is one running number, level * 3 + mission: here 1 * 3 + 2 = 5, and 4 *
    // 3 + 2 = 14 for the next call.
    mProfile.SetMission(1, 2); // 5
    EXPECT_EQ(mProfile.GetLevelMax(0), 5);
    EXPECT_FALSE(mProfile.IsCasualModeOpen()); // opens at 6
    mProfile.SetMission(4, 2);
    EXPECT_EQ(mProfile.GetLevelMax(0), 14);
    // Going back changes the level's own mission but never lowers the furthest one.
    mProfile.SetMission(1, 0);
    EXPECT_EQ(mProfile.GetLevelMax(0), 14);
    EXPECT_EQ(mProfile.GetMission(1), 0);
    // Takes level 4 from mission 2 to 3, one past its last mission index. That gives 4 * 3 + 3 =
    // 15, the same number as the first mission of level 5.
    mProfile.NextMission(4);
    EXPECT_EQ(mProfile.GetMission(4), 3);
    EXPECT_EQ(mProfile.GetLevelMax(0), 15);
    // Progress is kept per mode, so casual has not moved.
    EXPECT_EQ(mProfile.GetLevelMax(1), 0);
    EXPECT_TRUE(mProfile.IsCasualModeOpen());

    // SetLevel starts the level over and saves.
    mProfile.SetMode(1);
    mProfile.SetLevel(6);
    EXPECT_EQ(mProfile.GetCurrentLevel(), 6);
    // Starting level 6 raises the casual mark to 6 * 3 + 0 = 18.
    EXPECT_EQ(mProfile.GetLevelMax(1), 18);
    const std::string text = Profile();
    EXPECT_NE(text.find("main_casual_level=6\r\n"), std::string::npos);
    EXPECT_NE(text.find("main_casual_levelMax=18\r\n"), std::string::npos);
    EXPECT_NE(text.find("main_arcade_level4_mission=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("main_mode=1\r\n"), std::string::npos);

    mProfile.SetMode(0);
    mProfile.SetLevel(2);
    EXPECT_EQ(mProfile.GetMission(2), 0);
    // Level 2 begins at 6, below the 15 already reached, so the mark stays.
    EXPECT_EQ(mProfile.GetLevelMax(0), 15);
    EXPECT_EQ(mProfile.GetFlatMission(8, 2), 26);
}

TEST_F(PlayerProfileTest, BadArgumentsAreReportedAndGoOn)
{
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    cReportCapture rc;
    EXPECT_EQ(mProfile.GetMission(9), 0);
    mProfile.SetNumOfLose(9, 0, 1);   // still written, under l9
    mProfile.SetMoneyTotal(9, 0, 5);  // the totals allow level 9
    mProfile.SetBuildingsTotal(0, 3, 1);
    EXPECT_EQ(mProfile.GetMoneyTotal(2, 0, 0), 0);
    EXPECT_STREQ(cPlayerProfile::GetModeName(-1), "arcade");
    mProfile.SetMode(2);
    // The reports must come in call order: two for the level, one for the mission, three for the
    // mode. SetMoneyTotal with level 9 adds none, and mode -1 fails the same "mode <" check as
    // mode 2.
    const std::vector<std::string> expected = {
        "level < LEVEL_MAX",    "level < LEVEL_MAX",    "mission < MISSION_MAX",
        "mode < GAME_MODE_MAX", "mode < GAME_MODE_MAX", "mode < GAME_MODE_MAX"};
    EXPECT_EQ(rc.Exprs(), expected);
    // The refused mode 2 leaves the previous mode in place.
    EXPECT_EQ(mProfile.GetMode(), 0);
    const std::string text = Profile();
    EXPECT_NE(text.find("main_arcade_numOfLoosel9m0=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("main_arcade_moneyTotal9m0=5\r\n"), std::string::npos);
}

TEST_F(PlayerProfileTest, LossesAreCappedAndTotalsKeepLargeValues)
{
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    mProfile.SetNumOfLose(3, 1, 255);
    EXPECT_EQ(mProfile.GetNumOfLose(3, 1), 255);
    // Setting more than 255 stores 255. This differs from reading: a stored 256 is out of range
    // and comes back as 0.
    mProfile.SetNumOfLose(3, 1, 256);
    EXPECT_EQ(mProfile.GetNumOfLose(3, 1), 255);
    mProfile.SetMoneyTotal(8, 2, 12345678);
    EXPECT_EQ(mProfile.GetMoneyTotal(0, 8, 2), 12345678);
    // The setter wrote under the current mode, arcade, so the casual total for the same mission
    // stays 0.
    EXPECT_EQ(mProfile.GetMoneyTotal(1, 8, 2), 0);
    mProfile.SetBuildingsTotal(8, 2, 77);
    EXPECT_EQ(mProfile.GetBuildingsTotal(8, 2), 77);
}

TEST_F(PlayerProfileTest, PurchasesRoundTrip)
{
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    cPlayerServices& s = mProfile.GetPlayerServices();
    // Amount comes first and id second. Ids 1 and 9 are the ends of the range of services kept
    // with a mission.
    s.AddService(3, 1);
    s.AddService(2, 9);
    s.AddService(4, 10); // not kept with a mission
    s.AddFurniture(5, 1);
    s.AddFurniture(6, 30);
    cProfileWrites writes(mStore.Dir());
    mProfile.SaveLevelPurchases(2, 1);
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_NE(Profile().find("main_arcade_l2m1service8=2\r\n"), std::string::npos);
    EXPECT_NE(Profile().find("main_arcade_l2m1furniture29=6\r\n"), std::string::npos);
    // Key service9 would belong to id 10, which is not stored.
    EXPECT_EQ(Profile().find("service9="), std::string::npos);

    // Bought after the save, so it must be gone after loading: the stored set replaces the stock
    // and is not added to it. Id 10 drops from 4 to 0 in the same way.
    s.AddService(1, 2);
    mProfile.LoadLevelPurchases(2, 1);
    EXPECT_EQ(s.GetService(1), 3);
    EXPECT_EQ(s.GetService(2), 0);
    EXPECT_EQ(s.GetService(9), 2);
    EXPECT_EQ(s.GetService(10), 0);
    EXPECT_EQ(s.GetFurniture(1), 5);
    EXPECT_EQ(s.GetFurniture(30), 6);
    mProfile.LoadLevelPurchases(2, 0); // nothing stored: all clear
    EXPECT_EQ(s.GetService(1), 0);
}

TEST_F(PlayerProfileTest, WithoutANameNothingIsReadOrWritten)
{
    SetProfile("[game.ini]\r\nmain_name=game.ini\r\n");
    {
        // The capture covers Load alone, which reports the missing name.
        cReportCapture rc;
        mProfile.Load();
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"mName[ 0 ] != (u16)'\\0'"});
    }
    mProfile.Save();
    mProfile.SetNumOfLose(0, 0, 3);
    mProfile.SaveLevelPurchases(0, 0);
    // The 3 set above was dropped, as there is no section to keep it in.
    EXPECT_EQ(mProfile.GetNumOfLose(0, 0), 0);
    EXPECT_FALSE(mProfile.Select());
    EXPECT_EQ(Profile(), "[game.ini]\r\nmain_name=game.ini\r\n");
}

TEST_F(PlayerProfileTest, SaveOfAFullProfileReplacesTheFileOnce)
{
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    for (int level = 0; level < 2; ++level)
        for (int mission = 0; mission < 2; ++mission) {
            cProfileBatch batch(mStore);
            GameEntry e;
            e.mType = 3;
            // Mission comes before level here, the reverse of SetMission(level, mission).
            mProfile.SetSavedBuildingsCount(mission, level, 29);
            for (int i = 0; i < 29; ++i)
                mProfile.SaveBuilding(mission, level, &e, i);
        }
    for (int i = 0; i < TIPS_MAX; i += 2)
        mProfile.SetTip(i, true);
    mProfile.SetMission(5, 2);
    // Checks that the profile is really large, so that the single write below covers a file of
    // more than 60000 bytes.
    const size_t size = Profile().size();
    EXPECT_GT(size, 60000u);
    cProfileWrites writes(mStore.Dir());
    ASSERT_TRUE(writes.Works());
    mProfile.Save();
    EXPECT_EQ(writes.Count(), 1);
    mProfile.Load();
    EXPECT_EQ(writes.Count(), 2); // selecting rewrites main_name
    EXPECT_EQ(mProfile.GetMission(5), 2);
}

TEST_F(PlayerProfileTest, WriteFailingMidwayKeepsTheOldProfile)
{
    mProfile.setPlayerName(u"Anna");
    mProfile.Load();
    for (int i = 0; i < 60; ++i)
        mProfile.SetBuildingsTotal(i % 9, i % 3, i);
    // The text to compare with is taken before the fork, while the file is still whole.
    const std::string before = Profile();
    // The size limit is set in a child process, so the test run itself stays free of it. The child
    // leaves through _exit, which skips destructors and so keeps the fixture's cleanup from
    // running twice.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The disk fills up while the new file is written.
        std::signal(SIGXFSZ, SIG_IGN);
        // Files may grow to 512 bytes, less than this profile needs. With SIGXFSZ ignored, a write
        // past the limit fails with an error instead of killing the process.
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        mProfile.SetMission(2, 1);
        mProfile.Save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Status 0 shows that the child got through the failed Save without crashing.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Profile(), before);
}

} // namespace
