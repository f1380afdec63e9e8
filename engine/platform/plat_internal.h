#pragma once
// Shared between the files of engine/platform only: the SDL objects behind the platform layer.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// The main window, or null before platWindowCreate and after platWindowDestroy.
SDL_Window* platInternalWindow();

// The presenter registers its renderer here, so pointer warps and window code can map between logical
// (1024x768 in scaled full screen) and window coordinates. Null clears it.
void platInternalSetRenderer(SDL_Renderer* renderer);
SDL_Renderer* platInternalRenderer();

// Called by the window code just before the window is destroyed, so the presenter can free the
// renderer and texture that belong to it. Null clears it.
using PlatWindowGoneFn = void (*)();
void platInternalSetWindowGoneHook(PlatWindowGoneFn fn);

// Our texts are Latin-1; SDL wants UTF-8.
std::string platInternalLatin1ToUtf8(const char* text);

// A surface over a copy of 32-bit ARGB pixels (w x h, rows packed), for SDL's cursor and icon
// calls; null for no pixels or an empty size. Free it while the copy is still alive.
SDL_Surface* platInternalArgbSurface(const uint32_t* argb, int w, int h, std::vector<uint32_t>& copy);

// Starts the show-cursor counter anew (at platInit).
void platInternalCursorReset();
