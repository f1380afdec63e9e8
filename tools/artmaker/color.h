#pragma once
// Colours of the drawing library: straight (not premultiplied) RGBA floats in 0..1.

#include <algorithm>
#include <cstdint>

struct sColor {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with full alpha, or with the given alpha.
constexpr sColor rgb(uint32_t hex, float a = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a};
}

inline sColor withAlpha(sColor c, float a) { return {c.r, c.g, c.b, a}; }

inline sColor mix(sColor x, sColor y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Multiplies the colour (not the alpha) by f: f < 1 darkens, f > 1 lightens towards white.
inline sColor shade(sColor c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
