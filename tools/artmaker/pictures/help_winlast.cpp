// The help screen's pieces (the panel's shadow, the page arrows in four states and one
// illustration or two per page, drawn like the game's own houses, icons and bars), and the two
// closing pictures: the quarter at dusk under fireworks with the heroine cheering, and the
// quarter asleep under the moon with the heroine waving goodbye.

#include "../icons.h"
#include "../iso.h"
#include "../picture.h"
#include "frontend_scene.h"

#include <cmath>

namespace {

// ---- Shared bits ----

// A card the illustration sits on: white paper with an ink edge and a soft shadow.
void card(cCanvas& c, float w, float h) {
    // The paper runs from 3 to w - 5, which leaves room at the right and bottom for the shadow's
    // shift of 3 and 2.
    sPath p(clockwise(roundRectContour(3, 3, w - 8, h - 8, 12)));
    dropShadow(c, p, 3, 2);
    fillOutlined(c, p, sPaint::Vertical(3, pal::white, h - 5, shade(pal::cream, 0.98f)), 2, pal::ink);
}

// A house on its plot in the map's 2:1 view; storeys 1..3.
void houseOnPlot(cCanvas& c, float cx, float groundY, float scale, int storeys, sColor wall, sColor roof) {
    // The origin is the middle of the plot, so cx and groundY name the plot's centre and not the
    // foot of the house. All sizes below are in iso units around it and grow with the scale.
    sIso iso;
    iso.mOrigin = {cx, groundY};
    iso.mScale = scale;
    drawIsoTile(c, iso, -1.4f, -1.4f, 2.8f, 2.8f, pal::grass);
    drawIsoTile(c, iso, -1.1f, -1.1f, 2.2f, 2.2f, shade(pal::road, 1.3f));
    // Each storey adds 0.9, so two storeys put the roof's base at 1.8. The roof reaches 0.1 past
    // the walls on every side.
    const float h = 0.9f * static_cast<float>(storeys);
    drawIsoBox(c, iso, -0.8f, -0.8f, 0, 1.6f, 1.6f, h, wall);
    drawIsoGableRoof(c, iso, -0.9f, -0.9f, h, 1.8f, 1.8f, 0.9f, roof, true);
}

// A "for sale" sign on a post.
void saleSign(cCanvas& c, float x, float y) {
    // The post goes first, so the board, which reaches from y - 22 to y + 6, covers its top. The
    // post ends at y + 40.
    fillOutlined(c, sPath(clockwise(rectContour(x - 2, y, 5, 40))), pal::wood, 1.2f, pal::ink);
    fillOutlined(c, sPath(clockwise(roundRectContour(x - 26, y - 22, 52, 28, 4))), pal::white, 1.5f, pal::ink);
    fillRect(c, x - 18, y - 14, 36, 4, pal::red);
    fillRect(c, x - 18, y - 6, 24, 4, pal::red);
}

// A small tenant seen from the front.
void person(cCanvas& c, float x, float y, float s, sColor coat) {
    // Here x is the middle line and y the top of the coat, with the head above it: the figure
    // reaches from y - 35 * s to y + 70 * s. Outlines keep their width at every scale.
    fillOutlined(c, sPath(clockwise(roundRectContour(x - 18 * s, y, 36 * s, 70 * s, 14 * s))), coat, 2, pal::ink);
    fillOutlined(c, sPath(clockwise(ellipseContour(x, y - 16 * s, 17 * s, 19 * s))), fe::kSkin, 2, pal::ink);
    fillEllipse(c, x - 6 * s, y - 18 * s, 2.5f * s, 2.5f * s, pal::ink);
    fillEllipse(c, x + 6 * s, y - 18 * s, 2.5f * s, 2.5f * s, pal::ink);
    // The y axis points down, so the lower middle point makes a smile.
    strokePolyline(c, {{x - 6 * s, y - 8 * s}, {x, y - 5 * s}, {x + 6 * s, y - 8 * s}}, 2, pal::redDark, false);
}

// A horizontal bar with a label icon: filled to the fraction.
void bar(cCanvas& c, float x, float y, float w, float h, float fraction, sColor fill) {
    sPath track(clockwise(roundRectContour(x, y, w, h, h / 2)));
    fillOutlined(c, track, sPaint::Vertical(y, shade(pal::grayDark, 0.8f), y + h, pal::gray), 2, pal::ink);
    // The fill is inset by 3 on each side, and the fraction applies to the inner width: a bar 150
    // wide at 0.35 gets 144 * 0.35 = 50.4. The fraction has to lie in 0..1, as nothing here limits
    // it, and should leave the fill at least as wide as it is high for its round ends.
    fe::plate(c, x + 3, y + 3, (w - 6) * fraction, h - 6, (h - 6) / 2, fill, 1);
}

// A button like the HUD's: a round plate with an icon drawn by the caller.
void roundButton(cCanvas& c, float cx, float cy, float r, sColor base) {
    // The caller draws its icon after this call, or the plate would cover it.
    sPath p(clockwise(ellipseContour(cx, cy, r, r)));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Linear({cx - r, cy - r}, shade(base, 1.3f), {cx + r, cy + r}, shade(base, 0.75f)), 2,
                 pal::ink);
    gloss(c, cx - r * 0.3f, cy - r * 0.4f, r * 0.45f, r * 0.25f, 0.5f);
}

