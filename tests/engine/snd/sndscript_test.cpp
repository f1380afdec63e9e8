/*
 * Writes small ini scripts into a temporary folder, loads them with sndLoadScript and checks the
 * sounds and events that the registry then holds. A section with a name key becomes a sound, one
 * with name0, name1 and so on becomes an event that points at other sections, and [main] supplies
 * defaults. Lookups go by section name through sndFind, and sndFreeScript takes the path given at
 * loading to remove what that script made. The rest covers the limits: odd numbers, missing files,
 * warnings and repeated loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/sndscript.h"
#include "engine/snd/soundregistry.h"
#include "snd_fixtures.h"
#include "support/report_capture.h"

namespace {

// The sound system has to run before a script is loaded, and the wave files have to exist, as a
// section whose file is missing makes no sound. Ini data is dropped after every test.
class cSndScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        sndInitOffline();
        mDir = makeTempDir("sndscript");
        for (const char* n : {"a.wav", "b.wav", "c.wav"})
            writeWav16(mDir + "/" + n, rampSamples(500));
    }
    void TearDown() override
    {
        sndDone();
        iniFreeAll();
    }
    // Writes the script; "$" stands for the fixture folder.
    std::string Script(std::string text)
    {
        // The search starts from the front each time, so the folder path itself must hold no "$"
        // or the loop would not end.
        for (size_t at; (at = text.find('$')) != std::string::npos;)
            text.replace(at, 1, mDir);
        // The running number gives each script of a test its own path, so a later one does not
        // overwrite an earlier one.
        std::string path = mDir + "/sounds" + std::to_string(mScripts++) + ".ini";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Null for an unknown name and also for an entry of another class, so a test can assert on the
    // result directly.
    static CSoundDX* Sound(const char* name) { return dynamic_cast<CSoundDX*>(sndFind(name)); }
    // Counts the filled slots, as the registry can hold empty ones within its Count.
    static int Registered()
    {
        int n = 0;
        for (int i = 0; i < sndRegistry().Count(); ++i)
            n += sndRegistry().At(i) ? 1 : 0;
        return n;
    }
    std::string mDir;
    int mScripts = 0;
};

TEST_F(cSndScriptTest, SoundSectionsTakeTheirValuesOrThoseOfMain)
{
    std::string file = Script("[main]\nloop=1\nmaxvolume=0.5\nminvolume=0.25\nr=3.7\n"
                              "[Plain]\nname=$/a.wav\n"
                              "[Own]\nname=$/b.wav\nloop=0\nmaxvolume=0.9\nonce=1\nmaxfrq=1.5\nminfrq=0.5\nr=2\n"
                              "[Loop19]\nname=$/a.wav\nloop=1.9\n"
                              "[Loop2]\nname=$/a.wav\nloop=2\n"
                              "[EmptyKeys]\nname=$/c.wav\nloop=\nmaxvolume=\n");
    sndLoadScript(file.c_str());
    CSoundDX* plain = Sound("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->mFileName, mDir + "/a.wav");
    EXPECT_TRUE(plain->Has(SND_LOOP));
    EXPECT_FALSE(plain->Has(SND_ONCE));
    EXPECT_FLOAT_EQ(plain->mVolume, 0.5f);
    EXPECT_EQ(plain->mBuffer->getVolume(), sndVolumeToDB(0.5f));
    EXPECT_FLOAT_EQ(plain->mMinVolume, 0.25f);
    EXPECT_FLOAT_EQ(plain->mMaxFrequency, 1.0f); // maxfrq 0 makes both 1
    EXPECT_FLOAT_EQ(plain->mMinFrequency, 1.0f);
    // The radius is cut to a whole number before it is squared: 3.7 becomes 3 and then 9, not 13.
    EXPECT_EQ(plain->mRadiusSq, 9);
    // A section's own value wins even when it is zero: loop=0 here beats the loop=1 of [main].
    CSoundDX* own = Sound("Own");
    EXPECT_FALSE(own->Has(SND_LOOP));
    EXPECT_TRUE(own->Has(SND_ONCE));
    EXPECT_FLOAT_EQ(own->mVolume, 0.9f);
    EXPECT_FLOAT_EQ(own->mMaxFrequency, 1.5f);
    EXPECT_FLOAT_EQ(own->mMinFrequency, 0.5f);
    EXPECT_EQ(own->mRadiusSq, 4);
    // The value is cut to an integer and its lowest bit decides: 1.9 becomes 1 and loops, 2 has
    // that bit clear and does not.
    EXPECT_TRUE(Sound("Loop19")->Has(SND_LOOP));
    EXPECT_FALSE(Sound("Loop2")->Has(SND_LOOP));
    EXPECT_TRUE(Sound("EmptyKeys")->Has(SND_LOOP)); // an empty value falls back to [main]
    EXPECT_FLOAT_EQ(Sound("EmptyKeys")->mVolume, 0.5f);
    EXPECT_EQ(sndFind("main"), nullptr);
    EXPECT_FLOAT_EQ(sndScriptFloat(file.c_str(), "Own", "maxfrq"), 1.5f);
    // A missing key reads as 0, the same as a key set to zero.
    EXPECT_FLOAT_EQ(sndScriptFloat(file.c_str(), "Own", "nokey"), 0.0f);
}

TEST_F(cSndScriptTest, ValuesPastTheIntegersClampTheRadiusAndClearTheBits)
{
    // The square of 46341 no longer fits 32 bits; from 2^24 on a float has no odd bit.
    struct sCase {
        const char* mValue;
        int32_t mRadiusSq;
        bool mLoop;
    };
    // 46340 squared is 2147395600 and still fits, while 46341 squared is 2147488281 and is held at
    // INT32_MAX. The sign drops out in the square, so large negative values clamp to the same
    // maximum, and nan counts as 0.
    const sCase cases[] = {{"46340.9", 46340 * 46340, false}, {"46341", INT32_MAX, true},
                           {"-4e9", INT32_MAX, false},       {"1e30", INT32_MAX, false},
                           {"inf", INT32_MAX, false},        {"nan", 0, false},
                           {"16777215", INT32_MAX, true},    {"-1e20", INT32_MAX, false}};
    for (const sCase& c : cases) {
        std::string file = Script(std::string("[S]\nname=$/a.wav\nr=") + c.mValue + "\nloop=" + c.mValue + "\n");
        sndLoadScript(file.c_str());
        CSoundDX* s = Sound("S");
        ASSERT_TRUE(s) << c.mValue;
        EXPECT_EQ(s->mRadiusSq, c.mRadiusSq) << c.mValue;
        EXPECT_EQ(s->Has(SND_LOOP), c.mLoop) << c.mValue;
        // Every case uses the section name S and a lookup returns the first match, so the old
        // sound has to go before the next script is loaded.
        sndFreeScript(file.c_str());
    }
}

TEST_F(cSndScriptTest, ValuesAboveOneWarnAndAMissingVolumeIsSilent)
{
    std::string file = Script("[main]\n[Loud]\nname=$/a.wav\npan=1.5\nmaxvolume=2\n"
                              "[Quiet]\nname=$/b.wav\n[Side]\nname=$/c.wav\npan=1\n");
    cBoxCapture bc;
    sndLoadScript(file.c_str());
    // Only values above 1 warn, so pan=1 in [Side] stays quiet. The values that warned are cut to
    // 1 and the sound is still made.
    EXPECT_EQ(bc.Texts(), (std::vector<std::string>{"Sounds script: pan>1", "Sounds script: maxVolume>1"}));
    for (const sCapturedBox& b : bc.Boxes())
        EXPECT_EQ(b.mCaption, "Warning");
    EXPECT_FLOAT_EQ(Sound("Loud")->mPanFactor, 1.0f);
    EXPECT_FLOAT_EQ(Sound("Loud")->mVolume, 1.0f);
    CSoundDX* quiet = Sound("Quiet");
    EXPECT_FLOAT_EQ(quiet->mVolume, 0.0f);
    // With no maxvolume in the section or in [main] the volume is 0, which the buffer gets as its
    // lowest level.
    EXPECT_EQ(quiet->mBuffer->getVolume(), -10000);
    // a pan factor of 1 leaves the buffer centred: a plain play is not panned
    CSoundDX* side = Sound("Side");
    EXPECT_EQ(side->mBuffer->getPan(), 0);
    CSoundDX* voice = sndPlay("Side", 0);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->mBuffer->getPan(), 0);
    // The pan factor comes into play only here: a factor of 1 lets a pan of -1 go all the way to
    // the left.
    sndSetPan(voice, -1.0f);
    EXPECT_EQ(voice->mBuffer->getPan(), -10000);
}

TEST_F(cSndScriptTest, EventsCollectTheirVariants)
{
    std::string file = Script("[main]\nr=0\n"
                              "[Steps]\nname0=StepA\nname1=StepB\nname2=\nname3=StepC\nr=5\n"
                              "[Near]\nname0=StepA\n"
                              "[Broken]\nname0=Missing\nname1=StepC\n"
                              "[StepA]\nname=$/a.wav\nr=2\n"
                              "[StepB]\nname=$/b.wav\n"
                              "[StepC]\nname=$/c.wav\n"
                              "[Missing]\nname=$/missing.wav\n");
    std::string log = logAfter([&] { sndLoadScript(file.c_str()); });
    auto* steps = dynamic_cast<CSoundEvent*>(sndFind("Steps"));
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->VariantCount(), 2); // stops at the first empty name
    EXPECT_EQ(steps->mRadiusSq, 25);
    // StepA was named before its section: made on the spot, given the event's radius
    EXPECT_EQ(steps->mVariants[0]->mName, "StepA");
    // The event's r=5 applies, squared to 25, and not the r=2 that [StepA] has for itself.
    EXPECT_EQ(steps->mVariants[0]->mRadiusSq, 25);
    EXPECT_EQ(steps->mVariants[1]->mName, "StepB");
    EXPECT_EQ(steps->mVariants[2], nullptr);
    auto* near = dynamic_cast<CSoundEvent*>(sndFind("Near"));
    EXPECT_EQ(near->VariantCount(), 1);
    EXPECT_EQ(near->mVariants[0], steps->mVariants[0]); // found, not made again
    auto* broken = dynamic_cast<CSoundEvent*>(sndFind("Broken"));
    // A variant whose file is missing leaves no gap: StepC moves into the first slot and the event
    // stays playable.
    EXPECT_EQ(broken->VariantCount(), 1);
    EXPECT_EQ(broken->mVariants[0]->mName, "StepC");
    const std::string warning = "WARNING: CreateSoundDXScript() not found file (Missing) in scrpit (" + file + ")\n";
    EXPECT_NE(log.find(warning), std::string::npos) << log;
    EXPECT_TRUE(sndPlay("Steps", 0));
}

TEST_F(cSndScriptTest, FreeingTheScriptReleasesEventsWithTheirVariants)
{
    std::string file = Script("[main]\n[Ev]\nname0=One\nname1=Two\n[One]\nname=$/a.wav\n[Two]\nname=$/b.wav\n"
                              "[Solo]\nname=$/c.wav\n");
    // Made from a path and not by the script, so freeing the script must leave it alone; its
    // buffer is the one still counted at the end.
    CSoundDX* other = sndCreate((mDir + "/c.wav").c_str(), 0);
    sndLoadScript(file.c_str());
    ASSERT_TRUE(sndFind("Ev") && sndFind("Solo"));
    sndFreeScript(file.c_str());
    for (const char* n : {"Ev", "One", "Two", "Solo"})
        EXPECT_EQ(sndFind(n), nullptr) << n;
    EXPECT_TRUE(sndRegistry().Holds(other)); // not a script sound
    // the variants made on the spot before their sections were made again there; both sets go
    EXPECT_EQ(sndDevice()->bufferCount(), 1u);
}

TEST_F(cSndScriptTest, LoadingTwiceMakesASecondSetAndFindTakesTheFirst)
{
    std::string file = Script("[main]\n[Click]\nname=$/a.wav\n");
    sndLoadScript(file.c_str());
    CSound* first = sndFind("Click");
    // A second load neither replaces nor reuses the first set, so pointers taken before it stay
    // valid and the registry holds two entries of the same name.
    sndLoadScript(file.c_str());
    EXPECT_EQ(sndFind("Click"), first);
    EXPECT_EQ(Registered(), 2);
}

TEST_F(cSndScriptTest, MissingScriptCreatesNothing)
{
    // Loading and freeing a path that does not exist both have to return quietly.
    sndLoadScript((mDir + "/none.ini").c_str());
    sndFreeScript((mDir + "/none.ini").c_str());
    EXPECT_EQ(Registered(), 0);
}

} // namespace
