// The services as the player drags them out of the building pop-up (DRAG_ANIM of
// data/services.csv): the thing itself on a pale round badge, 48 x 48, drawn centred on the cursor.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = static_cast<float>(std::numbers::pi);
constexpr int kSize = 48;

void badge(cCanvas& c, sColor col) {
    sPath disc(clockwise(ellipseContour(24, 24, 21, 21)));
    dropShadow(c, disc, 2, 1.5f);
    fillOutlined(c, disc, sPaint::Linear({4, 4}, withAlpha(shade(col, 1.35f), 0.9f), {44, 44}, withAlpha(col, 0.9f)), 1.5f,
                 pal::ink);
}

// A body with the game's gradient and ink outline.
void part(cCanvas& c, const tContour& k, sColor col, float top, float bottom) {
    fillOutlined(c, clockwise(k), sPaint::Vertical(top, shade(col, 1.2f), bottom, shade(col, 0.8f)), 1.2f, pal::ink);
}

void line(cCanvas& c, sPt a, sPt b, float w, sColor col) { strokePolyline(c, {a, b}, w, col, false); }

}  // namespace

ART_PICTURE("data/gfx/i/drag_newspaper.tga", kSize, kSize, 1) {
    badge(c, pal::sky);
    // A folded paper, slightly tilted, with a headline and columns.
    part(c, {{11, 15}, {35, 12}, {38, 34}, {14, 37}}, pal::white, 12, 37);
    line(c, {14, 18}, {33, 15.5f}, 2.5f, pal::ink);
    for (int i = 0; i < 4; ++i) {
        float y = 23 + i * 3.2f;
        line(c, {15, y + 0.6f}, {24, y - 0.6f}, 1, pal::grayDark);
        line(c, {27, y - 1}, {35, y - 2}, 1, pal::grayDark);
    }
}

ART_PICTURE("data/gfx/i/drag_groceries.tga", kSize, kSize, 1) {
    badge(c, pal::green);
    // A paper bag with a baguette and greens sticking out.
    part(c, roundRectContour(25, 7, 5, 18, 2.5f), pal::gold, 7, 25);
    fillOutlined(c, clockwise(ellipseContour(19, 15, 5, 4)), pal::greenDark, 1, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(16, 17, 3.5f, 3)), pal::red, 1, pal::ink);
    part(c, {{11, 18}, {37, 18}, {35, 40}, {13, 40}}, pal::wood, 18, 40);
    line(c, {12, 22}, {36, 22}, 1, shade(pal::wood, 0.7f));
}

ART_PICTURE("data/gfx/i/drag_pizza.tga", kSize, kSize, 1) {
    badge(c, pal::orange);
    // A whole pizza seen from above, cut in slices.
    fillOutlined(c, clockwise(ellipseContour(24, 24, 15, 15)), pal::gold, 1.5f, pal::ink);
    fillEllipse(c, 24, 24, 12, 12, sPaint::Radial({21, 21}, 13, shade(pal::red, 1.15f), pal::red));
    const sPt spots[6] = {{19, 19}, {29, 20}, {24, 28}, {17, 27}, {31, 29}, {25, 16}};
    for (const sPt& p : spots) fillEllipse(c, p.x, p.y, 2, 2, pal::cream);
    for (int i = 0; i < 3; ++i) {
        float a = kPi * i / 3;
        line(c, {24 - 12 * std::cos(a), 24 - 12 * std::sin(a)}, {24 + 12 * std::cos(a), 24 + 12 * std::sin(a)}, 0.8f,
             pal::redDark);
    }
}

ART_PICTURE("data/gfx/i/drag_cleaning.tga", kSize, kSize, 1) {
    badge(c, pal::teal);
    // A bucket with a mop leaning in it, and a bubble.
    line(c, {22, 28}, {33, 7}, 2.5f, pal::wood);
    part(c, {{12, 22}, {32, 22}, {29, 40}, {15, 40}}, pal::blue, 22, 40);
    fillOutlined(c, clockwise(ellipseContour(22, 22, 10, 2.5f)), pal::sky, 1, pal::ink);
    strokePolyline(c, {{12, 23}, {22, 14}, {32, 23}}, 1, pal::grayDark, false);
    fillOutlined(c, clockwise(ellipseContour(36, 30, 3.5f, 3.5f)), withAlpha(pal::white, 0.8f), 0.8f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(38, 22, 2.2f, 2.2f)), withAlpha(pal::white, 0.8f), 0.8f, pal::ink);
}

