#pragma once
// A coverage mask (0..1 per pixel) placed at an origin on the canvas, with the operations text and
// glyph pages need: dilation for outlines and painting through the mask.

#include "canvas.h"
#include "paint.h"

#include <vector>

class cMask {
public:
    // A mask of width x height pixels whose top-left pixel lies at (x0, y0) of the canvas.
    cMask(int width = 0, int height = 0, int x0 = 0, int y0 = 0)
        : mWidth(width), mHeight(height), mX0(x0), mY0(y0), mV(static_cast<size_t>(width) * height) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int X0() const { return mX0; }
    int Y0() const { return mY0; }
    // Value at local coordinates (0 outside).
    float At(int x, int y) const {
        return (x < 0 || y < 0 || x >= mWidth || y >= mHeight) ? 0.0f : mV[static_cast<size_t>(y) * mWidth + x];
    }
    void Max(int x, int y, float v) {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
        float& d = mV[static_cast<size_t>(y) * mWidth + x];
        if (v > d) d = v;
    }

    // The mask grown by a disc of the given radius (anti-aliased at its rim); same placement, so
    // leave a margin of at least the radius.
    cMask Dilated(float radius) const;
    // The mask moved on the canvas.
    cMask Moved(int dx, int dy) const;
    // Paints the mask onto the canvas at its origin with the paint (in canvas coordinates).
    void PaintOnto(cCanvas& c, const sPaint& paint, float opacity = 1.0f) const;

private:
    int mWidth, mHeight, mX0, mY0;
    std::vector<float> mV;
};
