#include "framework/clipboard.h"

#include <cstdio>

#include "engine/core/report.h"
#include "engine/platform/plat.h"

void clipboardPutText(const char* text)
{
    // the platform opens, empties, fills and closes the clipboard in one call
    const int isPut = platClipboardSet(text ? text : "") ? 1 : 0;
    ASSERT(isPut != 0);
}

void clipboardPutPoint(int a, int b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d\n%d", a, b);
    clipboardPutText(text);
}
