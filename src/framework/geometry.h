#pragma once
// 2-D geometry with integer and float points; float comparisons use GEOM_EPSILON.

#include <cstdint>

#include "engine/core/vec2.h"

constexpr float GEOM_EPSILON = 0.0001f;

// cx - w/2 < x < cx + w/2 and cy - h/2 < y < cy + h/2 (integer halves, border excluded).
bool isPointInRect(int x, int y, int cx, int cy, int w, int h);
bool isPointInRect(const sPoint& p, int cx, int cy, int w, int h);

// (p.y - a.y)(p.x - b.x) - (p.y - b.y)(p.x - a.x): which side of the line a-b the point lies on.
int64_t sideOf(const sPoint& p, const sPoint& a, const sPoint& b);

// True when the point lies on the same side of all four edges (0-1, 1-2, 2-3, 3-0); a point on an
// edge line is outside unless it lies on all four.
bool isPointInQuad(const sPoint& p, const sPoint quad[4]);
bool isPointInQuad(const sVec2& p, const sVec2 quad[4]);
inline bool isPointInQuadInt(const sPoint& p, const sPoint quad[4])
{
    return isPointInQuad(p, quad);
}

// Quadratic Bezier: (1 - t)^2 p0 + 2 t (1 - t) p1 + t^2 p2.
sVec2 bezier2(const sVec2& p0, const sVec2& p1, const sVec2& p2, float t);

// Parallel lines (cross product below GEOM_EPSILON) give false and leave out alone. Otherwise out
// is the crossing point of the two lines, and the result tells whether it lies on both segments.
bool intersectSegments(const sVec2& a1, const sVec2& a2, const sVec2& b1, const sVec2& b2,
                       sVec2& out);
// The same for integer points, computed in floats; out is rounded to the nearest integer.
bool intersectSegmentsInt(const sPoint& a1, const sPoint& a2, const sPoint& b1, const sPoint& b2,
                          sPoint& out);
// Tries the quad's edges 0-1, 1-2, 2-3, 3-0 in order and stops at the first the segment crosses.
bool intersectSegmentQuad(const sPoint& s1, const sPoint& s2, const sPoint quad[4], sPoint& out);
