/*
 * Turns a screen x into a stereo pan and plays effects with it. playSoundAt gets its pan through
 * one shared cSoundPan, which reads its factor on first use.
 */
#include "framework/soundhelpers.h"

#include "engine/core/ini.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndlistener.h"

float cSoundPan::Factor()
{
    if (!mLoaded) {
        mLoaded = true;
        const float factor = iniGetFloat(mFile.c_str(), "main", "pan_factor");
        // the curve divides by the factor: none or a non-positive one keeps it as it is
        mFactor = factor > 0.0f ? factor : 1.0f;
    }
    return mFactor;
}

float cSoundPan::Pan(int x)
{
    const float half = SOUND_SCREEN_WIDTH / 2;
    float b = (static_cast<float>(x) - half) / half * (1.0f / Factor());
    if (b > 1.0f)
        b = 1.0f;
    if (b < -1.0f)
        b = -1.0f;
    // Squaring loses the sign, so it is put back: x 256 with factor 1 gives b -0.5 and pan -0.25.
    return b < 0.0f ? -b * b : b * b;
}

float getSoundPan(int x)
{
    static cSoundPan pan;
    return pan.Pan(x);
}

CSoundDX* playSoundAt(int x, const char* name)
{
    // The listener is told before the checks, so it also hears of off-screen positions.
    if (gb_SoundListener) sndNotifyPlay(name, SND_CATEGORY_EFFECTS, x);
    if (!name || name[0] == 0 || x < 0 || x > SOUND_SCREEN_WIDTH)
        return nullptr;
    return sndPlayEx(name, SND_CATEGORY_EFFECTS, -1.0f, getSoundPan(x), -1.0f);
}
