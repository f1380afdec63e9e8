/*
 * Passes input messages on to the root window and holds a single flag for a wanted switch between
 * window and full screen. Key handling only flips the flag; the display is set up again later,
 * when gameApplyPendingMode finds it set.
 */
#include "shell/gamemessage.h"

#include "player/debugflags.h"
#include "engine/gfx/display.h"
#include "engine/platform/plat.h"
#include "engine/sys/winstate.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "shell/gamecursor.h"
#include "gui/widgets/screenroot.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyZero = 48;

bool gb_ModeSwitchPending = false;

void keyDown(int key, int lparam)
{
    // Alt is a bit of lparam, not a key of its own; Enter without it goes on to the root.
    if (key == kKeyEnter && (lparam & KEYDATA_ALT)) {
        gameRequestModeSwitch();
        return;
    }
    // No return here: the root still gets the zero key after the flags are reloaded.
    if (key == kKeyZero)
        ReloadDebugFlags();
    gb_RootWnd->OnKeyDown(key, lparam);
}

void mouseMove(int wparam, int lparam)
{
    SetGameCursorPos(lparam);
    gb_RootWnd->OnMouseMove(wparam, lparam);
}

} // namespace

void gameRouteMessage(int message, int wparam, int lparam)
{
    if (!gb_RootWnd)
        return;
    switch (message) {
    case MSG_NULL: break; // the pointer entered or left the window
    case MSG_KEYDOWN: keyDown(wparam, lparam); break;
    case MSG_KEYUP: gb_RootWnd->OnKeyUp(wparam, lparam); break;
    case MSG_CHAR: gb_RootWnd->OnChar(wparam, lparam); break;
    case MSG_MOUSEMOVE: mouseMove(wparam, lparam); break;
    default: break;
    }
    // Runs after the handlers have returned, so a window that asked for its deletion while
    // handling the message is not freed under its own call.
    uiFlushDeleted();
}

// Each request toggles once more, so two in one frame cancel out.
void gameRequestModeSwitch() { gb_ModeSwitchPending = !gb_ModeSwitchPending; }

bool gameModeSwitchPending() { return gb_ModeSwitchPending; }

void gameApplyPendingMode()
{
    if (!gb_ModeSwitchPending)
        return;
    gb_ModeSwitchPending = false;
    // The current state is inverted: full screen now gives 0, a window gives 1.
    grInit(1024, 768, 32, (sysIsFullScreen() & 1) ? 0 : 1, nullptr);
}
