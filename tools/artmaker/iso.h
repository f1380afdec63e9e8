#pragma once
// Isometric solids, by default in a 2:1 projection; the map's pictures give it the map's axes.
// Ground axes: u runs right-down, v runs left-down, z is up. The viewer looks from +u+v, so the
// visible side faces are the +v face (left, lit) and the +u face (right, in shade).

#include "canvas.h"
#include "color.h"
#include "raster.h"

#include <cmath>

struct sIso {
    sPt mOrigin;        // screen point of ground (0, 0, 0)
    float mScale = 1;   // screen pixels per ground unit along x
    // Screen steps of one unit along u, v and z, before the scale; the default is the 2:1 view.
    sPt mU{1, 0.5f}, mV{-1, 0.5f};
    float mZ = 1;

    sPt Map(float u, float v, float z) const {
        return {mOrigin.x + (u * mU.x + v * mV.x) * mScale, mOrigin.y + (u * mU.y + v * mV.y - z * mZ) * mScale};
    }
    // Half-width and half-height on screen of a ground circle of radius r.
    float RadiusX(float r) const { return r * mScale * std::sqrt(mU.x * mU.x + mV.x * mV.x); }
    float RadiusY(float r) const { return r * mScale * std::sqrt(mU.y * mU.y + mV.y * mV.y); }
};

struct sIsoStyle {
    float mOutline = 1.0f;  // ink edge width; 0 for none
    bool mShadow = true;    // ground shadow cast away from the light
};

// A box from ground corner (u, v, z) with the given extents; base is its unlit colour.
void drawIsoBox(cCanvas& c, const sIso& iso, float u, float v, float z, float du, float dv, float dz,
                sColor base, const sIsoStyle& style = {});
// A gable roof over the footprint (u, v)-(u+du, v+dv) standing on height z, ridge h above it.
// With ridgeAlongU the ridge runs along u and the gable end faces +u.
void drawIsoGableRoof(cCanvas& c, const sIso& iso, float u, float v, float z, float du, float dv, float h,
                      sColor base, bool ridgeAlongU, const sIsoStyle& style = {});
// A hip roof (a pyramid when the footprint is square).
void drawIsoHipRoof(cCanvas& c, const sIso& iso, float u, float v, float z, float du, float dv, float h,
                    sColor base, const sIsoStyle& style = {});
// A flat diamond on the ground (a plot, a pad, a shadow).
void drawIsoTile(cCanvas& c, const sIso& iso, float u, float v, float du, float dv, sColor base,
                 const sIsoStyle& style = {});
