/*
 * Checks the high score table: ten rows for each game mode, kept in the profile and worked on
 * through the global gb_HighScores. Its mMode selects the table that loading, saving and adding
 * use, so each test sets it or relies on the 0 of a cleared struct. Tests store a known table, add
 * to it, then load it again to compare what reached the profile. The fixture points the profile at
 * a new temporary folder and clears both the global table and the INI cache around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "player/highscores.h"
#include "player/playerprofile.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

namespace {

// The global profile store under a fresh folder, on the build tree's game.ini and translations.
class HighScores : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<char> cwd(4096);
        // If the folder can't be read the name stays empty, and TearDown then does not try to go
        // back to it.
        mOldCwd = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        // "game.ini" below is a relative path, so the change of folder has to come before
        // InitPath.
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        // Set before InitPath, so that the store is set up with the temporary data folder already
        // in place.
        mXdg.emplace("XDG_DATA_HOME", (makeTempDir("scores") + "/xdg").c_str());
        iniFreeAll();
        profileStore().InitPath("game.ini");
        gb_HighScores = sHighScores{};
    }
    void TearDown() override
    {
        gb_HighScores = sHighScores{};
        iniFreeAll();
        mXdg.reset();
        if (!mOldCwd.empty()) {
            EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
        }
    }

    // Stores rows with scores 1000, 900, ..., 100 under the names R0..R9 for the mode.
    static void StoreDescending(int mode)
    {
        gb_HighScores.mMode = mode;
        for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
            char name[8];
            std::snprintf(name, sizeof name, "R%d", row);
            u16fromstr(name, gb_HighScores.mRows[row].mName);
            // Row 0 gets 1000, row 4 gets 600 and row 9 gets 100.
            gb_HighScores.mRows[row].mScore = 1000 - 100 * row;
        }
        saveHighScores();
        // Empties the rows in memory, so what a test sees later has come from the profile. Only
        // the mode is set again.
        gb_HighScores = sHighScores{};
        gb_HighScores.mMode = mode;
    }
    static std::u16string Name(int row) { return gb_HighScores.mRows[row].mName; }
    static int Score(int row) { return gb_HighScores.mRows[row].mScore; }

    std::string mOldCwd;
    std::optional<cScopedEnv> mXdg;
};

// A score enters at the first row whose score it equals or beats: 650 is below 700 in row 3 but
// not below 600 in row 4, so it takes row 4.
TEST_F(HighScores, NewScoreGoesAboveTheFirstRowItIsNotBelow)
{
    const struct {
        int mScore;
        int mRow; // HIGH_SCORE_NONE: not entered
    } cases[] = {
        {600, 4},  // equal to row 4: takes row 4
        {650, 4},
        {5000, 0},
        {1000, 0},
        {100, 9},  // equal to the last row
        {99, HIGH_SCORE_NONE},
        {0, HIGH_SCORE_NONE},
    };
    for (const auto& c : cases) {
        StoreDescending(1);
        // A highlight left from an earlier entry, in the other mode. It must be replaced even when
        // the score does not enter, and then by HIGH_SCORE_NONE.
        gb_HighScores.mHighlightRow = 3;
        gb_HighScores.mHighlightMode = 0;
        // The rows in memory are all 0 at this point, so addHighScore has to load the stored ones
        // itself. Otherwise 99 would beat a 0 and enter at row 0.
        addHighScore(c.mScore, u"New");
        SCOPED_TRACE(c.mScore);
        EXPECT_EQ(gb_HighScores.mHighlightRow, c.mRow);
        // Read back from the profile: the rows were saved either way.
        gb_HighScores = sHighScores{};
        // The cleared struct is back at mode 0, and loading reads the table of mMode.
        gb_HighScores.mMode = 1;
        loadHighScores();
        if (c.mRow == HIGH_SCORE_NONE) {
            for (int row = 0; row < HIGH_SCORES_MAX; ++row)
                EXPECT_EQ(Score(row), 1000 - 100 * row);
            EXPECT_EQ(Name(9), u"R9");
            continue;
        }
        EXPECT_EQ(Name(c.mRow), u"New");
        EXPECT_EQ(Score(c.mRow), c.mScore);
        for (int row = 0; row < c.mRow; ++row)
            EXPECT_EQ(Score(row), 1000 - 100 * row);
        // The rows below moved down one place; the old tenth row fell out.
        for (int row = c.mRow + 1; row < HIGH_SCORES_MAX; ++row) {
            // With 600 entered at row 4, row 5 must hold what row 4 held: 1000 - 100 * 4 = 600,
            // under the name R4.
            EXPECT_EQ(Score(row), 1000 - 100 * (row - 1));
            EXPECT_EQ(Name(row), u"R" + std::u16string(1, char16_t(u'0' + row - 1)));
        }
    }
}

TEST_F(HighScores, HighlightKeepsTheModeOfTheEntryAndModesStayApart)
{
    StoreDescending(0);
    StoreDescending(1);
    gb_HighScores.mMode = 1;
    // Below 800 in row 2 and above 700 in row 3, so it enters at row 3. The same row of mode 0
    // must still hold R3 with 700.
    addHighScore(750, u"Casual");
    EXPECT_EQ(gb_HighScores.mHighlightRow, 3);
    EXPECT_EQ(gb_HighScores.mHighlightMode, 1);
    gb_HighScores.mMode = 0;
    loadHighScores();
    EXPECT_EQ(Name(3), u"R3");
    EXPECT_EQ(Score(3), 700);
    // Loading the other mode leaves the highlight to its own mode.
    EXPECT_EQ(gb_HighScores.mHighlightMode, 1);
}

TEST_F(HighScores, StoredValuesAreLimitedOnRead)
{
    // The strings below go to the section selected here. Their group "0Score" is the table of mode
    // 0, the mode of the cleared struct.
    profileSelect(PROFILE_SECTION_GAME);
    profileSetString("0Score", "Name0", "SixteenCharsLong");
    profileSetString("0Score", "Score0", "900000000");
    profileSetString("0Score", "Score1", "881200000");
    profileSetString("0Score", "Score2", "-5");
    profileSetString("0Score", "Name3", "\xc9mile");
    gb_HighScores.mRows[4].mScore = 77; // rows missing from the file read as 0
    loadHighScores();
    EXPECT_EQ(Name(0), u"SixteenCharsLon");
    // A score over the limit or below 0 reads as 0; it is not cut to the nearest allowed value.
    EXPECT_EQ(Score(0), 0);
    EXPECT_EQ(Score(1), 881200000);
    EXPECT_EQ(Score(2), 0);
    EXPECT_EQ(Name(3), u"\u00c9mile"); // widened byte by byte
    EXPECT_EQ(Score(4), 0);
    EXPECT_EQ(Name(4), u"");
}

TEST_F(HighScores, DefaultTableReadsBackThroughTheLowerCaseKeys)
{
    // Writes the tables of all modes at once. Each is then loaded and compared with the
    // translation texts it comes from, such as "#1SCORE_NAME2" for row 2 of mode 1.
    writeDefaultScores();
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        gb_HighScores.mMode = mode;
        loadHighScores();
        for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
            char key[32];
            char expected[64] = {};
            std::snprintf(key, sizeof key, "#%dSCORE_NAME%d", mode, row);
            u16tostr(translationGet(iniCache(), key), expected);
            char got[HIGH_SCORE_NAME_MAX * 2] = {};
            u16tostr(gb_HighScores.mRows[row].mName, got);
            EXPECT_STREQ(got, expected) << key;
            // Guards the comparison above: if the name were missing on both sides, two empty
            // strings would match. The check for a score above 0 does the same for the numbers, as
            // atoi gives 0 for an empty text.
            EXPECT_FALSE(std::string(got).empty()) << key;
            std::snprintf(key, sizeof key, "#%dSCORE_SCORE%d", mode, row);
            u16tostr(translationGet(iniCache(), key), expected);
            EXPECT_EQ(Score(row), std::atoi(expected)) << key;
            EXPECT_GT(Score(row), 0) << key;
        }
    }
}

TEST_F(HighScores, LongNameIsCutToFifteenOnEntry)
{
    StoreDescending(0);
    // 20 letters go in and the first 15, A to O, come back. The score of 2000 puts the name in row
    // 0.
    addHighScore(2000, u"ABCDEFGHIJKLMNOPQRST");
    loadHighScores();
    EXPECT_EQ(Name(0), u"ABCDEFGHIJKLMNO");
}

} // namespace
