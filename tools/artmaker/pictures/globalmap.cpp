// The city map between levels: the plan of nine districts with roads and a river, each district's
// lit overlay, the mission houses, the point marks, the name plate and the map's logo.

#include "../picture.h"
#include "frontend_scene.h"

#include <string>

namespace {

// Districts in reading order, three by three, as the map's layout places them.
constexpr float kDistrictW = 310, kDistrictH = 184;
// The column is d % 3 and the pitch of 330 is the block's 310 plus a gap of 20, so district 4
// starts at 32 + 330 = 362. The map's vertical streets are drawn in these gaps.
float districtX(int d) { return 32.0f + static_cast<float>(d % 3) * 330; }
// Integer division gives the row, and the pitch of 200 leaves 16 between blocks 184 high: district
// 4 starts at 92 + 200 = 292.
float districtY(int d) { return 92.0f + static_cast<float>(d / 3) * 200; }

// Indexed by the district and by the house icon's level alike, so that a mission house wears its
// district's colour. Both indices must stay in 0..8.
const sColor kDistrictTone[9] = {pal::green, pal::blue,  pal::brick,  pal::teal, pal::purple,
                                 pal::greenDark, pal::orange, pal::grayDark, pal::sky};

// The district's block: ground, a street cross, rows of little roofs and a park corner; muted
// (the plan under a locked district) or lit.
void district(cCanvas& c, int d, float ox, float oy, bool lit) {
    const sColor tone = kDistrictTone[d];
    // The muted ground is darkened and then blended with gray, so a locked block still shows its
    // layout but hardly any colour.
    const sColor ground = lit ? shade(pal::grass, 1.05f) : mix(shade(pal::grass, 0.8f), pal::gray, 0.6f);
    fillOutlined(c, sPath(clockwise(roundRectContour(ox, oy, kDistrictW, kDistrictH, 14))), ground, 2, pal::ink);
    const sColor street = lit ? shade(pal::road, 1.15f) : shade(pal::road, 0.9f);
    fillRect(c, ox + 8, oy + kDistrictH * 0.55f, kDistrictW - 16, 10, street);
    // The street starts 40 below the block's top and the roofs 44 below it, which keeps the upper
    // strip clear. It ends 8 above the lower edge.
    fillRect(c, ox + kDistrictW * 0.62f, oy + 40, 10, kDistrictH - 48, street);
    // The seed depends on the district alone and not on lit, so the muted plan and the lit overlay
    // get the same roofs in the same places. The unsigned arithmetic wraps by definition, which
    // keeps the pictures repeatable.
    unsigned s = static_cast<unsigned>(d + 1) * 2654435761u;
    // Five rows of twelve slots: y offsets 44 to 148 and x offsets 14 to 278, so the last roof
    // ends at 294 of 310.
    for (float y = oy + 44; y < oy + kDistrictH - 20; y += 26)
        for (float x = ox + 14; x < ox + kDistrictW - 20; x += 24) {
            s = s * 1103515245u + 12345u;
            // About one slot in four stays empty. The generator has already stepped, so a gap uses
            // up its number like a roof does.
            if ((s >> 12) % 4 == 0) continue;
            // The remainder 0..29 becomes a brightness from 0.85 to 1.14; 15, for example, gives
            // 1.00.
            const sColor roof = lit ? shade(tone, 0.85f + static_cast<float>((s >> 20) % 30) / 100) : shade(pal::gray, 0.95f);
            fillOutlined(c, sPath(clockwise(rectContour(x, y, 16, 14))), roof, 1, withAlpha(pal::ink, 0.6f));
        }
    // The park comes after the roofs, so it covers those that fell into the lower right corner.
    fillEllipse(c, ox + kDistrictW - 40, oy + kDistrictH - 36, 26, 18, lit ? pal::greenDark : shade(pal::gray, 0.8f));
}

// The level counts from 0 here, while the file names count from 1. The parts go from back to
// front: shadow, walls, roof, then door and windows.
void houseIcon(cCanvas& c, int level) {
    const sColor tone = kDistrictTone[level];
    sPath walls(clockwise(rectContour(10, 24, 36, 28)));
    dropShadow(c, walls, 2, 2);
    fillOutlined(c, walls, sPaint::Vertical(24, pal::plaster, 52, shade(pal::plaster, 0.85f)), 1.5f, pal::ink);
    // The roof's lower edge at 26 overlaps the walls' top at 24, which hides the outline between
    // them.
    fillOutlined(c, sPath(clockwise({{4, 26}, {28, 6}, {52, 26}})), sPaint::Vertical(6, shade(tone, 1.2f), 26, shade(tone, 0.8f)),
                 1.5f, pal::ink);
    fillOutlined(c, sPath(clockwise(rectContour(24, 36, 10, 16))), pal::wood, 1, pal::ink);
    fillOutlined(c, sPath(clockwise(rectContour(14, 30, 7, 7))), pal::glass, 1, pal::ink);
    fillOutlined(c, sPath(clockwise(rectContour(38, 30, 6, 7))), pal::glass, 1, pal::ink);
}

// kind: 0 not reached, 1 locked, 2 passed, 3 current.
void pointMark(cCanvas& c, float size, int kind) {
    // The margin of 3 leaves room for the outline: size 40 gives a radius of 17, size 28 gives 11.
    // The signs below are fractions of this radius, so one drawing serves both sizes.
    const float r = size / 2 - 3, cx = size / 2, cy = size / 2;
    const sColor base[4] = {pal::gray, pal::grayDark, pal::green, pal::gold};
    fillOutlined(c, sPath(clockwise(ellipseContour(cx, cy, r, r))),
                 sPaint::Radial({cx - r / 3, cy - r / 3}, r * 1.4f, shade(base[kind], 1.3f), shade(base[kind], 0.75f)), 2,
                 pal::ink);
    // Kind 0 matches none of the branches and stays a bare disc.
    if (kind == 1) {
        fillOutlined(c, sPath(clockwise(roundRectContour(cx - r * 0.4f, cy - r * 0.05f, r * 0.8f, r * 0.6f, 2))), pal::gold, 1,
                     pal::ink);
        strokePolyline(c, {{cx - r * 0.25f, cy}, {cx - r * 0.25f, cy - r * 0.35f}, {cx + r * 0.25f, cy - r * 0.35f},
                           {cx + r * 0.25f, cy}}, 2, pal::ink, false);
    } else if (kind == 2) {
        strokePolyline(c, {{cx - r * 0.45f, cy}, {cx - r * 0.1f, cy + r * 0.35f}, {cx + r * 0.5f, cy - r * 0.4f}}, 3, pal::white,
                       false);
    } else if (kind == 3) {
        fillOutlined(c, sPath(clockwise(starContour(cx, cy, r * 0.7f, r * 0.3f, 5, -fe::kPi / 2))), pal::white, 1, pal::ink);
    }
    gloss(c, cx - r / 3, cy - r / 2, r / 2, r / 4, 0.4f);
}

// The picture is taken as square: half the width serves as both centre coordinates.
void glow(cCanvas& c, const sFrame& f) {
    const float size = static_cast<float>(c.Width()), cx = size / 2;
    // The pulse swings between 0.5 and 1, so at a width of 72 the radius runs from 18 to 36 and
    // stays inside the picture. A phase step of 1 is a whole sine, which lets the loop close
    // without a jump.
    const float pulse = 0.75f + 0.25f * std::sin(f.mPhase * 2 * fe::kPi);
    fillEllipse(c, cx, cx, cx * pulse, cx * pulse,
                sPaint::Radial({cx, cx}, cx * pulse, withAlpha(pal::white, 0.9f), withAlpha(pal::gold, 0)));
}

// File name endings by pointMark's kind; the order must follow its numbering, so "1" is the gray
// mark and "2" the one with the lock.
const char* kPointNames[4] = {"1", "2", "_passed", "_current"};

}  // namespace

