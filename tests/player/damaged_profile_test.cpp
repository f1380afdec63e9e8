// A profile.ini damaged by hand or by a tool: every player's progress is still read, and the file
// as found is kept as profile.ini.bad before the first write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "player/playerlist.h"
#include "player/profile_env.h"

namespace {

class DamagedProfileTest : public ProfileEnv {
protected:
    // Two players with progress of their own, written by the game.
    void WritePlayers()
    {
        cPlayerList list(&mStore);
        const struct {
            const char16_t* mName;
            int mLevel, mMission;
        } players[] = {{u"Anna", 3, 2}, {u"Bob", 5, 1}};
        for (const auto& p : players) {
            cPlayerProfile profile(&mStore, mSounds.c_str(), mBalance.c_str());
            ASSERT_GE(list.CreatePlayer(profile, p.mName), 0);
            profile.SetCurrentLevel(p.mLevel);
            profile.SetMission(p.mLevel, p.mMission);
            profile.Save();
        }
        mCache.FreeAll();
    }

    // A new start: the list and each player's profile read from the file.
    void ExpectProgress()
    {
        cProfileStore store(&mCache);
        store.InitPath((mRoot + "/game.ini").c_str());
        cPlayerList list(&store);
        list.Load();
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetCurPlayer(), 1);
        const struct {
            int mLevel, mMission;
        } want[] = {{3, 2}, {5, 1}};
        for (int i = 0; i < 2; ++i) {
            cPlayerProfile profile(&store, mSounds.c_str(), mBalance.c_str());
            profile.setPlayerName(list.GetPlayerName(i));
            profile.Load();
            EXPECT_EQ(profile.GetCurrentLevel(), want[i].mLevel) << i;
            EXPECT_EQ(profile.GetMission(want[i].mLevel), want[i].mMission) << i;
        }
        mCache.FreeAll();
    }
};

TEST_F(DamagedProfileTest, EveryPlayerKeepsTheirProgressAndTheFileIsKeptAsFound)
{
    const struct {
        const char* mWhat;
        std::string mFrom, mTo; // the damage: the first mFrom becomes mTo
    } cases[] = {
        {"a header that goes on with '[' after its ']'", "[game.ini]\r\n", "[game.ini][old]\r\n"},
        {"an unclosed '[' line above a player", "[Anna]\r\n", "[notes\r\n[Anna]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        SetProfile("");
        std::filesystem::remove(mStore.File());
        std::filesystem::remove(mStore.File() + ".bad");
        WritePlayers();
        std::string text = Profile();
        const size_t at = text.find(c.mFrom);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.mFrom.size(), c.mTo);
        SetProfile(text);

        ExpectProgress();
        EXPECT_EQ(readAll(mStore.File() + ".bad"), text);
        // Later starts read the same and no longer add to the file.
        const std::string after = Profile();
        ExpectProgress();
        ExpectProgress();
        EXPECT_EQ(Profile().size(), after.size());
    }
}

TEST_F(DamagedProfileTest, AFileAsTheGameWritesItIsNotCopied)
{
    WritePlayers();
    ExpectProgress();
    EXPECT_FALSE(std::filesystem::exists(mStore.File() + ".bad"));
}

} // namespace
