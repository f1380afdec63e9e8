// The pieces of the building pop-up and the shop: the service panel's pads and arrows, a badge
// icon for every furniture piece (its interior box on the badge of the service drag icons), the
// hearts, the hearts bar with its rent button, glow and sweep, the buy panel, the two labels the
// level shows over a building, and the carousel's pads.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Paints the pictures of the building pop-up, the shop and the map labels. Sets that differ by
// state or by furniture piece are registered in loops during static initialisation, and the
// function stored with a picture paints it later. Buttons and arrows share plate, whose state
// number is also the index into kStates, so this order and the cases in stateColor must stay in
// step. A furniture icon is composed when painted: its interior picture is found among the
// registered ones, rendered, shrunk and pasted on a badge. The single pictures draw straight onto
// their canvas, back to front.
const char* const kStates[4] = {"ignore", "normal", "active", "press"};
constexpr int kItem = 48;
constexpr int kPad = 110;

// ---- Shared shapes ----

sColor stateColor(sColor base, int state) {
    // State 0 ignores the base, so an "ignore" button is the same gray whatever its usual colour,
    // and state 1 reaches the default branch.
    switch (state) {
    case 0: return pal::gray;
    case 2: return shade(base, 1.25f);
    case 3: return shade(base, 0.8f);
    default: return base;
    }
}

// A rounded button plate in the game's gradient; pressed ones sit lower, lit ones have a rim.
void plate(cCanvas& c, float w, float h, sColor base, int state, float r) {
    const sColor col = stateColor(base, state);
    const float dy = state == 3 ? 2.0f : 0.0f;
    // The plate ends 4 pixels above the canvas bottom to leave room for the pressed shift: with h
    // = 36 it covers 2 to 32, or 4 to 34 when pressed.
    sPath p(clockwise(roundRectContour(2, 2 + dy, w - 5, h - 6, r)));
    if (state != 3) dropShadow(c, p, 2, 1.5f);
    // Both gradient stops move by dy with the shape, so a pressed plate keeps its shading from
    // edge to edge.
    fillOutlined(c, p, sPaint::Vertical(2 + dy, shade(col, 1.2f), h - 4 + dy, shade(col, 0.8f)), 1.5f, pal::ink);
    // State 2 has no shift, so dy is left out here. The radius is reduced because the rim runs
    // inside the plate, which needs r above 2.
    if (state == 2) strokePolyline(c, roundRectContour(5, 5, w - 11, h - 12, r - 2), 1.5f, withAlpha(pal::gold, 0.9f));
}

void arrowButton(cCanvas& c, float w, float h, int state, float dx) {
    plate(c, w, h, pal::blue, state, 6);
    // Repeats the pressed shift of plate; if the two differ, the arrow slides off centre when the
    // button goes down.
    const float dy = state == 3 ? 2.0f : 0.0f;
    // The shorter side sets the size, 19.2 for a 32 x 64 button and 16.8 for a 28 x 36 one, so the
    // arrow fits narrow plates.
    iconArrow(c, w / 2, h / 2 - 1 + dy, std::min(w, h) * 0.6f, dx, 0, state == 0 ? pal::grayDark : pal::gold);
}

// The badge of the drag icons, so panel items and dragged items look alike.
void badge(cCanvas& c, sColor col) {
    // The centre 24 is half of kItem, written out by hand, so a change of the icon size has to be
    // carried into these numbers too.
    sPath disc(clockwise(ellipseContour(24, 24, 21, 21)));
    dropShadow(c, disc, 2, 1.5f);
    fillOutlined(c, disc, sPaint::Linear({4, 4}, withAlpha(shade(col, 1.35f), 0.9f), {44, 44}, withAlpha(col, 0.9f)), 1.5f,
                 pal::ink);
}

