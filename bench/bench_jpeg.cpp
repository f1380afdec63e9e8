// The JPEG reader on a file whose header claims 65500 x 65500 (a small progressive image with its
// size patched) against decoding the same file as it was made: a refused header must cost about
// what the small decode does, not the time of the claimed size. Nothing here fails on a time.

#include "engine/core/file.h"
#include "engine/gfx/jpeg.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kSide = 32;
constexpr int kClaimed = 65500;

// A progressive RGB image of kSide x kSide, made with libjpeg's compressor.
std::vector<uint8_t> makeProgressive()
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = kSide;
    c.image_height = kSide;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(kSide * 3);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide * 3; ++x)
            row[static_cast<size_t>(x)] = static_cast<uint8_t>((x * 37) ^ (y * 11));
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&c);
    std::free(buffer);
    return out;
}

// The frame header's height and width replaced.
std::vector<uint8_t> claimSize(std::vector<uint8_t> jpg, int side)
{
    for (size_t i = 2; i + 8 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC2) {
            jpg[i + 5] = jpg[i + 7] = static_cast<uint8_t>(side >> 8);
            jpg[i + 6] = jpg[i + 8] = static_cast<uint8_t>(side);
            break;
        }
    return jpg;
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
    decode(state, claimSize(makeProgressive(), kClaimed), 1);
}

BENCHMARK(BM_JpegDecodeSmallProgressive);
BENCHMARK(BM_JpegRefuseClaimedHugeProgressive);

} // namespace

BENCHMARK_MAIN();
