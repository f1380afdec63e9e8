// The service pieces shown on the buildings (the anim and upgradeAnim keys of data/services/*.ini):
// small things with a firm ink outline so they read over any wall or roof. Each piece has its
// installed picture and an 8-frame picture of it growing in with sparkles while the work runs.
// Standing pieces have their foot on the bottom row; wall pieces are centred.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Registers, while statics are initialised, two pictures for each row of kPieces: the installed
// piece and a strip of kGrowFrames frames in which it grows in. Both paths end in drawPiece, which
// calls the row's drawing function with hard-coded pixel positions. The growing strip first draws
// the piece whole on a scratch canvas, then pasteScaled shrinks it towards an anchor. Within a
// drawing function order is depth: shadow first, then whatever later shapes must partly cover.
constexpr int kGrowFrames = 8;

// The values top and bottom are the y positions where the gradient starts and ends, not a clip, so
// they should move along with the contour.
void body(cCanvas& c, const tContour& k, sColor col, float top, float bottom, float outline = 1.2f) {
    fillOutlined(c, clockwise(k), sPaint::Vertical(top, shade(col, 1.2f), bottom, shade(col, 0.8f)), outline, pal::ink);
}

// A bare stroke with no ink rim, unlike body and disc.
void line(cCanvas& c, sPt a, sPt b, float w, sColor col) { strokePolyline(c, {a, b}, w, col, false); }

// The highlight sits 0.4 r up and left of the centre. With r 3.2 at (6, 6) it lies at (4.72, 4.72)
// and the gradient spans 4.48 pixels.
void disc(cCanvas& c, float cx, float cy, float r, sColor col) {
    fillOutlined(c, clockwise(ellipseContour(cx, cy, r, r)), sPaint::Radial({cx - r * 0.4f, cy - r * 0.4f}, r * 1.4f,
                                                                            shade(col, 1.3f), shade(col, 0.85f)),
                 1.0f, pal::ink);
}

// A soft shadow on the ground under a standing piece.
void footShadow(cCanvas& c, float cx, float cy, float rx) { fillEllipse(c, cx + 1, cy, rx, rx * 0.35f, pal::shadow); }

void newspaper(cCanvas& c, int) {
    footShadow(c, 8, 20.5f, 6);
    // The post starts at y 11 and the box drawn next reaches y 12, so the box hides the joint.
    body(c, rectContour(7, 11, 2.5f, 10), pal::grayDark, 11, 21);
    body(c, roundRectContour(1.5f, 2, 13, 10, 3), pal::blue, 2, 12);
    line(c, {3.5f, 7}, {12.5f, 7}, 1, shade(pal::blue, 0.6f));
    // The rolled paper sticking out of the slot.
    body(c, roundRectContour(4, 0.8f, 9, 3.2f, 1.5f), pal::white, 1, 4, 0.9f);
    fillRect(c, 14, 4, 1.5f, 4, pal::red);
}

void groceries(cCanvas& c, int) {
    footShadow(c, 11, 14.5f, 10);
    disc(c, 6, 6, 3.2f, pal::red);
    disc(c, 11, 5, 3.2f, pal::orange);
    disc(c, 16, 6, 3.2f, pal::green);
    // Drawn after the fruit: the crate's top edge at y 7 cuts off their lower halves, so they seem
    // to lie inside it.
    body(c, rectContour(1.5f, 7, 19, 8), pal::wood, 7, 15);
    line(c, {2, 11}, {20, 11}, 1, shade(pal::wood, 0.6f));
}

void pizza(cCanvas& c, int) {
    // A bracket from the wall and the round pizza sign hanging from it.
    line(c, {1, 3}, {15, 3}, 2, pal::grayDark);
    // Ends at y 6, exactly the top of the sign (centre 14, radius 8).
    line(c, {11, 3}, {11, 6}, 1, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(11, 14, 8, 8)), pal::gold, 1.3f, pal::ink);
    // Radius 6.2 inside 8 leaves a gold crust 1.8 pixels wide.
    fillEllipse(c, 11, 14, 6.2f, 6.2f, sPaint::Radial({9, 12}, 7, shade(pal::red, 1.15f), pal::red));
    for (sPt p : {sPt{9, 12}, sPt{13.5f, 13}, sPt{10, 17}, sPt{14, 17}}) fillEllipse(c, p.x, p.y, 1.2f, 1.2f, pal::cream);
}

void cleaning(cCanvas& c, int) {
    footShadow(c, 8, 16.5f, 6);
    line(c, {8, 11}, {13, 1}, 1.8f, pal::wood);
    body(c, {{2, 8}, {14, 8}, {12.5f, 17}, {3.5f, 17}}, pal::teal, 8, 17);
    // The water surface lies on the bucket's top edge and hides the lower end of the handle, which
    // was drawn first.
    fillOutlined(c, clockwise(ellipseContour(8, 8, 6, 1.6f)), pal::sky, 0.9f, pal::ink);
    iconStar(c, 3.5f, 3.5f, 6, pal::white);
}

