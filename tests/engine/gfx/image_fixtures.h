#pragma once
// Small image files made inside the tests: TGAs written through cTGAImage::Save and JPEGs made
// with libjpeg's compressor.

#include "engine/core/file.h"
#include "engine/gfx/tga.h"
#include "support/jpeg_make.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct sRgba {
    uint8_t mR, mG, mB, mA;
};

// Rows of a w x h image in display order (top row first).
using tImageRows = std::vector<std::vector<sRgba>>;

// The stored bytes of one pixel of the given depth (8-bit: the red channel is the index/level).
inline void tgaAppendPixel(std::vector<uint8_t>& out, const sRgba& c, int bpp)
{
    switch (bpp) {
    case 8: out.push_back(c.mR); break;
    case 16: {
        int v = (c.mR >> 3) << 10 | (c.mG >> 3) << 5 | (c.mB >> 3);
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
        break;
    }
    default:
        out.push_back(c.mB);
        out.push_back(c.mG);
        out.push_back(c.mR);
        if (bpp == 32)
            out.push_back(c.mA);
        break;
    }
}

// Writes the image with Save, bottom row first or top row first; a colour map (blue, green, red
// per entry) makes it an 8-bit mapped file.
inline bool tgaWrite(const std::string& path, const tImageRows& rows, int bpp, bool topDown,
                     const std::vector<uint8_t>& mapBgr = {})
{
    int h = static_cast<int>(rows.size());
    int w = h ? static_cast<int>(rows[0].size()) : 0;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < h; ++i)
        for (const sRgba& c : rows[topDown ? i : h - 1 - i])
            tgaAppendPixel(pixels, c, bpp);
    cTGAImage img;
    if (!mapBgr.empty())
        img.SetColorMap(mapBgr.data(), static_cast<int>(mapBgr.size() / 3));
    return img.Save(path.c_str(), pixels.data(), bpp, w, topDown ? -h : h) == 0;
}

// A copy of bytes in a memAlloc buffer, as LoadFromMemory takes it.
inline char* memCopy(const std::vector<uint8_t>& bytes)
{
    char* p = static_cast<char*>(memAlloc(bytes.size() ? bytes.size() : 1));
    if (!bytes.empty())
        std::memcpy(p, bytes.data(), bytes.size());
    return p;
}
