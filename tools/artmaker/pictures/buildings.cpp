// The buildings of the quarter: the finished building of every type, what lies under it, the
// construction site, the gates of the provider buildings, their animated parts, the goal badges and
// the shop's carousel pictures.
//
// The map's pictures are drawn in the plot frame of their ground (plot_frames.h): the footprint lies
// on the map's axes around the frame's centre, so a building stands square on its plot. Everything
// is drawn in ground units through sIso, so the same code draws the badges and the shop pictures in
// the 2:1 view at a smaller scale.

#include "../draw.h"
#include "../icons.h"
#include "../iso.h"
#include "../palette.h"
#include "../picture.h"
#include "plot_frames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = static_cast<float>(std::numbers::pi);

// A drawing context: canvas, projection and the ink width at this scale.
struct sB {
    // Held by reference: the canvas must outlive the context, and copies of a context draw on the
    // same canvas.
    cCanvas& c;
    sIso iso;
    float ol;
    sIsoStyle St(bool shadow = true) const { return {ol, shadow}; }
};

sB ctx(cCanvas& c, float originX, float originY, float scale) {
    // Lines never get thinner than 0.6 pixels. The cottage on a 56-pixel badge has scale 44/128,
    // about 0.34, and would otherwise almost lose its outlines.
    return {c, sIso{{originX, originY}, scale}, std::max(0.6f, scale)};
}

// The plot frame of a ground, for the map's pictures.
sB frameCtx(cCanvas& c, int ground) { return {c, plotframe::iso(ground), 1.0f}; }

void poly(sB& b, const tContour& k, const sPaint& p, bool outline = true) {
    // clockwise settles the direction for the fill; the stroke takes the contour as given, since
    // direction does not matter for a line.
    fillPath(b.c, clockwise(k), p);
    if (outline) strokePolyline(b.c, k, b.ol * 0.8f, withAlpha(pal::ink, 0.8f));
}

// Quads on the two visible faces: the left face lies at v = fixed (runs along u), the right face
// at u = fixed (runs along v).
tContour quadL(const sB& b, float fixed, float a0, float a1, float z0, float z1) {
    // Corners go along the bottom from a0 to a1 and back along the top, so the four points form a
    // simple outline. z0 and z1 are heights above the ground.
    return {b.iso.Map(a0, fixed, z0), b.iso.Map(a1, fixed, z0), b.iso.Map(a1, fixed, z1), b.iso.Map(a0, fixed, z1)};
}
tContour quadR(const sB& b, float fixed, float a0, float a1, float z0, float z1) {
    return {b.iso.Map(fixed, a0, z0), b.iso.Map(fixed, a1, z0), b.iso.Map(fixed, a1, z1), b.iso.Map(fixed, a0, z1)};
}
// Lets a helper serve both faces: a0 and a1 run along the face, fixed is the coordinate that
// stays. The pairs of conditional arguments to Map below do the same swap for single points.
tContour quad(const sB& b, bool left, float fixed, float a0, float a1, float z0, float z1) {
    return left ? quadL(b, fixed, a0, a1, z0, z1) : quadR(b, fixed, a0, a1, z0, z1);
}

// (u, v, z) is the lowest corner and du, dv, dz the extents, so the visible faces lie at v + dv
// and u + du. Doors and windows must be given these sums as fixed.
void box(sB& b, float u, float v, float z, float du, float dv, float dz, sColor col, bool shadow = true) {
    drawIsoBox(b.c, b.iso, u, v, z, du, dv, dz, col, b.St(shadow));
}

// A window with frame, cross bars, sill and a glint.
void window(sB& b, bool left, float fixed, float a0, float a1, float z0, float z1, sColor glassCol = pal::glass,
            bool bars = true) {
    eFace face = left ? FACE_LEFT : FACE_RIGHT;
    tContour k = quad(b, left, fixed, a0, a1, z0, z1);
    // The gradient runs over the heights of the a0 edge. The pane is slanted on screen, so part of
    // it passes beyond these rows, where sPaint holds the end colour.
    sPt top = b.iso.Map(left ? a0 : fixed, left ? fixed : a0, z1);
    sPt bottom = b.iso.Map(left ? a0 : fixed, left ? fixed : a0, z0);
    fillPath(b.c, clockwise(k), sPaint::Vertical(top.y, shade(lit(glassCol, face), 1.2f), bottom.y, lit(glassCol, face)));
    float w = a1 - a0, h = z1 - z0;
    // Glint: a slanted light band across the pane.
    tContour g = {b.iso.Map(left ? a0 + w * 0.15f : fixed, left ? fixed : a0 + w * 0.15f, z0 + h * 0.15f),
                  b.iso.Map(left ? a0 + w * 0.35f : fixed, left ? fixed : a0 + w * 0.35f, z0 + h * 0.15f),
                  b.iso.Map(left ? a0 + w * 0.6f : fixed, left ? fixed : a0 + w * 0.6f, z1 - h * 0.1f),
                  b.iso.Map(left ? a0 + w * 0.4f : fixed, left ? fixed : a0 + w * 0.4f, z1 - h * 0.1f)};
    fillPath(b.c, clockwise(g), withAlpha(pal::white, 0.45f));
    if (bars) {
        float am = (a0 + a1) / 2, zm = (z0 + z1) / 2;
        strokePolyline(b.c, {b.iso.Map(left ? am : fixed, left ? fixed : am, z0), b.iso.Map(left ? am : fixed, left ? fixed : am, z1)},
                       b.ol * 0.9f, withAlpha(pal::white, 0.9f), false);
        strokePolyline(b.c, {b.iso.Map(left ? a0 : fixed, left ? fixed : a0, zm), b.iso.Map(left ? a1 : fixed, left ? fixed : a1, zm)},
                       b.ol * 0.9f, withAlpha(pal::white, 0.9f), false);
    }
    strokePolyline(b.c, k, b.ol, pal::white);
    strokePolyline(b.c, k, b.ol * 0.5f, withAlpha(pal::ink, 0.7f));
    // The sill juts out by 0.6 units at each end and lies 0.6 below the pane; it comes last to
    // cover the frame's lower edge.
    strokePolyline(b.c, {b.iso.Map(left ? a0 - 0.6f : fixed, left ? fixed : a0 - 0.6f, z0 - 0.6f),
                         b.iso.Map(left ? a1 + 0.6f : fixed, left ? fixed : a1 + 0.6f, z0 - 0.6f)},
                   b.ol * 1.4f, shade(pal::white, 0.9f), false);
}

// A row of n windows between a0 and a1 on one face.
void windowRow(sB& b, bool left, float fixed, float a0, float a1, float z0, float z1, int n, sColor g = pal::glass) {
    // Each window takes 60 percent of its share and sits in the middle of it. For a0 26, a1 52 and
    // n 2 the step is 13, the width 7.8, and the windows start at 28.6 and 41.6.
    float step = (a1 - a0) / n, w = step * 0.6f;
    for (int i = 0; i < n; ++i) {
        float s = a0 + step * i + (step - w) / 2;
        window(b, left, fixed, s, s + w, z0, z1, g, w > 4);
    }
}

void door(sB& b, bool left, float fixed, float a0, float a1, float h, sColor col = pal::wood) {
    eFace face = left ? FACE_LEFT : FACE_RIGHT;
    // The white surround is 0.8 wider and higher than the leaf and is painted first, so that a rim
    // of it stays visible. Doors start at height 0, on the ground.
    poly(b, quad(b, left, fixed, a0 - 0.8f, a1 + 0.8f, 0, h + 0.8f), lit(pal::white, face));
    poly(b, quad(b, left, fixed, a0, a1, 0, h), lit(col, face));
    float w = a1 - a0;
    poly(b, quad(b, left, fixed, a0 + w * 0.2f, a1 - w * 0.2f, h * 0.55f, h * 0.85f), lit(pal::glass, face), false);
    sPt knob = b.iso.Map(left ? a1 - w * 0.18f : fixed, left ? fixed : a1 - w * 0.18f, h * 0.45f);
    // Map has already turned ground units into pixels, so sizes given to the canvas calls have to
    // be multiplied by mScale, or they would not shrink with the building.
    fillEllipse(b.c, knob.x, knob.y, 0.9f * b.iso.mScale, 0.9f * b.iso.mScale, pal::gold);
}

// A striped awning sticking out of a face over [a0, a1] from height z down by drop.
void awning(sB& b, bool left, float fixed, float a0, float a1, float z, float depth, float drop, sColor col) {
    // Stripes are about 4 units wide, and there are at least two. From 17 to 79 this gives 15
    // stripes of about 4.13 units; the width is stretched so that they fill the range.
    int n = std::max(2, static_cast<int>((a1 - a0) / 4));
    float step = (a1 - a0) / n;
    for (int i = 0; i < n; ++i) {
        float s0 = a0 + step * i, s1 = s0 + step;
        sColor cc = (i & 1) ? pal::white : col;
        tContour k = left ? tContour{b.iso.Map(s0, fixed, z), b.iso.Map(s1, fixed, z), b.iso.Map(s1, fixed + depth, z - drop),
                                     b.iso.Map(s0, fixed + depth, z - drop)}
                          : tContour{b.iso.Map(fixed, s0, z), b.iso.Map(fixed, s1, z), b.iso.Map(fixed + depth, s1, z - drop),
                                     b.iso.Map(fixed + depth, s0, z - drop)};
        // The cloth slopes outwards and upwards to the sky, so it is lit as a top on either face.
        fillPath(b.c, clockwise(k), lit(cc, FACE_TOP));
    }
    tContour edge = left ? tContour{b.iso.Map(a0, fixed, z), b.iso.Map(a1, fixed, z), b.iso.Map(a1, fixed + depth, z - drop),
                                    b.iso.Map(a0, fixed + depth, z - drop)}
                         : tContour{b.iso.Map(fixed, a0, z), b.iso.Map(fixed, a1, z), b.iso.Map(fixed + depth, a1, z - drop),
                                    b.iso.Map(fixed + depth, a0, z - drop)};
    strokePolyline(b.c, edge, b.ol * 0.8f, withAlpha(pal::ink, 0.8f));
    // The scalloped valance.
    for (int i = 0; i < n; ++i) {
        float s = a0 + step * (i + 0.5f);
        sPt p = left ? b.iso.Map(s, fixed + depth, z - drop) : b.iso.Map(fixed + depth, s, z - drop);
        // One scallop per stripe in the stripe's colour. They hang straight down, so they take the
        // light of the face rather than that of the top.
        fillEllipse(b.c, p.x, p.y + 0.6f * b.iso.mScale, step * 0.55f * b.iso.mScale, 1.4f * b.iso.mScale,
                    lit((i & 1) ? pal::white : col, left ? FACE_LEFT : FACE_RIGHT));
    }
}

