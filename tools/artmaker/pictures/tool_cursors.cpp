// The order tools under the pointer: each tool's cursor bobbing over four frames, the small sign
// it shows over a building, and the pad under the sign, plain, green where the order can be given
// and red where it cannot.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {

// Draws the tools' cursors, signs and pads. The shape helpers take a centre and a size instead of
// fixed pixels, so one drawing can serve a 48-pixel cursor and a 32-pixel sign. Cursors add bob to
// their centre's y for each frame, while signs stand still. Most shapes go through body, which
// gives them a common shadow, light and outline.
constexpr float kPi = static_cast<float>(std::numbers::pi);

// One full swing per unit of mPhase, 2 pixels each way. Phase 0.25 gives +2, which is lower on the
// canvas, and 0.75 gives -2.
float bob(const sFrame& f)
{
    return 2.0f * std::sin(2.0f * kPi * f.mPhase);
}

// An outlined body lit from the upper left, with its soft shadow.
void body(cCanvas& c, const sPath& p, float cx, float cy, float size, sColor base)
{
    const float h = size / 2;
    // Shadow and outline scale with size but never drop below 1 pixel, so small drawings keep a
    // visible edge.
    dropShadow(c, p, std::max(1.0f, size / 16), std::max(1.0f, size / 24));
    // The light is placed by centre and size, not by the contour, so parts drawn with the same
    // values share one gradient.
    const sPaint fill = sPaint::Linear({cx - h * 0.6f, cy - h * 0.8f}, shade(base, 1.25f),
                                       {cx + h * 0.6f, cy + h * 0.8f}, shade(base, 0.78f));
    fillOutlined(c, p, fill, std::max(1.0f, size / 20), pal::ink);
}

void wreckingBall(cCanvas& c, float cx, float cy, float size)
{
    const float r = size * 0.3f;
    const sPt top{cx + size * 0.32f, cy - size * 0.46f};
    // At size 40 the ball's radius is 12 and the cable comes down from 12.8 right of and 18.4
    // above the centre.
    strokePolyline(c, {top, {cx + r * 0.5f, cy - r * 0.8f}}, std::max(1.5f, size / 14), pal::grayDark, false);
    body(c, clockwise(ellipseContour(cx, cy + size * 0.08f, r, r)), cx, cy, size, pal::grayDark);
    // The gloss sits up and left, on the side that body lights.
    gloss(c, cx - r * 0.35f, cy - r * 0.25f, r * 0.35f, r * 0.22f, 0.6f);
}

void spanner(cCanvas& c, float cx, float cy, float size)
{
    // Turns the numbers below into pixels of a 40-pixel drawing: at size 40 one unit is one pixel.
    // house and giftBox do the same.
    const float s = size / 40;
    const sPt a{cx - 12 * s, cy + 12 * s};
    const sPt b{cx + 6 * s, cy - 6 * s};
    sPath p(clockwise(segmentContour(a, b, 7 * s)));
    // Handle, head and rounded end go into one path, so body shades them as a single shape.
    p.Add(clockwise(ellipseContour(b.x + 3 * s, b.y - 3 * s, 9 * s, 9 * s)));
    p.Add(clockwise(ellipseContour(a.x, a.y, 5 * s, 5 * s)));
    body(c, p, cx, cy, size, pal::gray);
    // The hole is painted cream, not cut out; the background does not show through.
    fillOutlined(c, clockwise(ellipseContour(b.x + 3 * s, b.y - 3 * s, 3 * s, 3 * s)), sPaint(pal::cream), 1.0f,
                 pal::ink);
}

void house(cCanvas& c, float cx, float cy, float size)
{
    const float s = size / 40;
    body(c, clockwise(rectContour(cx - 11 * s, cy - 2 * s, 22 * s, 16 * s)), cx, cy, size, pal::plaster);
    // The roof comes down to cy - 1 while the walls start at cy - 2, so it covers their top edge.
    body(c, clockwise(tContour{{cx - 15 * s, cy - 1 * s}, {cx, cy - 14 * s}, {cx + 15 * s, cy - 1 * s}}), cx, cy,
         size, pal::roofTile);
    fillOutlined(c, clockwise(rectContour(cx - 3 * s, cy + 5 * s, 6 * s, 9 * s)), sPaint(pal::wood), 1.0f, pal::ink);
}

