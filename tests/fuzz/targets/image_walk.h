#pragma once
// What the image targets do with an image the reader accepted: every conversion the sprites use,
// at the image's size and at a smaller one that samples it.

#include <cstdint>
#include <vector>

#include "engine/gfx/image.h"

inline void fuzzWalkImage(cFileImage& img)
{
    const int w = img.mWidth, h = img.mHeight;
    if (w <= 0 || h <= 0 || w > IMG_MAX_SIZE || h > IMG_MAX_SIZE)
        return;
    const size_t pixels = static_cast<size_t>(w) * h;
    // Past a few million pixels the loops only take longer (seconds under the sanitizers), they
    // reach nothing new.
    if (pixels > (size_t(1) << 22))
        return;
    std::vector<uint16_t> rgb(pixels);
    std::vector<uint8_t> alpha(pixels);
    img.Convert(rgb.data(), 0, 2, w * 2, 5, 6, 5, 0, 11, 5, 0, 0, w, h);
    img.ExtractAlpha(alpha.data(), 0, 1, w, 8, 0, w, h);
    img.IsGrayScale();
    const int hw = w / 2 + 1, hh = h / 2 + 1;
    std::vector<uint16_t> half(static_cast<size_t>(hw) * hh);
    img.Convert(half.data(), 0, 2, hw * 2, 5, 6, 5, 0, 11, 5, 0, 0, hw, hh);
    img.Dither(5, 6, 5);
}
