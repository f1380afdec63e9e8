#include "engine/snd/snddevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/plat_audio.h"

namespace {

uint32_t clampFrequency(uint32_t hz) { return std::clamp(hz, SND_FREQ_MIN, SND_FREQ_MAX); }

double dbToGain(int32_t hundredthsDb) { return std::pow(10.0, hundredthsDb / 2000.0); }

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
    setFrequencyLocked(format.mSamplesPerSec);
    updateGains();
}

bool cSndBuffer::lock(uint32_t offset, uint32_t bytes, sSndLock& out)
{
    out = sSndLock{};
    if (offset >= mSize || bytes == 0 || bytes > mSize)
        return false;
    std::lock_guard<std::mutex> guard(mDevice.mMutex);
    mStaging.resize(bytes);
    mStagingOffset = offset;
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
    if (region.mPtr1 != mStaging.data())
        return;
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
    mGainL = dbToGain(mVolume + (mPan > 0 ? -mPan : 0));
    mGainR = dbToGain(mVolume + (mPan < 0 ? mPan : 0));
}

void cSndBuffer::setFrequencyLocked(uint32_t hz)
{
    mFrequency = hz;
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

void cSndBuffer::mixInto(double* acc, int count)
{
    const uint64_t end = static_cast<uint64_t>(mFrames) << 32;
    for (int k = 0; k < count && mPlaying; ++k) {
        uint32_t i = static_cast<uint32_t>(mPhase >> 32);
        uint32_t frac = static_cast<uint32_t>(mPhase);
        double l = sampleAt(i, 0);
        double r = sampleAt(i, 1);
        if (frac != 0) {
            uint32_t next = i + 1 < mFrames ? i + 1 : (mLooping ? 0 : i);
            double t = frac / 4294967296.0;
            l += (sampleAt(next, 0) - l) * t;
            r += (sampleAt(next, 1) - r) * t;
        }
        acc[2 * k] += l * mGainL;
        acc[2 * k + 1] += r * mGainR;

        uint64_t phase = mPhase + mStep;
        uint64_t advanced = (phase >> 32) - i;
        if (phase >= end) {
            if (!mLooping) {
                mPlayed += static_cast<uint64_t>(mFrames - i) * mFormat.mBlockAlign;
                mPlaying = false;
                mPhase = 0;
                break;
            }
            phase %= end;
        }
        mPlayed += advanced * mFormat.mBlockAlign;
        mPhase = phase;
    }
}

// ---- cSndDevice ----

cSndDevice::~cSndDevice() { closeOutput(); }

bool cSndDevice::formatSupported(const sWaveFormat& f)
{
    if (f.mFormatTag != WAVE_FORMAT_PCM || f.mChannels < 1 || f.mChannels > 2)
        return false;
    if (f.mBitsPerSample != 8 && f.mBitsPerSample != 16)
        return false;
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
    std::lock_guard<std::mutex> guard(mMutex);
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
    mAcc.assign(static_cast<size_t>(frames) * SND_OUT_CHANNELS, 0.0);
    for (auto& b : mBuffers)
        if (b->mPlaying)
            b->mixInto(mAcc.data(), frames);
    for (size_t i = 0; i < mAcc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp<long>(std::lround(mAcc[i]), -32768, 32767));
}

std::vector<int16_t> cSndDevice::render(int frames)
{
    std::vector<int16_t> out(static_cast<size_t>(std::max(frames, 0)) * SND_OUT_CHANNELS);
    render(out.data(), frames);
    return out;
}

bool cSndDevice::openOutput()
{
    if (!mOutputOpen)
        mOutputOpen = platAudioOpen(renderThunk, this);
    return mOutputOpen;
}

void cSndDevice::closeOutput()
{
    if (mOutputOpen)
        platAudioClose();
    mOutputOpen = false;
}
