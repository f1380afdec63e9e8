#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/soundregistry.h"
#include "snd_fixtures.h"
#include "support/report_capture.h"

namespace {

constexpr int PASS_FRAMES = 44100 * SND_PASS_MS / 1000;

int gb_Calls = 0;
void countCall() { ++gb_Calls; }

// Driven pass by pass: 50 ms of output, then the sound thread's pass.
class cSndThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        sndInitOffline();
        mDir = makeTempDir("sndthread");
        gb_Calls = 0;
    }
    void TearDown() override { sndDone(); }
    std::string Wav(const char* name, const std::vector<int16_t>& samples)
    {
        std::string path = mDir + "/" + name;
        writeWav16(path, samples);
        return path;
    }
    // Left channel of passes x 50 ms.
    static std::vector<int16_t> Run(int passes)
    {
        std::vector<int16_t> left;
        for (int p = 0; p < passes; ++p) {
            std::vector<int16_t> out = sndDevice()->render(PASS_FRAMES);
            for (size_t i = 0; i < out.size(); i += 2)
                left.push_back(out[i]);
            sndPass();
        }
        return left;
    }
    std::string mDir;
};

TEST_F(cSndThreadTest, LoopingStreamRepeatsTheFileWithoutAGap)
{
    const std::vector<int16_t> data = noiseSamples(100000); // 200 KB: more than the ring
    CSoundDX* s = sndCreate(Wav("loop.wav", data).c_str(), SND_CATEGORY_MUSIC);
    ASSERT_TRUE(s && s->IsStreamed());
    sndStart(s, 1);
    const size_t laps = 3;
    std::vector<int16_t> got = Run(static_cast<int>(laps * data.size() / PASS_FRAMES + 1));
    ASSERT_GE(got.size(), laps * data.size());
    for (size_t i = 0; i < laps * data.size(); ++i)
        ASSERT_EQ(got[i], data[i % data.size()]) << "frame " << i;
    EXPECT_EQ(sndIsPlaying(s), 1);
}

TEST_F(cSndThreadTest, NonLoopingStreamStopsAfterItsLastByte)
{
    const std::vector<int16_t> data = noiseSamples(0x100000 / 2 + 3000); // just over 1 MB
    CSoundDX* s = sndCreate(Wav("once.wav", data).c_str(), SND_CATEGORY_EFFECTS);
    ASSERT_TRUE(s && s->IsStreamed());
    sndStart(s, 0);
    const int passes = static_cast<int>(data.size() / PASS_FRAMES + 3);
    std::vector<int16_t> got = Run(passes);
    for (size_t i = 0; i < data.size(); ++i)
        ASSERT_EQ(got[i], data[i]) << "frame " << i;
    // the pass after the last byte stops it: silence after the data, the ring never replays
    for (size_t i = data.size(); i < got.size(); ++i)
        ASSERT_EQ(got[i], 0) << "frame " << i;
    EXPECT_EQ(sndIsPlaying(s), 0);
    EXPECT_FALSE(s->Has(SND_QUANT));
    sndStart(s, 0); // starts over from the beginning
    EXPECT_EQ(Run(1)[0], data[0]);
}

TEST_F(cSndThreadTest, EndOfAStreamCallsTheModeFourCallbackOnce)
{
    const std::vector<int16_t> data = noiseSamples(20000); // under half a second
    CSoundDX* s = sndCreate(Wav("short.wav", data).c_str(), SND_CATEGORY_MUSIC);
    sndStart(s, 0);
    sndFade(s, 4, countCall);
    Run(static_cast<int>(data.size() / PASS_FRAMES)); // the last byte not yet played
    EXPECT_EQ(gb_Calls, 0);
    Run(2);
    EXPECT_EQ(gb_Calls, 1);
    EXPECT_EQ(sndIsPlaying(s), 0);
    Run(30);
    EXPECT_EQ(gb_Calls, 1);
}

