// The blitter's hot paths against memcpy of the same bytes, a plain loop, SDL's own blitter doing
// the same work on RGB565 surfaces, or the engine's scalar loops; the ratios are printed after the
// run. Text is drawn in the game's own fonts from the build tree. Nothing here fails on a time.

#include "bench_ratio.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/blit_loops.h"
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
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures each drawing path as a pair of benchmarks named BM_case_Engine and BM_case_rival, both
// drawing the same pixels at the same place on a 1024x768 target. The pixels come from pixelAt and
// alphaAt, which depend on the coordinates alone, so the engine's sprites and SDL's surfaces hold
// matching pictures. world() builds these once and main forces that before the run, so no loading
// falls inside a timed loop. Each loop ends in ClobberMemory, so the compiler must treat the
// written pixels as used. main then hands the case and rival names to the reporter, which prints
// the ratios.
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kSpriteSide = 256;
constexpr int kScaledW = 384;
constexpr int kScaledH = 320;
const char* const kLine = "The quick brown fox jumps over the lazy dog 0123";
// ARGB with the alpha in the top byte: 0x80 is 128 of 255, about half. The white colour part is
// for the engine's call; SDL's side takes just the top byte, in sBenchWorld's constructor.
constexpr uint32_t kHalfAlpha = 0x80FFFFFF;

// A fixed hash of the coordinates, so that two calls for one place agree. The OR with 0x0821 sets
// the lowest bit of red (bit 11), green (bit 5) and blue (bit 0), so no pixel is ever 0. The
// products are unsigned and wrap without harm.
uint16_t pixelAt(int x, int y) { return static_cast<uint16_t>((x * 2654435761u ^ y * 40503u) >> 9 | 0x0821); }

// Mostly opaque or clear with a soft rim, as sprite art is.
uint8_t alphaAt(int x, int y)
{
    // The shape is a disc around (128, 128), measured with kSpriteSide whatever the sprite's own
    // size, so the plane fits a 256x256 sprite.
    const int dx = x - kSpriteSide / 2, dy = y - kSpriteSide / 2;
    // d is how far the pixel lies inside a radius of 120. At the centre d is 120 and the alpha
    // 255; at distance 110 d is 10 and the alpha 160; from distance 120 outwards it is 0. The soft
    // rim is thus the 15 steps from 16 to 240.
    const int d = kSpriteSide / 2 - 8 - static_cast<int>(std::sqrt(double(dx * dx + dy * dy)));
    return static_cast<uint8_t>(d <= 0 ? 0 : d >= 16 ? 255 : d * 16);
}

// Builds an engine sprite in memory, with no file behind it. Without withAlpha no plane is
// attached, which is what the opaque and constant-alpha cases rely on.
CSpriteExt* makeSprite(int w, int h, bool withAlpha)
{
    CSpriteExt* s = new CSpriteExt;
    s->mWidth = static_cast<int16_t>(w);
    s->mHeight = static_cast<int16_t>(h);
    // The pitch is in bytes, two for each RGB565 pixel, while the loops below index mPixels in
    // pixels.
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

// SDL's twin of makeSprite: RGB565 without alpha, 32-bit ARGB with it. Returns null when the
// surface cannot be created; main stops the program if the screen's surface is missing.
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
                // Rows are stepped by the surface's own pitch, as SDL may pad them beyond 2 * w
                // bytes. memcpy writes the pixel without casting the byte pointer to a wider type.
                std::memcpy(bytes + y * platBenchPitch(s) + 2 * x, &p, 2);
                continue;
            }
            // Widens each 565 channel by shifting it to the top of its byte and leaving the low
            // bits 0, so white 0xFFFF becomes F8 FC F8. Cutting the bytes back to 5, 6 and 5 bits
            // gives the original pixel again.
            const uint32_t argb = uint32_t(alphaAt(x, y)) << 24 | uint32_t((p >> 11) << 3) << 16 |
                                  uint32_t(((p >> 5) & 63) << 2) << 8 | uint32_t((p & 31) << 3);
            std::memcpy(bytes + y * platBenchPitch(s) + 4 * x, &argb, 4);
        }
    return s;
}