// z is the height of the foot. Drawn before a roof, the foot disappears behind it; drawn after, it
// has to start above the eaves, as on the town house with 46 against 42.
void chimney(sB& b, float u, float v, float z, float s, float h) { box(b, u, v, z, s, s, h, pal::brick, false); }

// A flat roof with a parapet, standing on height z over the footprint.
void flatRoof(sB& b, float u, float v, float z, float du, float dv, sColor col) {
    box(b, u, v, z, du, dv, 2.5f, shade(col, 1.05f), false);
    // The inset, darker top 1.5 units inside the edge makes the slab read as a raised rim. The
    // slab is 2.5 high, so whatever stands on the roof starts at z + 2.5, such as 38.5 over walls
    // of 36.
    tContour k = {b.iso.Map(u + 1.5f, v + 1.5f, z + 2.5f), b.iso.Map(u + du - 1.5f, v + 1.5f, z + 2.5f),
                  b.iso.Map(u + du - 1.5f, v + dv - 1.5f, z + 2.5f), b.iso.Map(u + 1.5f, v + dv - 1.5f, z + 2.5f)};
    fillPath(b.c, clockwise(k), shade(col, 0.8f));
}

// A round-crowned tree or bush standing at (u, v).
void tree(sB& b, float u, float v, float size, bool trunk = true) {
    sPt base = b.iso.Map(u, v, 0);
    float s = size * b.iso.mScale;
    fillEllipse(b.c, base.x + s * 0.5f, base.y + s * 0.1f, s * 0.9f, s * 0.35f, pal::shadow);
    // Without a trunk the whole crown sits half a size lower, and the same shape reads as a bush.
    float top = base.y - (trunk ? s * 0.9f : s * 0.4f);
    if (trunk) fillOutlined(b.c, clockwise(rectContour(base.x - s * 0.12f, top, s * 0.24f, base.y - top)), lit(pal::wood, FACE_LEFT), b.ol * 0.8f, pal::ink);
    sPath crown(clockwise(ellipseContour(base.x, top - s * 0.35f, s * 0.7f, s * 0.62f)));
    crown.Add(clockwise(ellipseContour(base.x - s * 0.35f, top - s * 0.05f, s * 0.45f, s * 0.4f)));
    crown.Add(clockwise(ellipseContour(base.x + s * 0.38f, top - s * 0.1f, s * 0.45f, s * 0.4f)));
    fillOutlined(b.c, crown, sPaint::Linear({base.x - s, top - s}, shade(pal::green, 1.2f), {base.x + s, top + s * 0.4f}, pal::greenDark),
                 b.ol * 0.9f, pal::ink);
    gloss(b.c, base.x - s * 0.3f, top - s * 0.55f, s * 0.3f, s * 0.2f, 0.45f);
}

// A flower box under a window on the left face.
void flowers(sB& b, float fixed, float a0, float a1, float z) {
    poly(b, quadL(b, fixed + 1, a0, a1, z - 2, z), lit(pal::wood, FACE_LEFT));
    for (float a = a0 + 1; a < a1; a += 2.2f) {
        sPt p = b.iso.Map(a, fixed + 1, z + 0.8f);
        fillEllipse(b.c, p.x, p.y, 1.1f * b.iso.mScale, 1.1f * b.iso.mScale, (static_cast<int>(a) & 1) ? pal::pink : pal::red);
    }
}

// A vertical iso cylinder standing at (u, v) from z0 to z1, banded when band > 0.
void cylinder(sB& b, float u, float v, float r, float z0, float z1, sColor col, float band = 0, sColor bandCol = pal::white) {
    sPt p0 = b.iso.Map(u, v, z0), p1 = b.iso.Map(u, v, z1);
    float rx = b.iso.RadiusX(r), ry = b.iso.RadiusY(r);
    // The body is the straight wall between the centres of the two ends plus the lower ellipse,
    // which rounds the foot. The upper ellipse is drawn last as the lid and hides the flat top
    // edge.
    sPath body(clockwise(rectContour(p0.x - rx, p1.y, 2 * rx, p0.y - p1.y)));
    body.Add(clockwise(ellipseContour(p0.x, p0.y, rx, ry)));
    // Shading across the width, from the left face's light to the right face's, makes the flat
    // shape look round. The y values have no effect, as the gradient runs sideways.
    sPaint side = sPaint::Linear({p0.x - rx, 0}, lit(col, FACE_LEFT), {p0.x + rx, 0}, lit(col, FACE_RIGHT));
    fillOutlined(b.c, body, side, b.ol * 0.8f, pal::ink);
    if (band > 0)
        for (float z = z0 + band; z + band <= z1; z += band * 2) {
            // A band follows each gap of the same height, and one that would pass z1 is dropped.
            // The power station's chimney, 68 high with bands of 8, gets them at 8, 24, 40 and 56.
            sPt q0 = b.iso.Map(u, v, z), q1 = b.iso.Map(u, v, z + band);
            sPath bb(clockwise(rectContour(q0.x - rx, q1.y, 2 * rx, q0.y - q1.y)));
            bb.Add(clockwise(ellipseContour(q0.x, q0.y, rx, ry)));
            sPath sub(clockwise(ellipseContour(q1.x, q1.y, rx, ry)));
            fillPath(b.c, bb, sPaint::Linear({q0.x - rx, 0}, lit(bandCol, FACE_LEFT), {q0.x + rx, 0}, lit(bandCol, FACE_RIGHT)));
            // The band's rectangle ends in a straight line at the top. Painting the body colour
            // back over it as an ellipse bends that edge to match the curve of the lower one.
            fillPath(b.c, sub, sPaint::Linear({q0.x - rx, 0}, lit(col, FACE_LEFT), {q0.x + rx, 0}, lit(col, FACE_RIGHT)));
        }
    fillOutlined(b.c, clockwise(ellipseContour(p1.x, p1.y, rx, ry)), lit(col, FACE_TOP), b.ol * 0.8f, pal::ink);
}

// ---- Gates of the provider buildings: a roller door on the left face ----

constexpr float kGateU0 = 58, kGateU1 = 80, kGateV = 82, kGateH = 20;
// The gate picture's corner in the unique plot frame: the tables' GATE_DELTA.
constexpr float kGateX = 154, kGateY = 252;

// Paints the dark hole the door runs in, with a grey surround 1.2 units wide; the door has to be
// drawn after it.
void gateOpening(sB& b) {
    poly(b, quadL(b, kGateV, kGateU0 - 1.2f, kGateU1 + 1.2f, 0, kGateH + 1.2f), lit(pal::grayDark, FACE_LEFT));
    poly(b, quadL(b, kGateV, kGateU0, kGateU1, 0, kGateH), shade(pal::ink, 1.3f), false);
}

// The door rolled up by open (0 shut .. 1 open).
void gateDoor(sB& b, float open, sColor col) {
    // Height of the door's lower edge. At open 0.6 it is 12, leaving the door between 12 and 20
    // with slat lines at 14.2, 16.4 and 18.6.
    float bottom = kGateH * open;
    // From open 0.975 on just a strip of 1.5 units is left at the top, so the open gate still
    // shows its door and a leaf of no height is never drawn.
    if (bottom >= kGateH - 0.5f) {
        poly(b, quadL(b, kGateV, kGateU0, kGateU1, kGateH - 1.5f, kGateH), lit(col, FACE_LEFT));
        return;
    }
    poly(b, quadL(b, kGateV, kGateU0, kGateU1, bottom, kGateH), lit(col, FACE_LEFT));
    for (float z = bottom + 2.2f; z < kGateH; z += 2.2f)
        strokePolyline(b.c, {b.iso.Map(kGateU0, kGateV, z), b.iso.Map(kGateU1, kGateV, z)}, b.ol * 0.7f,
                       withAlpha(shade(col, 0.6f), 0.8f), false);
    poly(b, quadL(b, kGateV, kGateU0 + 8, kGateU1 - 8, bottom + 0.6f, bottom + 1.8f), lit(pal::gold, FACE_LEFT), false);
}

// ---- The buildings ----

void cottage(sB& b) {
    // Nothing sorts the parts by depth: a later call paints over an earlier one. What stands at
    // the back, with small u and v, therefore comes first and what stands in front last.
    tree(b, 52, 8, 13);
    // Walls from 14 to 50 along u and 16 to 46 along v, so 46 and 50 are the fixed values for the
    // openings on the left and right face. The other buildings are laid out the same way.
    box(b, 14, 16, 0, 36, 30, 22, pal::plaster);
    door(b, true, 46, 20, 27, 14, pal::red);
    window(b, true, 46, 32, 43, 7, 16);
    flowers(b, 46, 32, 43, 7);
    window(b, false, 50, 22, 33, 7, 16);
    chimney(b, 38, 20, 22, 5, 22);
    // The roof starts 3 units before the walls and is 6 units larger, so it overhangs evenly.
    drawIsoGableRoof(b.c, b.iso, 11, 13, 22, 42, 36, 18, pal::roofTile, true, b.St(false));
    tree(b, 8, 54, 7, false);
}

