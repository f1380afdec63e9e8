// The play screen's bottom panel: its pad, the tool buttons, a small picture of every building
// type for its button, the three-sprite tip, the panel icons with the frame glow and its sweeping
// highlight, and the minimap's frame and marks.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Buttons are built in two layers: plate draws the background on the target canvas, then stateLook
// recolours a picture held on its own canvas and pastes it on top. Static initialisers only
// register paths, sizes and drawing functions; the drawing runs later, from those functions.
// Building buttons depend on that delay, because mapPicture searches the registered pictures for
// the building's map picture, renders it once and shares it between the four states. The remaining
// shapes take a centre and a size and work in fractions of that size, with y growing downwards.
constexpr int kButton = 60;
// The position in this list is the state number that plate and stateLook test, so the order here
// and their cases must change together.
const char* const kStates[4] = {"ignore", "normal", "active", "press"};

// ---- Shared shapes ----

// The button plate of a state: grey when ignored, blue normally, lit when active, darker and
// pushed down when pressed.
void plate(cCanvas& c, int state) {
    const float s = static_cast<float>(kButton);
    // Indexed by state, in the order of kStates; a number outside 0 to 3 would read past the
    // array.
    const sColor bases[4] = {pal::grayDark, pal::blue, shade(pal::blue, 1.25f), pal::blueDark};
    // The same two pixels are used by stateLook when it pastes a pressed picture; change both or
    // the picture slides on its plate.
    const float dy = state == 3 ? 2.0f : 0.0f;
    // With s at 60 the plate covers 2 to 57, which leaves three pixels for the shadow. Pressed,
    // its bottom edge moves to 59 and still fits the canvas.
    sPath p(clockwise(roundRectContour(2, 2 + dy, s - 5, s - 5, 9)));
    if (state != 3) dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(2 + dy, shade(bases[state], 1.2f), s - 3 + dy, shade(bases[state], 0.8f)), 1.5f, pal::ink);
    // No dy is needed here, since only state 3 moves the plate.
    if (state == 2) strokePolyline(c, roundRectContour(5, 5, s - 11, s - 11, 7), 1.5f, withAlpha(pal::gold, 0.9f));
}

// Ignored pictures go grey, pressed ones darker and shifted with the plate.
void stateLook(cCanvas& c, const cCanvas& picture, int state) {
    // Recolouring happens on a separate canvas so that the plate already drawn on c keeps its own
    // colours.
    cCanvas look(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            sColor px = picture.Get(x, y);
            if (px.a <= 0) continue;
            if (state == 0) {
                // Weighted brightness, with green counting most because the eye is most sensitive
                // to it.
                const float g = 0.3f * px.r + 0.59f * px.g + 0.11f * px.b;
                // Squeezes the range so that ignored pictures lose contrast: black becomes 0.1 and
                // white 0.9, with slightly more in blue for a cool grey.
                px = {g * 0.8f + 0.1f, g * 0.8f + 0.1f, g * 0.8f + 0.12f, px.a};
            } else if (state == 2) {
                px = shade(px, 1.12f);
            } else if (state == 3) {
                px = shade(px, 0.8f);
            }
            look.Blend(x, y, withAlpha(px, 1.0f), px.a);
        }
    c.Paste(look, 0, state == 3 ? 2 : 0);
}

