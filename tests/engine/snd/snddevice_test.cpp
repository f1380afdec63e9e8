/*
 * Feeds known samples to a cSndDevice and compares what render returns, value by value. The path
 * is the same throughout: a format, a buffer made by the device, bytes written under a lock,
 * settings, play, then render, which gives interleaved 16-bit stereo. Positions, played counts and
 * the playing flag are read between renders, since rendering is what moves a voice on. Expected
 * values are worked out here by hand or by a small formula, and the last test instead compares two
 * devices that mix the same voices by different loops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/snd/snddevice.h"
#include "snd_fixtures.h"

namespace {

// The block and byte rates follow from the other fields, so pcm(2, 16) has 4-byte frames and
// 176400 bytes per second. A test that needs an inconsistent format changes a field afterwards.
sWaveFormat pcm(int channels, int bits, uint32_t rate = 44100)
{
    sWaveFormat f;
    f.mFormatTag = WAVE_FORMAT_PCM;
    f.mChannels = static_cast<uint16_t>(channels);
    f.mSamplesPerSec = rate;
    f.mBitsPerSample = static_cast<uint16_t>(bits);
    f.mBlockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.mAvgBytesPerSec = rate * f.mBlockAlign;
    return f;
}

// Writes bytes at offset, in two pieces when the locked range runs over the end of a ring; the
// second pointer is null otherwise. A failed lock marks the test as failed but returns from this
// helper only, so the caller goes on.
void fill(cSndBuffer* b, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    sSndLock l;
    ASSERT_TRUE(b->lock(offset, static_cast<uint32_t>(bytes.size()), l));
    std::memcpy(l.mPtr1, bytes.data(), l.mLen1);
    if (l.mPtr2)
        std::memcpy(l.mPtr2, bytes.data() + l.mLen1, l.mLen2);
    b->unlock(l);
}

// The level is in hundredths of a decibel, so the amplitude factor is 10 to the power db / 2000.
// At -600 that is about 0.5012, and 20000 becomes 10024. Rounding is to the nearest integer, which
// the mixer has to match.
int16_t scaled(int s, int32_t db)
{
    return static_cast<int16_t>(std::lround(s * std::pow(10.0, db / 2000.0)));
}

TEST(SndDevice, StaticBufferPlaysItsSamplesOnceExactly)
{
    cSndDevice dev;
    std::vector<int16_t> s = rampSamples(300);
    cSndBuffer* b = dev.createStatic(pcm(1, 16), 600);
    ASSERT_TRUE(b);
    fill(b, 0, samplesToBytes(s));
    b->play(false);
    // A hundred frames more than the source holds, so the end falls inside one render. Output
    // index 600 is the first value after the 300 stereo frames.
    std::vector<int16_t> out = dev.render(400);
    for (size_t i = 0; i < 300; ++i) {
        ASSERT_EQ(out[2 * i], s[i]) << i;
        ASSERT_EQ(out[2 * i + 1], s[i]) << i; // mono feeds both channels
    }
    for (size_t i = 600; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0);
    EXPECT_FALSE(b->isPlaying());
    // Running out rewinds the position but keeps the played count, so the two differ after the
    // end.
    EXPECT_EQ(b->getPosition(), 0u);
    EXPECT_EQ(b->playedBytes(), 600u);
}

TEST(SndDevice, StereoAndEightBitSamplesConvert)
{
    cSndDevice dev;
    cSndBuffer* st = dev.createStatic(pcm(2, 16), 8);
    fill(st, 0, samplesToBytes({100, -200, 300, -400}));
    st->play(false);
    EXPECT_EQ(dev.render(3), (std::vector<int16_t>{100, -200, 300, -400, 0, 0}));

    cSndBuffer* u8 = dev.createStatic(pcm(1, 8), 4);
    fill(u8, 0, {0, 128, 255, 1});
    u8->play(false);
    // 8-bit samples are unsigned around 128 and widen as (v - 128) * 256: 0 gives -32768, 255
    // gives 32512 and 1 gives -32512.
    EXPECT_EQ(dev.render(4), (std::vector<int16_t>{-32768, -32768, 0, 0, 32512, 32512, -32512, -32512}));
}

TEST(SndDevice, VolumeAndPanScaleByHundredthsOfADecibel)
{
    // Pan only lowers the side it moves away from: a positive one the left, a negative one the
    // right. It adds to the volume, so volume -300 with pan -2500 leaves the left at -300 and puts
    // the right at -2800.
    struct sCase {
        int32_t mVolume, mPan, mLeftDb, mRightDb;
    } cases[] = {
        {0, 0, 0, 0},        {-600, 0, -600, -600},   {-10000, 0, -10000, -10000},
        {0, 1000, -1000, 0}, {-300, -2500, -300, -2800}, {5, 0, 0, 0}, // above 0 is clamped
    };
    const std::vector<int16_t> s = {20000, -12345, 32767, -32768};
    for (const sCase& c : cases) {
        // A new device for each case keeps the voices of earlier cases out of the mix.
        cSndDevice dev;
        cSndBuffer* b = dev.createStatic(pcm(1, 16), 8);
        fill(b, 0, samplesToBytes(s));
        b->setVolume(c.mVolume);
        b->setPan(c.mPan);
        b->play(false);
        std::vector<int16_t> out = dev.render(4);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(out[2 * i], scaled(s[i], c.mLeftDb)) << c.mVolume << "/" << c.mPan;
            EXPECT_EQ(out[2 * i + 1], scaled(s[i], c.mRightDb)) << c.mVolume << "/" << c.mPan;
        }
    }
}

TEST(SndDevice, FrequencySetsTheStepThroughTheSource)
{
    cSndDevice dev;
    std::vector<int16_t> s = rampSamples(64);
    cSndBuffer* b = dev.createStatic(pcm(1, 16), 128);
    fill(b, 0, samplesToBytes(s));

    // The 64 source frames are used up by exactly 32 output frames, so the voice has to stop
    // within that render and not one call later.
    b->setFrequency(88200); // two source frames per output frame
    b->play(false);
    std::vector<int16_t> out = dev.render(32);
    for (size_t i = 0; i < 32; ++i)
        ASSERT_EQ(out[2 * i], s[2 * i]);
    EXPECT_FALSE(b->isPlaying());

    b->setFrequency(22050); // half steps: linear interpolation between neighbours
    b->play(false);
    out = dev.render(8);
    for (size_t i = 0; i < 8; ++i) {
        // Even outputs fall on a source frame and odd ones halfway to the next: output 3 is the
        // mean of s[1] and s[2].
        double want = i % 2 ? (s[i / 2] + s[i / 2 + 1]) / 2.0 : s[i / 2];
        ASSERT_EQ(out[2 * i], static_cast<int16_t>(std::lround(want))) << i;
    }

    // Rates outside the range are clamped to its ends, not refused. A new buffer starts at the
    // rate of its format.
    b->setFrequency(10);
    EXPECT_EQ(b->getFrequency(), SND_FREQ_MIN);
    b->setFrequency(500000);
    EXPECT_EQ(b->getFrequency(), SND_FREQ_MAX);
    cSndBuffer* slow = dev.createStatic(pcm(1, 16, 22050), 2);
    EXPECT_EQ(slow->getFrequency(), 22050u);
}

TEST(SndDevice, RingLoopsCountsPlayedBytesAndLocksAcrossItsEnd)
{
    cSndDevice dev;
    cSndBuffer* r = dev.createRing(pcm(1, 16), 16);
    ASSERT_TRUE(r && r->isRing());
    sSndLock l;
    // Bytes 12 to 15 are the first piece and 0 to 3 the second. Writing 7, 8 and then 1, 2 there,
    // and 3 to 6 from byte 4 on, makes the ring read 1 to 8 from its start.
    ASSERT_TRUE(r->lock(12, 8, l));
    EXPECT_EQ(l.mLen1, 4u);
    EXPECT_EQ(l.mLen2, 4u);
    EXPECT_NE(l.mPtr2, nullptr);
    const int16_t wrapped[4] = {7, 8, 1, 2};
    std::memcpy(l.mPtr1, wrapped, 4);
    std::memcpy(l.mPtr2, wrapped + 2, 4);
    r->unlock(l);
    fill(r, 4, samplesToBytes({3, 4, 5, 6}));

    r->play(false); // a ring loops whatever the flag
    std::vector<int16_t> out = dev.render(20);
    for (size_t i = 0; i < 20; ++i)
        ASSERT_EQ(out[2 * i], static_cast<int16_t>(i % 8 + 1)) << i;
    EXPECT_TRUE(r->isPlaying());
    // Twenty frames of 2 bytes make 40 played bytes, a count that does not wrap; the position
    // does, and 40 modulo 16 is 8.
    EXPECT_EQ(r->playedBytes(), 40u);
    EXPECT_EQ(r->getPosition(), 8u);

    r->stop(); // keeps the position
    dev.render(5);
    EXPECT_EQ(r->getPosition(), 8u);
    r->setPosition(3); // whole frames only; the played count starts anew
    EXPECT_EQ(r->getPosition(), 2u);
    EXPECT_EQ(r->playedBytes(), 0u);

    // An offset equal to the size, a length above the size and a length of zero are all refused,
    // although a range that wraps is allowed.
    EXPECT_FALSE(r->lock(16, 1, l));
    EXPECT_FALSE(r->lock(0, 17, l));
    EXPECT_FALSE(r->lock(0, 0, l));
}

TEST(SndDevice, DuplicatesShareSamplesAndCopySettings)
{
    cSndDevice dev;
    cSndBuffer* a = dev.createStatic(pcm(1, 16), 4);
    fill(a, 0, samplesToBytes({1000, 2000}));
    a->setVolume(-400);
    a->setPan(300);
    a->setFrequency(30000);
    cSndBuffer* d = dev.duplicate(a);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getVolume(), -400);
    EXPECT_EQ(d->getPan(), 300);
    EXPECT_EQ(d->getFrequency(), 30000u);
    EXPECT_FALSE(d->isPlaying());
    // Written through the original after the copy was made, so the copy can play these values only
    // if both use the same memory.
    fill(a, 0, samplesToBytes({-5, -6}));
    // Back to neutral settings, as the expected output is the raw samples; at 30000 Hz they would
    // be interpolated.
    d->setVolume(0);
    d->setPan(0);
    d->setFrequency(44100);
    d->play(false);
    EXPECT_EQ(dev.render(2), (std::vector<int16_t>{-5, -5, -6, -6}));
    EXPECT_EQ(dev.bufferCount(), 2u);
    dev.release(a);
    d->play(false);
    EXPECT_EQ(dev.render(1), (std::vector<int16_t>{-5, -5})); // the samples outlive the original
    dev.release(d);
    EXPECT_EQ(dev.bufferCount(), 0u);
}

TEST(SndDevice, OnlyPcmFormatsItCanMixAreCreated)
{
    cSndDevice dev;
    // Each format has one thing wrong: the tag, three channels, 24 bits, a block size of 4 where
    // mono 16-bit needs 2, and a rate of zero. The first and fourth start out valid and are
    // spoiled below.
    sWaveFormat bad[5] = {pcm(1, 16), pcm(3, 16), pcm(1, 24), pcm(1, 16), pcm(2, 16, 0)};
    bad[0].mFormatTag = 3;
    bad[3].mBlockAlign = 4;
    for (const sWaveFormat& f : bad) {
        EXPECT_EQ(dev.createStatic(f, 64), nullptr);
        EXPECT_EQ(dev.createRing(f, 64), nullptr);
    }
    EXPECT_EQ(dev.createStatic(pcm(2, 16), 3), nullptr); // not one whole frame
    EXPECT_EQ(dev.duplicate(nullptr), nullptr);
    std::vector<int16_t> silence = dev.render(4);
    EXPECT_EQ(silence, std::vector<int16_t>(8, 0));
}

TEST(SndDevice, SumsVoicesAndClips)
{
    cSndDevice dev;
    for (int i = 0; i < 3; ++i) {
        cSndBuffer* b = dev.createStatic(pcm(1, 16), 4);
        fill(b, 0, samplesToBytes({20000, -100}));
        b->play(false);
    }
    // The sum is clipped, not wrapped: three times 20000 is 60000 and is held at 32767, while
    // three times -100 fits and stays -300.
    EXPECT_EQ(dev.render(2), (std::vector<int16_t>{32767, 32767, -300, -300}));
}

// The fast loops against the one-frame-at-a-time reference: the same voices on two devices, every
// format, step and ending, mixed in chunks of several sizes; samples, positions and counts agree.
TEST(SndDevice, FastLoopsMatchTheScalarReferenceSampleForSample)
{
    // mStart counts frames and is turned into bytes by the block size when the position is set.
    struct sVoice {
        int mChannels, mBits;
        uint32_t mFrames, mHz;
        int32_t mVolume, mPan;
        bool mRing, mLooping;
        uint32_t mStart;
    };
    // The table favours the edges: starts on the last frame (63 of 64, 499 of 500), buffers of one
    // and two frames, and a one-frame loop whose step is longer than the whole buffer.
    const sVoice kinds[] = {
        {1, 16, 300, 44100, 0, 0, false, false, 0},     {2, 16, 257, 44100, -600, 1000, false, true, 10},
        {1, 8, 199, 22050, -300, -2500, false, false, 3}, {2, 8, 123, 48000, -1200, 0, true, true, 0},
        {1, 16, 64, 11025, -50, 300, true, true, 63},    {2, 16, 500, 30011, 0, -10000, false, false, 499},
        {1, 16, 1, 100000, -2000, 0, false, true, 0},    {2, 16, 90, 100, 0, 0, false, false, 0},
        {1, 8, 2, 44100, 0, 0, false, true, 1},          {2, 16, 777, 88200, -10000, 0, false, true, 5},
    };
    const std::vector<int16_t> noise = noiseSamples(2000);
    for (const int voices : {1, 8, 32})
        for (const int chunk : {1, 7, 256, 1024})
        {
            SCOPED_TRACE(testing::Message() << voices << " voices, chunks of " << chunk);
            cSndDevice fast, scalar;
            scalar.setScalarReference(true);
            std::vector<cSndBuffer*> fastVoices, scalarVoices;
            for (int v = 0; v < voices; ++v)
            {
                const sVoice& k = kinds[v % std::size(kinds)];
                const sWaveFormat f = pcm(k.mChannels, k.mBits);
                const uint32_t bytes = k.mFrames * f.mBlockAlign;
                std::vector<uint8_t> data(bytes);
                // Alternating low and high bytes give noise for both sample sizes, and the shift
                // of 31 per voice keeps voices of the same kind from being identical. Both devices
                // get the same bytes.
                for (uint32_t i = 0; i < bytes; ++i)
                    data[i] = static_cast<uint8_t>(noise[(i + 31 * v) % noise.size()] >> (i % 2 ? 8 : 0));
                for (cSndDevice* dev : {&fast, &scalar})
                {
                    cSndBuffer* b = k.mRing ? dev->createRing(f, bytes) : dev->createStatic(f, bytes);
                    ASSERT_TRUE(b);
                    fill(b, 0, data);
                    // After the ten kinds are used up each further round plays 37 Hz faster, so
                    // voice 12 is kind 2 at 22087 Hz.
                    b->setFrequency(k.mHz + static_cast<uint32_t>(v / std::size(kinds)) * 37);
                    b->setVolume(k.mVolume);
                    b->setPan(k.mPan);
                    b->setPosition(k.mStart * f.mBlockAlign);
                    b->play(k.mLooping);
                    (dev == &fast ? fastVoices : scalarVoices).push_back(b);
                }
            }
            for (int done = 0; done < 6000; done += chunk)
            {
                ASSERT_EQ(fast.render(chunk), scalar.render(chunk)) << "at frame " << done;
                if (done == 2048)
                    for (size_t v = 0; v < fastVoices.size(); v += 3)  // a change of rate mid-play
                    {
                        // Both devices take the new rate between the same two renders; otherwise
                        // their outputs could no longer be compared.
                        fastVoices[v]->setFrequency(44100);
                        scalarVoices[v]->setFrequency(44100);
                    }
            }
            // Equal samples could still hide a different end state, such as a silent voice that
            // stopped on one device only.
            for (size_t v = 0; v < fastVoices.size(); ++v)
            {
                EXPECT_EQ(fastVoices[v]->getPosition(), scalarVoices[v]->getPosition()) << v;
                EXPECT_EQ(fastVoices[v]->playedBytes(), scalarVoices[v]->playedBytes()) << v;
                EXPECT_EQ(fastVoices[v]->isPlaying(), scalarVoices[v]->isPlaying()) << v;
            }
        }
}

} // namespace
