// The decor pictures of the levels: a fountain and a flag that loop, birds that rise, a tractor
// facing left and right and a ship in four headings.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Each drawing function paints a whole frame from the phase it is given and keeps nothing between
// calls, so frames do not depend on their order. Sway, ripple and bobbing are sines over whole
// turns of the phase, which returns them to their start when it grows by 1. Later shapes cover
// earlier ones, so shadows and wash come first.
constexpr float kPi = std::numbers::pi_v<float>;

void groundShadow(cCanvas& c, float cx, float cy, float rx) { fillEllipse(c, cx + 1, cy, rx, rx * 0.35f, pal::shadow); }

void fountain(cCanvas& c, float phase) {
    groundShadow(c, 32, 54, 26);
    fillOutlined(c, clockwise(ellipseContour(32, 48, 26, 10)), shade(pal::plaster, 0.9f), 1.2f, pal::ink);
    fillEllipse(c, 32, 47, 21, 7, sPaint::Radial({28, 45}, 20, shade(pal::sky, 1.2f), pal::blue));
    fillOutlined(c, clockwise(rectContour(29, 22, 6, 24)), pal::plaster, 1.0f, pal::ink);
    // Jets rising and falling back into the basin, moving with the phase.
    for (int i = 0; i < 4; ++i) {
        float s = static_cast<float>(i) / 4 + phase;
        // Jet height swings between 10 and 18, each jet a quarter turn ahead of the one before.
        float h = 14 + 4 * std::sin(s * 2 * kPi);
        float dir = i % 2 ? 1.0f : -1.0f;
        tContour jet;
        for (int k = 0; k <= 8; ++k) {
            float u = static_cast<float>(k) / 8;
            // An arch added to a falling line: it starts at y 22 and lands at 44 whatever h is.
            // With h 14, half way gives 22 - 14 + 11 = 19. The reaches of 8, 11, 14 and 17 stay
            // within the water's radius of 21.
            jet.push_back({32 + dir * u * (8 + i * 3), 22 - h * 4 * u * (1 - u) + u * 22});
        }
        strokePolyline(c, jet, 1.6f, withAlpha(pal::glass, 0.85f), false);
    }
    fillEllipse(c, 32, 20, 4, 3, withAlpha(pal::white, 0.8f));
}

void flag(cCanvas& c, float phase) {
    groundShadow(c, 6, 46, 4);
    fillOutlined(c, clockwise(rectContour(4, 2, 2.5f, 44)), pal::grayDark, 0.8f, pal::ink);
    tContour cloth;
    for (int k = 0; k <= 8; ++k) {
        float u = static_cast<float>(k) / 8;
        // The factor u pins the cloth to the pole and lets the ripple grow to 2.5 pixels at the
        // free end; u - phase makes it travel away from the pole.
        cloth.push_back({6.5f + u * 22, 4 + 2.5f * std::sin((u - phase) * 2 * kPi) * u});
    }
    // Returns along the lower edge from right to left to close the outline; the same sine keeps
    // the cloth 14 pixels high throughout.
    for (int k = 8; k >= 0; --k) {
        float u = static_cast<float>(k) / 8;
        cloth.push_back({6.5f + u * 22, 18 + 2.5f * std::sin((u - phase) * 2 * kPi) * u});
    }
    fillOutlined(c, clockwise(cloth), sPaint::Vertical(4, pal::red, 18, pal::redDark), 1.0f, pal::ink);
}

void bird(cCanvas& c, float x, float y, float flap) {
    float wing = 3 * std::sin(flap * 2 * kPi);
    strokePolyline(c, {{x - 5, y - wing}, {x, y}, {x + 5, y - wing}}, 1.4f, pal::ink, false);
}

