// The plots: the frame round a plot, the empty place, the placing grid, the demolition dust (above
// and on the ground) and the litter that the cleaning clears frame by frame. A plot picture is the
// ground's plot frame: its footprint lies on the map's axes around the frame's centre.

#include "../draw.h"
#include "../iso.h"
#include "../palette.h"
#include "../picture.h"
#include "plot_frames.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = static_cast<float>(std::numbers::pi);


// Low kerb stones along the four edges, lit on the top and the two front faces.
void frame(cCanvas& c, int ground) {
    // The plot is measured in its own units, 0..L along both axes, and the mapping turns them into
    // pixels of this ground's picture.
    sIso iso = plotframe::iso(ground);
    float L = plotframe::side(ground), k = 3;
    const sIsoStyle st{0.8f, false};
    // The two far edges are drawn first and the two near ones last, so the near stones cover what
    // stands behind them. The boxes share no corner: this one takes the whole length, the next two
    // start at k, and the last one fits between them with L - 2 * k.
    drawIsoBox(c, iso, 0, 0, 0, L, k, 2, pal::white, st);
    drawIsoBox(c, iso, 0, k, 0, k, L - k, 2, pal::white, st);
    drawIsoBox(c, iso, L - k, k, 0, k, L - k, 2, shade(pal::gray, 1.3f), st);
    drawIsoBox(c, iso, k, L - k, 0, L - 2 * k, k, 2, shade(pal::gray, 1.3f), st);
}

// The seed only moves the flowers and grass, so each ground can have its own scatter while staying
// the same from run to run.
void place(cCanvas& c, int ground, int seed) {
    sIso iso = plotframe::iso(ground);
    float L = plotframe::side(ground);
    drawIsoTile(c, iso, 0, 0, L, L, rgb(0xA9D46F), {1.0f, false});
    // Stripes 4 wide every 8 units; stopping before L - 4 keeps the last one inside the tile.
    for (float u = 4; u < L - 4; u += 8) drawIsoTile(c, iso, u, 2, 4, L - 4, shade(rgb(0xA9D46F), 1.06f), {0, false});
    unsigned s = static_cast<unsigned>(seed) * 2654435761u;
    // The number of marks grows with the side: a side of 60 would get 12.
    for (int i = 0; i < static_cast<int>(L / 5); ++i) {
        s = s * 1103515245u + 12345u;
        // Both coordinates keep off the edge; for a side of 60 the remainder 0..51 gives 4..55.
        // The side must be at least 9, or the remainder would be taken by zero.
        float u = 4 + (s >> 8) % static_cast<unsigned>(L - 8), v = 4 + (s >> 18) % static_cast<unsigned>(L - 8);
        sPt p = iso.Map(u, v, 0);
        // Every fourth mark is a flower and the rest are tufts. Bit 3 of i switches the colour: 0
        // and 4 are gold, 8 and 12 white.
        if (i % 4 == 0) {
            fillEllipse(c, p.x, p.y, 1.6f, 1.6f, (i & 8) ? pal::white : pal::gold);
        } else {
            strokePolyline(c, {{p.x - 1.5f, p.y}, {p.x - 0.5f, p.y - 3}}, 0.9f, pal::greenDark, false);
            strokePolyline(c, {{p.x + 1.5f, p.y}, {p.x + 0.5f, p.y - 3}}, 0.9f, pal::greenDark, false);
        }
    }
}

void grid(cCanvas& c, int ground) {
    sIso iso = plotframe::iso(ground);
    // The step is fitted so that a whole number of cells fills the side: 60 / 16 = 3.75 rounds to
    // 4 cells of 15. A side below 8 would round to no cells and divide by zero.
    float L = plotframe::side(ground), step = L / std::round(L / 16);
    drawIsoTile(c, iso, 0, 0, L, L, withAlpha(pal::white, 0.18f), {0, false});
    // The tolerance of 0.1 keeps the closing line at L even when the added steps overshoot it by a
    // rounding error.
    for (float a = 0; a <= L + 0.1f; a += step) {
        strokePolyline(c, {iso.Map(a, 0, 0), iso.Map(a, L, 0)}, 1.0f, withAlpha(pal::white, 0.7f), false);
        strokePolyline(c, {iso.Map(0, a, 0), iso.Map(L, a, 0)}, 1.0f, withAlpha(pal::white, 0.7f), false);
    }
}