void bungalow(sB& b) {
    tree(b, 56, 10, 14);
    box(b, 10, 14, 0, 44, 34, 20, shade(pal::sky, 1.15f));
    // Porch on the front.
    door(b, true, 48, 16, 23, 14, pal::blueDark);
    windowRow(b, true, 48, 26, 52, 6, 15, 2);
    windowRow(b, false, 54, 18, 46, 6, 15, 2);
    box(b, 12, 48, 0, 14, 7, 1.5f, pal::wood, false);
    // The posts stand on the porch floor at 1.5 and are 16 high, so they end at 17.5, where the
    // small porch roof begins.
    box(b, 12, 54, 1.5f, 1.5f, 1.5f, 16, pal::white, false);
    box(b, 24, 54, 1.5f, 1.5f, 1.5f, 16, pal::white, false);
    drawIsoHipRoof(b.c, b.iso, 7, 11, 20, 50, 40, 20, pal::blue, b.St(false));
    drawIsoGableRoof(b.c, b.iso, 10, 46, 17.5f, 17, 10, 5, pal::blue, true, b.St(false));
    // Picket fence along the front.
    for (float u = 32; u < 60; u += 3) box(b, u, 58, 0, 1, 1, 5, pal::white, false);
    poly(b, quadL(b, 58.5f, 32, 60, 2.5f, 3.5f), lit(pal::white, FACE_LEFT), false);
}

void townHouse(sB& b) {
    box(b, 16, 14, 0, 34, 32, 42, pal::brick);
    for (int f = 0; f < 2; ++f) {
        float z = 6 + f * 20;
        windowRow(b, true, 46, 18, 48, z + (f == 0 ? 2 : 0), z + 11, f == 0 ? 2 : 3);
        windowRow(b, false, 50, 16, 44, z, z + 11, 2);
    }
    door(b, true, 46, 21, 28, 13, pal::greenDark);
    box(b, 18, 46, 0, 12, 4, 2, pal::gray, false);
    strokePolyline(b.c, quadL(b, 46, 16, 50, 21, 22), b.ol * 1.6f, shade(pal::plaster, 1.05f));
    drawIsoGableRoof(b.c, b.iso, 14, 12, 42, 38, 37, 22, shade(pal::roofTile, 0.85f), false, b.St(false));
    chimney(b, 38, 18, 46, 5, 20);
    // 49 is the roof's front edge, 12 + 37, so the round window lies in the plane of the gable and
    // not in that of the wall at 46.
    sPt attic = b.iso.Map(32, 49, 50);
    fillOutlined(b.c, clockwise(ellipseContour(attic.x, attic.y, 4 * b.iso.mScale, 4 * b.iso.mScale)), lit(pal::glass, FACE_LEFT), b.ol, pal::white);
    tree(b, 8, 56, 8, false);
    tree(b, 56, 52, 9);
}

void familyHouse(sB& b) {
    tree(b, 64, 10, 16);
    box(b, 14, 18, 0, 38, 42, 40, pal::cream);
    windowRow(b, true, 60, 14, 52, 26, 36, 3);
    window(b, true, 60, 30, 48, 6, 16);
    door(b, true, 60, 18, 25, 15, pal::wood);
    // The annex, drawn later, covers part of this wall up to 20.5 with its roof, so the windows
    // start at 24.
    windowRow(b, false, 52, 20, 58, 24, 34, 2);
    drawIsoGableRoof(b.c, b.iso, 11, 15, 40, 44, 48, 22, pal::roofTile, true, b.St(false));
    // The garage annex on the right.
    box(b, 52, 30, 0, 18, 30, 18, shade(pal::cream, 0.95f));
    poly(b, quadL(b, 60, 54, 68, 0, 13), lit(pal::white, FACE_LEFT));
    for (float z = 2; z < 13; z += 2.5f)
        strokePolyline(b.c, {b.iso.Map(54, 60, z), b.iso.Map(68, 60, z)}, b.ol * 0.6f, withAlpha(pal::gray, 0.9f), false);
    flatRoof(b, 52, 30, 18, 18, 30, pal::gray);
    tree(b, 8, 66, 9, false);
}

void villa(sB& b) {
    tree(b, 8, 10, 15);
    sColor wall = rgb(0xF6C9A0);
    box(b, 12, 14, 0, 46, 38, 44, wall);
    door(b, true, 52, 28, 36, 16, pal::wood);
    box(b, 25, 52, 0, 2, 2, 20, pal::white, false);
    box(b, 37, 52, 0, 2, 2, 20, pal::white, false);
    window(b, true, 52, 15, 23, 6, 16);
    window(b, true, 52, 42, 52, 6, 16);
    windowRow(b, true, 52, 14, 56, 26, 37, 3);
    windowRow(b, false, 58, 18, 50, 8, 18, 2);
    windowRow(b, false, 58, 18, 50, 27, 37, 2);
    // Balcony over the entrance.
    box(b, 22, 52, 20, 20, 6, 2, pal::white, false);
    for (float u = 23; u < 42; u += 2.5f) box(b, u, 57, 22, 0.7f, 0.7f, 5, pal::white, false);
    poly(b, quadL(b, 58, 22, 42, 26.5f, 27.5f), lit(pal::white, FACE_LEFT), false);
    drawIsoHipRoof(b.c, b.iso, 9, 11, 44, 52, 44, 24, pal::orange, b.St(false));
    // The pool at the side.
    drawIsoTile(b.c, b.iso, 62, 18, 14, 24, pal::white, {b.ol, false});
    // The water is inset by 1.5 units and has no outline of its own, so the white tile below shows
    // as the pool's rim.
    drawIsoTile(b.c, b.iso, 63.5f, 19.5f, 11, 21, pal::sky, {0, false});
    gloss(b.c, b.iso.Map(68, 28, 0).x, b.iso.Map(68, 28, 0).y, 5 * b.iso.mScale, 2 * b.iso.mScale, 0.6f);
    tree(b, 8, 68, 9, false);
}

void apartments(sB& b) {
    box(b, 14, 14, 0, 48, 46, 86, pal::brick);
    for (int f = 0; f < 4; ++f) {
        // Floors are 21 units apart and start at 4, 25, 46 and 67; a light band runs 3 units below
        // each, and the top row of windows ends at 80, under the wall's 86.
        float z = 4 + f * 21;
        strokePolyline(b.c, {b.iso.Map(14, 60, z - 3), b.iso.Map(62, 60, z - 3), b.iso.Map(62, 14, z - 3)}, b.ol * 1.5f,
                       shade(pal::plaster, 1.05f), false);
        if (f == 0) {
            door(b, true, 60, 31, 41, 14, pal::blueDark);
            window(b, true, 60, 17, 27, 5, 14);
            window(b, true, 60, 46, 57, 5, 14);
        } else {
            windowRow(b, true, 60, 14, 62, z + 2, z + 13, 4);
        }
        windowRow(b, false, 62, 14, 60, z + 2, z + 13, 3);
    }
    awning(b, true, 60, 30, 42, 17, 5, 3, pal::teal);
    flatRoof(b, 13, 13, 86, 50, 48, pal::gray);
    box(b, 20, 20, 88.5f, 10, 10, 8, pal::grayDark, false);
    cylinder(b, 46, 26, 4, 88.5f, 98, pal::wood);
    box(b, 40, 44, 88.5f, 7, 5, 4, pal::white, false);
    tree(b, 8, 70, 9, false);
    tree(b, 70, 8, 10);
}

void mansion(sB& b) {
    tree(b, 10, 10, 18);
    tree(b, 84, 12, 16);
    box(b, 22, 18, 0, 52, 46, 62, pal::white);
    for (int f = 0; f < 3; ++f) {
        float z = 5 + f * 20;
        windowRow(b, true, 64, 22, 36, z, z + 12, 1);
        windowRow(b, true, 64, 60, 74, z, z + 12, 1);
        windowRow(b, false, 74, 18, 64, z, z + 12, 3);
    }
    door(b, true, 64, 44, 52, 18, pal::wood);
    // The portico with its columns and pediment.
    box(b, 36, 64, 0, 24, 10, 2, pal::gray, false);
    for (float u = 37; u < 60; u += 6.5f) cylinder(b, u + 1, 72, 1.2f, 2, 40, pal::white);
    box(b, 36, 64, 40, 24, 10, 4, pal::white, false);
    drawIsoGableRoof(b.c, b.iso, 36, 64, 44, 24, 10, 8, pal::white, false, b.St(false));
    drawIsoHipRoof(b.c, b.iso, 19, 15, 62, 58, 52, 26, pal::blueDark, b.St(false));
    // These come after the roof, so their feet start at 70, above the eaves at 62.
    chimney(b, 30, 24, 70, 5, 22);
    chimney(b, 64, 24, 70, 5, 22);
    tree(b, 14, 84, 10, false);
    tree(b, 80, 84, 10, false);
}

void tower(sB& b) {
    box(b, 18, 18, 0, 60, 60, 16, pal::gray);
    window(b, true, 78, 24, 70, 3, 13, pal::glass, false);
    door(b, true, 78, 42, 54, 13, pal::blueDark);
    window(b, false, 78, 24, 70, 3, 13, pal::glass, false);
    flatRoof(b, 18, 18, 16, 60, 60, pal::gray);
    sColor glassBody = shade(pal::blue, 1.25f);
    // The glass body starts at 18.5, on the podium's roof (16 + 2.5), and is 120 high, so it ends
    // at 138.5.
    box(b, 26, 26, 18.5f, 46, 46, 120, glassBody, false);
    // Ten floor lines, from 26 to 134. The panes of a floor hang below its line, from 10 to 2
    // units under it, six on each face.
    for (float z = 26; z < 136; z += 12) {
        strokePolyline(b.c, {b.iso.Map(26, 72, z), b.iso.Map(72, 72, z), b.iso.Map(72, 26, z)}, b.ol * 1.2f,
                       withAlpha(pal::white, 0.85f), false);
        for (float a = 30; a < 72; a += 7) {
            poly(b, quadL(b, 72, a, a + 4.5f, z - 10, z - 2), withAlpha(shade(pal::sky, 1.25f), 0.6f), false);
            poly(b, quadR(b, 72, a, a + 4.5f, z - 10, z - 2), withAlpha(pal::sky, 0.45f), false);
        }
    }
    // A reflection band sweeping the glass.
    poly(b, {b.iso.Map(30, 72, 20), b.iso.Map(40, 72, 20), b.iso.Map(58, 72, 138), b.iso.Map(48, 72, 138)},
         withAlpha(pal::white, 0.25f), false);
    // The heights build on each other: 138.5 + 10 puts the roof at 148.5, its top is 151, the
    // antenna of 16 ends at 167 and the red light sits at 168. A change of one has to be carried
    // on to those above.
    box(b, 30, 30, 138.5f, 38, 38, 10, pal::white, false);
    flatRoof(b, 30, 30, 148.5f, 38, 38, pal::gray);
    box(b, 47, 47, 151, 2, 2, 16, pal::grayDark, false);
    sPt tip = b.iso.Map(48, 48, 168);
    fillEllipse(b.c, tip.x, tip.y, 1.5f * b.iso.mScale, 1.5f * b.iso.mScale, pal::red);
    tree(b, 8, 86, 10, false);
    tree(b, 86, 8, 12);
}