// A picture scaled into a box by averaging the source pixels each target pixel covers.
cCanvas shrink(const cCanvas& src, int w, int h) {
    cCanvas out(w, h);
    // The larger ratio wins, so the whole source fits and keeps its proportions, centred by ox and
    // oy. A 64 x 32 source in a 32 x 32 box gives scale 2, ox 0 and oy 8.
    const float scale = std::max(static_cast<float>(src.Width()) / w, static_cast<float>(src.Height()) / h);
    const float ox = (w - src.Width() / scale) / 2, oy = (h - src.Height() / scale) / 2;
    // Rounded up so that neighbouring windows leave no gap between them; at scale 1.5 they are 2
    // wide and may share a pixel. When enlarging, n is 1 and the nearest pixel is taken.
    const int n = std::max(1, static_cast<int>(std::ceil(scale)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>((x - ox) * scale), y0 = static_cast<int>((y - oy) * scale);
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y0 + n; ++sy)
                for (int sx = x0; sx < x0 + n; ++sx) {
                    // Positions outside the source add nothing but still count in n * n below, so
                    // the picture's border fades instead of being stretched.
                    if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
                    const sColor p = src.Get(sx, sy);
                    // Colours are weighted by alpha, which keeps the hidden colour of clear pixels
                    // from tinting the edges.
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                }
            // A fully clear window has no colour to recover, and the division by a below would be
            // by zero.
            if (a <= 0) continue;
            // Dividing by a undoes the weighting, and the average alpha becomes the coverage. With
            // n = 2, one opaque red pixel and three clear ones give pure red at 0.25.
            out.Blend(x, y, {r / a, g / a, b / a, 1.0f}, std::min(1.0f, a / static_cast<float>(n * n)));
        }
    return out;
}

// Another registered picture, drawn.
cCanvas rendered(const std::string& path) {
    // Searched when the icon is painted, not when it is registered, because static objects in
    // other source files may not be initialised yet at that point. The path must match exactly.
    for (const sPictureDef& def : artPictures())
        if (def.mPath == path) return artRender(def);
    // An unknown path yields a 1 x 1 canvas and no error; a size above zero keeps the scale in
    // shrink from becoming zero.
    return cCanvas(1, 1);
}

// ---- Furniture items ----

struct sItemArt {
    const char* mFile;   // the icon's file name
    const char* mPiece;  // the interior picture it shows
    // Groups the pieces by colour: the table holds runs of five, from sky for the sofa's group to
    // green for the plant's.
    sColor mBadge;
};

// In the furniture table's order.
const sItemArt kFurnitureItems[] = {
    {"sofa", "sofa", pal::sky},           {"armchair", "armchair", pal::sky},        {"coffeetable", "coffeetable", pal::sky},
    {"bookshelf", "bookshelf", pal::sky}, {"floorlamp", "floorlamp", pal::sky},      {"bed", "bed", pal::pink},
    {"wardrobe", "wardrobe", pal::pink},  {"nightstand", "nightstand", pal::pink},   {"dresser", "dresser", pal::pink},
    {"mirror", "mirror", pal::pink},      {"stove", "stove", pal::orange},           {"fridge", "fridge", pal::orange},
    {"sink", "sink", pal::orange},        {"diningtable", "diningtable", pal::orange}, {"cupboard", "cupboard", pal::orange},
    {"bathtub", "bathtub", pal::teal},    {"shower", "shower", pal::teal},           {"washbasin", "washbasin", pal::teal},
    {"toilet", "toilet", pal::teal},      {"towelrack", "towelrack", pal::teal},     {"tvset", "tvset", pal::purple},
    {"homecinema", "homecinema", pal::purple}, {"gameconsole", "gameconsole", pal::purple}, {"hifi", "hifi", pal::purple},
    {"piano", "piano", pal::purple},      {"plant", "plant", pal::green},            {"painting", "painting", pal::green},
    {"rug", "rug", pal::green},           {"clock", "clock", pal::green},            {"vase", "vase", pal::green},
};

// Goes through the table and registers one icon per row; "sofa" becomes
// data/popup/gfx/items/sofa.tga and shows data/gfx/interior/furniture/sofa_1.tga.
bool registerItems() {
    for (const sItemArt& item : kFurnitureItems) {
        const std::string path = std::string("data/popup/gfx/items/") + item.mFile + ".tga";
        const std::string piece = std::string("data/gfx/interior/furniture/") + item.mPiece + "_1.tga";
        // The row and the piece path are captured by value, since the function is called after
        // this loop's locals are gone.
        artRegister({path, kItem, kItem, 1, [item, piece](cCanvas& c, const sFrame&) {
                         badge(c, item.mBadge);
                         // A 32 pixel box at 8, 8 leaves 8 pixels on every side of the 48 pixel
                         // icon. It is pasted after the badge so that it lies on top.
                         c.Paste(shrink(rendered(piece), 32, 32), 8, 8);
                     }});
    }
    // The result carries no information; it lets a namespace-scope constant run this function
    // through its initialiser.
    return true;
}

// Has to stay below kFurnitureItems, because objects in one source file are initialised from top
// to bottom. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool gb_ItemsRegistered = registerItems();

// ---- Service panel ----

