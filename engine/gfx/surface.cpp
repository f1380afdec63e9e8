/*
 * Gives a surface its zero-filled pixels and hands them out under a lock flag.
 */
#include "engine/gfx/surface.h"

#include <cstddef>

cSurface::cSurface(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, 0)
{
}

uint16_t* cSurface::Lock()
{
    mLocked = true;
    return mPixels.data();
}