void wrench(cCanvas& c, float cx, float cy, float s) {
    // The handle runs from the lower left to the upper right; the head then covers its upper end,
    // and a white disc off the head's centre forms the open jaw.
    fillOutlined(c, sPath(clockwise(segmentContour({cx - 12 * s, cy + 12 * s}, {cx + 6 * s, cy - 6 * s}, 7 * s))),
                 pal::gray, 1.5f, pal::ink);
    sPath head(clockwise(ellipseContour(cx + 8 * s, cy - 8 * s, 9 * s, 9 * s)));
    fillOutlined(c, head, pal::gray, 1.5f, pal::ink);
    fillEllipse(c, cx + 11 * s, cy - 11 * s, 4 * s, 4 * s, pal::white);
}

void giftBox(cCanvas& c, float cx, float cy, float s) {
    // Box, lid, ribbon and bow are layered in this order. The ribbon spans lid and box in one
    // piece, from cy - 12 * s to cy + 14 * s, and the bow rises to cy - 19 * s.
    fillOutlined(c, sPath(clockwise(rectContour(cx - 13 * s, cy - 6 * s, 26 * s, 20 * s))), pal::pink, 1.5f, pal::ink);
    fillOutlined(c, sPath(clockwise(rectContour(cx - 15 * s, cy - 12 * s, 30 * s, 7 * s))), shade(pal::pink, 1.1f), 1.5f,
                 pal::ink);
    fillRect(c, cx - 2.5f * s, cy - 12 * s, 5 * s, 26 * s, pal::gold);
    fillEllipse(c, cx - 6 * s, cy - 15 * s, 6 * s, 4 * s, pal::gold);
    fillEllipse(c, cx + 6 * s, cy - 15 * s, 6 * s, 4 * s, pal::gold);
}

// ---- The page arrows ----

void pageArrow(cCanvas& c, int state, float dx) {
    // Indexed by the state 0..3, in the order in which the pictures below pass it. State 0 also
    // gets a gray arrow, the others a gold one.
    const sColor bases[4] = {pal::gray, pal::blue, shade(pal::blue, 1.2f), pal::blueDark};
    sPath p(clockwise(roundRectContour(4, 4, 56, 48, 16)));
    dropShadow(c, p, 2, 1.5f);
    fe::plate(c, 4, 4, 56, 48, 16, bases[state], 2);
    iconArrow(c, 32, 28, 30, dx, 0, state == 0 ? pal::grayDark : pal::gold);
}

// ---- The illustrations ----

void goalsCard(cCanvas& c) {
    card(c, 320, 260);
    // The middle lines of the rows; icon, bar and tick are all placed from them.
    const float rows[3] = {50, 120, 190};
    for (int i = 0; i < 3; ++i) {
        const float y = rows[i];
        if (i == 0)
            iconCoin(c, 50, y, 44);
        else if (i == 1)
            houseOnPlot(c, 50, y + 18, 9, 1, pal::plaster, pal::roofTile);
        else
            iconArrow(c, 50, y, 40, 0, -1, pal::green);
        // The rows are filled to 0.35, 0.65 and 0.95. The bar starts 12 above the row's line, half
        // its height, to be centred on it.
        bar(c, 90, y - 12, 150, 24, 0.35f + 0.3f * static_cast<float>(i), pal::gold);
        if (i < 2)
            iconCheck(c, 278, y, 38);
    }
}

