// The shop's own pieces: the pad under the whole window (a framed board with wells behind the
// interior and the item strip, and a coin by the money), the carousel's arrows and the buttons
// over its side houses in four states, the nine parts of the frame round the house's name and
// cost, and the frame over a side house under the pointer with its additive glow.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <string>

namespace {

const char* const kStates[4] = {"ignore", "normal", "active", "press"};

// The pad's size and where it lies on the screen, so the wells meet the widgets over them.
constexpr float kPadW = 992, kPadH = 752;
constexpr float kPadX = 16, kPadY = 8;

void well(cCanvas& c, float x, float y, float w, float h) {
    sPath p(clockwise(roundRectContour(x - kPadX, y - kPadY, w, h, 10)));
    fillOutlined(c, p, sPaint::Vertical(y - kPadY, shade(pal::plaster, 0.82f), y - kPadY + h, shade(pal::plaster, 0.95f)),
                 1.5f, pal::grayDark);
}

sColor stateColor(sColor base, int state) {
    switch (state) {
    case 0: return pal::gray;
    case 2: return shade(base, 1.25f);
    case 3: return shade(base, 0.8f);
    default: return base;
    }
}

void arrow(cCanvas& c, float w, float h, int state, float dx) {
    const float dy = state == 3 ? 2.0f : 0.0f;
    sPath p(clockwise(ellipseContour(w / 2, h / 2 + dy, w / 2 - 3, h / 2 - 3)));
    if (state != 3) dropShadow(c, p, 2, 1.5f);
    const sColor col = stateColor(pal::orange, state);
    fillOutlined(c, p, sPaint::Vertical(3 + dy, shade(col, 1.25f), h - 3 + dy, shade(col, 0.8f)), 1.5f, pal::ink);
    if (state == 2) strokePolyline(c, ellipseContour(w / 2, h / 2, w / 2 - 6, h / 2 - 6), 1.5f, withAlpha(pal::white, 0.85f));
    iconArrow(c, w / 2 + dx * 2, h / 2 + dy, w * 0.5f, dx, 0, state == 0 ? pal::grayDark : pal::cream);
}

// A plate behind a side house: barely there at rest, lit under the pointer.
void sidePlate(cCanvas& c, float w, float h, int state) {
    const float opacity[4] = {0.0f, 0.12f, 0.3f, 0.4f};
    if (opacity[state] <= 0) return;
    sPath p(clockwise(roundRectContour(3, 3, w - 6, h - 6, 14)));
    fillPath(c, p, sPaint::Vertical(3, withAlpha(pal::sky, opacity[state]), h - 3, withAlpha(pal::blue, opacity[state])));
    strokePolyline(c, roundRectContour(3, 3, w - 6, h - 6, 14), 1.5f, withAlpha(pal::white, opacity[state] + 0.3f));
}

bool registerButtons() {
    for (int s = 0; s < 4; ++s) {
        artRegister({std::string("data/popup/gfx/shop_arrow_left_") + kStates[s] + ".tga", 48, 56, 1,
                     [s](cCanvas& c, const sFrame&) { arrow(c, 48, 56, s, -1); }});
        artRegister({std::string("data/popup/gfx/shop_arrow_right_") + kStates[s] + ".tga", 48, 56, 1,
                     [s](cCanvas& c, const sFrame&) { arrow(c, 48, 56, s, 1); }});
        artRegister({std::string("data/popup/gfx/shop_side_") + kStates[s] + ".tga", 100, 100, 1,
                     [s](cCanvas& c, const sFrame&) { sidePlate(c, 100, 100, s); }});
    }
    return true;
}

[[maybe_unused]] const bool gb_ShopButtons = registerButtons();

// The frame round the name and the cost: corners cut from one rounded plate, edges from its sides.
constexpr float kCell = 14;

void framePlate(cCanvas& c, float ox, float oy) {
    sPath p(clockwise(roundRectContour(ox, oy, 2 * kCell, 2 * kCell, 11)));
    fillOutlined(c, p, pal::cream, 2, pal::goldDark);
    strokePolyline(c, roundRectContour(ox + 4, oy + 4, 2 * kCell - 8, 2 * kCell - 8, 7), 1.2f, withAlpha(pal::gold, 0.9f));
}

}  // namespace

