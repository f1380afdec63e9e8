/*
 * Builds contours from points and turns them into pixels by two routes. fillPath rasterizes a path
 * straight onto the canvas, blending the paint by coverage. pathMask rasterizes into a mask
 * cropped to the path, which fillOutlined and dropShadow grow before painting it. Later paint
 * covers earlier paint, so a shadow has to be drawn before its shape.
 */
#include "draw.h"

#include "palette.h"

#include <cmath>
#include <numbers>

tContour rectContour(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

tContour roundRectContour(float x, float y, float w, float h, float r) {
    // Keeps neighbouring corner arcs from overlapping: w = 10, h = 4, r = 6 gives r = 2. A radius
    // of zero or less ends as a plain rectangle.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) return rectContour(x, y, w, h);
    tContour out;
    const int steps = std::max(4, static_cast<int>(r));
    const sPt centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int k = 0; k < 4; ++k) {
        // Corner k starts at -90 degrees plus k quarter turns. With y pointing down this runs
        // clockwise from the top-right corner, matching the order of centres; the straight sides
        // come from joining one arc's last point to the next arc's first.
        float a0 = static_cast<float>(-std::numbers::pi / 2 + k * std::numbers::pi / 2);
        for (int i = 0; i <= steps; ++i) {
            float a = a0 + static_cast<float>(std::numbers::pi / 2) * i / steps;
            out.push_back({centres[k].x + r * std::cos(a), centres[k].y + r * std::sin(a)});
        }
    }
    return out;
}

tContour ellipseContour(float cx, float cy, float rx, float ry, int segments) {
    // Radii of 2 and 2 give 6, raised to 12 segments; 20 and 20 give 60.
    if (segments <= 0) segments = std::clamp(static_cast<int>((rx + ry) * 1.5f), 12, 256);
    tContour out;
    for (int i = 0; i < segments; ++i) {
        float a = static_cast<float>(2 * std::numbers::pi * i / segments);
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

tContour starContour(float cx, float cy, float outer, float inner, int points, float rotation) {
    tContour out;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and steps half a point at a time, so even indexes are tips and odd
        // ones are notches.
        float a = static_cast<float>(-std::numbers::pi / 2 + rotation + std::numbers::pi * i / points);
        float r = (i & 1) ? inner : outer;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

tContour segmentContour(sPt a, sPt b, float width) {
    sPt d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Coinciding points have no direction to divide by; strokePolyline skips the empty result.
    if (len <= 0) return {};
    sPt n = {-d.y / len * width / 2, d.x / len * width / 2};
    return clockwise({a + n, b + n, b - n, a - n});
}

void fillPath(cCanvas& c, const sPath& path, const sPaint& paint, float opacity) {
    rasterize(path, c.Width(), c.Height(), [&](int x, int y, float cov) {
        // The paint is sampled at the pixel centre, hence the half-pixel offset.
        c.Blend(x, y, paint.At(x + 0.5f, y + 0.5f), cov * opacity);
    });
}

cMask pathMask(const cCanvas& c, const sPath& path, int margin) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const tContour& k : path.mContours)
        for (const sPt& p : k) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    // Without points the bounds keep their inverted start values, which gives an empty mask.
    if (x1 < x0) return cMask();
    int ox = std::max(0, static_cast<int>(std::floor(x0)) - margin);
    int oy = std::max(0, static_cast<int>(std::floor(y0)) - margin);
    // ex and ey are exclusive ends. Bounds from 2.3 to 5.6 with margin 1 give ox = 1 and ex = 8,
    // so columns 1 to 7.
    int ex = std::min(c.Width(), static_cast<int>(std::ceil(x1)) + margin + 1);
    int ey = std::min(c.Height(), static_cast<int>(std::ceil(y1)) + margin + 1);
    if (ex <= ox || ey <= oy) return cMask();
    sPath local;
    local.mEvenOdd = path.mEvenOdd;
    // Shifts the path into the mask's own coordinates; the origin given to the mask below puts it
    // back in place when painted.
    for (const tContour& k : path.mContours) local.Add(translated(k, {static_cast<float>(-ox), static_cast<float>(-oy)}));
    cMask m(ex - ox, ey - oy, ox, oy);
    rasterize(local, m.Width(), m.Height(), [&](int x, int y, float cov) { m.Max(x, y, cov); });
    return m;
}

void strokePolyline(cCanvas& c, const tContour& pts, float width, const sPaint& paint, bool closed) {
    sPath p;
    size_t n = pts.size();
    // A closed line has n segments, the modulo joining the last point to the first; an open one
    // has n - 1. Adding to i instead of subtracting from n keeps an empty list from wrapping
    // around.
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        tContour seg = segmentContour(pts[i], pts[(i + 1) % n], width);
        if (!seg.empty()) p.Add(seg);
    }
    // Discs at the points round the joins and the open ends. They share one path and one fill with
    // the segments, so a translucent paint is not laid on again for every piece.
    for (const sPt& q : pts) p.Add(clockwise(ellipseContour(q.x, q.y, width / 2, width / 2, 12)));
    fillPath(c, p, paint);
}

void fillOutlined(cCanvas& c, const sPath& path, const sPaint& fill, float outline, sColor outlineColor) {
    if (outline > 0) {
        // The outline is the shape grown outwards, drawn under the fill: crisp and closed.
        int margin = static_cast<int>(std::ceil(outline)) + 1;
        pathMask(c, path, margin).Dilated(outline).PaintOnto(c, outlineColor);
    }
    fillPath(c, path, fill);
}

void dropShadow(cCanvas& c, const sPath& path, float offset, float softness) {
    sPath moved;
    moved.mEvenOdd = path.mEvenOdd;
    for (const tContour& k : path.mContours) moved.Add(translated(k, {-kLightX * offset, -kLightY * offset}));
    // Leaves room for the growth below: softness 1.5 gives a margin of 3.
    int margin = static_cast<int>(std::ceil(softness)) + 1;
    cMask m = pathMask(c, moved, margin);
    if (softness > 0) m = m.Dilated(softness);
    m.PaintOnto(c, pal::shadow);
}

void fillRect(cCanvas& c, float x, float y, float w, float h, const sPaint& paint) {
    fillPath(c, rectContour(x, y, w, h), paint);
}

void fillRoundRect(cCanvas& c, float x, float y, float w, float h, float r, const sPaint& paint) {
    fillPath(c, roundRectContour(x, y, w, h, r), paint);
}

void fillEllipse(cCanvas& c, float cx, float cy, float rx, float ry, const sPaint& paint) {
    fillPath(c, ellipseContour(cx, cy, rx, ry), paint);
}

void gloss(cCanvas& c, float cx, float cy, float rx, float ry, float strength) {
    fillPath(c, ellipseContour(cx, cy, rx, ry),
             sPaint::Radial({cx, cy}, std::max(rx, ry), withAlpha(pal::white, strength), withAlpha(pal::white, 0)));
}
