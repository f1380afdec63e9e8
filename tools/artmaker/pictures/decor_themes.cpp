// The quarters' own decor: a market stall whose awning stirs, a windmill turning its sails, gulls
// circling over water and a pennant on a tall mast. Each loops; the light comes from the top-left.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void groundShadow(cCanvas& c, float cx, float cy, float rx) { fillEllipse(c, cx + 2, cy, rx, rx * 0.35f, pal::shadow); }

void marketStall(cCanvas& c, float phase) {
    groundShadow(c, 34, 52, 28);
    // Counter with crates of fruit.
    fillOutlined(c, clockwise(rectContour(10, 34, 46, 16)), sPaint::Vertical(34, pal::wood, 50, shade(pal::wood, 0.7f)),
                 1.0f, pal::ink);
    const sColor fruit[3] = {pal::red, pal::orange, pal::green};
    for (int i = 0; i < 3; ++i) {
        const float x = 14 + i * 14.0f;
        fillOutlined(c, clockwise(rectContour(x, 30, 11, 6)), shade(pal::wood, 1.2f), 0.8f, pal::ink);
        for (int k = 0; k < 3; ++k)
            fillEllipse(c, x + 2.5f + k * 3.0f, 30, 1.9f, 1.7f, fruit[i]);
    }
    // Posts and a striped awning that ripples along its hem.
    fillRect(c, 11, 12, 2, 22, shade(pal::wood, 0.8f));
    fillRect(c, 53, 12, 2, 22, shade(pal::wood, 0.8f));
    for (int s = 0; s < 6; ++s) {
        const float x0 = 6 + s * 9.0f, x1 = x0 + 9;
        const float w0 = 1.5f * std::sin((phase + s * 0.15f) * 2 * kPi);
        const float w1 = 1.5f * std::sin((phase + (s + 1) * 0.15f) * 2 * kPi);
        tContour k = {{x0 + 3, 6}, {x1 + 3, 6}, {x1, 18 + w1}, {x0, 18 + w0}};
        fillPath(c, clockwise(k), s % 2 ? pal::white : pal::red);
    }
    strokePolyline(c, {{9, 6}, {63, 6}, {60, 18}, {6, 18}}, 1.0f, pal::ink);
}

void windmill(cCanvas& c, float phase) {
    groundShadow(c, 32, 88, 18);
    // Tapering tower with a door and a cap.
    fillOutlined(c, clockwise({{22, 88}, {42, 88}, {38, 40}, {26, 40}}),
                 sPaint::Linear({22, 60}, pal::plaster, {42, 60}, shade(pal::plaster, 0.75f)), 1.2f, pal::ink);
    fillOutlined(c, clockwise(roundRectContour(29, 76, 6, 12, 2)), shade(pal::wood, 0.8f), 0.8f, pal::ink);
    fillOutlined(c, clockwise({{24, 41}, {40, 41}, {36, 32}, {28, 32}}), pal::roofTile, 1.0f, pal::ink);
    // Four sails about the hub, a quarter turn over the loop.
    const float hub[2] = {32, 38};
    for (int i = 0; i < 4; ++i) {
        const float a = (phase * 0.25f + i * 0.25f) * 2 * kPi;
        const float dx = std::cos(a), dy = std::sin(a);
        const float nx = -dy, ny = dx;
        const sPt tip{hub[0] + dx * 28, hub[1] + dy * 28};
        const sPt root{hub[0] + dx * 6, hub[1] + dy * 6};
        tContour sail = {root, tip, {tip.x + nx * 7, tip.y + ny * 7}, {root.x + nx * 5, root.y + ny * 5}};
        fillOutlined(c, clockwise(sail), withAlpha(pal::cream, 0.95f), 0.8f, pal::ink);
        strokePolyline(c, {{hub[0], hub[1]}, tip}, 1.3f, shade(pal::wood, 0.7f), false);
    }
    fillOutlined(c, clockwise(ellipseContour(hub[0], hub[1], 2.5f, 2.5f)), pal::grayDark, 0.8f, pal::ink);
}

void gull(cCanvas& c, float x, float y, float flap) {
    const float wing = 3.5f * std::sin(flap * 2 * kPi);
    strokePolyline(c, {{x - 7, y - wing}, {x - 3, y - 1}, {x, y}, {x + 3, y - 1}, {x + 7, y - wing}}, 1.5f, pal::white,
                   false);
    strokePolyline(c, {{x - 7, y - wing}, {x - 6, y - wing + 0.8f}}, 1.2f, pal::grayDark, false);
    strokePolyline(c, {{x + 7, y - wing}, {x + 6, y - wing + 0.8f}}, 1.2f, pal::grayDark, false);
}

void gulls(cCanvas& c, float phase) {
    // Three birds on one wide circle, each a third of the way round, flapping out of step.
    for (int i = 0; i < 3; ++i) {
        const float a = (phase + i / 3.0f) * 2 * kPi;
        gull(c, 32 + 22 * std::cos(a), 22 + 9 * std::sin(a), phase * 3 + i * 0.3f);
    }
}

void flagMast(cCanvas& c, float phase) {
    groundShadow(c, 8, 92, 6);
    fillOutlined(c, clockwise(rectContour(3, 88, 10, 4)), pal::gray, 0.8f, pal::ink);
    fillOutlined(c, clockwise(rectContour(7, 4, 2.5f, 85)), sPaint::Linear({7, 40}, pal::white, {9.5f, 40}, pal::gray),
                 0.8f, pal::ink);
    fillEllipse(c, 8.2f, 4, 2.2f, 2.2f, pal::gold);
    // A long pennant waving from the top.
    tContour cloth;
    for (int k = 0; k <= 10; ++k) {
        const float u = k / 10.0f;
        cloth.push_back({9.5f + u * 34, 7 + u * 6 + 3 * std::sin((u - phase) * 2 * kPi) * u});
    }
    for (int k = 10; k >= 0; --k) {
        const float u = k / 10.0f;
        cloth.push_back({9.5f + u * 34, 21 - u * 6 + 3 * std::sin((u - phase) * 2 * kPi) * u});
    }
    fillOutlined(c, clockwise(cloth), sPaint::Vertical(7, pal::blue, 21, pal::blueDark), 1.0f, pal::ink);
}

}  // namespace

ART_PICTURE("data/gfx/decor/market_stall.tga", 68, 58, 8) { marketStall(c, f.mPhase); }
ART_PICTURE("data/gfx/decor/windmill.tga", 64, 96, 8) { windmill(c, f.mPhase); }
ART_PICTURE("data/gfx/decor/gulls.tga", 64, 44, 8) { gulls(c, f.mPhase); }
ART_PICTURE("data/gfx/decor/flag_mast.tga", 48, 96, 8) { flagMast(c, f.mPhase); }