TEST_F(cSndThreadTest, FadesStepTheVolumeEvery50ms)
{
    struct sCase {
        int mMode;
        bool mStopsAtEnd;
    } cases[] = {{1, false}, {2, true}, {4, false}};
    for (const sCase& c : cases) {
        CSoundDX* s = sndCreate(Wav("fade.wav", rampSamples(1000)).c_str(), 0);
        sndSetVolume(s, 0.8f);
        sndStart(s, 1);
        gb_Calls = 0;
        sndFade(s, c.mMode, countCall);
        if (c.mMode == 1) {
            EXPECT_EQ(s->mBuffer->getVolume(), -10000);
        }
        for (int pass = 1; pass < 20; ++pass) {
            sndPass();
            const int k = c.mMode == 1 ? pass * 50 : 1000 - pass * 50;
            ASSERT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(0.8f * k / 1000.0f))
                << "mode " << c.mMode << " pass " << pass;
        }
        EXPECT_EQ(gb_Calls, 0);
        sndPass();
        EXPECT_EQ(gb_Calls, 1) << c.mMode;
        EXPECT_EQ(s->FadeMode(), 0);
        EXPECT_FALSE(s->Has(SND_QUANT));
        EXPECT_EQ(sndIsPlaying(s), c.mStopsAtEnd ? 0 : 1) << c.mMode;
        if (c.mStopsAtEnd) {
            EXPECT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(0.8f)); // the stored volume again
        }
        EXPECT_FLOAT_EQ(s->mVolume, 0.8f);
        sndPass();
        EXPECT_EQ(gb_Calls, 1);
        sndRelease(s);
    }
}

// One service is one pass's step for that sound alone; a sound outside the registry is left as it is.
TEST_F(cSndThreadTest, ServiceStepsOneRegisteredSound)
{
    CSoundDX* s = sndCreate(Wav("served.wav", rampSamples(1000)).c_str(), 0);
    CSoundDX* other = sndCreate(Wav("other.wav", rampSamples(1000)).c_str(), 0);
    sndStart(s, 1);
    sndStart(other, 1);
    sndFade(s, 2, countCall);
    sndFade(other, 2, nullptr);
    sndService(s);
    EXPECT_EQ(s->mFadeTimeLeft, SND_FADE_MS - SND_PASS_MS);
    EXPECT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(0.95f));
    EXPECT_EQ(other->mFadeTimeLeft, SND_FADE_MS);
    CSoundDX stranger;
    stranger.SetFadeMode(2);
    stranger.mFadeTimeLeft = SND_FADE_MS;
    sndService(&stranger);
    EXPECT_EQ(stranger.mFadeTimeLeft, SND_FADE_MS);
    sndService(nullptr);
    for (int i = 0; i < 19; ++i)
        sndService(s);
    EXPECT_EQ(gb_Calls, 1);
    EXPECT_EQ(sndIsPlaying(s), 0);
    EXPECT_EQ(sndIsPlaying(other), 1);
}

TEST_F(cSndThreadTest, FadeOverTheLengthWaitsForTheLastSecond)
{
    CSoundDX* s = sndCreate(Wav("long.wav", noiseSamples(88200)).c_str(), SND_CATEGORY_MUSIC);
    sndStart(s, 1);
    sndFade(s, 3, countCall);
    EXPECT_EQ(s->mFadeTimeLeft, 2000);
    Run(20);
    EXPECT_EQ(s->mBuffer->getVolume(), 0);
    Run(1);
    EXPECT_EQ(s->mBuffer->getVolume(), sndVolumeToDB(950 / 1000.0f));
    CSoundDX* fx = sndCreate(Wav("fx.wav", rampSamples(10)).c_str(), 0);
    sndFade(fx, 3, countCall); // a static sound has no length: it ends at the next pass
    sndPass();
    EXPECT_EQ(gb_Calls, 1);
}

CSoundDX* gb_Started = nullptr;
std::string gb_OtherName;
void startOther()
{
    ++gb_Calls;
    gb_Started = sndPlay(gb_OtherName.c_str(), 0);
}

TEST_F(cSndThreadTest, CallbackThatStartsAnotherSoundRunsOnce)
{
    gb_OtherName = Wav("other.wav", rampSamples(50000));
    CSoundDX* s = sndCreate(Wav("first.wav", rampSamples(1000)).c_str(), 0);
    sndStart(s, 1);
    sndFade(s, 2, startOther);
    Run(40);
    EXPECT_EQ(gb_Calls, 1);
    ASSERT_TRUE(gb_Started);
    EXPECT_EQ(sndIsPlaying(gb_Started), 1);
}

CSoundDX* gb_Victim = nullptr;
void releaseVictim()
{
    ++gb_Calls;
    sndRelease(gb_Victim);
}

TEST_F(cSndThreadTest, CallbackMayReleaseTheSoundItServes)
{
    struct sCase {
        const char* mName;
        int mMode;
        size_t mSamples;
        int mCategory;
    } cases[] = {{"s.wav", 2, 1000, 0}, {"m.wav", 4, 3000, 1}};
    for (const sCase& c : cases) {
        gb_Calls = 0;
        gb_Victim = sndCreate(Wav(c.mName, noiseSamples(c.mSamples)).c_str(), c.mCategory);
        const uint64_t serial = gb_Victim->mSerial;
        sndStart(gb_Victim, 0);
        sndFade(gb_Victim, c.mMode, releaseVictim);
        Run(25);
        EXPECT_EQ(gb_Calls, 1) << c.mName;
        EXPECT_FALSE(sndRegistry().Holds(gb_Victim, serial));
    }
}

