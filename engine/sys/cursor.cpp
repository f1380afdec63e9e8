/*
 * Keeps one shared cursor state in which mOwned decides whether the handle is freed or merely
 * forgotten. Setting a file stores its name, drops the old cursor, then loads and installs the new
 * one; refresh and reload replay that stored name.
 */
#include "engine/sys/cursor.h"

#include <cstdint>
#include <vector>

#include "engine/sys/syshooks.h"
#include "engine/sys/winstate.h"

namespace {

void dropCursor(sSysCursor& c)
{
    if (c.mOwned)
        platCursorFree(c.mCursor);
    c.mCursor = nullptr;
    c.mOwned = false;
}

PlatCursor loadCursor(const std::string& file)
{
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    if (!sysHookLoadImage(file.c_str(), argb, w, h))
        return nullptr;
    return platCursorFromImage(argb.data(), w, h, 0, 0);
}

} // namespace

sSysCursor& sysCursor()
{
    static sSysCursor c;
    return c;
}

void sysCursorInit()
{
    sSysCursor& c = sysCursor();
    dropCursor(c);
    c.mShown = 1;
    c.mShownByFrame = 0;
    c.mCursor = platCursorDefault();
    platCursorSet(c.mCursor);
}

void sysCursorDone()
{
    sSysCursor& c = sysCursor();
    // The arrow is put in place first, so the platform is not left using the cursor about to be
    // freed.
    if (c.mOwned)
        platCursorSet(platCursorDefault());
    dropCursor(c);
    c.mFile.clear();
}

void sysCursorRefresh()
{
    if (platCursorCurrent() != sysCursor().mCursor)
        sysCursorReload();
}

void sysCursorReload()
{
    sSysCursor& c = sysCursor();
    if (!c.mFile.empty()) {
        const std::string file = c.mFile; // sysSetCursorFile replaces c.mFile
        sysSetCursorFile(file.c_str());
    }
}

void sysSetCursorFile(const char* fileName)
{
    sSysCursor& c = sysCursor();
    // The name is kept even when loading fails, so a later reload tries again.
    c.mFile = fileName ? std::string(fileName).substr(0, SYS_NAME_MAX) : std::string();
    dropCursor(c);
    if (c.mFile.empty())
        return;
    // A file that fails to load leaves no cursor of ours.
    c.mCursor = loadCursor(c.mFile);
    c.mOwned = c.mCursor != nullptr;
    if (c.mCursor)
        platCursorSet(c.mCursor);
}

void sysSetCursorPos(int x, int y) { platWarpMouse(x, y); }

int sysShowCursor(int show)
{
    sSysCursor& c = sysCursor();
    // Compared as plain numbers: a repeated 1 returns 1 without a platform call, while 2 after 1
    // does reach it.
    if (show == c.mShown)
        return show;
    c.mShown = show;
    return platCursorShow(show != 0);
}
