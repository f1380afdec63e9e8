#pragma once
// Sounds: registered templates made from a sound file, their temporary voices, and sound events that
// play one of up to eight sounds at random.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/snd/soundfile.h"

class cSndBuffer;

// Called without arguments when a fade ends (and, in fade mode 4, when a stream ends).
using SndCallback = void (*)();

// Flag word of sounds and events.
constexpr uint32_t SND_PLAYING = 1u << 0;
constexpr uint32_t SND_LOOP = 1u << 1;
constexpr int SND_CATEGORY_SHIFT = 2;
constexpr uint32_t SND_CATEGORY_MASK = 3u << SND_CATEGORY_SHIFT;
constexpr uint32_t SND_QUANT = 1u << 4; // the sound thread services it (streaming or fading)
constexpr uint32_t SND_AUTO = 1u << 5;  // a temporary voice, collected once it stops
constexpr int SND_FADE_SHIFT = 6;
constexpr uint32_t SND_FADE_MASK = 7u << SND_FADE_SHIFT;
constexpr int SND_VARIANTS_SHIFT = 9;
constexpr uint32_t SND_VARIANTS_MASK = 15u << SND_VARIANTS_SHIFT;
constexpr uint32_t SND_PAUSED_INACTIVE = 1u << 13; // paused because the window was deactivated
constexpr uint32_t SND_ONCE = 1u << 14;
// bQuant as it stood when deactivation paused the sound, so a fade goes on after reactivation.
constexpr uint32_t SND_WAS_QUANT = 1u << 15;

constexpr int SND_CATEGORY_EFFECTS = 0;
constexpr int SND_CATEGORY_MUSIC = 1;
constexpr int SND_MAX_VARIANTS = 8;
// Names compare on their first 63 characters (the width of the classic name fields).
constexpr size_t SND_NAME_CHARS = 63;

class CSound {
public:
    CSound() = default;
    virtual ~CSound() = default;
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    int Category() const { return static_cast<int>((mFlags & SND_CATEGORY_MASK) >> SND_CATEGORY_SHIFT); }
    void SetCategory(int category)
    {
        mFlags = (mFlags & ~SND_CATEGORY_MASK) |
                 ((static_cast<uint32_t>(category) << SND_CATEGORY_SHIFT) & SND_CATEGORY_MASK);
    }
    bool Has(uint32_t bits) const { return (mFlags & bits) != 0; }
    void Set(uint32_t bits, bool on) { mFlags = on ? (mFlags | bits) : (mFlags & ~bits); }

    uint32_t mFlags = 0;
    float mVolume = 1.0f;
    int32_t mRadiusSq = 0;
    std::string mName;
    uint64_t mSerial = 0; // unique per object, so a stale pointer is never taken for a new sound
};

class CSoundDX : public CSound {
public:
    int FadeMode() const { return static_cast<int>((mFlags & SND_FADE_MASK) >> SND_FADE_SHIFT); }
    void SetFadeMode(int mode)
    {
        mFlags = (mFlags & ~SND_FADE_MASK) | ((static_cast<uint32_t>(mode) << SND_FADE_SHIFT) & SND_FADE_MASK);
    }
    bool IsStreamed() const { return mFile != nullptr; }

    std::string mFileName;
    int32_t mFadeTimeLeft = 0;
    float mMinVolume = 0.0f;
    float mMaxVolume = 1.0f;
    float mMinFrequency = 0.0f;
    float mMaxFrequency = 1.0f;
    float mPanFactor = 0.0f;
    SndCallback mCallback = nullptr;
    cSndBuffer* mBuffer = nullptr;
    std::unique_ptr<CFileSND> mFile; // kept only for streamed sounds
    int64_t mBytesWritten = 0;       // file bytes given to the ring so far
};

class CSoundEvent : public CSound {
public:
    int VariantCount() const { return static_cast<int>((mFlags & SND_VARIANTS_MASK) >> SND_VARIANTS_SHIFT); }
    void SetVariantCount(int n)
    {
        mFlags = (mFlags & ~SND_VARIANTS_MASK) | ((static_cast<uint32_t>(n) << SND_VARIANTS_SHIFT) & SND_VARIANTS_MASK);
    }

    std::array<CSoundDX*, SND_MAX_VARIANTS> mVariants{};
    CSoundDX* mLastVoice = nullptr;
    uint64_t mLastVoiceSerial = 0;
};
