/*
 * Holds one player's settings and progress in memory and moves them to and from that player's
 * section of profile.ini. setPlayerName chooses the section, and Load must follow before a Save,
 * or the values of the previous name go under the new one. Missions, tips, volumes and mode are
 * cached and written by Save; loss counts and totals go to the store on each call, and purchases
 * have a save and load of their own. Progress is kept per mode, with Mode() picking the row. The
 * store has one selected section at a time, so methods that can be called alone call Select first.
 */
#include "player/playerprofile.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "player/debugflags.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/snd/snd.h"

// Reports the given text when the condition fails; evaluates to the condition.
namespace {

const char kMain[] = "main";

std::string format(const char* fmt, ...)
{
    char text[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

bool isLevel(int level) { return level >= 0 && level < LEVEL_MAX; }

// "<mode>_<what>..." keys of a mission; bad arguments are reported and the key is built anyway.
std::string missionKey(const char* fmt, int mode, int level, int mission, bool levelInclusive)
{
    // levelInclusive lets the totals use level == LEVEL_MAX; loss counts and purchases stop one
    // below it.
    const char* mode_name = cPlayerProfile::GetModeName(mode);
    if (levelInclusive)
        CHECK_TEXT(level >= 0 && level <= LEVEL_MAX, "level <= LEVEL_MAX");
    else
        CHECK_TEXT(isLevel(level), "level < LEVEL_MAX");
    CHECK_TEXT(mission >= 0 && mission < MISSION_MAX, "mission < MISSION_MAX");
    // fmt must take a string and two ints in this order: casual mode, level 2 and mission 1 turn
    // "%s_l%dm%d" into "casual_l2m1".
    return format(fmt, mode_name, level, mission);
}

} // namespace

std::string playerIdOf(const char16_t* name)
{
    char id[PLAYER_ID_MAX] = {};
    u16tostr(name ? name : u"", id);
    return id;
}

// Batches nest: Load opens one, the Save it may call a second and SaveTips a third. Each begin
// needs its end, which the destructor gives on early returns too.
cProfileBatch::cProfileBatch(cProfileStore& store) : mStore(store) { mStore.BeginBatch(); }
cProfileBatch::~cProfileBatch() { mStore.EndBatch(); }

cPlayerProfile::cPlayerProfile(cProfileStore* store, const char* soundsIni, const char* balanceIni)
    : mStore(store), mSoundsIni(soundsIni ? soundsIni : ""),
      mBalanceIni(balanceIni ? balanceIni : "")
{
}

cProfileStore& cPlayerProfile::Store() const { return mStore ? *mStore : profileStore(); }

void cPlayerProfile::setPlayerName(const char16_t* name)
{
    if (!name)
        name = u"";
    CHECK_TEXT(u16len(name) < PLAYER_ID_MAX, "u16len( name ) < PLAYER_ID_MAX");
    u16cpy(mName, name);
}

bool cPlayerProfile::Select() { return Store().Select(playerIdOf(mName).c_str()); }

// Maps any value but casual to arcade, so the result can index the per-mode arrays.
int cPlayerProfile::Mode() const
{
    return mMode == GAME_MODE_CASUAL ? GAME_MODE_CASUAL : GAME_MODE_ARCADE;
}

void cPlayerProfile::SetMode(int mode)
{
    if (CHECK_TEXT(mode >= 0 && mode < GAME_MODE_MAX, "mode < GAME_MODE_MAX"))
        mMode = mode;
}

// The names are part of the stored keys and groups, so changing one cuts players off from their
// saved progress.
const char* cPlayerProfile::GetModeName(int mode)
{
    if (!CHECK_TEXT(mode >= 0 && mode < GAME_MODE_MAX, "mode < GAME_MODE_MAX"))
        mode = GAME_MODE_ARCADE;
    return mode == GAME_MODE_CASUAL ? "casual" : "arcade";
}

float cPlayerProfile::DefaultVolume(const char* key) const
{
    return iniGetFloat(mSoundsIni.c_str(), kMain, key);
}

// Changes memory and the applied volumes but not the store, and keeps mName, so that Load can save
// the defaults under it.
void cPlayerProfile::Reset()
{
    mMode = GAME_MODE_ARCADE;
    ResetTips();
    mSoundVolume = DefaultVolume("defaultSoundVolume");
    mMusicVolume = DefaultVolume("defaultMusicVolume");
    ApplyVolumes();
    mPlayerServices.Clear();
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        std::fill(std::begin(mMissions[mode]), std::end(mMissions[mode]), 0);
        mCurrentLevel[mode] = 0;
        mLevelMax[mode] = 0;
    }
}

void cPlayerProfile::Load()
{
    cProfileBatch batch(Store());
    if (mName[0] == u'\0')
        reportAssert("mName[ 0 ] != (u16)'\\0'", __FILE__, __LINE__);
    int version = 0;
    // Without a section version stays 0, which differs from PROFILE_VERSION, so the defaults are
    // taken.
    if (Store().Exists(playerIdOf(mName).c_str()) && Select())
        Store().GetInt(kMain, "version", version, 0, 255, 0);
    if (version != PROFILE_VERSION) {
        // Another format, or a new player: start from the defaults and store them.
        Reset();
        Save();
    } else {
        // LoadMissions and the reads below use the section selected above. Purchases are not read
        // here, as they belong to a mission; see LoadLevelPurchases.
        LoadMissions();
        LoadTips();
        Store().GetInt(kMain, "mode", mMode, 0, GAME_MODE_MAX - 1, GAME_MODE_ARCADE);
        // A missing float leaves the variable as it is: start from the defaults, not from the
        // previous player's volumes.
        const float sound = DefaultVolume("defaultSoundVolume");
        const float music = DefaultVolume("defaultMusicVolume");
        mSoundVolume = sound;
        mMusicVolume = music;
        Store().GetFloat(kMain, "soundVol", mSoundVolume, 0.0f, 1.0f, sound);
        Store().GetFloat(kMain, "musicVol", mMusicVolume, 0.0f, 1.0f, music);
        for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
            const std::string name = GetModeName(mode);
            Store().GetInt(kMain, (name + "_level").c_str(), mCurrentLevel[mode], 0,
                           LEVEL_MAX - 1, 0);
            // A flat mission, not a level: its limit of 27 is 8 * 3 + 3.
            Store().GetInt(kMain, (name + "_levelMax").c_str(), mLevelMax[mode], 0,
                           LEVEL_MAX_MISSION, 0);
        }
    }
    ApplyVolumes();
}

