/*
 * Wraps SDL software surfaces and audio mixing behind plain functions, with sBenchSurface as the
 * handle. platBenchCreate makes the handle, the setters change how it acts as a blit source, and
 * platBenchDestroy releases it.
 */
#include "engine/platform/plat_bench.h"

#include <SDL.h>

struct sBenchSurface {
    SDL_Surface* mSurface;
};

sBenchSurface* platBenchCreate(int width, int height, bool withAlpha)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, withAlpha ? 32 : 16,
                                                    withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB565);
    if (!s)
        return nullptr;
    // Set explicitly so that 16-bit surfaces copy and 32-bit ones blend by their alpha.
    SDL_SetSurfaceBlendMode(s, withAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return new sBenchSurface{s};
}

// Frees both the SDL surface and its wrapper, so pointers from platBenchPixels end with it.
void platBenchDestroy(sBenchSurface* surface)
{
    if (!surface)
        return;
    SDL_FreeSurface(surface->mSurface);
    delete surface;
}

void* platBenchPixels(sBenchSurface* surface) { return surface ? surface->mSurface->pixels : nullptr; }

int platBenchPitch(sBenchSurface* surface) { return surface ? surface->mSurface->pitch : 0; }

void platBenchSetBlackTransparent(sBenchSurface* surface)
{
    // Pixel value 0 is black in RGB565.
    if (surface)
        SDL_SetColorKey(surface->mSurface, SDL_TRUE, 0);
}

void platBenchSetAlphaMod(sBenchSurface* surface, int alpha)
{
    if (!surface)
        return;
    SDL_SetSurfaceAlphaMod(surface->mSurface, static_cast<Uint8>(alpha));
    // A 16-bit surface starts without blending, and would be copied at full strength whatever the
    // alpha. The cast keeps the low 8 bits, so 256 would act as 0.
    SDL_SetSurfaceBlendMode(surface->mSurface, SDL_BLENDMODE_BLEND);
}

// Neither surface may be null here, unlike in the functions above.
void platBenchBlit(sBenchSurface* src, int sx, int sy, int w, int h, sBenchSurface* dst, int x, int y)
{
    SDL_Rect from{sx, sy, w, h};
    SDL_Rect to{x, y, w, h};
    SDL_BlitSurface(src->mSurface, &from, dst->mSurface, &to);
}

void platBenchBlitScaled(sBenchSurface* src, int sx, int sy, int sw, int sh, sBenchSurface* dst, int x, int y,
                         int dw, int dh)
{
    SDL_Rect from{sx, sy, sw, sh};
    SDL_Rect to{x, y, dw, dh};
    SDL_BlitScaled(src->mSurface, &from, dst->mSurface, &to);
}

// Adds src into dst with saturation. The length is in bytes, not samples, and volume runs from 0
// to 128.
void platBenchMixAudio(int16_t* dst, const int16_t* src, int bytes, int volume)
{
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(dst), reinterpret_cast<const Uint8*>(src), AUDIO_S16LSB,
                       static_cast<Uint32>(bytes), volume);
}
