/*
 * Holds the one window state and fills its settings from the profile and game.ini. Size, position
 * and the full-screen flag come as a group from one of the two, while the remaining settings are
 * read from game.ini each time.
 */
#include "engine/sys/winstate.h"

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/platform/plat.h"

namespace {

constexpr int kRange = 1048575;

int gameIniInt(const char* key) { return iniGetInt("game.ini", "main", key); }

int profileInt(const char* key)
{
    int v = 0;
    profileGetInt("main", key, v, -kRange, kRange, 0);
    return v;
}

} // namespace

sSysWindow& sysWindow()
{
    static sSysWindow w;
    return w;
}

void sysReadWindowSettings(sSysWindow& w)
{
    // log always comes from game.ini.
    platSetLogFlag(gameIniInt("log"));
    // xs picks the source for the whole group, so a saved position is not mixed with a size from
    // game.ini.
    w.mXs = profileInt("xs");
    if (w.mXs > 0) {
        w.mYs = profileInt("ys");
        w.mX = profileInt("x");
        w.mY = profileInt("y");
        platSetFullScreenFlag(profileInt("FullScreen"));
    } else {
        w.mXs = gameIniInt("xs");
        w.mYs = gameIniInt("ys");
        w.mX = gameIniInt("x");
        w.mY = gameIniInt("y");
        platSetFullScreenFlag(gameIniInt("FullScreen"));
    }
    w.mAlwaysActive = gameIniInt("AlwaysActive");
    w.mMinimize = gameIniInt("Minimize");
    w.mDebug = gameIniInt("debug");
}

int sysCentre(int pos, int screen, int size)
{
    // With screen 1920 and size 800, positions -1 and 1920 both give 560, while 1919 is kept.
    if (pos < 0 || pos >= screen)
        return (screen - size) / 2;
    return pos;
}

int sysIsFullScreen() { return platFullScreenFlag(); }

int sysIsDebug() { return sysWindow().mDebug; }

void sysSleep(int ms)
{
    // A negative value cast to uint32_t would become a very long wait.
    if (ms > 0)
        platSleep(static_cast<uint32_t>(ms));
}
