#pragma once
// Shared between the files of engine/platform only: the SDL objects behind the platform layer.

#include <SDL.h>

#include <string>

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

// Starts the show-cursor counter anew (at platInit).
void platInternalCursorReset();