void laundry(cCanvas& c, int) {
    footShadow(c, 15, 20.5f, 13);
    line(c, {2, 3}, {2, 21}, 1.8f, pal::wood);
    line(c, {28, 3}, {28, 21}, 1.8f, pal::wood);
    // The rope sags from y 4 at the poles to y 6 in the middle; the clothes' top edges follow that
    // height.
    strokePolyline(c, {{2, 4}, {15, 6}, {28, 4}}, 0.9f, pal::ink, false);
    // A shirt and a towel on the line.
    body(c, {{5, 5}, {8, 4.5f}, {9, 6}, {12, 5.3f}, {13, 8}, {11.5f, 9}, {11.5f, 14}, {6, 14}, {6, 9}, {4, 8}}, pal::pink, 5,
         14, 1.0f);
    body(c, rectContour(17, 5.5f, 8, 9), pal::sky, 5, 15, 1.0f);
    line(c, {17.5f, 12}, {24.5f, 12}, 1, pal::white);
}

void gardening(cCanvas& c, int) {
    footShadow(c, 7, 14.5f, 5);
    disc(c, 4.5f, 5, 2.6f, pal::pink);
    disc(c, 9.5f, 4, 2.6f, pal::gold);
    disc(c, 7, 7.5f, 2.6f, pal::red);
    fillOutlined(c, clockwise(ellipseContour(3, 8.5f, 2.5f, 1.3f)), pal::green, 0.8f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(11, 8.5f, 2.5f, 1.3f)), pal::green, 0.8f, pal::ink);
    // The pot comes last so that its rim at y 9 covers the bottoms of the leaves and of the red
    // flower.
    body(c, {{1.5f, 9}, {12.5f, 9}, {11, 15}, {3, 15}}, pal::brick, 9, 15);
}

void internet(cCanvas& c, int) {
    footShadow(c, 10, 18.5f, 5);
    line(c, {10, 11}, {10, 18}, 2, pal::grayDark);
    body(c, rectContour(6, 17, 8, 2), pal::gray, 17, 19, 0.9f);
    // The dish turned to the sky, its feed arm and the signal arcs.
    fillOutlined(c, clockwise(ellipseContour(9, 9, 7.5f, 5, 32)), sPaint::Linear({3, 4}, pal::white, {15, 14}, pal::gray), 1.2f,
                 pal::ink);
    line(c, {9, 9}, {14, 4}, 1, pal::ink);
    fillEllipse(c, 14, 4, 1.4f, 1.4f, pal::red);
    strokePolyline(c, {{16, 1.5f}, {18.5f, 4}}, 1, pal::blue, false);
}

void phone(cCanvas& c, int) {
    body(c, roundRectContour(1.5f, 1.5f, 11, 15, 2), pal::gray, 1.5f, 16.5f);
    // A handset lying over the dial.
    strokePolyline(c, {{3.5f, 7}, {5, 4.5f}, {9, 4.5f}, {10.5f, 7}}, 2.2f, pal::red, false);
    fillOutlined(c, clockwise(ellipseContour(3.5f, 7.5f, 1.8f, 1.4f)), pal::red, 0.7f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(10.5f, 7.5f, 1.8f, 1.4f)), pal::red, 0.7f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(7, 12, 2.6f, 2.6f)), pal::white, 0.8f, pal::ink);
    line(c, {7, 16.5f}, {7, 18}, 1.2f, pal::ink);
}

// The one piece that reads its frame number. That works because its row has mArg 0 and two frames;
// the growing picture asks for frame 0 and so shows the lamp unlit.
void alarm(cCanvas& c, int frame) {
    body(c, roundRectContour(1.5f, 4, 11, 11, 2.5f), pal::red, 4, 15);
    fillOutlined(c, clockwise(ellipseContour(7, 9.5f, 3.2f, 3.2f)), pal::gold, 0.9f, pal::ink);
    // The lamp on top, lit in the second frame.
    sColor lamp = frame ? shade(pal::orange, 1.4f) : pal::orange;
    fillOutlined(c, clockwise(ellipseContour(7, 3, 2.5f, 2)), lamp, 0.9f, pal::ink);
    // The glow is translucent and laid over the finished lamp, so it tints the lamp as well as its
    // surroundings.
    if (frame) fillEllipse(c, 7, 3, 4.5f, 3.5f, withAlpha(pal::gold, 0.35f));
}

