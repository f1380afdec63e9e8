/*
 * Routes each platform event to window activation, cursor handling or a game message. sysWndProc
 * stores the pointer position first, so code reached through gameMessage can ask sysMessagePoint
 * for it. Keys and mouse buttons travel as the same two messages, and only a close event makes the
 * result true.
 */
#include "engine/sys/wndproc.h"

#include "engine/sys/cursor.h"
#include "engine/sys/gamehooks.h"
#include "engine/sys/syshooks.h"
#include "engine/sys/typedring.h"
#include "engine/sys/winstate.h"

namespace {

sPlatPoint gb_MessagePoint{KEY_POINT, KEY_POINT};

void soundActive(int active)
{
    if (auto fn = sysHooks().mSndActivate)
        fn(active);
}

void send(int message, uint32_t wparam, int32_t lparam)
{
    gameMessage(message, static_cast<int>(wparam), static_cast<int>(lparam));
}

void onChar(const sPlatEvent& ev)
{
    // The character enters the ring before the words are tested, so the last letter of a word
    // starts the dump and is not sent to the game.
    sysTypedChar(static_cast<int>(ev.mWParam));
    const sSysHooks& hooks = sysHooks();
    if (sysTypedWord("grdbgout")) {
        if (hooks.mGrDBGOut)
            hooks.mGrDBGOut();
    } else if (sysTypedWord("snddbgout")) {
        if (hooks.mSndDBGOut)
            hooks.mSndDBGOut();
    } else if (ev.mWParam <= 255) {
        // The fonts are Latin-1: other code points only enter the typed ring.
        send(MSG_CHAR, ev.mWParam, ev.mLParam);
    }
}

void onClientEnter()
{
    sSysCursor& c = sysCursor();
    sysCursorRefresh();
    // Undoes only what onClientLeave did: mShownByFrame marks a cursor that was hidden and got
    // shown because the pointer left. A cursor that was visible anyway stays visible.
    if (c.mShownByFrame == 1) {
        sysShowCursor(0);
        c.mShownByFrame = 0;
    }
    send(MSG_NULL, 3, 1);
}

void onClientLeave()
{
    sSysCursor& c = sysCursor();
    if (c.mShown == 0) {
        sysShowCursor(1);
        c.mShownByFrame = 1;
    }
    send(MSG_NULL, 3, 0);
}

} // namespace

void sysActivate(bool active)
{
    sSysWindow& w = sysWindow();
    if (active) {
        w.mActive = 1;
        // -1 says that the window was minimised here; going back to 1 arms the rule for the next
        // deactivation. A setting of 0 passes through both branches unchanged.
        if (w.mMinimize < 0)
            w.mMinimize = 1;
        soundActive(1);
        return;
    }
    w.mActive = 0;
    // Events are queued, so minimising cannot re-activate us in the middle of this.
    if (w.mMinimize > 0) {
        platWindowMinimize();
        // A second deactivation before the window is active again finds -1 and does not minimise
        // it twice.
        w.mMinimize = -1;
    }
    soundActive(0);
}

void sysCloseWindow()
{
    sSysWindow& w = sysWindow();
    // In full screen mX and mY keep their values, so they do not pick up a full-screen position.
    if (!(platFullScreenFlag() & 1) && platWindowExists()) {
        sPlatPoint p = platWindowOuterPos();
        w.mX = p.mX;
        w.mY = p.mY;
    }
}

sPlatPoint sysMessagePoint() { return gb_MessagePoint; }

bool sysWndProc(const sPlatEvent& ev)
{
    gb_MessagePoint = {ev.mX, ev.mY};
    switch (ev.mKind) {
    case PLAT_EV_CLOSE: sysCloseWindow(); return true;
    case PLAT_EV_SIZE_INACTIVE: sysActivate(false); break;
    case PLAT_EV_SIZE_ACTIVE: sysActivate(true); break;
    case PLAT_EV_ACTIVATE:
        // Both 1 and 2 count as activation, anything else as deactivation. The state changes
        // before the message goes out, so the game already sees the new mActive.
        sysActivate(ev.mWParam == 1 || ev.mWParam == 2);
        send(MSG_ACTIVATEAPP, ev.mWParam, ev.mLParam);
        break;
    case PLAT_EV_CLIENT_ENTER: onClientEnter(); break;
    case PLAT_EV_CLIENT_LEAVE: onClientLeave(); break;
    case PLAT_EV_DISPLAY_CHANGE: sysCursorReload(); break;
    case PLAT_EV_KEY_DOWN: send(MSG_KEYDOWN, ev.mWParam, ev.mLParam); break;
    case PLAT_EV_KEY_UP: send(MSG_KEYUP, ev.mWParam, ev.mLParam); break;
    case PLAT_EV_CHAR: onChar(ev); break;
    case PLAT_EV_MOUSE_MOVE: send(MSG_MOUSEMOVE, ev.mWParam, ev.mLParam); break;
    // A button code arrives in the same argument as a key code.
    case PLAT_EV_BUTTON_DOWN: send(MSG_KEYDOWN, ev.mWParam, ev.mLParam); break;
    case PLAT_EV_BUTTON_UP: send(MSG_KEYUP, ev.mWParam, ev.mLParam); break;
    case PLAT_EV_WHEEL: send(MSG_MOUSEWHEEL, ev.mWParam, ev.mLParam); break;
    case PLAT_EV_RAISE:
        platWindowRestore();
        platWindowRaise();
        break;
    case PLAT_EV_NONE: break;
    }
    return false;
}
