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

    FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_TRUE(in);
    std::vector<int16_t> got(2048);
    size_t n = std::fread(got.data(), 2, got.size(), in);
    std::fclose(in);
    ASSERT_EQ(n, got.size()); // 44100 Hz stereo S16LSB: our frames unconverted
    for (size_t i = 0; i < n; ++i)
        ASSERT_EQ(got[i], i % 2 ? -1234 : 1234) << i;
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
