#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/plat_audio.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

namespace {

struct sFeed {
    std::atomic<int> mCalls{0};
    std::atomic<int> mFrames{0};
};

void feed(void* user, int16_t* out, int frames)
{
    auto* f = static_cast<sFeed*>(user);
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = 1234;
        out[2 * i + 1] = -1234;
    }
    f->mFrames += frames;
    ++f->mCalls;
}

bool waitForCalls(const sFeed& f, int calls)
{
    for (int i = 0; i < 1000 && f.mCalls < calls; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return f.mCalls >= calls;
}

TEST(PlatAudio, CallbackFeedsTheDiskDriverOurFrames)
{
    std::string file = makeTempDir("audio") + "/out.raw";
    cScopedEnv driver("SDL_AUDIODRIVER", "disk");
    cScopedEnv out("SDL_DISKAUDIOFILE", file.c_str());
    cScopedEnv delay("SDL_DISKAUDIODELAY", "1");
    sFeed f;
    ASSERT_TRUE(platAudioOpen(feed, &f));
    EXPECT_TRUE(platAudioIsOpen());
    EXPECT_FALSE(platAudioOpen(feed, &f)); // one device at a time
    EXPECT_TRUE(waitForCalls(f, 3));
    platAudioClose();
    EXPECT_FALSE(platAudioIsOpen());
    const int calls = f.mCalls;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(f.mCalls, calls); // closed: no more callbacks

    // SDL's audio thread starts with the device paused and writes silence until we unpause it;
    // how many silent buffers come first depends on the scheduling. After them: our frames only.
    FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_TRUE(in);
    std::vector<int16_t> got;
    int16_t sample[512];
    for (size_t n; (n = std::fread(sample, 2, 512, in)) > 0;)
        got.insert(got.end(), sample, sample + n);
    std::fclose(in);
    ASSERT_EQ(got.size() % 2, 0u) << "whole frames only";
    size_t first = 0;
    while (first < got.size() && got[first] == 0 && got[first + 1] == 0)
        first += 2;
    ASSERT_GE(got.size() - first, 2048u) << "at least one buffer of our frames";
    for (size_t i = first; i < got.size(); ++i)
        ASSERT_EQ(got[i], i % 2 ? -1234 : 1234) << i; // 44100 Hz stereo S16LSB: our frames unconverted
}

TEST(PlatAudio, OpenFailsWithoutAUsableDriver)
{
    cScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    sFeed f;
    EXPECT_FALSE(platAudioOpen(feed, &f));
    EXPECT_FALSE(platAudioIsOpen());
    EXPECT_FALSE(platAudioOpen(nullptr, &f));
    platAudioClose(); // harmless when closed
}

} // namespace
