#pragma once
// A 16-bit RGB565 off-screen surface in system memory: its pixels are addressable only while it
// is locked, as sprites expect of their surfaces.

#include <cstdint>
#include <vector>

class cSurface
{
public:
    cSurface(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // Bytes per row.
    int Pitch() const { return mWidth * 2; }

    uint16_t* Lock();
    void Unlock() { mLocked = false; }
    bool IsLocked() const { return mLocked; }
    // The pixels for presenting, locked or not.
    const uint16_t* Bits() const { return mPixels.data(); }

private:
    int mWidth;
    int mHeight;
    bool mLocked = false;
    std::vector<uint16_t> mPixels;
};