void tv(cCanvas& c, int) {
    footShadow(c, 11, 24.5f, 4);
    line(c, {11, 4}, {11, 25}, 1.8f, pal::grayDark);
    for (int i = 0; i < 3; ++i) {
        // Three crossbars, shorter going down: y 5, 10 and 15 with half widths 9, 6.5 and 4. The y
        // + 1 and y - 1 ends below tilt each one up to the right.
        float y = 5 + i * 5.0f, half = 9 - i * 2.5f;
        line(c, {11 - half, y + 1}, {11 + half, y - 1}, 1.6f, pal::ink);
        line(c, {11 - half, y + 1}, {11 - half, y + 3}, 1.2f, pal::ink);
        line(c, {11 + half, y - 1}, {11 + half, y + 1}, 1.2f, pal::ink);
    }
    fillEllipse(c, 11, 3, 1.6f, 1.6f, pal::red);
}

void upgradePlaque(cCanvas& c, int stars) {
    fillOutlined(c, clockwise(roundRectContour(1.5f, 1.5f, 23, 15, 3)), sPaint::Linear({0, 0}, shade(pal::gold, 1.3f), {24, 16},
                                                                                          pal::goldDark),
                 1.3f, pal::ink);
    fillPath(c, clockwise(roundRectContour(4, 4, 18, 10, 2)), sPaint::Vertical(4, pal::blue, 14, pal::blueDark));
    // Centres the row on x 13 for any count: one star at 13, two at 10 and 16, three at 7, 13 and
    // 19.
    for (int i = 0; i < stars; ++i) iconStar(c, 13 + (i - (stars - 1) / 2.0f) * 6, 9, 7, pal::gold);
}

void solar(cCanvas& c, int panels) {
    footShadow(c, 18, 18.5f, 14);
    // A third of the 32 pixels that a full row takes up, whatever the count, so panels keep their
    // size from level to level.
    float width = 32.0f / 3;
    // Centres the row on x 18: one panel starts at 12.67, three start at 2.
    float x0 = 18 - width * panels / 2;
    for (int i = 0; i < panels; ++i) {
        float x = x0 + i * width;
        // A panel tilted to the sun: a parallelogram with its cell grid.
        tContour k = {{x + 3, 3}, {x + width + 1, 3}, {x + width - 1.5f, 14}, {x + 0.5f, 14}};
        fillOutlined(c, clockwise(k), sPaint::Linear({x, 3}, shade(pal::blue, 1.3f), {x + width, 14}, pal::blueDark), 1.0f, pal::ink);
        line(c, {x + 1.8f, 8.5f}, {x + width - 0.2f, 8.5f}, 0.7f, withAlpha(pal::sky, 0.9f));
        // Runs between the midpoints of the slanted panel's top and bottom edges, hence the
        // different x offsets at its two ends.
        line(c, {x + 2 + width / 2, 3.5f}, {x - 0.5f + width / 2, 13.5f}, 0.7f, withAlpha(pal::sky, 0.9f));
        line(c, {x + width / 2, 14}, {x + width / 2, 18}, 1.2f, pal::grayDark);
    }
}

void waterTank(cCanvas& c, int bands) {
    footShadow(c, 10, 26.5f, 7);
    line(c, {5, 18}, {4, 27}, 1.6f, pal::grayDark);
    line(c, {15, 18}, {16, 27}, 1.6f, pal::grayDark);
    // Covers the upper ends of the legs, which start at y 18, inside the tank.
    body(c, roundRectContour(2, 5, 16, 15, 3), pal::sky, 5, 20);
    fillOutlined(c, clockwise({{1.5f, 6}, {10, 1}, {18.5f, 6}}), pal::blueDark, 1.0f, pal::ink);
    // Bands stack upwards from y 17 to 13 and 9. The drop is drawn after them to stay readable.
    for (int i = 0; i < bands; ++i) line(c, {3, 17.0f - i * 4}, {17, 17.0f - i * 4}, 1.2f, pal::white);
    iconDrop(c, 10, 10.5f, 7);
}

// Draws the piece smaller around its anchor (bottom centre for standing pieces, centre else).
void pasteScaled(cCanvas& dst, const cCanvas& src, float scale, sPt anchor, float opacity) {
    // Works backwards from each target pixel to the source, so scaling leaves no holes. The scale
    // must not be zero, since it is a divisor.
    for (int y = 0; y < dst.Height(); ++y)
        for (int x = 0; x < dst.Width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sub = 0; sub < 4; ++sub) {
                // Four sample points per pixel, at 0.25 and 0.75 on both axes.
                float px = x + 0.25f + 0.5f * (sub & 1), py = y + 0.25f + 0.5f * (sub >> 1);
                // Rounds down, not towards zero. With anchor x 8 and scale 0.431, the point 4.25
                // maps to -0.70; a plain cast would give column 0 and smear the edge, while floor
                // gives -1, which is skipped.
                int sx = static_cast<int>(std::floor(anchor.x + (px - anchor.x) / scale));
                int sy = static_cast<int>(std::floor(anchor.y + (py - anchor.y) / scale));
                if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
                sColor s = src.Get(sx, sy);
                // Colours are weighted by alpha, so transparent samples do not darken the edge.
                r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
            }
            // Nothing was hit; going on would divide by zero.
            if (a <= 0) continue;
            // Dividing by 4 counts the missed samples too, which softens the edge: two opaque hits
            // out of four at opacity 0.5 blend at 0.25.
            dst.Blend(x, y, sColor{r / a, g / a, b / a, 1}, a / 4 * opacity);
        }
}

