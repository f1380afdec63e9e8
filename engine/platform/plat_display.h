#pragma once
// The presenter: shows a 16-bit RGB565 frame in the main window through an SDL renderer and one
// persistent streaming texture of the frame's size. Only the rectangle handed to each present is
// updated, so the rest keeps what was presented before. The frame's size is the renderer's
// logical size: 1:1 in a window of that size, letterboxed in desktop full screen.

#include <cstdint>
#include <vector>

// Creates the renderer and the texture for the main window; true when ready (also when already
// open with that size). False without a window or when SDL refuses.
bool platDisplayOpen(int width, int height);
bool platDisplayIsOpen();
// Frees texture and renderer (also done when the window goes).
void platDisplayClose();
// Waits for the vertical blank on each present while on (where the renderer can).
void platDisplaySetVSync(bool on);
bool platDisplayVSync();
// True when vsync is on and the renderer says its presents wait for the retrace (SDL's software
// renderer waits by sleeping to the refresh rate).
bool platDisplayPresentWaits();
// Refresh rate of the window's display in Hz; 0 when the driver does not tell (a virtual display).
int platDisplayRefreshHz();
// Copies the rectangle (x1, y1)-(x2, y2) (exclusive) of the frame into the texture, then presents
// the whole texture. The rectangle is cut to the frame; an empty one still presents.
void platDisplayPresent(const uint16_t* pixels, int pitchBytes, int x1, int y1, int x2, int y2);

// Tests: while on, every present first reads the rendered image back (RGB565, logical size).
void platDisplaySetReadBack(bool on);
// The last image read back; false when there is none.
bool platDisplayReadBackImage(std::vector<uint16_t>& pixels, int& width, int& height);
