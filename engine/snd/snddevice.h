#pragma once
// Our own mixer device: static and ring buffers with volume (hundredths of dB), pan, frequency, a play
// cursor and play/stop/status. It mixes to 44100 Hz stereo signed 16-bit, either for the SDL audio
// callback or offline through render() for tests.
//
// Threads: every call takes the device's own short mutex; the audio callback takes nothing else.
// Callers that hold the sound lock take it before this mutex, never the other way round.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/snd/waveformat.h"

constexpr int SND_OUT_RATE = 44100;
constexpr int SND_OUT_CHANNELS = 2;
constexpr int32_t SND_VOLUME_MIN = -10000;
constexpr int32_t SND_VOLUME_MAX = 0;
constexpr uint32_t SND_FREQ_MIN = 100;
constexpr uint32_t SND_FREQ_MAX = 100000;

// The one or two spans of a locked region (two when it wraps the end of the buffer).
struct sSndLock {
    uint8_t* mPtr1 = nullptr;
    uint32_t mLen1 = 0;
    uint8_t* mPtr2 = nullptr;
    uint32_t mLen2 = 0;
};

class cSndDevice;

class cSndBuffer {
public:
    cSndBuffer(cSndDevice& device, const sWaveFormat& format, uint32_t bytes, bool ring);
    cSndBuffer(const cSndBuffer&) = delete;
    cSndBuffer& operator=(const cSndBuffer&) = delete;

    // The region is staged and written into the samples by unlock, so the mixer never reads bytes
    // being written. Fails when offset or bytes lie outside the buffer or bytes is 0.
    bool lock(uint32_t offset, uint32_t bytes, sSndLock& out);
    void unlock(const sSndLock& region);

    // Plays from the current position. A non-looping static buffer stops at its end and its position
    // goes back to 0; a ring always loops.
    void play(bool looping);
    // Keeps the position.
    void stop();
    // Moves the play cursor (bytes, rounded down to a whole frame) and starts the played count anew.
    void setPosition(uint32_t bytes);
    uint32_t getPosition() const;
    bool isPlaying() const;

    // Hundredths of a decibel, clamped to -10000..0.
    void setVolume(int32_t hundredthsDb);
    int32_t getVolume() const;
    // Hundredths of a decibel: positive attenuates the left channel, negative the right.
    void setPan(int32_t hundredthsDb);
    int32_t getPan() const;
    // Hertz, clamped to 100..100000.
    void setFrequency(uint32_t hz);
    uint32_t getFrequency() const;

    // Bytes of source data played since creation or the last setPosition.
    uint64_t playedBytes() const;

    uint32_t size() const { return mSize; }
    bool isRing() const { return mRing; }
    const sWaveFormat& format() const { return mFormat; }

private:
    friend class cSndDevice;

    void updateGains();
    void setFrequencyLocked(uint32_t hz);
    // Source sample of channel ch (0 or 1) of frame i as a signed 16-bit value.
    int sampleAt(uint32_t frame, int ch) const;
    // Mixes up to count output frames into acc (interleaved stereo, 2.30 fixed point), storing
    // in place of adding when store is set; returns the frames it wrote (fewer when it stopped).
    // Caller holds the device mutex.
    int mixInto(int64_t* acc, int count, bool store, bool scalar);
    // One output frame, with the end of the buffer and the loop handled.
    template <bool Store> void mixFrame(int64_t* acc);
    // Output frames from the current phase that need no end or loop handling.
    int plainFrames(int count) const;
    template <bool Store> void mixPlain(int64_t* acc, int frames);

    cSndDevice& mDevice;
    sWaveFormat mFormat;
    uint32_t mSize = 0;
    uint32_t mFrames = 0;
    bool mRing = false;
    std::shared_ptr<std::vector<uint8_t>> mSamples;
    std::vector<uint8_t> mStaging;
    uint32_t mStagingOffset = 0;

    bool mPlaying = false;
    bool mLooping = false;
    uint64_t mPhase = 0; // 32.32 source frames
    uint64_t mStep = 0;  // 32.32 source frames per output frame
    uint64_t mPlayed = 0;
    int32_t mVolume = 0;
    int32_t mPan = 0;
    uint32_t mFrequency = 0;
    int64_t mGainL = 0; // 2.30 fixed point
    int64_t mGainR = 0;
};

class cSndDevice {
public:
    cSndDevice() = default;
    ~cSndDevice();
    cSndDevice(const cSndDevice&) = delete;
    cSndDevice& operator=(const cSndDevice&) = delete;

    // True for the formats the mixer plays: PCM, 8-bit unsigned or 16-bit signed, 1 or 2 channels,
    // block align = channels x bytes per sample, a rate above 0.
    static bool formatSupported(const sWaveFormat& format);

    // Null when the format is not supported or bytes hold no whole frame (a partial last frame is
    // never played).
    cSndBuffer* createStatic(const sWaveFormat& format, uint32_t bytes);
    cSndBuffer* createRing(const sWaveFormat& format, uint32_t bytes);
    // A new buffer sharing the samples of buf, with its volume, pan and frequency; stopped at 0.
    cSndBuffer* duplicate(cSndBuffer* buf);
    void release(cSndBuffer* buf);
    size_t bufferCount() const;

    // Mixes frames output frames (interleaved stereo int16) of every playing buffer.
    void render(int16_t* out, int frames);
    // Tests: render into a new vector of frames x 2 samples.
    std::vector<int16_t> render(int frames);
    // Tests: mix one frame at a time through the plain per-sample loop, the reference the fast
    // loops are checked against.
    void setScalarReference(bool on);

    // Production backend: the SDL audio device feeding render(). False when it cannot be opened.
    bool openOutput();
    void closeOutput();

private:
    friend class cSndBuffer;
    cSndBuffer* add(std::unique_ptr<cSndBuffer> buf);

    mutable std::mutex mMutex;
    std::vector<std::unique_ptr<cSndBuffer>> mBuffers;
    std::vector<int64_t> mAcc;
    bool mScalar = false;
    bool mOutputOpen = false;
};