// One row of the table: the name that forms the file paths, the canvas size in pixels and how to
// draw the piece.
struct sPiece {
    const char* mName;
    int mW, mH;
    // Selects only the anchor of the growing picture: the middle of the bottom edge, or the
    // centre.
    bool mStanding;
    // Frames of the installed picture; the growing one has kGrowFrames regardless.
    int mFrames;
    void (*mDraw)(cCanvas&, int);
    int mArg;  // stars, panels or bands; else unused
};

// A nonzero mArg replaces the frame number, so such a piece looks the same in every frame:
// upgrade2 gets 2 each time, alarm gets 0 and then 1.
void drawPiece(cCanvas& c, const sPiece& p, int frame) { p.mDraw(c, p.mArg ? p.mArg : frame); }

// Frame f of the growing picture: from a third of the size, faint, up to the whole piece.
void drawGrowing(cCanvas& c, const sPiece& p, int f) {
    cCanvas whole(p.mW, p.mH);
    drawPiece(whole, p, 0);
    // Runs from 1/8 to 1 and never reaches 0. Frame 0 gives scale 0.43 and opacity 0.52, frame 7
    // gives 1 for both.
    float t = static_cast<float>(f + 1) / kGrowFrames;
    sPt anchor = p.mStanding ? sPt{p.mW / 2.0f, static_cast<float>(p.mH)} : sPt{p.mW / 2.0f, p.mH / 2.0f};
    pasteScaled(c, whole, 0.35f + 0.65f * t, anchor, 0.45f + 0.55f * t);
    // The last frame has no sparkles, so it ends on the plain piece.
    if (f + 1 >= kGrowFrames) return;
    // Sparkles turning round the piece.
    for (int i = 0; i < 2; ++i) {
        // The two stars stay half a turn apart and advance an eighth of a turn per frame.
        float a = 6.283f * (t + i * 0.5f);
        float x = p.mW / 2.0f + std::cos(a) * (p.mW / 2.0f - 3), y = p.mH / 2.0f + std::sin(a) * (p.mH / 2.0f - 3);
        iconStar(c, x, y, 6, pal::white);
    }
}

// Sizes must suit the fixed coordinates in each drawing function, and names must differ because
// they become file paths. Levels share one function and differ in the last number.
const sPiece kPieces[] = {
    {"newspaper", 16, 22, true, 1, newspaper, 0},  {"groceries", 22, 16, true, 1, groceries, 0},
    {"pizza", 22, 22, false, 1, pizza, 0},         {"cleaning", 16, 18, true, 1, cleaning, 0},
    {"laundry", 30, 22, true, 1, laundry, 0},      {"gardening", 14, 16, true, 1, gardening, 0},
    {"internet", 20, 20, true, 1, internet, 0},    {"phone", 14, 18, false, 1, phone, 0},
    {"alarm", 14, 16, false, 2, alarm, 0},         {"tv", 22, 26, true, 1, tv, 0},
    {"upgrade1", 26, 18, false, 1, upgradePlaque, 1}, {"upgrade2", 26, 18, false, 1, upgradePlaque, 2},
    {"upgrade3", 26, 18, false, 1, upgradePlaque, 3}, {"power1", 36, 20, true, 1, solar, 1},
    {"power2", 36, 20, true, 1, solar, 2},         {"power3", 36, 20, true, 1, solar, 3},
    {"water1", 20, 28, true, 1, waterTank, 1},     {"water2", 20, 28, true, 1, waterTank, 2},
    {"water3", 20, 28, true, 1, waterTank, 3},
};

bool registerPieces() {
    for (const sPiece& p : kPieces) {
        const std::string base = std::string("data/gfx/s/") + p.mName;
        // The lambdas copy the row, so they hold nothing from the loop when they are run later.
        artRegister({base + ".tga", p.mW, p.mH, p.mFrames, [p](cCanvas& c, const sFrame& f) { drawPiece(c, p, f.mIndex); }});
        artRegister({base + "_up.tga", p.mW, p.mH, kGrowFrames,
                     [p](cCanvas& c, const sFrame& f) { drawGrowing(c, p, f.mIndex); }});
    }
    return true;
}

// Exists for its initialiser, which does the registering; the value itself is not read.
[[maybe_unused]] const bool kRegistered = registerPieces();

}  // namespace