void padPlate(cCanvas& c, sColor top, sColor bottom, float opacity) {
    // Uses the same rounded rectangle as service_pad, so the two line up when laid over each
    // other. Opacity applies to the fill and the outline alike, which lets the picture beneath
    // show through.
    sPath p(clockwise(roundRectContour(3, 3, kPad - 7, kPad - 7, 12)));
    fillPath(c, p, sPaint::Vertical(3, withAlpha(top, opacity), kPad - 4, withAlpha(bottom, opacity)));
    strokePolyline(c, roundRectContour(3, 3, kPad - 7, kPad - 7, 12), 1.5f, withAlpha(pal::ink, opacity));
}

// Registers eight pictures per prefix, named by direction and then state, such as
// service_arrow_left_ignore.tga. The last argument of arrowButton gives the direction, -1 for left
// and 1 for right.
bool registerArrows(const std::string& prefix, int w, int h) {
    for (int s = 0; s < 4; ++s) {
        artRegister({prefix + "left_" + kStates[s] + ".tga", w, h, 1,
                     [w, h, s](cCanvas& c, const sFrame&) { arrowButton(c, float(w), float(h), s, -1); }});
        artRegister({prefix + "right_" + kStates[s] + ".tga", w, h, 1,
                     [w, h, s](cCanvas& c, const sFrame&) { arrowButton(c, float(w), float(h), s, 1); }});
    }
    return true;
}

[[maybe_unused]] const bool gb_PanelArrows = registerArrows("data/popup/gfx/service_arrow_", 32, 64);
[[maybe_unused]] const bool gb_BuyArrows = registerArrows("data/popup/gfx/buy_arrow_", 28, 36);

// Buttons with a caption drawn by the font over the plate.
bool registerButton(const std::string& prefix, int w, int h, sColor base) {
    // The state name follows the prefix directly, as in rent_normal.tga, so other pictures sharing
    // a prefix, such as rent_glow, must not end in a state name.
    for (int s = 0; s < 4; ++s)
        artRegister({prefix + kStates[s] + ".tga", w, h, 1,
                     [w, h, s, base](cCanvas& c, const sFrame&) { plate(c, float(w), float(h), base, s, 9); }});
    return true;
}

[[maybe_unused]] const bool gb_RentButton = registerButton("data/popup/gfx/rent_", 90, 36, pal::green);
[[maybe_unused]] const bool gb_BuyButton = registerButton("data/popup/gfx/buy_", 100, 36, pal::green);

}  // namespace

ART_PICTURE("data/popup/gfx/service_pad.tga", kPad, kPad, 1) {
    sPath p(clockwise(roundRectContour(3, 3, kPad - 7, kPad - 7, 12)));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(3, shade(pal::cream, 1.05f), kPad - 4, shade(pal::plaster, 0.9f)), 1.5f, pal::ink);
}

ART_PICTURE("data/popup/gfx/service_focus.tga", kPad, kPad, 1) {
    // The inner line starts 3 pixels further in and its radius is 3 smaller, 10 against 13, so the
    // corners of both lines stay concentric.
    strokePolyline(c, roundRectContour(2, 2, kPad - 5, kPad - 5, 13), 3, withAlpha(pal::gold, 0.95f));
    strokePolyline(c, roundRectContour(5, 5, kPad - 11, kPad - 11, 10), 1.2f, withAlpha(pal::white, 0.8f));
}

ART_PICTURE("data/popup/gfx/service_disabled.tga", kPad, kPad, 1) { padPlate(c, pal::gray, pal::grayDark, 0.55f); }

ART_PICTURE("data/popup/gfx/service_shop.tga", kPad, kPad, 1) { padPlate(c, pal::sky, pal::blue, 0.3f); }

ART_PICTURE("data/popup/gfx/service_shop_focus.tga", kPad, kPad, 1) {
    // More opaque than the plain shop pad, 0.45 against 0.3, so the focus shows in the fill as
    // well as in the rim.
    padPlate(c, pal::sky, pal::blue, 0.45f);
    strokePolyline(c, roundRectContour(4, 4, kPad - 9, kPad - 9, 11), 2.5f, withAlpha(pal::sky, 0.95f));
}

ART_PICTURE("data/popup/gfx/service_count.tga", 28, 22, 1) {
    sPath p(clockwise(roundRectContour(1, 1, 26, 20, 7)));
    fillOutlined(c, p, sPaint::Vertical(1, shade(pal::blue, 1.2f), 21, pal::blueDark), 1.2f, pal::ink);
}