void cPlayerProfile::Save()
{
    if (mName[0] == u'\0')
        return;
    cProfileBatch batch(Store());
    if (!Select())
        return;
    SaveMissions();
    SaveTips();
    Store().SetInt(kMain, "mode", mMode);
    Store().SetFloat(kMain, "soundVol", mSoundVolume);
    Store().SetFloat(kMain, "musicVol", mMusicVolume);
    // Load discards the main values of a section with any other version, so a change in the
    // meaning of these keys needs a new PROFILE_VERSION.
    Store().SetInt(kMain, "version", PROFILE_VERSION);
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        const std::string name = GetModeName(mode);
        Store().SetInt(kMain, (name + "_level").c_str(), mCurrentLevel[mode]);
        Store().SetInt(kMain, (name + "_levelMax").c_str(), mLevelMax[mode]);
    }
}

// Expects the section to be selected already. The limit is MISSION_MAX itself, not one less,
// because a finished level stores 3.
void cPlayerProfile::LoadMissions()
{
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (int level = 0; level < LEVEL_MAX; ++level)
            Store().GetInt(kMain, format("%s_level%d_mission", GetModeName(mode), level).c_str(),
                           mMissions[mode][level], 0, MISSION_MAX, 0);
}

void cPlayerProfile::SaveMissions()
{
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (int level = 0; level < LEVEL_MAX; ++level)
            Store().SetInt(kMain, format("%s_level%d_mission", GetModeName(mode), level).c_str(),
                           mMissions[mode][level]);
}

int cPlayerProfile::GetMission(int level) const
{
    if (!CHECK_TEXT(isLevel(level), "level < LEVEL_MAX"))
        return 0;
    return mMissions[Mode()][level];
}

