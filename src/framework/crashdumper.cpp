/*
 * Arms the platform's crash writer with a dump path and a note path, and tells of a crash at the
 * next start. installCrashDumper takes the note left by an earlier run with the same dir and name
 * before it arms. writeCrashDump instead works in the running process, needs an armed dumper and
 * calls the callback at once. Both ways use the single gCallback, so a new install replaces the
 * earlier callback.
 */
#include "framework/crashdumper.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/platform/plat_crash.h"

namespace {

CrashCallback gCallback = nullptr;

struct sCrashNote {
    bool mWritten = false;
    int mSignal = 0;
    std::string mPath;
};

// Reads lines such as "written 1", "signal 11" and "path save/dump12.0.dmp". Other lines are
// ignored, and a note without a path counts as no note.
bool readNote(const std::string& file, sCrashNote& note)
{
    char* data = nullptr;
    const int size = fileLoad(file.c_str(), &data);
    if (size <= 0) {
        memFree(data);
        return false;
    }
    std::istringstream text(std::string(data, static_cast<size_t>(size)));
    memFree(data);
    std::string line;
    while (std::getline(text, line)) {
        // rfind with position 0 matches only at the line's start; the offsets 8, 7 and 5 are the
        // prefix lengths including the space.
        if (line.rfind("written ", 0) == 0)
            note.mWritten = line.compare(8, std::string::npos, "1") == 0;
        else if (line.rfind("signal ", 0) == 0)
            note.mSignal = std::atoi(line.c_str() + 7);
        else if (line.rfind("path ", 0) == 0)
            note.mPath = line.substr(5);
    }
    return !note.mPath.empty();
}

// The crash of an earlier run, told now that message boxes and the error log are safe to use.
void takePreviousCrash(const std::string& notePath)
{
    sCrashNote note;
    const bool found = readNote(notePath, note);
    // Removed even when unreadable, and before the callback runs, so a callback that never returns
    // does not meet the same note at the next start.
    std::remove(notePath.c_str()); // told once
    if (!found)
        return;
    logPrintf("crash in the previous run, signal %d, dump %s%s\n", note.mSignal, note.mPath.c_str(),
              note.mWritten ? "" : " (not written)");
    if (!note.mWritten)
        reportAssert("!\"CAN'T CREATE CRASH DUMP FILE\"", __FILE__, __LINE__);
    if (gCallback)
        gCallback(note.mPath.c_str());
}

std::string dumpBase(const char* dir, const char* name)
{
    // "save" and "12" give "save/dump12", from which come "save/dump12.0.dmp" and
    // "save/dump12.crash".
    return std::string(dir ? dir : "") + "/" + "dump" + (name ? name : "");
}

} // namespace

// Zero and negative values also give 0: 3 gives 2, -1 gives 0.
int crashDumpKind(int crash) { return (crash >= 1 && crash <= 3) ? crash - 1 : 0; }

std::string crashNotePath(const char* dir, const char* name) { return dumpBase(dir, name) + ".crash"; }

bool installCrashDumper(const char* dir, const char* name, int type, CrashCallback callback)
{
    if (type != PLAT_CRASH_WITH_MAP && type != PLAT_CRASH_FULL)
        type = PLAT_CRASH_PLAIN;
    const std::string path = dumpBase(dir, name) + ".0" + ".dmp";
    const std::string note = crashNotePath(dir, name);
    // the folder and the version text come from outside: a path that does not fit arms nothing
    if (path.size() >= PLAT_CRASH_PATH_SIZE || note.size() >= PLAT_CRASH_PATH_SIZE) {
        reportAssert("!\"CRASH DUMP PATH TOO LONG!\"", __FILE__, __LINE__);
        return false;
    }
    // The callback must be set before takePreviousCrash, which calls it. The old note is taken
    // before arming because the new setup uses the same note path.
    gCallback = callback;
    takePreviousCrash(note);
    sPlatCrashSetup setup;
    setup.mDumpPath = path.c_str();
    setup.mNotePath = note.c_str();
    setup.mVersion = name ? name : "";
    setup.mKind = type;
    if (!platCrashArm(setup)) {
        reportAssert("!\"CAN SET CRASH DUMPER!\"", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void uninstallCrashDumper()
{
    platCrashDisarm();
    gCallback = nullptr;
}

bool writeCrashDump(int signal)
{
    if (!platCrashArmed()) {
        reportAssert("!\"CAN SET CRASH DUMPER!\"", __FILE__, __LINE__);
        return false;
    }
    // Zero-filled, so the callback gets a terminated string even if no path is filled in.
    char path[PLAT_CRASH_PATH_SIZE] = {};
    const bool written = platCrashWriteDump(signal, false, path);
    if (!written)
        reportAssert("!\"CAN'T CREATE CRASH DUMP FILE\"", __FILE__, __LINE__);
    // Called after a failed write too; the return value alone tells the two cases apart.
    if (gCallback)
        gCallback(path);
    return written;
}

std::string crashDumpPath() { return platCrashArmed() ? std::string(platCrashDumpPath()) : std::string(); }

void sendCrashMail(const char* address, const char* noteText, const char* dumpPath)
{
    if (!dumpPath || dumpPath[0] == 0)
        return;
    (void)noteText;
    logPrintf("crash dump %s: no mail transport here; it may be sent to %s\n", dumpPath, address ? address : "");
}
