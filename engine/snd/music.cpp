#include "engine/snd/music.h"

#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/strutil.h"
#include "engine/snd/snd.h"
#include "engine/snd/soundregistry.h"

namespace {

// A track held by the player: the sound, its serial (to see it was released meanwhile) and the name
// it was asked by (a music.ini section names its sound after the file, not after the track).
struct sTrack {
    CSoundDX* mSound = nullptr;
    uint64_t mSerial = 0;
    std::string mName;

    CSoundDX* Get() const { return sndRegistry().Holds(mSound, mSerial) ? mSound : nullptr; }
    void Set(CSoundDX* sound, const char* name)
    {
        mSound = sound;
        mSerial = sound ? sound->mSerial : 0;
        mName = name ? name : "";
    }
};

struct sMusicState {
    sTrack mCurrent;
    sTrack mNext;
    int mNextLoop = 1;
};

sMusicState& musState()
{
    static sMusicState state;
    return state;
}

bool isOggName(const char* name)
{
    const size_t n = std::strlen(name);
    return n > 3 && std::strcmp(name + n - 4, ".ogg") == 0;
}

// Forgets the track queued behind a cross-fade: once the current track changes, stops or fades out
// on its own, a later fade end must not bring the old request back.
void dropNext()
{
    sMusicState& m = musState();
    sndRelease(m.mNext.Get());
    m.mNext = sTrack{};
}

// Switches the current track, handing the old one to the collector.
void replaceCurrent(const char* name)
{
    sMusicState& m = musState();
    dropNext();
    if (CSoundDX* old = m.mCurrent.Get())
        sndMarkTemp(old);
    m.mCurrent.Set(musGet(name), name);
}

} // namespace

CSoundDX* musGet(const char* name)
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    if (!name)
        return nullptr;
    if (isOggName(name))
        return sndGet(name, SND_CATEGORY_MUSIC);
    const std::string file = iniGetString(MUS_SCRIPT_FILE, name, "name");
    CSoundDX* s = sndGet(file.c_str(), SND_CATEGORY_MUSIC);
    const float volume = iniGetFloat(MUS_SCRIPT_FILE, name, "maxvolume");
    if (volume > 0.01f)
        sndSetVolume(s, volume);
    return s;
}

void musPlay(const char* name, int crossFade, int loop)
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    sMusicState& m = musState();
    CSoundDX* current = m.mCurrent.Get();
    const bool sameName = name && cmpNoCase(name, m.mCurrent.mName.c_str()) == 0;
    if (!current || (!sndIsPlaying(current) && name && !sameName)) {
        replaceCurrent(name);
        current = m.mCurrent.Get();
        if (crossFade)
            sndFade(current, 1, musOnFadeEnd);
        sndStart(current, loop);
        return;
    }
    if (!sndIsPlaying(current)) {
        sndStart(current, loop);
        return;
    }
    if (!name || sameName)
        return;
    if (crossFade) {
        dropNext();
        m.mNext.Set(musGet(name), name);
        m.mNextLoop = loop;
        sndStart(current, -1);
        sndFade(current, 2, musOnFadeEnd);
        return;
    }
    // without a cross-fade the old track stops now (a looping one would play on for ever)
    sndStop(current);
    replaceCurrent(name);
    sndStart(m.mCurrent.Get(), loop);
}

void musOnFadeEnd()
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    sMusicState& m = musState();
    CSoundDX* next = m.mNext.Get();
    if (!next)
        return;
    sndMarkTemp(m.mCurrent.Get());
    m.mCurrent = m.mNext;
    m.mNext = sTrack{};
    sndFade(next, 1, nullptr);
    sndStart(next, m.mNextLoop);
}

void musFadeOut()
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    dropNext();
    CSoundDX* current = musState().mCurrent.Get();
    if (sndIsPlaying(current))
        sndFade(current, 2, nullptr);
}

void musStop()
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    dropNext();
    sndRelease(musState().mCurrent.Get());
    musState().mCurrent = sTrack{};
}

int musIsPlaying()
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    return sndIsPlaying(musState().mCurrent.Get());
}

CSoundDX* musCurrent()
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    return musState().mCurrent.Get();
}

CSoundDX* musNext()
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    return musState().mNext.Get();
}
