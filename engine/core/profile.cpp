/*
 * Stores named profiles as sections of one INI file, reached through an INI cache. InitPath sets
 * the file, Select sets the current section, and the getters and setters then work on that
 * section; without one they do nothing. Each change, and the end of a batch, passes through
 * Saving, which first has a damaged file copied and afterwards compares the cache's failure count
 * to learn whether the save failed. The free functions at the end forward to one shared store.
 */
#include "engine/core/profile.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/platform/plat_fs.h"

namespace {

const char* orEmpty(const char* s) { return s ? s : ""; }

int lineOf(const sIniSlot& slot, int pos)
{
    int line = 1;
    for (int i = 0; i < pos && i < slot.mSize; ++i)
        line += slot.mText[i] == '\n';
    return line;
}

} // namespace

std::string profileFolderName(const char* name)
{
    std::string out(orEmpty(name));
    // Digits, '.', '/' and ':' all lie below 'A', so "Ab1.c" becomes "Ab  c". The unsigned
    // comparison keeps bytes from 0x80 up, which a signed char would turn negative and so blank.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 'A')
            c = ' ';
    return out;
}

std::string profileKey(const char* group, const char* key)
{
    return std::string(orEmpty(group)) + "_" + orEmpty(key);
}

cProfileStore::cProfileStore(cIniCache* cache) : mCache(cache) {}

cIniCache& cProfileStore::Cache() const { return mCache ? *mCache : iniCache(); }

void cProfileStore::InitPath(const char* gameIni)
{
    std::string name = Cache().GetString(gameIni, "main", "path");
    if (name.empty())
        name = Cache().GetString(gameIni, "main", "name");
    const std::string folder = profileFolderName(name.c_str());
    mDir = platUserDataDir();
    if (!folder.empty())
        mDir += "/" + folder;
    // The name may hold '\', which the platform takes as a separator.
    mDir = platResolvePath(mDir.c_str());
    platMakeDirs(mDir);
    mFile = mDir + "/profile.ini";
    // The path may now name another file, so the next write checks for damage again.
    mChecked = false;
}

void cProfileStore::RemoveStaleTemps()
{
    if (mFile.empty())
        return;
    // Both the profile and its ".bad" copy may have left temporaries, so both names are swept.
    const int removed = platRemoveStaleTemps(mFile) + platRemoveStaleTemps(mFile + ".bad");
    if (removed > 0)
        logPrintf("removed %d temporary file(s) of an interrupted save in %s\n", removed, mDir.c_str());
}

void cProfileStore::KeepDamagedCopy()
{
    if (mChecked)
        return;
    // Set before the check, so the file is examined once per InitPath, even when the copy fails.
    mChecked = true;
    const int strange = Cache().FirstStrangeLine(mFile.c_str());
    const sIniSlot* slot = Cache().Find(mFile.c_str());
    // Nothing is copied when each line reads as the writer's own, or when the cache holds no text
    // for the file.
    if (strange < 0 || !slot)
        return;
    const std::string copy = mFile + ".bad";
    std::string why;
    if (platWriteFileAtomic(copy, slot->mText, static_cast<size_t>(slot->mSize), &why))
        logPrintf("%s cannot be read as it was written (line %d): a copy is kept as %s\n", mFile.c_str(),
                  lineOf(*slot, strange), copy.c_str());
    else
        logPrintf("%s cannot be read as it was written (line %d), and no copy could be kept: %s\n",
                  mFile.c_str(), lineOf(*slot, strange), why.c_str());
}

template <class F> void cProfileStore::Saving(F write)
{
    // Has to run before write, so that the copy holds the text as it was found.
    KeepDamagedCopy();
    const int failedBefore = Cache().FailedSaves();
    write();
    const cIniCache::sSaveFailure& failure = Cache().LastFailure();
    // The cache also serves other files such as game.ini, so a higher count matters here only if
    // the last failure names the profile file. Inside a batch the count is compared again at
    // EndBatch, where the save takes place.
    if (Cache().FailedSaves() == failedBefore || cmpNoCase(failure.mFile.c_str(), mFile.c_str()) != 0)
        return;
    logPrintf("Progress cannot be saved: %s\n", failure.mWhy.c_str());
    if (mSaveFailed)
        return;
    // Once per run: a player on a read-only home can still play. The log may be as unwritable as
    // the profile, so the reason goes to stderr too.
    mSaveFailed = true;
    std::fprintf(stderr, "quarter: progress cannot be saved: %s\n", failure.mWhy.c_str());
    const std::string text = "Progress cannot be saved: the game cannot write to the folder " + mDir + ".";
    sysMessageBox(text.c_str(), "Error", MSGBOX_ERROR);
}

bool cProfileStore::Select(const char* name)
{
    if (!name || !name[0])
        return false;
    std::string section(name);
    // ASSERT yields its condition, so an overlong name is reported and then cut to 255 bytes; the
    // cut name is used as both section and value.
    if (!ASSERT(section.size() <= PROFILE_NAME_MAX))
        section.resize(PROFILE_NAME_MAX);
    // A section header ends at its first ']': such a name could be written but never read back.
    if (section.find_first_of("]\r\n") != std::string::npos) {
        logPrintf("\"%s\" cannot name a section of profile.ini\n", section.c_str());
        // A refused name also drops the previous selection, so later setters cannot write into the
        // old profile by mistake.
        mCurrent.clear();
        return false;
    }
    mCurrent = section;
    // Stores the name under the key that group "main" and key "name" give, so GetString("main",
    // "name") reads it back. It also puts the section into the file, where Exists can find it.
    Saving([&] { Cache().WriteString(mFile.c_str(), mCurrent.c_str(), "main_name", mCurrent.c_str()); });
    return true;
}

