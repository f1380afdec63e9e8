#pragma once
// The joystick: found once at window creation, polled once per loop turn into key messages.

#include <cstdint>
#include <vector>

#include "engine/platform/plat.h"

constexpr int JOY_KEY_BUTTON1 = 10;
constexpr int JOY_KEY_BUTTON2 = 11;
constexpr int JOY_KEY_BUTTON3 = 14;
constexpr int JOY_KEY_BUTTON4 = 15;
constexpr int JOY_KEY_RIGHT = 58;
constexpr int JOY_KEY_LEFT = 59;
constexpr int JOY_KEY_UP = 60;
constexpr int JOY_KEY_DOWN = 61;
constexpr int JOY_LPARAM_DOWN = 15;

// Half of the dead zone around the centre, as a fraction of half the travel: an analog stick's
// jitter around the centre must not repeat keys.
constexpr uint32_t JOY_DEAD_ZONE_DIVISOR = 4;

struct sJoyKey {
    int mMessage; // MSG_KEYDOWN or MSG_KEYUP
    int mKey;
    int mLParam;
    bool operator==(const sJoyKey&) const = default;
};

// -1 below the dead zone around minimum + half, 1 above it, 0 inside.
int joyZone(uint32_t pos, uint32_t minimum, uint32_t half);
// The key messages of one poll, in order: buttons 1, 2, 4, 8, then x (59/58), then y (60/61); on a
// side jump the old side's key up comes before the new side's key down.
std::vector<sJoyKey> joyStep(const sPlatJoyState& previous, const sPlatJoyState& current,
                             uint32_t xMin, uint32_t xMax);

// Finds joystick 0, else 1; false when there is none.
bool joyInit();
// Reads the joystick and sends its key messages through the window procedure.
void joyPoll();
// Marks the joystick as absent and closes it.
void joyDone();
// Platform joystick number, -1 when none.
int joyId();
