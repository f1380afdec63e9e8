#pragma once
// Inner loops of the blitter: one per blend mode, chosen once per request.

#include "engine/gfx/blit.h"

#include <cstddef>
#include <cstdint>

// A request reduced to pointers and 16.16 steps; destination and source rows are already clipped.
struct sBlitJob {
    uint16_t* mDst = nullptr;        // first destination pixel written
    ptrdiff_t mDstRowStep = 0;       // pixels from one destination row to the next (negative mirrors)
    int mDstColStep = 1;             // 1, or -1 when mirrored horizontally
    int mCols = 0;
    int mRows = 0;
    const uint8_t* mSrc = nullptr;   // frame's first row; 16-bit pixels or 8-bit palette indexes
    ptrdiff_t mSrcPitch = 0;         // bytes per source row
    const uint8_t* mAlphaPlane = nullptr;
    ptrdiff_t mAlphaPitch = 0;
    const uint16_t* mPalette = nullptr;
    int32_t mU = 0;                  // source column << 16 at the first destination column
    int32_t mXStep = 0;
    int32_t mV = 0;                  // source row << 16 at the first destination row
    int32_t mYStep = 0;
    bool mTransparentBlack = false;
};

// Tests: off runs every row through the scalar loops, the reference the SIMD rows are checked
// against (the blended fill too); returns the previous setting.
bool blitSetSimd(bool on);
bool blitSimd();

// Runs the loop of an already simplified mode; false when the mode has none.
bool blitRun(const sBlitJob& job, sMaterial mode, uint32_t colour);
