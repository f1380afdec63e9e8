#pragma once
// Sound scripts: every section of an INI file is a sound (a file with its playing options) or a sound
// event (up to eight sound sections, one played at random). [main] holds the defaults.

#include "engine/snd/sound.h"

constexpr const char* SND_SCRIPT_FILE = "data/snd/sounds.ini";
constexpr size_t SND_SCRIPT_SECTIONS_BYTES = 32768;

void sndLoadScript(const char* scriptFile);
// Releases the registered sound or event of every section name of the script.
void sndFreeScript(const char* scriptFile);
CSoundDX* CreateSoundDXScript(const char* scriptFile, const char* section);
// The section's value when it is not empty, else the value in [main] (0 when missing).
float sndScriptFloat(const char* scriptFile, const char* section, const char* key);
