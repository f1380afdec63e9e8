// The owners' portraits: the clients (ICON_BUILDING of data/clients.csv), a bust on a round
// coloured plate, 64 x 64, in the order student, family, artist, businessman, retiree, musician;
// then the player, the quarter's manager.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {

// Each portrait is painted from back to front: the round plate, one or more busts, then the props
// that tell the person apart. A bust is placed and scaled by its sFace, with every position
// measured from the centre of the head. Props use fixed canvas coordinates instead, so they fit a
// bust at the default place and scale; moving those defaults means moving the props too.
constexpr sColor kSkin = rgb(0xF7CDAA);

// Filled by position in the calls below, so the order of the members matters. The place is the
// centre of the head, and callers that leave out the last three get a full-size bust at 32, 30.
struct sFace {
    sColor mPlate, mClothes, mHair;
    float mScale = 1;
    float mX = 32, mY = 30;
};

void plate(cCanvas& c, sColor col) {
    // Radius 28 around 32 spans 4 to 60, leaving room for the outline and the shadow.
    sPath disc(clockwise(ellipseContour(32, 32, 28, 28)));
    dropShadow(c, disc, 2, 1.5f);
    fillOutlined(c, disc, sPaint::Linear({4, 4}, shade(col, 1.3f), {60, 60}, shade(col, 0.8f)), 2, pal::ink);
}

// A bust: shoulders, head, hair; returns nothing, the caller adds the props.
void bust(cCanvas& c, const sFace& f, bool longHair = false, bool smile = true) {
    float s = f.mScale, x = f.mX, y = f.mY;
    // Long hair goes first so that body, neck and face cover its middle and it shows only at the
    // sides and behind.
    if (longHair) fillOutlined(c, clockwise(roundRectContour(x - 14 * s, y - 12 * s, 28 * s, 30 * s, 12 * s)), f.mHair, 1.5f, pal::ink);
    // At the default place and scale the body reaches from 42 to 64, so the bust is cut off by the
    // picture's lower edge.
    sPath body(clockwise({{x - 8 * s, y + 12 * s}, {x + 8 * s, y + 12 * s}, {x + 20 * s, y + 22 * s}, {x + 22 * s, y + 34 * s},
                          {x - 22 * s, y + 34 * s}, {x - 20 * s, y + 22 * s}}));
    fillOutlined(c, body, sPaint::Vertical(y + 12 * s, shade(f.mClothes, 1.2f), y + 34 * s, shade(f.mClothes, 0.8f)), 1.5f, pal::ink);
    // The neck lies over the body, and the head drawn next hides its upper part.
    fillOutlined(c, clockwise(roundRectContour(x - 4 * s, y + 6 * s, 8 * s, 9 * s, 3 * s)), shade(kSkin, 0.9f), 1.2f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(x, y, 11 * s, 12 * s)), sPaint::Radial({x - 4 * s, y - 4 * s}, 16 * s, shade(kSkin, 1.08f), shade(kSkin, 0.86f)),
                 1.5f, pal::ink);
    // The hair extends to 11.5 at the temples, just beyond the head's 11, to cover the outline
    // there. The two last points form the fringe above the eyes.
    fillPath(c, clockwise({{x - 11.5f * s, y - 1 * s}, {x - 9 * s, y - 10 * s}, {x, y - 13.5f * s}, {x + 9 * s, y - 10 * s}, {x + 11.5f * s, y - 1 * s},
                           {x + 5 * s, y - 6 * s}, {x - 4 * s, y - 5 * s}}),
             f.mHair);
    fillEllipse(c, x - 4 * s, y + 1 * s, 1.5f * s, 2 * s, pal::ink);
    fillEllipse(c, x + 4 * s, y + 1 * s, 1.5f * s, 2 * s, pal::ink);
    fillEllipse(c, x - 7 * s, y + 5 * s, 2.5f * s, 1.5f * s, withAlpha(pal::pink, 0.6f));
    fillEllipse(c, x + 7 * s, y + 5 * s, 2.5f * s, 1.5f * s, withAlpha(pal::pink, 0.6f));
    if (smile) strokePolyline(c, {{x - 3.5f * s, y + 6 * s}, {x, y + 8 * s}, {x + 3.5f * s, y + 6 * s}}, 1.2f * s, pal::redDark, false);
}

// Takes the same centre and scale as the bust, since the lenses sit on its eyes at 4 either side
// and 1 below. The inner lens edges lie at 4 - 3.2 = 0.8, exactly where the bridge begins and
// ends.
void glasses(cCanvas& c, float x, float y, float s) {
    strokePolyline(c, ellipseContour(x - 4 * s, y + 1 * s, 3.2f * s, 2.8f * s), 1.1f, pal::ink);
    strokePolyline(c, ellipseContour(x + 4 * s, y + 1 * s, 3.2f * s, 2.8f * s), 1.1f, pal::ink);
    strokePolyline(c, {{x - 0.8f * s, y + 1 * s}, {x + 0.8f * s, y + 1 * s}}, 1.1f, pal::ink, false);
}

}  // namespace

