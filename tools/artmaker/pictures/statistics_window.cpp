// The statistics window: the starry band behind a win's title, the heroine pleased and sorry in
// the style of the menu scenery, the pads behind the three buttons, and the gold and silver cups.

#include "../icons.h"
#include "../picture.h"
#include "frontend_scene.h"

namespace {

// The heroine at half size: drawn whole, then each 2 x 2 block averaged.
void halfHeroine(cCanvas& c, bool pleased) {
    // Twice the 200 x 280 target on both axes. The averaging below reads up to pixel (399, 559),
    // so the two sizes must change together.
    cCanvas big(400, 560);
    const fe::sHeroine z{200, 110};
    fe::heroine(big, z);
    fe::heroineEyes(big, z);
    if (!pleased) {
        // Lids half down and the smile turned into a sorry little mouth.
        fe::heroineLids(big, z.cx, z.cy, 0.45f);
        // A skin-coloured patch wipes out the smile before the new mouth is drawn over it.
        fillEllipse(big, z.cx, z.cy + 40, 22, 9, shade(fe::kSkin, 1.0f));
        tContour mouth;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12;
            // y grows downwards, so subtracting the sine lifts the middle: the mouth runs from
            // (186, 156) over (200, 150) to (214, 156), corners hanging.
            mouth.push_back({z.cx - 14 + 28 * t, z.cy + 46 - 6 * std::sin(t * fe::kPi)});
        }
        strokePolyline(big, mouth, 3, pal::redDark, false);
        fillEllipse(big, z.cx + 30, z.cy + 22, 4, 6, withAlpha(pal::sky, 0.8f));
    }
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            sColor sum{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // k counts through the block: left and right of the upper row, then of the lower
                // row.
                const sColor p = big.Get(2 * x + (k & 1), 2 * y + (k >> 1));
                // Weighted by alpha, so empty pixels around the outline do not tint it.
                sum.r += p.r * p.a;
                sum.g += p.g * p.a;
                sum.b += p.b * p.a;
                sum.a += p.a;
            }
            // A fully empty block has no colour to recover and would divide by zero.
            if (sum.a <= 0) continue;
            // One opaque pixel in four keeps its full colour and is blended at 0.25.
            c.Blend(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f}, sum.a / 4);
        }
}

void buttonPad(cCanvas& c, sColor base) {
    // Ends at (256, 76) on a 260 x 80 picture, which leaves room for the shadow offset to the
    // right and below.
    sPath p(clockwise(roundRectContour(3, 3, 253, 73, 24)));
    dropShadow(c, p, 3, 2);
    fillOutlined(c, p, sPaint::Vertical(3, withAlpha(shade(base, 1.2f), 0.9f), 76, withAlpha(shade(base, 0.8f), 0.9f)), 2,
                 pal::ink);
    // A pale sheen over the upper part only, from y 7 to 33, painted last to lie on the fill.
    fillPath(c, clockwise(roundRectContour(10, 7, 239, 26, 14)), withAlpha(pal::white, 0.25f));
}

void cup(cCanvas& c, sColor metal) {
    // The paint is fixed to the canvas, not to a shape, so bowl, stem and foot are lit as one
    // piece of metal.
    const sPaint body = sPaint::Linear({14, 0}, shade(metal, 1.35f), {76, 60}, shade(metal, 0.7f));
    // Handles, then the bowl, the stem and the foot.
    strokePolyline(c, {{22, 18}, {6, 20}, {8, 40}, {26, 46}}, 6, shade(metal, 0.8f), false);
    // Mirror of the other handle about x 45, the cup's axis; change both together.
    strokePolyline(c, {{68, 18}, {84, 20}, {82, 40}, {64, 46}}, 6, shade(metal, 0.8f), false);
    sPath bowl(clockwise({{16, 10}, {74, 10}, {70, 40}, {56, 56}, {34, 56}, {20, 40}}));
    dropShadow(c, bowl, 3, 2);
    fillOutlined(c, bowl, body, 2, pal::ink);
    // The stem fills y 56 to 70, from the bottom of the bowl to the top of the foot.
    fillOutlined(c, clockwise(rectContour(40, 56, 10, 14)), body, 1.5f, pal::ink);
    fillOutlined(c, clockwise(roundRectContour(24, 70, 42, 14, 4)), body, 1.5f, pal::ink);
    gloss(c, 32, 22, 10, 8, 0.6f);
    iconStar(c, 45, 32, 20, shade(metal, 1.1f));
}

}  // namespace

ART_PICTURE("data/menu/gfx/stat_stars.tga", 560, 200, 1) {
    fillRect(c, 0, 0, 560, 200, sPaint::Radial({280, 60}, 320, withAlpha(pal::gold, 0.35f), withAlpha(pal::sky, 0)));
    // A fixed seed gives the same stars on every run. Unsigned overflow wraps by definition, so
    // the sequence is well defined.
    unsigned s = 12345u;
    for (int i = 0; i < 40; ++i) {
        s = s * 1103515245u + 12345u;
        // Each value takes different higher bits, as the lowest bits of such a generator repeat
        // quickly. The first star lands at (508, 69) with size 15; x stays within 10 to 549 and y
        // within 10 to 189.
        const float x = static_cast<float>((s >> 8) % 540) + 10;
        const float y = static_cast<float>((s >> 18) % 180) + 10;
        const float size = 8 + static_cast<float>((s >> 4) % 12);
        iconStar(c, x, y, size, i % 3 == 0 ? pal::white : pal::gold);
    }
}

ART_PICTURE("data/menu/gfx/zeni_win.tga", 200, 280, 1) { halfHeroine(c, true); }
ART_PICTURE("data/menu/gfx/zeni_lose.tga", 200, 280, 1) { halfHeroine(c, false); }

ART_PICTURE("data/menu/gfx/stat_pad_continue.tga", 260, 80, 1) { buttonPad(c, pal::green); }
ART_PICTURE("data/menu/gfx/stat_pad_restart.tga", 260, 80, 1) { buttonPad(c, pal::orange); }
ART_PICTURE("data/menu/gfx/stat_pad_menu.tga", 260, 80, 1) { buttonPad(c, pal::blue); }

ART_PICTURE("data/menu/gfx/stat_cup_gold.tga", 90, 90, 1) { cup(c, pal::gold); }
ART_PICTURE("data/menu/gfx/stat_cup_silver.tga", 90, 90, 1) { cup(c, rgb(0xC8CCD8)); }
