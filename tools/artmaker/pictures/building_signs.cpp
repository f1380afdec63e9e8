// The signs and buttons that float over the plots and buildings: the for-sale board and the
// client's wish on it, the garbage sign, the rent button with its filling ring and its money, the
// wish cloud and the wishes drawn on it, the build bar, the check mark of a selected building and
// the eight tool animations played back and forth over a building at work.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"
#include "../text.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = static_cast<float>(std::numbers::pi);
// The tools swing between two end poses, so toolPhase divides by one less than this: six frames
// give 0, 0.2, 0.4, 0.6, 0.8 and 1. It must stay at 2 or more.
constexpr int kToolFrames = 6;
// The rent strip divides by 11, not 12, so that its first frame is an empty ring and its last one
// a full ring; f.mPhase would stop at 11/12.
constexpr int kRentFrames = 12;

void line(cCanvas& c, sPt a, sPt b, float w, sColor col) { strokePolyline(c, {a, b}, w, col, false); }

// Turns a copy of the contour round centre, angle in radians. With y pointing down a positive
// angle turns clockwise on screen: a point one to the right of the centre goes to one below it at
// a quarter turn.
tContour rotated(tContour k, sPt centre, float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    for (sPt& p : k) {
        sPt d = p - centre;
        p = {centre.x + d.x * cs - d.y * sn, centre.y + d.x * sn + d.y * cs};
    }
    return k;
}

// A wooden board on a post; greyed when the plot costs more than the player has.
void saleBoard(cCanvas& c, bool enabled) {
    const sColor wood = enabled ? pal::wood : pal::gray;
    const sColor face = enabled ? pal::cream : shade(pal::gray, 1.4f);
    fillEllipse(c, 24, 45, 9, 2.5f, pal::shadow);
    fillOutlined(c, clockwise(rectContour(21.5f, 22, 5, 24)), sPaint::Vertical(22, shade(wood, 1.1f), 46, shade(wood, 0.8f)), 1.2f,
                 pal::ink);
    sPath board(clockwise(roundRectContour(3, 3, 42, 24, 4)));
    dropShadow(c, board, 2, 1.5f);
    fillOutlined(c, board, sPaint::Vertical(3, shade(wood, 1.15f), 27, shade(wood, 0.85f)), 1.5f, pal::ink);
    fillPath(c, clockwise(roundRectContour(6, 6, 36, 18, 2.5f)), sPaint::Vertical(6, face, 24, shade(face, 0.9f)));
    sTextStyle price;
    price.mSize = 16;
    price.mAlign = 0;
    price.mFill = enabled ? sPaint(pal::green) : sPaint(pal::grayDark);
    drawText(c, 24, 21, "$", price);
}

// A round red sign on a post with a dustbin on it.
void garbageSign(cCanvas& c) {
    fillEllipse(c, 14, 37, 6, 2, pal::shadow);
    fillOutlined(c, clockwise(rectContour(12.5f, 20, 3, 18)), pal::grayDark, 1.0f, pal::ink);
    sPath plate(clockwise(ellipseContour(14, 12, 11, 11)));
    dropShadow(c, plate, 1.5f, 1.2f);
    fillOutlined(c, plate, sPaint::Radial({10, 8}, 14, shade(pal::red, 1.25f), pal::redDark), 1.5f, pal::ink);
    fillOutlined(c, clockwise({{9, 9}, {19, 9}, {17.5f, 18}, {10.5f, 18}}), pal::white, 1.0f, pal::ink);
    fillOutlined(c, clockwise(roundRectContour(8, 6.5f, 12, 2.5f, 1)), pal::white, 1.0f, pal::ink);
    for (float x : {12.0f, 14.0f, 16.0f}) line(c, {x, 11}, {x, 16}, 0.8f, pal::grayDark);
}

