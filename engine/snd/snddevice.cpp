/*
 * Mixes playing buffers into 44.1 kHz stereo 16-bit output. The device owns the buffers; render
 * takes its mutex, lets each playing buffer store or add its frames in a 64-bit accumulator, then
 * rounds and saturates once per sample. A buffer keeps its position as a 32.32 phase and moves it
 * by a step derived from its rate, in fast stretches where no end is near and frame by frame
 * around the end. Setters and lock/unlock share that mutex, which is not recursive, so code
 * already holding it must use the helpers that do not lock.
 */
#include "engine/snd/snddevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/plat_audio.h"

namespace {

uint32_t clampFrequency(uint32_t hz) { return std::clamp(hz, SND_FREQ_MIN, SND_FREQ_MAX); }

constexpr int kGainBits = 30;

// Hundredths of a decibel as a 2.30 fixed-point gain.
int64_t dbToGain(int32_t hundredthsDb)
{
    // 0 gives exactly 1 << 30 and -600 about half of it. The minimum of -10000 gives about 10737,
    // not 0, yet a lone full-scale sample times that still rounds to 0.
    return std::llround(std::pow(10.0, hundredthsDb / 2000.0) * static_cast<double>(int64_t{1} << kGainBits));
}

// Rounds half away from zero and saturates: the one conversion of each output sample.
int16_t toSample(int64_t acc)
{
    // Without branches: the signs of mixed samples are as good as random.
    const int64_t sign = acc >> 63;
    // Takes the absolute value, adds a half and shifts, so -1.5 becomes 1.5 + 0.5 = 2 and then -2;
    // shifting the negative value itself would round toward minus infinity.
    const int64_t magnitude = ((acc ^ sign) - sign + (int64_t{1} << (kGainBits - 1))) >> kGainBits;
    return static_cast<int16_t>(std::clamp<int64_t>((magnitude ^ sign) - sign, -32768, 32767));
}

#if defined(__SSE2__)
// toSample eight samples at a time; returns how many it did.
size_t toSamples8(const int64_t* acc, int16_t* out, size_t n)
{
    const __m128i half = _mm_set1_epi64x(int64_t{1} << (kGainBits - 1));
    auto two = [&](const int64_t* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // the sign of each 64-bit lane, from the arithmetic shift of its high half
        const __m128i sign = _mm_shuffle_epi32(_mm_srai_epi32(v, 31), _MM_SHUFFLE(3, 3, 1, 1));
        const __m128i magnitude = _mm_srli_epi64(_mm_add_epi64(_mm_sub_epi64(_mm_xor_si128(v, sign), sign), half),
                                                 kGainBits);
        // the magnitudes fit 32 bits: the low halves, signed again
        const __m128i low = _mm_shuffle_epi32(magnitude, _MM_SHUFFLE(3, 3, 2, 0));
        const __m128i sign32 = _mm_shuffle_epi32(sign, _MM_SHUFFLE(3, 3, 2, 0));
        return _mm_sub_epi32(_mm_xor_si128(low, sign32), sign32);
    };
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i a = _mm_unpacklo_epi64(two(acc + i), two(acc + i + 2));
        const __m128i b = _mm_unpacklo_epi64(two(acc + i + 4), two(acc + i + 6));
        // The pack saturates to 16 bits, which stands for the clamp in toSample.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(a, b));
    }
    return i;
}
#else
size_t toSamples8(const int64_t*, int16_t*, size_t) { return 0; }
#endif

