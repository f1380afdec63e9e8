/*
 * Tests the sound system by rendering it in memory and comparing samples, buffer settings and
 * registry contents with expected values. Most tests use a fixture with an offline device: sndPlay
 * or sndCreate registers a sound, Render moves the mixer on by a number of frames, and a later
 * sndPlay or sndCollect frees the voices that have ended. Since a freed address can be used again,
 * tests keep a sound's serial to ask whether it is still registered. The sndInit tests go through
 * SDL instead and change its environment variables, and one test drives the registry class alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/soundregistry.h"
#include "snd_fixtures.h"
#include "support/report_capture.h"

namespace {

class cSndTest : public testing::Test {
protected:
    void SetUp() override
    {
        sndInitOffline();
        mDir = makeTempDir("snd");
        mShort = Wav("short.wav", rampSamples(1000));
    }
    void TearDown() override
    {
        // Category volumes and the variant seed are set through global calls, so they are put back
        // here; a test that silenced a category would otherwise mute the next one.
        sndDone();
        sndSetCategoryVolume(1.0f, 0);
        sndSetCategoryVolume(1.0f, 1);
        sndSetVariantSeed(125423);
    }
    std::string Wav(const char* name, const std::vector<int16_t>& samples, int channels = 1,
                    uint32_t rate = 44100)
    {
        std::string path = mDir + "/" + name;
        writeWav16(path, samples, channels, rate);
        return path;
    }
    static std::vector<int16_t> Render(int frames) { return sndDevice()->render(frames); }
    static std::vector<int16_t> Left(const std::vector<int16_t>& out)
    {
        std::vector<int16_t> l;
        // The mixer returns interleaved stereo, so the left channel sits at the even places.
        for (size_t i = 0; i < out.size(); i += 2)
            l.push_back(out[i]);
        return l;
    }
    static int Registered()
    {
        int n = 0;
        for (int i = 0; i < sndRegistry().Count(); ++i)
            n += sndRegistry().At(i) ? 1 : 0;
        return n;
    }
    std::string mDir, mShort;
};

// Works the curve out separately for comparison, in hundredths of a decibel. For 0.5: 127.5 rounds
// to 128, log2(129) is 7.011, log10(1 + 9 x 7.011 / 8) is 0.9488, and 9488 - 10000 = -512. For 1
// the logarithm is log10(10) = 1, giving 0; for 0 the result is -10000.
float volumeCurve(float v)
{
    long n = std::lrint(v * 255.0f);
    float a = std::log2(static_cast<float>(n) + 1.0f);
    float b = std::log10(1.0f + 9.0f * a / 8.0f);
    return static_cast<float>(std::lrint(b * 10000.0f) - 10000);
}

TEST(SndCurves, VolumeAndPanFollowTheDecibelCurve)
{
    EXPECT_EQ(sndVolumeToDB(1.0f), 0);
    EXPECT_EQ(sndVolumeToDB(0.0f), -10000);
    EXPECT_EQ(sndVolumeToDB(0.5f), -512);
    for (float v : {0.001f, 0.004f, 0.01f, 0.1f, 0.25f, 0.333f, 0.5f, 0.75f, 0.9f, 0.999f})
        EXPECT_EQ(sndVolumeToDB(v), static_cast<int>(volumeCurve(v))) << v;
    // Pan uses the volume curve for what is left of the quieter side: 0.5 leaves 0.5, so 512;
    // -0.25 leaves 0.75 and keeps the negative sign.
    EXPECT_EQ(sndPanToDB(0.0f), 0);
    EXPECT_EQ(sndPanToDB(1.0f), 10000);
    EXPECT_EQ(sndPanToDB(-1.0f), -10000);
    EXPECT_EQ(sndPanToDB(0.5f), 512);
    EXPECT_EQ(sndPanToDB(-0.25f), sndVolumeToDB(0.75f));
}

TEST_F(cSndTest, StaticWavPlaysExactlyAtFullVolume)
{
    CSoundDX* s = sndPlay(mShort.c_str(), 0);
    ASSERT_TRUE(s && s->mBuffer);
    EXPECT_FALSE(s->IsStreamed());
    EXPECT_EQ(sndIsPlaying(s), 1);
    std::vector<int16_t> l = Left(Render(1200));
    std::vector<int16_t> want = rampSamples(1000);
    want.resize(1200, 0);
    EXPECT_EQ(l, want);
    EXPECT_EQ(sndIsPlaying(s), 0);
}

TEST_F(cSndTest, EightBitWavIsConverted)
{
    sWavLayout layout;
    // Only the sample width changes here; block align follows as 1 byte. 8-bit WAV samples are
    // unsigned with 128 as silence, so each becomes (v - 128) x 256: 200 gives 72 x 256 = 18432.
    layout.mBits = 8;
    std::string path = mDir + "/u8.wav";
    writeFile(path, makeWavBytes(layout, {0, 64, 128, 200, 255}));
    ASSERT_TRUE(sndPlay(path.c_str(), 0));
    EXPECT_EQ(Left(Render(5)), (std::vector<int16_t>{-32768, -16384, 0, 18432, 32512}));
}

TEST_F(cSndTest, VolumePanAndFrequencyReachTheBuffer)
{
    CSoundDX* s = sndCreate(mShort.c_str(), 0);
    ASSERT_TRUE(s);
    sndSetCategoryVolume(0.5f, 0);
    // The buffer gets the product of both volumes, 0.8 x 0.5 = 0.4, while mVolume keeps the
    // sound's own 0.8, so that a later category change can be worked out from it.
    sndSetVolume(s, 0.8f);
    EXPECT_FLOAT_EQ(s->mVolume, 0.8f);
    EXPECT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(0.8f * 0.5f));
    sndStart(s, 0);
    std::vector<int16_t> l = Left(Render(10));
    std::vector<int16_t> ramp = rampSamples(10);
    // Buffer volumes are hundredths of a decibel, so the amplitude factor is 10 to the power of
    // value / 100 / 20.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(l[i], std::lround(ramp[i] * std::pow(10.0, sndVolumeToDB(0.4f) / 2000.0)));
    // a new category volume reaches the sounds of that category at once, and only them
    CSoundDX* music = sndCreate(mShort.c_str(), 1);
    sndSetVolume(music, 0.6f);
    sndSetCategoryVolume(0.25f, 0);
    EXPECT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(0.8f * 0.25f));
    EXPECT_FLOAT_EQ(s->mVolume, 0.8f);
    EXPECT_EQ(music->mBuffer->getVolume(), sndVolumeToDB(0.6f));
    // a category outside 0..2 is ignored
    for (int bad : {-1, 3})
        sndSetCategoryVolume(0.1f, bad);
    EXPECT_FLOAT_EQ(sndGetCategoryVolume(0), 0.25f);
    EXPECT_FLOAT_EQ(sndGetCategoryVolume(1), 1.0f);
    EXPECT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(0.8f * 0.25f));

    sndSetPan(s, 0.5f); // pan factor 0 at creation: centred
    EXPECT_EQ(s->mBuffer->getPan(), 0);
    s->mPanFactor = 1.0f;
    sndSetPan(s, 0.5f);
    EXPECT_EQ(s->mBuffer->getPan(), sndPanToDB(0.5f));
    sndSetPan(s, -3.0f); // clamped to -1
    EXPECT_EQ(s->mBuffer->getPan(), -10000);

    // The rate is 44100 x factor held within 100 to 100000 Hz: 10 would give 441000 and ends at
    // 100000, while 0 and -1 end at 100.
    struct sCase {
        float mFactor;
        uint32_t mHz;
    } cases[] = {{10.0f, 100000}, {0.0f, 100}, {1.0f, 44100}, {0.5f, 22050}, {-1.0f, 100}};
    for (const sCase& c : cases) {
        sndSetFrequency(s, c.mFactor);
        EXPECT_EQ(s->mBuffer->getFrequency(), c.mHz) << c.mFactor;
    }
    // the factor scales the file's own rate
    CSoundDX* slow = sndCreate(Wav("slow.wav", rampSamples(10), 1, 22050).c_str(), 0);
    sndSetFrequency(slow, 2.0f);
    EXPECT_EQ(slow->mBuffer->getFrequency(), 44100u);
}

TEST_F(cSndTest, LargeDataAndMusicStreamSmallEffectsAreStatic)
{
    // The limit is 0x100000 bytes, or 524288 16-bit samples; one sample more makes an effect
    // stream. The two files of 250000 samples hold 500000 bytes each, so their category alone
    // decides.
    struct sCase {
        const char* mName;
        size_t mSamples;
        int mCategory;
        bool mStreamed;
    } cases[] = {
        {"limit.wav", 0x100000 / 2, 0, false}, // exactly 1 MB: static
        {"big.wav", 0x100000 / 2 + 1, 0, true},
        {"fx500k.wav", 250000, 0, false},
        {"music500k.wav", 250000, 1, true},
    };
    for (const sCase& c : cases) {
        CSoundDX* s = sndCreate(Wav(c.mName, std::vector<int16_t>(c.mSamples, 1)).c_str(), c.mCategory);
        ASSERT_TRUE(s && s->mBuffer) << c.mName;
        EXPECT_EQ(s->IsStreamed(), c.mStreamed) << c.mName;
        EXPECT_EQ(s->mBuffer->isRing(), c.mStreamed) << c.mName;
        EXPECT_EQ(s->mBuffer->size(), c.mStreamed ? SND_RING_BYTES : c.mSamples * 2) << c.mName;
        EXPECT_EQ(s->mBytesWritten, static_cast<int64_t>(c.mStreamed ? SND_RING_BYTES : c.mSamples * 2)) << c.mName;
        // Only streams report a length: 500000 bytes / 88200 bytes per second is about 5.67 s.
        // Static sounds give 0.
        EXPECT_FLOAT_EQ(sndGetLength(s), c.mStreamed ? c.mSamples * 2 / 88200.0f : 0.0f) << c.mName;
    }
}

TEST_F(cSndTest, StreamedStopRefillsTheRingFromTheStart)
{
    std::vector<int16_t> samples = rampSamples(0x100000 / 2 + 10);
    CSoundDX* s = sndCreate(Wav("stream.wav", samples).c_str(), 0);
    ASSERT_TRUE(s && s->IsStreamed());
    sndStart(s, 0);
    EXPECT_TRUE(s->Has(SND_QUANT));
    EXPECT_TRUE(s->mBuffer->isPlaying()); // a ring always loops
    Render(500);
    // Stopping rewinds: the position returns to 0 and the ring is filled from the file's start
    // again, so mBytesWritten equals one ring and the next start gives the first samples instead
    // of those from frame 500.
    sndStop(s);
    EXPECT_FALSE(s->Has(SND_QUANT) || s->Has(SND_PLAYING));
    EXPECT_EQ(s->mBuffer->getPosition(), 0u);
    EXPECT_EQ(s->mBytesWritten, static_cast<int64_t>(SND_RING_BYTES));
    sndStart(s, 0);
    std::vector<int16_t> want(samples.begin(), samples.begin() + 100);
    EXPECT_EQ(Left(Render(100)), want);
}

TEST_F(cSndTest, OverlappingVoicesAreCollectedOnceTheyEnd)
{
    std::vector<int16_t> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>(i);
    std::string path = Wav("count.wav", ramp);
    CSoundDX* t = sndCreate(path.c_str(), 0);
    ASSERT_TRUE(t);
    std::vector<CSoundDX*> voices;
    for (int i = 0; i < 3; ++i) {
        // The file is already registered as t, which serves as the template, so each play makes a
        // further voice marked SND_AUTO.
        voices.push_back(sndPlay(path.c_str(), 0));
        ASSERT_TRUE(voices.back() && voices.back() != t);
        EXPECT_TRUE(voices.back()->Has(SND_AUTO));
        Render(100);
    }
    EXPECT_EQ(Registered(), 4);
    // three voices at 100-frame offsets sum up
    EXPECT_EQ(Left(Render(1))[0], 300 + 200 + 100);
    Render(1000);
    for (CSoundDX* v : voices)
        EXPECT_EQ(sndIsPlaying(v), 0);
    // The three ended voices are freed inside this call; t stays, since it is not marked SND_AUTO.
    CSoundDX* next = sndPlay(path.c_str(), 0);
    EXPECT_EQ(Registered(), 2); // the template and the new voice
    EXPECT_TRUE(sndRegistry().Holds(next));
    EXPECT_EQ(sndDevice()->bufferCount(), 2u);
}

TEST_F(cSndTest, OnceSoundRefusesToOverlapItself)
{
    CSoundDX* t = sndCreate(mShort.c_str(), 0);
    // With SND_ONCE the template itself plays and no voice is made, so a second play is refused
    // with null until the 1000 frames have run out.
    t->Set(SND_ONCE, true);
    EXPECT_EQ(sndPlay(mShort.c_str(), 0), t);
    EXPECT_EQ(sndPlay(mShort.c_str(), 0), nullptr);
    Render(1000);
    EXPECT_EQ(sndPlay(mShort.c_str(), 0), t); // ended: it plays again from the start
    EXPECT_EQ(Left(Render(2)), (std::vector<int16_t>(rampSamples(2))));
    EXPECT_EQ(Registered(), 1);
}

TEST_F(cSndTest, SilentCategoryPlaysNothing)
{
    sndSetCategoryVolume(0.0f, 0);
    EXPECT_EQ(sndPlay(mShort.c_str(), 0), nullptr);
    EXPECT_EQ(sndPlayEx(mShort.c_str(), 0, 1.0f, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(Registered(), 0);
    EXPECT_TRUE(sndPlay(mShort.c_str(), 1)); // music still plays
    EXPECT_EQ(sndPlay(nullptr, 0), nullptr);
    EXPECT_EQ(sndPlay("", 1), nullptr);
    EXPECT_EQ(sndPlay((mDir + "/missing.wav").c_str(), 1), nullptr);
}

TEST_F(cSndTest, PlayExAppliesItsSettingsBeforeStarting)
{
    CSoundDX* t = sndCreate(mShort.c_str(), 0);
    // Voices take the pan factor of their template; with 0, as at creation, the pan of -1 would
    // have no effect.
    t->mPanFactor = 1.0f;
    CSoundDX* v = sndPlayEx(mShort.c_str(), 0, 0.5f, -1.0f, 2.0f);
    ASSERT_TRUE(v && v != t);
    EXPECT_EQ(v->mBuffer->getVolume(), sndVolumeToDB(0.5f));
    EXPECT_EQ(v->mBuffer->getPan(), -10000);
    EXPECT_EQ(v->mBuffer->getFrequency(), 88200u);
    // Negative volume and frequency leave the template's values alone: 0 is full volume, 44100 the
    // file's rate.
    CSoundDX* keep = sndPlayEx(mShort.c_str(), 0, -1.0f, 0.0f, -1.0f);
    EXPECT_EQ(keep->mBuffer->getVolume(), 0);
    EXPECT_EQ(keep->mBuffer->getFrequency(), 44100u);
}

// The variant index is (n x 15 bits of the stepped state) >> 15.
int variantAfter(uint32_t seed)
{
    // Unsigned arithmetic wraps at 32 bits, as the generator needs. With two variants, r x 2 >> 15
    // is 0 below 16384 and 1 from there on: seed 1 gives r = 41 and variant 0, seed 125423 gives
    // 16401 and variant 1.
    uint32_t state = seed * 214013u + 2531011u;
    return ((state >> 16) & 0x7FFF) < 16384 ? 0 : 1;
}

TEST_F(cSndTest, EventPicksItsVariantWithTheSharedGenerator)
{
    CSoundDX* a = sndCreate(mShort.c_str(), 0);
    CSoundDX* b = sndCreate(Wav("b.wav", std::vector<int16_t>(1000, 5)).c_str(), 0);
    CSoundEvent* e = sndCreateEvent("Steps", 0);
    e->mVariants[0] = a;
    e->mVariants[1] = b;
    e->SetVariantCount(2);
    sndSetVolume(e, 0.1f); // events ignore volumes
    EXPECT_FLOAT_EQ(e->mVolume, 1.0f);
    EXPECT_EQ(sndIsPlaying(e), 0);

    int seen[2] = {0, 0};
    for (uint32_t seed : {125423u, 1u, 2u, 3u, 77777u, 0x80000000u}) {
        sndSetVariantSeed(seed);
        CSoundDX* v = sndPlay("steps", 0);
        ASSERT_TRUE(v);
        const int want = variantAfter(seed);
        ++seen[want];
        EXPECT_EQ(v->mFileName, (want == 0 ? a : b)->mFileName) << seed;
        EXPECT_TRUE(v->Has(SND_AUTO));
        EXPECT_EQ(e->mLastVoice, v);
        EXPECT_EQ(sndIsPlaying(e), 1); // the event plays while its last voice does
        sndStop(v);
        EXPECT_EQ(sndIsPlaying(e), 0);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(cSndTest, EventWithAOnceVariantWaitsForItsLastVoice)
{
    CSoundDX* a = sndCreate(mShort.c_str(), 0);
    const uint64_t aSerial = a->mSerial;
    a->Set(SND_ONCE, true);
    CSoundEvent* e = sndCreateEvent("Bell", 0);
    e->mVariants[0] = a;
    e->SetVariantCount(1);
    CSoundDX* v = sndPlay("Bell", 0);
    // The event plays a voice of the variant even though a is SND_ONCE; the refusal below then
    // depends on the event's last voice, not on a itself.
    ASSERT_TRUE(v && v != a);
    const uint64_t vSerial = v->mSerial;
    EXPECT_EQ(sndPlay("Bell", 0), nullptr);
    Render(1000);
    EXPECT_EQ(sndIsPlaying(e), 0);
    EXPECT_TRUE(sndPlay("Bell", 0));
    EXPECT_FALSE(sndRegistry().Holds(v, vSerial)); // collected, and no longer taken for the last voice

    CSoundEvent* empty = sndCreateEvent("Nothing", 0);
    EXPECT_EQ(sndPlay("Nothing", 0), nullptr);
    sndRelease(e); // releases its variants too
    EXPECT_FALSE(sndRegistry().Holds(a, aSerial));
    EXPECT_TRUE(sndRegistry().Holds(empty));
}

TEST_F(cSndTest, SilentModeStoresValuesAndPlaysNothing)
{
    // From here there is no device. Sounds still take names, flags and settings, so calling code
    // needs no special case, but SND_PLAYING is not set and lengths are 0.
    sndDone();
    ASSERT_EQ(sndDevice(), nullptr);
    CSoundDX* s = sndCreate((mDir + "/nofile.wav").c_str(), 0); // no device: no file is opened
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mBuffer, nullptr);
    sndSetVolume(s, 0.3f);
    EXPECT_FLOAT_EQ(s->mVolume, 0.3f);
    sndSetPan(s, 1.0f);
    sndSetFrequency(s, 2.0f);
    sndStart(s, 1);
    EXPECT_TRUE(s->Has(SND_LOOP));
    EXPECT_FALSE(s->Has(SND_PLAYING));
    EXPECT_EQ(sndIsPlaying(s), 0);
    EXPECT_FLOAT_EQ(sndGetLength(s), 0.0f);
    sndStop(s);
    sndPause(s);
    CSoundDX* voice = sndPlay((mDir + "/nofile.wav").c_str(), 0);
    ASSERT_TRUE(voice && voice != s);
    const uint64_t voiceSerial = voice->mSerial;
    EXPECT_TRUE(voice->Has(SND_AUTO));
    sndPlay((mDir + "/nofile.wav").c_str(), 0); // collects the first voice, which never played
    EXPECT_FALSE(sndRegistry().Holds(voice, voiceSerial));
    EXPECT_EQ(sndCreate("", 0), nullptr);
    EXPECT_EQ(sndCreate(nullptr, 0), nullptr);
}

TEST(SndInit, WithoutAnAudioDriverTheSystemIsSilent)
{
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    // SDL refuses a driver name it does not know, and sndInit must then leave the device null and
    // return normally.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sndInit(nullptr);
    EXPECT_EQ(sndDevice(), nullptr);
    sndDone();
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// SDL's disk driver writes the mixed stream to a file: the whole path from sndPlay to the output.
TEST(SndInit, TheOutputReceivesTheMixedStream)
{
    std::string dir = makeTempDir("snde2e");
    std::string wav = dir + "/ramp.wav", raw = dir + "/out.raw";
    std::vector<int16_t> ramp = rampSamples(3000);
    writeWav16(wav, ramp);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    sndInit(nullptr);
    // The driver name is read while the device opens, so it can go back to dummy now for the tests
    // after this one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(sndDevice());
    CSoundDX* s = sndPlay(wav.c_str(), 0);
    ASSERT_TRUE(s);
    // Waits up to 500 x 10 ms = 5 s; the sound is played in another thread, so the test can only
    // poll.
    for (int i = 0; i < 500 && sndIsPlaying(s); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(sndIsPlaying(s), 0);
    sndDone();
    EXPECT_EQ(sndDevice(), nullptr);

    std::vector<int16_t> out;
    if (FILE* f = std::fopen(raw.c_str(), "rb")) {
        int16_t buf[4096];
        size_t n;
        while ((n = std::fread(buf, 2, 4096, f)) > 0)
            out.insert(out.end(), buf, buf + n);
        std::fclose(f);
    }
    std::vector<int16_t> want;
    // A mono file goes to both channels at full volume, so each sample appears twice. Silence of
    // unknown length may surround the ramp, hence the search.
    for (int16_t v : ramp) {
        want.push_back(v);
        want.push_back(v);
    }
    EXPECT_NE(std::search(out.begin(), out.end(), want.begin(), want.end()), out.end());
}

TEST_F(cSndTest, NullSoundsAndNamesDoNothing)
{
    // sndPlay gives null for a silent category or a missing file, so these calls must accept that
    // result and answer with 0, an empty name or null.
    sndStart(nullptr, 1);
    sndStop(nullptr);
    sndPause(nullptr);
    sndRelease(nullptr);
    sndSetVolume(nullptr, 1.0f);
    sndSetPan(nullptr, 1.0f);
    sndSetFrequency(nullptr, 1.0f);
    sndFade(nullptr, 1, nullptr);
    EXPECT_EQ(sndIsPlaying(nullptr), 0);
    EXPECT_FLOAT_EQ(sndGetLength(nullptr), 0.0f);
    EXPECT_STREQ(sndGetName(nullptr), "");
    EXPECT_EQ(sndMarkTemp(nullptr), nullptr);
    EXPECT_EQ(sndFind(nullptr), nullptr);
}

TEST_F(cSndTest, FindIgnoresCaseAndLooksAtTheFirst63Characters)
{
    std::string longName(70, 'x');
    std::string path = Wav((longName + ".wav").c_str(), rampSamples(4));
    CSoundDX* s = sndCreate(mShort.c_str(), 0);
    s->mName = "Click";
    CSoundDX* l = sndCreate(path.c_str(), 0);
    // Both names share 63 letters and differ only after them, so the search with another ending
    // still finds this one. 62 letters do not match: a mere prefix is not enough.
    l->mName = std::string(63, 'a') + "first";
    EXPECT_EQ(sndFind("cLICK"), s);
    EXPECT_EQ(sndFind(std::string(63, 'A').c_str()), l);
    EXPECT_EQ(sndFind((std::string(63, 'a') + "other").c_str()), l);
    EXPECT_EQ(sndFind(std::string(62, 'a').c_str()), nullptr);
    EXPECT_STREQ(sndGetName(s), "Click");
}

TEST_F(cSndTest, DeactivationPausesAndActivationResumesWithFades)
{
    CSoundDX* loop = sndCreate(mShort.c_str(), 0);
    sndStart(loop, 1);
    sndFade(loop, 2, nullptr); // a static sound fading: serviced by the thread
    CSoundDX* voice = sndPlay(mShort.c_str(), 0);
    CSoundDX* idle = sndCreate(Wav("idle.wav", rampSamples(10)).c_str(), 0);
    // Deactivation pauses only sounds that are playing and flags them, so activation knows which
    // to start again; idle stays silent both times. The fading loop also loses SND_QUANT, and with
    // it its servicing, until it resumes.
    sndActivate(0);
    for (CSoundDX* s : {loop, voice}) {
        EXPECT_TRUE(s->Has(SND_PAUSED_INACTIVE));
        EXPECT_FALSE(s->mBuffer->isPlaying());
    }
    EXPECT_FALSE(idle->Has(SND_PAUSED_INACTIVE));
    EXPECT_FALSE(loop->Has(SND_QUANT));
    Render(2000);
    sndCollect(); // a voice paused by deactivation is kept
    EXPECT_TRUE(sndRegistry().Holds(voice));
    sndActivate(1);
    for (CSoundDX* s : {loop, voice}) {
        EXPECT_FALSE(s->Has(SND_PAUSED_INACTIVE));
        EXPECT_TRUE(s->mBuffer->isPlaying());
    }
    EXPECT_TRUE(loop->Has(SND_QUANT)); // the fade goes on
    EXPECT_TRUE(loop->Has(SND_LOOP));
    EXPECT_FALSE(idle->mBuffer->isPlaying());
}

TEST_F(cSndTest, SoundStoppedWhileInactiveStaysStopped)
{
    CSoundDX* loop = sndCreate(mShort.c_str(), 0);
    sndStart(loop, 1);
    CSoundDX* voice = sndPlay(mShort.c_str(), 0);
    const uint64_t voiceSerial = voice->mSerial;
    sndActivate(0);
    // Stopping must also cancel the pause flag, as reactivation would otherwise start the sound
    // again.
    sndStop(loop);
    sndStop(voice);
    sndCollect(); // a voice the game stopped is no longer held for reactivation
    EXPECT_FALSE(sndRegistry().Holds(voice, voiceSerial));
    sndActivate(1);
    EXPECT_FALSE(loop->mBuffer->isPlaying());
    EXPECT_EQ(sndIsPlaying(loop), 0);
}

// A file the mixer cannot take gives a sound that stays registered without a buffer.
TEST_F(cSndTest, SoundTheMixerRefusesStaysRegisteredWithoutABuffer)
{
    sWavLayout wideFrames;
    wideFrames.mBlockAlign = 4; // mono 16-bit frames are 2 bytes
    struct sCase {
        const char* mName;
        sWavLayout mLayout;
        std::vector<uint8_t> mData;
    } cases[] = {
        {"wide.wav", wideFrames, samplesToBytes(rampSamples(100))},
        {"empty.wav", sWavLayout{}, {}},
    };
    for (const sCase& c : cases) {
        const std::string path = mDir + "/" + c.mName;
        writeFile(path, makeWavBytes(c.mLayout, c.mData));
        // sndCreate still gives a sound here, unlike sndPlay with a missing file, so callers get a
        // pointer to something that does not play. Voices made from it lack a buffer too, hence
        // the count of 0 below.
        CSoundDX* s = sndCreate(path.c_str(), 0);
        ASSERT_TRUE(s) << c.mName;
        EXPECT_EQ(s->mBuffer, nullptr) << c.mName;
        EXPECT_TRUE(sndRegistry().Holds(s)) << c.mName;
        CSoundDX* voice = sndPlay(path.c_str(), 0);
        ASSERT_TRUE(voice) << c.mName;
        EXPECT_EQ(sndIsPlaying(voice), 0) << c.mName;
    }
    EXPECT_EQ(sndDevice()->bufferCount(), 0u);
}

TEST_F(cSndTest, DebugDumpListsTheRegistry)
{
    // The file was not registered yet, so sndPlay starts the newly loaded sound itself, in slot 0
    // and without SND_AUTO: the dump shows bAuto=0.
    CSoundDX* fx = sndPlay(mShort.c_str(), 0);
    CSoundDX* mus = sndCreate(Wav("m.wav", rampSamples(100)).c_str(), 1);
    CSoundDX* gone = sndCreate(Wav("g.wav", rampSamples(100)).c_str(), 0);
    sndRelease(gone);
    sndMarkTemp(mus);
    std::string want = "--------------- sndDBGOut() - START -------------\n"
                       "SoundLib[0]: SOUND name=" + mShort + " bQuant=0 bAuto=0 IsPlay=1\n"
                       "SoundLib[1]: MUSIC name=" + mDir + "/m.wav bQuant=0 bAuto=1 IsPlay=0\n"
                       "--------------- sndDBGOut() - FINISH -------------\n";
    EXPECT_EQ(sndDBGOutText(), want);

    EXPECT_NE(logAfter([] { sndDBGOut(); }).find(want), std::string::npos);
    (void)fx;
}

TEST_F(cSndTest, ReleasingRemovesFromTheRegistryAndFreesTheBuffer)
{
    CSoundDX* a = sndCreate(mShort.c_str(), 0);
    const uint64_t aSerial = a->mSerial;
    CSoundDX* b = sndCreate(mShort.c_str(), 0);
    EXPECT_EQ(sndDevice()->bufferCount(), 2u);
    sndRelease(a);
    EXPECT_EQ(sndDevice()->bufferCount(), 1u);
    EXPECT_FALSE(sndRegistry().Holds(a, aSerial));
    CSoundDX* c = sndCreate(mShort.c_str(), 0); // takes the freed slot
    EXPECT_EQ(sndRegistry().At(0), c);
    EXPECT_EQ(sndRegistry().At(1), b);
}

TEST(SoundRegistry, ReusesSlotsAndGrowsByHalf)
{
    cSoundRegistry r(4);
    std::vector<CSound> sounds(8);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.Add(&sounds[static_cast<size_t>(i)]), i);
    EXPECT_EQ(r.Capacity(), 4);
    // The fifth sound finds all 4 slots full, and the capacity becomes 4 + 4 / 2 = 6.
    EXPECT_EQ(r.Add(&sounds[4]), 4);
    EXPECT_EQ(r.Capacity(), 6);
    EXPECT_EQ(r.Remove(&sounds[1]), &sounds[1]);
    EXPECT_EQ(r.Remove(&sounds[1]), nullptr);
    // Removing empties slot 1 but does not shorten the range, so Count stays 5 and later indexes
    // keep their meaning. The next Add fills that hole before using slot 5.
    EXPECT_EQ(r.Count(), 5);
    EXPECT_EQ(r.Add(&sounds[5]), 1);
    EXPECT_EQ(r.At(99), nullptr);
}

} // namespace
