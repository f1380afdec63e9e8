#pragma once
// INI files: up to ten files kept in memory as raw text, values looked up in that text on every
// call, results handed out in a ring of four reusable buffers (a result stays valid until four more
// results have been handed out). Every write rewrites the whole file atomically. Text values that
// begin with '#' are keys into data/translation.ini (iniGetText).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

constexpr int INI_SLOTS = 10;
constexpr int INI_RING = 4;
constexpr int INI_RING_BYTES = 2048;

struct sIniSlot {
    std::string mName; // as the caller gave it
    char* mText = nullptr;
    int mSize = 0;      // bytes; 0 for a missing or empty file
    int mWide = 0;      // 1 for UTF-16LE text with a byte-order mark
    bool mDirty = false; // changed during a batch, not yet on disk
    bool mUsed = false;  // holds a file (an empty name is a file name too)
};

class cIniCache {
public:
    cIniCache() = default;
    ~cIniCache();
    cIniCache(const cIniCache&) = delete;
    cIniCache& operator=(const cIniCache&) = delete;

    // game.ini [main] debug: non-zero makes every GetString reload its file from disk.
    void SetDebug(int debug) { mDebug = debug; }
    int Debug() const { return mDebug; }

    sIniSlot* Find(const char* file);
    sIniSlot* Load(const char* file);

    const char* GetString(const char* file, const char* section, const char* key);
    int GetInt(const char* file, const char* section, const char* key);
    float GetFloat(const char* file, const char* section, const char* key);
    const char16_t* GetText(const char* file, const char* section, const char* key);
    const char16_t* GetWString(const char* file, const char* key);
    // Names of all sections, each 0-terminated, the list ended by an empty name. A list that does
    // not fit stops at the last whole name, with a report.
    void GetSections(const char* file, char* buffer, size_t size);
    // The same list without a size limit.
    std::vector<std::string> SectionNames(const char* file);
    bool HasSection(const char* file, const char* section);
    bool HasKey(const char* file, const char* section, const char* key);
    // The first line of an 8-bit file that its writer would not have written, or -1 (see
    // cIniText::FirstStrangeLine).
    int FirstStrangeLine(const char* file);

    void WriteString(const char* file, const char* section, const char* key, const char* value);
    void WriteInt(const char* file, const char* section, const char* key, int value);
    void WriteFloat(const char* file, const char* section, const char* key, float value);
    void DeleteSection(const char* file, const char* section);
    // Writes the cached text back whole; false when the file could not be replaced.
    bool WriteFile(const char* file);
    void FreeAll();

    // Between Begin and End (they nest) writes change the cached text only; End writes each changed
    // file once. Returns false when a file could not be written.
    void BeginBatch() { ++mBatch; }
    bool EndBatch();

    const std::array<sIniSlot, INI_SLOTS>& Slots() const { return mSlots; }

    // Saves that failed since the cache was made, and the file and reason of the last one.
    struct sSaveFailure {
        std::string mFile;
        std::string mWhy;
    };
    int FailedSaves() const { return mFailedSaves; }
    const sSaveFailure& LastFailure() const { return mLastFailure; }

private:
    sIniSlot* Slot(const char* file);
    sIniSlot* SlotForRead(const char* file);
    unsigned char* NextRing();
    // Writes the slot now, or only marks it changed inside a batch.
    bool Store(sIniSlot& slot);
    // Writes the slot now, batch or not.
    bool Save(sIniSlot& slot);
    void Splice(sIniSlot& slot, int from, int to, const std::string& insert);
    void ReplaceText(sIniSlot& slot, std::string text);

    std::array<sIniSlot, INI_SLOTS> mSlots{}; // mSlots[INI_SLOTS - 1] is the newest
    alignas(char16_t) unsigned char mRing[INI_RING][INI_RING_BYTES] = {};
    int mRingIndex = 0;
    int mDebug = 0;
    int mBatch = 0;
    int mFailedSaves = 0;
    sSaveFailure mLastFailure;
};

// The program's cache.
cIniCache& iniCache();

void iniSetDebug(int debug);
sIniSlot* iniFind(const char* file);
sIniSlot* iniLoad(const char* file);
// 8-bit value (empty string when missing), quoted values lose only their leading '"'.
const char* iniGetString(const char* file, const char* section, const char* key);
// Decimal prefix of the value, 0 when missing or not a number.
int iniGetInt(const char* file, const char* section, const char* key);
float iniGetFloat(const char* file, const char* section, const char* key);
// UTF-16 value; a value beginning with '#' is the key of its translation.
const char16_t* iniGetText(const char* file, const char* section, const char* key);
// UTF-16 value of a key searched from the start of the file, before any section.
const char16_t* iniGetWString(const char* file, const char* key);
void iniGetSections(const char* file, char* buffer, size_t size);
bool iniHasSection(const char* file, const char* section);
bool iniHasKey(const char* file, const char* section, const char* key);
void iniWriteString(const char* file, const char* section, const char* key, const char* value);
void iniWriteInt(const char* file, const char* section, const char* key, int value);
void iniWriteFloat(const char* file, const char* section, const char* key, float value);
void iniDeleteSection(const char* file, const char* section);
bool iniWriteFile(const char* file);
void iniFreeAll();
void iniBeginBatch();
bool iniEndBatch();
