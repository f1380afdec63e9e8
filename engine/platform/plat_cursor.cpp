/*
 * Shows, hides, creates and moves the mouse cursor through SDL. Visibility follows a counter
 * shared by the callers of platCursorShow, while cursor images pass through as opaque handles that
 * the caller frees with platCursorFree.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

#include <vector>

#include "engine/platform/plat_internal.h"

namespace {

// The classic show-cursor counter: the cursor shows while the count is at least 0.
int gb_CursorCount = 0;

} // namespace

void platInternalCursorReset() { gb_CursorCount = 0; }

// Calls must balance: two hides take the count from 0 to -2, and one show brings it to -1, which
// still hides the cursor.
int platCursorShow(bool show)
{
    gb_CursorCount += show ? 1 : -1;
    SDL_ShowCursor(gb_CursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return gb_CursorCount;
}

PlatCursor platCursorFromImage(const uint32_t* argb, int w, int h, int hotX, int hotY)
{
    std::vector<uint32_t> pixels;
    SDL_Surface* surface = platInternalArgbSurface(argb, w, h, pixels);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    return cursor;
}

PlatCursor platCursorDefault() { return SDL_GetDefaultCursor(); }

void platCursorSet(PlatCursor c)
{
    if (c)
        SDL_SetCursor(static_cast<SDL_Cursor*>(c));
}

PlatCursor platCursorCurrent() { return SDL_GetCursor(); }

void platCursorFree(PlatCursor c)
{
    // The default cursor belongs to SDL, so handles from platCursorDefault may be passed here
    // without effect.
    if (c && c != SDL_GetDefaultCursor())
        SDL_FreeCursor(static_cast<SDL_Cursor*>(c));
}

void platWarpMouse(int x, int y)
{
    SDL_Window* w = platInternalWindow();
    if (!w)
        return;
    // Without a renderer the coordinates go to the window unchanged.
    int wx = x, wy = y;
    // In scaled full screen the game speaks logical coordinates.
    if (SDL_Renderer* r = platInternalRenderer())
        SDL_RenderLogicalToWindow(r, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    SDL_WarpMouseInWindow(w, wx, wy);
}