int16_t read16(const uint8_t* p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// Sample readers for one format, resolved once per buffer and mix.
template <int Bits> int sample(const uint8_t* p)
{
    // 8-bit data is unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
    if constexpr (Bits == 8)
        return (static_cast<int>(*p) - 128) * 256;
    else
        return read16(p);
}

// Source value at phase between frames i and next as 16.16, from the fraction's top 32 bits.
int64_t lerp16(int s0, int s1, uint32_t frac)
{
    // From 100 to 200 with frac 0x80000000: 6553600 + 3276800 = 9830400, which is 150 in 16.16.
    return (static_cast<int64_t>(s0) << 16) + ((static_cast<int64_t>(s1 - s0) * frac) >> 16);
}

template <bool Store> void put(int64_t& acc, int64_t v)
{
    if constexpr (Store)
        acc = v;
    else
        acc += v;
}

// The frames of one stretch without an end: consecutive frames at unit step, else stepped and
// interpolated with the following frame.
template <int Bits, int Channels, bool Store>
void mixStretch(const uint8_t* data, int64_t* acc, int frames, uint64_t phase, uint64_t step, int64_t gl,
                int64_t gr)
{
    constexpr int bytes = Bits / 8, block = bytes * Channels, right = Channels == 2 ? bytes : 0;
    // Whole-frame positions need no neighbour, so this path may read up to the last frame.
    if (step == (uint64_t{1} << 32) && static_cast<uint32_t>(phase) == 0)
    {
        const uint8_t* p = data + (phase >> 32) * block;
        for (int k = 0; k < frames; ++k, p += block)
        {
            put<Store>(acc[2 * k], sample<Bits>(p) * gl);
            put<Store>(acc[2 * k + 1], sample<Bits>(p + right) * gr);
        }
        return;
    }
    for (int k = 0; k < frames; ++k, phase += step)
    {
        const uint8_t* p = data + (phase >> 32) * block;
        const uint32_t frac = static_cast<uint32_t>(phase);
        // Reads one frame past the current one, so the caller must pass a count from plainFrames.
        const int64_t l = lerp16(sample<Bits>(p), sample<Bits>(p + block), frac);
        const int64_t r = lerp16(sample<Bits>(p + right), sample<Bits>(p + block + right), frac);
        // A 16.16 sample times a gain of at most 1 << 30 stays within 2^61; the shift brings it
        // back to 2.30.
        put<Store>(acc[2 * k], (l * gl) >> 16);
        put<Store>(acc[2 * k + 1], (r * gr) >> 16);
    }
}

void renderThunk(void* user, int16_t* out, int frames)
{
    static_cast<cSndDevice*>(user)->render(out, frames);
}

} // namespace

// ---- cSndBuffer ----

cSndBuffer::cSndBuffer(cSndDevice& device, const sWaveFormat& format, uint32_t bytes, bool ring)
    : mDevice(device), mFormat(format), mSize(bytes), mFrames(bytes / format.mBlockAlign), mRing(ring),
      mSamples(std::make_shared<std::vector<uint8_t>>(bytes, format.mBitsPerSample == 8 ? 0x80 : 0))
{
    // The rate sets mStep, which must not be 0 because plainFrames divides by it; even 1 Hz gives
    // 97391.
    setFrequencyLocked(format.mSamplesPerSec);
    updateGains();
}

bool cSndBuffer::lock(uint32_t offset, uint32_t bytes, sSndLock& out)
{
    out = sSndLock{};
    if (offset >= mSize || bytes == 0 || bytes > mSize)
        return false;
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    // The staging area starts as a copy of the present samples, so bytes the caller leaves alone
    // survive unlock. Each lock reuses it, which ends the use of an earlier lock's pointers.
    mStaging.resize(bytes);
    mStagingOffset = offset;
    // Size 100, offset 80, 50 bytes: 20 up to the end, then 30 from offset 0.
    uint32_t first = std::min(bytes, mSize - offset);
    const uint8_t* src = mSamples->data();
    std::memcpy(mStaging.data(), src + offset, first);
    std::memcpy(mStaging.data() + first, src, bytes - first);
    out.mPtr1 = mStaging.data();
    out.mLen1 = first;
    if (bytes > first) {
        out.mPtr2 = mStaging.data() + first;
        out.mLen2 = bytes - first;
    }
    return true;
}

void cSndBuffer::unlock(const sSndLock& region)
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    // An empty region, or one not pointing at this buffer's staging area, writes nothing.
    if (region.mPtr1 != mStaging.data())
        return;
    // Duplicates share this vector, so the write is heard in them too.
    uint8_t* dst = mSamples->data();
    // lock made the staging area exactly as long as the two spans, the second one starting at 0
    const uint32_t staged = static_cast<uint32_t>(mStaging.size());
    const uint32_t first = std::min({region.mLen1, mSize - mStagingOffset, staged});
    std::memcpy(dst + mStagingOffset, mStaging.data(), first);
    if (region.mPtr2)
        std::memcpy(dst, mStaging.data() + first, std::min(region.mLen2, staged - first));
}