bool cProfileStore::Exists(const char* name)
{
    if (!name || !name[0])
        return false;
    for (const std::string& section : Cache().SectionNames(mFile.c_str()))
        if (cmpNoCase(section.c_str(), name) == 0)
            return true;
    return false;
}

void cProfileStore::Delete(const char* name)
{
    if (!name || !name[0])
        return;
    Saving([&] { Cache().DeleteSection(mFile.c_str(), name); });
    // Without this, the next setter would write to the deleted section again. The comparison
    // ignores case, as section lookup does.
    if (!mCurrent.empty() && cmpNoCase(mCurrent.c_str(), name) == 0)
        mCurrent.clear();
}

const char* cProfileStore::Value(const char* group, const char* key)
{
    // Null means no profile is selected; an empty string means there is no value. The getters
    // treat the two differently.
    if (mCurrent.empty())
        return nullptr;
    return Cache().GetString(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str());
}

// Without a profile, out stays as it was; an empty value gives def. A number out of range also
// gives def and is not clamped: with 0..100 and def 50, "250" gives 50. Text without leading
// digits parses as 0, which is then checked against the range like any number.
void cProfileStore::GetInt(const char* group, const char* key, int& out, int minimum, int maximum,
                           int def)
{
    const char* value = Value(group, key);
    if (!value)
        return;
    if (!value[0]) {
        out = def;
        return;
    }
    const long v = std::strtol(value, nullptr, 10);
    out = v < minimum || v > maximum ? def : static_cast<int>(v);
}

// Here an empty value leaves out untouched, as a missing profile does, so callers set out
// beforehand; def serves only for values outside the range.
void cProfileStore::GetFloat(const char* group, const char* key, float& out, float minimum,
                             float maximum, float def)
{
    const char* value = Value(group, key);
    if (!value || !value[0])
        return;
    const float v = std::strtof(value, nullptr);
    // A NaN is outside every range.
    out = v >= minimum && v <= maximum ? v : def;
}

void cProfileStore::GetString(const char* group, const char* key, char* buffer, size_t size)
{
    const char* value = Value(group, key);
    // Without a profile the buffer is not written, not even with a terminator.
    if (value)
        strCopyN(buffer, value, size);
}

void cProfileStore::SetInt(const char* group, const char* key, int value)
{
    // With no profile selected the value is dropped without a report.
    if (!mCurrent.empty())
        Saving([&] {
            Cache().WriteInt(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str(), value);
        });
}

void cProfileStore::SetFloat(const char* group, const char* key, float value)
{
    if (!mCurrent.empty())
        Saving([&] {
            Cache().WriteFloat(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str(), value);
        });
}

void cProfileStore::SetString(const char* group, const char* key, const char* value)
{
    if (!mCurrent.empty())
        Saving([&] {
            const std::string k = profileKey(group, key);
            Cache().WriteString(mFile.c_str(), mCurrent.c_str(), k.c_str(), orEmpty(value));
        });
}

void cProfileStore::BeginBatch() { Cache().BeginBatch(); }
bool cProfileStore::EndBatch()
{
    bool ok = true;
    // The batched save happens inside this call, so it needs the same failure check as a single
    // write.
    Saving([&] { ok = Cache().EndBatch(); });
    return ok;
}

cProfileStore& profileStore()
{
    static cProfileStore store;
    return store;
}

void profileInitPath() { profileStore().InitPath(); }

void profileGetDir(char* buffer, size_t size) { strCopyN(buffer, profileStore().Dir().c_str(), size); }
std::string profileGetDir() { return profileStore().Dir(); }
bool profileSelect(const char* name) { return profileStore().Select(name); }
bool profileExists(const char* name) { return profileStore().Exists(name); }
void profileDelete(const char* name) { profileStore().Delete(name); }
void profileGetInt(const char* group, const char* key, int& out, int minimum, int maximum, int def)
{
    profileStore().GetInt(group, key, out, minimum, maximum, def);
}
void profileGetFloat(const char* group, const char* key, float& out, float minimum, float maximum,
                     float def)
{
    profileStore().GetFloat(group, key, out, minimum, maximum, def);
}
void profileGetString(const char* group, const char* key, char* buffer, size_t size)
{
    profileStore().GetString(group, key, buffer, size);
}
void profileSetInt(const char* group, const char* key, int value)
{
    profileStore().SetInt(group, key, value);
}
void profileSetFloat(const char* group, const char* key, float value)
{
    profileStore().SetFloat(group, key, value);
}
void profileSetString(const char* group, const char* key, const char* value)
{
    profileStore().SetString(group, key, value);
}
void profileBeginBatch() { profileStore().BeginBatch(); }
bool profileEndBatch() { return profileStore().EndBatch(); }
void profileRemoveStaleTemps() { profileStore().RemoveStaleTemps(); }
