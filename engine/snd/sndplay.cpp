/*
 * Starts, stops and pauses sounds and tells whether one still plays. Both play functions go
 * through soundToPlay, which collects finished voices and then picks a new template, a once-only
 * sound itself or a temporary voice; sndStart sets it going. SND_PLAYING and SND_QUANT carry the
 * state between calls, the latter telling the sound thread to service the sound.
 */
#include "engine/snd/snd.h"
#include "engine/snd/sndlistener.h"
#include "engine/snd/sndstate.h"

namespace {

// Steps 1 to 3 of a play: the sound to start, or null.
CSoundDX* soundToPlay(const char* name, int category)
{
    sndCollect();
    // A muted category gets no sound at all, so null here does not mean a missing file.
    if (!name || !*name || sndCategoryVolume(category) < 0.01f)
        return nullptr;
    CSound* found = sndFind(name);
    // The first play of an unknown name takes it as a file name; the sound lacks SND_AUTO, so it
    // stays as the template for later voices.
    if (!found)
        return sndCreate(name, category);
    if (found->Has(SND_ONCE))
        return sndIsPlaying(found) ? nullptr : dynamic_cast<CSoundDX*>(found);
    CSoundDX* voice = sndInstance(found);
    if (voice)
        voice->Set(SND_AUTO, true);
    return voice;
}

} // namespace

CSoundDX* sndPlay(const char* name, int category)
{
    if (gb_SoundListener) sndNotifyPlay(name, category);
    cSndGuard guard(sndLock());
    CSoundDX* sound = soundToPlay(name, category);
    sndStart(sound, 0);
    return sound;
}

CSoundDX* sndPlayEx(const char* name, int category, float volume, float pan, float frequency)
{
    cSndGuard guard(sndLock());
    CSoundDX* sound = soundToPlay(name, category);
    if (!sound)
        return nullptr;
    // A negative volume or frequency keeps the sound's own value; the pan is always applied.
    if (volume >= 0.0f)
        sndSetVolume(sound, volume);
    if (frequency >= 0.0f)
        sndSetFrequency(sound, frequency);
    sndSetPan(sound, pan);
    sndStart(sound, 0);
    return sound;
}

void sndStart(CSoundDX* sound, int loop)
{
    cSndGuard guard(sndLock());
    if (!sound)
        return;
    if (loop != -1)
        sound->Set(SND_LOOP, loop != 0);
    if (!sound->mBuffer)
        return;
    // our mixer never loses a buffer: nothing to restore
    sound->mBuffer->play(sound->Has(SND_LOOP) || sound->IsStreamed());
    sound->Set(SND_PLAYING, true);
    if (sound->IsStreamed())
        sound->Set(SND_QUANT, true);
}

void sndStop(CSoundDX* sound)
{
    cSndGuard guard(sndLock());
    if (!sound)
        return;
    sound->Set(SND_QUANT, false);
    // stopped while the window was inactive: it stays stopped when the window comes back
    sound->Set(SND_PAUSED_INACTIVE | SND_WAS_QUANT, false);
    if (!sound->mBuffer)
        return;
    sound->mBuffer->stop();
    sound->mBuffer->setPosition(0);
    // The ring is refilled from the start of the file, so the next sndStart does not play old
    // data.
    if (sound->IsStreamed()) {
        sound->mBytesWritten = 0;
        sound->mFile->Rewind();
        sndFill(sound, 0, SND_RING_BYTES);
    }
    sound->Set(SND_PLAYING, false);
}

void sndPause(CSoundDX* sound)
{
    cSndGuard guard(sndLock());
    if (!sound)
        return;
    sound->Set(SND_QUANT, false);
    if (sound->mBuffer)
        sound->mBuffer->stop();
    sound->Set(SND_PLAYING, false);
}

int sndIsPlaying(CSound* sound)
{
    cSndGuard guard(sndLock());
    if (!sound)
        return 0;
    if (auto* e = dynamic_cast<CSoundEvent*>(sound)) {
        // the variants are templates and never play themselves: the event plays while its voice does
        if (!sndState().mRegistry.Holds(e->mLastVoice, e->mLastVoiceSerial))
            return 0;
        return sndIsPlaying(e->mLastVoice);
    }
    auto* dx = dynamic_cast<CSoundDX*>(sound);
    if (!dx || !dx->mBuffer || !dx->Has(SND_PLAYING))
        return 0;
    // A sound that ran out by itself is noticed here, and the flag then follows the buffer.
    const bool playing = dx->mBuffer->isPlaying();
    dx->Set(SND_PLAYING, playing);
    return playing ? 1 : 0;
}