// A game font and an RGB565 copy of its image for SDL: pixels the plane hides are 0, the colour key.
struct sBenchFont {
    CGraphFont* mFont = nullptr;
    sBenchSurface* mSdl = nullptr;
    int mGlyphs = 0;  // drawn glyphs of kLine

    // On any failure the constructor returns early with mSdl still null, and that is what main
    // tests for both fonts.
    explicit sBenchFont(const char* file)
    {
        mFont = grLoadFont(file);
        if (!mFont || !mFont->mPixels || !mFont->mAlpha)
            return;
        const int w = mFont->mWidth, h = mFont->mHeight;
        mSdl = platBenchCreate(w, h, false);
        if (!mSdl)
            return;
        auto* bytes = static_cast<uint8_t*>(platBenchPixels(mSdl));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // The image is indexed by its pitch, halved from bytes to pixels, but the alpha
                // plane by the width, as it has no row padding. Alpha 15 or less turns into the
                // key colour 0; a visible pixel that is itself black becomes 0x0001, the darkest
                // blue, or the key would hide it.
                uint16_t p = mFont->mPixels[y * (mFont->mPitch / 2) + x];
                if (mFont->mAlpha[y * w + x] <= 15)
                    p = 0;
                else if (p == 0)
                    p = 0x0001;
                std::memcpy(bytes + y * platBenchPitch(mSdl) + 2 * x, &p, 2);
            }
        platBenchSetBlackTransparent(mSdl);
        // Counts by the same two tests textSdl uses before it blits, so the counter equals SDL's
        // blits per pass. kLine has 39 characters that are not spaces, so that is the most it can
        // reach. The unsigned cast keeps a character above 127 from becoming a negative index.
        for (const char* c = kLine; *c; ++c)
            if (static_cast<unsigned char>(*c) >= 33 && fontGlyphWidth(mFont->mGlyphMetric[uint8_t(*c)]) > 0)
                ++mGlyphs;
    }
};

// What every benchmark draws with, made once.
struct sBenchWorld {
    CSpriteExt* mBackground = makeSprite(kScreenW, kScreenH, false);
    CSpriteExt* mAlphaSprite = makeSprite(kSpriteSide, kSpriteSide, true);
    CSpriteExt* mOpaqueSprite = makeSprite(kSpriteSide, kSpriteSide, false);
    sBenchSurface* mSdlScreen = makeSdlSurface(kScreenW, kScreenH, false);
    sBenchSurface* mSdlAlphaSprite = makeSdlSurface(kSpriteSide, kSpriteSide, true);
    sBenchSurface* mSdlOpaqueSprite = makeSdlSurface(kSpriteSide, kSpriteSide, false);
    // A surface of its own, because the alpha mod set on it below stays with the surface and would
    // otherwise turn the opaque blits into blended ones.
    sBenchSurface* mSdlConstSprite = makeSdlSurface(kSpriteSide, kSpriteSide, false);
    // The side of 8 here and in the next line must agree with kSmallSide, which BM_Small_SDL
    // passes as the source size.
    CSpriteExt* mSmallSprite = makeSprite(8, 8, false);
    sBenchSurface* mSdlSmallSprite = makeSdlSurface(8, 8, false);
    sBenchFont mMenuSmall{"data/font/menuSmall.tga"};
    sBenchFont mMenu2{"data/font/menu2.tga"};
    // Both buffers hold one full screen, 1,572,864 bytes, which is the most copyBytes may be asked
    // for. Filling them at construction also touches their memory before any timing.
    std::vector<uint16_t> mFrom = std::vector<uint16_t>(size_t(kScreenW) * kScreenH, 0x1234);
    std::vector<uint16_t> mTo = std::vector<uint16_t>(size_t(kScreenW) * kScreenH);

    sBenchWorld() { platBenchSetAlphaMod(mSdlConstSprite, kHalfAlpha >> 24); }
};