// A picture scaled into a box of the canvas by averaging the source pixels each target covers.
cCanvas shrink(const cCanvas& src, int w, int h) {
    cCanvas out(w, h);
    // The larger of the two ratios makes the whole source fit without distortion. A 100 x 80
    // picture in a 48 x 48 box gives max(2.08, 1.67) = 2.08 source pixels per target pixel.
    const float scale = std::max(static_cast<float>(src.Width()) / w, static_cast<float>(src.Height()) / h);
    // Centres the result along the axis that has room left: in the same example the height becomes
    // 38.4, so oy is 4.8 and ox is 0.
    const float ox = (w - src.Width() / scale) / 2, oy = (h - src.Height() / scale) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>((x - ox) * scale), y0 = static_cast<int>((y - oy) * scale);
            // The sampled block has the whole part of the scale as its side, so 2.08 reads 2 x 2
            // pixels. The minimum of 1 keeps a sample when a source smaller than the box is
            // enlarged.
            const int n = std::max(1, static_cast<int>(scale));
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int sy = y0; sy < y0 + n; ++sy)
                for (int sx = x0; sx < x0 + n; ++sx) {
                    if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) {
                        // Positions outside the source count as transparent, so the picture's
                        // border fades out instead of repeating its edge pixels.
                        ++count;
                        continue;
                    }
                    const sColor p = src.Get(sx, sy);
                    // Colours are weighted by alpha so that hidden colours of transparent pixels
                    // don't tint the edges. One opaque red pixel and three clear ones give pure
                    // red at a quarter coverage.
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                    ++count;
                }
            // Leaves empty targets untouched and also keeps the division by a below from dividing
            // by zero.
            if (a <= 0) continue;
            out.Blend(x, y, {r / a, g / a, b / a, 1.0f}, a / static_cast<float>(count));
        }
    return out;
}

// ---- Tool icons ----

void giftBox(cCanvas& c, float cx, float cy, float s) {
    sPath box(clockwise(roundRectContour(cx - s * 0.4f, cy - s * 0.15f, s * 0.8f, s * 0.55f, 2)));
    fillOutlined(c, box, sPaint::Vertical(cy - s * 0.15f, shade(pal::red, 1.2f), cy + s * 0.4f, pal::redDark), 1.2f, pal::ink);
    sPath lid(clockwise(roundRectContour(cx - s * 0.46f, cy - s * 0.3f, s * 0.92f, s * 0.18f, 2)));
    fillOutlined(c, lid, shade(pal::red, 1.1f), 1.2f, pal::ink);
    // The ribbon comes after box and lid because it crosses both, from the lid's top at cy - 0.3s
    // to the box's bottom at cy + 0.4s.
    fillRect(c, cx - s * 0.07f, cy - s * 0.3f, s * 0.14f, s * 0.7f, pal::gold);
    fillEllipse(c, cx - s * 0.14f, cy - s * 0.36f, s * 0.13f, s * 0.08f, pal::gold);
    fillEllipse(c, cx + s * 0.14f, cy - s * 0.36f, s * 0.13f, s * 0.08f, pal::gold);
}

// The roof is drawn after the walls and reaches 0.03s below their top edge, which hides the joint.
// The door ends at cy + 0.37s, exactly on the bottom of the walls.
void house(cCanvas& c, float cx, float cy, float s, sColor roof) {
    sPath walls(clockwise(rectContour(cx - s * 0.3f, cy - s * 0.05f, s * 0.6f, s * 0.42f)));
    fillOutlined(c, walls, sPaint::Vertical(cy, pal::plaster, cy + s * 0.4f, shade(pal::plaster, 0.85f)), 1.2f, pal::ink);
    sPath top(clockwise(tContour{{cx - s * 0.4f, cy - s * 0.02f}, {cx, cy - s * 0.38f}, {cx + s * 0.4f, cy - s * 0.02f}}));
    fillOutlined(c, top, sPaint::Vertical(cy - s * 0.38f, shade(roof, 1.2f), cy, shade(roof, 0.85f)), 1.2f, pal::ink);
    fillRect(c, cx - s * 0.07f, cy + s * 0.15f, s * 0.14f, s * 0.22f, pal::wood);
}

void spanner(cCanvas& c, float cx, float cy, float s) {
    sPath handle(clockwise(segmentContour({cx - s * 0.32f, cy + s * 0.32f}, {cx + s * 0.12f, cy - s * 0.12f}, s * 0.14f)));
    fillOutlined(c, handle, sPaint::Linear({cx - s, cy}, shade(pal::gray, 1.3f), {cx + s, cy}, pal::grayDark), 1.2f, pal::ink);
    sPath head(clockwise(ellipseContour(cx + s * 0.2f, cy - s * 0.2f, s * 0.2f, s * 0.2f)));
    fillOutlined(c, head, shade(pal::gray, 1.2f), 1.2f, pal::ink);
    // The hole is painted, not cut out. It takes the base colour of the normal plate, and
    // stateLook later changes it together with the rest of the icon.
    fillEllipse(c, cx + s * 0.27f, cy - s * 0.27f, s * 0.09f, s * 0.09f, pal::blue);
}

