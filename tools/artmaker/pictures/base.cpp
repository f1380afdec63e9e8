// The pictures the engine and the start-up need: the window icon, the software cursor strips and
// the magnifier.

#include "../draw.h"
#include "../icons.h"
#include "../iso.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {
// The pointer with its tip at (1, 1); shine 0..1 moves a glint down the body.
void pointer(cCanvas& c, float shine) {
    tContour k = {{1, 1}, {1, 21}, {6, 16.5f}, {10, 25}, {14, 23}, {10.2f, 14.8f}, {17, 14.5f}};
    sPath p(clockwise(k));
    dropShadow(c, p, 2, 1);
    fillOutlined(c, p, sPaint::Linear({1, 1}, pal::white, {14, 24}, shade(pal::gold, 1.1f)), 1.2f, pal::ink);
    float gy = 4 + shine * 14;
    gloss(c, 5 + shine * 3, gy, 2.5f, 3.5f, 0.8f * std::sin(shine * static_cast<float>(std::numbers::pi)));
}

// A bobbing scroll arrow pointing right, filling a w x h frame; phase 0..1.
void scrollArrow(cCanvas& c, float w, float h, float dx, float dy, float phase) {
    float bob = 2.5f * std::sin(phase * 2 * static_cast<float>(std::numbers::pi));
    iconArrow(c, w / 2 + dx * bob, h / 2 + dy * bob, std::min(w, h) - 7, dx, dy, pal::orange);
}
}  // namespace

ART_PICTURE("data/icon.tga", 64, 64, 1) {
    sIso iso{{31, 37}, 0.8f};
    drawIsoTile(c, iso, -26, -26, 52, 52, pal::grass);
    drawIsoBox(c, iso, -14, -14, 0, 26, 26, 18, pal::plaster);
    drawIsoGableRoof(c, iso, -17, -17, 18, 32, 32, 14, pal::roofTile, true);
    // Door and window on the lit front face.
    sPt d0 = iso.Map(-4, 12, 0), d1 = iso.Map(4, 12, 0);
    fillPath(c, clockwise({d0, d1, {d1.x, d1.y - 11}, {d0.x, d0.y - 11}}), lit(pal::wood, FACE_LEFT));
    sPt w0 = iso.Map(8, 12, 7), w1 = iso.Map(12, 12, 7);
    fillPath(c, clockwise({w0, w1, {w1.x, w1.y - 6}, {w0.x, w0.y - 6}}), lit(pal::glass, FACE_LEFT));
    iconCoin(c, 50, 49, 22);
}

ART_PICTURE("data/cursor/cursor.tga", 32, 32, 5) { pointer(c, f.mPhase + 0.5f / f.mCount); }

ART_PICTURE("data/cursor/arrow_right.tga", 32, 32, 6) { scrollArrow(c, 32, 32, 1, 0, f.mPhase); }

ART_PICTURE("data/cursor/arrow_up.tga", 32, 32, 7) { scrollArrow(c, 32, 32, 0, -1, f.mPhase); }

ART_PICTURE("data/interface/magnifying_normal.tga", 32, 32, 1) {
    sPath handle(segmentContour({19, 19}, {29, 29}, 5.5f));
    dropShadow(c, handle, 2, 1);
    fillOutlined(c, handle, sPaint::Linear({19, 19}, lit(pal::wood, FACE_TOP), {29, 29}, lit(pal::wood, FACE_RIGHT)),
                 1.2f, pal::ink);
    sPath ring(clockwise(ellipseContour(12, 12, 10, 10)));
    ring.Add(reversed(clockwise(ellipseContour(12, 12, 7, 7))));
    dropShadow(c, ring, 2, 1);
    fillPath(c, clockwise(ellipseContour(12, 12, 7.5f, 7.5f)), withAlpha(pal::glass, 0.55f));
    fillOutlined(c, ring, sPaint::Linear({2, 2}, pal::white, {22, 22}, pal::gray), 1.2f, pal::ink);
    gloss(c, 9, 9, 3.5f, 2.5f, 0.85f);
}
