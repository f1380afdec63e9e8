#pragma once
// The wave format description a sound file hands to the mixer (PCM only).

#include <cstdint>

constexpr uint16_t WAVE_FORMAT_PCM = 1;

struct sWaveFormat {
    uint16_t mFormatTag = 0;
    uint16_t mChannels = 0;
    uint32_t mSamplesPerSec = 0;
    uint32_t mAvgBytesPerSec = 0;
    uint16_t mBlockAlign = 0;
    uint16_t mBitsPerSample = 0;
    uint16_t mExtraSize = 0;
};