void shop(sB& b) {
    sColor wall = rgb(0xF7D9E3);
    box(b, 16, 20, 0, 64, 50, 36, wall);
    for (float a = 18; a < 78; a += 15) window(b, true, 70, a, a + 11, 3, 18, pal::glass, false);
    door(b, true, 70, 48, 56, 17, pal::teal);
    for (float a = 24; a < 68; a += 14) window(b, false, 80, a, a + 10, 3, 18, pal::glass, false);
    awning(b, true, 70, 17, 79, 24, 6, 4, pal::pink);
    awning(b, false, 80, 21, 69, 24, 6, 4, pal::pink);
    windowRow(b, true, 70, 18, 78, 27, 34, 4);
    flatRoof(b, 15, 19, 36, 66, 52, pal::gray);
    // The sign board on the roof with a shopping bag.
    box(b, 34, 44, 38.5f, 28, 2, 16, pal::gold, false);
    // The middle of the sign's front: 46 is its front plane (44 + 2), and 46.5 lies halfway
    // between its foot at 38.5 and its top at 54.5.
    sPt sc = b.iso.Map(48, 46, 46.5f);
    float s = b.iso.mScale;
    // The bag is measured in pixels round sc, hence the factor s; it faces the viewer and does not
    // follow the slant of the board.
    fillOutlined(b.c, clockwise(roundRectContour(sc.x - 5 * s, sc.y - 4 * s, 10 * s, 10 * s, 2 * s)), pal::red, b.ol, pal::ink);
    strokePolyline(b.c, {{sc.x - 3 * s, sc.y - 4 * s}, {sc.x - 2 * s, sc.y - 8 * s}, {sc.x + 2 * s, sc.y - 8 * s}, {sc.x + 3 * s, sc.y - 4 * s}},
                   b.ol * 1.2f, pal::ink, false);
    tree(b, 8, 80, 10, false);
    tree(b, 88, 14, 10, false);
}

// The shared hall of the warehouse, the garage, the bank and the repair station, each with its gate.
void providerHall(sB& b, sColor wall, sColor roof, sColor doorCol, bool gable) {
    // A square of 68 units from 14 to 82, the wall plane kGateV that the gate uses. The shared
    // plan is what lets the four gate strips use one and the same corner.
    box(b, 14, 14, 0, 68, 68, 36, wall);
    gateOpening(b);
    // The door colour has to match that of the building's gate strip, which draws the same
    // gateDoor at the same place.
    gateDoor(b, 0, doorCol);
    door(b, true, 82, 24, 31, 14, pal::grayDark);
    windowRow(b, true, 82, 34, 54, 18, 28, 2);
    windowRow(b, false, 82, 20, 76, 18, 28, 4);
    if (gable) drawIsoGableRoof(b.c, b.iso, 12, 12, 36, 72, 72, 16, roof, true, b.St(false));
    else flatRoof(b, 13, 13, 36, 70, 70, roof);
}

void warehouse(sB& b) {
    sColor wall = rgb(0x8FA3B8);
    providerHall(b, wall, pal::grayDark, shade(pal::gray, 1.2f), true);
    // Corrugation lines on the right face.
    for (float a = 16; a < 82; a += 3)
        strokePolyline(b.c, {b.iso.Map(82, a, 1), b.iso.Map(82, a, 15)}, b.ol * 0.5f, withAlpha(shade(wall, 0.5f), 0.6f), false);
    // Three crates in a row before the right wall at 82; the fourth, at height 7, stands on top of
    // them and is drawn last.
    for (int i = 0; i < 3; ++i) box(b, 84, 30.0f + i * 9, 0, 7, 7, 7, pal::wood, false);
    box(b, 86, 38, 7, 7, 7, 7, pal::wood, false);
}

void garage(sB& b) {
    providerHall(b, pal::brick, pal::gray, pal::red, false);
    poly(b, quadR(b, 82, 24, 74, 30, 35), lit(pal::gold, FACE_RIGHT));
    for (int i = 0; i < 3; ++i) cylinder(b, 88, 20, 4, i * 2.5f, i * 2.5f + 2.5f, pal::ink);
    box(b, 30, 30, 38.5f, 8, 8, 6, pal::grayDark, false);
}

void bank(sB& b) {
    providerHall(b, rgb(0xE9E2D0), pal::teal, pal::gray, false);
    for (float a = 18; a < 78; a += 10) cylinder(b, 83.5f, a, 1.4f, 0, 34, pal::white);
    // The cornice from 12 to 84 covers the hall's flat roof, and the hip roof stands on it at 40.
    box(b, 12, 12, 36, 72, 72, 4, pal::white, false);
    drawIsoHipRoof(b.c, b.iso, 14, 14, 40, 68, 68, 14, pal::teal, b.St(false));
    sPt coin = b.iso.Map(48, 48, 62);
    iconCoin(b.c, coin.x, coin.y, 16 * b.iso.mScale);
}

void repairStation(sB& b) {
    providerHall(b, pal::orange, pal::gray, pal::blue, false);
    // The stripe bends round the front corner in a single line, so there is no gap between the
    // faces; it lies above the windows that end at 28.
    strokePolyline(b.c, {b.iso.Map(14, 82, 30), b.iso.Map(82, 82, 30), b.iso.Map(82, 14, 30)}, 3 * b.iso.mScale, pal::blue, false);
    // The wrench sign on the roof.
    sPt w = b.iso.Map(48, 48, 52);
    float s = b.iso.mScale;
    sPath wrench(segmentContour({w.x - 9 * s, w.y + 7 * s}, {w.x + 7 * s, w.y - 7 * s}, 4 * s));
    wrench.Add(clockwise(ellipseContour(w.x + 8 * s, w.y - 8 * s, 5 * s, 5 * s)));
    fillOutlined(b.c, wrench, sPaint::Linear({w.x - 9 * s, w.y}, pal::white, {w.x + 9 * s, w.y}, pal::gray), b.ol, pal::ink);
    fillEllipse(b.c, w.x + 9.5f * s, w.y - 9.5f * s, 2.2f * s, 2.2f * s, lit(pal::orange, FACE_TOP));
    for (int i = 0; i < 2; ++i) cylinder(b, 88, 22, 4, i * 2.5f, i * 2.5f + 2.5f, pal::ink);
}

// The restaurant's chimney top lies where its smoke picture starts.
constexpr float kSmokeU = 74, kSmokeV = 14, kSmokeZ = 62;

void restaurant(sB& b) {
    sColor wall = rgb(0xFFE08A);
    box(b, 16, 14, 0, 62, 62, 38, wall);
    // The chimney is centred on kSmokeU, and its height is the rest from 38 up to kSmokeZ, so its
    // top follows that constant. It comes before the roof, which hides its foot.
    chimney(b, kSmokeU - 3, kSmokeV - 1, 38, 6, kSmokeZ - 38);
    for (float a = 20; a < 70; a += 13) window(b, true, 76, a, a + 9, 4, 20, pal::glass, false);
    door(b, true, 76, 46, 53, 17, pal::redDark);
    windowRow(b, false, 78, 18, 72, 4, 20, 4);
    awning(b, true, 76, 18, 76, 26, 6, 5, pal::red);
    awning(b, false, 78, 16, 74, 26, 6, 5, pal::red);
    drawIsoGableRoof(b.c, b.iso, 14, 12, 38, 66, 66, 14, pal::roofTile, true, b.St(false));
    // Terrace tables with parasols in front.
    for (int i = 0; i < 2; ++i) {
        float u = 30.0f + i * 22, v = 86;
        box(b, u, v, 0, 4, 4, 6, pal::white, false);
        sPt top = b.iso.Map(u + 2, v + 2, 16);
        float s = b.iso.mScale;
        strokePolyline(b.c, {b.iso.Map(u + 2, v + 2, 6), top}, b.ol, pal::ink, false);
        fillOutlined(b.c, clockwise({{top.x - 9 * s, top.y + 4 * s}, {top.x, top.y - 3 * s}, {top.x + 9 * s, top.y + 4 * s}}),
                     i ? pal::green : pal::red, b.ol * 0.8f, pal::ink);
    }
}

