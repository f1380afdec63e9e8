#include "engine/core/errorbox.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/msgbox.h"

void ErrorMessageBox(const char* format, ...)
{
    char text[256] = {};
    if (format) {
        va_list args;
        va_start(args, format);
        if (std::vsnprintf(text, sizeof(text), format, args) < 0)
            text[0] = 0;
        va_end(args);
    }
    sysMessageBox(text, "Error", MSGBOX_ERROR);
}
