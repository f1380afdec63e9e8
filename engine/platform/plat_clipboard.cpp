/*
 * Hands text to and from SDL's clipboard, with null set as empty text and a failed read returned
 * as an empty string.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

bool platClipboardSet(const char* text) { return SDL_SetClipboardText(text ? text : "") == 0; }

std::string platClipboardGet()
{
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string out = text;
    SDL_free(text);
    return out;
}