void plotCard(cCanvas& c) {
    card(c, 320, 220);
    sIso iso;
    iso.mOrigin = {160, 96};
    iso.mScale = 34;
    // The bare soil lies on a wider grass tile, so a green rim of 0.5 units stays visible. The
    // sign comes after both, its post ending at y 110, a little below the plot's centre at 96.
    drawIsoTile(c, iso, -1.6f, -1.6f, 3.2f, 3.2f, pal::grass);
    drawIsoTile(c, iso, -1.1f, -1.1f, 2.2f, 2.2f, shade(pal::wood, 1.25f));
    saleSign(c, 160, 70);
    iconCoin(c, 262, 170, 40);
}

void houseCard(cCanvas& c) {
    card(c, 320, 190);
    houseOnPlot(c, 110, 120, 30, 2, pal::plaster, pal::roofTile);
    // The lower house is drawn second, so it would lie in front wherever the two plots touch.
    houseOnPlot(c, 240, 130, 24, 1, shade(pal::brick, 1.2f), pal::blueDark);
}

void tenantCard(cCanvas& c) {
    card(c, 320, 260);
    // The house is placed by its plot's centre and the tenant by the top of the coat, so their y
    // values cannot be compared directly.
    houseOnPlot(c, 110, 170, 30, 2, pal::plaster, pal::roofTile);
    person(c, 240, 130, 1.1f, pal::purple);
    iconCoin(c, 100, 50, 36);
    iconCoin(c, 130, 40, 30);
    iconHeart(c, 270, 70, 30, pal::red);
}

void popupCard(cCanvas& c) {
    card(c, 320, 260);
    // The window's two halves: the tenant with the rent, and the service icons with a sofa.
    fillOutlined(c, sPath(clockwise(roundRectContour(20, 20, 280, 220, 10))), shade(pal::cream, 1.02f), 2, pal::ink);
    person(c, 70, 80, 0.9f, pal::teal);
    bar(c, 120, 56, 160, 22, 0.6f, pal::gold);
    iconCoin(c, 135, 110, 30);
    // The buttons are centred at x 70, 130 and 190, and the three icons after the loop repeat
    // these positions; moving one means moving the other.
    for (int i = 0; i < 3; ++i)
        roundButton(c, 70 + static_cast<float>(i) * 60, 190, 22, i == 1 ? pal::green : pal::blue);
    iconDrop(c, 70, 190, 22);
    iconStar(c, 130, 190, 24, pal::gold);
    iconBolt(c, 190, 190, 24);
    // The sofa.
    fillOutlined(c, sPath(clockwise(roundRectContour(228, 168, 60, 30, 8))), pal::red, 1.5f, pal::ink);
    // The seat is wider than the back and drawn over its lower part, which makes the two shapes
    // read as one sofa.
    fillOutlined(c, sPath(clockwise(roundRectContour(222, 184, 72, 24, 8))), shade(pal::red, 1.15f), 1.5f, pal::ink);
}

void heartsCard(cCanvas& c) {
    card(c, 320, 200);
    person(c, 60, 70, 1.0f, pal::blue);
    // Five places in each row, with red for the hearts held: three here against all five in the
    // lower row.
    for (int i = 0; i < 5; ++i)
        iconHeart(c, 120 + static_cast<float>(i) * 38, 70, 32, i < 3 ? pal::red : pal::gray);
    person(c, 60, 140, 0.7f, pal::purple);
    for (int i = 0; i < 5; ++i)
        iconHeart(c, 120 + static_cast<float>(i) * 38, 150, 32, pal::red);
}

