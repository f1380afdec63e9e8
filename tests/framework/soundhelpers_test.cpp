// Panning by screen position and the positioned play.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "framework/soundhelpers.h"
#include "support/report_capture.h"

namespace {

std::string fixture(const char* name) { return std::string(QUARTER_FIXTURES_DIR) + "/sounds/" + name; }

TEST(SoundPan, CurveWithFactorOneAndTwo)
{
    // The expected values fit a signed square of the distance from the centre 512, measured in
    // units of 512 times the factor. At x 256 that is -0.5 squared to -0.25 for factor one, and
    // -0.25 squared to -0.0625 for factor two. The rows at -512 and 2048 show the result held at
    // -1 and 1.
    const struct {
        int mX;
        float mOne, mTwo;
    } cases[] = {
        {0, -1.0f, -0.25f}, {256, -0.25f, -0.0625f}, {512, 0.0f, 0.0f},  {768, 0.25f, 0.0625f},
        {1024, 1.0f, 0.25f}, {-512, -1.0f, -1.0f},   {2048, 1.0f, 1.0f},
    };
    cSoundPan one(fixture("pan_one.ini").c_str());
    cSoundPan two(fixture("pan_two.ini").c_str());
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(one.Pan(c.mX), c.mOne) << c.mX;
        EXPECT_FLOAT_EQ(two.Pan(c.mX), c.mTwo) << c.mX;
    }
}

TEST(SoundPan, MissingZeroOrNegativeFactorCountsAsOne)
{
    for (const char* file : {"pan_missing.ini", "pan_zero.ini", "pan_negative.ini", "no_such_file.ini"}) {
        cSoundPan pan(fixture(file).c_str());
        EXPECT_FLOAT_EQ(pan.Factor(), 1.0f) << file;
        // Comparing the whole curve with that of pan_one.ini shows that the fallback reaches Pan
        // and not only the number Factor returns.
        for (int x : {0, 256, 512, 768, 1024})
            EXPECT_FLOAT_EQ(pan.Pan(x), cSoundPan(fixture("pan_one.ini").c_str()).Pan(x)) << file << " " << x;
    }
}

TEST(SoundPan, TheShippedFileHoldsFactorOne)
{
    cSoundPan shipped((std::string(QUARTER_SOURCE_DIR) + "/data/sounds/sounds.ini").c_str());
    EXPECT_FLOAT_EQ(shipped.Factor(), 1.0f);
}

// Writes a mono 16-bit PCM file at 44100 Hz. The integers go out as they lie in memory, which
// gives the byte order RIFF wants on a little-endian host.
void writeWav(const std::string& path, int samples)
{
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4000 samples give 36 + 8000 = 8036 in a file
    // of 8044 bytes.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(88200);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i % 100) * 200));
}

class cPlaySoundAtTest : public testing::Test {
protected:
    void SetUp() override { sndInitOffline(); }
    void TearDown() override { sndDone(); }
};

TEST_F(cPlaySoundAtTest, PlaysOnScreenOnlyAndPansByPosition)
{
    const std::string wav = makeTempDir("playat") + "/beep.wav";
    writeWav(wav, 4000);
    CSoundDX* sound = sndCreate(wav.c_str(), SND_CATEGORY_EFFECTS);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->mBuffer, nullptr);
    sound->mPanFactor = 1.0f; // as a sound script section with pan=1
    // One pixel beyond either end of 0 to 1024 already counts as off screen.
    for (int x : {-1, 1025})
        EXPECT_EQ(playSoundAt(x, wav.c_str()), nullptr) << x;
    EXPECT_EQ(playSoundAt(500, ""), nullptr);
    EXPECT_EQ(playSoundAt(500, nullptr), nullptr);
    CSoundDX* voice = playSoundAt(768, wav.c_str());
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(voice->mBuffer, nullptr);
    EXPECT_EQ(voice->mBuffer->getPan(), sndPanToDB(getSoundPan(768)));
    // Keeps the comparison above from passing with both sides at the centre.
    EXPECT_NE(voice->mBuffer->getPan(), 0);
    EXPECT_TRUE(sndIsPlaying(voice));
}

} // namespace
