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
    const char16_t* text = translationGet(iniCache(), key);
    char buffer[256] = {};
    u16tostr(text ? text : u"", buffer);
    return buffer;
}

} // namespace

void writeDefaultScores()
{
    profileSelect(PROFILE_SECTION_GAME);
    profileBeginBatch();
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        char group[16];
        std::snprintf(group, sizeof group, "%dScore", mode);
        for (int row = 0; row < HIGH_SCORES_MAX; ++row) {
            char key[32], field[16];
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
