/*
 * Draws icons by building a path around (cx, cy) and handing it to body, which lays down the
 * shadow, then the outline, then the gradient fill. Gloss and the coin's inner discs follow body
 * because it would cover them. Coordinates are fractions of size, and the bolt, check, cross and
 * arrow use a grid on which size is 20 units, so the shapes scale freely.
 */
#include "icons.h"

#include "draw.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace {
// Body with outline, shadow and a gradient from the lit top-left to the shaded bottom-right.
void body(cCanvas& c, const sPath& p, float cx, float cy, float size, sColor base) {
    float h = size / 2;
    // Shadow and outline scale with the icon but stay at least one pixel wide: at size 10 the
    // outline would be 0.5 and is raised to 1.
    dropShadow(c, p, std::max(1.0f, size / 16), std::max(1.0f, size / 24));
    sPaint fill = sPaint::Linear({cx - h * 0.6f, cy - h * 0.8f}, shade(base, 1.25f), {cx + h * 0.6f, cy + h * 0.8f},
                                 shade(base, 0.78f));
    fillOutlined(c, p, fill, std::max(1.0f, size / 20), pal::ink);
}

// Takes the cosine and sine of the angle. Because y points down, a positive sine turns clockwise
// on screen: with cs = 0, sn = 1 the offset (1, 0) becomes (0, 1), from right to down.
tContour rotated(tContour k, sPt centre, float cs, float sn) {
    for (sPt& p : k) {
        sPt d = p - centre;
        p = {centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
    }
    return k;
}
}  // namespace

void iconStar(cCanvas& c, float cx, float cy, float size, sColor base) {
    // A five-pointed star reaches only about 0.81 of its outer radius below its centre, so it is
    // lowered to balance. At size 100 it spans from about 46 above cy to 44 below.
    body(c, clockwise(starContour(cx, cy + size * 0.04f, size / 2, size / 4.6f, 5)), cx, cy, size, base);
    gloss(c, cx - size * 0.1f, cy - size * 0.12f, size * 0.16f, size * 0.1f);
}

void iconHeart(cCanvas& c, float cx, float cy, float size, sColor base) {
    tContour k;
    // The curve is 32 units wide, x running from -16 to 16, so dividing by 34 keeps it just inside
    // size.
    const float s = size / 34;
    for (int i = 0; i < 96; ++i) {
        float t = static_cast<float>(2 * std::numbers::pi * i / 96);
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's y points up, so it is subtracted; the point of the heart, at y = -17, lands
        // at the bottom.
        k.push_back({cx + x * s, cy - y * s - size * 0.04f});
    }
    body(c, clockwise(k), cx, cy, size, base);
    gloss(c, cx - size * 0.2f, cy - size * 0.2f, size * 0.12f, size * 0.08f);
}

void iconCoin(cCanvas& c, float cx, float cy, float size) {
    float r = size / 2;
    body(c, clockwise(ellipseContour(cx, cy, r, r)), cx, cy, size, pal::gold);
    // This gradient runs against the body's, dark at the upper left, so the band left visible
    // between 0.58 r and 0.7 r looks sunken. The inner disc turns the light back.
    fillPath(c, clockwise(ellipseContour(cx, cy, r * 0.7f, r * 0.7f)),
             sPaint::Linear({cx + r, cy + r}, shade(pal::gold, 1.2f), {cx - r, cy - r}, pal::goldDark));
    fillPath(c, clockwise(ellipseContour(cx, cy, r * 0.58f, r * 0.58f)),
             sPaint::Linear({cx - r, cy - r}, shade(pal::gold, 1.3f), {cx + r, cy + r}, pal::gold));
    gloss(c, cx - r * 0.35f, cy - r * 0.4f, r * 0.3f, r * 0.18f, 0.7f);
}

void iconDrop(cCanvas& c, float cx, float cy, float size) {
    tContour k;
    float r = size * 0.32f, by = cy + size * 0.16f;
    k.push_back({cx, cy - size / 2});
    for (int i = 0; i <= 40; ++i) {
        // The arc runs from about -32 to 212 degrees, passing the bottom at 90. Its open top
        // closes through the tip pushed first, forming the drop's straight shoulders.
        float a = static_cast<float>(-std::numbers::pi * 0.18 + std::numbers::pi * 1.36 * i / 40);
        k.push_back({cx + r * std::cos(a), by + r * std::sin(a)});
    }
    body(c, clockwise(k), cx, cy, size, pal::sky);
    gloss(c, cx - r * 0.35f, by - r * 0.3f, r * 0.25f, r * 0.35f, 0.7f);
}

void iconBolt(cCanvas& c, float cx, float cy, float size) {
    float s = size / 20;
    tContour k = {{cx + 2 * s, cy - 10 * s}, {cx - 6 * s, cy + 1 * s}, {cx - 0.5f * s, cy + 1 * s},
                  {cx - 3 * s, cy + 10 * s}, {cx + 6 * s, cy - 2 * s}, {cx + 0.5f * s, cy - 2 * s},
                  {cx + 4 * s, cy - 10 * s}};
    body(c, clockwise(k), cx, cy, size, pal::gold);
}

void iconCheck(cCanvas& c, float cx, float cy, float size) {
    float s = size / 20;
    tContour k = {{cx - 9 * s, cy}, {cx - 5 * s, cy - 4 * s}, {cx - 2 * s, cy - 1 * s}, {cx + 6 * s, cy - 9 * s},
                  {cx + 10 * s, cy - 5 * s}, {cx - 2 * s, cy + 7 * s}};
    body(c, clockwise(k), cx, cy, size, pal::green);
}

void iconCross(cCanvas& c, float cx, float cy, float size) {
    float s = size / 20;
    tContour arm = clockwise({{cx - 9 * s, cy - 5 * s}, {cx - 5 * s, cy - 9 * s}, {cx + 9 * s, cy + 5 * s},
                              {cx + 5 * s, cy + 9 * s}});
    sPath p(arm);
    // The second arm is the first after a quarter turn. Both wind the same way, so under a nonzero
    // fill their crossing stays solid.
    p.Add(clockwise(rotated(arm, {cx, cy}, 0, 1)));
    body(c, p, cx, cy, size, pal::red);
}

void iconArrow(cCanvas& c, float cx, float cy, float size, float dx, float dy, sColor base) {
    float len = std::sqrt(dx * dx + dy * dy);
    // Normalises the direction, so (3, 4) gives 0.6 and 0.8; a zero direction points right instead
    // of dividing by zero.
    float cs = len > 0 ? dx / len : 1, sn = len > 0 ? dy / len : 0;
    float s = size / 20;
    // Pointing right, then turned.
    tContour k = {{cx + 10 * s, cy}, {cx + 1 * s, cy - 9 * s}, {cx + 1 * s, cy - 4 * s}, {cx - 9 * s, cy - 4 * s},
                  {cx - 9 * s, cy + 4 * s}, {cx + 1 * s, cy + 4 * s}, {cx + 1 * s, cy + 9 * s}};
    body(c, clockwise(rotated(k, {cx, cy}, cs, sn)), cx, cy, size, base);
}