// The maximum never falls here, so replaying an early level costs nothing: with 9 reached, level 2
// mission 1 gives 2 * 3 + 1 = 7 and 9 stays.
void cPlayerProfile::RaiseLevelMax(int level, int mission)
{
    mLevelMax[Mode()] = std::max(mLevelMax[Mode()], GetFlatMission(level, mission));
}

void cPlayerProfile::SetMission(int level, int mission)
{
    if (!CHECK_TEXT(isLevel(level), "level < LEVEL_MAX"))
        return;
    mMissions[Mode()][level] = mission;
    RaiseLevelMax(level, mission);
}

void cPlayerProfile::NextMission(int level)
{
    if (!CHECK_TEXT(isLevel(level), "level < LEVEL_MAX"))
        return;
    // After the third mission this becomes 3, and level 2 then counts as 2 * 3 + 3 = 9, the same
    // as level 3 at mission 0.
    ++mMissions[Mode()][level];
    RaiseLevelMax(level, mMissions[Mode()][level]);
}

// Starts the level over from mission 0 and saves at once; SetCurrentLevel just moves the index, in
// memory.
void cPlayerProfile::SetLevel(int level)
{
    if (!CHECK_TEXT(isLevel(level), "level < LEVEL_MAX"))
        return;
    SetMission(level, 0);
    mCurrentLevel[Mode()] = level;
    RaiseLevelMax(level, 0);
    Save();
}

int cPlayerProfile::GetCurrentLevel() const { return mCurrentLevel[Mode()]; }

void cPlayerProfile::SetCurrentLevel(int level)
{
    if (CHECK_TEXT(isLevel(level), "level < LEVEL_MAX"))
        mCurrentLevel[Mode()] = level;
}

int cPlayerProfile::GetLevelMax(int mode) const
{
    if (!CHECK_TEXT(mode >= 0 && mode < GAME_MODE_MAX, "mode < GAME_MODE_MAX"))
        mode = GAME_MODE_ARCADE;
    return mLevelMax[mode];
}

// Compares flat missions, whatever mode is being played: a setting of 9 opens casual mode once
// arcade level 2 is finished.
bool cPlayerProfile::IsCasualModeOpen() const
{
    return mLevelMax[GAME_MODE_ARCADE] >=
           iniGetInt(mBalanceIni.c_str(), "mode", "casualModeOpenLevel");
}

void cPlayerProfile::ApplyVolumes() const
{
    sndSetCategoryVolume(mSoundVolume, 0);
    sndSetCategoryVolume(mMusicVolume, 1);
}

bool cPlayerProfile::GetTip(int step) const
{
    return ASSERT(step >= 0 && step < TIPS_MAX) && mTips[step];
}

void cPlayerProfile::SetTip(int step, bool shown)
{
    if (ASSERT(step >= 0 && step < TIPS_MAX))
        mTips[step] = shown;
}

void cPlayerProfile::LoadTips()
{
    cProfileBatch batch(Store());
    if (!Select())
        return;
    // A shorter stored string leaves the rest clear; a longer one is cut at 81.
    char text[TIPS_MAX + 1];
    std::memset(text, '0', TIPS_MAX);
    text[TIPS_MAX] = '\0';
    Store().GetString(kMain, "tips", text, sizeof text);
    // Position i is step i, and anything but '1' counts as not shown.
    for (int i = 0; i < TIPS_MAX; ++i)
        mTips[i] = text[i] == '1';
    int on = 1;
    Store().GetInt(kMain, "tipsOn", on, 0, 1, 1);
    mTipsOn = on != 0;
    // Clears the flags just read; the stored string changes at the next SaveTips.
    if (GetDebugFlag(DF_main_ResetTips))
        ResetTips();
}

// Selects the section itself, so it works alone as well as from Save.
void cPlayerProfile::SaveTips()
{
    cProfileBatch batch(Store());
    if (!Select())
        return;
    char text[TIPS_MAX + 1];
    for (int i = 0; i < TIPS_MAX; ++i)
        text[i] = mTips[i] ? '1' : '0';
    text[TIPS_MAX] = '\0';
    Store().SetString(kMain, "tips", text);
    Store().SetInt(kMain, "tipsOn", mTipsOn ? 1 : 0);
}

void cPlayerProfile::ResetTips()
{
    std::fill(std::begin(mTips), std::end(mTips), false);
    mTipsOn = true;
}