void bulldozer(cCanvas& c, float cx, float cy, float s) {
    sPath body(clockwise(roundRectContour(cx - s * 0.3f, cy - s * 0.1f, s * 0.5f, s * 0.26f, 2)));
    fillOutlined(c, body, sPaint::Vertical(cy - s * 0.1f, shade(pal::gold, 1.2f), cy + s * 0.16f, pal::goldDark), 1.2f, pal::ink);
    sPath cab(clockwise(rectContour(cx - s * 0.2f, cy - s * 0.32f, s * 0.22f, s * 0.22f)));
    fillOutlined(c, cab, pal::gold, 1.2f, pal::ink);
    fillRect(c, cx - s * 0.16f, cy - s * 0.28f, s * 0.14f, s * 0.12f, pal::glass);
    sPath blade(clockwise(rectContour(cx + s * 0.24f, cy - s * 0.16f, s * 0.1f, s * 0.38f)));
    fillOutlined(c, blade, pal::gray, 1.2f, pal::ink);
    // Drawn last so that the track overlaps the lower edge of the body by 0.02s and no gap shows
    // between them.
    sPath track(clockwise(roundRectContour(cx - s * 0.34f, cy + s * 0.14f, s * 0.58f, s * 0.16f, s * 0.08f)));
    fillOutlined(c, track, pal::grayDark, 1.2f, pal::ink);
}

// Case numbers follow the order of kTools, which supplies the file names; reordering one without
// the other would save icons under the wrong names. A number outside 0 to 6 draws nothing.
void toolIcon(cCanvas& c, int tool) {
    const float cx = kButton / 2.0f, cy = kButton / 2.0f + 2, s = 40;
    switch (tool) {
    case 0: giftBox(c, cx, cy, s); break;
    case 1:
        // The house is a tenth smaller and moved four pixels left to make room for the arrow in
        // the upper right corner.
        house(c, cx - 4, cy, s * 0.9f, pal::roofTile);
        iconArrow(c, cx + 13, cy - 10, 16, 0, -1, pal::green);
        break;
    case 2: iconBolt(c, cx, cy - 2, s * 0.9f); break;
    case 3: iconDrop(c, cx, cy - 2, s * 0.85f); break;
    case 4: spanner(c, cx, cy - 2, s); break;
    case 5: bulldozer(c, cx, cy, s); break;
    case 6:
        house(c, cx - 4, cy, s * 0.9f, pal::blue);
        iconStar(c, cx + 12, cy - 12, 16, pal::gold);
        break;
    }
}

const char* const kTools[7] = {"gift", "upgrade", "energy", "water", "repair", "demolish", "service"};

// ---- Building pictures ----

const char* const kBuildingFiles[18] = {"house1", "house2",     "house3", "house4",  "house5",   "house6",
                                        "house7", "house8",     "shop",   "warehouse", "garage", "bank",
                                        "restaurant", "repair", "townhall", "landmark", "power", "water"};

// The map picture of the type, drawn once and kept.
const cCanvas& mapPicture(int type) {
    // References handed out stay valid while more types are added, because a std::map does not
    // move its elements on insertion.
    static std::map<int, cCanvas> cache;
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    // Types count from 1 and the array from 0: type 1 is house1 and type 18 is water. Callers must
    // stay within that range, as nothing checks it here.
    const std::string path = std::string("data/gfx/b/") + kBuildingFiles[type - 1] + ".tga";
    for (const sPictureDef& def : artPictures())
        if (def.mPath == path) return cache.emplace(type, artRender(def)).first->second;
    // A type without a registered picture is remembered as an untouched 1 x 1 canvas. The caller
    // still gets a valid reference, and shrink gets a size above zero, which its scale needs.
    return cache.emplace(type, cCanvas(1, 1)).first->second;
}

// The plate must come first, since the picture is laid over it. The picture is fitted into a 48 x
// 48 box, the button size less 12.
void buildingButton(cCanvas& c, int type, int state) {
    plate(c, state);
    stateLook(c, shrink(mapPicture(type), kButton - 12, kButton - 12), state);
}

