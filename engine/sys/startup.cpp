#include "engine/sys/startup.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/core/profile.h"
#include "engine/gfx/trig.h"
#include "engine/platform/plat.h"
#include "engine/platform/plat_fs.h"
#include "engine/sys/cursor.h"
#include "engine/sys/framerest.h"
#include "engine/sys/gamehooks.h"
#include "engine/sys/joystick.h"
#include "engine/sys/startup_args.h"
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

// Empty when game.ini can start the game: a readable file with [main] and its name key (an empty
// name is the run without a window).
std::string gameIniProblem()
{
    std::string problem = platReadProblem(platResolvePath(kGameIni));
    if (problem.empty() && !iniHasSection(kGameIni, "main"))
        problem = "has no [main] section";
    else if (problem.empty() && !iniHasKey(kGameIni, "main", "name"))
        problem = "has no name key in its [main] section";
    return problem;
}

bool checkGameIni()
{
    const std::string problem = gameIniProblem();
    if (problem.empty())
        return true;
    const std::string what = platRootDir() + "/" + kGameIni + " " + problem;
    std::fprintf(stderr, "quarter: cannot start: %s\n", what.c_str());
    logPrintf("cannot start: %s\n", what.c_str());
    sysMessageBox(("The game cannot start: " + what + ".").c_str(), "Error", MSGBOX_ERROR);
    return false;
}

// A run that asked for no headless driver needs a display: without one SDL would fall back to a
// driver that shows nothing, and the game would run unseen, holding the single-instance lock.
bool refuseWithoutDisplay()
{
    std::fprintf(stderr, "quarter: no display to show the game on (DISPLAY and WAYLAND_DISPLAY are not set); "
                         "start it from a desktop session, or set SDL_VIDEODRIVER=dummy to run it without "
                         "a window\n");
    return false;
}

bool startPlatform(const sSysConfig& config, bool& started)
{
    started = false;
    if (!config.mHeadless && !platDisplayNamed())
        return refuseWithoutDisplay();
    started = platInit(config.mHeadless);
    if (config.mHeadless || (started && !platIsHeadless()))
        return true;
    const std::string why = started ? "no video driver shows a window" : platLastError();
    std::fprintf(stderr,
                 "quarter: the display cannot be opened (%s); set SDL_VIDEODRIVER=dummy to run the game "
                 "without a window\n",
                 why.c_str());
    return false;
}

// The run without a window: only the two outer hooks.
int runWithoutWindow()
{
    // Without a name there is no per-user folder: the log stays in the working folder.
    logSetFolder("");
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
    bool started = false;
    if (!startPlatform(config, started)) {
        release();
        return 1;
    }
    timerInit();
    grInitTrig();
    if (!checkGameIni()) {
        release();
        return 1;
    }
    readName(w);
    if (w.mName.empty())
        return runWithoutWindow();

    profileInitPath();
    // The lock comes before the first write into the profile folder, so a second start leaves the
    // running game's profile and log alone.
    std::string lockDir = config.mLockDir.empty() ? platLockDir(profileGetDir()) : config.mLockDir;
    ePlatLock lock = platInstanceLock(w.mName, lockDir);
    if (lock == PLAT_LOCK_OTHER) {
        // The running instance was asked to come to the front.
        release();
        return 0;
    }
    logSetFolder(profileGetDir());
    if (lock == PLAT_LOCK_FAILED)
        logPrintf("No single-instance lock in %s; running anyway.\n", lockDir.c_str());
    profileRemoveStaleTemps();

    profileSelect(kGameIni);
    sysReadWindowSettings(w);
    iniSetDebug(w.mDebug);
    centre(w);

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
    logHold();
    const sSysArgs args = sysParseArgs(argc, argv);
    sysSetArgs(args);
    if (args.mAction == SYS_ARGS_HELP) {
        std::fputs(sysUsage().c_str(), stdout);
        return 0;
    }
    if (args.mAction == SYS_ARGS_BAD) {
        std::fprintf(stderr, "quarter: %s\n\n%s", args.mProblem.c_str(), sysUsage().c_str());
        return 2;
    }
    if (!platEnterRoot(argc, argv)) {
        std::fprintf(stderr, "quarter: cannot enter the data folder %s\n", platFindRoot(argc, argv).c_str());
        return 1;
    }
    if (args.mAction == SYS_ARGS_VERSION) {
        std::printf("%s\n", sysVersionLine().c_str());
        return 0;
    }
    sSysConfig config;
    config.mHeadless = platDetectHeadless();
    config.mFrameCap = !config.mHeadless;
    return sysRun(config);
}
