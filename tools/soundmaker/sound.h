#pragma once
// The sounds the sound maker writes. Adding an effect is one block in effects.cpp (or any file of
// tools/soundmaker/sounds/), written to data/snd/<name>.wav as 44100 Hz 16-bit mono:
//
//   SND_EFFECT("coin_drop") {
//       addTone(s, {.mLength = 0.1f, .mFreq = 1200, .mEnv = pluckEnv(0.05f)});
//   }
//
// and a music track one block writing a stereo pair (l, r) encoded as Ogg Vorbis:
//
//   SND_MUSIC("data/music/menu.ogg") { ... }

#include "synth.h"

#include <string>
#include <vector>

using tMakeEffect = void (*)(tSamples& s);
using tMakeMusic = void (*)(tSamples& l, tSamples& r);

struct sEffectDef {
    const char* mName;
    tMakeEffect mMake;
};
struct sMusicDef {
    const char* mPath;
    tMakeMusic mMake;
};

bool sndRegisterEffect(const sEffectDef& def);
bool sndRegisterMusic(const sMusicDef& def);
std::vector<sEffectDef> sndEffects();  // sorted by name
std::vector<sMusicDef> sndMusic();     // sorted by path

#define SND_CAT2(a, b) a##b
#define SND_CAT(a, b) SND_CAT2(a, b)
#define SND_EFFECT(name)                                                                            \
    static void SND_CAT(sndMake_, __LINE__)(tSamples & s);                                          \
    [[maybe_unused]] static const bool SND_CAT(sndReg_, __LINE__) =                                 \
        sndRegisterEffect({name, &SND_CAT(sndMake_, __LINE__)});                                    \
    static void SND_CAT(sndMake_, __LINE__)(tSamples & s)
#define SND_MUSIC(path)                                                                             \
    static void SND_CAT(musMake_, __LINE__)(tSamples & l, tSamples & r);                            \
    [[maybe_unused]] static const bool SND_CAT(musReg_, __LINE__) =                                 \
        sndRegisterMusic({path, &SND_CAT(musMake_, __LINE__)});                                     \
    static void SND_CAT(musMake_, __LINE__)(tSamples & l, tSamples & r)
