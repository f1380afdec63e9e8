#pragma once
// The platform layer: every call into SDL2 and POSIX made by the engine goes through here (and through
// plat_display.h, plat_audio.h and plat_fs.h). Game messages keep their classic numbers and packing.

#include <cstdint>
#include <string>

// ---- Start and end ----

// Starts SDL (video, events, joystick) with our hints, and ignores SIGXFSZ (a write past the file-size
// limit then fails as a short write). Headless runs (SDL's dummy or offscreen video driver) keep the
// recording message-box sink; otherwise the real SDL box is installed as the sink.
bool platInit(bool headless);
// Closes the joystick, the window and SDL; safe to call more than once.
void platQuit();
bool platIsHeadless();
// True when SDL_VIDEODRIVER asks for the dummy or offscreen driver.
bool platDetectHeadless();
// True when the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a video driver.
bool platDisplayNamed();
// SDL's text for the last failure.
std::string platLastError();

// ---- Data root ----

// The folder the game reads its relative names from: the value of "--root DIR" when given, else the
// executable's folder when it holds game.ini, else the working folder. Empty when none applies.
std::string platFindRoot(int argc, char** argv);
// Changes the working folder to the root found by platFindRoot; false when the change fails.
bool platEnterRoot(int argc, char** argv);
// The absolute working folder after platEnterRoot.
std::string platRootDir();

// ---- Clock and sleep (injectable) ----

int64_t platCounter();
int64_t platCounterFreq();
// Blocks the thread, or, with the fake clock on, only advances the fake counter by ms.
void platSleep(uint32_t ms);
// Fake clock for tests: while on, platCounter returns a counter moved only by platFakeClockAdvance and
// platSleep, at the given frequency; off returns to the real performance counter.
void platSetFakeClock(bool on, int64_t freq = 1000000);
void platFakeClockAdvanceMs(double ms);
// Milliseconds slept through platSleep since the fake clock was switched on.
uint64_t platFakeSleptMs();

// Local calendar time for log headers.
struct sPlatLocalTime {
    int mDay, mMonth, mYear, mHour, mMinute, mSecond;
};
sPlatLocalTime platLocalTime();

// ---- Window ----

struct sPlatSize {
    int mW = 0;
    int mH = 0;
};
struct sPlatPoint {
    int mX = 0;
    int mY = 0;
};

// Size of the desktop of display 0 (the dummy driver reports 1024x768).
sPlatSize platDesktopSize();
// Creates the one main window, not resizable: title in Latin-1 (converted to UTF-8), outer top-left at
// (outerX, outerY), client area clientW x clientH; full screen is borderless desktop full screen.
bool platWindowCreate(const char* titleLatin1, int outerX, int outerY, int clientW, int clientH,
                      bool fullScreen);
void platWindowDestroy();
bool platWindowExists();
// Switches the window between windowed (bordered, client w x h, centred when asked) and full screen
// (desktop full screen; w x h becomes the logical size reported by platWindowClientSize).
void platWindowSetMode(int w, int h, bool fullScreen, bool centre);
bool platWindowIsFullScreen();
// Outer top-left corner (client position minus the frame borders).
sPlatPoint platWindowOuterPos();
// Client size; in full screen the logical size of the last platWindowSetMode.
sPlatSize platWindowClientSize();
// Outer size of a client area of w x h with the current frame.
sPlatSize platWindowOuterSize(int w, int h);
void platWindowMoveOuter(int x, int y);
void platWindowMinimize();
void platWindowRestore();
void platWindowRaise();
// Sets the window icon from 32-bit ARGB pixels (w x h, rows packed).
void platWindowSetIcon(const uint32_t* argb, int w, int h);
// The window title as UTF-8 (empty without a window).
std::string platWindowTitle();

// ---- Events ----

// Game message numbers and flags.
constexpr int MSG_NULL = 0;
constexpr int MSG_ACTIVATEAPP = 28;
constexpr int MSG_KEYDOWN = 256;
constexpr int MSG_KEYUP = 257;
constexpr int MSG_CHAR = 258;
constexpr int MSG_MOUSEMOVE = 512;
constexpr int MSG_MOUSEWHEEL = 522;

constexpr uint32_t MK_LBUTTON = 0x1;
constexpr uint32_t MK_RBUTTON = 0x2;
constexpr uint32_t MK_SHIFT = 0x4;
constexpr uint32_t MK_CONTROL = 0x8;
constexpr uint32_t MK_MBUTTON = 0x10;

// Points pack as signed 16-bit halves: x low, y high.
constexpr int32_t platPackPoint(int x, int y)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(x)) |
                                (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}
constexpr int platPointX(int32_t lparam) { return static_cast<int16_t>(lparam & 0xFFFF); }
constexpr int platPointY(int32_t lparam)
{
    return static_cast<int16_t>((static_cast<uint32_t>(lparam) >> 16) & 0xFFFF);
}

// Keys carry no pointer position, yet the game unpacks every key message's lparam as a point for
// its hit tests. So key and character messages carry the off-screen point (KEY_POINT, KEY_POINT);
// the key flags live in its high half, where they keep y far off-screen.
constexpr int KEY_POINT = -32768;
constexpr int32_t KEYDATA_NOPOINT = platPackPoint(KEY_POINT, KEY_POINT);
constexpr int32_t KEYDATA_ALT = 1 << 29;     // Alt held
constexpr int32_t KEYDATA_REPEAT = 1 << 30;  // the key was down before: auto-repeat, and every key up
constexpr int32_t KEYDATA_UP = static_cast<int32_t>(0x80000000u); // part of KEYDATA_NOPOINT

