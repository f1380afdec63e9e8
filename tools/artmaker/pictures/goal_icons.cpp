// The money goal's picture for the play screen's goal icon: a gold badge like the building goals'
// with a stack of coins on it.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

ART_PICTURE("data/interface/gfx/goal_money.tga", 56, 56, 1) {
    const float w = 56;
    sPath disc(clockwise(ellipseContour(w / 2, w / 2, w / 2 - 3, w / 2 - 3)));
    dropShadow(c, disc, 2, 1.5f);
    fillOutlined(c, disc, sPaint::Linear({0, 0}, shade(pal::gold, 1.3f), {w, w}, pal::goldDark), 1.5f, pal::ink);
    fillPath(c, clockwise(ellipseContour(w / 2, w / 2, w / 2 - 7, w / 2 - 7)),
             sPaint::Vertical(6, shade(pal::green, 1.3f), w - 6, pal::greenDark));
    iconCoin(c, 21, 33, 20);
    iconCoin(c, 35, 33, 20);
    iconCoin(c, 28, 21, 22);
}
