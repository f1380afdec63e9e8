// The front end's widgets: logo and its glint, the menu board, the button skin in its four
// states, the nine-part frame, the gold border, the progress bar, the padlock, the name pads, the
// dialog frame and the tip's arrow.

#include "../icons.h"
#include "../picture.h"
#include "frontend_scene.h"

namespace {

// Draws a picture made whole into a wider canvas and keeps the columns from offset on.
template <typename F>
void slice(cCanvas& c, int fullW, int fullH, int offsetX, int offsetY, F draw) {
    // Each piece draws the whole picture again and shifts it left and up, so that (offsetX,
    // offsetY) lands on the corner of c. Outlines and shades then meet at the seams, provided all
    // pieces of one skin pass the same full size. With offset 54, a canvas 26 wide shows columns
    // 54 to 79 of an 80 wide button.
    cCanvas full(fullW, fullH);
    draw(full);
    c.Paste(full, -offsetX, -offsetY);
}

// Places and letter sizes are fractions of w and h, so one routine serves both logos; 420 x 150
// and 280 x 100 share the ratio 2.8. The ribbon's outline and shadow are fixed in pixels and look
// heavier on the small one.
void logo(cCanvas& c, float w, float h) {
    sTextStyle big;
    big.mSize = static_cast<int>(h * 0.52f);
    big.mAlign = 0;
    big.mFill = sPaint::Vertical(h * 0.1f, shade(pal::gold, 1.35f), h * 0.55f, pal::orange);
    big.mOutlineWidth = h / 40;
    // A ribbon under the word.
    sPath ribbon(clockwise(roundRectContour(w * 0.16f, h * 0.58f, w * 0.68f, h * 0.3f, h * 0.08f)));
    dropShadow(c, ribbon, 3, 2);
    fillOutlined(c, ribbon, sPaint::Vertical(h * 0.58f, shade(pal::blue, 1.2f), h * 0.88f, pal::blueDark), 2, pal::ink);
    drawText(c, w / 2, h * 0.56f, "Quarter", big);
    sTextStyle sub;
    sub.mSize = static_cast<int>(h * 0.2f);
    sub.mAlign = 0;
    sub.mFill = pal::white;
    drawText(c, w / 2, h * 0.81f, "MANAGER", sub);
    iconStar(c, w * 0.12f, h * 0.28f, h * 0.2f, pal::gold);
    iconCoin(c, w * 0.9f, h * 0.3f, h * 0.22f);
}

// The button skin, whole, w wide: state 0 ignore, 1 normal, 2 active, 3 press. Each is dark
// enough for the label page of its state (grey, white, gold, gold to orange) to fill its letters.
void button(cCanvas& c, float w, float h, int state) {
    // state is the index into this table, so it has to be 0 to 3.
    const sColor bases[4] = {pal::grayDark, pal::orange, pal::blue, pal::blueDark};
    // The pressed plate sits 2 pixels lower and loses its shadow, which makes it look pushed in.
    const float dy = state == 3 ? 2.0f : 0.0f;
    // The body stops short of the right and bottom edges to leave room for the shadow and the
    // pressed shift. At 80 x 56 it spans x 2 to 76 with end radius 24, so the top and bottom edges
    // are straight from x 26 to 52.
    sPath p(clockwise(roundRectContour(2, 2 + dy, w - 6, h - 8, (h - 8) / 2)));
    if (state != 3) dropShadow(c, p, 3, 2);
    fe::plate(c, 2, 2 + dy, w - 6, h - 8, (h - 8) / 2, bases[state], 2.2f);
    // The rim is inset 3 pixels all round and its radius is 3 smaller than the plate's, so both
    // curves share their centres.
    if (state == 2)  // the hover rim
        strokePolyline(c, roundRectContour(5, 5 + dy, w - 12, h - 14, (h - 14) / 2), 2, withAlpha(pal::white, 0.8f));
}

// Three nested layers: blue plate, gold line, cream field. At 72 x 72 their corner curves end by
// 21 pixels from the edge, inside the 28 pixel corner pieces, so the edge pieces hold only
// straight borders.
void frame9(cCanvas& c, float w, float h) {
    sPath outer(clockwise(roundRectContour(2, 2, w - 4, h - 4, 18)));
    fillOutlined(c, outer, sPaint::Linear({0, 0}, shade(pal::blue, 1.1f), {w, h}, pal::blueDark), 2, pal::ink);
    strokePolyline(c, roundRectContour(8, 8, w - 16, h - 16, 12), 2.5f, pal::gold);
    fillPath(c, clockwise(roundRectContour(12, 12, w - 24, h - 24, 9)), pal::cream);
}

// The shade runs across the bar's thickness and stays constant along its length, so pieces laid
// end to end show no seam. The 3 pixels on either side of the bar stay clear.
void goldBar(cCanvas& c, float w, float h, bool horizontal) {
    sPaint p = horizontal ? sPaint::Vertical(0, shade(pal::gold, 1.3f), h, pal::goldDark)
                          : sPaint::Linear({0, 0}, shade(pal::gold, 1.3f), {w, 0}, pal::goldDark);
    if (horizontal) {
        fillRect(c, 0, 3, w, h - 6, p);
        fillRect(c, 0, 3, w, 1.5f, pal::ink);
        fillRect(c, 0, h - 4.5f, w, 1.5f, pal::ink);
    } else {
        fillRect(c, 3, 0, w - 6, h, p);
        fillRect(c, 3, 0, 1.5f, h, pal::ink);
        fillRect(c, w - 4.5f, 0, 1.5f, h, pal::ink);
    }
}

// A gold boss with a star; the same on every corner, lit from the upper left.
void borderCorner(cCanvas& c) {
    // There is one contour and no hole, so this fills as a disc in spite of its name.
    sPath ring(clockwise(ellipseContour(20, 20, 15, 15)));
    dropShadow(c, ring, 2, 1.5f);
    fillOutlined(c, ring, sPaint::Linear({5, 5}, shade(pal::gold, 1.35f), {35, 35}, pal::goldDark), 1.5f, pal::ink);
    iconStar(c, 20, 20, 16, pal::red);
}

// All shades here run from top to bottom, so the columns between the rounded corners are alike. At
// width 120 that straight part goes from x 30 to 86, and the middle piece is taken from inside it.
void dialogFrame(cCanvas& c, float w, float h) {
    sPath p(clockwise(roundRectContour(4, 4, w - 10, h - 10, 26)));
    dropShadow(c, p, 4, 3);
    fillOutlined(c, p, sPaint::Vertical(4, shade(pal::blue, 1.15f), h, pal::blueDark), 2.5f, pal::ink);
    strokePolyline(c, roundRectContour(12, 12, w - 26, h - 26, 18), 3, pal::gold);
    fillPath(c, clockwise(roundRectContour(18, 18, w - 38, h - 38, 14)), sPaint::Vertical(18, shade(pal::cream, 1.05f), h, shade(pal::cream, 0.9f)));
}

void pad(cCanvas& c, float w, float h, sColor base, float alpha) {
    // The radius is half of the height h - 4, which makes the ends half circles: 20 for a pad 44
    // high.
    sPath p(clockwise(roundRectContour(2, 2, w - 4, h - 4, h / 2 - 2)));
    fillOutlined(c, p, sPaint::Vertical(2, withAlpha(shade(base, 1.2f), alpha), h, withAlpha(shade(base, 0.85f), alpha)), 1.5f,
                 withAlpha(pal::ink, 0.8f));
}

}  // namespace

