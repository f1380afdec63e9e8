#include "engine/platform/plat.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "engine/core/msgbox.h"
#include "engine/platform/plat_internal.h"

namespace {

int gb_FullScreenFlag = 0;
int gb_LogFlag = 0;
bool gb_PlatStarted = false;
bool gb_PlatHeadless = true;

MsgBoxSink gb_FallbackSink = nullptr;

// A box that cannot be shown still reaches the log through the sink it replaced.
int sdlBoxSink(const char* text, const char* caption, int kind)
{
    if (platMessageBox(text, caption, kind) != 0 || !gb_FallbackSink)
        return 1;
    return gb_FallbackSink(text, caption, kind);
}

bool isHeadlessDriver(const char* name)
{
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

} // namespace

bool platDetectHeadless() { return isHeadlessDriver(std::getenv("SDL_VIDEODRIVER")); }

bool platDisplayNamed()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

std::string platLastError() { return SDL_GetError(); }

bool platIsHeadless() { return gb_PlatHeadless; }

bool platInit(bool headless)
{
    if (gb_PlatStarted)
        return true;
    // A write past the file-size limit then fails as a short write, which the atomic save
    // handles, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the engine's own Minimize rule minimises the window.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The click that activates the window is delivered to the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return false;
    // A missing joystick subsystem only means no joystick.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    gb_PlatStarted = true;
    platInternalCursorReset();
    gb_PlatHeadless = headless || isHeadlessDriver(SDL_GetCurrentVideoDriver());
    if (!gb_PlatHeadless)
        gb_FallbackSink = msgboxSetSink(sdlBoxSink);
    return true;
}

void platQuit()
{
    if (!gb_PlatStarted)
        return;
    if (!gb_PlatHeadless) {
        msgboxSetSink(gb_FallbackSink);
        gb_FallbackSink = nullptr;
    }
    platJoyClose();
    platWindowDestroy();
    SDL_Quit();
    gb_PlatStarted = false;
    gb_PlatHeadless = true;
}

void platThreadBoost()
{
    // Unprivileged Linux refuses real-time priority; that is fine.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
}

int platFullScreenFlag() { return gb_FullScreenFlag; }
void platSetFullScreenFlag(int flag) { gb_FullScreenFlag = flag; }
int platLogFlag() { return gb_LogFlag; }
void platSetLogFlag(int flag) { gb_LogFlag = flag; }
