#pragma once
// The music player: one current track and one queued to follow a cross-fade. Tracks are sections of
// "data/snd/music.ini" or direct ".ogg" file names; music is category 1 and always streams.

#include "engine/snd/sound.h"

constexpr const char* MUS_SCRIPT_FILE = "data/snd/music.ini";

void musPlay(const char* name, int crossFade, int loop);
// Fades the current track out (it stays the current track); a track queued behind a cross-fade is
// dropped.
void musFadeOut();
// Releases the current track, and one queued behind a cross-fade, at once.
void musStop();
int musIsPlaying();
CSoundDX* musGet(const char* name);
// The end callback of a cross-fade (runs on the sound thread).
void musOnFadeEnd();

// Tests: the current and the queued track (null when none or released).
CSoundDX* musCurrent();
CSoundDX* musNext();
