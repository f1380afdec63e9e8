/*
 * Applies volume, pan, rate and fade requests to sounds under the recursive sound lock. A sound
 * keeps its own volume in mVolume and its buffer receives that times the category volume, so a
 * category change recomputes the registered sounds from their stored values. Pan and rate go
 * straight to the buffer and are dropped without one. A fade is just set up here; no step of it
 * runs in these functions.
 */
#include <algorithm>
#include <cmath>

#include "engine/snd/snd.h"
#include "engine/snd/sndstate.h"

void sndSetVolume(CSound* sound, float volume)
{
    cSndGuard guard(sndLock());
    auto* dx = dynamic_cast<CSoundDX*>(sound);
    if (!dx)
        return; // events have no volume of their own
    dx->mVolume = volume;
    if (dx->mBuffer)
        dx->mBuffer->setVolume(sndVolumeToDB(volume * sndCategoryVolume(dx->Category())));
}

void sndSetPan(CSoundDX* sound, float pan)
{
    cSndGuard guard(sndLock());
    if (!sound || !sound->mBuffer)
        return;
    const float p = std::clamp(sound->mPanFactor * pan, -1.0f, 1.0f);
    sound->mBuffer->setPan(sndPanToDB(p));
}

// The factor scales the file's own rate (44.1 kHz for all our data).
void sndSetFrequency(CSoundDX* sound, float factor)
{
    cSndGuard guard(sndLock());
    if (!sound || !sound->mBuffer)
        return;
    // Factor 1.5 on a 44100 Hz file gives 66150 Hz; factor 3 would give 132300 and is held at
    // 100000.
    const double hz = std::clamp(static_cast<double>(factor) * sound->mBuffer->format().mSamplesPerSec,
                                 static_cast<double>(SND_FREQ_MIN), static_cast<double>(SND_FREQ_MAX));
    sound->mBuffer->setFrequency(static_cast<uint32_t>(std::lround(hz)));
}

void sndSetCategoryVolume(float volume, int category)
{
    cSndGuard guard(sndLock());
    sSndState& s = sndState();
    if (category < 0 || category >= 3)
        return;
    s.mCategoryVolume[category] = volume;
    for (int i = s.mRegistry.Count() - 1; i >= 0; --i)
        if (CSound* sound = s.mRegistry.At(i))
            sndSetVolume(sound, sound->mVolume);
}

void sndFade(CSoundDX* sound, int mode, SndCallback callback)
{
    cSndGuard guard(sndLock());
    if (!sound)
        return;
    sound->SetFadeMode(mode);
    sound->Set(SND_QUANT, true);
    // Mode 3 runs for the length of the data, so 2.5 s gives 2500 ms; a sound without a file gets
    // 0.
    sound->mFadeTimeLeft =
        mode == 3 ? static_cast<int32_t>(std::lround(sndGetLength(sound) * 1000.0f)) : SND_FADE_MS;
    sound->mCallback = callback;
    if (mode == 1 && sound->mBuffer)
        sound->mBuffer->setVolume(SND_VOLUME_MIN); // a fade-in starts from silence
}

float sndGetLength(CSoundDX* sound)
{
    cSndGuard guard(sndLock());
    // A zero byte rate would divide by zero below.
    if (!sound || !sound->mFile || sound->mFile->mFormat.mAvgBytesPerSec == 0)
        return 0.0f;
    return static_cast<float>(sound->mFile->mDataSize) / static_cast<float>(sound->mFile->mFormat.mAvgBytesPerSec);
}

const char* sndGetName(CSound* sound)
{
    cSndGuard guard(sndLock());
    return sound ? sound->mName.c_str() : "";
}
