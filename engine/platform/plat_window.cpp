/*
 * Owns the single main window together with the presenter's renderer, the hook run before
 * destruction and the logical size. Callers give positions of the outer frame but sizes of the
 * client area, while SDL positions the client area, so border sizes are added or subtracted on the
 * way through. Calls that act on the window do nothing while there is none.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/plat_internal.h"

namespace {

struct sWindowState {
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    PlatWindowGoneFn mGone = nullptr;
    bool mFullScreen = false;
    // The size the caller asked for. It stands in for the client size in full screen, where the
    // real window covers the desktop.
    sPlatSize mLogical;
};

sWindowState& windowState()
{
    static sWindowState state;
    return state;
}

struct sBorders {
    int mTop = 0, mLeft = 0, mBottom = 0, mRight = 0;
};

sBorders borders(SDL_Window* w)
{
    sBorders b;
    // With no window, or when SDL cannot tell the border sizes, all four are zero and outer and
    // client measures coincide.
    if (w && SDL_GetWindowBordersSize(w, &b.mTop, &b.mLeft, &b.mBottom, &b.mRight) != 0)
        b = sBorders{};
    return b;
}

} // namespace

std::string platInternalLatin1ToUtf8(const char* text)
{
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p) {
        if (*p < 0x80) {
            out += static_cast<char>(*p);
        } else {
            // Latin-1 codes equal Unicode code points, so the upper half always needs exactly two
            // bytes: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (*p >> 6));
            out += static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    return out;
}

SDL_Surface* platInternalArgbSurface(const uint32_t* argb, int w, int h, std::vector<uint32_t>& copy)
{
    if (!argb || w <= 0 || h <= 0)
        return nullptr;
    copy.assign(argb, argb + static_cast<size_t>(w) * static_cast<size_t>(h));
    return SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
}

SDL_Window* platInternalWindow() { return windowState().mWindow; }

void platInternalSetRenderer(SDL_Renderer* renderer) { windowState().mRenderer = renderer; }

SDL_Renderer* platInternalRenderer() { return windowState().mRenderer; }

void platInternalSetWindowGoneHook(PlatWindowGoneFn fn) { windowState().mGone = fn; }

sPlatSize platDesktopSize()
{
    SDL_DisplayMode mode{};
    // Measures display 0, whichever display the window is on.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    return {mode.w, mode.h};
}

bool platWindowCreate(const char* titleLatin1, int outerX, int outerY, int clientW, int clientH,
                      bool fullScreen)
{
    sWindowState& s = windowState();
    // A second call keeps the existing window and ignores its arguments.
    if (s.mWindow)
        return true;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string title = platInternalLatin1ToUtf8(titleLatin1);
    s.mWindow = SDL_CreateWindow(title.c_str(), outerX, outerY, clientW > 0 ? clientW : 1,
                                 clientH > 0 ? clientH : 1, flags);
    if (!s.mWindow)
        return false;
    s.mFullScreen = fullScreen;
    s.mLogical = {clientW, clientH};
    // Border sizes can only be asked of an existing window, so the frame is moved into place after
    // creation.
    if (!fullScreen)
        platWindowMoveOuter(outerX, outerY);
    return true;
}

void platWindowDestroy()
{
    sWindowState& s = windowState();
    if (!s.mWindow)
        return;
    // The hook runs while the window still exists, because the renderer it frees belongs to that
    // window. The hook itself stays registered for a later window.
    if (s.mGone)
        s.mGone();
    s.mRenderer = nullptr;
    SDL_DestroyWindow(s.mWindow);
    s.mWindow = nullptr;
    s.mFullScreen = false;
}

bool platWindowExists() { return windowState().mWindow != nullptr; }

void platWindowSetMode(int w, int h, bool fullScreen, bool centre)
{
    sWindowState& s = windowState();
    if (!s.mWindow)
        return;
    s.mLogical = {w, h};
    // Full screen keeps the desktop resolution: w and h are recorded only as the logical size, and
    // centre has no effect.
    if (fullScreen) {
        if (!s.mFullScreen)
            SDL_SetWindowFullscreen(s.mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        s.mFullScreen = true;
        return;
    }
    // Full screen is left first, so that the border, size and position below apply to an ordinary
    // window.
    if (s.mFullScreen)
        SDL_SetWindowFullscreen(s.mWindow, 0);
    s.mFullScreen = false;
    SDL_SetWindowBordered(s.mWindow, SDL_TRUE);
    SDL_SetWindowSize(s.mWindow, w, h);
    if (centre) {
        sPlatSize desk = platDesktopSize();
        sPlatSize outer = platWindowOuterSize(w, h);
        // On a 1920x1080 desktop, an 800x600 client with a 30-pixel top border and 1 pixel on the
        // other sides has an 802x631 frame, whose corner goes to (559, 224).
        platWindowMoveOuter((desk.mW - outer.mW) / 2, (desk.mH - outer.mH) / 2);
    }
}

bool platWindowIsFullScreen() { return windowState().mFullScreen; }

sPlatPoint platWindowOuterPos()
{
    SDL_Window* w = windowState().mWindow;
    if (!w)
        return {};
    sPlatPoint p;
    SDL_GetWindowPosition(w, &p.mX, &p.mY);
    sBorders b = borders(w);
    // The inverse of platWindowMoveOuter: a client area at (101, 130) with a left border of 1 and
    // a top border of 30 gives (100, 100).
    return {p.mX - b.mLeft, p.mY - b.mTop};
}

sPlatSize platWindowClientSize()
{
    sWindowState& s = windowState();
    if (!s.mWindow)
        return {};
    if (s.mFullScreen)
        return s.mLogical;
    sPlatSize size;
    SDL_GetWindowSize(s.mWindow, &size.mW, &size.mH);
    return size;
}

sPlatSize platWindowOuterSize(int w, int h)
{
    sBorders b = borders(windowState().mWindow);
    return {w + b.mLeft + b.mRight, h + b.mTop + b.mBottom};
}

void platWindowMoveOuter(int x, int y)
{
    SDL_Window* w = windowState().mWindow;
    if (!w)
        return;
    sBorders b = borders(w);
    SDL_SetWindowPosition(w, x + b.mLeft, y + b.mTop);
}

void platWindowMinimize()
{
    if (SDL_Window* w = windowState().mWindow)
        SDL_MinimizeWindow(w);
}

void platWindowRestore()
{
    if (SDL_Window* w = windowState().mWindow)
        SDL_RestoreWindow(w);
}

void platWindowRaise()
{
    if (SDL_Window* w = windowState().mWindow)
        SDL_RaiseWindow(w);
}

void platWindowSetIcon(const uint32_t* argb, int w, int h)
{
    SDL_Window* win = windowState().mWindow;
    std::vector<uint32_t> pixels;
    SDL_Surface* surface = win ? platInternalArgbSurface(argb, w, h, pixels) : nullptr;
    if (!surface)
        return;
    SDL_SetWindowIcon(win, surface);
    // SDL keeps its own copy of the icon, so the surface can go now, before the pixels it points
    // into are freed on return.
    SDL_FreeSurface(surface);
}

std::string platWindowTitle()
{
    SDL_Window* w = windowState().mWindow;
    // The title comes back in SDL's UTF-8, not in the Latin-1 that platWindowCreate was given.
    return w ? std::string(SDL_GetWindowTitle(w)) : std::string();
}
