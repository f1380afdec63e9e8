#pragma once
// A colour as four bytes in memory order blue, green, red, alpha; as one 32-bit value 0xAARRGGBB,
// the form the drawing calls take.

#include <cstdint>

struct sColor {
    uint8_t mBlue = 0;
    uint8_t mGreen = 0;
    uint8_t mRed = 0;
    uint8_t mAlpha = 0;

    sColor() = default;
    // Each channel is stored as one byte; a value above 255 becomes 255 (and below 0 becomes 0).
    sColor(int red, int green, int blue, int alpha)
        : mBlue(clampByte(blue)), mGreen(clampByte(green)), mRed(clampByte(red)), mAlpha(clampByte(alpha))
    {
    }
    explicit sColor(uint32_t argb)
        : mBlue(static_cast<uint8_t>(argb)), mGreen(static_cast<uint8_t>(argb >> 8)),
          mRed(static_cast<uint8_t>(argb >> 16)), mAlpha(static_cast<uint8_t>(argb >> 24))
    {
    }

    uint32_t Argb() const
    {
        return static_cast<uint32_t>(mBlue) | static_cast<uint32_t>(mGreen) << 8 |
               static_cast<uint32_t>(mRed) << 16 | static_cast<uint32_t>(mAlpha) << 24;
    }

    bool operator==(const sColor&) const = default;

private:
    static uint8_t clampByte(int v) { return static_cast<uint8_t>(v > 255 ? 255 : (v < 0 ? 0 : v)); }
};

static_assert(sizeof(sColor) == 4, "sColor is read and written as one 32-bit value");
