/*
 * Checks how a level's buildings are saved in the player's section of the profile and read back.
 * Each building is a record of keys that share a prefix made of mode, level, mission and index,
 * and a separate count says how many records are valid. SaveBuilding and SetSavedBuildingsCount
 * write one part each, while saveGameEntries writes a whole list with its count. LoadSavedBuilding
 * returns null where reading must stop, so callers can go up from index 0 until then. The tests
 * compare with the text of the file as well as with the values read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/levelsave.h"
#include "player/profile_env.h"

namespace {

class LevelSaveTest : public ProfileEnv {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as it sets up the profile used here. The name then decides
        // the section, [Anna], that the records go to.
        ProfileEnv::SetUp();
        mProfile.setPlayerName(u"Anna");
        mProfile.Load();
    }

    static GameEntry Entry(int type, int node)
    {
        GameEntry e;
        e.mType = type;
        e.mNode = node;
        e.mIsPlayerOwn = true;
        return e;
    }
};

TEST_F(LevelSaveTest, RecordKeysAreByteExact)
{
    GameEntry e;
    e.mType = 7;
    e.mIsPlayerOwn = true;
    e.mNode = 1000;
    e.mOrder = 12;
    e.mCost = 300;
    e.mAddCost = 1048575;
    // The keys count services from 1 and the array from 0, so mServices[9] = 18 is saved as
    // service10=18.
    for (int s = 0; s < GAME_ENTRY_SERVICES; ++s)
        e.mServices[s] = s * 2;
    e.mResource0 = 40;
    e.mResource1 = 50;
    e.mClient = 3;
    e.mRentPhase = 1234;
    e.mClientCarPosX = 640;
    e.mClientCarPosY = 480;
    cProfileWrites writes(mStore.Dir());
    mProfile.SaveBuilding(1, 0, &e, 3);
    // The 23 keys of the record reach the disk in a single write.
    EXPECT_EQ(writes.Count(), 1);
    const std::string text = Profile();
    // Level 0, mission 1 and index 3 make "l0m13", with nothing between mission and index. Key
    // names, their order and the line ends are all part of what is compared.
    const std::string expected =
        "[Anna]\r\n"
        "arcade_save_l0m13_clientCarPosY=480\r\n"
        "arcade_save_l0m13_clientCarPosX=640\r\n"
        "arcade_save_l0m13_rentPhase=1234\r\n"
        "arcade_save_l0m13_client=3\r\n"
        "arcade_save_l0m13_resource1=50\r\n"
        "arcade_save_l0m13_resource0=40\r\n"
        "arcade_save_l0m13_service10=18\r\n"
        "arcade_save_l0m13_service9=16\r\n"
        "arcade_save_l0m13_service8=14\r\n"
        "arcade_save_l0m13_service7=12\r\n"
        "arcade_save_l0m13_service6=10\r\n"
        "arcade_save_l0m13_service5=8\r\n"
        "arcade_save_l0m13_service4=6\r\n"
        "arcade_save_l0m13_service3=4\r\n"
        "arcade_save_l0m13_service2=2\r\n"
        "arcade_save_l0m13_service1=0\r\n"
        "arcade_save_l0m13_addCost=1048575\r\n"
        "arcade_save_l0m13_cost=300\r\n"
        "arcade_save_l0m13_order=12\r\n"
        "arcade_save_l0m13_node=1000\r\n"
        "arcade_save_l0m13_plain=0\r\n"
        "arcade_save_l0m13_player=1\r\n"
        "arcade_save_l0m13_type=7\r\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);

    // Mission and index run together, so index 13 of mission 0 is "m013" while index 3 of mission
    // 1 is "m13". Mode 0 gives the "arcade" prefix and mode 1 "casual".
    const struct {
        int mMode, mLevel, mMission, mIndex;
        const char* mType;
        const char* mCount;
    } keys[] = {
        {0, 0, 1, 3, "arcade_save_l0m13_type=", "arcade_save_l0m1_buildings="},
        {0, 0, 0, 13, "arcade_save_l0m013_type=", "arcade_save_l0m0_buildings="},
        {1, 8, 1, 28, "casual_save_l8m128_type=", "casual_save_l8m1_buildings="},
        {1, 4, 0, 0, "casual_save_l4m00_type=", "casual_save_l4m0_buildings="},
    };
    for (const auto& k : keys) {
        mProfile.SetMode(k.mMode);
        mProfile.SetSavedBuildingsCount(k.mMission, k.mLevel, k.mIndex + 1);
        mProfile.SaveBuilding(k.mMission, k.mLevel, &e, k.mIndex);
        const std::string text = Profile();
        // The \r\n on both sides makes the match a whole line, so a longer key or value that
        // merely contains the text does not pass.
        EXPECT_NE(text.find(std::string("\r\n") + k.mType + "7\r\n"), std::string::npos)
            << k.mType;
        EXPECT_NE(text.find(std::string("\r\n") + k.mCount + std::to_string(k.mIndex + 1) + "\r\n"),
                  std::string::npos)
            << k.mCount;
    }
    EXPECT_EQ(gameEntriesGroup(1, 2, 1), "casual_save_l2m1");
}

TEST_F(LevelSaveTest, RecordsRoundTripAndBadFieldsReadAsZero)
{
    GameEntry e = Entry(gameEntryType(true, 0, 0), 17);
    e.mIsPlain = true;
    e.mServices[9] = 23;
    e.mClient = 6;
    e.mRentPhase = 999;
    mProfile.SetSavedBuildingsCount(0, 2, 2);
    mProfile.SaveBuilding(0, 2, &e, 0);
    // Each field is at its limit or one past it: node 1001, service 24 and order 1048576 read back
    // as 0, while 1048575 is kept. The values are saved as they are; the limits apply on reading.
    GameEntry big = Entry(18, 1001); // node beyond 1000
    big.mServices[0] = 24;
    big.mOrder = 1048576;
    big.mResource1 = 1048575;
    mProfile.SaveBuilding(0, 2, &big, 1);

    const GameEntry* r = mProfile.LoadSavedBuilding(0, 2, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mType, 1);
    EXPECT_EQ(gameEntryGroundType(*r), 0);
    EXPECT_TRUE(r->mIsPlain);
    EXPECT_TRUE(r->mIsPlayerOwn);
    EXPECT_EQ(r->mNode, 17);
    EXPECT_EQ(r->mServices[9], 23);
    EXPECT_EQ(r->mClient, 6);
    EXPECT_EQ(r->mRentPhase, 999);

    // The one record is overwritten by the next read.
    const GameEntry* r2 = mProfile.LoadSavedBuilding(0, 2, 1);
    // Both calls return the same address, so r now shows the second record. A caller who needs the
    // first has to copy it before reading on.
    ASSERT_EQ(r2, r);
    EXPECT_EQ(r2->mType, 18);
    EXPECT_FALSE(r2->mIsPlain);
    EXPECT_EQ(r2->mNode, 0);
    EXPECT_EQ(r2->mServices[0], 0);
    // The first record had 23 here and 6 for the client; nothing of it may remain in the reused
    // record.
    EXPECT_EQ(r2->mServices[9], 0);
    EXPECT_EQ(r2->mOrder, 0);
    EXPECT_EQ(r2->mResource1, 1048575);
    EXPECT_EQ(r2->mClient, 0);

    EXPECT_EQ(mProfile.LoadSavedBuilding(0, 2, 2), nullptr); // past the count
    mProfile.SetMode(1);
    EXPECT_EQ(mProfile.LoadSavedBuilding(0, 2, 0), nullptr); // the other mode has none
}

// For a plain plot the type is the ground plus one and the building type is ignored: ground 5
// gives 6. Otherwise the building type is used as it is and the ground is ignored. The plus one
// keeps ground 0 away from type 0, at which reading stops.
TEST_F(LevelSaveTest, PlainPlotTypeIsGroundPlusOne)
{
    EXPECT_EQ(gameEntryType(true, 0, 5), 1);
    EXPECT_EQ(gameEntryType(true, 5, 5), 6);
    EXPECT_EQ(gameEntryType(false, 3, 12), 12);
    GameEntry e;
    e.mType = 6;
    EXPECT_EQ(gameEntryGroundType(e), 5);
}

TEST_F(LevelSaveTest, ThirtiethRecordIsDroppedAndTheListSavesOnce)
{
    cGameEntries list;
    {
        cReportCapture rc;
        // The types run from 1 to 18 and start again, so none is 0 and reading back does not stop
        // early. The list holds 29 entries; the push with i = 29 is reported and dropped.
        for (int i = 0; i < 30; ++i)
            list.PushBack(Entry(1 + i % 18, i));
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
    }
    EXPECT_EQ(list.Size(), 29);
    cProfileWrites writes(mStore.Dir());
    saveGameEntries(mProfile, 1, 3, list);
    // The count and all 29 records go out in one write.
    EXPECT_EQ(writes.Count(), 1);
    int read = 0;
    // The limit of 100 ends the loop should LoadSavedBuilding never return null.
    while (read < 100 && mProfile.LoadSavedBuilding(1, 3, read))
        ++read;
    EXPECT_EQ(read, 29);
    EXPECT_NE(Profile().find("\r\narcade_save_l3m1_buildings=29\r\n"), std::string::npos);
    // The dropped entry would have had index 29 in mission 1, hence "m129".
    EXPECT_EQ(Profile().find("arcade_save_l3m129_"), std::string::npos);
}

TEST_F(LevelSaveTest, ReadingStopsAtTypeZeroOr256)
{
    // Types 1 to 255 are valid. The bad one is in the second of three records, so the first must
    // still load although the count covers all three.
    for (const char* stop : {"0", "256", "-1", ""}) {
        SetProfile(std::string("[Anna]\r\nmain_version=3\r\narcade_save_l1m0_buildings=3\r\n"
                               "arcade_save_l1m00_type=4\r\narcade_save_l1m01_type=") +
                   stop + "\r\narcade_save_l1m02_type=5\r\n");
        EXPECT_NE(mProfile.LoadSavedBuilding(0, 1, 0), nullptr) << stop;
        EXPECT_EQ(mProfile.LoadSavedBuilding(0, 1, 1), nullptr) << stop;
    }
    // A count outside 0..99 reads as none.
    SetProfile("[Anna]\r\narcade_save_l1m0_buildings=100\r\narcade_save_l1m00_type=4\r\n");
    // The count of 100 makes even the good record at index 0 unreadable.
    EXPECT_EQ(mProfile.LoadSavedBuilding(0, 1, 0), nullptr);
    // The largest count and the largest type that are still accepted.
    SetProfile("[Anna]\r\narcade_save_l1m0_buildings=99\r\narcade_save_l1m00_type=255\r\n");
    const GameEntry* e = mProfile.LoadSavedBuilding(0, 1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mType, 255);
}

TEST_F(LevelSaveTest, OldRecordsBeyondTheCountStay)
{
    cGameEntries ten, eight;
    for (int i = 0; i < 10; ++i) {
        ten.PushBack(Entry(2, i));
        if (i < 8)
            eight.PushBack(Entry(3, i));
    }
    saveGameEntries(mProfile, 1, 0, ten);
    // The second save overwrites records 0 to 7 and sets the count to 8, but removes nothing:
    // "m19", index 9 of mission 1, keeps its type 2.
    saveGameEntries(mProfile, 1, 0, eight);
    EXPECT_NE(Profile().find("\r\narcade_save_l0m1_buildings=8\r\n"), std::string::npos);
    EXPECT_NE(Profile().find("\r\narcade_save_l0m19_type=2\r\n"), std::string::npos);
    EXPECT_EQ(mProfile.LoadSavedBuilding(1, 0, 7)->mType, 3);
    // Record 8 is still in the file; only the count keeps it from being read.
    EXPECT_EQ(mProfile.LoadSavedBuilding(1, 0, 8), nullptr);
}

TEST_F(LevelSaveTest, BadArgumentsAndNoPlayer)
{
    GameEntry e = Entry(1, 1);
    {
        cReportCapture rc;
        // Each of the four calls breaks one rule and gives one report, in the order of the calls.
        // Mission 2 is already too high for setting the count, while loading reports from mission
        // 3 on.
        mProfile.SetSavedBuildingsCount(2, 0, 1);
        mProfile.SaveBuilding(0, 9, &e, 0);
        mProfile.SaveBuilding(0, 0, nullptr, 0);
        EXPECT_EQ(mProfile.LoadSavedBuilding(3, 0, 0), nullptr);
        const std::vector<std::string> expected = {"mission < MISSION_MAX - 1", "level < LEVEL_MAX",
                                                   "save != 0", "mission < MISSION_MAX"};
        EXPECT_EQ(rc.Exprs(), expected);
    }
    // Reported, then done all the same.
    EXPECT_NE(Profile().find("\r\narcade_save_l0m2_buildings=1\r\n"), std::string::npos);
    EXPECT_NE(Profile().find("\r\narcade_save_l9m00_type=1\r\n"), std::string::npos);

    // A profile on the same store with no player name, so anything it wrote would show in the same
    // file. Its calls must leave the text exactly as it was.
    cPlayerProfile nobody(&mStore, mSounds.c_str(), mBalance.c_str());
    const std::string before = Profile();
    nobody.SetSavedBuildingsCount(0, 0, 1);
    nobody.SaveBuilding(0, 0, &e, 0);
    EXPECT_EQ(nobody.LoadSavedBuilding(0, 2, 0), nullptr);
    EXPECT_EQ(Profile(), before);
}

} // namespace