ART_PICTURE("data/popup/gfx/service_count_empty.tga", 28, 22, 1) {
    // The same outline as service_count, so swapping the two changes the colour without moving the
    // shape.
    sPath p(clockwise(roundRectContour(1, 1, 26, 20, 7)));
    fillOutlined(c, p, sPaint::Vertical(1, pal::gray, 21, pal::grayDark), 1.2f, pal::ink);
}

// ---- Hearts ----

ART_PICTURE("data/interface/heart_focus.tga", 24, 24, 1) {
    // Drawn at 22 where the inactive heart uses 20, so focus enlarges the heart around the same
    // centre.
    iconHeart(c, 12, 12, 22, shade(pal::red, 1.2f));
    gloss(c, 9, 8, 3, 2);
}

ART_PICTURE("data/interface/heart_inactive.tga", 24, 24, 1) { iconHeart(c, 12, 12, 20, pal::gray); }

ART_PICTURE("data/interface/heart_focus_inactive.tga", 24, 24, 1) { iconHeart(c, 12, 12, 22, shade(pal::gray, 1.2f)); }

// The heart splits along a crack and its halves fall apart and fade.
ART_PICTURE("data/interface/heart_break.tga", 24, 24, 6) {
    const float t = f.mPhase;
    // The whole heart is painted on a canvas of its own first, so it can be cut into two layers
    // that move separately.
    cCanvas heart(24, 24);
    iconHeart(heart, 12, 12, 20, pal::red);
    cCanvas left(24, 24), right(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The crack switches between x = 11 and x = 13 every three rows. A pixel goes to
            // exactly one half, with its alpha passed as the blend strength and not left in the
            // colour too, so it is applied once.
            const sColor p = heart.Get(x, y);
            if (p.a <= 0) continue;
            // a zigzag crack down the middle
            const float crack = 12 + ((y / 3) % 2 == 0 ? -1.0f : 1.0f);
            (x < crack ? left : right).Blend(x, y, withAlpha(p, 1.0f), p.a);
        }
    const float opacity = 1.0f - t * 0.8f;
    // Truncated to whole pixels for pasting. At phase 0.5 the halves stand 2 pixels to either side
    // and 2 lower, at opacity 0.6.
    const int spread = static_cast<int>(t * 5), drop = static_cast<int>(t * 4);
    c.Paste(left, -spread, drop, opacity);
    c.Paste(right, spread, drop, opacity);
}

// ---- Hearts bar ----

ART_PICTURE("data/popup/gfx/hearts_bar_pad.tga", 400, 56, 1) {
    sPath p(clockwise(roundRectContour(2, 2, 395, 51, 14)));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(2, shade(pal::plaster, 1.05f), 53, shade(pal::plaster, 0.85f)), 1.5f, pal::ink);
    // the trough the bar fills
    fillOutlined(c, sPath(clockwise(roundRectContour(16, 18, 304, 20, 6))), withAlpha(pal::grayDark, 0.7f), 1, pal::ink);
    // Sits to the right of the trough, which ends at x = 320.
    iconHeart(c, 340, 28, 22, pal::red);
}

// White, so the draw's colour tints it.
ART_PICTURE("data/popup/gfx/hearts_bar.tga", 300, 16, 1) {
    // Two pixels smaller on each side than the 304 x 20 trough of hearts_bar_pad, so the trough's
    // edge stays visible around a full bar.
    fillRoundRect(c, 0, 0, 300, 16, 5, sPaint::Vertical(0, pal::white, 16, shade(pal::white, 0.8f)));
}

ART_PICTURE("data/popup/gfx/rent_glow.tga", 110, 56, 1) {
    // Six faint layers shrink towards the centre and add up there: the outer edge gets one layer
    // of 0.12, the middle six, or about 0.54 together.
    for (int i = 6; i > 0; --i) {
        const float k = float(i) / 6;
        fillRoundRect(c, 55 - 50 * k, 28 - 24 * k, 100 * k, 48 * k, 14 * k, withAlpha(pal::gold, 0.12f));
    }
}

// A light stripe crossing the button from left to right.
ART_PICTURE("data/popup/gfx/rent_blik.tga", 90, 42, 8) {
    // The stripe spans x - 10 to x + 14, so at phase 0 it lies wholly left of the canvas and
    // enters from outside.
    const float x = -20 + f.mPhase * 130;
    fillPath(c, sPath(clockwise({{x, 5}, {x + 14, 5}, {x + 4, 35}, {x - 10, 35}})), withAlpha(pal::white, 0.55f));
}

