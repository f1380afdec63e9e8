#include "engine/core/errorbox.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/msgbox.h"

void ErrorMessageBox(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof(text), format ? format : "", args);
    va_end(args);
    if (n < 0)
        text[0] = 0;
    sysMessageBox(text, "Error", MSGBOX_ERROR);
}
