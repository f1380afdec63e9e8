#include "engine/core/profile.h"

#include <cstdlib>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/platform/plat_fs.h"

namespace {

const char* orEmpty(const char* s) { return s ? s : ""; }

} // namespace

std::string profileFolderName(const char* name)
{
    std::string out(orEmpty(name));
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
}

bool cProfileStore::Select(const char* name)
{
    if (!name || !name[0])
        return false;
    std::string section(name);
    if (!ASSERT(section.size() <= PROFILE_NAME_MAX))
        section.resize(PROFILE_NAME_MAX);
    mCurrent = section;
    Cache().WriteString(mFile.c_str(), mCurrent.c_str(), "main_name", mCurrent.c_str());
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
    Cache().DeleteSection(mFile.c_str(), name);
    if (!mCurrent.empty() && cmpNoCase(mCurrent.c_str(), name) == 0)
        mCurrent.clear();
}

const char* cProfileStore::Value(const char* group, const char* key)
{
    if (mCurrent.empty())
        return nullptr;
    return Cache().GetString(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str());
}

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
    if (value)
        strCopyN(buffer, value, size);
}

void cProfileStore::SetInt(const char* group, const char* key, int value)
{
    if (!mCurrent.empty())
        Cache().WriteInt(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str(), value);
}

void cProfileStore::SetFloat(const char* group, const char* key, float value)
{
    if (!mCurrent.empty())
        Cache().WriteFloat(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str(), value);
}

void cProfileStore::SetString(const char* group, const char* key, const char* value)
{
    if (!mCurrent.empty())
        Cache().WriteString(mFile.c_str(), mCurrent.c_str(), profileKey(group, key).c_str(),
                            orEmpty(value));
}

void cProfileStore::BeginBatch() { Cache().BeginBatch(); }
bool cProfileStore::EndBatch() { return Cache().EndBatch(); }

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
