#pragma once
// The widget state sounds go through one replaceable hook, so tests can record them without a
// sound device. The default plays the sound of that name in category 0.

using tUISoundHook = void (*)(const char* name);

// Installs a hook (null restores the default); returns the previous one.
tUISoundHook uiSetSoundHook(tUISoundHook hook);
// Plays a state sound; a null or empty name plays nothing.
void uiPlaySound(const char* name);
