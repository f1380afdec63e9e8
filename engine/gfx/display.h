#pragma once
// The display: the 1024x768 RGB565 screen sprite every drawing goes into, the video mode and
// the presentation of the screen's clip rectangle in the window.

#include "engine/gfx/sprite.h"

#include <cstdint>

class cSurface;

constexpr uint32_t GR_SURFACE_SYSTEMMEMORY = 0x800;

// Creates the screen on the first call; later calls switch between windowed and full screen.
// Only the main window exists here: window must be null (reported otherwise, the main window is
// used).
void grInit(int width, int height, int bpp, int fullScreen, void* window = nullptr);
// Gives the main window the frame and size for a client area of width x height.
void grSetWindowSize(int width, int height, int fullScreen);
// A width x height RGB565 surface; null for a side of 0 or one past 32767 (sprite sizes are 16-bit).
cSurface* grCreateSurface(int width, int height, uint32_t caps);
// Presents the screen's clip rectangle 1:1; the rest of the window keeps its old content.
void grFlip();
// The screen sprite; null before the first grInit.
CSprite* grGetScreen();
// Stores the clip rectangle (x2, y2 exclusive); null is ignored. Users bound it by grClipRect.
CSprite* grSetClip(CSprite* sprite, int x1, int y1, int x2, int y2);
// Locks a surface sprite without pixel pointer: stores pointer and pitch.
void grSpriteLock(CSprite* sprite);
// Unlocks a locked surface sprite and clears its pixel pointer.
void grSpriteUnlock(CSprite* sprite);
// Destroys every sprite and leaves full screen.
void grDone();

struct sClipRect {
    int mX1 = 0;
    int mY1 = 0;
    int mX2 = 0;
    int mY2 = 0;
    bool IsEmpty() const { return mX2 <= mX1 || mY2 <= mY1; }
};

// The clip rectangle of a drawing destination cut to its pixel buffer (width x frame rows x
// height), so a wide clip can never lead a write outside it. Empty for null.
sClipRect grClipRect(const CSprite* sprite);
