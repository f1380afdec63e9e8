#pragma once
// The audio output: SDL's device at 44100 Hz, signed 16-bit little-endian, stereo. Its callback
// only asks the given render function for the frames it needs.

#include <cstdint>

// Fills frames interleaved stereo frames at out; runs on SDL's audio thread.
using PlatAudioRenderFn = void (*)(void* user, int16_t* out, int frames);

// Opens and starts the device; false when SDL audio cannot start or the device cannot be opened
// (the sound system then stays silent). One device at a time.
bool platAudioOpen(PlatAudioRenderFn render, void* user);
// Stops the callback (it has returned when this returns) and closes the device.
void platAudioClose();
bool platAudioIsOpen();