void toolsCard(cCanvas& c) {
    card(c, 320, 200);
    const sColor bases[4] = {pal::orange, pal::green, pal::red, pal::purple};
    for (int i = 0; i < 4; ++i) {
        // The centres are 50, 123, 196 and 269, so the last button, with its radius of 30, ends at
        // 299, inside the paper's edge at 315.
        const float cx = 50 + static_cast<float>(i) * 73, cy = 70;
        roundButton(c, cx, cy, 30, bases[i]);
        if (i == 0)
            wrench(c, cx, cy, 1.1f);
        else if (i == 1)
            iconArrow(c, cx, cy, 32, 0, -1, pal::gold);
        else if (i == 2)
            iconCross(c, cx, cy, 30);
        else
            giftBox(c, cx, cy + 2, 1.0f);
    }
    houseOnPlot(c, 160, 180, 16, 1, pal::plaster, pal::roofTile);
}

void resourcesCard(cCanvas& c) {
    card(c, 320, 200);
    iconBolt(c, 46, 62, 40);
    // Each bar is 28 high and starts 14 above its icon's centre, so 48 goes with 62 and 124 with
    // 138.
    bar(c, 80, 48, 210, 28, 0.7f, pal::gold);
    iconDrop(c, 46, 138, 40);
    bar(c, 80, 124, 210, 28, 0.45f, pal::sky);
}

void minimapCard(cCanvas& c) {
    card(c, 320, 240);
    // The quarter seen from above: a diamond of grass, the roads, the houses and the view frame.
    const float cx = 160, cy = 120;
    // A diamond 280 by 192 around the card's centre.
    fillOutlined(c, sPath(clockwise({{cx, cy - 96}, {cx + 140, cy}, {cx, cy + 96}, {cx - 140, cy}})), pal::grass, 2,
                 pal::ink);
    // The road ends are the midpoints of the diamond's edges, (70, 48) being half of (140, 96), so
    // both roads run from edge to edge and cross in the middle.
    strokePolyline(c, {{cx - 70, cy - 48}, {cx + 70, cy + 48}}, 8, pal::road, false);
    strokePolyline(c, {{cx + 70, cy - 48}, {cx - 70, cy + 48}}, 8, pal::road, false);
    // Offsets of each house's upper left corner from the centre.
    const float houses[5][2] = {{-60, -10}, {40, -40}, {60, 20}, {-20, 50}, {-90, 10}};
    for (const auto& h : houses)
        fillOutlined(c, sPath(clockwise(rectContour(cx + h[0], cy + h[1], 14, 10))), pal::roofTile, 1, pal::ink);
    // The view frame goes last so that it stays whole above the roads and roofs.
    strokePolyline(c, rectContour(cx - 40, cy - 30, 80, 54), 3, pal::white);
}

void timeBarCard(cCanvas& c) {
    card(c, 320, 110);
    // The bar's middle line is 38 + 16 = 54, the same as the clock's centre. The bar ends at 264
    // and the clock face begins at 260, so the face, drawn later, covers the bar's tip.
    bar(c, 24, 38, 240, 32, 0.3f, pal::orange);
    // A clock face at the end of the bar.
    sPath face(clockwise(ellipseContour(282, 54, 22, 22)));
    fillOutlined(c, face, pal::white, 2, pal::ink);
    strokePolyline(c, {{282, 54}, {282, 38}}, 3, pal::ink, false);
    strokePolyline(c, {{282, 54}, {294, 60}}, 3, pal::ink, false);
}

void modesCard(cCanvas& c) {
    card(c, 320, 200);
    // The plate's middle is 34 + 26 = 60 and the lower one's 116 + 26 = 142; the icons are placed
    // on these lines.
    fe::plate(c, 24, 34, 272, 52, 24, pal::blue, 2);
    iconStar(c, 56, 60, 34, pal::gold);
    fe::plate(c, 24, 116, 272, 52, 24, pal::greenDark, 2);
    iconHeart(c, 56, 142, 32, pal::red);
    // A stopwatch for the timed game.
    fillOutlined(c, sPath(clockwise(ellipseContour(250, 60, 16, 16))), pal::white, 2, pal::ink);
    strokePolyline(c, {{250, 60}, {250, 49}}, 2.5f, pal::ink, false);
}

// ---- The closing pictures ----

