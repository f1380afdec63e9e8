/*
 * Tells whether two convex quads overlap, whether a point lies in one, and how far a segment is
 * from a point or a quad. The work rests on the signs of cross products and on dot-product
 * projections, so either winding of the corners will do. Corners must be given in order around the
 * quad, as neighbours in the array are taken as edges. The segment-to-quad distance is built from
 * the point and crossing tests. Nothing here keeps state.
 */
#pragma once
// Plane geometry for the level rules: convex quads (footprints, prop boxes) against each other and
// against the bands of streets and paths.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

struct sShapePt {
    double x = 0;
    double y = 0;
};

using tQuad = std::array<sShapePt, 4>;

inline sShapePt shapeMinus(const sShapePt& a, const sShapePt& b) { return {a.x - b.x, a.y - b.y}; }
inline double shapeDot(const sShapePt& a, const sShapePt& b) { return a.x * b.x + a.y * b.y; }
inline double shapeCross(const sShapePt& a, const sShapePt& b) { return a.x * b.y - a.y * b.x; }

// Separating axes: the quads overlap by more than `slack` along every edge normal of both.
inline bool quadsOverlap(const tQuad& a, const tQuad& b, double slack = 0.5)
{
    // Both quads supply axes, since the gap between them may show along the edges of just one.
    for (const tQuad* q : {&a, &b})
        for (size_t i = 0; i < 4; ++i) {
            const sShapePt e = shapeMinus((*q)[(i + 1) % 4], (*q)[i]);
            const sShapePt n{-e.y, e.x};
            // Starts each span inside out, so the first corner sets both ends.
            double minA = std::numeric_limits<double>::max(), maxA = -minA, minB = minA, maxB = -minA;
            for (const sShapePt& p : a) {
                minA = std::min(minA, shapeDot(p, n));
                maxA = std::max(maxA, shapeDot(p, n));
            }
            for (const sShapePt& p : b) {
                minB = std::min(minB, shapeDot(p, n));
                maxB = std::max(maxB, shapeDot(p, n));
            }
            const double len = std::sqrt(shapeDot(n, n));
            // A repeated corner gives an edge with no direction, which cannot separate anything
            // and would divide by zero.
            if (len == 0)
                continue;
            // The normal is as long as its edge, so the shared span is divided by that length to
            // compare in plain units. Spans 0..10 and 9.8..20 share 0.2, within the default slack,
            // and count as apart.
            if ((std::min(maxA, maxB) - std::max(minA, minB)) / len <= slack)
                return false;
        }
    return true;
}

// Inside or on the edge of a convex quad of either winding.
inline bool pointInQuad(const tQuad& q, const sShapePt& p)
{
    bool neg = false, pos = false;
    for (size_t i = 0; i < 4; ++i) {
        // The sign tells the side of the edge. An inside point has the same side throughout; a
        // zero, on the edge's line, sets neither flag.
        const double c = shapeCross(shapeMinus(q[(i + 1) % 4], q[i]), shapeMinus(p, q[i]));
        neg = neg || c < 0;
        pos = pos || c > 0;
    }
    return !(neg && pos);
}

inline double pointSegmentDistance(const sShapePt& p, const sShapePt& a, const sShapePt& b)
{
    const sShapePt ab = shapeMinus(b, a);
    const double len2 = shapeDot(ab, ab);
    // Clamping keeps the nearest point on the segment: from (13, 4) to (0, 0)-(10, 0), t is cut
    // from 1.3 to 1 and the distance is 5. A segment of no length is treated as a point.
    const double t = len2 > 0 ? std::clamp(shapeDot(shapeMinus(p, a), ab) / len2, 0.0, 1.0) : 0.0;
    const sShapePt d{p.x - (a.x + t * ab.x), p.y - (a.y + t * ab.y)};
    return std::sqrt(shapeDot(d, d));
}

inline bool segmentsCross(const sShapePt& a, const sShapePt& b, const sShapePt& c, const sShapePt& d)
{
    const double d1 = shapeCross(shapeMinus(b, a), shapeMinus(c, a));
    const double d2 = shapeCross(shapeMinus(b, a), shapeMinus(d, a));
    const double d3 = shapeCross(shapeMinus(d, c), shapeMinus(a, c));
    const double d4 = shapeCross(shapeMinus(d, c), shapeMinus(b, c));
    // Counts proper crossings only; touching ends and collinear segments give false, and
    // segmentQuadDistance finds those as a point distance of 0.
    return ((d1 < 0) != (d2 < 0)) && ((d3 < 0) != (d4 < 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Distance from the segment a-b to the quad; 0 when they meet.
inline double segmentQuadDistance(const sShapePt& a, const sShapePt& b, const tQuad& q)
{
    // Needed for a segment wholly inside the quad, which crosses no edge.
    if (pointInQuad(q, a) || pointInQuad(q, b))
        return 0;
    double best = std::numeric_limits<double>::max();
    for (size_t i = 0; i < 4; ++i) {
        const sShapePt& c = q[i];
        const sShapePt& d = q[(i + 1) % 4];
        if (segmentsCross(a, b, c, d))
            return 0;
        // Two segments that do not cross are nearest at an end of one of them, so these four
        // distances are enough.
        best = std::min({best, pointSegmentDistance(a, c, d), pointSegmentDistance(b, c, d),
                         pointSegmentDistance(c, a, b), pointSegmentDistance(d, a, b)});
    }
    return best;
}
