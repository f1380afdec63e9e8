#pragma once
// The current player's profile: game mode, progress per mode and level, shown-once tip flags,
// volumes, per-mission statistics and purchases, all kept in the player's profile.ini section
// (named by the low bytes of the player's name). Only the current player's profile is in memory.

#include <string>

#include "player/levelsave.h"
#include "player/playerservices.h"
#include "framework/types.h"

class cProfileStore;

constexpr int PLAYERS_MAX = 6;
constexpr int PLAYER_NAME_MAX = 10; // a typed name: 9 units and the terminator
constexpr int PLAYER_ID_MAX = 20; // a stored id and the profile's name: 19 units and the terminator
constexpr int TIPS_MAX = 81;      // one shown-once flag per tutorial step
constexpr int PROFILE_VERSION = 3;
constexpr int LEVEL_MAX_MISSION = 27; // furthest flat mission: level 8 with 3 missions done
constexpr int LOSSES_MAX = 255;
constexpr int BUILDINGS_TOTAL_MAX = 99999;
constexpr int MONEY_TOTAL_MAX = 881200000; // a mission's total grows with every mission before it
constexpr int PURCHASES_MAX = 255;
constexpr int PURCHASE_SERVICES = 9; // services 1..9 are kept with a mission's purchases

constexpr const char* PROFILE_SECTION_GAME = "game.ini"; // the section shared with the engine
constexpr const char* SOUNDS_INI = "data/snd/sounds.ini";
constexpr const char* BALANCE_INI = "data/balance.ini";

// The 8-bit id of a name: the low byte of every unit (at most PLAYER_ID_MAX - 1 of them).
std::string playerIdOf(const char16_t* name);

// Opens a profile batch for its lifetime: the writes made meanwhile save profile.ini once.
class cProfileBatch {
public:
    explicit cProfileBatch(cProfileStore& store);
    ~cProfileBatch();
    cProfileBatch(const cProfileBatch&) = delete;
    cProfileBatch& operator=(const cProfileBatch&) = delete;

private:
    cProfileStore& mStore;
};

class cPlayerProfile {
public:
    // The store is the program's when null; the INI files give the default volumes and the level
    // that opens casual mode.
    explicit cPlayerProfile(cProfileStore* store = nullptr, const char* soundsIni = SOUNDS_INI,
                            const char* balanceIni = BALANCE_INI);

    cProfileStore& Store() const;

    // Names longer than the id capacity are reported and cut.
    void setPlayerName(const char16_t* name);
    const char16_t* GetPlayerName() const { return mName; }

    void Reset();
    void Load();
    void Save();
    // Makes the player's section current; false for an empty name.
    bool Select();

    int GetMode() const { return mMode; }
    void SetMode(int mode);
    static const char* GetModeName(int mode);

    int GetMission(int level) const;
    void SetMission(int level, int mission);
    void NextMission(int level);
    void SetLevel(int level);
    int GetCurrentLevel() const;
    void SetCurrentLevel(int level);
    // Furthest flat mission reached in the mode.
    int GetLevelMax(int mode) const;
    static int GetFlatMission(int level, int mission) { return level * MISSION_MAX + mission; }
    bool IsCasualModeOpen() const;

    float GetSoundVolume() const { return mSoundVolume; }
    float GetMusicVolume() const { return mMusicVolume; }
    void SetSoundVolume(float volume) { mSoundVolume = volume; }
    void SetMusicVolume(float volume) { mMusicVolume = volume; }
    void ApplyVolumes() const;

    bool GetTip(int step) const;
    void SetTip(int step, bool shown);
    bool IsTipsOn() const { return mTipsOn; }
    void SetTipsOn(bool on) { mTipsOn = on; }
    void LoadTips();
    void SaveTips();
    void ResetTips();

    int GetNumOfLose(int level, int mission);
    // Capped at 255, the most a stored count can read back as.
    void SetNumOfLose(int level, int mission, int n);
    int GetBuildingsTotal(int level, int mission);
    void SetBuildingsTotal(int level, int mission, int n);
    int GetMoneyTotal(int mode, int level, int mission);
    void SetMoneyTotal(int level, int mission, int n);

    cPlayerServices& GetPlayerServices() { return mPlayerServices; }
    const cPlayerServices& GetPlayerServices() const { return mPlayerServices; }
    void SaveLevelPurchases(int level, int mission);
    void LoadLevelPurchases(int level, int mission);

    // Level saves of missions 0 and 1.
    void SetSavedBuildingsCount(int mission, int level, int count);
    void SaveBuilding(int mission, int level, const GameEntry* save, int index);
    // The record, or null past the count, at a type of 0 or without a section. The record is
    // overwritten by the next call.
    const GameEntry* LoadSavedBuilding(int mission, int level, int index);

private:
    int Mode() const;
    void LoadMissions();
    void SaveMissions();
    void RaiseLevelMax(int level, int mission);
    float DefaultVolume(const char* key) const;
    int ReadMainInt(const std::string& key, int maximum);
    void WriteMainInt(const std::string& key, int n);

    cProfileStore* mStore;
    std::string mSoundsIni;
    std::string mBalanceIni;

    char16_t mName[PLAYER_ID_MAX] = {};
    int mMode = GAME_MODE_ARCADE;
    int mMissions[GAME_MODE_MAX][LEVEL_MAX] = {};
    int mCurrentLevel[GAME_MODE_MAX] = {};
    int mLevelMax[GAME_MODE_MAX] = {};
    cPlayerServices mPlayerServices;
    bool mTips[TIPS_MAX] = {};
    bool mTipsOn = true;
    float mSoundVolume = 1.0f;
    float mMusicVolume = 1.0f;
    GameEntry mLoadedEntry;
};

// The program's profile.
cPlayerProfile& playerProfile();
extern cPlayerProfile& gb_CurPlayerProfile;