void townHall(sB& b) {
    sColor stone = rgb(0xEDE6D6);
    box(b, 16, 16, 0, 64, 64, 50, stone);
    for (int f = 0; f < 2; ++f) {
        float z = 6 + f * 22;
        windowRow(b, true, 80, 16, 36, z, z + 14, 2);
        windowRow(b, true, 80, 60, 80, z, z + 14, 2);
        windowRow(b, false, 80, 16, 80, z, z + 14, 5);
    }
    box(b, 36, 80, 0, 24, 6, 2, pal::gray, false);
    for (float u = 37; u < 60; u += 5.5f) cylinder(b, u + 1, 84, 1.3f, 2, 40, pal::white);
    door(b, true, 80, 44, 52, 18, pal::redDark);
    box(b, 35, 80, 40, 26, 8, 4, pal::white, false);
    // The main roof reaches from 50 to 66. The tower drawn after it starts at 56 and so seems to
    // rise out of the roof.
    drawIsoHipRoof(b.c, b.iso, 13, 13, 50, 70, 70, 16, pal::blueDark, b.St(false));
    // The clock tower over the middle.
    box(b, 40, 40, 56, 16, 16, 34, stone, false);
    // The dial lies on the tower's front plane, 40 + 16, and 10 units below the top of its walls
    // at 90.
    sPt clock = b.iso.Map(48, 56, 80);
    float s = b.iso.mScale;
    fillOutlined(b.c, clockwise(ellipseContour(clock.x, clock.y, 5 * s, 5 * s)), pal::white, b.ol, pal::ink);
    strokePolyline(b.c, {clock, {clock.x, clock.y - 3.5f * s}}, b.ol, pal::ink, false);
    strokePolyline(b.c, {clock, {clock.x + 2.5f * s, clock.y + 1 * s}}, b.ol, pal::ink, false);
    drawIsoHipRoof(b.c, b.iso, 38, 38, 90, 20, 20, 22, pal::teal, b.St(false));
    // 112 is the tip of the tower's roof, 90 + 22; the pole goes 12 units up from there and the
    // flag hangs on its upper 5.
    sPt flagBase = b.iso.Map(48, 48, 112);
    strokePolyline(b.c, {flagBase, {flagBase.x, flagBase.y - 12 * s}}, b.ol, pal::ink, false);
    fillOutlined(b.c, clockwise({{flagBase.x, flagBase.y - 12 * s}, {flagBase.x + 8 * s, flagBase.y - 9.5f * s}, {flagBase.x, flagBase.y - 7 * s}}),
                 pal::red, b.ol * 0.7f, pal::ink);
    tree(b, 8, 90, 10, false);
    tree(b, 90, 10, 12);
}

// The landmark: a gallery on the plaza and the clock tower whose spire carries the flag.
constexpr float kSpireU = 108, kSpireV = 24, kSpireZ = 176;

void landmark(sB& b) {
    float s = b.iso.mScale;
    tree(b, 14, 14, 16);
    box(b, 98, 14, 0, 20, 20, 124, rgb(0xE2C9A0));
    for (float z = 12; z < 96; z += 22) {
        window(b, true, 34, 102, 106, z, z + 12, pal::glass, false);
        window(b, true, 34, 110, 114, z, z + 12, pal::glass, false);
        window(b, false, 118, 18, 22, z, z + 12, pal::glass, false);
        window(b, false, 118, 26, 30, z, z + 12, pal::glass, false);
    }
    for (bool left : {true, false}) {
        sPt cc = left ? b.iso.Map(108, 34, 110) : b.iso.Map(118, 24, 110);
        fillOutlined(b.c, clockwise(ellipseContour(cc.x, cc.y, 7 * s, 8 * s)), pal::white, b.ol * 1.2f, pal::goldDark);
        strokePolyline(b.c, {cc, {cc.x, cc.y - 5.5f * s}}, b.ol * 1.2f, pal::ink, false);
        strokePolyline(b.c, {cc, {cc.x + 3.5f * s, cc.y + 1.5f * s}}, b.ol * 1.2f, pal::ink, false);
    }
    // The tower is stacked without gaps: shaft up to 124, cornice to 128, belfry to 142, where the
    // foot of the spire begins.
    box(b, 96, 12, 124, 24, 24, 4, pal::white, false);
    box(b, 99, 15, 128, 18, 18, 14, rgb(0xE2C9A0), false);
    for (float a = 100; a < 116; a += 6) poly(b, quadL(b, 33, a, a + 3, 130, 139), shade(pal::ink, 1.4f), false);
    for (float a = 17; a < 32; a += 6) poly(b, quadR(b, 117, a, a + 3, 130, 139), shade(pal::ink, 1.4f), false);
    // The spire: a four-sided pyramid with its tip under the flag.
    sPt tip = b.iso.Map(kSpireU, kSpireV, kSpireZ);
    // The three visible corners of the foot lie 11 units out from kSpireU and kSpireV, so the tip
    // stands over the middle. The front corner m belongs to both faces; the back corner is hidden
    // and left out.
    sPt l = b.iso.Map(97, 35, 142), m = b.iso.Map(119, 35, 142), r = b.iso.Map(119, 13, 142);
    poly(b, {l, m, tip}, lit(pal::teal, FACE_LEFT));
    poly(b, {m, r, tip}, lit(pal::teal, FACE_RIGHT));
    // The gallery with its glass dome.
    box(b, 22, 48, 0, 66, 62, 34, pal::white);
    for (float a = 26; a < 84; a += 8) cylinder(b, a + 2, 111.5f, 1.3f, 0, 32, pal::white);
    windowRow(b, true, 110, 24, 86, 8, 26, 5);
    windowRow(b, false, 88, 50, 108, 8, 26, 4);
    flatRoof(b, 21, 47, 34, 68, 64, pal::gray);
    sPt dome = b.iso.Map(55, 79, 36.5f);
    fillOutlined(b.c, clockwise(ellipseContour(dome.x, dome.y - 8 * s, 26 * s, 20 * s, 48)),
                 sPaint::Radial({dome.x - 8 * s, dome.y - 20 * s}, 34 * s, shade(pal::glass, 1.2f), shade(pal::blue, 0.9f)), b.ol, pal::ink);
    gloss(b.c, dome.x - 10 * s, dome.y - 18 * s, 8 * s, 5 * s, 0.7f);
    // The fountain on the plaza.
    cylinder(b, 104, 92, 9, 0, 3, pal::gray);
    fillEllipse(b.c, b.iso.Map(104, 92, 3).x, b.iso.Map(104, 92, 3).y, 10 * s, 5 * s, lit(pal::sky, FACE_TOP));
    cylinder(b, 104, 92, 1.5f, 3, 10, pal::white);
    tree(b, 14, 120, 12, false);
    tree(b, 122, 120, 11, false);
}

// The power station's chimney smokes from its top; the mast's warning light blinks.
constexpr float kPowerChimneyU = 58, kPowerChimneyV = 10, kPowerChimneyZ = 68;
// The foot's centre and the height of the top. The blinking light is a separate picture placed by
// the tables, so it does not follow a change made here.
constexpr float kMastU = 8, kMastV = 52, kMastZ = 114;

void mast(sB& b) {
    sPt top = b.iso.Map(kMastU, kMastV, kMastZ);
    sPt legs[4] = {b.iso.Map(kMastU - 5, kMastV - 5, 0), b.iso.Map(kMastU + 5, kMastV - 5, 0), b.iso.Map(kMastU + 5, kMastV + 5, 0),
                   b.iso.Map(kMastU - 5, kMastV + 5, 0)};
    for (const sPt& p : legs) strokePolyline(b.c, {p, top}, b.ol * 1.2f, pal::grayDark, false);
    for (int i = 1; i < 7; ++i) {
        float t = i / 7.0f;
        // a and c are the points at share t of the way up two opposite legs, a2 and c2 the same
        // one seventh lower. As the legs close in, the rungs get shorter by themselves.
        sPt a = legs[0] + (top - legs[0]) * t, c = legs[2] + (top - legs[2]) * t;
        sPt a2 = legs[0] + (top - legs[0]) * (t - 1 / 7.0f), c2 = legs[2] + (top - legs[2]) * (t - 1 / 7.0f);
        strokePolyline(b.c, {a, c}, b.ol * 0.8f, pal::grayDark, false);
        strokePolyline(b.c, {a2, c}, b.ol * 0.5f, pal::gray, false);
        strokePolyline(b.c, {c2, a}, b.ol * 0.5f, pal::gray, false);
    }
    float s = b.iso.mScale;
    for (float z : {80.0f, 96.0f}) {
        sPt p = b.iso.Map(kMastU, kMastV, z);
        strokePolyline(b.c, {{p.x - 12 * s, p.y}, {p.x + 12 * s, p.y}}, b.ol * 1.2f, pal::grayDark, false);
        for (float dx : {-11.0f, 11.0f}) fillEllipse(b.c, p.x + dx * s, p.y + 2 * s, 1.3f * s, 2 * s, pal::white);
    }
    fillOutlined(b.c, clockwise(ellipseContour(top.x, top.y, 2 * s, 2 * s)), pal::redDark, b.ol * 0.6f, pal::ink);
}

void powerStation(sB& b) {
    cylinder(b, kPowerChimneyU, kPowerChimneyV, 6, 0, kPowerChimneyZ, pal::red, 8, pal::white);
    box(b, 14, 28, 0, 42, 40, 36, rgb(0xC97C5D));
    windowRow(b, true, 68, 16, 54, 8, 28, 3);
    windowRow(b, false, 56, 30, 66, 8, 28, 3);
    flatRoof(b, 13, 27, 36, 44, 42, pal::gray);
    box(b, 22, 36, 38.5f, 14, 10, 6, pal::grayDark, false);
    // Transformers and the bolt sign.
    box(b, 60, 36, 0, 12, 10, 12, pal::gray);
    box(b, 60, 52, 0, 12, 10, 12, pal::gray);
    sPt bolt = b.iso.Map(30, 68, 20);
    iconBolt(b.c, bolt.x, bolt.y, 14 * b.iso.mScale);
    mast(b);
}

void waterTower(sB& b) {
    float s = b.iso.mScale;
    box(b, 52, 54, 0, 16, 14, 14, pal::plaster);
    door(b, true, 68, 56, 62, 10, pal::blue);
    drawIsoGableRoof(b.c, b.iso, 51, 53, 14, 18, 16, 6, pal::roofTile, true, b.St(false));
    // Legs, the tank and its cone roof.
    for (float du : {-9.0f, 9.0f})
        for (float dv : {-9.0f, 9.0f}) {
            // Each leg leans inwards: its foot is 9 units from the axis in u and v, its upper end
            // 5.4 at height 70, where the tank starts.
            sPt p0 = b.iso.Map(34 + du, 34 + dv, 0), p1 = b.iso.Map(34 + du * 0.6f, 34 + dv * 0.6f, 70);
            strokePolyline(b.c, {p0, p1}, 2.5f * s, pal::grayDark, false);
        }
    strokePolyline(b.c, {b.iso.Map(25, 43, 20), b.iso.Map(43, 43, 45), b.iso.Map(43, 25, 20)}, b.ol, pal::gray, false);
    cylinder(b, 34, 34, 16, 70, 102, pal::blue, 0);
    sPt top = b.iso.Map(34, 34, 102), apex = b.iso.Map(34, 34, 118);
    float rx = b.iso.RadiusX(16), ry = b.iso.RadiusY(16);
    fillOutlined(b.c, clockwise({{top.x - rx - 2 * s, top.y}, apex, {top.x + rx + 2 * s, top.y}, {top.x, top.y + ry}}),
                 sPaint::Linear({top.x - rx, 0}, lit(pal::blueDark, FACE_TOP), {top.x + rx, 0}, lit(pal::blueDark, FACE_RIGHT)), b.ol, pal::ink);
    sPt drop = b.iso.Map(34, 34, 86);
    iconDrop(b.c, drop.x - 4 * s, drop.y + 6 * s, 18 * s);
    strokePolyline(b.c, {b.iso.Map(34, 50, 70), b.iso.Map(34, 50, 0)}, 1.5f * s, pal::grayDark, false);
    tree(b, 8, 70, 9, false);
}

