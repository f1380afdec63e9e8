/*
 * Checks the music player on an offline sound device, where time moves only when a test renders.
 * musPlay looks a name up in the script file, or takes an .ogg name as a file, and makes the track
 * current or, during a cross-fade, queues it. Passes renders sound and then runs the service pass
 * that steps the fades, so results are tied to exact pass counts. A faded-out track can stay
 * registered until a later collection, which is why tests keep serial numbers next to pointers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/soundregistry.h"
#include "snd_fixtures.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

// Runs in a folder of its own that holds data/snd/music.ini and the tracks.
class cMusicTest : public testing::Test {
protected:
    // The script and track paths are relative, so the working folder must change before anything
    // is loaded. iniFreeAll drops a script cached by an earlier test; otherwise its old text could
    // be used.
    void SetUp() override
    {
        mHome = fs::current_path();
        mDir = makeTempDir("music");
        fs::current_path(mDir);
        fs::create_directories("data/snd");
        for (const char* n : {"menu", "level", "third", "fx"})
            writeWav16(std::string("data/") + n + ".wav", noiseSamples(30000));
        std::ofstream("data/snd/music.ini", std::ios::binary)
            << "[menu]\nname=data/menu.wav\nmaxvolume=0.8\n"
               "[level]\nname=data/level.wav\n"
               "[third]\nname=data/third.wav\nmaxvolume=0.005\n";
        iniFreeAll();
        sndInitOffline();
    }
    void TearDown() override
    {
        // Stopping the music comes first, while the device and the registry still exist.
        musStop();
        sndDone();
        fs::current_path(mHome);
        iniFreeAll();
    }
    static void Passes(int n)
    {
        for (int i = 0; i < n; ++i) {
            // 2205 frames are 50 ms at 44100 Hz, so the one-second fade takes 20 passes.
            sndDevice()->render(2205);
            sndPass();
        }
    }
    static int Registered()
    {
        int n = 0;
        // Count includes emptied slots, so only the filled ones are added up.
        for (int i = 0; i < sndRegistry().Count(); ++i)
            n += sndRegistry().At(i) ? 1 : 0;
        return n;
    }
    fs::path mHome;
    std::string mDir;
};

TEST_F(cMusicTest, TrackFromTheScriptStreamsAtItsVolume)
{
    musPlay("menu", 0, 1);
    CSoundDX* menu = musCurrent();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsStreamed());
    EXPECT_EQ(menu->Category(), SND_CATEGORY_MUSIC);
    EXPECT_FLOAT_EQ(menu->mVolume, 0.8f);
    EXPECT_TRUE(menu->Has(SND_LOOP));
    EXPECT_EQ(musIsPlaying(), 1);
    musStop();
    musPlay("third", 0, 0); // a volume of 0.01 or less keeps 1
    EXPECT_FLOAT_EQ(musCurrent()->mVolume, 1.0f);
    EXPECT_FALSE(musCurrent()->Has(SND_LOOP));
}

TEST_F(cMusicTest, SameNameDoesNothing)
{
    musPlay("menu", 1, 1);
    CSoundDX* menu = musCurrent();
    EXPECT_EQ(menu->FadeMode(), 1);
    Passes(25);
    // The 25 passes have finished the 20-pass fade-in, so a mode of 0 below proves that the
    // repeated call began no new fade. Names match without regard to case.
    const int count = Registered();
    musPlay("MENU", 1, 1);
    musPlay(nullptr, 1, 1);
    EXPECT_EQ(musCurrent(), menu);
    EXPECT_EQ(musNext(), nullptr);
    EXPECT_EQ(menu->FadeMode(), 0);
    EXPECT_EQ(Registered(), count);
}

TEST_F(cMusicTest, CrossFadeTakesTheOldTrackOutThenTheNewOneIn)
{
    musPlay("menu", 1, 1);
    Passes(25);
    CSoundDX* menu = musCurrent();
    // The address may be reused once the track is freed; the serial tells the old track from a new
    // one there.
    const uint64_t menuSerial = menu->mSerial;
    musPlay("level", 1, 1);
    CSoundDX* level = musNext();
    ASSERT_TRUE(level);
    EXPECT_EQ(musCurrent(), menu);
    EXPECT_EQ(menu->FadeMode(), 2);
    // Pass 19 is the last that leaves the old track playing; pass 20 stops it, marks it for
    // collection and starts the queued one.
    Passes(19);
    EXPECT_EQ(sndIsPlaying(menu), 1);
    EXPECT_EQ(sndIsPlaying(level), 0);
    Passes(1);
    EXPECT_EQ(sndIsPlaying(menu), 0);
    EXPECT_TRUE(menu->Has(SND_AUTO));
    EXPECT_EQ(musCurrent(), level);
    EXPECT_EQ(musNext(), nullptr);
    EXPECT_EQ(sndIsPlaying(level), 1);
    EXPECT_EQ(level->FadeMode(), 1);
    // These 5 steps and the one taken in the starting pass make 6 x 50 = 300 ms of the 1000 ms
    // fade, hence a volume of 0.3.
    Passes(5);
    // its first step came in the pass that started it (it lies in a later slot)
    EXPECT_EQ(level->mBuffer->getVolume(), sndVolumeToDB(300 / 1000.0f));
    sndPlay("data/fx.wav", 0); // the next play collects the old track
    EXPECT_FALSE(sndRegistry().Holds(menu, menuSerial));
    EXPECT_EQ(musCurrent(), level);
}

TEST_F(cMusicTest, ASecondCrossFadeReleasesTheQueuedTrack)
{
    musPlay("menu", 0, 1);
    musPlay("level", 1, 1);
    CSoundDX* level = musNext();
    const uint64_t levelSerial = level->mSerial;
    Passes(3);
    musPlay("third", 1, 1);
    EXPECT_FALSE(sndRegistry().Holds(level, levelSerial));
    ASSERT_TRUE(musNext());
    EXPECT_EQ(musNext()->mFileName, "data/third.wav");
    // 21 passes cover a whole 20-pass fade-out, so the check holds whether or not the second call
    // restarted it.
    Passes(21);
    EXPECT_EQ(musCurrent()->mFileName, "data/third.wav");
}

// A track queued behind a cross-fade must not come back at the end of a later fade-in.
TEST_F(cMusicTest, FadeOutOrStopForgetsTheQueuedTrack)
{
    struct sCase {
        const char* mWhat;
        void (*mOp)();
    } cases[] = {{"fade out", musFadeOut}, {"stop", musStop}};
    for (const sCase& c : cases) {
        musPlay("menu", 0, 1);
        musPlay("level", 1, 1);
        CSoundDX* level = musNext();
        ASSERT_TRUE(level) << c.mWhat;
        const uint64_t levelSerial = level->mSerial;
        Passes(3);
        c.mOp();
        EXPECT_EQ(musNext(), nullptr) << c.mWhat;
        EXPECT_FALSE(sndRegistry().Holds(level, levelSerial)) << c.mWhat;
        Passes(20);
        EXPECT_EQ(musIsPlaying(), 0) << c.mWhat;
        musPlay("third", 1, 1);
        // A leftover queued track would be started when a fade ends, so the test runs past the 20
        // passes of this fade-in.
        Passes(25);
        ASSERT_TRUE(musCurrent()) << c.mWhat;
        EXPECT_EQ(musCurrent()->mFileName, "data/third.wav") << c.mWhat;
        EXPECT_EQ(musIsPlaying(), 1) << c.mWhat;
        musStop();
        sndCollect();
    }
}

TEST_F(cMusicTest, SwitchWithoutCrossFadeStopsTheOldTrack)
{
    musPlay("menu", 0, 1);
    CSoundDX* menu = musCurrent();
    const uint64_t menuSerial = menu->mSerial;
    musPlay("level", 0, 1);
    EXPECT_EQ(musCurrent()->mFileName, "data/level.wav");
    EXPECT_EQ(sndIsPlaying(menu), 0);
    sndCollect();
    EXPECT_FALSE(sndRegistry().Holds(menu, menuSerial));
}

TEST_F(cMusicTest, UnknownNameGivesNoCurrentTrack)
{
    musPlay("menu", 0, 1);
    musFadeOut();
    Passes(20);
    musPlay("nosuch", 1, 1);
    EXPECT_EQ(musCurrent(), nullptr);
    EXPECT_EQ(musIsPlaying(), 0);
    // A name ending in .ogg skips the script and is opened as a file, which does not exist here.
    musPlay("missing.ogg", 1, 1);
    EXPECT_EQ(musCurrent(), nullptr);
}

TEST_F(cMusicTest, FadeOutPlaysOnForASecondAndKeepsTheTrack)
{
    musPlay("menu", 0, 1);
    CSoundDX* menu = musCurrent();
    musFadeOut();
    EXPECT_EQ(musIsPlaying(), 1);
    Passes(19);
    EXPECT_EQ(musIsPlaying(), 1);
    Passes(1);
    EXPECT_EQ(musIsPlaying(), 0);
    EXPECT_EQ(musCurrent(), menu);
    musPlay("menu", 1, 1); // the same name starts it again
    EXPECT_EQ(musCurrent(), menu);
    EXPECT_EQ(musIsPlaying(), 1);
}

TEST_F(cMusicTest, OggNamesAreFilesAndNothingLeaks)
{
    writeOgg("data/direct.ogg", 4000, 2);
    musPlay("data/direct.ogg", 0, 1);
    ASSERT_TRUE(musCurrent());
    EXPECT_TRUE(musCurrent()->IsStreamed());
    for (int i = 0; i < 6; ++i) {
        // Odd turns pick menu, so the sixth turn (i = 5) ends on it. 45 passes hold 20 for the
        // fade-out, 20 for the fade-in and 5 to spare, so no fade is cut short by the next turn.
        musPlay(i % 2 ? "menu" : "level", 1, 1);
        Passes(45);
        sndCollect();
    }
    EXPECT_EQ(musCurrent()->mFileName, "data/menu.wav");
    // every track faded out was collected: only the one playing is left, with its ring
    EXPECT_EQ(Registered(), 1);
    EXPECT_EQ(sndDevice()->bufferCount(), 1u);
    musStop();
    EXPECT_EQ(musCurrent(), nullptr);
    EXPECT_EQ(Registered(), 0);
    EXPECT_EQ(sndDevice()->bufferCount(), 0u);
}

} // namespace