void firework(cCanvas& c, float cx, float cy, float r, sColor colour) {
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) / 14 * 2 * fe::kPi;
        // The rays start at a quarter of the radius, which leaves the middle free for the glow
        // drawn at the end.
        const sPt from{cx + std::cos(a) * r * 0.25f, cy + std::sin(a) * r * 0.25f};
        const sPt to{cx + std::cos(a) * r, cy + std::sin(a) * r};
        strokePolyline(c, {from, to}, 3, withAlpha(colour, 0.85f), false);
        fillEllipse(c, to.x, to.y, 4, 4, shade(colour, 1.3f));
    }
    // The glow's opacity falls to zero at its own rim, so no edge shows against the sky.
    fillEllipse(c, cx, cy, r * 0.6f, r * 0.6f, sPaint::Radial({cx, cy}, r * 0.6f, withAlpha(colour, 0.35f), withAlpha(colour, 0)));
}

void nightSky(cCanvas& c, sColor top, sColor horizon) {
    // The gradient ends at 520, the level on which quarter sets the skyline; the ground hides what
    // lies below. The moon's dark part also counts on this 520.
    fillRect(c, 0, 0, 1024, 768, sPaint::Vertical(0, top, 520, horizon));
}

// A lower tone gives a darker quarter: the walls are shaded to 0.82 at tone 0.6 and to 0.75 at
// 0.25. It must be drawn after the sky and whatever hangs in it, as it covers them from the front.
void quarter(cCanvas& c, float tone, int seed) {
    // The skyline runs 20 past both picture edges, so the row of buildings does not stop short of
    // them.
    fe::skyline(c, -20, 1044, 520, 80, 220, seed, tone);
    // The ground begins 4 above the skyline's base at 520, which closes the seam between them.
    fillRect(c, 0, 516, 1024, 252, sPaint::Vertical(516, shade(pal::grass, 0.45f + 0.3f * tone), 768,
                                                    shade(pal::greenDark, 0.5f + 0.2f * tone)));
    houseOnPlot(c, 180, 640, 46, 2, shade(pal::plaster, 0.7f + 0.2f * tone), shade(pal::roofTile, 0.7f + 0.2f * tone));
    houseOnPlot(c, 420, 690, 40, 1, shade(pal::brick, 0.7f + 0.2f * tone), shade(pal::blueDark, 0.8f + 0.2f * tone));
}

// The heroine with both arms up (cheering) or one arm raised (waving).
void heroineArms(cCanvas& c, const fe::sHeroine& z, bool both) {
    // Meant to run before fe::heroine with the same z, so that the body covers the shoulder ends
    // of the arms.
    const float x = z.cx, y = z.cy;
    // A side of 1 is the right of the picture and -1 the left. For a centre of (800, 300) the
    // right arm goes from (920, 470) to (990, 260).
    auto arm = [&](float side, float tipX, float tipY) {
        fillOutlined(c, sPath(clockwise(segmentContour({x + side * 120, y + 170}, {tipX, tipY}, 34))), fe::kJacket, 2,
                     pal::ink);
        // The hand comes after the sleeve and covers its end.
        fillOutlined(c, sPath(clockwise(ellipseContour(tipX, tipY - 8, 20, 22))), fe::kSkin, 2, pal::ink);
    };
    arm(1, x + 190, y - 40);
    if (both)
        arm(-1, x - 190, y - 40);
}

} // namespace

ART_PICTURE("data/menu/help/panel_shadow.tga", 820, 660, 1) {
    // The shadow leaves 14 free at the left and top but only 6 at the right and bottom.
    fillRoundRect(c, 14, 14, 800, 640, 30, withAlpha(pal::shadow, 0.35f));
}