// Built on the first call and never deleted, so no destructor of it runs at exit after main has
// called grDone. The first call must come after main's chdir, since the font paths are relative.
sBenchWorld& world()
{
    static sBenchWorld* w = new sBenchWorld;
    return *w;
}

// The plain copy used as a rival. It runs from one contiguous buffer to another, so it has no row
// steps and no call set-up in it; the byte count also gives a throughput figure.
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

// Callers fetch the pointer before their timed loop, so the lock is not part of the figure. They
// step rows by kScreenW pixels, which assumes a screen pitch of exactly 1024 pixels.
uint16_t* screenPixels()
{
    CSprite* screen = grGetScreen();
    grSpriteLock(screen);
    return screen->mPixels;
}

// ---- Opaque copies: full screen, and a sprite into the screen ----

void BM_FullScreen_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grDrawSprite(0, 0, world().mBackground, 0);
        benchmark::ClobberMemory();
    }
}

void BM_FullScreen_Memcpy(benchmark::State& state) { copyBytes(state, size_t(kScreenW) * kScreenH * 2); }

void BM_Opaque256_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grDrawSprite(100, 100, world().mOpaqueSprite, 0);
        benchmark::ClobberMemory();
    }
}

void BM_Opaque256_Memcpy(benchmark::State& state) { copyBytes(state, size_t(kSpriteSide) * kSpriteSide * 2); }

// The same bytes to the same places: one memcpy per sprite row into the screen.
void BM_Opaque256_RowMemcpy(benchmark::State& state)
{
    const uint16_t* src = world().mOpaqueSprite->mPixels;
    // The pixel at (100, 100), 102,500 pixels into the screen, where the engine's benchmark draws
    // its sprite.
    uint16_t* dst = screenPixels() + 100 * kScreenW + 100;
    for (auto _ : state)
    {
        for (int y = 0; y < kSpriteSide; ++y)
            std::memcpy(dst + y * kScreenW, src + y * kSpriteSide, 2 * size_t(kSpriteSide));
        benchmark::ClobberMemory();
    }
}

// ---- Per-call set-up: many small opaque sprites ----

constexpr int kSmallSide = 8;
// Laid out as 32 columns by 8 rows, 24 pixels apart: the last sprite starts at (760, 184), so none
// overlap and all lie inside the screen. One iteration is all 256 draws; divide its time by 256
// for the cost of a call.
constexpr int kSmallDraws = 256;

void BM_Small_Engine(benchmark::State& state)
{
    CSpriteExt* sprite = world().mSmallSprite;
    for (auto _ : state)
    {
        for (int i = 0; i < kSmallDraws; ++i)
            grDrawSprite(16 + (i % 32) * 24, 16 + (i / 32) * 24, sprite, 0);
        benchmark::ClobberMemory();
    }
}

void BM_Small_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        for (int i = 0; i < kSmallDraws; ++i)
            platBenchBlit(w.mSdlSmallSprite, 0, 0, kSmallSide, kSmallSide, w.mSdlScreen, 16 + (i % 32) * 24,
                          16 + (i / 32) * 24);
        benchmark::ClobberMemory();
    }
}

// ---- Per-pixel alpha ----

void BM_AlphaSprite_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        grDrawSpriteMode(GR_MODE_ALPHA, 100, 100, world().mAlphaSprite, 0);
        benchmark::ClobberMemory();
    }
}

void BM_AlphaSprite_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        platBenchBlit(w.mSdlAlphaSprite, 0, 0, kSpriteSide, kSpriteSide, w.mSdlScreen, 100, 100);
        benchmark::ClobberMemory();
    }
}

// ---- Constant alpha: GR_MODE_ALPHA over a sprite without a plane ----

void BM_ConstAlpha_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The sprite has no alpha plane, so the blend strength comes from the colour's top byte.
        grDrawColor(GR_MODE_ALPHA, 100, 100, kSpriteSide, kSpriteSide, world().mOpaqueSprite, 0, 0, kSpriteSide,
                    kSpriteSide, kHalfAlpha, 0);
        benchmark::ClobberMemory();
    }
}

