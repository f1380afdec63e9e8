/*
 * Builds messages about faulty game data and shows them in a modal box; the sprite message gives
 * way to the missing-file message when the named file is itself absent.
 */
#include "engine/core/errorbox.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/file.h"
#include "engine/core/msgbox.h"

#include <set>
#include <string>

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

bool ErrorMissingFileBox(const char* file)
{
    static std::set<std::string> shown;
    // The set lives as long as the program; second is false for a name already in it. Null counts
    // as the empty name.
    if (!shown.insert(file ? file : "").second)
        return false;
    ErrorMessageBox("File \"%s\" not found!", file ? file : "");
    return true;
}

void ErrorMissingSpriteBox(const char* name, const char* file)
{
    if (file && file[0] && !fileExists(file)) {
        ErrorMissingFileBox(file);
        return;
    }
    ErrorMessageBox("Sprite \"%s\" in \"%s\" not found!", name ? name : "", file ? file : "");
}
