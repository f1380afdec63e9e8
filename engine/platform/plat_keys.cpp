/*
 * Translates SDL keycodes into Windows virtual-key numbers. Keys that form unbroken runs in both
 * numberings are computed by offset, the rest are looked up in a table, and 0 means the key has no
 * mapping.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

namespace {

struct sKeyPair {
    SDL_Keycode mSdl;
    int mVk;
};

// Keys whose virtual-key code is not a letter or digit of their own.
constexpr sKeyPair kKeys[] = {
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},          {SDLK_RETURN, 13},       {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},      {SDLK_LCTRL, 17},        {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         {SDLK_RALT, 18},        {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},       {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},        {SDLK_LEFT, 37},         {SDLK_UP, 38},
    {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},        {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},    {SDLK_KP_MINUS, 109},    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},   {SDLK_SEMICOLON, 186},  {SDLK_EQUALS, 187},      {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},     {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

} // namespace

int platVirtualKey(int32_t sdlKeycode)
{
    SDL_Keycode k = sdlKeycode;
    if (k >= SDLK_0 && k <= SDLK_9)
        return 48 + (k - SDLK_0);
    // SDL names letter keys by their lower-case character, while the result is the upper-case
    // code: 'c' (99) gives 65 + 2 = 67.
    if (k >= SDLK_a && k <= SDLK_z)
        return 65 + (k - SDLK_a);
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return 112 + (k - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and then 0, so 0 cannot share the range below; keypad 3 gives
    // 97 + 2 = 99.
    if (k == SDLK_KP_0)
        return 96;
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return 97 + (k - SDLK_KP_1);
    // Left and right modifiers share one number, as do both Enter keys, so the result cannot be
    // turned back into a single SDL key.
    for (const sKeyPair& p : kKeys)
        if (p.mSdl == k)
            return p.mVk;
    return 0;
}
