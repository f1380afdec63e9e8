// The blitter's hot paths against memcpy of the same bytes and against SDL's own blitter doing the
// same work on RGB565 surfaces; the ratios are printed after the run. Nothing here fails on a time.

#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/plat_bench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kSpriteSide = 256;
constexpr int kScaledW = 384;
constexpr int kScaledH = 320;
constexpr int kGlyphW = 10;
constexpr int kGlyphH = 16;
constexpr int kGlyphs = 94;  // '!' .. '~'
const char* const kLine = "The quick brown fox jumps over the lazy dog 0123";

uint16_t pixelAt(int x, int y) { return static_cast<uint16_t>((x * 2654435761u ^ y * 40503u) >> 9 | 0x0821); }

// Mostly opaque or clear with a soft rim, as sprite art is.
uint8_t alphaAt(int x, int y)
{
    const int dx = x - kSpriteSide / 2, dy = y - kSpriteSide / 2;
    const int d = kSpriteSide / 2 - 8 - static_cast<int>(std::sqrt(double(dx * dx + dy * dy)));
    return static_cast<uint8_t>(d <= 0 ? 0 : d >= 16 ? 255 : d * 16);
}

CSpriteExt* makeSprite(int w, int h, bool withAlpha)
{
    CSpriteExt* s = new CSpriteExt;
    s->mWidth = static_cast<int16_t>(w);
    s->mHeight = static_cast<int16_t>(h);
    s->mPitch = static_cast<uint16_t>(2 * w);
    s->mClipX2 = static_cast<int16_t>(w);
    s->mClipY2 = static_cast<int16_t>(h);
    s->mPixels = new uint16_t[size_t(w) * h];
    s->mOwnsPixels = true;
    s->mRef = 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->mPixels[y * w + x] = pixelAt(x, y);
    if (withAlpha)
    {
        s->mAlpha = new uint8_t[size_t(w) * h];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s->mAlpha[y * w + x] = alphaAt(x, y);
    }
    return s;
}

// Glyphs side by side, a few black (transparent) pixels in each.
CGraphFont* makeFont()
{
    CGraphFont* f = new CGraphFont;
    const int w = kGlyphW * kGlyphs;
    f->mWidth = static_cast<int16_t>(w);
    f->mHeight = kGlyphH;
    f->mPitch = static_cast<uint16_t>(2 * w);
    f->mPixels = new uint16_t[size_t(w) * kGlyphH];
    f->mOwnsPixels = true;
    f->mRef = 3;
    for (int y = 0; y < kGlyphH; ++y)
        for (int x = 0; x < w; ++x)
            f->mPixels[y * w + x] = (x + y) % 3 == 0 ? 0 : pixelAt(x, y);
    std::string metrics = "5 16 " + std::to_string(kGlyphs);
    char record[64];
    for (int i = 0; i < kGlyphs; ++i)
    {
        std::snprintf(record, sizeof record, " %d %d 0 0 %d 1", 33 + i, i * kGlyphW, kGlyphW - 1);
        metrics += record;
    }
    f->ReadMetrics(metrics.data(), metrics.size(), "bench.fh");
    return f;
}

sBenchSurface* makeSdlSurface(int w, int h, bool withAlpha)
{
    sBenchSurface* s = platBenchCreate(w, h, withAlpha);
    if (!s)
        return nullptr;
    auto* bytes = static_cast<uint8_t*>(platBenchPixels(s));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const uint16_t p = pixelAt(x, y);
            if (!withAlpha)
            {
                std::memcpy(bytes + y * platBenchPitch(s) + 2 * x, &p, 2);
                continue;
            }
            const uint32_t argb = uint32_t(alphaAt(x, y)) << 24 | uint32_t((p >> 11) << 3) << 16 |
                                  uint32_t(((p >> 5) & 63) << 2) << 8 | uint32_t((p & 31) << 3);
            std::memcpy(bytes + y * platBenchPitch(s) + 4 * x, &argb, 4);
        }
    return s;
}

struct sSdlFont {
    sBenchSurface* mGlyphs = nullptr;
};

// What every benchmark draws with, made once.
struct sBenchWorld {
    CSpriteExt* mBackground = makeSprite(kScreenW, kScreenH, false);
    CSpriteExt* mAlphaSprite = makeSprite(kSpriteSide, kSpriteSide, true);
    CSpriteExt* mOpaqueSprite = makeSprite(kSpriteSide, kSpriteSide, false);
    CGraphFont* mFont = makeFont();
    sBenchSurface* mSdlScreen = makeSdlSurface(kScreenW, kScreenH, false);
    sBenchSurface* mSdlBackground = makeSdlSurface(kScreenW, kScreenH, false);
    sBenchSurface* mSdlAlphaSprite = makeSdlSurface(kSpriteSide, kSpriteSide, true);
    sBenchSurface* mSdlOpaqueSprite = makeSdlSurface(kSpriteSide, kSpriteSide, false);
    sBenchSurface* mSdlFont = nullptr;
    std::vector<uint16_t> mFrom = std::vector<uint16_t>(size_t(kScreenW) * kScreenH, 0x1234);
    std::vector<uint16_t> mTo = std::vector<uint16_t>(size_t(kScreenW) * kScreenH);