// ---- Icons and glows ----

void car(cCanvas& c, float cx, float cy, float s) {
    sPath body(clockwise(roundRectContour(cx - s * 0.45f, cy - s * 0.05f, s * 0.9f, s * 0.3f, 3)));
    fillOutlined(c, body, sPaint::Vertical(cy - s * 0.05f, shade(pal::orange, 1.2f), cy + s * 0.25f, shade(pal::orange, 0.8f)), 1.2f, pal::ink);
    sPath cabin(clockwise(roundRectContour(cx - s * 0.25f, cy - s * 0.28f, s * 0.45f, s * 0.26f, 3)));
    fillOutlined(c, cabin, pal::glass, 1.2f, pal::ink);
    // Wheels follow the body because they cover its lower edge: their centres lie at cy + 0.27s,
    // just below the body's bottom at cy + 0.25s.
    for (float wx : {cx - s * 0.25f, cx + s * 0.25f}) {
        sPath wheel(clockwise(ellipseContour(wx, cy + s * 0.27f, s * 0.11f, s * 0.11f)));
        fillOutlined(c, wheel, pal::grayDark, 1.0f, pal::ink);
    }
}

void padlock(cCanvas& c, float cx, float cy, float s) {
    // The shackle is a complete ring. Its lower part reaches cy + 0.12s and disappears behind the
    // body, which starts at cy - 0.05s and is drawn afterwards.
    strokePolyline(c, ellipseContour(cx, cy - s * 0.12f, s * 0.22f, s * 0.24f), s * 0.1f, pal::gray);
    sPath body(clockwise(roundRectContour(cx - s * 0.34f, cy - s * 0.05f, s * 0.68f, s * 0.48f, 2)));
    fillOutlined(c, body, sPaint::Vertical(cy, shade(pal::gold, 1.2f), cy + s * 0.43f, pal::goldDark), 1.2f, pal::ink);
    fillEllipse(c, cx, cy + s * 0.14f, s * 0.06f, s * 0.08f, pal::ink);
}

// A soft ring around a button of the given size, with the margin on every side.
void glowRing(cCanvas& c, float w, float h, float margin) {
    for (int i = 0; i < 5; ++i) {
        // Each outline lies one pixel further out than the last while its corner radius grows by
        // one, so the corners stay concentric. The margin must exceed 4, or the fifth outline
        // leaves the canvas; a margin of 5 puts it at 1.
        const float m = margin - i;
        strokePolyline(c, roundRectContour(m, m, w - 2 * m, h - 2 * m, 10 + i), 2.0f, withAlpha(pal::gold, 0.2f + 0.16f * i));
    }
}

// ---- Tip ----

constexpr int kTipH = 28;

// One radius serves all four corners, so a side that should be plain is pushed ten pixels past the
// canvas, where its outline and corners are cut off. The 12 pixel left piece draws its shape from
// 1 to 21 and shows only the rounded left end. The ten pixels must stay above the radius of 8.
void tipBand(cCanvas& c, float x0, float w, bool roundLeft, bool roundRight) {
    const float r = roundLeft || roundRight ? 8.0f : 0.0f;
    const float x = roundLeft ? x0 : x0 - 10, ww = w + (roundLeft ? 0 : 10) + (roundRight ? 0 : 10);
    sPath p(clockwise(roundRectContour(x + 1, 1, ww - 2, kTipH - 2, r)));
    fillOutlined(c, p, sPaint::Vertical(1, shade(pal::cream, 1.05f), kTipH, shade(pal::cream, 0.9f)), 1.5f, pal::ink);
}

void tipArrowEnd(cCanvas& c, bool left) {
    // The band is ten pixels wider than the 24 pixel canvas, and the right end starts at -10, so
    // the surplus is on the plain side in both cases.
    tipBand(c, left ? 0 : -10, 34, left, !left);
    const float x = left ? 12.0f : 12.0f;
    sPath arrow(clockwise(tContour{{x - 6, 2}, {x, -6}, {x + 6, 2}}));
    fillOutlined(c, arrow, pal::cream, 1.2f, pal::ink);
}