ART_PICTURE("data/gfx/i/drag_laundry.tga", kSize, kSize, 1) {
    badge(c, pal::pink);
    // A folded shirt with its collar.
    part(c, {{14, 14}, {20, 11}, {28, 11}, {34, 14}, {38, 22}, {33, 24}, {33, 38}, {15, 38}, {15, 24}, {10, 22}}, pal::white,
         11, 38);
    fillOutlined(c, clockwise({{20, 11}, {24, 17}, {28, 11}}), pal::sky, 1, pal::ink);
    for (int i = 0; i < 3; ++i) fillEllipse(c, 24, 21 + i * 5.0f, 1, 1, pal::grayDark);
}

ART_PICTURE("data/gfx/i/drag_gardening.tga", kSize, kSize, 1) {
    badge(c, pal::grass);
    // A watering can with a sprinkle of drops.
    part(c, roundRectContour(12, 20, 18, 18, 4), pal::greenDark, 20, 38);
    strokePolyline(c, {{14, 22}, {21, 13}, {28, 22}}, 2, pal::grayDark, false);
    part(c, {{29, 30}, {40, 20}, {42, 22}, {31, 34}}, pal::greenDark, 20, 34);
    for (int i = 0; i < 3; ++i) iconDrop(c, 40 + i * 2.5f, 11 + i * 5.0f, 5);
}

ART_PICTURE("data/gfx/i/drag_internet.tga", kSize, kSize, 1) {
    badge(c, pal::blue);
    // A globe with its meridians and parallels.
    fillOutlined(c, clockwise(ellipseContour(24, 24, 14, 14)), sPaint::Radial({20, 19}, 18, pal::sky, pal::blue), 1.5f,
                 pal::ink);
    strokePolyline(c, ellipseContour(24, 24, 6, 14), 1, pal::white);
    line(c, {24, 10}, {24, 38}, 1, pal::white);
    line(c, {10, 24}, {38, 24}, 1, pal::white);
    line(c, {13, 17}, {35, 17}, 1, pal::white);
    line(c, {13, 31}, {35, 31}, 1, pal::white);
    gloss(c, 19, 18, 5, 3);
}

ART_PICTURE("data/gfx/i/drag_phone.tga", kSize, kSize, 1) {
    badge(c, pal::purple);
    // A desk telephone: the body, its dial and the handset on top.
    part(c, {{12, 38}, {15, 24}, {33, 24}, {36, 38}}, pal::red, 24, 38);
    fillOutlined(c, clockwise(ellipseContour(24, 31, 5, 4)), pal::white, 1, pal::ink);
    fillEllipse(c, 24, 31, 1.5f, 1.2f, pal::ink);
    part(c, roundRectContour(9, 15, 30, 6, 3), pal::red, 15, 21);
    fillOutlined(c, clockwise(ellipseContour(11, 20, 4, 3)), shade(pal::red, 0.9f), 1, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(37, 20, 4, 3)), shade(pal::red, 0.9f), 1, pal::ink);
}

ART_PICTURE("data/gfx/i/drag_alarm.tga", kSize, kSize, 1) {
    badge(c, pal::gold);
    // An alarm bell with its clapper and two ringing strokes.
    part(c, {{16, 33}, {17, 20}, {24, 12}, {31, 20}, {32, 33}, {36, 36}, {12, 36}}, pal::red, 12, 36);
    fillOutlined(c, clockwise(ellipseContour(24, 38, 3, 2.5f)), pal::gold, 1, pal::ink);
    fillEllipse(c, 24, 11, 2, 2, pal::ink);
    strokePolyline(c, {{9, 18}, {7, 24}, {9, 30}}, 1.5f, pal::ink, false);
    strokePolyline(c, {{39, 18}, {41, 24}, {39, 30}}, 1.5f, pal::ink, false);
    gloss(c, 20, 20, 2.5f, 4);
}
