// The sound thread, an audio thread and the main thread at once: built with ThreadSanitizer in a
// build of its own (QUARTER_TSAN), and run in the ordinary builds as a plain stress test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/soundregistry.h"
#include "snd_fixtures.h"
#include "support/report_capture.h"

namespace {

// Atomic, as callbacks can run on a different thread from the one that reads the count. The effect
// name beside it is a plain string, so it is set before any thread starts and only read
// afterwards.
std::atomic<int> gb_SoakCalls{0};
std::string gb_SoakEffect;

void soakCallback()
{
    ++gb_SoakCalls;
    sndPlay(gb_SoakEffect.c_str(), 0); // a callback that starts another sound
}

// Runs op on a random registered sound while holding the sound lock.
template <typename Op> void onRandomSound(std::mt19937& rng, Op op)
{
    // Held from the pick until op returns, so no code that takes this lock can free the sound in
    // between. The mutex is recursive, so sound functions called by op may lock it again.
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    const cSoundRegistry& r = sndRegistry();
    // Checked first because the remainder by zero below would be undefined.
    if (r.Count() == 0)
        return;
    // An empty slot or a sound of another class gives null here, and the turn passes without an
    // operation.
    if (auto* s = dynamic_cast<CSoundDX*>(r.At(static_cast<int>(rng() % static_cast<unsigned>(r.Count())))))
        op(s);
}

TEST(SndSoak, RandomPlayStopAndFadeWhileTheThreadRuns)
{
    std::string dir = makeTempDir("sndsoak");
    std::vector<std::string> fx;
    for (int i = 0; i < 3; ++i) {
        fx.push_back(dir + "/fx" + std::to_string(i) + ".wav");
        writeWav16(fx.back(), noiseSamples(2000 + 3000 * static_cast<size_t>(i)));
    }
    gb_SoakEffect = fx[0];
    const std::string stream = dir + "/stream.wav";
    writeWav16(stream, noiseSamples(70000));
    const std::string tracks[2] = {dir + "/a.ogg", dir + "/b.ogg"};
    writeOgg(tracks[0], 20000, 2);
    writeOgg(tracks[1], 30000, 1);

    sndInitOffline(true);
    std::atomic<bool> stop{false};
    // Plays the part of the audio output: it pulls 512 frames every couple of milliseconds while
    // the main thread changes the same buffers.
    std::thread audio([&stop] {
        while (!stop) {
            sndDevice()->render(512);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    // The fixed seed repeats the sequence of choices, but not how far it gets in five seconds or
    // how the threads interleave. Only the main thread draws from it, so it needs no lock.
    std::mt19937 rng(20240531);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int ops = 0;
    while (std::chrono::steady_clock::now() < end) {
        switch (rng() % 12) {
        case 0: sndPlay(fx[rng() % 3].c_str(), 0); break;
        case 1: sndPlay(stream.c_str(), 1); break;
        case 2: onRandomSound(rng, [](CSoundDX* s) { sndStop(s); }); break;
        case 3:
            onRandomSound(rng, [&rng](CSoundDX* s) { sndFade(s, 1 + static_cast<int>(rng() % 4), soakCallback); });
            break;
        case 4: onRandomSound(rng, [](CSoundDX* s) { sndPause(s); }); break;
        // The second argument ranges over -1, 0 and 1.
        case 5: onRandomSound(rng, [&rng](CSoundDX* s) { sndStart(s, static_cast<int>(rng() % 3) - 1); }); break;
        case 6: sndSetCategoryVolume(static_cast<float>(rng() % 100) / 99.0f, static_cast<int>(rng() % 2)); break;
        case 7: sndActivate(static_cast<int>(rng() % 2)); break;
        case 8: musPlay(tracks[rng() % 2].c_str(), static_cast<int>(rng() % 2), 1); break;
        case 9: musFadeOut(); break;
        case 10:
            onRandomSound(rng, [&rng](CSoundDX* s) {
                // Frequency factors run from 0 to 2.99 and pans from -1 to 1, so zero and both
                // ends are included.
                sndSetFrequency(s, static_cast<float>(rng() % 300) / 100.0f);
                sndSetPan(s, static_cast<float>(rng() % 201) / 100.0f - 1.0f);
            });
            break;
        default:
            onRandomSound(rng, [](CSoundDX* s) {
                if (s->Has(SND_AUTO))
                    sndRelease(s);
            });
            break;
        }
        ++ops;
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    }
    // The audio thread uses the device until it is joined, so the join has to come before sndDone.
    stop = true;
    audio.join();
    musStop();
    sndDone();
    EXPECT_GT(ops, 100);
    EXPECT_GT(gb_SoakCalls.load(), 0);
    EXPECT_EQ(sndRegistry().Count(), 0);
    // The loop leaves both categories at random volumes; full volume is set again for tests that
    // run later in this process.
    sndSetCategoryVolume(1.0f, 0);
    sndSetCategoryVolume(1.0f, 1);
}

} // namespace