std::atomic<bool> gb_InCallback{false};
void slowCallback()
{
    gb_InCallback = true;
    sndPlay("no-such-sound.wav", 0); // sound calls from the thread take the lock it already holds
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

TEST(SndThread, DoneWhileACallbackRunsDoesNotDeadlock)
{
    std::string path = makeTempDir("snddone") + "/f.wav";
    writeWav16(path, rampSamples(1000));
    sndInitOffline(true);
    CSoundDX* s = sndCreate(path.c_str(), 0);
    sndStart(s, 1);
    gb_InCallback = false;
    sndFade(s, 3, slowCallback); // ends at the first pass
    for (int i = 0; i < 500 && !gb_InCallback; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(gb_InCallback);
    sndDone();
    EXPECT_EQ(sndDevice(), nullptr);
    EXPECT_EQ(sndRegistry().Count(), 0);
}

std::atomic<int> gb_DoneCalls{0};
void doneFromCallback()
{
    sndDone(); // on the sound thread itself: it cannot wait for its own pass
    ++gb_DoneCalls;
}
std::atomic<int> gb_FadeEnds{0};
void countFadeEnd() { ++gb_FadeEnds; }

// Waits up to 5 s for counter to reach at least n.
bool waitFor(const std::atomic<int>& counter, int n)
{
    for (int i = 0; i < 500 && counter < n; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return counter >= n;
}

TEST(SndThread, DoneFromACallbackLetsTheSystemStartAgain)
{
    std::string path = makeTempDir("snddonecb") + "/f.wav";
    writeWav16(path, rampSamples(1000));
    gb_DoneCalls = 0;
    gb_FadeEnds = 0;
    sndInitOffline(true);
    CSoundDX* s = sndCreate(path.c_str(), 0);
    sndFade(s, 3, doneFromCallback);
    ASSERT_TRUE(waitFor(gb_DoneCalls, 1));
    EXPECT_EQ(sndDevice(), nullptr);

    sndInitOffline(true);
    for (int round = 1; round <= 3; ++round) {
        {
            std::lock_guard<std::recursive_mutex> guard(sndLock());
            sndFade(sndCreate(path.c_str(), 0), 3, countFadeEnd);
        }
        ASSERT_TRUE(waitFor(gb_FadeEnds, round)) << round;
    }
    sndDone();
    EXPECT_EQ(gb_FadeEnds.load(), 3);
    EXPECT_EQ(gb_DoneCalls.load(), 1);
}

// sndDone may come at any moment of the thread's cycle, inside a pass or between two.
TEST(SndThread, StartAndDoneInQuickSuccessionNeverHang)
{
    std::string path = makeTempDir("sndcycle") + "/f.wav";
    writeWav16(path, rampSamples(1000));
    gb_FadeEnds = 0;
    for (int cycle = 0; cycle < 40; ++cycle) {
        sndInitOffline(true);
        CSoundDX* s = sndCreate(path.c_str(), 0);
        sndStart(s, 1);
        sndFade(s, 3, countFadeEnd);
        std::this_thread::sleep_for(std::chrono::milliseconds(cycle % 7 * 10));
        sndDone();
        EXPECT_EQ(sndRegistry().Count(), 0);
    }
    EXPECT_GT(gb_FadeEnds.load(), 0);
}

// Exit code of a child that starts the sound thread, sets it going and calls exit() the way a lost X
// connection does (Xlib's handler exits from the main thread); -1 when it died from a signal.
int exitCodeOfChildExitingWithTheThread(const std::string& path, bool inCallback)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20); // an exit that waits for ever fails the test instead of hanging it
        sndInitOffline(true);
        CSoundDX* s = sndCreate(path.c_str(), 0);
        sndStart(s, 1);
        gb_InCallback = false;
        if (inCallback)
            sndFade(s, 3, slowCallback);
        for (int i = 0; i < 500 && inCallback && !gb_InCallback; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(inCallback ? 0 : 120));
        std::exit(inCallback && !gb_InCallback ? 3 : 0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Static destruction must not meet a joinable thread (std::terminate, SIGABRT).
TEST(SndThread, ExitWhileTheThreadRunsEndsNormally)
{
    std::string path = makeTempDir("sndexit") + "/f.wav";
    writeWav16(path, rampSamples(100000));
    for (bool inCallback : {false, true})
        EXPECT_EQ(exitCodeOfChildExitingWithTheThread(path, inCallback), 0) << "in a callback: " << inCallback;
}

} // namespace
