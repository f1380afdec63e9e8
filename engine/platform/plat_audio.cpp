/*
 * Runs one SDL output device and forwards its buffer requests to the caller's render function. The
 * single static state is shared with SDL's audio thread, so it is filled before the device opens
 * and cleared only after it closes.
 */
#include "engine/platform/plat_audio.h"

#include <SDL.h>

namespace {

struct sAudioState {
    SDL_AudioDeviceID mDevice = 0;
    PlatAudioRenderFn mRender = nullptr;
    void* mUser = nullptr;
    bool mSubsystem = false;
};

sAudioState& audioState()
{
    static sAudioState state;
    return state;
}

void SDLCALL audioCallback(void* userdata, Uint8* stream, int len)
{
    sAudioState* s = static_cast<sAudioState*>(userdata);
    // A stereo frame of 16-bit samples takes 4 bytes, so 4096 bytes ask for 1024 frames.
    s->mRender(s->mUser, reinterpret_cast<int16_t*>(stream), len / 4);
}

void quitSubsystem(sAudioState& s)
{
    // The flag pairs each successful init with one quit, so closing twice is harmless.
    if (s.mSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.mSubsystem = false;
}

} // namespace

bool platAudioOpen(PlatAudioRenderFn render, void* user)
{
    sAudioState& s = audioState();
    if (s.mDevice || !render)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    s.mSubsystem = true;
    s.mRender = render;
    s.mUser = user;

    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audioCallback;
    want.userdata = &s;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    s.mDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.mDevice) {
        quitSubsystem(s);
        return false;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(s.mDevice, 0);
    return true;
}

void platAudioClose()
{
    sAudioState& s = audioState();
    // Closing waits for a running callback, so mRender must not be cleared before this.
    if (s.mDevice)
        SDL_CloseAudioDevice(s.mDevice);
    s.mDevice = 0;
    s.mRender = nullptr;
    s.mUser = nullptr;
    quitSubsystem(s);
}

bool platAudioIsOpen() { return audioState().mDevice != 0; }
