// The mixer against SDL_MixAudioFormat doing the same job: one second of 44.1 kHz stereo made
// of 1, 8 and 32 voices of 16-bit stereo at the output rate, at half volume, in chunks of 1024
// frames as the audio callback asks for them. The ratios are printed after the run.

#include "bench_ratio.h"
#include "engine/platform/plat_bench.h"
#include "engine/snd/snddevice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Times two ways of mixing the same looping voices into one second of output. samples() keeps one
// noise buffer per voice, shared by both sides; mixEngine loads them into device buffers and calls
// render, while mixSdl adds them one by one into a cleared chunk. main makes all the noise first,
// then runs the pairs and prints their ratios.
constexpr int kChunk = 1024;
constexpr int kSecond = 44100;
constexpr int kVoiceFrames = 3 * kSecond;
constexpr int32_t kHalfVolume = -602;  // hundredths of a dB: a gain of 0.5
constexpr int kSdlHalfVolume = 64;     // of 128

// Noise from a linear congruential generator seeded by the voice number: voices differ from each
// other but are the same on every run. The upper 16 bits are taken, as the low bits of such a
// generator repeat quickly.
std::vector<int16_t> voiceSamples(int voice)
{
    std::vector<int16_t> s(size_t(kVoiceFrames) * 2);
    uint32_t x = 0x9E3779B9u * uint32_t(voice + 1);
    for (int16_t& v : s)
    {
        x = x * 1664525u + 1013904223u;
        v = static_cast<int16_t>(x >> 16);
    }
    return s;
}

// Grows the list on demand. A later call for a higher voice may move the vectors, so use the
// returned reference before making one.
const std::vector<int16_t>& samples(int voice)
{
    static std::vector<std::vector<int16_t>> all;
    while (static_cast<int>(all.size()) <= voice)
        all.push_back(voiceSamples(static_cast<int>(all.size())));
    return all[size_t(voice)];
}

void mixEngine(benchmark::State& state, int voices)
{
    cSndDevice dev;
    sWaveFormat f;
    f.mFormatTag = WAVE_FORMAT_PCM;
    f.mChannels = 2;
    f.mSamplesPerSec = kSecond;
    f.mBitsPerSample = 16;
    // Two channels of 2 bytes make a 4-byte frame, hence 176,400 bytes per second.
    f.mBlockAlign = 4;
    f.mAvgBytesPerSec = kSecond * 4;
    for (int v = 0; v < voices; ++v)
    {
        const std::vector<int16_t>& s = samples(v);
        cSndBuffer* b = dev.createStatic(f, uint32_t(s.size() * 2));
        sSndLock l;
        b->lock(0, uint32_t(s.size() * 2), l);
        std::memcpy(l.mPtr1, s.data(), l.mLen1);
        b->unlock(l);
        b->setVolume(kHalfVolume);
        // Looped, so a voice does not run out after its three seconds however many iterations
        // follow.
        b->play(true);
    }
    std::vector<int16_t> out(size_t(kChunk) * 2);
    for (auto _ : state)
    {
        // 44,100 frames are 43 full chunks and a last one of 68.
        for (int done = 0; done < kSecond; done += kChunk)
            dev.render(out.data(), std::min(kChunk, kSecond - done));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void mixSdl(benchmark::State& state, int voices)
{
    std::vector<int16_t> out(size_t(kChunk) * 2);
    int at = 0;  // frame position in the voices
    for (auto _ : state)
    {
        for (int done = 0; done < kSecond; done += kChunk)
        {
            const int frames = std::min(kChunk, kSecond - done);
            // The mix call adds to what the chunk already holds, so it must start as silence.
            std::memset(out.data(), 0, size_t(frames) * 4);
            // Three iterations use up exactly 132,300 frames, so the return to 0 falls between
            // iterations and never cuts a chunk.
            if (at + frames > kVoiceFrames)
                at = 0;
            for (int v = 0; v < voices; ++v)
                platBenchMixAudio(out.data(), samples(v).data() + size_t(at) * 2, frames * 4, kSdlHalfVolume);
            at += frames;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_Mix1_Engine(benchmark::State& s) { mixEngine(s, 1); }
void BM_Mix1_SDL(benchmark::State& s) { mixSdl(s, 1); }
void BM_Mix8_Engine(benchmark::State& s) { mixEngine(s, 8); }
void BM_Mix8_SDL(benchmark::State& s) { mixSdl(s, 8); }
void BM_Mix32_Engine(benchmark::State& s) { mixEngine(s, 32); }
void BM_Mix32_SDL(benchmark::State& s) { mixSdl(s, 32); }

BENCHMARK(BM_Mix1_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mix1_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mix8_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mix8_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mix32_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mix32_SDL)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // mixSdl calls samples() inside its timed loop, so without this the first run would also time
    // the making of the noise.
    for (int v = 0; v < 32; ++v)
        samples(v);
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter({{"Mix1", "SDL", "SDL_MixAudioFormat, 1 voice"},
                             {"Mix8", "SDL", "SDL_MixAudioFormat per voice, 8 voices"},
                             {"Mix32", "SDL", "SDL_MixAudioFormat per voice, 32 voices"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