// Read from the store on each call, not cached. The spelling in the key is part of the stored
// format and must match SetNumOfLose.
int cPlayerProfile::GetNumOfLose(int level, int mission)
{
    return ReadMainInt(missionKey("%s_numOfLoosel%dm%d", Mode(), level, mission, false), LOSSES_MAX);
}

void cPlayerProfile::SetNumOfLose(int level, int mission, int n)
{
    WriteMainInt(missionKey("%s_numOfLoosel%dm%d", Mode(), level, mission, false), std::min(n, LOSSES_MAX));
}

int cPlayerProfile::GetBuildingsTotal(int level, int mission)
{
    return ReadMainInt(missionKey("%s_buildingsTotal%dm%d", Mode(), level, mission, true),
                       BUILDINGS_TOTAL_MAX);
}

void cPlayerProfile::SetBuildingsTotal(int level, int mission, int n)
{
    WriteMainInt(missionKey("%s_buildingsTotal%dm%d", Mode(), level, mission, true), n);
}

// Takes the mode as an argument, so the total of a mode not being played can be read;
// SetMoneyTotal writes to the current one.
int cPlayerProfile::GetMoneyTotal(int mode, int level, int mission)
{
    return ReadMainInt(missionKey("%s_moneyTotal%dm%d", mode, level, mission, true), MONEY_TOTAL_MAX);
}

void cPlayerProfile::SetMoneyTotal(int level, int mission, int n)
{
    WriteMainInt(missionKey("%s_moneyTotal%dm%d", Mode(), level, mission, true), n);
}

// 0 when the player has no section or the key is missing.
int cPlayerProfile::ReadMainInt(const std::string& key, int maximum)
{
    cProfileBatch batch(Store());
    int n = 0;
    if (Select())
        Store().GetInt(kMain, key.c_str(), n, 0, maximum, 0);
    return n;
}

// Without a section to select, the value is dropped silently.
void cPlayerProfile::WriteMainInt(const std::string& key, int n)
{
    cProfileBatch batch(Store());
    if (Select())
        Store().SetInt(kMain, key.c_str(), n);
}

void cPlayerProfile::SaveLevelPurchases(int level, int mission)
{
    const std::string prefix = missionKey("%s_l%dm%d", Mode(), level, mission, false);
    cProfileBatch batch(Store());
    if (!Select())
        return;
    // Keys count from 0 and services from 1: service 9 goes to the key ending in "service8". Zero
    // counts are written too, and so replace those of an earlier save.
    for (int i = 0; i < PURCHASE_SERVICES; ++i)
        Store().SetInt(kMain, format("%sservice%d", prefix.c_str(), i).c_str(),
                       mPlayerServices.GetService(i + 1));
    for (int i = 0; i < PLAYER_FURNITURES_MAX; ++i)
        Store().SetInt(kMain, format("%sfurniture%d", prefix.c_str(), i).c_str(),
                       mPlayerServices.GetFurniture(i + 1));
}

void cPlayerProfile::LoadLevelPurchases(int level, int mission)
{
    const std::string prefix = missionKey("%s_l%dm%d", Mode(), level, mission, false);
    // Cleared before Select, so a failed one leaves no purchases of another mission behind.
    mPlayerServices.Clear();
    cProfileBatch batch(Store());
    if (!Select())
        return;
    for (int i = 0; i < PURCHASE_SERVICES; ++i) {
        int n = 0;
        Store().GetInt(kMain, format("%sservice%d", prefix.c_str(), i).c_str(), n, 0,
                       PURCHASES_MAX, 0);
        if (n > 0)
            mPlayerServices.AddService(n, i + 1);
    }
    for (int i = 0; i < PLAYER_FURNITURES_MAX; ++i) {
        int n = 0;
        Store().GetInt(kMain, format("%sfurniture%d", prefix.c_str(), i).c_str(), n, 0,
                       PURCHASES_MAX, 0);
        if (n > 0)
            mPlayerServices.AddFurniture(n, i + 1);
    }
}

// Built on first use; it has no player until setPlayerName and Load are called.
cPlayerProfile& playerProfile()
{
    static cPlayerProfile profile;
    return profile;
}

cPlayerProfile& gb_CurPlayerProfile = playerProfile();
