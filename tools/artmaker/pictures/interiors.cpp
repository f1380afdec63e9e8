// The inside of the houses: the movable furniture in its four orientations (isometric boxes sized
// to their footprints on the interior grid), the zone squares, floors, walls, doors, stairs, the
// service fittings, the rotate button and the scroll bar. The grid's cell is 40 pixels along axes
// of slope 1/2, so one cell steps (35.78, 17.89) along a column and (-35.78, 17.89) along a row.

#include "../draw.h"
#include "../iso.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <string>

namespace {

// Registers the pictures of the house interiors by two routes: tables walked by three loops that
// run during static initialisation, and single ART_PICTURE blocks for the one-off pieces. Each
// loop hands artRegister a path, a frame size, a frame count and a lambda that does the drawing.
// The isometric pictures share one layout: the grid's back corner lies b cells in from the left
// margin and one object height below the top margin. The frame size and the sIso origin are worked
// out in separate places from the same a, b and height, so they have to change together.
constexpr float kCell = 35.777f;  // screen step of one cell along x
constexpr int kMargin = 2;

struct sPieceArt {
    const char* mName;
    int mSizeX, mSizeY;  // footprint of orientations 1 and 3; 0 and 2 swap it
    int mHeight;         // pixels
    sColor mColor;
};

// Keep in step with data/popup/furniture/furniture.ini.
const sPieceArt kPieceArt[] = {
    {"sofa", 2, 1, 30, pal::blue},        {"armchair", 1, 1, 28, pal::teal},    {"coffeetable", 1, 1, 14, pal::wood},
    {"bookshelf", 1, 1, 56, pal::wood},   {"floorlamp", 1, 1, 60, pal::gold},   {"bed", 2, 2, 24, pal::pink},
    {"wardrobe", 2, 1, 64, pal::wood},    {"nightstand", 1, 1, 18, pal::wood},  {"dresser", 2, 1, 30, pal::brick},
    {"mirror", 1, 1, 50, pal::sky},       {"stove", 1, 1, 30, pal::gray},       {"fridge", 1, 1, 60, pal::white},
    {"sink", 1, 1, 30, pal::grayDark},    {"diningtable", 2, 1, 24, pal::wood}, {"cupboard", 1, 1, 44, pal::orange},
    {"bathtub", 2, 1, 20, pal::white},    {"shower", 1, 1, 64, pal::glass},     {"washbasin", 1, 1, 28, pal::white},
    {"toilet", 1, 1, 24, pal::white},     {"towelrack", 1, 1, 40, pal::red},    {"tvset", 1, 1, 32, pal::grayDark},
    {"homecinema", 2, 1, 30, pal::ink},   {"gameconsole", 1, 1, 14, pal::purple}, {"hifi", 1, 1, 36, pal::gray},
    {"piano", 2, 1, 40, pal::ink},        {"plant", 1, 1, 44, pal::green},      {"painting", 1, 1, 40, pal::gold},
    {"rug", 2, 2, 2, pal::redDark},       {"clock", 1, 1, 58, pal::wood},       {"vase", 1, 1, 26, pal::blue},
};

// A footprint of a by b cells spans (a + b) half diamonds across. One cell gives 71.55, rounded up
// to 72, plus two margins: 76, the width typed by hand for the square_ pictures below.
int frameWidth(int a, int b) { return int(std::ceil((a + b) * kCell)) + 2 * kMargin; }
// The footprint is half as tall as it is wide, and the object's height comes on top. A 2 by 1 sofa
// 30 high gives 53.67 + 30, rounded up to 84, plus 4: 88.
int frameHeight(int a, int b, int h) { return int(std::ceil((a + b) * kCell / 2 + h)) + 2 * kMargin; }

// A box on a footprint of a by b cells; the orientation marks one face.
void drawPiece(cCanvas& c, const sPieceArt& p, int orientation) {
    // Orientations 0 and 2 share one footprint, 1 and 3 the other; within a pair only the light
    // band tells them apart.
    const bool odd = orientation % 2 == 1;
    const float a = float(odd ? p.mSizeX : p.mSizeY), b = float(odd ? p.mSizeY : p.mSizeX);
    // The b axis runs down to the left, so the back corner moves b cells right to keep the left
    // corner on the margin. A sofa in orientation 0 has a = 1, b = 2 and its corner at x = 73.55.
    const sIso iso{{b * kCell + kMargin, float(p.mHeight + kMargin)}, kCell};
    // Height goes in as cells, because the projection scales it by kCell again.
    const float z = p.mHeight / kCell;
    // The box stops short of its cells on every side, so pieces in neighbouring cells keep a
    // visible gap.
    const float inset = 0.08f;
    drawIsoBox(c, iso, inset, inset, 0, a - 2 * inset, b - 2 * inset, z, p.mColor, sIsoStyle{1.0f, false});
    // The front: a light band along the side the piece faces.
    const float band = 0.18f;
    // The band lies on top of the box, along the lower left edge for 0 and 1 and the lower right
    // edge for 2 and 3. Both edges face the viewer, so it is never hidden behind its own piece.
    const bool alongU = orientation < 2;
    if (alongU)
        drawIsoBox(c, iso, inset, b - inset - band, z, a - 2 * inset, band, 0.04f, pal::cream, sIsoStyle{0.6f, false});
    else
        drawIsoBox(c, iso, a - inset - band, inset, z, band, b - 2 * inset, 0.04f, pal::cream, sIsoStyle{0.6f, false});
}

bool registerPieces() {
    for (const sPieceArt& p : kPieceArt)
        for (int o = 0; o < 4; ++o) {
            // The same swap as in drawPiece; if the two differ, the frame no longer fits the box.
            const bool odd = o % 2 == 1;
            const int a = odd ? p.mSizeX : p.mSizeY, b = odd ? p.mSizeY : p.mSizeX;
            const std::string path = std::string("data/gfx/interior/furniture/") + p.mName + "_" + std::to_string(o) + ".tga";
            // The lambda copies p and o, since the loop variables are gone by the time a stored
            // function could run.
            artRegister({path, frameWidth(a, b), frameHeight(a, b, p.mHeight), 1,
                         [p, o](cCanvas& c, const sFrame&) { drawPiece(c, p, o); }});
        }
    return true;
}

// Exists for its initialiser, which does the registering. It has to stay below kPieceArt, as
// objects in one source file are initialised from top to bottom.
[[maybe_unused]] const bool kPiecesRegistered = registerPieces();

// One cell's diamond, centred in its frame.
void cellSquare(cCanvas& c, sColor col) {
    // The one-cell case of the layout: b = 1 and no height above the tile.
    const sIso iso{{kCell + kMargin, kMargin}, kCell};
    drawIsoTile(c, iso, 0.1f, 0.1f, 0.8f, 0.8f, withAlpha(col, 0.55f), sIsoStyle{0.8f, false});
}

// Floor and back walls of a grid of xs by ys cells; the grid's far corner lies at
// (ys x 35.78 + 2, kWall + 2).
constexpr int kWall = 90;

void floorPicture(cCanvas& c, int xs, int ys) {
    // The same origin as in wallsPicture, so floor and walls fit together when both are drawn from
    // one corner.
    const sIso iso{{ys * kCell + kMargin, float(kWall + kMargin)}, kCell};
    drawIsoTile(c, iso, 0, 0, float(xs), float(ys), pal::wood, sIsoStyle{1.0f, false});
    // Board seams one cell apart, on the inner grid lines only; the tile's outline already closes
    // the edges.
    for (int i = 1; i < xs; ++i) strokePolyline(c, {iso.Map(float(i), 0, 0), iso.Map(float(i), float(ys), 0)}, 0.6f, shade(pal::wood, 0.8f), false);
}

void wallsPicture(cCanvas& c, int xs, int ys) {
    const sIso iso{{ys * kCell + kMargin, float(kWall + kMargin)}, kCell};
    const float h = kWall / kCell;
    // Both walls stand outside the grid, on the negative side of the axes, so they take no floor
    // from the first row or column.
    drawIsoBox(c, iso, 0, -0.15f, 0, float(xs), 0.15f, h, pal::plaster, sIsoStyle{1.0f, false});
    drawIsoBox(c, iso, -0.15f, 0, 0, 0.15f, float(ys), h, shade(pal::plaster, 0.9f), sIsoStyle{1.0f, false});
}

struct sGridSize { int xs, ys; };
// Keep in step with the [Map] sizes of data/interior/.
const sGridSize kGrids[] = {{6, 5}, {11, 6}};

bool registerFloors() {
    for (const sGridSize& g : kGrids) {
        const std::string size = std::to_string(g.xs) + "x" + std::to_string(g.ys);
        // Floor and walls take one size so they can be laid over each other. The 6 by 5 grid gives
        // 406 x 299; the extra 8 pixels fall on the right and below, because the origin is counted
        // from the top left.
        const int w = frameWidth(g.xs, g.ys) + 8, h = frameHeight(g.xs, g.ys, kWall) + 8;
        artRegister({"data/gfx/interior/floor_" + size + ".tga", w, h, 1,
                     [g](cCanvas& c, const sFrame&) { floorPicture(c, g.xs, g.ys); }});
        artRegister({"data/gfx/interior/walls_" + size + ".tga", w, h, 1,
                     [g](cCanvas& c, const sFrame&) { wallsPicture(c, g.xs, g.ys); }});
    }
    return true;
}

[[maybe_unused]] const bool kFloorsRegistered = registerFloors();

// A service fitting hung on the back wall: a framed plate with a mark of its own colour.
const sColor kFittingColors[] = {pal::blue, pal::orange, pal::red, pal::teal, pal::sky, pal::green, pal::purple, pal::gray, pal::redDark};

bool registerFittings() {
    // Files count from 1 and colours from 0, hence s - 1. The bound equals the nine entries of
    // kFittingColors; raising it without adding a colour reads past the table.
    for (int s = 1; s <= 9; ++s)
        artRegister({"data/gfx/interior/fitting" + std::to_string(s) + ".tga", 28, 28, 1, [s](cCanvas& c, const sFrame&) {
                         fillOutlined(c, clockwise(roundRectContour(2, 2, 24, 24, 4)), pal::cream, 1.2f, pal::ink);
                         fillEllipse(c, 14, 14, 7, 7, kFittingColors[s - 1]);
                     }});
    return true;
}

[[maybe_unused]] const bool kFittingsRegistered = registerFittings();

}  // namespace

