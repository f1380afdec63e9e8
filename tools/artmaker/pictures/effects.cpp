// The effect pictures: the particle sprites of data/fx/fx.ini, the lightning bolt tiles, the
// workers' smoke, the glow ring and heart, the spinning coin and the road puddles. The sprites
// drawn additively are light shapes on a clear ground.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A soft round glow: bright core fading to clear.
void glow(cCanvas& c, float cx, float cy, float r, sColor col) {
    fillEllipse(c, cx, cy, r, r, sPaint::Radial({cx, cy}, r, withAlpha(col, 0.9f), withAlpha(col, 0.0f)));
}

// A sparkle: a glow with a thin cross of light through it.
void sparkle(cCanvas& c, float size, sColor col, int points) {
    float m = size / 2;
    glow(c, m, m, m * 0.6f, col);
    fillPath(c, clockwise(starContour(m, m, m - 0.5f, m * 0.18f, points)), withAlpha(shade(col, 1.5f), 0.95f));
    fillEllipse(c, m, m, m * 0.18f, m * 0.18f, pal::white);
}

// One bolt tile: a jagged stroke from the top centre to the bottom centre, so tiles join.
void boltTile(cCanvas& c, float w, float h, float lean) {
    tContour pts = {{w / 2, 0}, {w / 2 + lean, h * 0.3f}, {w / 2 - lean * 0.6f, h * 0.55f},
                    {w / 2 + lean * 0.8f, h * 0.8f}, {w / 2, h}};
    strokePolyline(c, pts, 7, withAlpha(pal::sky, 0.35f), false);
    strokePolyline(c, pts, 3.5f, withAlpha(shade(pal::sky, 1.4f), 0.8f), false);
    strokePolyline(c, pts, 1.5f, pal::white, false);
}

// A puddle seen from above on the tilted ground: a few overlapping flat blobs.
void puddle(cCanvas& c, int kind) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    sColor water = withAlpha(mix(pal::road, pal::sky, 0.35f), 0.75f);
    sPath p(clockwise(ellipseContour(w / 2, h / 2, w * 0.36f, h * 0.32f)));
    for (int i = 0; i < 1 + kind % 3; ++i) {
        float a = static_cast<float>(kind * 1.7 + i * 2.3);
        p.Add(clockwise(ellipseContour(w / 2 + std::cos(a) * w * 0.2f, h / 2 + std::sin(a) * h * 0.18f, w * 0.2f,
                                       h * 0.22f)));
    }
    fillPath(c, p, water);
    fillEllipse(c, w * 0.4f, h * 0.4f, w * 0.12f, h * 0.08f, withAlpha(pal::white, 0.45f));
}

}  // namespace

ART_PICTURE("data/fx/rain.tga", 3, 18, 1) {
    fillRect(c, 1, 0, 1, 18, sPaint::Vertical(0, withAlpha(pal::glass, 0.0f), 18, withAlpha(pal::white, 0.9f)));
    fillRect(c, 0, 8, 3, 10, sPaint::Vertical(8, withAlpha(pal::glass, 0.0f), 18, withAlpha(pal::glass, 0.4f)));
}

ART_PICTURE("data/fx/heart_star1.tga", 16, 16, 1) { sparkle(c, 16, pal::pink, 4); }
ART_PICTURE("data/fx/heart_star2.tga", 12, 12, 1) { sparkle(c, 12, shade(pal::pink, 1.3f), 6); }
ART_PICTURE("data/fx/money_star1.tga", 16, 16, 1) { sparkle(c, 16, pal::gold, 4); }
ART_PICTURE("data/fx/money_star2.tga", 12, 12, 1) { sparkle(c, 12, shade(pal::gold, 1.3f), 6); }
ART_PICTURE("data/fx/stat_star1.tga", 16, 16, 1) { sparkle(c, 16, pal::sky, 5); }
ART_PICTURE("data/fx/stat_star2.tga", 16, 16, 1) { sparkle(c, 16, pal::green, 5); }
ART_PICTURE("data/fx/stat_star3.tga", 16, 16, 1) { sparkle(c, 16, pal::purple, 5); }
ART_PICTURE("data/fx/stat_star4.tga", 16, 16, 1) { sparkle(c, 16, pal::orange, 5); }
ART_PICTURE("data/fx/stat_cup_star.tga", 24, 24, 1) { sparkle(c, 24, pal::gold, 8); }

ART_PICTURE("data/fx/thunder1.tga", 32, 64, 1) { boltTile(c, 32, 64, 8); }
ART_PICTURE("data/fx/thunder2.tga", 32, 64, 1) { boltTile(c, 32, 64, -7); }

ART_PICTURE("data/fx/smoke.tga", 40, 40, 8) {
    // A grey puff that swells, rises and thins out.
    float t = f.mPhase + 0.5f / f.mCount;
    float r = 6 + 10 * t;
    float cy = 30 - 14 * t;
    float a = 0.85f * (1 - t * t);
    for (int i = 0; i < 3; ++i) {
        float dx = (i - 1) * r * 0.55f;
        fillEllipse(c, 20 + dx, cy + (i == 1 ? -r * 0.3f : 0), r * 0.7f, r * 0.6f,
                    sPaint::Radial({20 + dx - 2, cy - 2}, r, withAlpha(pal::cream, a), withAlpha(pal::gray, a * 0.6f)));
    }
}

ART_PICTURE("data/interface/circle_glow.tga", 64, 64, 1) {
    sPath ring(clockwise(ellipseContour(32, 32, 30, 30)));
    ring.Add(reversed(clockwise(ellipseContour(32, 32, 22, 22))));
    fillPath(c, ring, sPaint::Radial({32, 32}, 30, withAlpha(pal::white, 0.9f), withAlpha(pal::sky, 0.3f)));
}

ART_PICTURE("data/interface/heart.tga", 24, 24, 1) { iconHeart(c, 12, 12, 20, pal::red); }

ART_PICTURE("data/fx/coin.tga", 24, 24, 8) {
    // The coin turning about its upright axis: its width follows the cosine of the turn.
    float k = std::fabs(std::cos(f.mPhase * kPi));
    float rx = std::max(1.5f, 10 * k);
    fillOutlined(c, clockwise(ellipseContour(12, 12, rx, 10)),
                 sPaint::Linear({12 - rx, 2}, shade(pal::gold, 1.25f), {12 + rx, 22}, pal::goldDark), 1.0f, pal::ink);
    if (rx > 5) fillEllipse(c, 12, 12, rx * 0.55f, 6, shade(pal::gold, 1.1f));
    gloss(c, 12 - rx * 0.4f, 8, rx * 0.3f, 2.5f, 0.7f);
}

ART_PICTURE("data/fx/puddle1.tga", 44, 22, 1) { puddle(c, 1); }
ART_PICTURE("data/fx/puddle2.tga", 40, 20, 1) { puddle(c, 2); }
ART_PICTURE("data/fx/puddle3.tga", 52, 24, 1) { puddle(c, 3); }
ART_PICTURE("data/fx/puddle4.tga", 36, 18, 1) { puddle(c, 4); }
ART_PICTURE("data/fx/puddle5.tga", 48, 24, 1) { puddle(c, 5); }
ART_PICTURE("data/fx/puddle6.tga", 30, 16, 1) { puddle(c, 6); }