// The eight arrows differ only in the state and the direction, -1 for left and 1 for right; the
// state numbers must follow the order of the colours in pageArrow.
ART_PICTURE("data/menu/help/prev_i.tga", 64, 56, 1) { pageArrow(c, 0, -1); }
ART_PICTURE("data/menu/help/prev_n.tga", 64, 56, 1) { pageArrow(c, 1, -1); }
ART_PICTURE("data/menu/help/prev_a.tga", 64, 56, 1) { pageArrow(c, 2, -1); }
ART_PICTURE("data/menu/help/prev_p.tga", 64, 56, 1) { pageArrow(c, 3, -1); }
ART_PICTURE("data/menu/help/next_i.tga", 64, 56, 1) { pageArrow(c, 0, 1); }
ART_PICTURE("data/menu/help/next_n.tga", 64, 56, 1) { pageArrow(c, 1, 1); }
ART_PICTURE("data/menu/help/next_a.tga", 64, 56, 1) { pageArrow(c, 2, 1); }
ART_PICTURE("data/menu/help/next_p.tga", 64, 56, 1) { pageArrow(c, 3, 1); }

// The size given here must match the one the function passes to card, or the paper would be cut
// off or fall short of the picture's edge.
ART_PICTURE("data/menu/help/aim.tga", 320, 260, 1) { goalsCard(c); }
ART_PICTURE("data/menu/help/plot.tga", 320, 220, 1) { plotCard(c); }
ART_PICTURE("data/menu/help/house.tga", 320, 190, 1) { houseCard(c); }
ART_PICTURE("data/menu/help/tenant.tga", 320, 260, 1) { tenantCard(c); }
ART_PICTURE("data/menu/help/popup.tga", 320, 260, 1) { popupCard(c); }
ART_PICTURE("data/menu/help/hearts.tga", 320, 200, 1) { heartsCard(c); }
ART_PICTURE("data/menu/help/tools.tga", 320, 200, 1) { toolsCard(c); }
ART_PICTURE("data/menu/help/resources.tga", 320, 200, 1) { resourcesCard(c); }
ART_PICTURE("data/menu/help/minimap.tga", 320, 240, 1) { minimapCard(c); }
ART_PICTURE("data/menu/help/timebar.tga", 320, 110, 1) { timeBarCard(c); }
ART_PICTURE("data/menu/help/modes.tga", 320, 200, 1) { modesCard(c); }

ART_PICTURE24("data/menu/win/win.jpg", 1024, 768, 1) {
    nightSky(c, rgb(0x2A2D6B), shade(pal::orange, 0.9f));
    // The fireworks come between the sky and the quarter, so the roofs cover any rays that reach
    // down to them.
    firework(c, 220, 150, 90, pal::gold);
    firework(c, 470, 90, 70, pal::pink);
    firework(c, 380, 250, 60, pal::sky);
    firework(c, 620, 180, 80, pal::green);
    quarter(c, 0.6f, 11);
    const fe::sHeroine z{800, 300};
    // Arms, then body, then eyes, all with the same z: each layer lies on the one before it.
    heroineArms(c, z, true);
    fe::heroine(c, z);
    fe::heroineEyes(c, z);
}

ART_PICTURE24("data/menu/last/last.jpg", 1024, 768, 1) {
    const sColor top = rgb(0x141838), horizon = rgb(0x3A4A8C);
    nightSky(c, top, horizon);
    fillEllipse(c, 200, 130, 56, 56, sPaint::Radial({190, 120}, 56, pal::white, shade(pal::cream, 0.9f)));
    // A smaller disc shifted up and to the right bites the crescent out of the moon. Its colour is
    // the sky's at its own centre, 116 / 520 or about 0.22 of the way from top to horizon, so it
    // blends into the gradient.
    fillEllipse(c, 222, 116, 50, 50, mix(top, horizon, 116.0f / 520)); // the crescent's dark part
    for (int i = 0; i < 40; ++i) {
        // The multipliers scatter the stars without a random generator, so the sky is the same on
        // each run. Star 3, for example, has 1167 % 1000 + 12 = 179 and 393 % 360 + 10 = 43. They
        // stay within y 10..369.
        const float x = static_cast<float>((i * 389) % 1000 + 12), y = static_cast<float>((i * 131) % 360 + 10);
        fillEllipse(c, x, y, 1.8f, 1.8f, withAlpha(pal::white, 0.8f));
    }
    // The quarter follows the moon and stars, so the buildings hide the stars behind them.
    quarter(c, 0.25f, 17);
    const fe::sHeroine z{800, 300};
    heroineArms(c, z, false);
    fe::heroine(c, z);
    fe::heroineEyes(c, z);
}
