#pragma once
// What a shape is filled with: one colour, or a linear or radial gradient between two colours.

#include "color.h"
#include "raster.h"

#include <cmath>

struct sPaint {
    enum eKind { SOLID, LINEAR, RADIAL };
    eKind mKind = SOLID;
    sColor mC0, mC1;
    sPt mP0, mP1;      // linear: from mP0 (mC0) to mP1 (mC1)
    float mRadius = 1;  // radial: mC0 at mP0, mC1 at mRadius from it

    sPaint() = default;
    sPaint(sColor c) : mC0(c), mC1(c) {}

    static sPaint Linear(sPt p0, sColor c0, sPt p1, sColor c1) {
        sPaint p;
        p.mKind = LINEAR;
        p.mP0 = p0, p.mP1 = p1, p.mC0 = c0, p.mC1 = c1;
        return p;
    }
    // Top-to-bottom gradient over the rows y0..y1.
    static sPaint Vertical(float y0, sColor top, float y1, sColor bottom) {
        return Linear({0, y0}, top, {0, y1}, bottom);
    }
    static sPaint Radial(sPt centre, float radius, sColor inner, sColor outer) {
        sPaint p;
        p.mKind = RADIAL;
        p.mP0 = centre, p.mRadius = radius, p.mC0 = inner, p.mC1 = outer;
        return p;
    }

    sColor At(float x, float y) const {
        if (mKind == SOLID) return mC0;
        float t = 0;
        if (mKind == LINEAR) {
            sPt d = mP1 - mP0;
            float len2 = d.x * d.x + d.y * d.y;
            t = len2 > 0 ? ((x - mP0.x) * d.x + (y - mP0.y) * d.y) / len2 : 0;
        } else {
            float dx = x - mP0.x, dy = y - mP0.y;
            t = std::sqrt(dx * dx + dy * dy) / (mRadius > 0 ? mRadius : 1);
        }
        return mix(mC0, mC1, std::clamp(t, 0.0f, 1.0f));
    }
};
