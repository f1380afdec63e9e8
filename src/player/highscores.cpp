/*
 * Holds the high score table of one game mode in memory and moves it to and from the player's
 * profile, where each mode has its own group. The mode in the table, mMode, picks the group for
 * loading and saving, so it has to be set before either. Adding a score loads the table, inserts
 * the row and saves it again, and default rows come from the translations.
 */
#include "player/highscores.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "player/playerprofile.h"
#include "framework/types.h"

namespace {

std::string translated8(const char* key)
{
    // A key without a translation yields null, which is replaced by empty text before the
    // conversion.
    const char16_t* text = translationGet(iniCache(), key);
    char buffer[256] = {};
    u16tostr(text ? text : u"", buffer);
    return buffer;
}

void scoreGroup(int mode, char (&group)[16])
{
    // Mode 2 gives the group "2Score".
    std::snprintf(group, sizeof group, "%dScore", mode);
}

} // namespace

sHighScores& highScores()
{
    // Built on the first call, so the table exists even when another file's static initialiser
    // asks for it before gb_HighScores is bound.
    static sHighScores table;
    return table;
}

sHighScores& gb_HighScores = highScores();

void loadHighScores()
{
    sHighScores& t = gb_HighScores;
    char group[16];
    scoreGroup(t.mMode, group);
    profileSelect(PROFILE_SECTION_GAME);
    for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
        char key[16];
        char name[HIGH_SCORE_NAME_MAX] = {};
        std::snprintf(key, sizeof key, "Name%d", row);
        profileGetString(group, key, name, sizeof name);
        // 8-bit on disk: each byte widens to one unit.
        sHighScore& r = t.mRows[row];
        // The cast stops sign extension: where char is signed, byte 0xE9 would otherwise widen to
        // 0xFFE9 instead of 0x00E9.
        for (int i = 0; i < HIGH_SCORE_NAME_MAX; ++i)
            r.mName[i] = static_cast<unsigned char>(name[i]);
        // A name that fills the whole buffer still ends in a zero.
        r.mName[HIGH_SCORE_NAME_MAX - 1] = 0;
        r.mScore = 0;
        std::snprintf(key, sizeof key, "Score%d", row);
        profileGetInt(group, key, r.mScore, 0, HIGH_SCORE_TOP, 0);
    }
}

void saveHighScores()
{
    const sHighScores& t = gb_HighScores;
    char group[16];
    scoreGroup(t.mMode, group);
    profileSelect(PROFILE_SECTION_GAME);
    profileBeginBatch();
    for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
        char key[16];
        char name[HIGH_SCORE_NAME_MAX] = {};
        // The low byte of each unit is what the 8-bit file keeps.
        for (int i = 0; i < HIGH_SCORE_NAME_MAX - 1 && t.mRows[row].mName[i]; ++i)
            name[i] = static_cast<char>(t.mRows[row].mName[i] & 0xFF);
        std::snprintf(key, sizeof key, "Name%d", row);
        profileSetString(group, key, name);
        std::snprintf(key, sizeof key, "Score%d", row);
        profileSetInt(group, key, t.mRows[row].mScore);
    }
    profileEndBatch();
}

void addHighScore(int score, const char16_t* name)
{
    sHighScores& t = gb_HighScores;
    // Replaces the rows in memory with the stored ones of mMode, so changes to them that were not
    // saved are lost here.
    loadHighScores();
    t.mHighlightRow = HIGH_SCORE_NONE;
    int at = 0;
    // Only strictly higher scores stay above, so a new score goes before older equal ones: 300
    // added to 500, 300, 100 lands in row 1.
    while (at < HIGH_SCORES_MAX && t.mRows[at].mScore > score)
        ++at;
    if (at < HIGH_SCORES_MAX) {
        // Moves from the bottom up, so each row is copied before it is overwritten; the last row
        // drops out.
        for (int row = HIGH_SCORES_MAX - 1; row > at; --row)
            t.mRows[row] = t.mRows[row - 1];
        u16cpy(t.mRows[at].mName, name ? name : u"");
        t.mRows[at].mScore = score;
        // Stays HIGH_SCORE_NONE when the score missed the table.
        t.mHighlightRow = at;
        t.mHighlightMode = t.mMode;
    }
    saveHighScores();
}

// Writes the default rows of every mode to the profile only. The table in memory keeps its rows
// until loadHighScores runs.
void writeDefaultScores()
{
    profileSelect(PROFILE_SECTION_GAME);
    profileBeginBatch();
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        char group[16];
        std::snprintf(group, sizeof group, "%dScore", mode);
        for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
            char key[32], field[16];
            // For mode 0 and row 3 the text of "#0SCORE_NAME3" goes to "name3" in group "0Score".
            std::snprintf(key, sizeof key, "#%dSCORE_NAME%d", mode, row);
            std::snprintf(field, sizeof field, "name%d", row);
            profileSetString(group, field, translated8(key).c_str());
            std::snprintf(key, sizeof key, "#%dSCORE_SCORE%d", mode, row);
            std::snprintf(field, sizeof field, "score%d", row);
            profileSetString(group, field, translated8(key).c_str());
        }
    }
    profileEndBatch();
}
