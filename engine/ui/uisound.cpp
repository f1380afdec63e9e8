/*
 * Keeps the current hook in a function-local static, created on first use, so a sound requested
 * during start-up already finds the default hook installed.
 */
#include "engine/ui/uisound.h"

#include "engine/snd/snd.h"

namespace {

void playDefault(const char* name) { sndPlay(name, 0); }

tUISoundHook& soundHook()
{
    static tUISoundHook hook = playDefault;
    return hook;
}

} // namespace

tUISoundHook uiSetSoundHook(tUISoundHook hook)
{
    tUISoundHook previous = soundHook();
    soundHook() = hook ? hook : playDefault;
    return previous;
}

void uiPlaySound(const char* name)
{
    if (name && *name)
        soundHook()(name);
}
