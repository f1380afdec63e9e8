/*
 * Draws solids as flat polygons in painter's order, later faces covering earlier ones. Corners go
 * through sIso::Map to the screen, and face fills and inks the resulting polygon in the colour lit
 * gives for its side. Nothing here sorts or tests depth, so callers must draw overlapping solids
 * from back to front, towards growing u and v.
 */
#include "iso.h"

#include "draw.h"
#include "palette.h"

#include <algorithm>

namespace {
// The ink is centred on the edge, so half its width falls outside the fill and a neighbouring face
// drawn later can cover part of it.
void face(cCanvas& c, const tContour& k, sColor col, float outline) {
    fillPath(c, clockwise(k), col);
    if (outline > 0) strokePolyline(c, k, outline, withAlpha(pal::ink, 0.85f));
}

// The shadow of a footprint stretched away from the light along the ground.
void groundShadow(cCanvas& c, const sIso& iso, float u, float v, float du, float dv, float len) {
    // The far edge moves out along u by len and along v by 0.3 of it. A 10 by 10 footprint with
    // len 5 ends at u + 15, between v + 1.5 and v + 11.5.
    tContour k = {iso.Map(u, v, 0), iso.Map(u + du, v, 0), iso.Map(u + du + len, v + len * 0.3f, 0),
                  iso.Map(u + du + len, v + dv + len * 0.3f, 0), iso.Map(u, v + dv, 0)};
    // The margin of 3 leaves room for the growth of 1.5.
    cMask m = pathMask(c, clockwise(k), 3).Dilated(1.5f);
    m.PaintOnto(c, pal::shadow);
}
}  // namespace

void drawIsoBox(cCanvas& c, const sIso& iso, float u, float v, float z, float du, float dv, float dz,
                sColor base, const sIsoStyle& st) {
    // Only a box standing at or below ground level casts a shadow, 0.6 of its height long: 6 units
    // for a height of 10. It goes first so that the box covers its near part.
    if (st.mShadow && z <= 0) groundShadow(c, iso, u, v, du, dv, dz * 0.6f);
    float u1 = u + du, v1 = v + dv, z1 = z + dz;
    // +v face (left): along u at v1.
    face(c, {iso.Map(u, v1, z), iso.Map(u1, v1, z), iso.Map(u1, v1, z1), iso.Map(u, v1, z1)},
         lit(base, FACE_LEFT), st.mOutline);
    // +u face (right): along v at u1.
    face(c, {iso.Map(u1, v, z), iso.Map(u1, v1, z), iso.Map(u1, v1, z1), iso.Map(u1, v, z1)},
         lit(base, FACE_RIGHT), st.mOutline);
    // The top comes last so that its ink lies over the edges it shares with the sides. The -u, -v
    // and bottom faces point away from the viewer and are not drawn.
    face(c, {iso.Map(u, v, z1), iso.Map(u1, v, z1), iso.Map(u1, v1, z1), iso.Map(u, v1, z1)},
         lit(base, FACE_TOP), st.mOutline);
}

void drawIsoGableRoof(cCanvas& c, const sIso& iso, float u, float v, float z, float du, float dv, float h,
                      sColor base, bool ridgeAlongU, const sIsoStyle& st) {
    float u1 = u + du, v1 = v + dv, zt = z + h;
    if (ridgeAlongU) {
        // The ridge lies over the middle of the footprint: v = 0 and dv = 10 put it at v = 5.
        float vm = v + dv / 2;
        // Back slope (faces -v, towards the light's side of the sky), gable end (+u), front slope (+v).
        face(c, {iso.Map(u, v, z), iso.Map(u1, v, z), iso.Map(u1, vm, zt), iso.Map(u, vm, zt)}, lit(base, FACE_TOP),
             st.mOutline);
        // Only the +u gable is drawn; the one at u faces away from the viewer.
        face(c, {iso.Map(u1, v, z), iso.Map(u1, v1, z), iso.Map(u1, vm, zt)}, lit(base, FACE_RIGHT), st.mOutline);
        face(c, {iso.Map(u, v1, z), iso.Map(u1, v1, z), iso.Map(u1, vm, zt), iso.Map(u, vm, zt)},
             lit(base, FACE_LEFT), st.mOutline);
    } else {
        // The same roof with the axes swapped: the -u slope lies at the back, the gable end faces
        // +v, and the +u slope is drawn last.
        float um = u + du / 2;
        face(c, {iso.Map(u, v, z), iso.Map(u, v1, z), iso.Map(um, v1, zt), iso.Map(um, v, zt)}, lit(base, FACE_TOP),
             st.mOutline);
        face(c, {iso.Map(u, v1, z), iso.Map(u1, v1, z), iso.Map(um, v1, zt)}, lit(base, FACE_LEFT), st.mOutline);
        face(c, {iso.Map(u1, v, z), iso.Map(u1, v1, z), iso.Map(um, v1, zt), iso.Map(um, v, zt)},
             lit(base, FACE_RIGHT), st.mOutline);
    }
}

void drawIsoHipRoof(cCanvas& c, const sIso& iso, float u, float v, float z, float du, float dv, float h,
                    sColor base, const sIsoStyle& st) {
    float u1 = u + du, v1 = v + dv, zt = z + h;
    // Half the shorter side, which gives the hips an equal run on all sides. A 20 by 10 footprint
    // has inset 5 and a ridge from (5, 5) to (15, 5); on a square both ridge ends meet and the
    // roof is a pyramid.
    float inset = std::min(du, dv) / 2;
    sPt r0 = iso.Map(u + inset, v + inset, zt), r1 = iso.Map(u1 - inset, v1 - inset, zt);
    if (du >= dv) {
        r0 = iso.Map(u + inset, v + dv / 2, zt);
        r1 = iso.Map(u1 - inset, v + dv / 2, zt);
    } else {
        r0 = iso.Map(u + du / 2, v + inset, zt);
        r1 = iso.Map(u + du / 2, v1 - inset, zt);
    }
    // The corners go round the footprint from (u, v), so consecutive letters share an eave.
    sPt a = iso.Map(u, v, z), b = iso.Map(u1, v, z), cc = iso.Map(u1, v1, z), d = iso.Map(u, v1, z);
    // Faces beside the ridge are quadrilaterals using both its ends; the other two are triangles
    // up to the nearer end. When the ridge runs along u, the triangles are the -u and +u faces.
    bool alongU = du >= dv;
    // Back faces first (-u, -v), then the +u and +v faces.
    face(c, alongU ? tContour{a, b, r1, r0} : tContour{a, b, r0}, lit(base, FACE_TOP), st.mOutline);
    face(c, alongU ? tContour{d, a, r0} : tContour{d, a, r0, r1}, lit(base, FACE_TOP), st.mOutline);
    face(c, alongU ? tContour{b, cc, r1} : tContour{b, cc, r1, r0}, lit(base, FACE_RIGHT), st.mOutline);
    face(c, alongU ? tContour{cc, d, r0, r1} : tContour{cc, d, r1}, lit(base, FACE_LEFT), st.mOutline);
}

// A tile has no height and casts no shadow, so only the outline width of the style matters.
void drawIsoTile(cCanvas& c, const sIso& iso, float u, float v, float du, float dv, sColor base,
                 const sIsoStyle& st) {
    face(c, {iso.Map(u, v, 0), iso.Map(u + du, v, 0), iso.Map(u + du, v + dv, 0), iso.Map(u, v + dv, 0)},
         lit(base, FACE_TOP), st.mOutline);
}