// The rent pad: a dark disc with a white ring filled over fill 0..1 (tinted by the window).
void rentRing(cCanvas& c, float fill) {
    const float cx = 22, cy = 22, r = 18;
    fillOutlined(c, clockwise(ellipseContour(cx, cy, r + 3, r + 3)), withAlpha(pal::ink, 0.55f), 1.2f, pal::ink);
    if (fill <= 0) return;
    tContour k;
    const int steps = 48;
    // The sweep starts at the top (-90 degrees) and, with y pointing down, runs clockwise; at fill
    // 0.25 it ends on the right-hand side.
    const float a0 = -kPi / 2, a1 = a0 + 2 * kPi * fill;
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * i / steps;
        k.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    // A full circle drawn as an open stroke would have its two ends meeting at the top. A closed
    // ring covers the same band instead, from radius 16 to 20, as a stroke 4 wide round radius 18
    // does.
    if (fill >= 1) {
        sPath ring(clockwise(ellipseContour(cx, cy, r + 2, r + 2)));
        // The inner circle runs the opposite way, which cuts it out of the outer one.
        ring.Add(reversed(clockwise(ellipseContour(cx, cy, r - 2, r - 2))));
        fillPath(c, ring, pal::white);
    } else {
        strokePolyline(c, k, 4, pal::white, false);
    }
}

// The white cloud the wishes and the repair sit on.
void cloudPad(cCanvas& c) {
    // The four lobes overlap and run in the same direction, so they fill as one shape without
    // holes where they cross.
    sPath cloud(clockwise(ellipseContour(30, 22, 22, 14)));
    cloud.Add(clockwise(ellipseContour(18, 18, 12, 11)));
    cloud.Add(clockwise(ellipseContour(38, 14, 13, 11)));
    cloud.Add(clockwise(ellipseContour(44, 26, 11, 9)));
    dropShadow(c, cloud, 2, 1.5f);
    fillOutlined(c, cloud, sPaint::Vertical(3, pal::white, 36, shade(pal::sky, 1.45f)), 1.5f, pal::ink);
    sPath tail(clockwise(ellipseContour(14, 41, 4, 3.5f)));
    tail.Add(clockwise(ellipseContour(8, 46, 2.5f, 2.2f)));
    fillOutlined(c, tail, pal::white, 1.2f, pal::ink);
}

// A little house with an arrow up.
void askUpgrade(cCanvas& c) {
    fillOutlined(c, clockwise({{4, 14}, {13, 5}, {22, 14}}), sPaint::Vertical(5, shade(pal::roofTile, 1.2f), 14, pal::roofTile), 1.2f,
                 pal::ink);
    fillOutlined(c, clockwise(rectContour(6.5f, 14, 13, 10)), sPaint::Vertical(14, pal::plaster, 24, shade(pal::plaster, 0.85f)),
                 1.2f, pal::ink);
    fillRect(c, 11, 17, 4, 7, pal::wood);
    iconArrow(c, 22, 18, 12, 0, -1, pal::green);
}

void bar(cCanvas& c, bool full) {
    // The empty and the full bar use the same groove, so the two pictures coincide point for
    // point; the shadow is left to the empty one.
    sPath groove(clockwise(roundRectContour(1, 1, 58, 10, 5)));
    if (!full) {
        dropShadow(c, groove, 1.5f, 1.2f);
        fillOutlined(c, groove, sPaint::Vertical(1, shade(pal::ink, 1.4f), 11, shade(pal::ink, 1.9f)), 1.2f, pal::ink);
        return;
    }
    fillOutlined(c, groove, sPaint::Vertical(1, shade(pal::green, 1.35f), 11, pal::greenDark), 1.2f, pal::ink);
    fillPath(c, clockwise(roundRectContour(4, 2.5f, 52, 2.5f, 1.2f)), withAlpha(pal::white, 0.55f));
}

// A badge for the resource buttons.
void resourceBadge(cCanvas& c, bool water) {
    sPath d(clockwise(ellipseContour(16, 16, 14, 14)));
    dropShadow(c, d, 1.5f, 1.2f);
    fillOutlined(c, d, sPaint::Radial({11, 11}, 18, pal::white, water ? pal::sky : pal::gold), 1.4f, pal::ink);
    if (water) iconDrop(c, 16, 16, 18);
    else iconBolt(c, 16, 16, 18);
}

// ---- The tool animations: frame f of kToolFrames, played forward then backward ----

float toolPhase(const sFrame& f) { return static_cast<float>(f.mIndex) / (kToolFrames - 1); }