// Demolition dust: billowing puffs and flying bits; rising is the upper part.
void dust(cCanvas& c, float phase, bool rising) {
    const float cx = 64, cy = rising ? 80 : 56;
    // The seed is fixed and does not depend on the phase, so every frame moves the same nine
    // puffs. The two layers have different seeds, so their puffs do not line up.
    unsigned s = rising ? 77u : 13u;
    for (int i = 0; i < 9; ++i) {
        s = s * 1103515245u + 12345u;
        // Hundredths of a radian, 0 to 6.27, which is close to a full turn.
        float a = static_cast<float>((s >> 8) % 628) / 100.0f;
        // Growth slows towards its end and is complete at a phase of about 0.71.
        float grow = std::sin(std::min(1.0f, phase * 1.4f) * kPi * 0.5f);
        // Fading takes over at 0.7 and reaches zero at 1; at phase 0.85 half of the opacity is
        // left.
        float fade = phase < 0.7f ? 1.0f : 1 - (phase - 0.7f) / 0.3f;
        float dist = (rising ? 10 : 16) + grow * (rising ? 24 : 30);
        // Halving the sine flattens the ring of puffs to the map's 2:1 view. In the rising layer a
        // puff also climbs by one, two or three thirds of 40 pixels.
        float px = cx + std::cos(a) * dist, py = cy + std::sin(a) * dist * 0.5f - (rising ? grow * 40 * ((s >> 4) % 3 + 1) / 3 : 0);
        float r = 7 + grow * 11;
        fillEllipse(c, px, py, r, r * 0.8f,
                    sPaint::Radial({px - r * 0.4f, py - r * 0.4f}, r * 1.3f, withAlpha(rgb(0xEFE3CF), 0.9f * fade),
                                   withAlpha(rgb(0xA8957A), 0.6f * fade)));
    }
    // The rubble ignores the phase, so it lies still while the dust above it fades.
    if (!rising) {
        for (int i = 0; i < 6; ++i) {  // rubble left on the ground
            float px = 40 + i * 9.0f, py = 70 + std::sin(i * 2.3f) * 5;
            fillOutlined(c, clockwise({{px, py}, {px + 5, py - 3}, {px + 8, py + 1}, {px + 3, py + 4}}), lit(pal::brick, FACE_TOP), 0.8f, pal::ink);
        }
    } else {
        for (int i = 0; i < 5; ++i) {  // flying bits
            float t = phase, a = i * 1.25f;
            // The bits follow a throw: up by 10.4 at t = 0.4, back at the start height at t = 5/6,
            // and 10 below it at t = 1.
            float px = cx + std::cos(a) * 40 * t, py = cy - 50 * t + 60 * t * t + i * 2;
            fillOutlined(c, clockwise(rectContour(px, py, 3, 3)), lit(pal::gray, FACE_LEFT), 0.6f, pal::ink);
        }
    }
}

// Litter over the plot; the cleaning removes one pile a frame (the last frame is clean).
void garbage(cCanvas& c, int frame, int frames) {
    // Around the centre, so that the one picture lies on the smallest plot too.
    sIso iso = plotframe::iso(0);
    // Positions in the units of ground 0. Their order matters: the piles at the end of the list
    // are cleared first.
    const float spots[6][2] = {{20, 22}, {40, 18}, {26, 44}, {46, 40}, {14, 34}, {34, 30}};
    // Integer arithmetic; with four frames the counts are 6, 4, 2 and 0. At least two frames are
    // needed, as one would divide by zero.
    int left = 6 - frame * 6 / (frames - 1);
    // The remaining piles keep their index, and with it their place and kind, so nothing jumps
    // between frames.
    for (int i = 0; i < left; ++i) {
        sPt p = iso.Map(spots[i][0], spots[i][1], 0);
        fillEllipse(c, p.x + 2, p.y + 1, 9, 3.5f, pal::shadow);
        if (i % 3 == 0) {  // a black bag
            sPath bag(clockwise(ellipseContour(p.x, p.y - 5, 7, 6)));
            fillOutlined(c, bag, sPaint::Linear({p.x - 7, p.y - 11}, pal::grayDark, {p.x + 7, p.y}, shade(pal::ink, 1.3f)), 1, pal::ink);
            strokePolyline(c, {{p.x - 2, p.y - 11}, {p.x, p.y - 14}, {p.x + 2, p.y - 11}}, 1.2f, pal::ink, false);
            fillEllipse(c, p.x - 2.5f, p.y - 8, 2, 1.2f, withAlpha(pal::white, 0.4f));
        } else if (i % 3 == 1) {  // a crate and a can
            fillOutlined(c, clockwise({{p.x - 7, p.y - 4}, {p.x, p.y - 7}, {p.x + 7, p.y - 4}, {p.x + 7, p.y + 1}, {p.x, p.y + 4}, {p.x - 7, p.y + 1}}),
                         lit(pal::wood, FACE_LEFT), 1, pal::ink);
            fillOutlined(c, clockwise(roundRectContour(p.x + 5, p.y - 5, 4, 6, 1)), pal::red, 0.8f, pal::ink);
        } else {  // scattered paper
            for (int k = 0; k < 3; ++k)
                fillOutlined(c, clockwise({{p.x - 6 + k * 5.0f, p.y - 1}, {p.x - 2 + k * 5.0f, p.y - 3}, {p.x + k * 5.0f, p.y}, {p.x - 4 + k * 5.0f, p.y + 2}}),
                             pal::white, 0.7f, pal::ink);
            fillOutlined(c, clockwise(roundRectContour(p.x - 2, p.y - 7, 4, 6, 1.5f)), pal::green, 0.8f, pal::ink);
        }
    }
}

}  // namespace

