// The quarter loading screen: a street view of each district (its centre calm, for the goals
// drawn over it) and the loading bar's frame, track and fill.

#include "../picture.h"
#include "frontend_scene.h"

#include <string>

namespace {

// Paints nine street views and the three layers of a loading bar. The number q, from 0 to 8, picks
// the wall tone here and seeds the facades, so the views share one layout but differ in colour and
// houses. The views are registered in a loop during static initialisation and painted later.
const sColor kQuarterTone[9] = {pal::green, pal::blue,  pal::brick,  pal::teal, pal::purple,
                                pal::greenDark, pal::orange, pal::grayDark, pal::sky};

// Facades along the street, in the district's colours.
void facades(cCanvas& c, int q, float base) {
    // The seed depends on q alone and unsigned arithmetic wraps, so a district gets the same
    // houses on every run.
    unsigned s = static_cast<unsigned>(q + 3) * 747796405u;
    float x = -10;
    while (x < 1024) {
        // One step per house; different bits of s then give a width of 120 to 199, a height of 150
        // to 239 and a shade of 0.85 to 1.09.
        s = s * 1103515245u + 12345u;
        const float w = 120 + static_cast<float>((s >> 8) % 80);
        const float h = 150 + static_cast<float>((s >> 16) % 90);
        const sColor wall = shade(mix(kQuarterTone[q], pal::plaster, 0.55f), 0.85f + static_cast<float>((s >> 4) % 25) / 100);
        fillOutlined(c, sPath(clockwise(rectContour(x, base - h, w, h))), wall, 2, pal::ink);
        // The eaves reach 6 pixels past the walls while houses stand 4 apart, so a roof overlaps
        // the one before it.
        fillOutlined(c, sPath(clockwise({{x - 6, base - h}, {x + w / 2, base - h - 40}, {x + w + 6, base - h}})),
                     shade(pal::roofTile, 0.9f), 2, pal::ink);
        // A house 150 high on base 640 gets rows at 510 and 554; 598 would be too close to the
        // ground.
        for (float wy = base - h + 20; wy < base - 50; wy += 44)
            for (float wx = x + 16; wx < x + w - 30; wx += 36)
                fillOutlined(c, sPath(clockwise(rectContour(wx, wy, 20, 26))), pal::glass, 1.5f, pal::ink);
        // Drawn after the windows, because a low row can reach behind the door's top.
        fillOutlined(c, sPath(clockwise(rectContour(x + w / 2 - 12, base - 44, 24, 44))), pal::wood, 1.5f, pal::ink);
        x += w + 4;
    }
}

void quarter(cCanvas& c, int q) {
    fe::sky(c, 420);
    fe::skyline(c, -10, 1040, 470, 80, 200, q * 5 + 1, 0.2f);
    // The base 640 is also the road's upper edge, so the houses stand on it; change both together.
    facades(c, q, 640);
    fillRect(c, 0, 640, 1024, 128, sPaint::Vertical(640, shade(pal::road, 1.1f), 768, shade(pal::road, 0.8f)));
    for (float x = 20; x < 1024; x += 120) fillRect(c, x, 700, 60, 6, pal::white);
    for (float x = 90; x < 1024; x += 300) {
        fillRect(c, x, 520, 6, 120, pal::grayDark);
        fillEllipse(c, x + 3, 516, 12, 10, sPaint::Radial({x + 3, 516}, 12, pal::white, pal::gold));
    }
    // The centre is veiled, so the goals read well over it.
    fillRect(c, 0, 0, 1024, 768, sPaint::Radial({512, 384}, 420, withAlpha(pal::cream, 0.5f), withAlpha(pal::cream, 0)));
}

}  // namespace

[[maybe_unused]] static const bool kQuarterPictures = [] {
    // File names count from 1, so q = 0 becomes quarter1.jpg.
    for (int q = 0; q < 9; ++q)
        artRegister({"data/menu/quarterLoading/quarter" + std::to_string(q + 1) + ".jpg", 1024, 768, 1,
                     [q](cCanvas& c, const sFrame&) { quarter(c, q); }, true});
    return true;
}();

ART_PICTURE("data/menu/quarterLoading/bar_frame.tga", 520, 44, 1) {
    sPath p(clockwise(roundRectContour(2, 2, 516, 40, 14)));
    dropShadow(c, p, 3, 2);
    fillOutlined(c, p, sPaint::Vertical(2, shade(pal::wood, 1.2f), 42, shade(pal::wood, 0.8f)), 2, pal::ink);
    // The well is 502 x 30, one pixel wider on each side than the 500 x 28 track and fill.
    fillPath(c, clockwise(roundRectContour(9, 7, 502, 30, 10)), shade(pal::blueDark, 0.7f));
}

ART_PICTURE("data/menu/quarterLoading/bar_track.tga", 500, 28, 1) {
    fillRect(c, 0, 0, 500, 28, withAlpha(shade(pal::blueDark, 0.6f), 0.9f));
}

ART_PICTURE("data/menu/quarterLoading/bar_fill.tga", 500, 28, 1) {
    // Has the track's exact size, so a full bar covers it completely.
    fillRect(c, 0, 0, 500, 28, sPaint::Vertical(0, shade(pal::gold, 1.3f), 28, pal::orange));
    fillRect(c, 0, 3, 500, 8, withAlpha(pal::white, 0.35f));
}