void hammer(cCanvas& c, float t) {
    // The foot of the handle stays put while handle and head turn round it together from -0.4 to
    // 0.4 radians; both must use the same pivot and angle or the head comes off.
    const sPt pivot{16, 31};
    const float angle = -0.4f + 0.8f * t;
    fillOutlined(c, clockwise(rotated(rectContour(14.5f, 11, 4, 21), pivot, angle)),
                 sPaint::Vertical(11, shade(pal::wood, 1.2f), 32, pal::wood), 1.2f, pal::ink);
    fillOutlined(c, clockwise(rotated(roundRectContour(8, 5, 17, 8, 2), pivot, angle)),
                 sPaint::Vertical(5, shade(pal::gray, 1.3f), 13, pal::grayDark), 1.2f, pal::ink);
    // The test holds for t = 1 alone, since the frame before has exactly 0.8, so the star shows in
    // the last frame, at the end of the blow.
    if (t > 0.8f) iconStar(c, 29, 28, 8, pal::gold);
}

void wrench(cCanvas& c, float t) {
    const sPt centre{18, 18};
    // Swings 0.6 radians to either side round the frame's centre. Shaft, head and jaw are turned
    // separately by the same angle; the gradient is set in frame coordinates, so the shine stays
    // still while the wrench moves.
    const float angle = -0.6f + 1.2f * t;
    sPath w(clockwise(rotated(segmentContour({8, 28}, {24, 12}, 5), centre, angle)));
    w.Add(clockwise(rotated(ellipseContour(25, 11, 6, 6), centre, angle)));
    fillOutlined(c, w, sPaint::Linear({8, 28}, pal::white, {28, 8}, pal::gray), 1.3f, pal::ink);
    // The jaw is painted dark over the head rather than cut out of it, so it has to come after the
    // fill.
    const tContour jaw = rotated({{26, 5}, {31, 10}, {27, 11}, {25, 9}}, centre, angle);
    fillPath(c, clockwise(jaw), shade(pal::ink, 1.3f));
}

// The arrow rises from y 21 to y 16 over the strip.
void upArrow(cCanvas& c, float t, sColor col) { iconArrow(c, 18, 21 - 5 * t, 22, 0, -1, col); }

void pulseBolt(cCanvas& c, float t) {
    // The halo grows from radius 8 to 14 and gains alpha from 0.25 to 0.45 while the bolt grows
    // from 20 to 26. It has to be drawn first to lie behind the bolt.
    fillEllipse(c, 18, 18, 8 + 6 * t, 8 + 6 * t, withAlpha(pal::gold, 0.25f + 0.2f * t));
    iconBolt(c, 18, 18, 20 + 6 * t);
}

void bobDrop(cCanvas& c, float t) {
    // The shadow stays on the ground at y 31 and narrows from 7 to 5 as the drop comes down from
    // 16 to 21.
    fillEllipse(c, 18, 31, 7 - 2 * t, 2, pal::shadow);
    iconDrop(c, 18, 16 + 5 * t, 22);
}

void armchair(cCanvas& c, float t) {
    // One hop per pass: the offset is 0 in the first and last frame and about -2.9 in the two
    // middle ones, negative being up. Each part of the chair adds y, the shadow does not.
    const float y = -3 * std::sin(t * kPi);
    fillEllipse(c, 18, 32, 11, 2.5f, pal::shadow);
    fillOutlined(c, clockwise(roundRectContour(8, 8 + y, 20, 14, 4)), sPaint::Vertical(8 + y, shade(pal::purple, 1.25f), 22 + y, pal::purple),
                 1.2f, pal::ink);
    fillOutlined(c, clockwise(roundRectContour(5, 16 + y, 26, 10, 3)), sPaint::Vertical(16 + y, shade(pal::purple, 1.1f), 26 + y,
                                                                                          shade(pal::purple, 0.75f)),
                 1.2f, pal::ink);
    for (float x : {8.0f, 27.0f}) line(c, {x, 26 + y}, {x, 30 + y}, 2, pal::wood);
}

void wreckingBall(cCanvas& c, float t) {
    const float angle = -0.55f + 1.1f * t;
    const sPt top{18, 2};
    // The angle is measured from straight down, hence sine for x and cosine for y on a rope of 19.
    // At t = 0 the ball hangs at about (8.1, 18.2), and its radius of 7 just fits into the
    // 36-pixel frame.
    const sPt ball{top.x + 19 * std::sin(angle), top.y + 19 * std::cos(angle)};
    line(c, top, ball, 1.4f, pal::ink);
    // The beam comes after the rope so that it covers the rope's upper end.
    fillRect(c, 12, 0, 12, 3, pal::grayDark);
    sPath b(clockwise(ellipseContour(ball.x, ball.y, 7, 7)));
    dropShadow(c, b, 1.5f, 1.2f);
    fillOutlined(c, b, sPaint::Radial({ball.x - 2.5f, ball.y - 2.5f}, 9, pal::gray, shade(pal::ink, 1.3f)), 1.3f, pal::ink);
    gloss(c, ball.x - 2, ball.y - 2.5f, 2, 1.4f);
}

}  // namespace