// ---- Minimap marks ----

void mark(cCanvas& c, float size, sColor col, float phase, bool diamond) {
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f;
    const float r = size / 2 - 1;
    // Brightness swings between 0.7 and 1.3, peaking at phase 0.25 and lowest at 0.75. Phases 0
    // and 1 look the same, so the animation loops without a jump.
    const sColor lit = shade(col, 1.0f + 0.3f * std::sin(phase * 6.2832f));
    sPath p(clockwise(diamond ? tContour{{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}
                              : roundRectContour(cx - r, cy - r, 2 * r, 2 * r, 1.5f)));
    fillOutlined(c, p, lit, 1.0f, pal::ink);
}

}  // namespace

// ---- Pad ----

ART_PICTURE("data/interface/gfx/panel_pad.tga", 560, 96, 1) {
    sPath p(clockwise(roundRectContour(2, 4, 556, 90, 18)));
    dropShadow(c, p, 3, 2);
    fillOutlined(c, p, sPaint::Vertical(4, shade(pal::blueDark, 1.25f), 94, shade(pal::blueDark, 0.85f)), 2, pal::ink);
    // The gold line runs six pixels inside the plate on every side.
    strokePolyline(c, roundRectContour(8, 10, 544, 78, 13), 2, withAlpha(pal::gold, 0.8f));
}

// ---- Tools and buildings, four states each ----

[[maybe_unused]] static const bool kToolButtons = [] {
    // The lambda runs once, when the static flag is initialised, and registers 7 x 4 pictures.
    // Tool and state are captured by value because the loops are over long before anything is
    // drawn.
    for (int tool = 0; tool < 7; ++tool)
        for (int state = 0; state < 4; ++state)
            artRegister({std::string("data/interface/tools/") + kTools[tool] + "_" + kStates[state] + ".tga", kButton,
                         kButton, 1, [tool, state](cCanvas& c, const sFrame&) {
                             plate(c, state);
                             cCanvas icon(kButton, kButton);
                             toolIcon(icon, tool);
                             stateLook(c, icon, state);
                         }});
    return true;
}();

// Adds 18 x 4 pictures. Nothing is looked up at this point: the order of static initialisation
// between source files is not fixed, so the map pictures might not be registered yet.
[[maybe_unused]] static const bool kBuildingButtons = [] {
    for (int type = 1; type <= 18; ++type)
        for (int state = 0; state < 4; ++state)
            artRegister({std::string("data/interface/buildings/") + kBuildingFiles[type - 1] + "_" + kStates[state] + ".tga",
                         kButton, kButton, 1, [type, state](cCanvas& c, const sFrame&) { buildingButton(c, type, state); }});
    return true;
}();

// ---- The three-sprite tip, shared by every such tip ----

ART_PICTURE("data/interface/gfx/tip_left.tga", 12, kTipH, 1) { tipBand(c, 0, 12, true, false); }
// With both sides plain the radius is 0 and the band runs off left and right, so just the top and
// bottom outlines show and the neighbours join without a seam.
ART_PICTURE("data/interface/gfx/tip_center.tga", 8, kTipH, 1) { tipBand(c, 0, 8, false, false); }
ART_PICTURE("data/interface/gfx/tip_right.tga", 12, kTipH, 1) { tipBand(c, 0, 12, false, true); }
ART_PICTURE("data/interface/gfx/tip_left_arrow.tga", 24, kTipH, 1) { tipArrowEnd(c, true); }
ART_PICTURE("data/interface/gfx/tip_right_arrow.tga", 24, kTipH, 1) { tipArrowEnd(c, false); }

// ---- Panel icons ----

ART_PICTURE("data/interface/gfx/icon_money.tga", 22, 20, 1) { iconCoin(c, 11, 10, 17); }
ART_PICTURE("data/interface/gfx/icon_power.tga", 22, 20, 1) { iconBolt(c, 11, 10, 18); }
ART_PICTURE("data/interface/gfx/icon_water.tga", 22, 20, 1) { iconDrop(c, 11, 10, 17); }
ART_PICTURE("data/interface/gfx/icon_cars.tga", 22, 20, 1) { car(c, 11, 10, 20); }
ART_PICTURE("data/interface/gfx/icon_lock.tga", 22, 24, 1) { padlock(c, 11, 12, 22); }

