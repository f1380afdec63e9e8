/*
 * Answers point-in-shape and segment-crossing questions for integer and float points, and
 * evaluates a quadratic curve. The segment functions all go through crossLines, which solves for
 * the crossing of the infinite lines and then tells whether it falls within both segments; integer
 * callers convert to float going in and round coming out. The quad tests compare the sign of a
 * cross product edge by edge.
 */
#include "framework/geometry.h"

#include <cmath>

namespace {

int signOf(int64_t v)
{
    return (v > 0) - (v < 0);
}

int signOf(float v)
{
    return (v > 0.0f) - (v < 0.0f);
}

float cross(const sVec2& u, const sVec2& v)
{
    return u.x * v.y - u.y * v.x;
}

sVec2 sub(const sVec2& a, const sVec2& b)
{
    return {a.x - b.x, a.y - b.y};
}

sVec2 toVec(const sPoint& p)
{
    return {float(p.x), float(p.y)};
}

enum eCross { CROSS_PARALLEL, CROSS_OUTSIDE, CROSS_ON_BOTH };

// The crossing point of the lines a1-a2 and b1-b2 (out untouched for parallel lines).
eCross crossLines(const sVec2& a1, const sVec2& a2, const sVec2& b1, const sVec2& b2, sVec2& out)
{
    sVec2 r = sub(a2, a1);
    sVec2 s = sub(b2, b1);
    float d = cross(r, s);
    // A zero-length segment ends here too, as its d is 0; the divisions below rely on this return.
    if (std::fabs(d) < GEOM_EPSILON)
        return CROSS_PARALLEL;
    sVec2 q = sub(b1, a1);
    // For a from (0,0) to (10,0) and b from (5,-5) to (5,5), d is 100, ta and tb are 0.5 and out
    // is (5,0).
    float ta = cross(q, s) / d; // parameter along a
    float tb = cross(q, r) / d; // parameter along b
    out = {a1.x + ta * r.x, a1.y + ta * r.y};
    bool onBoth = 0.0f <= ta && ta <= 1.0f && 0.0f <= tb && tb <= 1.0f;
    return onBoth ? CROSS_ON_BOTH : CROSS_OUTSIDE;
}

} // namespace

bool isPointInRect(int x, int y, int cx, int cy, int w, int h)
{
    // The halves truncate: cx 10 with w 5 accepts x from 9 to 11, and a w of 0 or 1 accepts
    // nothing.
    return cx - w / 2 < x && x < cx + w / 2 && cy - h / 2 < y && y < cy + h / 2;
}

bool isPointInRect(const sPoint& p, int cx, int cy, int w, int h)
{
    return isPointInRect(p.x, p.y, cx, cy, w, h);
}

int64_t sideOf(const sPoint& p, const sPoint& a, const sPoint& b)
{
    // Widened to 64 bits before subtracting, so large coordinates do not overflow int. With a
    // (0,0) and b (10,0), p (3,2) gives -20 and p (3,-2) gives 20.
    return (int64_t(p.y) - a.y) * (int64_t(p.x) - b.x) - (int64_t(p.y) - b.y) * (int64_t(p.x) - a.x);
}

bool isPointInQuad(const sPoint& p, const sPoint quad[4])
{
    int first = 0;
    for (int k = 0; k < 4; ++k) {
        const sPoint& start = quad[k];
        const sPoint& end = quad[(k + 1) % 4];
        // Only agreement with the first edge matters, so either winding works, but the quad must
        // be convex.
        int s = signOf(sideOf(p, end, start));
        if (k == 0)
            first = s;
        else if (s != first)
            return false;
    }
    return true;
}

bool isPointInQuad(const sVec2& p, const sVec2 quad[4])
{
    int first = 0;
    for (int k = 0; k < 4; ++k) {
        const sVec2& start = quad[k];
        const sVec2& end = quad[(k + 1) % 4];
        int s = signOf((p.y - end.y) * (p.x - start.x) - (p.y - start.y) * (p.x - end.x));
        if (k == 0)
            first = s;
        else if (s != first)
            return false;
    }
    return true;
}

sVec2 bezier2(const sVec2& p0, const sVec2& p1, const sVec2& p2, float t)
{
    float u = 1.0f - t;
    float w0 = u * u;
    float w1 = 2.0f * t * u;
    float w2 = t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x, w0 * p0.y + w1 * p1.y + w2 * p2.y};
}

bool intersectSegments(const sVec2& a1, const sVec2& a2, const sVec2& b1, const sVec2& b2,
                       sVec2& out)
{
    return crossLines(a1, a2, b1, b2, out) == CROSS_ON_BOTH;
}

bool intersectSegmentsInt(const sPoint& a1, const sPoint& a2, const sPoint& b1, const sPoint& b2,
                          sPoint& out)
{
    sVec2 f;
    eCross c = crossLines(toVec(a1), toVec(a2), toVec(b1), toVec(b2), f);
    if (c == CROSS_PARALLEL)
        return false;
    out = {int(std::lround(f.x)), int(std::lround(f.y))};
    return c == CROSS_ON_BOTH;
}

bool intersectSegmentQuad(const sPoint& s1, const sPoint& s2, const sPoint quad[4], sPoint& out)
{
    // Edges that miss may still write out, so it is meaningful only when the result is true.
    for (int k = 0; k < 4; ++k)
        if (intersectSegmentsInt(s1, s2, quad[k], quad[(k + 1) % 4], out))
            return true;
    return false;
}