// ---- Logo ----

ART_PICTURE("data/menu/gfx/logo.tga", 420, 150, 1) { logo(c, 420, 150); }

ART_PICTURE("data/menu/gfx/logo_small.tga", 280, 100, 1) { logo(c, 280, 100); }

// This is 10 pixels larger on every side than the 420 x 150 logo, so it is centred when drawn 10
// left of and 10 above it.
ART_PICTURE("data/menu/gfx/logo_glow.tga", 440, 170, 1) {
    fillEllipse(c, 220, 85, 220, 85, sPaint::Radial({220, 85}, 220, withAlpha(pal::white, 0.55f), withAlpha(pal::gold, 0)));
}

// A light band sweeping across the logo's letters.
ART_PICTURE("data/menu/gfx/logo_blik.tga", 420, 150, 10) {
    // The logo is drawn off screen only as a mask; its colours are not used.
    cCanvas shape(420, 150);
    logo(shape, 420, 150);
    // At phase 0 the centre is -80 and the band ends at -50, left of the logo, so the sweep starts
    // with an empty frame. At phase 0.5 the centre is 210.
    const float centre = -80 + f.mPhase * 580;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 420; ++x) {
            // Adding half of y slants the band: ten rows further down it lies five pixels further
            // left.
            const float d = std::fabs((x + y * 0.5f) - centre);
            const float band = d < 30 ? 1 - d / 30 : 0;
            // The logo's alpha keeps the light off the clear ground. The band is brightest in its
            // middle and falls evenly to nothing at 30 pixels: over a solid pixel 15 away from the
            // centre, 0.5 * 0.8 gives 0.4.
            const float a = shape.Get(x, y).a * band * 0.8f;
            if (a > 0) c.Blend(x, y, pal::white, a);
        }
}