// ---- The catalogue ----

using tDraw = void (*)(sB&);

// One row per building type. mW and mH only set how far badge and shopPicture scale the drawing;
// the map's pictures take their projection from the plot frame through mGround.
struct sType {
    tDraw mDraw;
    int mW, mH;   // picture size
    int mGround;  // 0 small .. 5 service
};

// In building-type order 1..18.
const sType kTypes[18] = {
    {cottage, 128, 128, 0},   {bungalow, 128, 140, 0}, {townHouse, 128, 152, 0},  {familyHouse, 160, 168, 1},
    {villa, 160, 184, 1},     {apartments, 160, 200, 1}, {mansion, 192, 224, 2},  {tower, 192, 256, 2},
    {shop, 192, 200, 3},      {warehouse, 192, 200, 3}, {garage, 192, 200, 3},    {bank, 192, 200, 3},
    {restaurant, 192, 200, 3}, {repairStation, 192, 200, 3}, {townHall, 192, 220, 3}, {landmark, 256, 300, 4},
    {powerStation, 160, 200, 5}, {waterTower, 160, 200, 5},
};

// Ground bound sizes by ground type (the plot under a building).
const int kGroundW[6] = {128, 160, 192, 192, 256, 160};

// What lies under a building: a lawn (houses), a paved yard (unique buildings), a plaza (the
// landmark) or a gravel service yard.
void bottom(cCanvas& c, int ground) {
    sB b = frameCtx(c, ground);
    float L = plotframe::side(ground);
    sColor base = ground <= 2 ? pal::grass : ground == 5 ? rgb(0xC9C2B0) : rgb(0xD9D2C3);
    drawIsoTile(c, b.iso, 0, 0, L, L, shade(base, 0.95f), {b.ol, false});
    // Laid 3 units inside a slightly darker tile, which stays visible as a rim.
    drawIsoTile(c, b.iso, 3, 3, L - 6, L - 6, base, {0, false});
    if (ground <= 2) {
        for (float u = 6; u < L - 6; u += 8)  // mowed stripes
            drawIsoTile(c, b.iso, u, 3, 4, L - 6, shade(pal::grass, 1.08f), {0, false});
        // The path is given in shares of the side: it starts at 62 percent and is 38 percent long,
        // so it ends at the front edge whatever the plot's size.
        drawIsoTile(c, b.iso, L * 0.3f, L * 0.62f, L * 0.12f, L * 0.38f, rgb(0xE8DCC0), {b.ol * 0.6f, false});
        for (float u = 4; u < L - 4; u += 5) {
            sPt p = b.iso.Map(u, L - 3, 0);
            fillEllipse(c, p.x, p.y - 1, 2.5f, 2, shade(pal::greenDark, 1.2f));
        }
    } else {
        // The plaza gets larger slabs than the yards. Starting the joints at 3 + step keeps the
        // first off the rim.
        float step = ground == 4 ? 16 : 12;
        for (float u = 3 + step; u < L - 3; u += step)
            strokePolyline(c, {b.iso.Map(u, 3, 0), b.iso.Map(u, L - 3, 0)}, 0.8f, withAlpha(shade(base, 0.75f), 0.8f), false);
        for (float v = 3 + step; v < L - 3; v += step)
            strokePolyline(c, {b.iso.Map(3, v, 0), b.iso.Map(L - 3, v, 0)}, 0.8f, withAlpha(shade(base, 0.75f), 0.8f), false);
        if (ground == 5)
            for (float u = 8; u < L - 8; u += 10)
                drawIsoTile(c, b.iso, u, L - 8, 5, 2, pal::gold, {0, false});
        if (ground == 4) drawIsoTile(c, b.iso, L * 0.66f, L * 0.6f, L * 0.3f, L * 0.3f, shade(base, 1.08f), {b.ol * 0.6f, false});
    }
    strokePolyline(c, {b.iso.Map(0, L, 0), b.iso.Map(L, L, 0), b.iso.Map(L, 0, 0)}, 1.5f, shade(pal::gray, 1.2f), false);
}

// The construction site: frame f of n, from the fenced ground to the roof trusses.
void site(cCanvas& c, int ground, int f, int n) {
    sB b = frameCtx(c, ground);
    float L = plotframe::side(ground), m = L * 0.16f, side = L - 2 * m;
    float height = ground < 3 ? 35.2f : 44.0f;
    drawIsoTile(c, b.iso, m * 0.5f, m * 0.5f, L - m, L - m, rgb(0xB98B5E), {b.ol, false});
    // 0 in the first frame and 1 in the last; n has to be at least 2.
    float t = static_cast<float>(f) / (n - 1);
    if (f >= 1) box(b, m, m, 0, side, side, 3, pal::gray);
    // The walls grow between t 0.2 and 0.8. With six frames and a height of 35.2 they are about
    // 11.7, 23.5, 35.2 and 35.2 high in frames 2 to 5.
    float wallH = f >= 2 ? height * std::min(1.0f, (t - 0.2f) / 0.6f) : 0;
    if (wallH > 1) {
        box(b, m + 2, m + 2, 3, side - 4, side - 4, wallH, rgb(0xD8D2C8), false);
        for (float a = m + 6; a < L - m - 4; a += 9) {
            // The openings start at 8. In low walls z1 - 4 would fall below that, to 7.7 at a wall
            // height of 11.7, and the shape would turn over, so the upper edge is held at 9 or
            // more.
            float z1 = std::min(wallH, 3 + wallH * 0.8f);
            poly(b, quadL(b, L - m - 2, a, a + 4, 8, std::max(9.0f, z1 - 4)), shade(pal::ink, 1.6f), false);
        }
    }
    if (f >= 3) {
        // Scaffolding on the two front faces.
        float top = wallH + 4;
        // Four equal steps make five poles. The extra 0.1 makes sure that rounding in the sums
        // does not drop the one at the far corner.
        for (float a = m; a <= L - m + 0.1f; a += side / 4) {
            strokePolyline(c, {b.iso.Map(a, L - m + 2, 0), b.iso.Map(a, L - m + 2, top)}, 1.2f * b.ol, pal::wood, false);
            strokePolyline(c, {b.iso.Map(L - m + 2, a, 0), b.iso.Map(L - m + 2, a, top)}, 1.2f * b.ol, pal::wood, false);
        }
        // Boards go in every 10 units from 8 up to the poles' tops: on a house plot in frame 3,
        // with tops at about 27.5, at 8 and 18.
        for (float z = 8; z < top; z += 10) {
            poly(b, quadL(b, L - m + 2, m, L - m + 2, z, z + 1.5f), lit(pal::wood, FACE_TOP), true);
            poly(b, quadR(b, L - m + 2, m, L - m + 2, z, z + 1.5f), lit(pal::wood, FACE_RIGHT), true);
        }
    }
    if (f >= n - 1) {
        // Roof trusses.
        for (float a = m + 4; a < L - m; a += side / 5) {
            // The trusses rest on the walls, which stand on a slab of 3, hence wallH + 3; the
            // ridge is 35 percent of the side higher, over the middle of the plot.
            tContour k = {b.iso.Map(a, m + 2, wallH + 3), b.iso.Map(a, L / 2, wallH + 3 + side * 0.35f), b.iso.Map(a, L - m - 2, wallH + 3)};
            strokePolyline(c, k, 1.4f * b.ol, lit(pal::wood, FACE_LEFT), false);
        }
        strokePolyline(c, {b.iso.Map(m + 4, L / 2, wallH + 3 + side * 0.35f), b.iso.Map(L - m - 4, L / 2, wallH + 3 + side * 0.35f)},
                       1.4f * b.ol, lit(pal::wood, FACE_LEFT), false);
    }
    // The barrier along the front edges and a pile of bricks.
    for (float a = 2; a < L - 1; a += 8) {
        box(b, a, L - 3, 0, 1.2f, 1.2f, 7, pal::white, false);
        box(b, L - 3, a, 0, 1.2f, 1.2f, 7, pal::white, false);
    }
    // a + 8 < L keeps the last board from reaching past the corner. Red and white take turns by
    // the board's number: a = 2 gives 0, white, and a = 10 gives 1, red.
    for (float a = 2; a + 8 < L; a += 8) {
        poly(b, quadL(b, L - 2.4f, a, a + 8, 4, 6.5f), (static_cast<int>(a / 8) & 1) ? lit(pal::red, FACE_LEFT) : lit(pal::white, FACE_LEFT));
        poly(b, quadR(b, L - 2.4f, a, a + 8, 4, 6.5f), (static_cast<int>(a / 8) & 1) ? lit(pal::red, FACE_RIGHT) : lit(pal::white, FACE_RIGHT));
    }
    // The pile shrinks as the walls go up: 10, 8 and 6 high in the first three frames, 4 from then
    // on.
    box(b, L * 0.1f, L * 0.72f, 0, 8, 6, 4 + 2.0f * std::max(0, 3 - f), pal::brick, false);
}

