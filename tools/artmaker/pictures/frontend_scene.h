#pragma once
// Shared pieces of the front-end art: the sky over the quarter, the distant skyline, the roofs,
// clouds, the heroine, and the glossy plates the buttons, frames and dialogs are made of. One
// palette, the light from the upper left.

#include "../draw.h"
#include "../palette.h"
#include "../text.h"

#include <cmath>
#include <numbers>

namespace fe {

constexpr float kPi = static_cast<float>(std::numbers::pi);

// Evening-blue sky warming to gold at the horizon, with the sun's halo at the upper left.
inline void sky(cCanvas& c, float horizon) {
    fillRect(c, 0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
             sPaint::Vertical(0, shade(pal::sky, 0.78f), horizon, shade(pal::cream, 1.02f)));
    fillEllipse(c, 150, 90, 260, 200, sPaint::Radial({150, 90}, 260, withAlpha(pal::white, 0.55f), withAlpha(pal::cream, 0)));
    fillEllipse(c, 150, 90, 46, 46, sPaint::Radial({140, 80}, 46, pal::white, shade(pal::gold, 1.25f)));
}

// A row of simple buildings; seed varies the heights, tone 0 far (pale) .. 1 near (strong).
inline void skyline(cCanvas& c, float x0, float x1, float base, float minH, float maxH, int seed, float tone) {
    sColor body = mix(shade(pal::sky, 0.9f), shade(pal::blueDark, 1.0f), tone);
    sColor lit = mix(shade(pal::sky, 1.05f), pal::blue, tone);
    float x = x0;
    unsigned s = static_cast<unsigned>(seed) * 2654435761u;
    while (x < x1) {
        s = s * 1103515245u + 12345u;
        float w = 36 + static_cast<float>((s >> 8) % 50);
        float h = minH + static_cast<float>((s >> 16) % 1000) / 1000.0f * (maxH - minH);
        fillRect(c, x, base - h, w, h + 2, body);
        fillRect(c, x, base - h, 5, h + 2, lit);  // the lit left edge
        // Lit windows in rows.
        for (float wy = base - h + 10; wy < base - 12; wy += 16)
            for (float wx = x + 9; wx < x + w - 8; wx += 12)
                if (((static_cast<unsigned>(wx * 7 + wy * 3) ^ s) % 5) < 2)
                    fillRect(c, wx, wy, 5, 7, withAlpha(shade(pal::gold, 1.2f), 0.45f + 0.4f * tone));
        if (((s >> 4) & 3) == 0) {  // a spire
            fillPath(c, clockwise({{x + w / 2 - 8, base - h}, {x + w / 2, base - h - 26}, {x + w / 2 + 8, base - h}}), body);
        }
        x += w + 2;
    }
}

// Roof silhouettes along the bottom: tiled gables with chimneys, cut to width w.
inline void roofRow(cCanvas& c, float top, float depthTone, int seed) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    sColor tile = shade(pal::roofTile, 0.75f + 0.35f * depthTone);
    sColor wall = shade(pal::plaster, 0.7f + 0.3f * depthTone);
    unsigned s = static_cast<unsigned>(seed) * 747796405u + 1u;
    float x = -20;
    while (x < w) {
        s = s * 1103515245u + 12345u;
        float rw = 110 + static_cast<float>((s >> 8) % 90);
        // The last house takes what is left, so no house is cut by the picture's right edge.
        const bool last = w - x < rw + 100;
        if (last)
            rw = w - x - 6;
        float peak = top + static_cast<float>((s >> 16) % 40);
        float eave = peak + 46;
        fillRect(c, x + 8, eave, rw - 16, h - eave, wall);
        fillRect(c, x + 8, eave, 6, h - eave, shade(wall, 1.15f));
        for (float wy = eave + 16; wy < h - 10; wy += 38)
            for (float wx = x + 24; wx < x + rw - 30; wx += 34) {
                fillRoundRect(c, wx, wy, 16, 22, 3, lit(pal::glass, FACE_RIGHT));
                fillRect(c, wx + 2, wy + 2, 5, 18, withAlpha(pal::white, 0.35f));
            }
        sPath roof(clockwise({{x - 4, eave + 4}, {x + rw / 2, peak}, {x + rw + 4, eave + 4}}));
        dropShadow(c, roof, 3, 2);
        fillOutlined(c, roof, sPaint::Linear({x, peak}, shade(tile, 1.15f), {x + rw, eave}, shade(tile, 0.8f)), 1.5f,
                     shade(pal::ink, 1.2f));
        for (float ty = peak + 10; ty < eave; ty += 9)  // tile rows
            strokePolyline(c, {{x + rw / 2 - (ty - peak) * rw / 92, ty}, {x + rw / 2 + (ty - peak) * rw / 92, ty}}, 1.0f,
                           withAlpha(shade(tile, 0.6f), 0.6f), false);
        if ((s >> 5) & 1) {
            float cx = x + rw * 0.7f;
            fillOutlined(c, clockwise(rectContour(cx, peak + 8, 14, 26)), shade(pal::brick, 0.9f), 1.2f, pal::ink);
        }
        if (last)
            break;
        x += rw - 6;
    }
}

