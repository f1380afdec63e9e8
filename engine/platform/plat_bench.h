#pragma once
// SDL's own software blitter, as the yardstick the engine's blitter benchmarks compare against.
// Only the benchmarks use it.

#include <cstdint>

struct sBenchSurface;

// RGB565, or ARGB8888 with per-pixel alpha blending when withAlpha is set; null on failure.
sBenchSurface* platBenchCreate(int width, int height, bool withAlpha);
void platBenchDestroy(sBenchSurface* surface);
void* platBenchPixels(sBenchSurface* surface);
// Bytes per row.
int platBenchPitch(sBenchSurface* surface);
// Pixels of value 0 are skipped, as sprites with the transparency bit.
void platBenchSetBlackTransparent(sBenchSurface* surface);
// Blends the whole surface at one alpha (0..255) when blitted.
void platBenchSetAlphaMod(sBenchSurface* surface, int alpha);
void platBenchBlit(sBenchSurface* src, int sx, int sy, int w, int h, sBenchSurface* dst, int x, int y);
void platBenchBlitScaled(sBenchSurface* src, int sx, int sy, int sw, int sh, sBenchSurface* dst, int x, int y,
                         int dw, int dh);

// SDL_MixAudioFormat of signed 16-bit little-endian samples: adds bytes of src at volume (0..128)
// into dst, saturating.
void platBenchMixAudio(int16_t* dst, const int16_t* src, int bytes, int volume);