// ---- Menu board ----

ART_PICTURE("data/menu/gfx/board_top.tga", 300, 40, 1) {
    // The plate reaches down to y 66 in a picture 40 high, so its lower corners are cut off and
    // the sides run straight into the tile below. The shade ends in plain wood at y 40 to match
    // the tile's colour.
    sPath p(clockwise(roundRectContour(4, 6, 292, 60, 16)));
    fillOutlined(c, p, sPaint::Vertical(6, lit(pal::wood, FACE_TOP), 40, pal::wood), 2, pal::ink);
    strokePolyline(c, {{14, 16}, {286, 16}}, 2, withAlpha(pal::white, 0.35f), false);
    iconStar(c, 150, 18, 22, pal::gold);
}

ART_PICTURE("data/menu/gfx/board_tile.tga", 300, 16, 1) {
    fillRect(c, 4, 0, 292, 16, pal::wood);
    fillRect(c, 4, 0, 2, 16, pal::ink);
    fillRect(c, 294, 0, 2, 16, pal::ink);
    fillRect(c, 6, 0, 6, 16, lit(pal::wood, FACE_TOP));
    fillRect(c, 288, 0, 6, 16, lit(pal::wood, FACE_RIGHT));
    // The three grain streaks end at y 13.5, so none touches the seam between two tiles.
    for (int i = 0; i < 3; ++i) fillRect(c, 40.0f + i * 90, 4.0f + i * 4, 50, 1.5f, withAlpha(shade(pal::wood, 0.7f), 0.6f));
}

ART_PICTURE("data/menu/gfx/board_bottom.tga", 300, 40, 1) {
    // Starting at y -26 cuts off the upper corners, the reverse of the top piece. The x range 4 to
    // 296 has to stay the same in all three board pieces.
    sPath p(clockwise(roundRectContour(4, -26, 292, 60, 16)));
    dropShadow(c, p, 4, 3);
    fillOutlined(c, p, sPaint::Vertical(0, pal::wood, 34, lit(pal::wood, FACE_RIGHT)), 2, pal::ink);
}

// ---- Buttons: left end, middle (stretched), right end per state ----

ART_PICTURE("data/menu/gfx/btn_i_l.tga", 26, 56, 1) { slice(c, 80, 56, 0, 0, [](cCanvas& k) { button(k, 80, 56, 0); }); }
// Columns 32 to 47 lie in the straight part of the button, so stretching them does not distort a
// curve.
ART_PICTURE("data/menu/gfx/btn_i_m.tga", 16, 56, 1) { slice(c, 80, 56, 32, 0, [](cCanvas& k) { button(k, 80, 56, 0); }); }
ART_PICTURE("data/menu/gfx/btn_i_r.tga", 26, 56, 1) { slice(c, 80, 56, 54, 0, [](cCanvas& k) { button(k, 80, 56, 0); }); }
// The letters i, n, a and p in the names go with states 0, 1, 2 and 3.
ART_PICTURE("data/menu/gfx/btn_n_l.tga", 26, 56, 1) { slice(c, 80, 56, 0, 0, [](cCanvas& k) { button(k, 80, 56, 1); }); }
ART_PICTURE("data/menu/gfx/btn_n_m.tga", 16, 56, 1) { slice(c, 80, 56, 32, 0, [](cCanvas& k) { button(k, 80, 56, 1); }); }
ART_PICTURE("data/menu/gfx/btn_n_r.tga", 26, 56, 1) { slice(c, 80, 56, 54, 0, [](cCanvas& k) { button(k, 80, 56, 1); }); }
ART_PICTURE("data/menu/gfx/btn_a_l.tga", 26, 56, 1) { slice(c, 80, 56, 0, 0, [](cCanvas& k) { button(k, 80, 56, 2); }); }
ART_PICTURE("data/menu/gfx/btn_a_m.tga", 16, 56, 1) { slice(c, 80, 56, 32, 0, [](cCanvas& k) { button(k, 80, 56, 2); }); }
ART_PICTURE("data/menu/gfx/btn_a_r.tga", 26, 56, 1) { slice(c, 80, 56, 54, 0, [](cCanvas& k) { button(k, 80, 56, 2); }); }
ART_PICTURE("data/menu/gfx/btn_p_l.tga", 26, 56, 1) { slice(c, 80, 56, 0, 0, [](cCanvas& k) { button(k, 80, 56, 3); }); }
ART_PICTURE("data/menu/gfx/btn_p_m.tga", 16, 56, 1) { slice(c, 80, 56, 32, 0, [](cCanvas& k) { button(k, 80, 56, 3); }); }
ART_PICTURE("data/menu/gfx/btn_p_r.tga", 26, 56, 1) { slice(c, 80, 56, 54, 0, [](cCanvas& k) { button(k, 80, 56, 3); }); }

