/*
 * Polls up to two SDL joysticks whose handles stay open in a slot array between calls. platJoyOpen
 * fills a slot and returns a first reading, platJoyRead refreshes a slot that is already open, and
 * platJoyClose empties both, which has to happen before SDL shuts down if the handles are to be
 * closed.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

namespace {

SDL_Joystick* gb_Joys[2] = {nullptr, nullptr};

uint32_t axis(SDL_Joystick* j, int a)
{
    if (a >= SDL_JoystickNumAxes(j))
        return 32768; // an axis the stick lacks rests in the middle
    // Shifts SDL's signed range to the unsigned one platJoyCaps reports: -32768 gives 0, 0 gives
    // 32768 and 32767 gives 65535.
    return static_cast<uint32_t>(static_cast<int>(SDL_JoystickGetAxis(j, a)) + 32768);
}

void readState(SDL_Joystick* j, sPlatJoyState& s)
{
    s.mX = axis(j, 0);
    s.mY = axis(j, 1);
    s.mZ = axis(j, 2);
    s.mButtons = 0;
    int n = SDL_JoystickNumButtons(j);
    for (int b = 0; b < 4 && b < n; ++b)
        if (SDL_JoystickGetButton(j, b))
            s.mButtons |= 1u << b;
}

bool validIndex(int i) { return i >= 0 && i < 2; }

} // namespace

int platJoyCount() { return SDL_WasInit(SDL_INIT_JOYSTICK) ? SDL_NumJoysticks() : 0; }

bool platJoyOpen(int i, sPlatJoyState& first)
{
    if (!validIndex(i) || i >= platJoyCount())
        return false;
    // Opening a filled slot again reuses its handle, so one close per slot is enough.
    if (!gb_Joys[i])
        gb_Joys[i] = SDL_JoystickOpen(i);
    if (!gb_Joys[i])
        return false;
    SDL_JoystickUpdate();
    readState(gb_Joys[i], first);
    return true;
}

bool platJoyRead(int i, sPlatJoyState& state)
{
    if (!validIndex(i) || !gb_Joys[i] || !SDL_JoystickGetAttached(gb_Joys[i]))
        return false;
    SDL_JoystickUpdate();
    readState(gb_Joys[i], state);
    return true;
}

void platJoyCaps(int, uint32_t& xMin, uint32_t& xMax)
{
    xMin = 0;
    xMax = 65535;
}

void platJoyClose()
{
    for (SDL_Joystick*& j : gb_Joys) {
        // Once the joystick subsystem is down the handles are no longer valid, so they are only
        // forgotten.
        if (j && SDL_WasInit(SDL_INIT_JOYSTICK))
            SDL_JoystickClose(j);
        j = nullptr;
    }
}