// A soft cartoon cloud filling a w x h box.
inline void cloud(cCanvas& c, float w, float h, int variant) {
    const float puffs[3][5][3] = {
        {{0.22f, 0.62f, 0.22f}, {0.42f, 0.42f, 0.30f}, {0.66f, 0.48f, 0.26f}, {0.82f, 0.64f, 0.18f}, {0.5f, 0.7f, 0.22f}},
        {{0.18f, 0.66f, 0.18f}, {0.36f, 0.5f, 0.26f}, {0.58f, 0.38f, 0.32f}, {0.8f, 0.6f, 0.2f}, {0.55f, 0.72f, 0.2f}},
        {{0.25f, 0.6f, 0.24f}, {0.5f, 0.45f, 0.34f}, {0.75f, 0.6f, 0.24f}, {0.5f, 0.72f, 0.2f}, {0.4f, 0.7f, 0.2f}},
    };
    sPath body;
    for (const auto& p : puffs[variant % 3]) body.Add(clockwise(ellipseContour(p[0] * w, p[1] * h, p[2] * w * 0.9f, p[2] * h * 1.25f)));
    fillPath(c, body, sPaint::Vertical(h * 0.15f, pal::white, h * 0.95f, shade(pal::sky, 1.3f)), 0.92f);
    gloss(c, w * 0.38f, h * 0.35f, w * 0.18f, h * 0.12f, 0.5f);
}

// ---- The heroine ----

struct sHeroine {
    float cx = 850;   // centre of her head
    float cy = 250;
};

constexpr sColor kSkin = rgb(0xF7CDAA);
constexpr sColor kHair = rgb(0x8A4A2E);
constexpr sColor kJacket = rgb(0x35B8A6);

inline void heroine(cCanvas& c, const sHeroine& z) {
    const float x = z.cx, y = z.cy;
    // Hair behind the head and shoulders.
    sPath back(clockwise(roundRectContour(x - 86, y - 70, 172, 230, 80)));
    fillOutlined(c, back, sPaint::Linear({x - 80, y - 60}, shade(kHair, 1.25f), {x + 80, y + 150}, shade(kHair, 0.75f)), 2,
                 pal::ink);
    // Body: jacket over the shoulders, down to the bottom of the screen.
    sPath body(clockwise({{x - 40, y + 82}, {x + 40, y + 82}, {x + 150, y + 170}, {x + 175, 800}, {x - 175, 800},
                          {x - 150, y + 170}}));
    dropShadow(c, body, 4, 3);
    fillOutlined(c, body, sPaint::Linear({x - 150, y + 100}, shade(kJacket, 1.2f), {x + 160, y + 500}, shade(kJacket, 0.7f)),
                 2, pal::ink);
    // Blouse in the V of the jacket, and the lapels.
    fillOutlined(c, clockwise({{x - 34, y + 84}, {x + 34, y + 84}, {x, y + 230}}), pal::white, 1.5f, pal::ink);
    fillOutlined(c, clockwise({{x - 36, y + 84}, {x - 6, y + 232}, {x - 62, y + 150}}), shade(kJacket, 1.3f), 1.5f, pal::ink);
    fillOutlined(c, clockwise({{x + 36, y + 84}, {x + 62, y + 150}, {x + 6, y + 232}}), shade(kJacket, 0.9f), 1.5f, pal::ink);
    // Neck.
    fillOutlined(c, clockwise(roundRectContour(x - 20, y + 40, 40, 60, 12)), shade(kSkin, 0.9f), 1.5f, pal::ink);
    // Clipboard held at her chest, with a coin badge.
    sPath board(clockwise(roundRectContour(x - 120, y + 250, 120, 160, 8)));
    dropShadow(c, board, 4, 3);
    fillOutlined(c, board, sPaint::Linear({x - 120, y + 250}, lit(pal::wood, FACE_TOP), {x, y + 410}, lit(pal::wood, FACE_RIGHT)),
                 2, pal::ink);
    fillRect(c, x - 108, y + 266, 96, 132, pal::white);
    for (int i = 0; i < 5; ++i) fillRect(c, x - 98, y + 286 + i * 20, 70 - (i % 2) * 20, 5, shade(pal::gray, 1.2f));
    fillOutlined(c, clockwise(roundRectContour(x - 80, y + 242, 40, 16, 4)), pal::gray, 1.2f, pal::ink);
    // The hand over the board.
    fillOutlined(c, clockwise(ellipseContour(x - 10, y + 330, 22, 18)), kSkin, 1.5f, pal::ink);
    // Head.
    sPath head(clockwise(ellipseContour(x, y, 60, 68)));
    fillOutlined(c, head, sPaint::Radial({x - 20, y - 20}, 90, shade(kSkin, 1.08f), shade(kSkin, 0.88f)), 2, pal::ink);
    // Ears.
    fillOutlined(c, clockwise(ellipseContour(x - 60, y + 8, 9, 14)), shade(kSkin, 0.92f), 1.5f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(x + 60, y + 8, 9, 14)), shade(kSkin, 0.85f), 1.5f, pal::ink);
    // Cheeks and smile.
    fillEllipse(c, x - 34, y + 28, 12, 7, withAlpha(pal::pink, 0.55f));
    fillEllipse(c, x + 34, y + 28, 12, 7, withAlpha(pal::pink, 0.55f));
    tContour smile;
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12;
        smile.push_back({x - 18 + 36 * t, y + 36 + 9 * std::sin(t * kPi)});
    }
    strokePolyline(c, smile, 3, pal::redDark, false);
    // Fringe over the forehead.
    sPath fringe(clockwise({{x - 64, y - 6}, {x - 58, y - 58}, {x - 10, y - 80}, {x + 40, y - 74}, {x + 66, y - 30},
                            {x + 62, y - 4}, {x + 34, y - 36}, {x - 4, y - 26}, {x - 36, y - 34}}));
    fillOutlined(c, fringe, sPaint::Linear({x - 60, y - 80}, shade(kHair, 1.3f), {x + 60, y}, shade(kHair, 0.85f)), 2, pal::ink);
    gloss(c, x - 26, y - 52, 18, 7, 0.45f);
}

