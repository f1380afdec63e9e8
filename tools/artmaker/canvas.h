#pragma once
// A picture being drawn: premultiplied RGBA floats, composited with "over".

#include "color.h"

#include <vector>

class cCanvas {
public:
    cCanvas(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Composites a straight colour over the pixel with the given coverage (0..1).
    void Blend(int x, int y, sColor c, float coverage);
    // Straight colour of a pixel (transparent black when alpha is 0).
    sColor Get(int x, int y) const;
    void Clear(sColor c);
    // Draws another canvas over this one with its top-left corner at (x, y).
    void Paste(const cCanvas& src, int x, int y, float opacity = 1.0f);

    // Straight 8-bit B, G, R, A bytes of the whole canvas, top row first.
    std::vector<unsigned char> BGRA() const;

private:
    struct sPx {
        float r = 0, g = 0, b = 0, a = 0;
    };
    int mWidth;
    int mHeight;
    std::vector<sPx> mPx;
};
