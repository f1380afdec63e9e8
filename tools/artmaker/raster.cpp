/*
 * Each contour becomes a list of non-horizontal edges, and every pixel row is then built from
 * eight sample lines. On a line, the sorted crossings give the inside spans, and addSpan adds
 * their weighted widths to a row accumulator. That accumulator is cleared for each row and passed
 * to the callback once all eight lines are in.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSubRows = 8;

// Stored with y0 < y1; dir keeps the original sense, 1 for increasing y and -1 for decreasing.
struct sEdge {
    float x0, y0, x1, y1;
    int dir;
};

struct sCross {
    float x;
    int dir;
    bool operator<(const sCross& o) const { return x < o.x || (x == o.x && dir < o.dir); }
};

void addSpan(std::vector<float>& acc, float xa, float xb, float w, int width) {
    xa = std::max(xa, 0.0f);
    xb = std::min(xb, static_cast<float>(width));
    if (xb <= xa) return;
    int ia = static_cast<int>(std::floor(xa));
    int ib = static_cast<int>(std::floor(xb));
    if (ia == ib) {
        acc[ia] += (xb - xa) * w;
        return;
    }
    acc[ia] += (ia + 1 - xa) * w;
    for (int i = ia + 1; i < ib; ++i) acc[i] += w;
    if (ib < width) acc[ib] += (xb - ib) * w;
}
}  // namespace

float contourArea(const tContour& c) {
    float a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const sPt& p = c[i];
        const sPt& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

tContour reversed(tContour c) {
    std::reverse(c.begin(), c.end());
    return c;
}

tContour clockwise(tContour c) { return contourArea(c) < 0 ? reversed(std::move(c)) : c; }

tContour translated(tContour c, sPt d) {
    for (sPt& p : c) p = p + d;
    return c;
}

void rasterize(const sPath& path, int width, int height,
               const std::function<void(int, int, float)>& fn) {
    std::vector<sEdge> edges;
    float minY = 1e30f, maxY = -1e30f;
    for (const tContour& c : path.mContours) {
        for (size_t i = 0; i < c.size() && c.size() >= 3; ++i) {
            sPt a = c[i], b = c[(i + 1) % c.size()];
            // A horizontal edge would make the crossing formula divide by zero.
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? sEdge{a.x, a.y, b.x, b.y, 1} : sEdge{b.x, b.y, a.x, a.y, -1});
            minY = std::min(minY, std::min(a.y, b.y));
            maxY = std::max(maxY, std::max(a.y, b.y));
        }
    }
    if (edges.empty()) return;
    int row0 = std::max(0, static_cast<int>(std::floor(minY)));
    int row1 = std::min(height - 1, static_cast<int>(std::ceil(maxY)));
    std::vector<float> acc(static_cast<size_t>(width) + 1, 0.0f);
    std::vector<sCross> xs;
    const float w = 1.0f / kSubRows;
    for (int y = row0; y <= row1; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            float sy = y + (s + 0.5f) * w;
            xs.clear();
            // The half-open range counts a vertex shared by two stacked edges once, not twice,
            // which keeps the winding right.
            for (const sEdge& e : edges)
                if (sy >= e.y0 && sy < e.y1)
                    xs.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                // Even-odd counts crossings and tests parity; non-zero sums directions, so the
                // span stays inside until they cancel.
                wind += path.mEvenOdd ? 1 : xs[i].dir;
                bool inside = path.mEvenOdd ? (wind & 1) != 0 : wind != 0;
                if (inside) {
                    addSpan(acc, xs[i].x, xs[i + 1].x, w, width);
                    any = true;
                }
            }
        }
        if (!any) continue;
        for (int x = 0; x < width; ++x)
            if (acc[x] > 0.0005f) fn(x, y, std::min(acc[x], 1.0f));
    }
}
