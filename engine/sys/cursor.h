#pragma once
// The system cursor: the current cursor, a cursor loaded from a file, and the shown state.

#include <string>

#include "engine/platform/plat.h"

struct sSysCursor {
    std::string mFile;          // the file of sysSetCursorFile, at most 1023 characters
    PlatCursor mCursor = nullptr; // the current cursor
    bool mOwned = false;          // made from a file (else the system arrow)
    int mShown = 1;
    int mShownByFrame = 0;
};

sSysCursor& sysCursor();

// Makes the system arrow the current cursor.
void sysCursorInit();
// Frees the current cursor and clears it.
void sysCursorDone();
// Reloads the cursor file when someone replaced our cursor (the pointer entered the client area).
void sysCursorRefresh();
// Loads the cursor file again, if there is one (a display change may have dropped the cursor).
void sysCursorReload();

void sysSetCursorFile(const char* fileName);
void sysSetCursorPos(int x, int y);
// Calls the platform only when show differs from the last request; returns its counter then.
int sysShowCursor(int show);
