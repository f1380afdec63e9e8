#include "engine/sys/startup.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/core/profile.h"
#include "engine/gfx/trig.h"
#include "engine/platform/plat.h"
#include "engine/sys/cursor.h"
#include "engine/sys/framerest.h"
#include "engine/sys/gamehooks.h"
#include "engine/sys/joystick.h"
#include "engine/sys/timer.h"
#include "engine/sys/winstate.h"
#include "engine/sys/wndproc.h"

namespace {

constexpr const char* kGameIni = "game.ini";

void readName(sSysWindow& w)
{
    w.mName = iniGetString(kGameIni, "main", "name");
    if (w.mName.size() > static_cast<size_t>(SYS_NAME_MAX))
        w.mName.resize(SYS_NAME_MAX);
}

void centre(sSysWindow& w)
{
    sPlatSize screen = platDesktopSize();
    w.mX = sysCentre(w.mX, screen.mW, w.mXs);
    w.mY = sysCentre(w.mY, screen.mH, w.mYs);
}

void saveWindowState(const sSysWindow& w)
{
    profileSelect(kGameIni);
    profileSetInt("main", "FullScreen", platFullScreenFlag());
    profileSetInt("main", "x", w.mX);
    profileSetInt("main", "y", w.mY);
    profileSetInt("main", "xs", w.mXs);
    profileSetInt("main", "ys", w.mYs);
}

bool createWindow(const sSysWindow& w, bool started)
{
    if (!started || !platWindowCreate(w.mName.c_str(), w.mX, w.mY, w.mXs, w.mYs, platFullScreenFlag() & 1)) {
        logPrintf("The main window could not be created.\n");
        sysMessageBox("The main window could not be created.", "Error", MSGBOX_ERROR);
        return false;
    }
    sysCursorInit();
    joyInit();
    return true;
}

// Every way out of the run ends here: unsaved settings go to disk, then the platform stops.
void release()
{
    iniFreeAll();
    platQuit();
}

// The run without a window: only the two outer hooks.
int runWithoutWindow()
{
    gameInit();
    gameDone();
    release();
    return 0;
}

void shutDown(const sSysWindow& w)
{
    gameDone();
    joyDone();
    saveWindowState(w);
    platWindowDestroy();
    sysCursorDone();
    platInstanceUnlock();
    release();
}

void frameCap(int64_t start) { sysFrameRest().Rest(start); }

} // namespace

void sysLoop(const sSysConfig& config)
{
    sSysWindow& w = sysWindow();
    for (;;) {
        sPlatEvent ev;
        if (platPollEvent(ev)) {
            if (sysWndProc(ev))
                return;
            continue;
        }
        if (!w.mActive) {
            if (!w.mAlwaysActive) {
                platWaitEvent();
                continue;
            }
            platSleep(100);
        }
        joyPoll();
        int64_t start = platCounter();
        if (gameFrame() != 0) {
            sysCloseWindow();
            return;
        }
        if (config.mFrameCap)
            frameCap(start);
    }
}

int sysRun(const sSysConfig& config)
{
    sSysWindow& w = sysWindow();
    w = sSysWindow{};
    bool started = platInit(config.mHeadless);
    timerInit();
    grInitTrig();
    readName(w);
    if (w.mName.empty())
        return runWithoutWindow();

    profileInitPath();
    profileSelect(kGameIni);
    sysReadWindowSettings(w);
    iniSetDebug(w.mDebug);
    centre(w);

    std::string lockDir = config.mLockDir.empty() ? platLockDir(profileGetDir()) : config.mLockDir;
    ePlatLock lock = platInstanceLock(w.mName, lockDir);
    if (lock == PLAT_LOCK_OTHER) {
        // The running instance was asked to come to the front.
        release();
        return 0;
    }
    if (lock == PLAT_LOCK_FAILED)
        logPrintf("No single-instance lock in %s; running anyway.\n", lockDir.c_str());

    if (!createWindow(w, started)) {
        platInstanceUnlock();
        release();
        return 1;
    }
    gameInit();
    sysLoop(config);
    shutDown(w);
    return 0;
}

int sysMain(int argc, char** argv)
{
    if (!platEnterRoot(argc, argv)) {
        std::fprintf(stderr, "Cannot enter the data folder %s\n", platFindRoot(argc, argv).c_str());
        return 1;
    }
    sSysConfig config;
    config.mHeadless = platDetectHeadless();
    config.mFrameCap = !config.mHeadless;
    return sysRun(config);
}
