#pragma once
// RGB565 channel arithmetic shared by the blitter, the fill and line, the fonts and the triangles.

#include <cstdint>

constexpr uint16_t PX_RED = 0xF800;
constexpr uint16_t PX_GREEN = 0x07E0;
constexpr uint16_t PX_BLUE = 0x001F;

// Alpha thresholds of the blitter: at or below is skipped, at or above is a plain write.
constexpr int PX_SKIP_ALPHA = 15;
constexpr int PX_OPAQUE_ALPHA = 240;

// A 32-bit ARGB colour reduced to RGB565 with each channel kept in place.
inline uint16_t pxFromArgb(uint32_t argb)
{
    return static_cast<uint16_t>(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
}

inline int pxAlpha(uint32_t argb) { return static_cast<int>(argb >> 24); }

// Channels spread into 16-bit lanes of a 64-bit word so one multiply serves all three.
inline uint64_t pxSpread(uint32_t p)
{
    return (p & 0x001Fu) | (static_cast<uint64_t>(p & 0x07E0u) << 11) | (static_cast<uint64_t>(p & 0xF800u) << 21);
}

inline uint16_t pxPack(uint64_t w)
{
    return static_cast<uint16_t>((w & 0x1Fu) | ((w >> 11) & 0x07E0u) | ((w >> 21) & 0xF800u));
}

// blend(x, a) onto d: each channel d + (x - d) * a / 256, rounded down. The lanes stay positive
// because d * (256 - a) + x * a never borrows, and no channel's carry reaches its neighbour.
inline uint16_t pxBlend(uint16_t x, uint16_t d, int a)
{
    const uint64_t mix = pxSpread(x) * static_cast<uint64_t>(a) + pxSpread(d) * static_cast<uint64_t>(256 - a);
    return pxPack(mix >> 8);
}

// Multiplies by a colour through three small tables made once per request.
struct sPxMul {
    uint16_t mRed[32];
    uint16_t mGreen[64];
    uint16_t mBlue[32];

    explicit sPxMul(uint32_t argb)
    {
        const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        for (uint32_t i = 0; i < 32; ++i)
        {
            mRed[i] = static_cast<uint16_t>((((i << 11) * r) >> 8) & PX_RED);
            mBlue[i] = static_cast<uint16_t>(((i * b) >> 8) & PX_BLUE);
        }
        for (uint32_t i = 0; i < 64; ++i)
            mGreen[i] = static_cast<uint16_t>((((i << 5) * g) >> 8) & PX_GREEN);
    }

    uint16_t operator()(uint16_t s) const { return mRed[s >> 11] | mGreen[(s >> 5) & 0x3F] | mBlue[s & 0x1F]; }
};

// Channel-wise sum clamped to each channel's mask.
inline uint16_t pxAddSat(uint16_t a, uint16_t b)
{
    uint32_t r = static_cast<uint32_t>(a & PX_RED) + (b & PX_RED);
    uint32_t g = static_cast<uint32_t>(a & PX_GREEN) + (b & PX_GREEN);
    uint32_t bl = static_cast<uint32_t>(a & PX_BLUE) + (b & PX_BLUE);
    if (r > PX_RED)
        r = PX_RED;
    if (g > PX_GREEN)
        g = PX_GREEN;
    if (bl > PX_BLUE)
        bl = PX_BLUE;
    return static_cast<uint16_t>(r | g | bl);
}

// The additive family's plain add: drops the lowest bit of red and green of both operands.
inline uint16_t pxAddFast(uint16_t s, uint16_t d)
{
    const uint32_t sum = static_cast<uint32_t>(s & 0xF7DF) + (d & 0xF7DF);
    const uint32_t carries = sum & 0x10820;
    return static_cast<uint16_t>((sum | (carries - (carries >> 5))) & 0xFFFF);
}