ART_PICTURE24("data/menu/map/map.jpg", 1024, 768, 1) {
    fillRect(c, 0, 0, 1024, 768, sPaint::Vertical(0, shade(pal::grass, 0.9f), 768, shade(pal::greenDark, 1.2f)));
    // The ring road around the districts and the streets between them.
    fillRect(c, 16, 80, 992, 616, shade(pal::road, 1.1f));
    // Laid over the road rectangle, this leaves a band of road 8 wide at the sides and 6 wide at
    // the top and bottom.
    fillRect(c, 24, 86, 976, 604, shade(pal::grass, 0.95f));
    for (int i = 0; i < 2; ++i) {
        // The streets at 346 and 676 fall into the block gaps 342..362 and 672..692.
        fillRect(c, 346 + i * 330.0f, 84, 10, 610, shade(pal::road, 1.05f));
        fillRect(c, 20, 280 + i * 200.0f, 984, 10, shade(pal::road, 1.05f));
    }
    // The river from the upper left down to the bay, under the bridges of the streets.
    tContour river;
    // Forty steps need 41 points, so that t reaches 1 and the river ends at the right edge.
    // Halfway, at t = 0.5, the point is (512, 340).
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        river.push_back({t * 1024, 60 + t * 640 + 40 * std::sin(t * 3 * fe::kPi)});
    }
    strokePolyline(c, river, 22, withAlpha(pal::blue, 0.85f), false);
    strokePolyline(c, river, 10, withAlpha(pal::sky, 0.8f), false);
    // The blocks hide the river except in the gaps. District 0 is lit in the map itself, which is
    // why the overlays below start with the second district.
    for (int d = 0; d < 9; ++d) district(c, d, districtX(d), districtY(d), d == 0);
    // The two bars come last because the river starts at y 60 and ends at 700, under them.
    fillRect(c, 0, 0, 1024, 78, sPaint::Vertical(0, shade(pal::blueDark, 1.2f), 78, pal::blueDark));
    fillRect(c, 0, 696, 1024, 72, sPaint::Vertical(696, pal::blueDark, 768, shade(pal::blueDark, 0.8f)));
}