void cSndBuffer::play(bool looping)
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    mLooping = looping || mRing;
    mPlaying = true;
}

void cSndBuffer::stop()
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    mPlaying = false;
}

void cSndBuffer::setPosition(uint32_t bytes)
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    uint32_t frame = bytes / mFormat.mBlockAlign;
    // With 4-byte frames, 10 bytes give frame 2; an offset at or past the end of the last whole
    // frame gives 0.
    mPhase = frame < mFrames ? static_cast<uint64_t>(frame) << 32 : 0;
    mPlayed = 0;
}

uint32_t cSndBuffer::getPosition() const
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    return static_cast<uint32_t>(mPhase >> 32) * mFormat.mBlockAlign;
}

bool cSndBuffer::isPlaying() const
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    return mPlaying;
}

void cSndBuffer::setVolume(int32_t hundredthsDb)
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    mVolume = std::clamp(hundredthsDb, SND_VOLUME_MIN, SND_VOLUME_MAX);
    updateGains();
}

int32_t cSndBuffer::getVolume() const
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    return mVolume;
}

void cSndBuffer::setPan(int32_t hundredthsDb)
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    mPan = std::clamp(hundredthsDb, -10000, 10000);
    updateGains();
}

int32_t cSndBuffer::getPan() const
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    return mPan;
}

void cSndBuffer::setFrequency(uint32_t hz)
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    setFrequencyLocked(clampFrequency(hz));
}

uint32_t cSndBuffer::getFrequency() const
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    return mFrequency;
}

uint64_t cSndBuffer::playedBytes() const
{
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    return mPlayed;
}

void cSndBuffer::updateGains()
{
    // Pan lowers one side and never raises the other: volume -300 with pan 600 gives -900 left and
    // -300 right.
    mGainL = dbToGain(mVolume + (mPan > 0 ? -mPan : 0));
    mGainR = dbToGain(mVolume + (mPan < 0 ? mPan : 0));
}

void cSndBuffer::setFrequencyLocked(uint32_t hz)
{
    mFrequency = hz;
    // 22050 Hz gives 0x80000000, half a source frame per output frame.
    mStep = (static_cast<uint64_t>(hz) << 32) / SND_OUT_RATE;
}