// ---- Nine-part frame (tips and panels): corners 28 x 28, edges 16 long ----

ART_PICTURE("data/menu/gfx/frame_lu.tga", 28, 28, 1) { slice(c, 72, 72, 0, 0, [](cCanvas& k) { frame9(k, 72, 72); }); }
ART_PICTURE("data/menu/gfx/frame_ru.tga", 28, 28, 1) { slice(c, 72, 72, 44, 0, [](cCanvas& k) { frame9(k, 72, 72); }); }
ART_PICTURE("data/menu/gfx/frame_ld.tga", 28, 28, 1) { slice(c, 72, 72, 0, 44, [](cCanvas& k) { frame9(k, 72, 72); }); }
ART_PICTURE("data/menu/gfx/frame_rd.tga", 28, 28, 1) { slice(c, 72, 72, 44, 44, [](cCanvas& k) { frame9(k, 72, 72); }); }
// The 72 pixel frame divides into 28 + 16 + 28, so the edges begin at 28 and the far corners at
// 44.
ART_PICTURE("data/menu/gfx/frame_u.tga", 16, 28, 1) { slice(c, 72, 72, 28, 0, [](cCanvas& k) { frame9(k, 72, 72); }); }
ART_PICTURE("data/menu/gfx/frame_d.tga", 16, 28, 1) { slice(c, 72, 72, 28, 44, [](cCanvas& k) { frame9(k, 72, 72); }); }
ART_PICTURE("data/menu/gfx/frame_l.tga", 28, 16, 1) { slice(c, 72, 72, 0, 28, [](cCanvas& k) { frame9(k, 72, 72); }); }
ART_PICTURE("data/menu/gfx/frame_r.tga", 28, 16, 1) { slice(c, 72, 72, 44, 28, [](cCanvas& k) { frame9(k, 72, 72); }); }

// The tip's badge: its first 12 columns are not drawn.
ART_PICTURE("data/menu/gfx/tip_arrow.tga", 36, 24, 1) {
    sPath p(clockwise(ellipseContour(24, 12, 10, 10)));
    dropShadow(c, p, 2, 1);
    fillOutlined(c, p, sPaint::Linear({14, 2}, shade(pal::gold, 1.3f), {34, 22}, pal::orange), 1.5f, pal::ink);
    // A bar with a dot 2 pixels below it, centred on the disc at x 24: an exclamation mark.
    fillRect(c, 22.5f, 6, 3, 8, pal::ink);
    fillRect(c, 22.5f, 16, 3, 3, pal::ink);
}

// ---- Gold border (player and score menus) ----

ART_PICTURE("data/menu/gfx/border_lu.tga", 40, 40, 1) { borderCorner(c); }
ART_PICTURE("data/menu/gfx/border_ru.tga", 40, 40, 1) { borderCorner(c); }
ART_PICTURE("data/menu/gfx/border_ld.tga", 40, 40, 1) { borderCorner(c); }
ART_PICTURE("data/menu/gfx/border_rd.tga", 40, 40, 1) { borderCorner(c); }
ART_PICTURE("data/menu/gfx/border_up.tga", 16, 18, 1) { goldBar(c, 16, 18, true); }
ART_PICTURE("data/menu/gfx/border_right.tga", 18, 16, 1) { goldBar(c, 18, 16, false); }

