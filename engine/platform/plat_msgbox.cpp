#include "engine/platform/plat.h"

#include <SDL.h>

#include <string>

#include "engine/core/msgbox.h"
#include "engine/platform/plat_internal.h"

namespace {

Uint32 boxFlags(int kind)
{
    switch (kind) {
    case MSGBOX_ERROR: return SDL_MESSAGEBOX_ERROR;
    case MSGBOX_WARNING: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
    }
}
} // namespace

int platMessageBox(const char* text, const char* caption, int kind)
{
    std::string t = platInternalLatin1ToUtf8(text), c = platInternalLatin1ToUtf8(caption);
    // The main window as parent keeps the box in front of a full-screen window.
    return SDL_ShowSimpleMessageBox(boxFlags(kind), c.c_str(), t.c_str(), platInternalWindow()) == 0 ? 1 : 0;
}
