// The window and debug hooks of the sound system: activation and the registry dump.
#include <cstdio>

#include "engine/core/log.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndstate.h"

namespace {

void resume(CSoundDX* sound)
{
    sound->Set(SND_PAUSED_INACTIVE, false);
    // Read before sndStart, which sets SND_QUANT itself only for streamed sounds: a static sound
    // paused in mid-fade needs this copy to go on.
    const bool wasQuant = sound->Has(SND_WAS_QUANT);
    sound->Set(SND_WAS_QUANT, false);
    // -1 keeps SND_LOOP as it stands; 0 would make a looping sound play once.
    sndStart(sound, -1);
    if (wasQuant)
        sound->Set(SND_QUANT, true); // a fade paused on the way goes on to its end
}

void pause(CSoundDX* sound)
{
    sound->Set(SND_PAUSED_INACTIVE, true);
    // Copied before sndPause, which clears SND_QUANT.
    sound->Set(SND_WAS_QUANT, sound->Has(SND_QUANT));
    sndPause(sound);
}

} // namespace

void sndActivate(int active)
{
    cSndGuard guard(sndLock());
    const cSoundRegistry& r = sndState().mRegistry;
    for (int i = 0; i < r.Count(); ++i) {
        // Events are skipped here; their voices are registered sounds with slots of their own.
        auto* sound = dynamic_cast<CSoundDX*>(r.At(i));
        if (!sound)
            continue;
        // A repeated deactivation finds paused sounds not playing, so their saved SND_WAS_QUANT is
        // not overwritten.
        if (active && sound->Has(SND_PAUSED_INACTIVE))
            resume(sound);
        else if (!active && sndIsPlaying(sound))
            pause(sound);
    }
}

std::string sndDBGOutText()
{
    cSndGuard guard(sndLock());
    std::string text = "--------------- sndDBGOut() - START -------------\n";
    const cSoundRegistry& r = sndState().mRegistry;
    for (int i = 0; i < r.Count(); ++i) {
        CSound* s = r.At(i);
        if (!s)
            continue;
        char head[64];
        std::snprintf(head, sizeof head, "SoundLib[%d]: %s", i,
                      s->Category() == SND_CATEGORY_MUSIC ? "MUSIC " : "SOUND ");
        text += head;
        // Joined as a string, outside the 64-byte buffers, so a long name is not cut.
        text += "name=" + s->mName;
        char tail[64];
        std::snprintf(tail, sizeof tail, " bQuant=%d bAuto=%d IsPlay=%d\n", s->Has(SND_QUANT) ? 1 : 0,
                      s->Has(SND_AUTO) ? 1 : 0, sndIsPlaying(s));
        text += tail;
    }
    text += "--------------- sndDBGOut() - FINISH -------------\n";
    return text;
}

void sndDBGOut() { logPrintf("%s", sndDBGOutText().c_str()); }
