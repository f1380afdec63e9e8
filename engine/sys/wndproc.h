#pragma once
// The window procedure: the rules that turn platform events into game messages and window state.

#include "engine/platform/plat.h"

// Handles one event; true when it closed the window (the loop then ends).
bool sysWndProc(const sPlatEvent& ev);
// The close handling: keeps the last windowed outer position (unless in full screen) and ends the
// loop. The window itself is destroyed at shut-down.
void sysCloseWindow();
// The pointer position of the message being handled; keys give (KEY_POINT, KEY_POINT).
sPlatPoint sysMessagePoint();
// Becoming active or inactive, with the Minimize rule and the sound pause.
void sysActivate(bool active);
