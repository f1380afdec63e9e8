#pragma once
// The engine's window settings and state, shared by start-up, the loop and the window procedure.
// FullScreen and log live in the platform layer (platFullScreenFlag, platLogFlag) because the display
// and the sprite registry below this library read them.

#include <string>

constexpr int SYS_NAME_MAX = 1023;

struct sSysWindow {
    std::string mName; // game.ini [main] name, at most 1023 characters; empty = no window
    int mX = 0;
    int mY = 0;
    int mXs = 0;
    int mYs = 0;
    int mAlwaysActive = 0;
    int mMinimize = 0; // > 0 minimise on deactivation, -1 after minimising itself
    int mDebug = 0;
    int mActive = 1;
};

sSysWindow& sysWindow();

// The window's settings as read at start-up: from the profile when it holds xs > 0, else game.ini.
void sysReadWindowSettings(sSysWindow& w);
// A position outside 0..screen-1 is centred: (screen - size) / 2, truncated toward zero.
int sysCentre(int pos, int screen, int size);

int sysIsFullScreen();
int sysIsDebug();
void sysSleep(int ms);
