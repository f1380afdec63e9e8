// The score screen's mode plates: a gold plate for arcade, a green one for casual.

#include "../icons.h"
#include "../picture.h"
#include "frontend_scene.h"

namespace {

void modePlate(cCanvas& c, float w, float h, sColor base, bool star) {
    sPath p(clockwise(roundRectContour(2, 2, w - 4, h - 4, (h - 4) / 2)));
    dropShadow(c, p, 2, 1.5f);
    fe::plate(c, 2, 2, w - 4, h - 4, (h - 4) / 2, base, 2);
    if (star)
        iconStar(c, 26, h / 2, h * 0.6f, pal::gold);
    else
        iconHeart(c, 26, h / 2, h * 0.55f, pal::red);
}

} // namespace

ART_PICTURE("data/menu/score/plate_arcade.tga", 300, 44, 1) { modePlate(c, 300, 44, pal::blue, true); }
ART_PICTURE("data/menu/score/plate_casual.tga", 300, 44, 1) { modePlate(c, 300, 44, pal::greenDark, false); }