ART_PICTURE("data/menu/map/logo.tga", 240, 64, 1) {
    fe::plate(c, 2, 2, 236, 60, 14, pal::orange);
    sTextStyle t;
    t.mSize = 28;
    t.mAlign = 0;
    t.mFill = sPaint::Vertical(12, pal::white, 46, pal::cream);
    drawText(c, 120, 44, "City map", t);
}

ART_PICTURE("data/menu/map/title_plate.tga", 210, 32, 1) {
    fe::plate(c, 1, 1, 208, 30, 10, pal::blueDark, 1.5f);
}

// The initialiser runs before main and registers the pictures whose names are built in loops; the
// constant itself only gives the lambda a place to run.
[[maybe_unused]] static const bool kMapPictures = [] {
    // Each overlay has a margin of 6 around its block (310 + 12 = 322, 184 + 12 = 196), so it lies
    // on the plan when placed 6 left of and above districtX and districtY. The lambda captures d
    // by value and so keeps its own district after the loop.
    for (int d = 1; d < 9; ++d)
        artRegister({"data/menu/map/region" + std::to_string(d + 1) + ".tga", 322, 196, 1,
                     [d](cCanvas& c, const sFrame&) { district(c, d, 6, 6, true); }});
    for (int l = 0; l < 9; ++l)
        artRegister({"data/menu/map/house" + std::to_string(l + 1) + ".tga", 56, 56, 1,
                     [l](cCanvas& c, const sFrame&) { houseIcon(c, l); }});
    for (int kind = 0; kind < 4; ++kind) {
        artRegister({std::string("data/menu/map/point_big") + kPointNames[kind] + ".tga", 40, 40, 1,
                     [kind](cCanvas& c, const sFrame&) { pointMark(c, 40, kind); }});
        artRegister({std::string("data/menu/map/point_small") + kPointNames[kind] + ".tga", 28, 28, 1,
                     [kind](cCanvas& c, const sFrame&) { pointMark(c, 28, kind); }});
    }
    artRegister({"data/menu/map/point_big_glow.tga", 72, 72, 8, glow});
    artRegister({"data/menu/map/point_small_glow.tga", 56, 56, 8, glow});
    return true;
}();

// The finished city: garlands of lights along the streets and over the river.
ART_PICTURE("data/menu/map/region10.tga", 1024, 616, 1) {
    // One generator runs through both garlands, so reordering the loops would change the colours.
    unsigned s = 977u;
    for (int i = 0; i < 2; ++i)
        for (float y = 6; y < 610; y += 14) {
            s = s * 1103515245u + 12345u;
            const sColor light = (s >> 16) % 2 ? pal::gold : pal::pink;
            // The picture is as high as the ring road, 616, and its y 0 answers to the map's 80.
            // The lights sit on the street's middle line, 346 + 5 = 351.
            fillEllipse(c, 351 + i * 330.0f, y, 3, 3, withAlpha(light, 0.9f));
        }
    for (int i = 0; i < 2; ++i)
        for (float x = 10; x < 1014; x += 14) {
            s = s * 1103515245u + 12345u;
            const sColor light = (s >> 16) % 2 ? pal::gold : pal::sky;
            // The map's street runs from 280 to 290, so its middle at 285 becomes 285 - 80 = 205
            // here.
            fillEllipse(c, x, 205 + i * 200.0f, 3, 3, withAlpha(light, 0.9f));
        }
}