ART_PICTURE("data/popup/gfx/shop_pad.tga", 992, 752, 1) {
    sPath outer(clockwise(roundRectContour(2, 2, kPadW - 6, kPadH - 6, 24)));
    dropShadow(c, outer, 3, 2);
    fillOutlined(c, outer, sPaint::Linear({0, 0}, shade(pal::blue, 1.1f), {kPadW, kPadH}, pal::blueDark), 2, pal::ink);
    strokePolyline(c, roundRectContour(10, 10, kPadW - 22, kPadH - 22, 18), 2.5f, pal::gold);
    fillPath(c, clockwise(roundRectContour(15, 15, kPadW - 32, kPadH - 32, 14)), pal::cream);
    // The carousel's floor, the interior, the strip of items.
    fillEllipse(c, 512 - kPadX, 150 - kPadY, 330, 44, withAlpha(pal::plaster, 0.8f));
    well(c, 304, 196, 416, 316);
    well(c, 128, 590, 772, 124);
    iconCoin(c, 756 - kPadX, 280 - kPadY, 30);
}

ART_PICTURE("data/popup/gfx/shop_frame_lu.tga", 14, 14, 1) { framePlate(c, 0, 0); }
ART_PICTURE("data/popup/gfx/shop_frame_ru.tga", 14, 14, 1) { framePlate(c, -kCell, 0); }
ART_PICTURE("data/popup/gfx/shop_frame_ld.tga", 14, 14, 1) { framePlate(c, 0, -kCell); }
ART_PICTURE("data/popup/gfx/shop_frame_rd.tga", 14, 14, 1) { framePlate(c, -kCell, -kCell); }

ART_PICTURE("data/popup/gfx/shop_frame_up.tga", 14, 14, 1) {
    cCanvas whole(64, 28);
    sPath p(clockwise(roundRectContour(-30, 0, 124, 2 * kCell, 11)));
    fillOutlined(whole, p, pal::cream, 2, pal::goldDark);
    strokePolyline(whole, roundRectContour(-26, 4, 116, 2 * kCell - 8, 7), 1.2f, withAlpha(pal::gold, 0.9f));
    c.Paste(whole, -24, 0);
}
ART_PICTURE("data/popup/gfx/shop_frame_down.tga", 14, 14, 1) {
    cCanvas whole(64, 28);
    sPath p(clockwise(roundRectContour(-30, 0, 124, 2 * kCell, 11)));
    fillOutlined(whole, p, pal::cream, 2, pal::goldDark);
    strokePolyline(whole, roundRectContour(-26, 4, 116, 2 * kCell - 8, 7), 1.2f, withAlpha(pal::gold, 0.9f));
    c.Paste(whole, -24, -kCell);
}
ART_PICTURE("data/popup/gfx/shop_frame_left.tga", 14, 14, 1) {
    cCanvas whole(28, 64);
    sPath p(clockwise(roundRectContour(0, -30, 2 * kCell, 124, 11)));
    fillOutlined(whole, p, pal::cream, 2, pal::goldDark);
    strokePolyline(whole, roundRectContour(4, -26, 2 * kCell - 8, 116, 7), 1.2f, withAlpha(pal::gold, 0.9f));
    c.Paste(whole, 0, -24);
}
ART_PICTURE("data/popup/gfx/shop_frame_right.tga", 14, 14, 1) {
    cCanvas whole(28, 64);
    sPath p(clockwise(roundRectContour(0, -30, 2 * kCell, 124, 11)));
    fillOutlined(whole, p, pal::cream, 2, pal::goldDark);
    strokePolyline(whole, roundRectContour(4, -26, 2 * kCell - 8, 116, 7), 1.2f, withAlpha(pal::gold, 0.9f));
    c.Paste(whole, -kCell, -24);
}

// Over a side house under the pointer: a gold frame, and a soft glow drawn additively on top.
ART_PICTURE("data/popup/gfx/shop_select.tga", 112, 112, 1) {
    strokePolyline(c, roundRectContour(3, 3, 106, 106, 16), 3.5f, withAlpha(pal::gold, 0.95f));
    strokePolyline(c, roundRectContour(8, 8, 96, 96, 12), 1.2f, withAlpha(pal::white, 0.8f));
}

ART_PICTURE("data/popup/gfx/shop_select_add.tga", 128, 128, 1) {
    for (int i = 6; i > 0; --i)
        strokePolyline(c, roundRectContour(11 - i * 1.5f, 11 - i * 1.5f, 106 + i * 3.0f, 106 + i * 3.0f, 16 + i * 1.5f), 2.5f,
                       withAlpha(shade(pal::gold, 0.7f), 0.12f));
    fillRoundRect(c, 14, 14, 100, 100, 14, withAlpha(shade(pal::gold, 0.5f), 0.12f));
}
