/*
 * Drives a player list through adding, creating, selecting, removing, loading and saving, and
 * checks the results in three places: the list in memory, the loaded profile and the stored INI
 * text. AddPlayer, DeletePlayer and SetCurPlayer act on the list alone, while CreatePlayer,
 * SelectPlayer and RemovePlayer also take the profile and save the list at once. Slots stay packed
 * from 0, so a removal renumbers the players behind it. To see what really reached the store,
 * several tests load a second list from the same mStore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/strutil.h"
#include "player/playerlist.h"
#include "player/profile_env.h"

namespace {

class PlayerListTest : public ProfileEnv {
protected:
    std::u16string Name(int slot) const { return mList.GetPlayerName(slot); }

    // Shares the fixture's store with mProfile, so a section that one of them writes is visible to
    // the other.
    cPlayerList mList{&mStore};
};

TEST_F(PlayerListTest, AddFindAndDeleteMatchLowBytesIgnoringCase)
{
    EXPECT_EQ(mList.AddPlayer(u"Anna"), 0);
    EXPECT_EQ(mList.AddPlayer(u"Bob"), 1);
    EXPECT_EQ(mList.AddPlayer(u"\u00c9mile"), 2);
    EXPECT_EQ(mList.GetCount(), 3);
    // The id keeps the low byte of each UTF-16 unit: U+00C9 becomes the single byte 0xC9, not a
    // two-byte UTF-8 sequence.
    EXPECT_STREQ(mList.GetPlayerId(2), "\xc9mile");
    const struct {
        const char16_t* mName;
        int mSlot;
    } finds[] = {
        {u"Anna", 0},
        {u"ANNA", 0},
        {u"anna", 0},
        {u"\u0141nna", 0},  // U+0141 keeps the low byte 0x41, 'A'
        {u"B\u016Fb", 1},   // U+016F: 0x6F 'o'
        {u"\u00c9mile", 2},
        {u"\u00e9mile", -1}, // only ASCII letters fold
        {u"Ann", -1},
        {u"Annas", -1},
        {u"", -1},           // free slots are no one's
    };
    // Comparing low bytes makes different names equal: U+0141 ends in 0x41, so it finds Anna in
    // slot 0. Bytes above ASCII must match exactly, so 0xE9 does not find 0xC9. Length counts too,
    // as "Ann" and "Annas" both miss.
    for (const auto& f : finds)
        EXPECT_EQ(mList.FindPlayer(f.mName), f.mSlot) << playerIdOf(f.mName);

    // Returns the slot the player had. The player behind moves down, from slot 2 to slot 1, and
    // the vacated last slot reads as an empty name and an empty id.
    EXPECT_EQ(mList.DeletePlayer(u"BOB"), 1);
    EXPECT_EQ(mList.GetCount(), 2);
    EXPECT_EQ(Name(1), u"\u00c9mile");
    EXPECT_EQ(Name(2), u"");
    EXPECT_STREQ(mList.GetPlayerId(2), "");
    // The freed slot is taken first.
    EXPECT_EQ(mList.AddPlayer(u"Carl"), 2);
    cReportCapture rc;
    EXPECT_EQ(mList.DeletePlayer(u"Dora"), -1);
    // Slots 3 to 5 are free and hold empty ids, yet an empty name must not match one of them; it
    // is reported like an unknown name.
    EXPECT_EQ(mList.DeletePlayer(u""), -1);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"CAN'T DELETE PLAYER!\"",
                                                    "!\"CAN'T DELETE PLAYER!\""}));
    EXPECT_EQ(mList.GetCount(), 3);
    EXPECT_EQ(mList.GetPlayersMax(), 6);
}

TEST_F(PlayerListTest, SeventhPlayerGivesNoCurrentPlayer)
{
    const char16_t* names[] = {u"P1", u"P2", u"P3", u"P4", u"P5", u"P6"};
    // Fills slots 0 to 5, the whole list. Creation also makes the new player current, which is why
    // slot 5 is current afterwards.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mList.CreatePlayer(mProfile, names[i]), i);
    EXPECT_EQ(mList.GetCurPlayer(), 5);
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"P6");
    cReportCapture rc;
    EXPECT_EQ(mList.CreatePlayer(mProfile, u"P7"), -1);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"CAN'T ADD PLAYER!\""});
    // A refused creation on a full list still drops the selection to -1, although the six players
    // stay and the profile keeps P6 loaded. Callers can't assume the old slot is still current.
    EXPECT_EQ(mList.GetCurPlayer(), -1);
    EXPECT_EQ(mList.GetCount(), 6);
    // The profile stays the last player's; no section is made for the refused one.
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"P6");
    EXPECT_EQ(Profile().find("[P7]"), std::string::npos);
}

TEST_F(PlayerListTest, DeletingSlotOneOfThreeShiftsTheRest)
{
    for (const char16_t* n : {u"Anna", u"Bob", u"Carl"})
        mList.CreatePlayer(mProfile, n);
    ASSERT_TRUE(mList.SelectPlayer(mProfile, 2));
    // Carl moves from slot 2 to slot 1, but the selection does not follow him: it goes to slot 0.
    // List selection and loaded profile therefore differ here, with Anna current and Carl still in
    // memory.
    EXPECT_EQ(mList.RemovePlayer(mProfile, u"Bob"), 1);
    EXPECT_EQ(mList.GetCount(), 2);
    EXPECT_EQ(Name(0), u"Anna");
    EXPECT_EQ(Name(1), u"Carl");
    EXPECT_EQ(Name(2), u"");
    EXPECT_EQ(mList.GetCurPlayer(), 0);
    EXPECT_FALSE(mStore.Exists("Bob"));
    // Carl, still in memory, keeps his name.
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"Carl");

    EXPECT_EQ(mList.RemovePlayer(mProfile, u"Anna"), 0);
    // Anna's removal has moved Carl from slot 1 to slot 0, so both calls return 0. The list is
    // then empty and the current slot becomes -1.
    EXPECT_EQ(mList.RemovePlayer(mProfile, u"carl"), 0);
    EXPECT_EQ(mList.GetCount(), 0);
    EXPECT_EQ(mList.GetCurPlayer(), -1);
}

TEST_F(PlayerListTest, NameValidation)
{
    // Blanks at both ends are trimmed before the length is checked: "  123456789 " is twelve units
    // but nine after trimming, so it passes, while ten are refused. Control characters, units
    // above 0xFF, the INI characters '[', ']' and '=' and the shared section's name in any case
    // are refused too.
    const struct {
        const char16_t* mTyped;
        const char16_t* mClean; // null: refused
    } cases[] = {
        {u"Bob", u"Bob"},
        {u"  Bob  ", u"Bob"},
        {u"Anna Lee", u"Anna Lee"},
        {u"Zo\u00eb", u"Zo\u00eb"},
        {u"123456789", u"123456789"},
        {u"  123456789 ", u"123456789"},
        {u"1234567890", nullptr},
        {u"", nullptr},
        {u"   ", nullptr},
        {u"game.ini", nullptr},
        {u"GAME.ini", nullptr},
        {u" Game.Ini ", nullptr},
        {u"game.in", u"game.in"},
        {u"Bob]x", nullptr},
        {u"[Bob", nullptr},
        {u"a=b", nullptr},
        {u"a\tb", nullptr},
        {u"a\x7f", nullptr},
        {u"a\u0085", nullptr},
        {u"\u0141ukasz", nullptr},
        {u"\u6f22", nullptr},
    };
    for (const auto& c : cases) {
        char16_t out[PLAYER_NAME_MAX];
        const bool ok = cleanPlayerName(c.mTyped, out);
        EXPECT_EQ(ok, c.mClean != nullptr) << playerIdOf(c.mTyped);
        // The buffer is compared just for accepted names; what it holds after a refusal is not
        // part of the contract checked here.
        if (c.mClean) {
            EXPECT_EQ(std::u16string(out), c.mClean);
        }
    }
    // Creation refuses them and changes nothing; the list never takes them either.
    mProfile.setPlayerName(u"Anna");
    EXPECT_EQ(mList.CreatePlayer(mProfile, u"game.ini"), -1);
    EXPECT_EQ(mList.CreatePlayer(mProfile, u" "), -1);
    EXPECT_EQ(mList.AddPlayer(u"Bob]x"), -1);
    // AddPlayer does not trim, so a leading blank is enough for a refusal. CreatePlayer cleans the
    // name first, which is why "  Bob " is accepted below and stored as "Bob".
    EXPECT_EQ(mList.AddPlayer(u" Bob"), -1);
    EXPECT_EQ(mList.GetCount(), 0);
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"Anna");
    EXPECT_EQ(mList.CreatePlayer(mProfile, u"  Bob "), 0);
    EXPECT_STREQ(mList.GetPlayerId(0), "Bob");
}

TEST_F(PlayerListTest, LoadAndSaveTheList)
{
    SetProfile("[game.ini]\r\nmain_name=game.ini\r\nplayer_curPlayer=1\r\nplayer_player0=Anna\r\n"
               "player_player1=Bob]x\r\nplayer_player2=ChristopherRobin12\r\n"
               "player_player3=\r\n[Anna]\r\nmain_name=Anna\r\n");
    // Counting starts after the text is set up. Load accounts for one write by itself, and Save
    // later adds just one more for the whole list.
    cProfileWrites writes(mStore.Dir());
    mList.Load();
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_EQ(mList.GetCount(), 3);
    EXPECT_EQ(mList.GetCurPlayer(), 1);
    EXPECT_EQ(Name(0), u"Anna");
    EXPECT_EQ(Name(1), u"Bob]x"); // not a name one could type now, but kept
    // Stored names skip the rules for typed ones: this one has 18 characters, twice the limit of
    // nine.
    EXPECT_EQ(Name(2), u"ChristopherRobin12");
    EXPECT_EQ(Name(3), u"");

    // This list is never loaded, so Save must overwrite what the file held rather than merge with
    // it.
    cPlayerList other(&mStore);
    other.AddPlayer(u"Dora");
    other.SetCurPlayer(0);
    other.Save();
    EXPECT_EQ(writes.Count(), 2);
    const std::string text = Profile();
    const std::string game = text.substr(text.find("[game.ini]"));
    // Keys already in the section are rewritten where they stand, and new ones go in right below
    // the header. Writing player4 and then player5 thus leaves player5 on top. Free slots are
    // written as empty values, or the old Bob]x would return at the next load.
    EXPECT_EQ(game.substr(0, game.find("[Anna]")),
              "[game.ini]\r\nplayer_player5=\r\nplayer_player4=\r\nmain_name=game.ini\r\n"
              "player_curPlayer=0\r\nplayer_player0=Dora\r\nplayer_player1=\r\n"
              "player_player2=\r\nplayer_player3=\r\n");

    // A missing list: no one, no current player.
    SetProfile("");
    cPlayerList empty(&mStore);
    empty.Load();
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetCurPlayer(), -1);
}

// A hand-edited list may name the shared section; deleting that player keeps the section.
TEST_F(PlayerListTest, DeletingAStoredGameIniPlayerKeepsTheSharedSection)
{
    // The stored name GAME.INI matches the section [game.ini], which holds the list itself and a
    // score. Removing the section along with the player would lose both.
    SetProfile("[game.ini]\r\nmain_name=game.ini\r\nplayer_curPlayer=1\r\nplayer_player0=Anna\r\n"
               "player_player1=GAME.INI\r\n0Score_Score0=5000\r\n[Anna]\r\nmain_name=Anna\r\n");
    mList.Load();
    ASSERT_EQ(mList.GetCount(), 2);
    EXPECT_EQ(mList.RemovePlayer(mProfile, mList.GetPlayerName(1)), 1);
    EXPECT_EQ(mList.GetCount(), 1);
    EXPECT_TRUE(mStore.Exists("game.ini"));
    EXPECT_NE(Profile().find("\r\n0Score_Score0=5000\r\n"), std::string::npos);
    cPlayerList after(&mStore);
    after.Load();
    EXPECT_EQ(after.GetCount(), 1);
    EXPECT_EQ(std::u16string(after.GetPlayerName(0)), u"Anna");
    // The removed player was current in slot 1; the selection saved with the list is now slot 0.
    EXPECT_EQ(after.GetCurPlayer(), 0);
}

TEST_F(PlayerListTest, LongStoredIdSelectsItsOwnSection)
{
    SetProfile("[game.ini]\r\nplayer_curPlayer=0\r\nplayer_player0=ChristopherRobin12\r\n"
               "[ChristopherRobin12]\r\nmain_version=3\r\nmain_arcade_level=4\r\n"
               "main_name=ChristopherRobin12\r\n");
    mList.Load();
    // The section must be looked up under the full 18 characters. A name cut short on the way
    // would open a new section under the shortened name, which the two Exists checks at 13 and 9
    // characters would reveal.
    ASSERT_TRUE(mList.SelectPlayer(mProfile, 0));
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"ChristopherRobin12");
    EXPECT_EQ(mProfile.GetCurrentLevel(), 4);
    EXPECT_FALSE(mStore.Exists("ChristopherRo"));
    EXPECT_FALSE(mStore.Exists("Christoph"));

    cReportCapture rc;
    // This name has 21 characters. It is reported and cut to 19, which with the terminator makes
    // 20 units.
    mProfile.setPlayerName(u"A1234567890123456789B");
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"u16len( name ) < PLAYER_ID_MAX"});
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"A123456789012345678");
}

TEST_F(PlayerListTest, CreationSelectionAndDeletionSaveTheListAtOnce)
{
    ASSERT_EQ(mList.CreatePlayer(mProfile, u"Anna"), 0);
    ASSERT_EQ(mList.CreatePlayer(mProfile, u"Bob"), 1);
    {
        // Nothing calls Save here, so a freshly loaded list shows what the operations stored by
        // themselves.
        cPlayerList after(&mStore);
        after.Load();
        EXPECT_EQ(after.GetCount(), 2);
        EXPECT_EQ(after.GetCurPlayer(), 1);
    }
    ASSERT_TRUE(mList.SelectPlayer(mProfile, 0));
    {
        cPlayerList after(&mStore);
        after.Load();
        EXPECT_EQ(after.GetCurPlayer(), 0);
    }
    mList.RemovePlayer(mProfile, u"Anna");
    cPlayerList after(&mStore);
    after.Load();
    EXPECT_EQ(after.GetCount(), 1);
    EXPECT_EQ(std::u16string(after.GetPlayerName(0)), u"Bob");
    EXPECT_FALSE(mStore.Exists("Anna"));
}

TEST_F(PlayerListTest, CreatingAnExistingPlayerLoadsItsProfile)
{
    ASSERT_EQ(mList.CreatePlayer(mProfile, u"Anna"), 0);
    mProfile.SetLevel(5);
    ASSERT_EQ(mList.CreatePlayer(mProfile, u"Bob"), 1);
    EXPECT_EQ(mProfile.GetCurrentLevel(), 0);
    // Shut-down now saves Bob's defaults under Bob, not Anna's progress.
    mProfile.Save();
    // The name matches slot 0 despite its case, so no slot is added and the stored spelling "Anna"
    // is used. Level 5 comes back because SetLevel saved it before Bob was created.
    EXPECT_EQ(mList.CreatePlayer(mProfile, u"anna"), 0);
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"Anna");
    EXPECT_EQ(mProfile.GetCurrentLevel(), 5);
    EXPECT_EQ(mList.GetCount(), 2);
}

TEST_F(PlayerListTest, DeletedPlayerDoesNotComeBackAtTheNextSave)
{
    ASSERT_EQ(mList.CreatePlayer(mProfile, u"Anna"), 0);
    mList.CreatePlayer(mProfile, u"Bob");
    mList.SelectPlayer(mProfile, 0);
    mProfile.SetLevel(7);
    mProfile.SetMission(7, 2);
    EXPECT_EQ(mList.RemovePlayer(mProfile, u"ANNA"), 0);
    // Removing the player whose profile is loaded also empties that profile. Without a name the
    // saves below have no section to write to; a name left in place would recreate [Anna].
    EXPECT_EQ(std::u16string(mProfile.GetPlayerName()), u"");
    EXPECT_EQ(mProfile.GetCurrentLevel(), 0);
    // Shut-down, options or a level start: nothing brings the section back.
    mProfile.Save();
    mProfile.SetLevel(1);
    mList.Save();
    EXPECT_FALSE(mStore.Exists("Anna"));
    EXPECT_EQ(Profile().find("[Anna]"), std::string::npos);
    // A new Anna starts from scratch.
    EXPECT_EQ(mList.CreatePlayer(mProfile, u"Anna"), 1);
    EXPECT_EQ(mProfile.GetCurrentLevel(), 0);
    // Bob moved down to slot 0, so the new Anna gets slot 1. Her old progress had reached 7 * 3 +
    // 2 = 23, and a surviving key would show up here.
    EXPECT_EQ(mProfile.GetLevelMax(0), 0);
    EXPECT_EQ(mProfile.GetMission(7), 0);
}

} // namespace