// ---- Progress bar ----

ART_PICTURE("data/menu/gfx/progress_track.tga", 500, 28, 1) {
    sPath p(clockwise(roundRectContour(2, 2, 496, 24, 12)));
    fillOutlined(c, p, sPaint::Vertical(2, shade(pal::blueDark, 0.8f), 26, pal::blue), 2, pal::ink);
}

// The plate uses the same rectangle and radius as the track, so both line up when drawn at the
// same position.
ART_PICTURE("data/menu/gfx/progress_fill.tga", 500, 28, 1) {
    fe::plate(c, 2, 2, 496, 24, 12, pal::green, 2);
    // The stripes lean 10 pixels to the right. The last one starts at x 466 and ends at 486, just
    // where the plate's round end begins.
    for (float x = 10; x < 490; x += 24)
        fillPath(c, clockwise({{x, 24}, {x + 10, 24}, {x + 20, 4}, {x + 10, 4}}), withAlpha(pal::white, 0.18f));
}

ART_PICTURE("data/menu/gfx/progress_knob.tga", 36, 36, 1) { iconStar(c, 18, 18, 32, pal::gold); }

// ---- Padlock over the locked casual mode ----

ART_PICTURE("data/menu/gfx/lock.tga", 44, 52, 1) {
    sPath shackle(clockwise(roundRectContour(9, 3, 26, 32, 13)));
    // The inner contour runs the other way round and cuts the hole, leaving a bow 6 pixels thick.
    // The closed lower end is hidden by the body, which therefore has to be drawn after it.
    shackle.Add(reversed(clockwise(roundRectContour(15, 9, 14, 26, 7))));
    fillOutlined(c, shackle, sPaint::Linear({9, 3}, pal::white, {35, 30}, pal::gray), 1.5f, pal::ink);
    sPath body(clockwise(roundRectContour(4, 22, 36, 28, 6)));
    dropShadow(c, body, 2, 1.5f);
    fe::plate(c, 4, 22, 36, 28, 6, pal::gold, 1.8f);
    fillEllipse(c, 22, 33, 4, 4, pal::ink);
    fillRect(c, 20.5f, 34, 3, 9, pal::ink);
}

// ---- Pads and panels ----

ART_PICTURE("data/menu/gfx/name_pad.tga", 320, 44, 1) { pad(c, 320, 44, pal::gold, 0.85f); }

ART_PICTURE("data/menu/gfx/edit_pad.tga", 300, 48, 1) {
    // Dark at the top and light at the bottom, the opposite of the raised plates, so the field
    // looks sunken; the grey line below the upper edge adds to this.
    sPath p(clockwise(roundRectContour(2, 2, 296, 44, 10)));
    fillOutlined(c, p, sPaint::Vertical(2, shade(pal::cream, 0.85f), 46, pal::white), 2, pal::ink);
    strokePolyline(c, {{10, 8}, {290, 8}}, 2, withAlpha(pal::gray, 0.7f), false);
}

ART_PICTURE("data/menu/gfx/panel_shadow.tga", 480, 560, 1) {
    // Each of the 12 layers is one pixel smaller on every side, so the faint ink adds up towards
    // the middle: about 0.035 at the rim and 0.35 where all of them overlap.
    for (int i = 0; i < 12; ++i)
        fillPath(c, clockwise(roundRectContour(6.0f + i, 10.0f + i, 468.0f - 2 * i, 546.0f - 2 * i, 30)),
                 withAlpha(pal::ink, 0.035f));
}

// ---- Dialog frame: left end, middle (stretched), right end ----

ART_PICTURE("data/menu/gfx/dlg_left.tga", 44, 200, 1) { slice(c, 120, 200, 0, 0, [](cCanvas& k) { dialogFrame(k, 120, 200); }); }
ART_PICTURE("data/menu/gfx/dlg_center.tga", 16, 200, 1) { slice(c, 120, 200, 52, 0, [](cCanvas& k) { dialogFrame(k, 120, 200); }); }
// The right end starts at 120 - 44 = 76; a change of the full width has to move this offset too.
ART_PICTURE("data/menu/gfx/dlg_right.tga", 44, 200, 1) { slice(c, 120, 200, 76, 0, [](cCanvas& k) { dialogFrame(k, 120, 200); }); }