void BM_ConstAlpha_SDL(benchmark::State& state)
{
    sBenchWorld& w = world();
    for (auto _ : state)
    {
        // The alpha mod was set once when the world was built, so the loop times the blit alone.
        platBenchBlit(w.mSdlConstSprite, 0, 0, kSpriteSide, kSpriteSide, w.mSdlScreen, 100, 100);
        benchmark::ClobberMemory();
    }
}

// ---- Scaled ----

void BM_Scaled_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Stretches 256x256 to 384x320, 1.5 times across and 1.25 times down, so the two axes need
        // different steps. The result ends at (434, 380), inside the screen.
        grDraw(50, 60, kScaledW, kScaledH, world().mOpaqueSprite, 0, 0, kSpriteSide, kSpriteSide, 0);
        benchmark::ClobberMemory();
    }
}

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

// ---- Mirrored opaque rows ----

void BM_Mirrored_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The negative width asks for the mirrored draw; the source rectangle stays the ordinary
        // one.
        grDraw(100, 100, -kSpriteSide, kSpriteSide, world().mOpaqueSprite, 0, 0, kSpriteSide, kSpriteSide, 0);
        benchmark::ClobberMemory();
    }
}

// The same rows reversed into the screen by a plain loop.
void BM_Mirrored_Loop(benchmark::State& state)
{
    const uint16_t* src = world().mOpaqueSprite->mPixels;
    uint16_t* dst = screenPixels() + 100 * kScreenW + 100;
    for (auto _ : state)
    {
        for (int y = 0; y < kSpriteSide; ++y)
        {
            const uint16_t* s = src + y * kSpriteSide;
            // Points at the last pixel of the target row, column 355. Source pixel 0 lands there
            // and source pixel 255 lands at column 100.
            uint16_t* d = dst + y * kScreenW + kSpriteSide - 1;
            for (int x = 0; x < kSpriteSide; ++x)
                d[-x] = s[x];
        }
        benchmark::ClobberMemory();
    }
}

// ---- Blended full-screen fill (the fades) ----

void BM_Fill_Engine(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The alpha byte 0x80 makes this a blend, which must read each screen pixel before writing
        // it, and not a plain store.
        grFillRect(0, 0, kScreenW, kScreenH, 0x80102030);
        benchmark::ClobberMemory();
    }
}

void BM_Fill_Scalar(benchmark::State& state)
{
    // The same fill as BM_Fill_Engine with just this switch changed, so the ratio shows what the
    // vector loops gain. It is flipped outside the timed loop.
    blitSetSimd(false);
    for (auto _ : state)
    {
        grFillRect(0, 0, kScreenW, kScreenH, 0x80102030);
        benchmark::ClobberMemory();
    }
    // The switch outlasts this function: left off, the text benchmarks registered after this one
    // would run with it off too.
    blitSetSimd(true);
}

// ---- Text in the game's menu fonts, against SDL's colour-keyed blit per glyph ----

void textEngine(benchmark::State& state, sBenchFont& f)
{
    for (auto _ : state)
    {
        grText(f.mFont, 20, 400, kLine, 1, -1, -1);
        benchmark::ClobberMemory();
    }
    state.counters["glyphs"] = f.mGlyphs;
}

// Lays the line out by hand from the font's own metrics, starting at the same (20, 400) as
// textEngine. The layout arithmetic is inside the timed loop, as SDL's side has to place its
// glyphs too.
void textSdl(benchmark::State& state, sBenchFont& f)
{
    sBenchWorld& w = world();
    CGraphFont* font = f.mFont;
    const int h = font->Height(), pageRow = font->PageRow(1);
    for (auto _ : state)
    {
        int x = 20;
        for (const char* p = kLine; *p; ++p)
        {
            const unsigned c = static_cast<unsigned char>(*p);
            // Codes below 33, the space among them, draw nothing and just move the pen.
            if (c < 33)
            {
                x += font->SpaceAdvance();
                continue;
            }
            const uint16_t m = font->mGlyphMetric[c];
            const sGlyphPos g = font->mGlyphPos[c];
            // A glyph of zero width is not blitted, but the pen still moves on by its metrics
            // below.
            if (fontGlyphWidth(m) > 0)
                platBenchBlit(f.mSdl, g.mX, pageRow + g.mY, fontGlyphWidth(m), h, w.mSdlScreen,
                              x + fontGlyphOffset(m), 400);
            // With an offset of 1, a width of 7 and a kerning of 1, the glyph is drawn at x + 1
            // and the next one starts from x + 9.
            x += fontGlyphOffset(m) + fontGlyphWidth(m) + fontGlyphKerning(m);
        }
        benchmark::ClobberMemory();
    }
}