// dir is 1 for right and -1 for left and mirrors the parts about cx: the cab spans x 5 to 15
// facing right and 33 to 43 facing left, with the larger wheel on its side.
void tractor(cCanvas& c, float dir, float phase) {
    const float cx = 24;
    groundShadow(c, cx, 34, 18);
    fillOutlined(c, clockwise(roundRectContour(cx - 16, 16, 32, 12, 3)), sPaint::Vertical(16, pal::green, 28, pal::greenDark),
                 1.2f, pal::ink);
    fillOutlined(c, clockwise(rectContour(cx - dir * 14 - 5, 6, 10, 10)), pal::glass, 1.0f, pal::ink);
    fillOutlined(c, clockwise(rectContour(cx + dir * 10 - 1, 9, 2.5f, 7)), pal::grayDark, 0.8f, pal::ink);
    // Wheels turning: the spoke moves with the phase.
    for (auto [wx, r] : {std::pair{cx - dir * 10, 7.0f}, std::pair{cx + dir * 10, 5.0f}}) {
        fillOutlined(c, clockwise(ellipseContour(wx, 30, r, r)), pal::grayDark, 1.0f, pal::ink);
        float a = phase * 2 * kPi * -dir;
        strokePolyline(c, {{wx - r * std::cos(a) * 0.7f, 30 - r * std::sin(a) * 0.7f},
                           {wx + r * std::cos(a) * 0.7f, 30 + r * std::sin(a) * 0.7f}},
                       1.2f, pal::gray, false);
    }
}

// The heading has one of dx, dy at 1 or -1 and the other at 0. The hull's half length is 26
// side-on and 14 end-on. The up and down pictures differ only in the bow wave, at y 34 or 42.
void ship(cCanvas& c, float dx, float dy, float phase) {
    const float cx = 32, cy = 30;
    float bob = std::sin(phase * 2 * kPi);
    // The wash leaves out bob, so the hull moves one pixel up and down against still water.
    fillEllipse(c, cx, cy + 10, 26, 6, withAlpha(pal::white, 0.35f));
    // The hull stretches along the heading; seen end-on it is short and wide.
    float len = 14 + 12 * std::fabs(dx), wid = 6 + 6 * std::fabs(dy);
    tContour hull = {{cx - len, cy + bob}, {cx + len, cy + bob}, {cx + len * 0.7f, cy + 8 + bob},
                     {cx - len * 0.7f, cy + 8 + bob}};
    fillOutlined(c, clockwise(hull), sPaint::Vertical(cy, pal::white, cy + 8, pal::gray), 1.2f, pal::ink);
    fillOutlined(c, clockwise(rectContour(cx - wid + dx * 4, cy - 8 + bob, wid * 2, 8)), pal::blue, 1.0f, pal::ink);
    fillOutlined(c, clockwise(rectContour(cx - 1 - dx * 6, cy - 18 + bob, 3, 10)), pal::red, 0.8f, pal::ink);
    // The bow wave on the side the ship heads to.
    fillEllipse(c, cx + dx * len, cy + 8 + dy * 4, 4, 2, withAlpha(pal::white, 0.7f));
}

}  // namespace

ART_PICTURE("data/gfx/decor/fountain.tga", 64, 64, 8) { fountain(c, f.mPhase); }
ART_PICTURE("data/gfx/decor/flag.tga", 32, 48, 8) { flag(c, f.mPhase); }

ART_PICTURE("data/gfx/decor/birds.tga", 48, 48, 8) {
    // Three birds take off from the ground and fly up out of the frame.
    float t = f.mPhase;
    for (int i = 0; i < 3; ++i) {
        float rise = t * (36 + i * 6);
        // At t 0.5 the first bird is at (8, 24) and the last at (40, 18): the outer two drift
        // apart and later ones climb faster.
        bird(c, 12 + i * 12 + t * 8 * (i - 1), 42 - rise, t * 3 + i * 0.3f);
    }
}

ART_PICTURE("data/gfx/decor/tractor_left.tga", 48, 40, 4) { tractor(c, -1, f.mPhase); }
ART_PICTURE("data/gfx/decor/tractor_right.tga", 48, 40, 4) { tractor(c, 1, f.mPhase); }
ART_PICTURE("data/gfx/decor/ship_left.tga", 64, 48, 4) { ship(c, -1, 0, f.mPhase); }
ART_PICTURE("data/gfx/decor/ship_right.tga", 64, 48, 4) { ship(c, 1, 0, f.mPhase); }
ART_PICTURE("data/gfx/decor/ship_up.tga", 64, 48, 4) { ship(c, 0, -1, f.mPhase); }
ART_PICTURE("data/gfx/decor/ship_down.tga", 64, 48, 4) { ship(c, 0, 1, f.mPhase); }
