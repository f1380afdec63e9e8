#pragma once
// Start-up, the frame loop and shut-down of the engine around the four game hooks.

#include <string>

struct sSysConfig {
    // Dummy drivers: the message box stays a recording sink.
    bool mHeadless = false;
    // Folder of the single-instance lock; empty takes $XDG_RUNTIME_DIR, else the profile folder.
    std::string mLockDir;
    // Rest between frames to the display's refresh rate, so an idle game does not spin a core.
    bool mFrameCap = true;
};

// Runs the whole program in the working folder; returns the exit code: 1 when a run that asked for
// no headless driver has no display, or game.ini is missing, unreadable or lacks [main] name
// (told on stderr, and for game.ini in the "Error" box), before the lock or the profile is touched.
int sysRun(const sSysConfig& config);
// The program's entry: reads the options (--help, --version; an unknown one prints the usage to
// stderr and returns 2), enters the data root (--root DIR, else the executable's folder when it
// holds game.ini, else the working folder), then sysRun.
int sysMain(int argc, char** argv);
// One loop turn at a time until the window closes (pump everything, then one frame).
void sysLoop(const sSysConfig& config);
