#pragma once
// Reference channel arithmetic for the drawing tests, written from the formulas one channel at a
// time (not from the engine's packed loops).

#include <algorithm>
#include <cstdint>

constexpr int kMasks[3] = {0xF800, 0x07E0, 0x001F};

inline int byteOf(uint32_t v, int i) { return static_cast<int>((v >> (8 * i)) & 0xFF); }

inline uint16_t refRgb565(uint32_t colour)
{
    return static_cast<uint16_t>(((byteOf(colour, 2) & 0xF8) << 8) | ((byteOf(colour, 1) & 0xFC) << 3) |
                                 (byteOf(colour, 0) >> 3));
}

// blend(x, a) onto d: d + ((x - d) * a >> 8) per channel, each masked before they are combined.
inline uint16_t refBlend(uint16_t x, uint16_t d, int a)
{
    int out = 0;
    for (int m : kMasks)
    {
        const int diff = (x & m) - (d & m);
        out |= ((d & m) + (((diff * a) >> 8) & m)) & m;
    }
    return static_cast<uint16_t>(out);
}

// mul(s): each channel times the colour's byte / 256.
inline uint16_t refMul(uint16_t s, uint32_t colour)
{
    const int r = ((s & 0xF800) * byteOf(colour, 2) >> 8) & 0xF800;
    const int g = ((s & 0x07E0) * byteOf(colour, 1) >> 8) & 0x07E0;
    const int b = ((s & 0x001F) * byteOf(colour, 0) >> 8) & 0x001F;
    return static_cast<uint16_t>(r | g | b);
}

// Channel-wise sum of three values, each channel clamped to its mask.
inline uint16_t refSum(uint16_t a, uint16_t b, uint16_t c)
{
    int out = 0;
    for (int m : kMasks)
        out |= std::min((a & m) + (b & m) + (c & m), m);
    return static_cast<uint16_t>(out);
}
