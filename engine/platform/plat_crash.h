#pragma once
// Fatal-signal dumps. Armed, handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT run on an
// alternate stack, do only async-signal-safe work (open, write, backtrace_symbols_fd, close), write
// a text dump and a note of it, then re-raise the signal with its default action. Whatever needs
// more (a message box, the error log) happens at the next start, from the note.

#include <cstddef>

// Longest dump path with its terminator.
constexpr size_t PLAT_CRASH_PATH_SIZE = 260;

// What a dump holds beyond signal, fault address, version and backtrace.
enum ePlatCrashKind {
    PLAT_CRASH_PLAIN = 0,
    PLAT_CRASH_WITH_MAP = 1,  // + the process's memory map
    PLAT_CRASH_FULL = 2,      // + the memory map, and the core-file limit raised for a full core
};

struct sPlatCrashSetup {
    const char* mDumpPath = nullptr; // ends in "<digit>.dmp"; the digit is tried from its value to 9
    const char* mNotePath = nullptr; // replaced after each crash: "written 0|1", "signal N", "path P"
    const char* mVersion = nullptr;
    int mKind = PLAT_CRASH_PLAIN;
};

// Copies the setup and installs the handlers; false (nothing installed) when a path is empty,
// does not fit PLAT_CRASH_PATH_SIZE or does not end in a digit and ".dmp", or the system refuses.
bool platCrashArm(const sPlatCrashSetup& setup);
// Restores the handlers that were in place before platCrashArm.
void platCrashDisarm();
bool platCrashArmed();

// Writes a dump for the signal at the current path, trying the digit up to '9' (it stays where it
// ended for later dumps of the run); true when one was written. The path tried last is copied to
// lastPath (PLAT_CRASH_PATH_SIZE bytes) when given. With writeNote the note file is replaced too.
// Async-signal-safe; the handlers call it with writeNote set.
bool platCrashWriteDump(int signal, bool writeNote, char* lastPath);

// The current dump path (the digit as it stands).
const char* platCrashDumpPath();
