#pragma once
// The high-resolution timer over the platform's (injectable) performance counter.

void timerInit();
// Milliseconds since timerInit.
float timerGetTime();
// Milliseconds since the previous call (or since timerInit); only the frame hook calls it.
float timerGetDelta();