void BM_TextMenuSmall_Engine(benchmark::State& state) { textEngine(state, world().mMenuSmall); }
void BM_TextMenuSmall_SDL(benchmark::State& state) { textSdl(state, world().mMenuSmall); }
void BM_TextMenu2_Engine(benchmark::State& state) { textEngine(state, world().mMenu2); }
void BM_TextMenu2_SDL(benchmark::State& state) { textSdl(state, world().mMenu2); }

// Benchmarks run in the order they are registered here. A new pair also needs a row in main's
// reporter table to get its ratio.
BENCHMARK(BM_FullScreen_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreen_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Opaque256_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Opaque256_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Opaque256_RowMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Small_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Small_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaSprite_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaSprite_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstAlpha_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstAlpha_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scaled_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scaled_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mirrored_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mirrored_Loop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill_Scalar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextMenuSmall_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextMenuSmall_SDL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextMenu2_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextMenu2_SDL)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a driver already chosen in the environment. Both must be set
    // before grInit.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The fonts are read from the build tree, by the names the game uses.
    if (chdir(QUARTER_BUILD_ROOT) != 0)
    {
        std::fprintf(stderr, "bench_blit: no build tree at %s\n", QUARTER_BUILD_ROOT);
        return 1;
    }
    grInit(kScreenW, kScreenH, 32, 0);
    // Builds every sprite, surface and font now, so the check below can stop the program before
    // any benchmark uses them.
    sBenchWorld& w = world();
    if (!grGetScreen() || !w.mSdlScreen || !w.mMenuSmall.mSdl || !w.mMenu2.mSdl)
    {
        std::fprintf(stderr, "bench_blit: no screen, SDL surfaces or fonts (is the data built?)\n");
        return 1;
    }
    // Takes the library's own flags, such as a filter, out of argc and argv.
    benchmark::Initialize(&argc, argv);
    // Each row names a case, its rival and a description. The first two must match the function
    // names: "Opaque256" and "RowMemcpy" stand for BM_Opaque256_Engine and BM_Opaque256_RowMemcpy.
    // A case may appear with several rivals.
    cRatioReporter reporter({
        {"FullScreen", "Memcpy", "memcpy of the same bytes, 1024x768"},
        {"Opaque256", "Memcpy", "one memcpy of as many bytes, 256x256"},
        {"Opaque256", "RowMemcpy", "memcpy of the same rows into the same screen rows, 256x256"},
        {"Small", "SDL", "SDL_BlitSurface, 256 opaque 8x8 sprites (per-call set-up)"},
        {"AlphaSprite", "SDL", "SDL_BlitSurface ARGB8888 blended"},
        {"ConstAlpha", "SDL", "SDL_BlitSurface RGB565 with alpha mod"},
        {"Scaled", "SDL", "SDL_BlitScaled"},
        {"Mirrored", "Loop", "a plain loop reversing each row"},
        {"Fill", "Scalar", "the scalar fill loop (engine time: the fill)"},
        {"TextMenuSmall", "SDL", "SDL colour-keyed blit per glyph, menuSmall"},
        {"TextMenu2", "SDL", "SDL colour-keyed blit per glyph, menu2"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Comes after the run, since a ratio needs the times of both sides.
    reporter.PrintRatios();
    benchmark::Shutdown();
    grDone();
    return 0;
}