    sBenchWorld()
    {
        mSdlFont = platBenchCreate(mFont->mWidth, kGlyphH, false);
        if (mSdlFont)
        {
            for (int y = 0; y < kGlyphH; ++y)
                std::memcpy(static_cast<uint8_t*>(platBenchPixels(mSdlFont)) + y * platBenchPitch(mSdlFont),
                            mFont->mPixels + y * mFont->mWidth, 2 * size_t(mFont->mWidth));
            platBenchSetBlackTransparent(mSdlFont);
        }
    }
};

sBenchWorld& world()
{
    static sBenchWorld* w = new sBenchWorld;
    return *w;
}

void copyBytes(benchmark::State& state, size_t bytes)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        std::memcpy(w.mTo.data(), w.mFrom.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

// ---- Full-screen opaque copy ----

void BM_FullScreen_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grDrawSprite(0, 0, world().mBackground, 0);
        benchmark::ClobberMemory();
    }
}

void BM_FullScreen_Memcpy(benchmark::State& state) { copyBytes(state, size_t(kScreenW) * kScreenH * 2); }

void BM_FullScreen_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        platBenchBlit(w.mSdlBackground, 0, 0, kScreenW, kScreenH, w.mSdlScreen, 0, 0);
        benchmark::ClobberMemory();
    }
}

// ---- Alpha-blended sprite ----

void BM_AlphaSprite_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grDrawSpriteMode(GR_MODE_ALPHA, 100, 100, world().mAlphaSprite, 0);
        benchmark::ClobberMemory();
    }
}

void BM_AlphaSprite_Memcpy(benchmark::State& state) { copyBytes(state, size_t(kSpriteSide) * kSpriteSide * 2); }

void BM_AlphaSprite_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        platBenchBlit(w.mSdlAlphaSprite, 0, 0, kSpriteSide, kSpriteSide, w.mSdlScreen, 100, 100);
        benchmark::ClobberMemory();
    }
}

// ---- Scaled blit ----

void BM_Scaled_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grDraw(50, 60, kScaledW, kScaledH, world().mOpaqueSprite, 0, 0, kSpriteSide, kSpriteSide, 0);
        benchmark::ClobberMemory();
    }
}

void BM_Scaled_Memcpy(benchmark::State& state) { copyBytes(state, size_t(kScaledW) * kScaledH * 2); }

void BM_Scaled_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        platBenchBlitScaled(w.mSdlOpaqueSprite, 0, 0, kSpriteSide, kSpriteSide, w.mSdlScreen, 50, 60, kScaledW,
                            kScaledH);
        benchmark::ClobberMemory();
    }
}

// ---- Text ----

size_t textBytes()
{
    size_t n = 0;
    for (const char* p = kLine; *p; ++p)
        if (*p > 32)
            n += size_t(kGlyphW - 1) * kGlyphH * 2;
    return n;
}

void BM_Text_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grText(world().mFont, 20, 400, kLine, 1, -1, -1);
        benchmark::ClobberMemory();
    }
}

void BM_Text_Memcpy(benchmark::State& state) { copyBytes(state, textBytes()); }

void BM_Text_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        int x = 20;
        for (const char* p = kLine; *p; ++p)
        {
            if (*p <= 32)
            {
                x += kGlyphH / 2;
                continue;
            }
            platBenchBlit(w.mSdlFont, (*p - 33) * kGlyphW, 0, kGlyphW - 1, kGlyphH, w.mSdlScreen, x, 400);
            x += kGlyphW;
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FullScreen_Engine);
BENCHMARK(BM_FullScreen_Memcpy);
BENCHMARK(BM_FullScreen_SDL);
BENCHMARK(BM_AlphaSprite_Engine);
BENCHMARK(BM_AlphaSprite_Memcpy);
BENCHMARK(BM_AlphaSprite_SDL);
BENCHMARK(BM_Scaled_Engine);
BENCHMARK(BM_Scaled_Memcpy);
BENCHMARK(BM_Scaled_SDL);
BENCHMARK(BM_Text_Engine);
BENCHMARK(BM_Text_Memcpy);
BENCHMARK(BM_Text_SDL);

// Keeps each run's time so the ratios can be printed at the end.
class cRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            mNanos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\n%-12s %14s %14s %14s %12s %12s\n", "case", "engine ns", "memcpy ns", "SDL ns",
                    "eng/memcpy", "eng/SDL");
        for (const char* c : {"FullScreen", "AlphaSprite", "Scaled", "Text"})
        {
            const double e = Get(std::string("BM_") + c + "_Engine");
            const double m = Get(std::string("BM_") + c + "_Memcpy");
            const double s = Get(std::string("BM_") + c + "_SDL");
            std::printf("%-12s %14.0f %14.0f %14.0f %12.2f %12.2f\n", c, e, m, s, m > 0 ? e / m : 0.0,
                        s > 0 ? e / s : 0.0);
        }
    }

private:
    double Get(const std::string& name) const
    {
        const auto it = mNanos.find(name);
        return it == mNanos.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> mNanos;
};

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    grInit(kScreenW, kScreenH, 32, 0);
    if (!grGetScreen() || !world().mSdlScreen || !world().mSdlFont)
    {
        std::fprintf(stderr, "bench_blit: no screen or SDL surfaces\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    grDone();
    return 0;
}
