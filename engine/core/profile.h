#pragma once
// The profile store: profile.ini in the game's folder of the per-user data folder. Each profile is
// one section; reads and writes go to the current profile, a value of group G and key K under the
// key G_K. Every write saves the file at once (atomically) unless a batch is open.

#include <cstddef>
#include <string>

class cIniCache;

// Longest profile (section) name; longer names are cut, with a report.
constexpr size_t PROFILE_NAME_MAX = 255;

class cProfileStore {
public:
    // Uses the given cache for profile.ini and game.ini (the program's cache when null).
    explicit cProfileStore(cIniCache* cache = nullptr);

    // Folder name from gameIni [main] path, else name, then the profile folder in the per-user data
    // folder, created when missing.
    void InitPath(const char* gameIni = "game.ini");
    const std::string& Dir() const { return mDir; }
    const std::string& File() const { return mFile; }
    const std::string& Current() const { return mCurrent; }

    bool Select(const char* name);
    bool Exists(const char* name);
    void Delete(const char* name);
    void GetInt(const char* group, const char* key, int& out, int minimum, int maximum, int def);
    void GetFloat(const char* group, const char* key, float& out, float minimum, float maximum,
                  float def);
    void GetString(const char* group, const char* key, char* buffer, size_t size);
    void SetInt(const char* group, const char* key, int value);
    void SetFloat(const char* group, const char* key, float value);
    void SetString(const char* group, const char* key, const char* value);
    void BeginBatch();
    bool EndBatch();

    // Removes the temporaries of saves that a killed run left in the folder; call it at start-up
    // while no other instance runs.
    void RemoveStaleTemps();
    // True once a save of profile.ini failed in this store's life (the player has been told).
    bool SaveFailed() const { return mSaveFailed; }

private:
    cIniCache& Cache() const;
    // The stored value, or null without a current profile.
    const char* Value(const char* group, const char* key);
    // Runs a write; a failed save of profile.ini is logged and told to the player once.
    template <class F> void Saving(F write);
    // Before the first write: a profile.ini that the writer would not have written is kept as
    // profile.ini.bad, so whatever the reader misses can still be found.
    void KeepDamagedCopy();

    cIniCache* mCache;
    std::string mDir;
    std::string mFile;
    std::string mCurrent;
    bool mChecked = false;
    bool mSaveFailed = false;
};

// The folder-name rule: every byte below 'A' (unsigned) becomes a blank.
std::string profileFolderName(const char* name);
// G + "_" + K.
std::string profileKey(const char* group, const char* key);

// The program's store.
cProfileStore& profileStore();

void profileInitPath();
// The profile folder, at most size - 1 characters.
void profileGetDir(char* buffer, size_t size);
std::string profileGetDir();
bool profileSelect(const char* name);
bool profileExists(const char* name);
void profileDelete(const char* name);
void profileGetInt(const char* group, const char* key, int& out, int minimum, int maximum, int def);
void profileGetFloat(const char* group, const char* key, float& out, float minimum, float maximum,
                     float def);
void profileGetString(const char* group, const char* key, char* buffer, size_t size);
void profileSetInt(const char* group, const char* key, int value);
void profileSetFloat(const char* group, const char* key, float value);
void profileSetString(const char* group, const char* key, const char* value);
// Many writes, one save: writes between Begin and End (they nest) save profile.ini once at End.
void profileBeginBatch();
bool profileEndBatch();
void profileRemoveStaleTemps();
