#pragma once
// SDL's own software blitter, as the yardstick the engine's blitter benchmarks compare against.
// Only the benchmarks use it.

struct sBenchSurface;

// RGB565, or ARGB8888 with per-pixel alpha blending when withAlpha is set; null on failure.
sBenchSurface* platBenchCreate(int width, int height, bool withAlpha);
void platBenchDestroy(sBenchSurface* surface);
void* platBenchPixels(sBenchSurface* surface);
// Bytes per row.
int platBenchPitch(sBenchSurface* surface);
// Pixels of value 0 are skipped, as sprites with the transparency bit.
void platBenchSetBlackTransparent(sBenchSurface* surface);
void platBenchBlit(sBenchSurface* src, int sx, int sy, int w, int h, sBenchSurface* dst, int x, int y);
void platBenchBlitScaled(sBenchSurface* src, int sx, int sy, int sw, int sh, sBenchSurface* dst, int x, int y,
                         int dw, int dh);