// A goal badge: a round plate with the building on it, and for an upgrade goal its stars.
void badge(cCanvas& c, int type, int stars) {
    // The width serves for both directions, so the frame has to be square.
    float w = static_cast<float>(c.Width());
    sPath disc(clockwise(ellipseContour(w / 2, w / 2, w / 2 - 3, w / 2 - 3)));
    dropShadow(c, disc, 2, 1.5f);
    fillOutlined(c, disc, sPaint::Linear({0, 0}, shade(pal::gold, 1.3f), {w, w}, pal::goldDark), 1.5f, pal::ink);
    fillPath(c, clockwise(ellipseContour(w / 2, w / 2, w / 2 - 7, w / 2 - 7)),
             sPaint::Vertical(6, shade(pal::sky, 1.2f), w - 6, shade(pal::grass, 1.1f)));
    // Types count from 1 and the table from 0; type must lie within 1..18.
    const sType& t = kTypes[type - 1];
    // The picture has to fit into the frame less 6 pixels on each side, in width and height. The
    // landmark, 256 x 300, gets 44/300 in a 56-pixel frame.
    float scale = std::min((w - 12) / t.mW, (w - 12) / t.mH);
    cCanvas pic(c.Width(), c.Height());
    // The origin is the back corner of the ground. In the 2:1 view a ground mW wide is mW / 2
    // deep, so the corner lies that far above the picture's lower edge. For the family house, 160
    // x 168 at scale 44/168, this is 28 + 22 - 20.95, about 29.
    float ox = w / 2, oy = w / 2 + t.mH * scale / 2 - t.mW * scale / 2;
    sB b = ctx(pic, ox, oy, scale);
    t.mDraw(b);
    c.Paste(pic, 0, 0);
    // The stars are 13 pixels apart and centred as a group: two stand at -6.5 and 6.5 from the
    // middle, three at -13, 0 and 13. With none the arrow is left out too.
    for (int i = 0; i < stars; ++i) iconStar(c, w / 2 + (i - (stars - 1) / 2.0f) * 13, w - 9, 13, pal::gold);
    if (stars > 0) iconArrow(c, w - 10, 11, 15, 0, -1, pal::green);
}

// A shop carousel picture: the house on its lawn, centred in the frame.
void shopPicture(cCanvas& c, int type) {
    const sType& t = kTypes[type - 1];
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Taken from the canvas size, so the same code makes the small and the zoomed picture: the
    // cottage gets 96/128 = 0.75 in 100 pixels and 168/128, about 1.31, in 172.
    float scale = std::min((w - 4) / t.mW, (h - 4) / t.mH);
    float ox = w / 2, oy = h / 2 + t.mH * scale / 2 - t.mW * scale / 2;
    cCanvas lawn(c.Width(), c.Height());
    int g = t.mGround;
    float gw = kGroundW[g] * scale;
    sB lb = ctx(lawn, ox, oy, scale);
    // gw is the lawn's width in pixels; halved and divided by the scale again it is the side in
    // ground units, since a square of side 64 is 128 wide in the 2:1 view.
    drawIsoTile(lawn, lb.iso, 0, 0, gw / 2 / scale, gw / 2 / scale, pal::grass, {lb.ol, false});
    drawIsoTile(lawn, lb.iso, 3, 3, gw / 2 / scale - 6, gw / 2 / scale - 6, shade(pal::grass, 1.08f), {0, false});
    c.Paste(lawn, 0, 0);
    sB b = ctx(c, ox, oy, scale);
    t.mDraw(b);
}

void building(cCanvas& c, int type) {
    // The projection comes from the type's ground, and the picture's own size has to be that of
    // the same ground.
    sB b = frameCtx(c, kTypes[type - 1].mGround);
    kTypes[type - 1].mDraw(b);
}

// Draws a part of a building picture of a ground whose top-left corner lies at (x, y) of it.
template <typename F>
void part(cCanvas& c, int ground, float x, float y, F draw) {
    sB b = frameCtx(c, ground);
    // Shifting the origin back by the part's corner leaves each point where it would be in the
    // whole picture, less (x, y). The part can then use the same ground coordinates as the
    // building.
    b.iso.mOrigin = b.iso.mOrigin - sPt{x, y};
    draw(b);
}

// Smoke puffs rising from a chimney top at (x, y) of a w x h picture, at phase 0..1.
void smoke(cCanvas& c, float x, float y, float phase, sColor col) {
    for (int i = 0; i < 4; ++i) {
        // Four puffs a quarter of the cycle apart; fmod brings each back to the start, so the
        // strip loops.
        float t = std::fmod(phase + i / 4.0f, 1.0f);
        float r = 3 + t * 9;
        // Puffs rise from 4 to 64 pixels above the chimney while drifting to the right, and i in
        // the sine makes them sway out of step.
        float px = x + std::sin(t * 5 + i) * 3 + t * 6, py = y - 4 - t * 60;
        // The alpha falls with 1 - t and is gone at the top, so the jump back to the chimney does
        // not show.
        fillEllipse(c, px, py, r, r * 0.85f,
                    sPaint::Radial({px - r * 0.4f, py - r * 0.4f}, r * 1.2f, withAlpha(pal::white, 0.85f * (1 - t)),
                                   withAlpha(col, 0.55f * (1 - t))));
    }
}

constexpr const plotframe::sGround* kG = plotframe::kGrounds;

}  // namespace

// ---- Finished buildings ----

ART_PICTURE("data/gfx/b/house1.tga", kG[0].mW, kG[0].mH, 1) { building(c, 1); }
// The index into kG repeats mGround of the type in kTypes: 1 to 3 on ground 0, 4 to 6 on 1, 7 and
// 8 on 2, 9 to 15 on 3, 16 on 4, 17 and 18 on 5. A mismatch would draw the building for the frame
// of another ground.
ART_PICTURE("data/gfx/b/house2.tga", kG[0].mW, kG[0].mH, 1) { building(c, 2); }
ART_PICTURE("data/gfx/b/house3.tga", kG[0].mW, kG[0].mH, 1) { building(c, 3); }
ART_PICTURE("data/gfx/b/house4.tga", kG[1].mW, kG[1].mH, 1) { building(c, 4); }
ART_PICTURE("data/gfx/b/house5.tga", kG[1].mW, kG[1].mH, 1) { building(c, 5); }
ART_PICTURE("data/gfx/b/house6.tga", kG[1].mW, kG[1].mH, 1) { building(c, 6); }
ART_PICTURE("data/gfx/b/house7.tga", kG[2].mW, kG[2].mH, 1) { building(c, 7); }
ART_PICTURE("data/gfx/b/house8.tga", kG[2].mW, kG[2].mH, 1) { building(c, 8); }
ART_PICTURE("data/gfx/b/shop.tga", kG[3].mW, kG[3].mH, 1) { building(c, 9); }
ART_PICTURE("data/gfx/b/warehouse.tga", kG[3].mW, kG[3].mH, 1) { building(c, 10); }
ART_PICTURE("data/gfx/b/garage.tga", kG[3].mW, kG[3].mH, 1) { building(c, 11); }
ART_PICTURE("data/gfx/b/bank.tga", kG[3].mW, kG[3].mH, 1) { building(c, 12); }
ART_PICTURE("data/gfx/b/restaurant.tga", kG[3].mW, kG[3].mH, 1) { building(c, 13); }
ART_PICTURE("data/gfx/b/repair.tga", kG[3].mW, kG[3].mH, 1) { building(c, 14); }
ART_PICTURE("data/gfx/b/townhall.tga", kG[3].mW, kG[3].mH, 1) { building(c, 15); }
ART_PICTURE("data/gfx/b/landmark.tga", kG[4].mW, kG[4].mH, 1) { building(c, 16); }
ART_PICTURE("data/gfx/b/power.tga", kG[5].mW, kG[5].mH, 1) { building(c, 17); }
ART_PICTURE("data/gfx/b/water.tga", kG[5].mW, kG[5].mH, 1) { building(c, 18); }

// ---- Under the buildings, and the construction sites, by ground kind ----

ART_PICTURE("data/gfx/b/bottom_small.tga", kG[0].mW, kG[0].mH, 1) { bottom(c, 0); }
ART_PICTURE("data/gfx/b/bottom_medium.tga", kG[1].mW, kG[1].mH, 1) { bottom(c, 1); }
ART_PICTURE("data/gfx/b/bottom_large.tga", kG[2].mW, kG[2].mH, 1) { bottom(c, 2); }
ART_PICTURE("data/gfx/b/bottom_unique.tga", kG[3].mW, kG[3].mH, 1) { bottom(c, 3); }
ART_PICTURE("data/gfx/b/bottom_landmark.tga", kG[4].mW, kG[4].mH, 1) { bottom(c, 4); }
ART_PICTURE("data/gfx/b/bottom_service.tga", kG[5].mW, kG[5].mH, 1) { bottom(c, 5); }

// Six frames bring in the slab in frame 1, walls from 2, scaffolding from 3 and the roof trusses
// in 5; the ground number has to equal the index into kG.
ART_PICTURE("data/gfx/b/build_small.tga", kG[0].mW, kG[0].mH, 6) { site(c, 0, f.mIndex, f.mCount); }
ART_PICTURE("data/gfx/b/build_medium.tga", kG[1].mW, kG[1].mH, 6) { site(c, 1, f.mIndex, f.mCount); }
ART_PICTURE("data/gfx/b/build_large.tga", kG[2].mW, kG[2].mH, 6) { site(c, 2, f.mIndex, f.mCount); }
ART_PICTURE("data/gfx/b/build_unique.tga", kG[3].mW, kG[3].mH, 6) { site(c, 3, f.mIndex, f.mCount); }
ART_PICTURE("data/gfx/b/build_landmark.tga", kG[4].mW, kG[4].mH, 6) { site(c, 4, f.mIndex, f.mCount); }
ART_PICTURE("data/gfx/b/build_service.tga", kG[5].mW, kG[5].mH, 6) { site(c, 5, f.mIndex, f.mCount); }

// ---- Gates (at the tables' gate delta 154|252 of the unique frame): shut to open ----