ART_PICTURE("data/gfx/interior/square_bad.tga", 76, 40, 1) { cellSquare(c, pal::red); }
ART_PICTURE("data/gfx/interior/square_none.tga", 76, 40, 1) { cellSquare(c, pal::gray); }
ART_PICTURE("data/gfx/interior/square_good.tga", 76, 40, 1) { cellSquare(c, pal::green); }

ART_PICTURE("data/gfx/interior/door.tga", 40, 72, 1) {
    // Top and bottom edges rise 16 pixels over 32, the grid's slope of 1/2, so the door lies flat
    // on the left-hand wall.
    fillOutlined(c, clockwise({{4, 20}, {36, 4}, {36, 52}, {4, 68}}), sPaint::Vertical(4, shade(pal::wood, 1.2f), 68, pal::wood), 1.2f, pal::ink);
    fillEllipse(c, 30, 34, 2, 2, pal::gold);
}

ART_PICTURE("data/gfx/interior/radiator.tga", 36, 30, 1) {
    for (int i = 0; i < 5; ++i) fillOutlined(c, clockwise(roundRectContour(3.0f + i * 6, 4, 5, 22, 2)), pal::white, 0.8f, pal::ink);
}

ART_PICTURE("data/gfx/interior/stair.tga", 48, 64, 1) {
    // Each step starts 8 further right and is 8 narrower, so all of them end at x = 44.
    for (int i = 0; i < 5; ++i)
        fillOutlined(c, clockwise(rectContour(4.0f + i * 8, 52.0f - i * 11, 40.0f - i * 8, 10)), shade(pal::wood, 1.0f + 0.06f * i), 1.0f, pal::ink);
}

