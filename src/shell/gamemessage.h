#pragma once
// The message hook's routing to the root window, and the full-screen switch that Alt+Enter asks
// for: it is applied at the end of the frame, never in the middle of event dispatch.

// Routes one message to the root (nothing without a root).
void gameRouteMessage(int message, int wparam, int lparam);

void gameRequestModeSwitch();
bool gameModeSwitchPending();
// Switches between window and full screen when a switch is pending.
void gameApplyPendingMode();