int cSndBuffer::sampleAt(uint32_t frame, int ch) const
{
    if (ch >= mFormat.mChannels)
        ch = 0;
    const uint8_t* p = mSamples->data() + static_cast<size_t>(frame) * mFormat.mBlockAlign;
    if (mFormat.mBitsPerSample == 8)
        return (static_cast<int>(p[ch]) - 128) * 256;
    p += ch * 2;
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

template <bool Store> void cSndBuffer::mixFrame(int64_t* acc)
{
    const uint32_t i = static_cast<uint32_t>(mPhase >> 32);
    const uint32_t frac = static_cast<uint32_t>(mPhase);
    int64_t l = static_cast<int64_t>(sampleAt(i, 0)) << 16;
    int64_t r = static_cast<int64_t>(sampleAt(i, 1)) << 16;
    if (frac != 0) {
        // Past the last frame a loop blends into frame 0, while a one-shot repeats its last frame.
        const uint32_t next = i + 1 < mFrames ? i + 1 : (mLooping ? 0 : i);
        l = lerp16(sampleAt(i, 0), sampleAt(next, 0), frac);
        r = lerp16(sampleAt(i, 1), sampleAt(next, 1), frac);
    }
    put<Store>(acc[0], (l * mGainL) >> 16);
    put<Store>(acc[1], (r * mGainR) >> 16);

    const uint64_t end = static_cast<uint64_t>(mFrames) << 32;
    uint64_t phase = mPhase + mStep;
    // Taken before the wrap, so the played count also grows across the loop point.
    const uint64_t advanced = (phase >> 32) - i;
    if (phase >= end) {
        if (!mLooping) {
            mPlayed += static_cast<uint64_t>(mFrames - i) * mFormat.mBlockAlign;
            mPlaying = false;
            mPhase = 0;
            return;
        }
        // A remainder, not one subtraction: at a high rate one step can span a very short buffer
        // more than once.
        phase %= end;
    }
    mPlayed += advanced * mFormat.mBlockAlign;
    mPhase = phase;
}

// Leaves the final frame to mixFrame: 10 frames at unit step from phase 0 give 9.
int cSndBuffer::plainFrames(int count) const
{
    const uint64_t end = static_cast<uint64_t>(mFrames) << 32;
    if (mPhase >= end)
        return 0;
    // Every step stays short of the end...
    uint64_t n = (end - mPhase - 1) / mStep;
    // ...and, when interpolating, every frame read has its following frame.
    if (mStep != (uint64_t{1} << 32) || static_cast<uint32_t>(mPhase) != 0) {
        // last is the start of the final frame, which has no follower. Ten frames at step 0.5 from
        // 0: the end allows 19 steps, but just 18 phases lie below 9, so the result is 18.
        const uint64_t last = end - (uint64_t{1} << 32);
        n = mPhase < last ? std::min(n, (last - mPhase - 1) / mStep + 1) : 0;
    }
    return static_cast<int>(std::min<uint64_t>(n, static_cast<uint64_t>(count)));
}

// frames must come from plainFrames: neither the data reads nor the new phase is checked against
// the end here.
template <bool Store> void cSndBuffer::mixPlain(int64_t* acc, int frames)
{
    const uint8_t* data = mSamples->data();
    const bool stereo = mFormat.mChannels == 2;
    if (mFormat.mBitsPerSample == 8)
        (stereo ? mixStretch<8, 2, Store> : mixStretch<8, 1, Store>)(data, acc, frames, mPhase, mStep, mGainL,
                                                                     mGainR);
    else
        (stereo ? mixStretch<16, 2, Store> : mixStretch<16, 1, Store>)(data, acc, frames, mPhase, mStep, mGainL,
                                                                       mGainR);
    const uint64_t phase = mPhase + static_cast<uint64_t>(frames) * mStep;
    mPlayed += ((phase >> 32) - (mPhase >> 32)) * mFormat.mBlockAlign;
    mPhase = phase;
}

// Alternates between the two ways: a plain stretch up to the end, one mixFrame or a few to wrap or
// stop, then the next stretch. The loop leaves when mixFrame clears mPlaying, so a non-looping
// buffer can return fewer than count.
int cSndBuffer::mixInto(int64_t* acc, int count, bool store, bool scalar)
{
    int k = 0;
    while (k < count && mPlaying) {
        const int plain = scalar ? 0 : plainFrames(count - k);
        if (plain > 0) {
            if (store)
                mixPlain<true>(acc + 2 * k, plain);
            else
                mixPlain<false>(acc + 2 * k, plain);
            k += plain;
            continue;
        }
        if (store)
            mixFrame<true>(acc + 2 * k);
        else
            mixFrame<false>(acc + 2 * k);
        ++k;
    }
    return k;
}

// ---- cSndDevice ----

cSndDevice::~cSndDevice() { closeOutput(); }

bool cSndDevice::formatSupported(const sWaveFormat& f)
{
    if (f.mFormatTag != WAVE_FORMAT_PCM || f.mChannels < 1 || f.mChannels > 2)
        return false;
    if (f.mBitsPerSample != 8 && f.mBitsPerSample != 16)
        return false;
    // A block align of at least 1 follows from this, and the buffer's constructor divides by it.
    return f.mBlockAlign == f.mChannels * f.mBitsPerSample / 8 && f.mSamplesPerSec > 0;
}

cSndBuffer* cSndDevice::createStatic(const sWaveFormat& format, uint32_t bytes)
{
    if (!formatSupported(format) || bytes < format.mBlockAlign)
        return nullptr;
    return add(std::make_unique<cSndBuffer>(*this, format, bytes, false));
}

cSndBuffer* cSndDevice::createRing(const sWaveFormat& format, uint32_t bytes)
{
    if (!formatSupported(format) || bytes < format.mBlockAlign)
        return nullptr;
    return add(std::make_unique<cSndBuffer>(*this, format, bytes, true));
}

cSndBuffer* cSndDevice::duplicate(cSndBuffer* buf)
{
    if (!buf)
        return nullptr;
    // The copy is pushed here and not through add, which would lock the mutex a second time; the
    // public setters are avoided for the same reason.
    std::lock_guard<std::mutex> guard(mMutex);
    // Made with 0 bytes, since its own sample vector is replaced by the shared one at once.
    auto copy = std::make_unique<cSndBuffer>(*this, buf->mFormat, 0, buf->mRing);
    copy->mSize = buf->mSize;
    copy->mFrames = buf->mFrames;
    copy->mSamples = buf->mSamples;
    copy->mVolume = buf->mVolume;
    copy->mPan = buf->mPan;
    copy->setFrequencyLocked(buf->mFrequency);
    copy->updateGains();
    mBuffers.push_back(std::move(copy));
    return mBuffers.back().get();
}

cSndBuffer* cSndDevice::add(std::unique_ptr<cSndBuffer> buf)
{
    std::lock_guard<std::mutex> guard(mMutex);
    mBuffers.push_back(std::move(buf));
    return mBuffers.back().get();
}

void cSndDevice::release(cSndBuffer* buf)
{
    // Under the mutex no render can be using the buffer. Unknown and null pointers match nothing,
    // and samples shared with a duplicate live on.
    std::lock_guard<std::mutex> guard(mMutex);
    auto it = std::find_if(mBuffers.begin(), mBuffers.end(),
                           [buf](const std::unique_ptr<cSndBuffer>& b) { return b.get() == buf; });
    if (it != mBuffers.end())
        mBuffers.erase(it);
}

size_t cSndDevice::bufferCount() const
{
    std::lock_guard<std::mutex> guard(mMutex);
    return mBuffers.size();
}

void cSndDevice::render(int16_t* out, int frames)
{
    if (!out || frames <= 0)
        return;
    std::lock_guard<std::mutex> guard(mMutex);
    const size_t samples = static_cast<size_t>(frames) * SND_OUT_CHANNELS;
    if (mAcc.size() < samples)
        mAcc.resize(samples);
    int64_t* acc = mAcc.data();
    // The first voice stores, the others add: no clearing pass.
    bool first = true;
    for (auto& b : mBuffers) {
        if (!b->mPlaying)
            continue;
        const int written = b->mixInto(acc, frames, first, mScalar);
        // The first voice may end early: 100 of 512 frames written leaves values 200 to 1023
        // stale, and later voices add to them.
        if (first)
            std::fill(acc + static_cast<size_t>(written) * SND_OUT_CHANNELS, acc + samples, 0);
        first = false;
    }
    // No voice played, so the accumulator holds old data and must not be converted.
    if (first) {
        std::fill(out, out + samples, 0);
        return;
    }
    // toSamples8 handles whole groups of eight and the loop takes the rest; in scalar mode the
    // loop does it all.
    for (size_t i = mScalar ? 0 : toSamples8(acc, out, samples); i < samples; ++i)
        out[i] = toSample(acc[i]);
}

std::vector<int16_t> cSndDevice::render(int frames)
{
    std::vector<int16_t> out(static_cast<size_t>(std::max(frames, 0)) * SND_OUT_CHANNELS);
    render(out.data(), frames);
    return out;
}

void cSndDevice::setScalarReference(bool on)
{
    std::lock_guard<std::mutex> guard(mMutex);
    mScalar = on;
}

bool cSndDevice::openOutput()
{
    if (!mOutputOpen)
        mOutputOpen = platAudioOpen(renderThunk, this);
    return mOutputOpen;
}

// The destructor runs this first, while the buffers that render walks still exist. The mutex is
// not taken here, as the callback needs it in render.
void cSndDevice::closeOutput()
{
    if (mOutputOpen)
        platAudioClose();
    mOutputOpen = false;
}
