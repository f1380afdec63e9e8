#pragma once
// Sound fixtures made by the tests themselves: RIFF WAVE files and Ogg Vorbis files.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sWavLayout {
    uint16_t mTag = 1;
    uint16_t mChannels = 1;
    uint32_t mRate = 44100;
    uint16_t mBits = 16;
    uint16_t mBlockAlign = 0;  // 0: channels x bytes per sample
    uint32_t mBytesPerSec = 0; // 0: rate x block align
    bool mWithFmt = true;
    bool mWithData = true;
    bool mLeadingChunk = false;    // an odd-sized "LIST" chunk before "fmt "
    int64_t mClaimedDataSize = -1; // a data size larger than the bytes written makes a truncated file
};

// The bytes of a WAV file holding data.
std::vector<uint8_t> makeWavBytes(const sWavLayout& layout, const std::vector<uint8_t>& data);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes a 16-bit WAV of the given samples (interleaved when stereo) at path.
void writeWav16(const std::string& path, const std::vector<int16_t>& samples, int channels = 1,
                uint32_t rate = 44100);
// n 16-bit samples of a ramp that never repeats within 32768 samples: (i * 7 + 3) & 0x7FFF, minus 16384.
std::vector<int16_t> rampSamples(size_t n);
// n pseudo-random 16-bit samples with no short period, so a misplaced offset shows.
std::vector<int16_t> noiseSamples(size_t n);
std::vector<uint8_t> samplesToBytes(const std::vector<int16_t>& samples);

// Encodes frames frames of a sine tone at path with libvorbisenc.
void writeOgg(const std::string& path, int frames, int channels = 2, int rate = 44100);

// The error log as it stands after fn ran. The log opens in the working folder at its first line; fn
// runs in one folder kept for the whole test program, so the log is found there (or, when another
// test opened it before, in the build folder) and other test programs cannot truncate it.
std::string logAfter(const std::function<void()>& fn);
