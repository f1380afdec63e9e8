#include "engine/snd/sndscript.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/core/strutil.h"
#include "engine/snd/snd.h"

namespace {

std::vector<std::string> sectionNames(const char* file)
{
    std::vector<char> list(SND_SCRIPT_SECTIONS_BYTES, 0);
    iniGetSections(file, list.data(), list.size());
    std::vector<std::string> names;
    for (size_t i = 0; i < list.size() && list[i];) {
        std::string name(&list[i]);
        i += name.size() + 1;
        names.push_back(std::move(name));
    }
    return names;
}

int32_t radiusSquared(float r)
{
    // Converted only where the square can fit: a larger radius (or an infinite one) clamps, and
    // one that is not a number is none.
    if (std::isnan(r))
        return 0;
    if (std::fabs(r) >= 46341.0f)
        return INT32_MAX;
    const int64_t whole = static_cast<int64_t>(r);
    const int64_t sq = whole * whole;
    return sq > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sq);
}

bool scriptBit(const char* file, const char* section, const char* key)
{
    // From 2^24 on every float is even, so the bit is 0 there, and for inf and NaN too, without
    // a conversion that cannot be made.
    const float v = sndScriptFloat(file, section, key);
    if (!(std::fabs(v) < 16777216.0f))
        return false;
    return (static_cast<int64_t>(v) & 1) != 0;
}

// Values above 1 are cut to 1 with the warning box.
float atMostOne(float v, const char* warning)
{
    if (v <= 1.0f)
        return v;
    sysMessageBox(warning, "Warning", MSGBOX_WARNING);
    return 1.0f;
}

void loadEvent(const char* file, const char* section)
{
    CSoundEvent* e = sndCreateEvent(section, SND_CATEGORY_EFFECTS);
    e->mRadiusSq = radiusSquared(sndScriptFloat(file, section, "r"));
    int count = 0;
    for (int i = 0; i < SND_MAX_VARIANTS; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "name%d", i);
        const std::string variant = iniGetString(file, section, key);
        if (variant.empty())
            break;
        // a variant may be named before its own section: made on the spot
        CSound* found = sndFind(variant.c_str());
        CSoundDX* sound = found ? dynamic_cast<CSoundDX*>(found) : CreateSoundDXScript(file, variant.c_str());
        if (!sound)
            continue;
        if (e->mRadiusSq != 0)
            sound->mRadiusSq = e->mRadiusSq;
        e->mVariants[static_cast<size_t>(count++)] = sound;
        e->SetVariantCount(count);
    }
}

} // namespace

float sndScriptFloat(const char* file, const char* section, const char* key)
{
    const char* own = iniGetString(file, section, key);
    if (own && *own)
        return iniGetFloat(file, section, key);
    return iniGetFloat(file, "main", key);
}

CSoundDX* CreateSoundDXScript(const char* file, const char* section)
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    const std::string fileName = iniGetString(file, section, "name");
    CSoundDX* s = sndCreate(fileName.c_str(), SND_CATEGORY_EFFECTS);
    if (!s) {
        logPrintf("WARNING: CreateSoundDXScript() not found file (%s) in scrpit (%s)\n", section, file);
        return nullptr;
    }
    s->mName = section;
    s->Set(SND_LOOP, scriptBit(file, section, "loop"));
    s->Set(SND_ONCE, scriptBit(file, section, "once"));
    s->mPanFactor = atMostOne(sndScriptFloat(file, section, "pan"), "Sounds script: pan>1");
    s->mMaxVolume = atMostOne(sndScriptFloat(file, section, "maxvolume"), "Sounds script: maxVolume>1");
    s->mMinVolume = sndScriptFloat(file, section, "minvolume");
    s->mMaxFrequency = sndScriptFloat(file, section, "maxfrq");
    s->mMinFrequency = sndScriptFloat(file, section, "minfrq");
    if (s->mMaxFrequency == 0.0f) {
        s->mMaxFrequency = 1.0f;
        s->mMinFrequency = 1.0f;
    }
    s->mRadiusSq = radiusSquared(sndScriptFloat(file, section, "r"));
    sndSetVolume(s, s->mMaxVolume);
    // Centred: voices duplicate this buffer, so a pan here would follow every plain sndPlay. The pan
    // factor is applied by sndSetPan.
    sndSetPan(s, 0.0f);
    return s;
}

void sndLoadScript(const char* file)
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    for (const std::string& section : sectionNames(file)) {
        if (cmpNoCase(section.c_str(), "main") == 0)
            continue;
        const std::string name = iniGetString(file, section.c_str(), "name");
        if (!name.empty())
            CreateSoundDXScript(file, section.c_str());
        else
            loadEvent(file, section.c_str());
    }
}

void sndFreeScript(const char* file)
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    for (const std::string& section : sectionNames(file))
        sndRelease(sndFind(section.c_str()));
}