// Eyes of the heroine; the eyes strip draws the lids over them at the same place.
constexpr float kEyeDX = 22;
constexpr float kEyeDY = 6;
inline void heroineEyes(cCanvas& c, const sHeroine& z) {
    for (float s : {-1.0f, 1.0f}) {
        float ex = z.cx + s * kEyeDX, ey = z.cy + kEyeDY;
        fillOutlined(c, clockwise(ellipseContour(ex, ey, 11, 13)), pal::white, 1.5f, pal::ink);
        fillEllipse(c, ex + 1, ey + 2, 7, 9, sPaint::Radial({ex, ey}, 9, shade(pal::greenDark, 1.3f), pal::greenDark));
        fillEllipse(c, ex + 1, ey + 2, 3.5f, 4.5f, pal::ink);
        fillEllipse(c, ex - 2, ey - 2, 2.5f, 2.5f, pal::white);
        strokePolyline(c, {{ex - 12, ey - 9}, {ex, ey - 15}, {ex + 12, ey - 9}}, 2.5f, pal::ink, false);
    }
}

// The lids closed by the amount 0..1, drawn with the eyes' centre at (ex0, ey0) for the left eye.
inline void heroineLids(cCanvas& c, float cx, float cy, float amount) {
    if (amount <= 0) return;
    for (float s : {-1.0f, 1.0f}) {
        float ex = cx + s * kEyeDX, ey = cy + kEyeDY;
        float bottom = ey - 14 + 28 * amount;
        sPath lid(clockwise({{ex - 13, ey - 16}, {ex + 13, ey - 16}, {ex + 13, bottom}, {ex - 13, bottom}}));
        fillPath(c, lid, shade(kSkin, 0.95f));
        strokePolyline(c, {{ex - 12, bottom - 1}, {ex, bottom + 2 * amount}, {ex + 12, bottom - 1}}, 2.5f, pal::ink, false);
    }
}

// ---- Plates ----

// A glossy rounded plate lit from the upper left: the stuff of buttons and badges.
inline void plate(cCanvas& c, float x, float y, float w, float h, float r, sColor base, float outline = 2) {
    sPath p(clockwise(roundRectContour(x, y, w, h, r)));
    fillOutlined(c, p, sPaint::Vertical(y, shade(base, 1.25f), y + h, shade(base, 0.78f)), outline, pal::ink);
    fillPath(c, clockwise(roundRectContour(x + 4, y + 3, w - 8, h * 0.42f, r * 0.7f)), withAlpha(pal::white, 0.28f));
}

// Paper-cream panel fill with a faint inner border.
inline void paper(cCanvas& c, float x, float y, float w, float h, float r) {
    fillPath(c, clockwise(roundRectContour(x, y, w, h, r)), sPaint::Vertical(y, shade(pal::cream, 1.05f), y + h, shade(pal::cream, 0.92f)));
}

}  // namespace fe