ART_PICTURE("data/gfx/interior/rotate.tga", 24, 24, 1) {
    fillOutlined(c, clockwise(ellipseContour(12, 12, 10, 10)), pal::gold, 1.2f, pal::ink);
    strokePolyline(c, {{7, 12}, {9, 7}, {14, 6}, {17, 9}}, 2.0f, pal::ink, false);
    fillOutlined(c, clockwise({{15, 5}, {20, 9}, {14, 12}}), pal::ink, 0.5f, pal::ink);
}

ART_PICTURE("data/gfx/interior/scroll_track.tga", 16, 16, 1) {
    // Fills the frame from edge to edge with no outline at the ends, so copies side by side join
    // without a seam.
    fillRect(c, 0, 4, 16, 8, sPaint::Vertical(4, pal::grayDark, 12, pal::gray));
}
ART_PICTURE("data/gfx/interior/scroll_knob.tga", 24, 16, 1) {
    fillOutlined(c, clockwise(roundRectContour(1, 1, 22, 14, 4)), pal::gold, 1.0f, pal::ink);
}
ART_PICTURE("data/gfx/interior/scroll_end.tga", 6, 16, 1) {
    fillOutlined(c, clockwise(roundRectContour(0.5f, 1, 5, 14, 2)), pal::goldDark, 0.8f, pal::ink);
}
ART_PICTURE("data/gfx/interior/scroll_fill.tga", 8, 16, 1) {
    // One pixel shorter than the track above and below, which leaves the track showing as a rim.
    fillRect(c, 0, 5, 8, 6, pal::goldDark);
}
ART_PICTURE("data/gfx/interior/arrow_left.tga", 24, 24, 1) {
    fillOutlined(c, clockwise({{4, 12}, {20, 3}, {20, 21}}), pal::gold, 1.2f, pal::ink);
}
ART_PICTURE("data/gfx/interior/arrow_right.tga", 24, 24, 1) {
    fillOutlined(c, clockwise({{20, 12}, {4, 3}, {4, 21}}), pal::gold, 1.2f, pal::ink);
}
ART_PICTURE("data/gfx/interior/tip_left.tga", 12, 32, 1) {
    // The shape is 16 wide and starts at 1, so its right-hand corners fall outside the 12 pixel
    // frame and the open side meets tip_center.
    fillOutlined(c, clockwise(roundRectContour(1, 1, 16, 30, 5)), pal::cream, 1.0f, pal::ink);
}
ART_PICTURE("data/gfx/interior/tip_center.tga", 8, 32, 1) {
    // Ink first, then cream one pixel in: this leaves the top and bottom lines that continue the
    // outline of the end pieces.
    fillRect(c, 0, 1, 8, 30, pal::ink);
    fillRect(c, 0, 2, 8, 28, pal::cream);
}
ART_PICTURE("data/gfx/interior/tip_right.tga", 12, 32, 1) {
    fillOutlined(c, clockwise(roundRectContour(-5, 1, 16, 30, 5)), pal::cream, 1.0f, pal::ink);
}
ART_PICTURE("data/gfx/interior/tip_arrow.tga", 20, 32, 1) {
    fillOutlined(c, clockwise({{1, 1}, {19, 1}, {19, 31}, {1, 31}}), pal::cream, 1.0f, pal::ink);
    fillOutlined(c, clockwise({{4, 1}, {10, -6}, {14, 1}}), pal::cream, 1.0f, pal::ink);
}