enum ePlatEvent {
    PLAT_EV_NONE = 0,
    PLAT_EV_CLOSE,          // quit or window close: the window is to be destroyed
    PLAT_EV_SIZE_INACTIVE,  // minimised or hidden
    PLAT_EV_SIZE_ACTIVE,    // restored, maximised, resized or shown
    PLAT_EV_ACTIVATE,       // focus: wparam 1 gained, 0 lost
    PLAT_EV_CLIENT_ENTER,   // the pointer entered the client area
    PLAT_EV_CLIENT_LEAVE,   // the pointer left it (towards the frame)
    PLAT_EV_DISPLAY_CHANGE, // display mode or layout changed
    PLAT_EV_KEY_DOWN,       // wparam virtual key, lparam key data
    PLAT_EV_KEY_UP,
    PLAT_EV_CHAR,           // wparam Unicode code point (may be above 255), lparam key data
    PLAT_EV_MOUSE_MOVE,     // wparam MK_ flags, lparam packed point
    PLAT_EV_BUTTON_DOWN,    // wparam 1 left, 2 right, 4 middle; lparam packed point
    PLAT_EV_BUTTON_UP,
    PLAT_EV_WHEEL,          // wparam (delta * 120) << 16, lparam packed point
    PLAT_EV_RAISE,          // a second instance asked us to come to the front
};

struct sPlatEvent {
    ePlatEvent mKind = PLAT_EV_NONE;
    uint32_t mWParam = 0;
    int32_t mLParam = 0;
    // The point of mouse events and, for keys, KEY_POINT.
    int mX = 0;
    int mY = 0;
};

// Takes the next translated event without blocking; false when none is waiting.
bool platPollEvent(sPlatEvent& ev);
// Blocks until at least one event is waiting (calls the wait hook first when one is set).
void platWaitEvent();
// Tests: called by platWaitEvent before it blocks, so a test can push events or move the fake clock.
using PlatWaitHook = void (*)();
void platSetWaitHook(PlatWaitHook hook);
// Pushes an SDL quit event (the loop's way of ending from outside).
void platPostQuit();

// The virtual-key code of an SDL keycode (0 when it has none).
int platVirtualKey(int32_t sdlKeycode);

// ---- Cursor ----

using PlatCursor = void*;

// Show-cursor counter: shows on true, hides on false, returns the new count (shown while >= 0).
int platCursorShow(bool show);
// A colour cursor from 32-bit ARGB pixels; null on failure.
PlatCursor platCursorFromImage(const uint32_t* argb, int w, int h, int hotX, int hotY);
PlatCursor platCursorDefault();
void platCursorSet(PlatCursor c);
PlatCursor platCursorCurrent();
// Frees a cursor made by platCursorFromImage (the default cursor is never freed).
void platCursorFree(PlatCursor c);
// Moves the pointer to client (logical) coordinates of the main window.
void platWarpMouse(int x, int y);

// ---- Clipboard ----

bool platClipboardSet(const char* text);
std::string platClipboardGet();

// ---- Message box ----

// A modal box over the main window when there is one; returns 1 (OK), or 0 when no box could be
// shown (no display to show it on).
int platMessageBox(const char* text, const char* caption, int kind);

// ---- Joystick ----

struct sPlatJoyState {
    uint32_t mX = 0; // axes mapped to 0..65535
    uint32_t mY = 0;
    uint32_t mZ = 0;
    uint32_t mButtons = 0; // buttons 0..3 as bits 1, 2, 4, 8
};

int platJoyCount();
// Opens joystick i (0 or 1) and reads its position; false when it cannot.
bool platJoyOpen(int i, sPlatJoyState& first);
bool platJoyRead(int i, sPlatJoyState& state);
void platJoyCaps(int i, uint32_t& xMin, uint32_t& xMax);
void platJoyClose();

// ---- Single instance ----

enum ePlatLock {
    PLAT_LOCK_ACQUIRED = 0, // we are the only instance
    PLAT_LOCK_OTHER,        // another instance holds it and was asked to come to the front
    PLAT_LOCK_FAILED,       // no lock could be made; run anyway
};

// Takes the lock named from the window name in folder dir (made when missing). While held, a
// SIGUSR1 from a later instance makes platPollEvent deliver PLAT_EV_RAISE.
ePlatLock platInstanceLock(const std::string& name, const std::string& dir);
void platInstanceUnlock();
// The default lock folder: $XDG_RUNTIME_DIR, else the given fallback.
std::string platLockDir(const std::string& fallback);
// True once since a later instance signalled us.
bool platBringToFrontRequested();

// ---- Engine flags read below engine/sys ----

// game.ini [main] FullScreen (bit 0 = full screen), set at start-up and rewritten by the display when
// it switches mode; sysIsFullScreen reads it.
int platFullScreenFlag();
void platSetFullScreenFlag(int flag);
// game.ini [main] log, read by the sprite registry dumps.
int platLogFlag();
void platSetLogFlag(int flag);

// ---- Threads ----

// Best effort: time-critical priority for the calling thread (refused without privileges).
void platThreadBoost();