// The number passed to frame must be the one that sizes the picture, because the mapping and the
// side are looked up by it. The same holds for the places and grids below.
ART_PICTURE("data/gfx/g/frame_small.tga", plotframe::kGrounds[0].mW, plotframe::kGrounds[0].mH, 1) { frame(c, 0); }
ART_PICTURE("data/gfx/g/frame_medium.tga", plotframe::kGrounds[1].mW, plotframe::kGrounds[1].mH, 1) { frame(c, 1); }
ART_PICTURE("data/gfx/g/frame_large.tga", plotframe::kGrounds[2].mW, plotframe::kGrounds[2].mH, 1) { frame(c, 2); }
ART_PICTURE("data/gfx/g/frame_unique.tga", plotframe::kGrounds[3].mW, plotframe::kGrounds[3].mH, 1) { frame(c, 3); }
ART_PICTURE("data/gfx/g/frame_landmark.tga", plotframe::kGrounds[4].mW, plotframe::kGrounds[4].mH, 1) { frame(c, 4); }
ART_PICTURE("data/gfx/g/frame_service.tga", plotframe::kGrounds[5].mW, plotframe::kGrounds[5].mH, 1) { frame(c, 5); }

// The last argument is the seed, a different one for each ground.
ART_PICTURE("data/gfx/g/place_small.tga", plotframe::kGrounds[0].mW, plotframe::kGrounds[0].mH, 1) { place(c, 0, 1); }
ART_PICTURE("data/gfx/g/place_medium.tga", plotframe::kGrounds[1].mW, plotframe::kGrounds[1].mH, 1) { place(c, 1, 2); }
ART_PICTURE("data/gfx/g/place_large.tga", plotframe::kGrounds[2].mW, plotframe::kGrounds[2].mH, 1) { place(c, 2, 3); }
ART_PICTURE("data/gfx/g/place_unique.tga", plotframe::kGrounds[3].mW, plotframe::kGrounds[3].mH, 1) { place(c, 3, 4); }
ART_PICTURE("data/gfx/g/place_landmark.tga", plotframe::kGrounds[4].mW, plotframe::kGrounds[4].mH, 1) { place(c, 4, 5); }
ART_PICTURE("data/gfx/g/place_service.tga", plotframe::kGrounds[5].mW, plotframe::kGrounds[5].mH, 1) { place(c, 5, 6); }

ART_PICTURE("data/gfx/g/grid_small.tga", plotframe::kGrounds[0].mW, plotframe::kGrounds[0].mH, 1) { grid(c, 0); }
ART_PICTURE("data/gfx/g/grid_medium.tga", plotframe::kGrounds[1].mW, plotframe::kGrounds[1].mH, 1) { grid(c, 1); }
ART_PICTURE("data/gfx/g/grid_large.tga", plotframe::kGrounds[2].mW, plotframe::kGrounds[2].mH, 1) { grid(c, 2); }
ART_PICTURE("data/gfx/g/grid_unique.tga", plotframe::kGrounds[3].mW, plotframe::kGrounds[3].mH, 1) { grid(c, 3); }
ART_PICTURE("data/gfx/g/grid_landmark.tga", plotframe::kGrounds[4].mW, plotframe::kGrounds[4].mH, 1) { grid(c, 4); }
ART_PICTURE("data/gfx/g/grid_service.tga", plotframe::kGrounds[5].mW, plotframe::kGrounds[5].mH, 1) { grid(c, 5); }

// Drawn at the tables' demolish deltas: the dust's centre lies 24 (up) and 16 (down) above the node.
ART_PICTURE("data/gfx/g/demolish_up.tga", 128, 96, 8) { dust(c, f.mPhase, true); }
ART_PICTURE("data/gfx/g/demolish_down.tga", 128, 96, 8) { dust(c, f.mPhase, false); }

// Sized by ground 0 to match the mapping inside garbage, and the frame count set here decides how
// many piles go at each step.
ART_PICTURE("data/gfx/g/garbage.tga", plotframe::kGrounds[0].mW, plotframe::kGrounds[0].mH, 4) { garbage(c, f.mIndex, f.mCount); }
