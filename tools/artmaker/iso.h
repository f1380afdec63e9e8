#pragma once
// Isometric solids in the map's 2:1 projection. Ground axes: u runs right-down, v runs left-down,
// z is up. The viewer looks from +u+v, so the visible side faces are the +v face (left, lit) and
// the +u face (right, in shade).

#include "canvas.h"
#include "color.h"
#include "raster.h"

struct sIso {
    sPt mOrigin;        // screen point of ground (0, 0, 0)
    float mScale = 1;   // screen pixels per ground unit along x

    sPt Map(float u, float v, float z) const {
        return {mOrigin.x + (u - v) * mScale, mOrigin.y + (u + v) * 0.5f * mScale - z * mScale};
    }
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