// The frame around a button that lacks something: the icons' corner darkened.
ART_PICTURE("data/interface/gfx/icon_frame.tga", kButton, kButton, 1) {
    strokePolyline(c, roundRectContour(3, 3, kButton - 7, kButton - 7, 8), 2.5f, withAlpha(pal::red, 0.85f));
    // Painted after the red outline, so it also dims the outline's top and right sides where the
    // two overlap.
    fillRoundRect(c, 14, 1, 44, 40, 6, withAlpha(pal::ink, 0.35f));
}

// The extra ten pixels are the margin of 5 on both sides, which puts the innermost outline on the
// edge of a 60 pixel button.
ART_PICTURE("data/interface/gfx/frame_glow.tga", kButton + 10, kButton + 10, 1) { glowRing(c, kButton + 10, kButton + 10, 5); }
ART_PICTURE("data/interface/gfx/frame_glow_small.tga", 48, 40, 1) { glowRing(c, 48, 40, 5); }

// A light strip sweeping over a button, left to right.
ART_PICTURE("data/interface/gfx/blik.tga", kButton, kButton, 10) {
    // Runs from -20 to 80, so the strip starts and ends outside the plate. At phase 0 its middle
    // is the line x + y / 2 = -5 and at phase 1 it is 95, both at least 8 from every pixel
    // visited, and the loop has no visible jump.
    const float centre = -20 + f.mPhase * (kButton + 40);
    for (int y = 2; y < kButton - 3; ++y)
        for (int x = 2; x < kButton - 3; ++x) {
            // Half of y is added to slant the strip: each row down moves it half a pixel left.
            // Light falls from 0.6 in the middle to nothing at a distance of 8.
            const float d = std::fabs((x + y * 0.5f) - centre - 15);
            if (d < 8) c.Blend(x, y, pal::white, (1 - d / 8) * 0.6f);
        }
}

// ---- Minimap ----

ART_PICTURE("data/interface/gfx/minimap_frame.tga", 172, 140, 1) {
    sPath outer(clockwise(roundRectContour(1, 1, 170, 138, 10)));
    sPath ring = outer;
    // The inner rectangle runs against the outer contour so that the fill leaves it open. The
    // opening is 160 x 128, starting at 6, 6.
    ring.Add(reversed(clockwise(rectContour(6, 6, 160, 128))));
    fillOutlined(c, ring, sPaint::Linear({0, 0}, shade(pal::gold, 1.3f), {172, 140}, pal::goldDark), 1.5f, pal::ink);
}

// An odd canvas one pixel larger than the mark puts the centre in the middle of a pixel, here 4.5,
// and keeps the shape symmetrical.
ART_PICTURE("data/interface/gfx/mini_house.tga", 9, 9, 4) { mark(c, 8, pal::green, f.mPhase, false); }
ART_PICTURE("data/interface/gfx/mini_building.tga", 11, 11, 4) { mark(c, 10, pal::purple, f.mPhase, false); }
ART_PICTURE("data/interface/gfx/mini_place.tga", 9, 9, 4) { mark(c, 8, pal::cream, f.mPhase, true); }
ART_PICTURE("data/interface/gfx/mini_forsale.tga", 9, 9, 4) { mark(c, 8, pal::gold, f.mPhase, true); }
ART_PICTURE("data/interface/gfx/mini_point.tga", 7, 7, 4) { mark(c, 6, pal::red, f.mPhase, false); }
ART_PICTURE("data/interface/gfx/mini_point_glow.tga", 8, 8, 4) {
    // The centre fades from 0.9 towards 0.7 as the phase grows, while the gradient's edge stays
    // clear.
    fillEllipse(c, 4, 4, 3.8f, 3.8f, sPaint::Radial({4, 4}, 4, withAlpha(pal::red, 0.9f - 0.2f * f.mPhase), withAlpha(pal::red, 0)));
}