ART_PICTURE("data/gfx/i/client_student.tga", 64, 64, 1) {
    plate(c, pal::sky);
    bust(c, {pal::sky, pal::orange, rgb(0x6B3E26)});
    // A cap worn backwards and the strap of a backpack.
    fillOutlined(c, clockwise({{21, 26}, {23, 17}, {32, 14}, {41, 17}, {43, 26}, {38, 21}, {26, 21}}), pal::red, 1.2f, pal::ink);
    strokePolyline(c, {{24, 44}, {20, 62}}, 3, pal::blueDark, false);
}

ART_PICTURE("data/gfx/i/client_family.tga", 64, 64, 1) {
    plate(c, pal::green);
    bust(c, {pal::green, pal::blue, rgb(0x3B2A20), 0.75f, 22, 30});
    bust(c, {pal::green, pal::pink, rgb(0xC98A3A), 0.75f, 42, 31}, true);
    // The child comes last to stand in front of both adults. At half scale its head is 5.5 wide to
    // each side and sits in the gap below theirs.
    bust(c, {pal::green, pal::gold, rgb(0x8A4A2E), 0.5f, 32, 44});
}

ART_PICTURE("data/gfx/i/client_artist.tga", 64, 64, 1) {
    plate(c, pal::purple);
    bust(c, {pal::purple, pal::teal, rgb(0x2E2520)});
    // Beret and palette.
    fillOutlined(c, clockwise(ellipseContour(30, 18, 13, 5)), pal::red, 1.2f, pal::ink);
    fillEllipse(c, 33, 13.5f, 2, 2, pal::red);
    fillOutlined(c, clockwise(ellipseContour(48, 52, 9, 6)), lit(pal::wood, FACE_TOP), 1.2f, pal::ink);
    const sColor dabs[4] = {pal::red, pal::gold, pal::blue, pal::green};
    // The dabs step 3.5 to the right from 43 to 53.5, and odd ones drop 2.5 to make a zigzag.
    for (int i = 0; i < 4; ++i) fillEllipse(c, 43 + i * 3.5f, 50 + (i & 1) * 2.5f, 1.5f, 1.5f, dabs[i]);
}

ART_PICTURE("data/gfx/i/client_businessman.tga", 64, 64, 1) {
    plate(c, pal::gold);
    bust(c, {pal::gold, pal::grayDark, rgb(0x2E2520)});
    // Shirt collar and tie.
    fillOutlined(c, clockwise({{26, 42}, {32, 48}, {38, 42}, {36, 40}, {28, 40}}), pal::white, 1, pal::ink);
    // Drawn over the collar so that the knot covers the point where its halves meet.
    fillOutlined(c, clockwise({{31, 44}, {33, 44}, {35, 58}, {32, 62}, {29, 58}}), pal::red, 1, pal::ink);
}

ART_PICTURE("data/gfx/i/client_retiree.tga", 64, 64, 1) {
    plate(c, pal::orange);
    bust(c, {pal::orange, pal::wood, shade(pal::gray, 1.4f)});
    // These numbers repeat the default place and scale of sFace and must follow them.
    glasses(c, 32, 30, 1);
    strokePolyline(c, {{26, 46}, {32, 50}, {38, 46}}, 1.5f, shade(pal::wood, 0.7f), false);
}

ART_PICTURE("data/gfx/i/client_musician.tga", 64, 64, 1) {
    plate(c, pal::red);
    bust(c, {pal::red, pal::ink, rgb(0x5A3A22)}, true);
    // Headphones and a note.
    strokePolyline(c, {{20, 28}, {21, 15}, {32, 11}, {43, 15}, {44, 28}}, 2.5f, pal::grayDark, false);
    // The ear cups follow the headband to hide its ends at 20, 28 and 44, 28.
    fillOutlined(c, clockwise(roundRectContour(17, 24, 6, 10, 2.5f)), pal::gray, 1, pal::ink);
    fillOutlined(c, clockwise(roundRectContour(41, 24, 6, 10, 2.5f)), pal::gray, 1, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(50, 52, 3.5f, 2.8f)), pal::white, 1, pal::ink);
    strokePolyline(c, {{53, 51.5f}, {53, 41}, {57, 43}}, 1.4f, pal::white, false);
}

ART_PICTURE("data/gfx/i/player.tga", 64, 64, 1) {
    plate(c, pal::teal);
    bust(c, {pal::teal, pal::blueDark, rgb(0x7A3E1E)}, true);
    // A golden key held up: the one who hands the buildings over.
    fillOutlined(c, clockwise(ellipseContour(49, 47, 5, 5)), pal::gold, 1.2f, pal::ink);
    // The hole is painted in the colour of the clothes, not cut out.
    fillEllipse(c, 49, 47, 1.8f, 1.8f, pal::blueDark);
    // The shaft starts at 51, one pixel inside the ring, so that the two parts join.
    fillOutlined(c, clockwise({{47.5f, 51}, {50.5f, 51}, {50.5f, 62}, {47.5f, 62}}), pal::gold, 1, pal::ink);
    fillOutlined(c, clockwise({{50.5f, 56}, {54, 56}, {54, 59}, {50.5f, 59}}), pal::goldDark, 1, pal::ink);
}