// ---- Buy panel ----

ART_PICTURE("data/popup/gfx/buy_pad.tga", 264, 120, 1) {
    sPath p(clockwise(roundRectContour(2, 2, 259, 115, 14)));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(2, shade(pal::plaster, 1.05f), 117, shade(pal::plaster, 0.85f)), 1.5f, pal::ink);
    // The white field is as tall as the buy arrows, 36 pixels.
    fillOutlined(c, sPath(clockwise(roundRectContour(46, 10, 64, 36, 8))), pal::white, 1, pal::grayDark);
}

// ---- Labels over the map ----

ART_PICTURE("data/interface/gfx/upgrade_plate.tga", 150, 32, 1) {
    sPath p(clockwise(roundRectContour(1, 1, 147, 29, 10)));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(1, shade(pal::cream, 1.05f), 30, shade(pal::plaster, 0.9f)), 1.5f, pal::ink);
    // The coin takes the right end, leaving the rest of the plate free.
    iconCoin(c, 134, 16, 18);
}

ART_PICTURE("data/interface/gfx/gift_arrow.tga", 20, 14, 1) {
    fillOutlined(c, sPath(clockwise({{1, 0}, {19, 0}, {10, 13}})), pal::cream, 1.2f, pal::ink);
}

ART_PICTURE("data/interface/gfx/gift_frame_lu.tga", 12, 12, 1) {
    // The four corner tiles are quarters of one 24 x 24 rounded square, shifted so that the wanted
    // quarter falls on the 12 x 12 canvas and the rest is cut off.
    fillOutlined(c, sPath(clockwise(roundRectContour(0, 0, 24, 24, 10))), pal::cream, 1.5f, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_ru.tga", 12, 12, 1) {
    // Moved 12 to the left, the square shows its upper right quarter.
    fillOutlined(c, sPath(clockwise(roundRectContour(-12, 0, 24, 24, 10))), pal::cream, 1.5f, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_ld.tga", 12, 12, 1) {
    fillOutlined(c, sPath(clockwise(roundRectContour(0, -12, 24, 24, 10))), pal::cream, 1.5f, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_rd.tga", 12, 12, 1) {
    fillOutlined(c, sPath(clockwise(roundRectContour(-12, -12, 24, 24, 10))), pal::cream, 1.5f, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_up.tga", 12, 12, 1) {
    // The edge tiles do not vary along their length, so they can be repeated or stretched that
    // way. The ink line lies on the outer side.
    fillRect(c, 0, 0, 12, 12, pal::cream);
    fillRect(c, 0, 0, 12, 1.5f, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_down.tga", 12, 12, 1) {
    fillRect(c, 0, 0, 12, 12, pal::cream);
    fillRect(c, 0, 10.5f, 12, 1.5f, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_left.tga", 12, 12, 1) {
    fillRect(c, 0, 0, 12, 12, pal::cream);
    fillRect(c, 0, 0, 1.5f, 12, pal::ink);
}
ART_PICTURE("data/interface/gfx/gift_frame_right.tga", 12, 12, 1) {
    fillRect(c, 0, 0, 12, 12, pal::cream);
    fillRect(c, 10.5f, 0, 1.5f, 12, pal::ink);
}

// ---- Building selector ----

ART_PICTURE("data/popup/gfx/selector_pad.tga", 120, 40, 1) {
    sPath p(clockwise(ellipseContour(60, 20, 56, 16)));
    dropShadow(c, p, 2, 2);
    // The gradient's centre is up and left of the ellipse's own, 52, 14 against 60, 20, which
    // makes the pad look lit from that side.
    fillOutlined(c, p, sPaint::Radial({52, 14}, 60, shade(pal::plaster, 1.1f), shade(pal::plaster, 0.8f)), 1.5f, pal::ink);
}

ART_PICTURE("data/popup/gfx/selector_pad_scale.tga", 200, 64, 1) {
    // Must come before the disc, which hides the middle of the glow. The largest ring has radii
    // 97.5 and 30.5 against the disc's 92 and 26, and still fits the 200 x 64 canvas.
    for (int i = 5; i > 0; --i) fillEllipse(c, 100, 32, 60 + i * 7.5f, 18 + i * 2.5f, withAlpha(pal::gold, 0.1f));
    sPath p(clockwise(ellipseContour(100, 32, 92, 26)));
    fillOutlined(c, p, sPaint::Radial({88, 24}, 96, shade(pal::cream, 1.1f), shade(pal::gold, 0.9f)), 1.5f, pal::ink);
}
