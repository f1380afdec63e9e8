// The JPEG reader on a file whose header claims 65500 x 65500 (a small progressive image with its
// size patched) against decoding the same file as it was made: a refused header must cost about
// what the small decode does, not the time of the claimed size. Nothing here fails on a time.

#include "engine/core/file.h"
#include "engine/gfx/jpeg.h"
#include "support/jpeg_make.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 32;
constexpr int kClaimed = 65500;

// A progressive RGB image of kSide x kSide at libjpeg's default quality.
std::vector<uint8_t> makeProgressive()
{
    return jpegMake(kSide, kSide, 3, [](int x, int y, uint8_t* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<uint8_t>(((3 * x + c) * 37) ^ (y * 11));
    }, true, 75);
}

void decode(benchmark::State& state, const std::vector<uint8_t>& jpg, int expected)
{
    for (auto _ : state) {
        char* copy = static_cast<char*>(memAlloc(jpg.size()));
        std::memcpy(copy, jpg.data(), jpg.size());
        cJPGImage img;
        const int rc = img.LoadFromMemory(copy, static_cast<int>(jpg.size()));
        benchmark::DoNotOptimize(rc);
        if (rc != expected) {
            state.SkipWithError("unexpected result");
            break;
        }
    }
    state.counters["file bytes"] = static_cast<double>(jpg.size());
}

void BM_JpegDecodeSmallProgressive(benchmark::State& state) { decode(state, makeProgressive(), 0); }

void BM_JpegRefuseClaimedHugeProgressive(benchmark::State& state)
{
    decode(state, jpegClaimSize(makeProgressive(), kClaimed, kClaimed), 1);
}

BENCHMARK(BM_JpegDecodeSmallProgressive);
BENCHMARK(BM_JpegRefuseClaimedHugeProgressive);

} // namespace

BENCHMARK_MAIN();