ART_PICTURE("data/gfx/b/gate_warehouse.tga", 48, 48, 6) {
    // Dividing by 5 makes the last of the six frames fully open; f.mPhase would end at 5/6.
    part(c, 3, kGateX, kGateY, [&](sB& b) { gateDoor(b, f.mIndex / 5.0f, shade(pal::gray, 1.2f)); });
}
ART_PICTURE("data/gfx/b/gate_garage.tga", 48, 48, 6) {
    // The colour is the one the garage passes to providerHall, and the same goes for the gates
    // below.
    part(c, 3, kGateX, kGateY, [&](sB& b) { gateDoor(b, f.mIndex / 5.0f, pal::red); });
}
ART_PICTURE("data/gfx/b/gate_bank.tga", 48, 48, 6) {
    part(c, 3, kGateX, kGateY, [&](sB& b) { gateDoor(b, f.mIndex / 5.0f, pal::gray); });
}
ART_PICTURE("data/gfx/b/gate_repair.tga", 48, 48, 6) {
    part(c, 3, kGateX, kGateY, [&](sB& b) { gateDoor(b, f.mIndex / 5.0f, pal::blue); });
}

// ---- Animated parts, at the tables' deltas ----

// Restaurant, delta 219|54: the chimney top lies at (12, 78) of the picture.
ART_PICTURE("data/gfx/b/restaurant_smoke.tga", 32, 80, 8) { smoke(c, 12, 78, f.mPhase, pal::gray); }

// Power station, delta 199|43: the chimney top at (16, 78).
ART_PICTURE("data/gfx/b/power_smoke.tga", 32, 80, 8) { smoke(c, 16, 78, f.mPhase, pal::grayDark); }

// Power station, delta 84|77: the mast's light (drawn additive) centred on the mast's top.
ART_PICTURE("data/gfx/b/power_light.tga", 24, 24, 6) {
    // Brightest in frame 0, dark in frame 3, then brighter again, so the strip loops.
    float a = 0.5f + 0.5f * std::cos(f.mPhase * 2 * kPi);
    // The glow fades to the same red with alpha 0 at the rim, so there is no visible edge.
    fillEllipse(c, 12, 12, 11, 11, sPaint::Radial({12, 12}, 11, withAlpha(pal::red, a), withAlpha(pal::red, 0)));
    fillEllipse(c, 12, 12, 3, 3, withAlpha(shade(pal::red, 1.4f), 0.3f + 0.7f * a));
}

// Landmark, delta 261|-36: the flag on the spire's tip, which lies at (4, 54) of the picture.
ART_PICTURE("data/gfx/b/landmark_flag.tga", 40, 56, 6) {
    float x = 4, y = 54;
    strokePolyline(c, {{x, y}, {x, 5}}, 1.5f, pal::ink, false);
    fillEllipse(c, x, 4, 1.8f, 1.8f, pal::gold);
    tContour top, under;
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.0f;
        // The factor t holds the flag still at the pole and lets its free end move most, up to 2.5
        // pixels. The phase makes one full turn over the strip, so it loops.
        float wave = std::sin(t * 4 + f.mPhase * 2 * kPi) * 2.5f * t;
        top.push_back({x + t * 30, 6 + wave});
        under.push_back({x + t * 30, 22 + wave - t * 2});
    }
    tContour k = top;
    // Adding the lower edge backwards turns the two edges into one outline; in forward order the
    // sides would cross.
    for (auto it = under.rbegin(); it != under.rend(); ++it) k.push_back(*it);
    fillOutlined(c, clockwise(k), sPaint::Linear({x, 6}, shade(pal::red, 1.2f), {x + 30, 22}, pal::redDark), 1.0f, pal::ink);
    iconStar(c, x + 14, 14, 9, pal::gold);
}

// ---- Goal badges ----

ART_PICTURE("data/gfx/b/goal_house1.tga", 56, 56, 1) { badge(c, 1, 0); }
ART_PICTURE("data/gfx/b/goal_house2.tga", 56, 56, 1) { badge(c, 2, 0); }
ART_PICTURE("data/gfx/b/goal_house3.tga", 56, 56, 1) { badge(c, 3, 0); }
ART_PICTURE("data/gfx/b/goal_house4.tga", 56, 56, 1) { badge(c, 4, 0); }
ART_PICTURE("data/gfx/b/goal_house5.tga", 56, 56, 1) { badge(c, 5, 0); }
ART_PICTURE("data/gfx/b/goal_house6.tga", 56, 56, 1) { badge(c, 6, 0); }
ART_PICTURE("data/gfx/b/goal_house7.tga", 56, 56, 1) { badge(c, 7, 0); }
ART_PICTURE("data/gfx/b/goal_house8.tga", 56, 56, 1) { badge(c, 8, 0); }
ART_PICTURE("data/gfx/b/goal_shop.tga", 56, 56, 1) { badge(c, 9, 0); }
ART_PICTURE("data/gfx/b/goal_warehouse.tga", 56, 56, 1) { badge(c, 10, 0); }
ART_PICTURE("data/gfx/b/goal_garage.tga", 56, 56, 1) { badge(c, 11, 0); }
ART_PICTURE("data/gfx/b/goal_bank.tga", 56, 56, 1) { badge(c, 12, 0); }
ART_PICTURE("data/gfx/b/goal_restaurant.tga", 56, 56, 1) { badge(c, 13, 0); }
ART_PICTURE("data/gfx/b/goal_repair.tga", 56, 56, 1) { badge(c, 14, 0); }
ART_PICTURE("data/gfx/b/goal_townhall.tga", 56, 56, 1) { badge(c, 15, 0); }
ART_PICTURE("data/gfx/b/goal_landmark.tga", 56, 56, 1) { badge(c, 16, 0); }
ART_PICTURE("data/gfx/b/goal_power.tga", 56, 56, 1) { badge(c, 17, 0); }
ART_PICTURE("data/gfx/b/goal_water.tga", 56, 56, 1) { badge(c, 18, 0); }

// Upgrade goals: house n at upgrade level k (as many as the type's UPGRADE_MAX).
ART_PICTURE("data/gfx/b/goal_house1_u1.tga", 56, 56, 1) { badge(c, 1, 1); }
ART_PICTURE("data/gfx/b/goal_house2_u1.tga", 56, 56, 1) { badge(c, 2, 1); }
ART_PICTURE("data/gfx/b/goal_house3_u1.tga", 56, 56, 1) { badge(c, 3, 1); }
ART_PICTURE("data/gfx/b/goal_house3_u2.tga", 56, 56, 1) { badge(c, 3, 2); }
ART_PICTURE("data/gfx/b/goal_house4_u1.tga", 56, 56, 1) { badge(c, 4, 1); }
ART_PICTURE("data/gfx/b/goal_house4_u2.tga", 56, 56, 1) { badge(c, 4, 2); }
ART_PICTURE("data/gfx/b/goal_house5_u1.tga", 56, 56, 1) { badge(c, 5, 1); }
ART_PICTURE("data/gfx/b/goal_house5_u2.tga", 56, 56, 1) { badge(c, 5, 2); }
ART_PICTURE("data/gfx/b/goal_house5_u3.tga", 56, 56, 1) { badge(c, 5, 3); }
ART_PICTURE("data/gfx/b/goal_house6_u1.tga", 56, 56, 1) { badge(c, 6, 1); }
ART_PICTURE("data/gfx/b/goal_house6_u2.tga", 56, 56, 1) { badge(c, 6, 2); }
ART_PICTURE("data/gfx/b/goal_house6_u3.tga", 56, 56, 1) { badge(c, 6, 3); }
ART_PICTURE("data/gfx/b/goal_house7_u1.tga", 56, 56, 1) { badge(c, 7, 1); }
ART_PICTURE("data/gfx/b/goal_house7_u2.tga", 56, 56, 1) { badge(c, 7, 2); }
ART_PICTURE("data/gfx/b/goal_house7_u3.tga", 56, 56, 1) { badge(c, 7, 3); }
ART_PICTURE("data/gfx/b/goal_house8_u1.tga", 56, 56, 1) { badge(c, 8, 1); }
ART_PICTURE("data/gfx/b/goal_house8_u2.tga", 56, 56, 1) { badge(c, 8, 2); }
ART_PICTURE("data/gfx/b/goal_house8_u3.tga", 56, 56, 1) { badge(c, 8, 3); }

// ---- The shop's carousel: each house small and zoomed (1.71 times) ----

ART_PICTURE("data/gfx/b/shop_house1.tga", 100, 100, 1) { shopPicture(c, 1); }
ART_PICTURE("data/gfx/b/shop_house2.tga", 100, 100, 1) { shopPicture(c, 2); }
ART_PICTURE("data/gfx/b/shop_house3.tga", 100, 100, 1) { shopPicture(c, 3); }
ART_PICTURE("data/gfx/b/shop_house4.tga", 100, 100, 1) { shopPicture(c, 4); }
ART_PICTURE("data/gfx/b/shop_house5.tga", 100, 100, 1) { shopPicture(c, 5); }
ART_PICTURE("data/gfx/b/shop_house6.tga", 100, 100, 1) { shopPicture(c, 6); }
ART_PICTURE("data/gfx/b/shop_house7.tga", 100, 100, 1) { shopPicture(c, 7); }
ART_PICTURE("data/gfx/b/shop_house8.tga", 100, 100, 1) { shopPicture(c, 8); }
ART_PICTURE("data/gfx/b/shop_house1_z.tga", 172, 172, 1) { shopPicture(c, 1); }
ART_PICTURE("data/gfx/b/shop_house2_z.tga", 172, 172, 1) { shopPicture(c, 2); }
ART_PICTURE("data/gfx/b/shop_house3_z.tga", 172, 172, 1) { shopPicture(c, 3); }
ART_PICTURE("data/gfx/b/shop_house4_z.tga", 172, 172, 1) { shopPicture(c, 4); }
ART_PICTURE("data/gfx/b/shop_house5_z.tga", 172, 172, 1) { shopPicture(c, 5); }
ART_PICTURE("data/gfx/b/shop_house6_z.tga", 172, 172, 1) { shopPicture(c, 6); }
ART_PICTURE("data/gfx/b/shop_house7_z.tga", 172, 172, 1) { shopPicture(c, 7); }
ART_PICTURE("data/gfx/b/shop_house8_z.tga", 172, 172, 1) { shopPicture(c, 8); }