void giftBox(cCanvas& c, float cx, float cy, float size)
{
    const float s = size / 40;
    body(c, clockwise(rectContour(cx - 13 * s, cy - 6 * s, 26 * s, 20 * s)), cx, cy, size, pal::red);
    // The lid overlaps the box by one unit and sticks out two on each side.
    body(c, clockwise(rectContour(cx - 15 * s, cy - 11 * s, 30 * s, 6 * s)), cx, cy, size, pal::red);
    // Starts at the lid's top and ends at the box's bottom, so it must be drawn after both.
    fillOutlined(c, clockwise(rectContour(cx - 3 * s, cy - 11 * s, 6 * s, 25 * s)), sPaint(pal::gold), 1.0f, pal::ink);
    // Two mirrored loops. The reduced size thins their outline: 1.2 pixels instead of 2 at size
    // 40.
    for (float side : {-1.0f, 1.0f})
        body(c, clockwise(ellipseContour(cx + side * 6 * s, cy - 14 * s, 6 * s, 4 * s)), cx, cy, size * 0.6f,
             pal::gold);
}

// The pad: a diamond the size of a small plot.
void pad(cCanvas& c, sColor base, float alpha)
{
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    // Kept 2 pixels inside the canvas so the outline fits. On 64 x 32 the corners are (32, 2),
    // (62, 16), (32, 30) and (2, 16).
    const tContour diamond = {{w / 2, 2}, {w - 2, h / 2}, {w / 2, h - 2}, {2, h / 2}};
    // alpha affects the fill only; the outline stays at 0.8, so even the faint plain pad has a
    // clear edge.
    fillOutlined(c, clockwise(diamond),
                 sPaint::Vertical(2, withAlpha(shade(base, 1.2f), alpha), h - 2, withAlpha(shade(base, 0.8f), alpha)),
                 1.5f, withAlpha(pal::ink, 0.8f));
}

} // namespace

// Cursors.
ART_PICTURE("data/gfx/u/cursor_demolish.tga", 48, 48, 4) { wreckingBall(c, 24, 24 + bob(f), 40); }
ART_PICTURE("data/gfx/u/cursor_repair.tga", 48, 48, 4) { spanner(c, 24, 24 + bob(f), 40); }
ART_PICTURE("data/gfx/u/cursor_upgrade.tga", 48, 48, 4)
{
    // Smaller and lower than the other shapes to make room for the arrow. Both add the same bob
    // and so move as one.
    house(c, 24, 28 + bob(f), 34);
    iconArrow(c, 33, 14 + bob(f), 18, 0, -1, pal::green);
}
ART_PICTURE("data/gfx/u/cursor_service_upgrade.tga", 48, 48, 4) { iconStar(c, 24, 24 + bob(f), 38, pal::gold); }
ART_PICTURE("data/gfx/u/cursor_energy.tga", 48, 48, 4) { iconBolt(c, 24, 24 + bob(f), 38); }
ART_PICTURE("data/gfx/u/cursor_water.tga", 48, 48, 4) { iconDrop(c, 24, 24 + bob(f), 38); }
// The box reaches 18 units above its centre but only 14 below, so a centre at y 26 puts the whole
// gift in the middle.
ART_PICTURE("data/gfx/u/cursor_gift.tga", 48, 48, 4) { giftBox(c, 24, 26 + bob(f), 40); }

// Signs over a building.
ART_PICTURE("data/gfx/u/sign_demolish.tga", 32, 32, 1) { wreckingBall(c, 16, 16, 26); }
ART_PICTURE("data/gfx/u/sign_upgrade.tga", 32, 32, 1) { iconArrow(c, 16, 16, 26, 0, -1, pal::green); }
ART_PICTURE("data/gfx/u/sign_service_upgrade.tga", 32, 32, 1) { iconStar(c, 16, 16, 26, pal::gold); }
ART_PICTURE("data/gfx/u/sign_energy.tga", 32, 32, 1) { iconBolt(c, 16, 16, 26); }
ART_PICTURE("data/gfx/u/sign_water.tga", 32, 32, 1) { iconDrop(c, 16, 16, 26); }

// Pads.
ART_PICTURE("data/gfx/u/sign_pad.tga", 64, 32, 1) { pad(c, pal::white, 0.35f); }
ART_PICTURE("data/gfx/u/sign_pad_allow.tga", 64, 32, 1) { pad(c, pal::green, 0.6f); }
ART_PICTURE("data/gfx/u/sign_pad_not_allow.tga", 64, 32, 1) { pad(c, pal::red, 0.6f); }
