// The arrows at the screen edges that point at what needs the player off the view. Each points up
// (the game turns it) on a 64 x 64 frame: sides of powers of two, as textured triangles need. The
// glow is light on black, for additive drawing.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

namespace {

constexpr int kSize = 64;

tContour arrowShape() {
    return clockwise({{32, 7}, {55, 31}, {42, 31}, {42, 55}, {22, 55}, {22, 31}, {9, 31}});
}

void arrowBody(cCanvas& c, sColor top, sColor bottom) {
    sPath shape(arrowShape());
    dropShadow(c, shape, 2, 1.5f);
    fillOutlined(c, shape, sPaint::Vertical(7, top, 55, bottom), 2, pal::ink);
    gloss(c, 28, 24, 7, 9, 0.45f);
}

}  // namespace

ART_PICTURE("data/interface/gfx/arrow.tga", kSize, kSize, 1) {
    arrowBody(c, shade(pal::gold, 1.1f), pal::orange);
}

ART_PICTURE("data/interface/gfx/arrow_focus.tga", kSize, kSize, 1) {
    arrowBody(c, shade(pal::gold, 1.5f), pal::gold);
}

ART_PICTURE("data/interface/gfx/arrow_stroke.tga", kSize, kSize, 1) {
    strokePolyline(c, arrowShape(), 3, pal::white);
}

ART_PICTURE("data/interface/gfx/arrow_glow.tga", kSize, kSize, 1) {
    c.Clear(rgb(0x000000));
    const cMask shape = pathMask(c, sPath(arrowShape()), 9);
    for (float radius : {8.0f, 6.0f, 4.0f, 2.0f}) shape.Dilated(radius).PaintOnto(c, shade(pal::gold, 1.2f), 0.22f);
}
