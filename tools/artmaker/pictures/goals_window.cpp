// The goals window: the goal signs (open and reached), the pads behind the money circle and the
// row texts, the separator line, the ask marks over the ranks, the arrow between ranks, and the
// star strip that twinkles over the result caption.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"
#include "../text.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = static_cast<float>(std::numbers::pi);

// A round badge: a ring in the base colour with a lit face.
void badge(cCanvas& c, float cx, float cy, float r, sColor base) {
    sPath ring(clockwise(ellipseContour(cx, cy, r, r)));
    dropShadow(c, ring, 2, 1.5f);
    fillOutlined(c, ring, sPaint::Radial({cx - r * 0.4f, cy - r * 0.4f}, r * 1.6f, shade(base, 1.3f), shade(base, 0.75f)),
                 1.5f, pal::ink);
    gloss(c, cx - r * 0.3f, cy - r * 0.45f, r * 0.45f, r * 0.22f, 0.5f);
}

void pad(cCanvas& c, float w, float h, float r, sColor base, float alpha) {
    sPath p(clockwise(roundRectContour(1, 1, w - 3, h - 3, r)));
    fillPath(c, p, sPaint::Vertical(1, withAlpha(shade(base, 1.1f), alpha), h - 2, withAlpha(shade(base, 0.9f), alpha)));
    strokePolyline(c, roundRectContour(1, 1, w - 3, h - 3, r), 1.2f, withAlpha(shade(base, 0.6f), 0.8f));
}

// A question mark on a small disc.
void ask(cCanvas& c, sColor base) {
    badge(c, 12, 14, 10, base);
    sTextStyle t;
    t.mSize = 15;
    t.mAlign = 0;
    t.mOutlineWidth = 1.0f;
    drawText(c, 12, 20, "?", t);
}

}  // namespace

// An open goal: a hollow target.
ART_PICTURE("data/interface/goals/goal_sign.tga", 48, 48, 1) {
    badge(c, 23, 23, 19, pal::orange);
    fillOutlined(c, clockwise(ellipseContour(23, 23, 10, 10)), pal::cream, 1.5f, pal::ink);
    fillEllipse(c, 23, 23, 4, 4, pal::redDark);
}

// A reached goal: a green disc with its tick.
ART_PICTURE("data/interface/goals/goal_sign_done.tga", 48, 48, 1) {
    badge(c, 23, 23, 19, pal::green);
    iconCheck(c, 24, 24, 26);
}

ART_PICTURE("data/interface/goals/circle_pad.tga", 80, 80, 1) {
    sPath p(clockwise(ellipseContour(40, 40, 37, 37)));
    fillOutlined(c, p, sPaint::Radial({30, 28}, 60, shade(pal::cream, 1.05f), shade(pal::gold, 0.95f)), 2, pal::goldDark);
    strokePolyline(c, ellipseContour(40, 40, 31, 31), 1.2f, withAlpha(pal::white, 0.7f));
}

ART_PICTURE("data/interface/goals/money_pad.tga", 380, 50, 1) { pad(c, 380, 50, 14, pal::gold, 0.55f); }

ART_PICTURE("data/interface/goals/text_pad.tga", 472, 28, 1) { pad(c, 472, 28, 10, pal::sky, 0.45f); }

// The separator: a thin groove, stretched to the line's width.
ART_PICTURE("data/interface/goals/line.tga", 64, 4, 1) {
    fillRect(c, 0, 0, 64, 2, withAlpha(shade(pal::wood, 0.8f), 0.8f));
    fillRect(c, 0, 2, 64, 2, withAlpha(pal::white, 0.8f));
}

ART_PICTURE("data/interface/goals/goal_ask.tga", 24, 28, 1) { ask(c, pal::blue); }
ART_PICTURE("data/interface/goals/goal_ask_done.tga", 24, 28, 1) { ask(c, pal::gray); }

ART_PICTURE("data/interface/goals/goal_arrow.tga", 36, 24, 1) { iconArrow(c, 18, 12, 26, 1, 0, pal::green); }

// Eight frames of a star that swells and turns.
ART_PICTURE("data/interface/goals/levelup_star.tga", 32, 32, 8) {
    const float grow = std::sin(kPi * (static_cast<float>(f.mIndex) + 0.5f) / static_cast<float>(f.mCount));
    fillEllipse(c, 16, 16, 15, 15, sPaint::Radial({16, 16}, 15, withAlpha(pal::white, 0.7f * grow), withAlpha(pal::gold, 0)));
    fillPath(c, clockwise(starContour(16, 16, 6 + 9 * grow, 2 + 2 * grow, 4, f.mPhase * kPi / 2)),
             sPaint::Radial({16, 16}, 14, pal::white, shade(pal::gold, 1.2f)));
}