// ---- The plot's signs ----

ART_PICTURE("data/gfx/u/for_sale.tga", 48, 48, 1) { saleBoard(c, true); }
ART_PICTURE("data/gfx/u/for_sale_disabled.tga", 48, 48, 1) { saleBoard(c, false); }
ART_PICTURE("data/gfx/u/client_wish.tga", 24, 24, 1) {
    sPath bubble(clockwise(ellipseContour(12, 11, 10, 9)));
    bubble.Add(clockwise({{5, 16}, {4, 23}, {11, 18}}));
    fillOutlined(c, bubble, pal::white, 1.3f, pal::ink);
    iconHeart(c, 12, 11, 12, pal::red);
}
ART_PICTURE("data/gfx/u/garbage_sign.tga", 28, 40, 1) { garbageSign(c); }

// ---- Rent ----

ART_PICTURE("data/gfx/u/rent.tga", 44, 44, kRentFrames) { rentRing(c, static_cast<float>(f.mIndex) / (kRentFrames - 1)); }
ART_PICTURE("data/gfx/u/rent_money.tga", 28, 28, 1) {
    iconCoin(c, 14, 14, 24);
    sTextStyle s;
    s.mSize = 13;
    s.mAlign = 0;
    s.mFill = pal::goldDark;
    s.mOutlineWidth = 1.0f;
    s.mShadow = false;
    drawText(c, 14, 19, "$", s);
}

// ---- Wishes and their cloud ----

ART_PICTURE("data/gfx/u/cloud_pad.tga", 60, 52, 1) { cloudPad(c); }
ART_PICTURE("data/gfx/u/ask_upgrade.tga", 28, 28, 1) { askUpgrade(c); }
ART_PICTURE("data/gfx/u/ask_energy.tga", 28, 28, 1) { iconBolt(c, 14, 14, 24); }
ART_PICTURE("data/gfx/u/ask_water.tga", 28, 28, 1) { iconDrop(c, 14, 14, 24); }
ART_PICTURE("data/gfx/u/energy_upgrade.tga", 32, 32, 1) { resourceBadge(c, false); }
ART_PICTURE("data/gfx/u/water_upgrade.tga", 32, 32, 1) { resourceBadge(c, true); }

// ---- The build bar and the selection mark ----

ART_PICTURE("data/gfx/u/build_bar_empty.tga", 60, 12, 1) { bar(c, false); }
ART_PICTURE("data/gfx/u/build_bar_full.tga", 60, 12, 1) { bar(c, true); }
ART_PICTURE("data/gfx/u/galka.tga", 32, 32, 1) {
    fillEllipse(c, 16, 16, 14, 14, withAlpha(pal::white, 0.6f));
    iconCheck(c, 16, 16, 26);
}

// ---- The tool animations ----

ART_PICTURE("data/gfx/u/tool_build.tga", 36, 36, kToolFrames) { hammer(c, toolPhase(f)); }
ART_PICTURE("data/gfx/u/tool_repair.tga", 36, 36, kToolFrames) { wrench(c, toolPhase(f)); }
ART_PICTURE("data/gfx/u/tool_upgrade.tga", 36, 36, kToolFrames) { upArrow(c, toolPhase(f), pal::green); }
ART_PICTURE("data/gfx/u/tool_energy.tga", 36, 36, kToolFrames) { pulseBolt(c, toolPhase(f)); }
ART_PICTURE("data/gfx/u/tool_water.tga", 36, 36, kToolFrames) { bobDrop(c, toolPhase(f)); }
ART_PICTURE("data/gfx/u/tool_furniture.tga", 36, 36, kToolFrames) { armchair(c, toolPhase(f)); }
ART_PICTURE("data/gfx/u/tool_demolish.tga", 36, 36, kToolFrames) { wreckingBall(c, toolPhase(f)); }
