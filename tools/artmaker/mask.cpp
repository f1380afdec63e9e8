/*
 * Grows, moves and paints coverage masks. Dilated gives a pixel the largest weighted value found
 * under a disc around it, so its cost grows with mask area times disc area. PaintOnto adds the
 * origin to reach canvas coordinates and leaves clipping to Blend.
 */
#include "mask.h"

#include <cmath>

cMask cMask::Dilated(float radius) const {
    cMask out(mWidth, mHeight, mX0, mY0);
    int r = static_cast<int>(std::ceil(radius));
    struct sTap {
        int dx, dy;
        float w;
    };
    std::vector<sTap> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // The weight falls from 1 to 0 across one pixel at the rim: for radius 1.5, distance 1
            // weighs 1, the diagonal 1.41 about 0.59, and distance 2 nothing.
            float w = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (w > 0) disc.push_back({dx, dy, w});
        }
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            float best = 0;
            // Reads this mask and writes to out, so grown values do not spread further; At returns
            // 0 beyond the edges.
            for (const sTap& t : disc) best = std::max(best, At(x + t.dx, y + t.dy) * t.w);
            out.mV[static_cast<size_t>(y) * mWidth + x] = best;
        }
    return out;
}

cMask cMask::Moved(int dx, int dy) const {
    cMask out = *this;
    out.mX0 += dx;
    out.mY0 += dy;
    return out;
}

void cMask::PaintOnto(cCanvas& c, const sPaint& paint, float opacity) const {
    for (int my = 0; my < mHeight; ++my)
        for (int mx = 0; mx < mWidth; ++mx) {
            float v = mV[static_cast<size_t>(my) * mWidth + mx];
            int x = mX0 + mx, y = mY0 + my;
            if (v > 0) c.Blend(x, y, paint.At(x + 0.5f, y + 0.5f), v * opacity);
        }
}
