#pragma once
// The one palette and the one light of the whole game's art. New pictures take their colours from
// here and shade their faces with faceLight, so that everything drawn later fits together.

#include "color.h"

namespace pal {
// Neutrals.
constexpr sColor ink = rgb(0x2A2233);        // outlines and the darkest shadows (never near-black)
constexpr sColor shadow = rgb(0x1E1A26, 0.45f);  // soft drop shadows
constexpr sColor white = rgb(0xFFFDF6);
constexpr sColor cream = rgb(0xFFF1D0);
constexpr sColor gray = rgb(0x9A96A6);
constexpr sColor grayDark = rgb(0x5E5A6B);
// Warm accents.
constexpr sColor gold = rgb(0xFFC933);
constexpr sColor goldDark = rgb(0xC98A12);
constexpr sColor orange = rgb(0xF28C28);
constexpr sColor red = rgb(0xE04848);
constexpr sColor redDark = rgb(0x9E2A35);
constexpr sColor pink = rgb(0xF58CB0);
// Cool accents.
constexpr sColor sky = rgb(0x7CC8F2);
constexpr sColor blue = rgb(0x3A7BD5);
constexpr sColor blueDark = rgb(0x24498C);
constexpr sColor teal = rgb(0x35B8A6);
constexpr sColor green = rgb(0x6CC24A);
constexpr sColor greenDark = rgb(0x3C7F32);
constexpr sColor purple = rgb(0x8A5CC7);
// Materials of the quarter.
constexpr sColor grass = rgb(0x8CCB5E);
constexpr sColor road = rgb(0x8E8C96);
constexpr sColor brick = rgb(0xD4775A);
constexpr sColor plaster = rgb(0xF3E2C4);
constexpr sColor roofTile = rgb(0xC8553D);
constexpr sColor glass = rgb(0xA9DDF5);
constexpr sColor wood = rgb(0xB07A4A);
}  // namespace pal

// The sun stands at the upper left, in front of the viewer: light comes from the top-left.
// Screen-space direction towards the light (x right, y down), normalised.
constexpr float kLightX = -0.6f;
constexpr float kLightY = -0.8f;

// Faces of isometric solids and how much light each one gets.
enum eFace { FACE_TOP, FACE_LEFT, FACE_RIGHT };

inline float faceLight(eFace f) {
    switch (f) {
    case FACE_TOP: return 1.12f;
    case FACE_LEFT: return 0.92f;
    case FACE_RIGHT: return 0.68f;
    }
    return 1.0f;
}

inline sColor lit(sColor c, eFace f) { return shade(c, faceLight(f)); }
