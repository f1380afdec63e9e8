#pragma once
// The sound system: the device, the registry of sounds and events, voices, categories and volumes.
// Every operation holds the recursive sound lock while it runs. A null sound does nothing and gives 0
// or null; a sound without a buffer (silent mode) only stores its values.

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/snd/sound.h"

class cSndDevice;
class cSoundRegistry;

constexpr uint32_t SND_STATIC_LIMIT = 0x100000; // larger data streams through a ring
constexpr uint32_t SND_RING_BYTES = 0x20000;

// Opens the audio output and starts the sound thread; without an output the system stays silent.
// window 0 means the main window.
void sndInit(void* window = nullptr);
// Tests: a mixer with no output; they render it themselves, and run the passes themselves unless
// the thread is asked for.
void sndInitOffline(bool withThread = false);
// Stops the thread, releases every sound, then the device.
void sndDone();

CSoundDX* sndCreate(const char* fileName, int category);
CSoundDX* sndGet(const char* name, int category);
CSound* sndFind(const char* name);
CSoundDX* sndPlay(const char* name, int category);
CSoundDX* sndPlayEx(const char* name, int category, float volume, float pan, float frequency);
// loop: 1, 0, or -1 to keep the sound's loop bit.
void sndStart(CSoundDX* sound, int loop);
void sndStop(CSoundDX* sound);
void sndPause(CSoundDX* sound);
void sndRelease(CSound* sound);
int sndIsPlaying(CSound* sound);
void sndSetVolume(CSound* sound, float volume);
void sndSetPan(CSoundDX* sound, float pan);
void sndSetFrequency(CSoundDX* sound, float factor);
void sndSetCategoryVolume(float volume, int category);
void sndFade(CSoundDX* sound, int mode, SndCallback callback);
float sndGetLength(CSoundDX* sound);
const char* sndGetName(CSound* sound);
void sndActivate(int active);
void sndCollect();
CSound* sndMarkTemp(CSound* sound);
void sndDBGOut();

int sndVolumeToDB(float volume);
int sndPanToDB(float pan);

// The recursive lock over the registry and every sound object.
std::recursive_mutex& sndLock();
// The mixer, null when silent.
cSndDevice* sndDevice();
const cSoundRegistry& sndRegistry();
float sndGetCategoryVolume(int category);
// Tests: the state of the generator that picks event variants (125423 at start).
void sndSetVariantSeed(uint32_t seed);
// The block sndDBGOut writes to the error log.
std::string sndDBGOutText();

// The sound thread's work, every 50 ms: one pass services every sound with bQuant set (refill of
// streamed rings, the end of non-looping streams, fades and their callbacks).
void sndPass();
void sndService(CSoundDX* sound);
constexpr int SND_PASS_MS = 50;
constexpr int SND_FADE_MS = 1000;

// A new registered event with no variants (the sound script fills them).
CSoundEvent* sndCreateEvent(const char* name, int category);
