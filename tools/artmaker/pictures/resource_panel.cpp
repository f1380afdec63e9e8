// The power and water bars of the play screen: the bar frames, the track with its two fills and
// the handle, the red shortage stretches, the shine, the signs, the glows, the demand slider with
// its glow strip, the station upgrade's progress strip and the upgrade buttons.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <string>

namespace {

constexpr int kBarW = 160, kBarH = 28;
constexpr int kTrackW = 144, kTrackH = 14;
constexpr int kButtonW = 30, kButtonH = 36;
const char* const kStates[4] = {"ignore", "normal", "active", "press"};

void barFrame(cCanvas& c, bool water) {
    sPath outer(clockwise(roundRectContour(1, 1, kBarW - 2, kBarH - 2, 9)));
    dropShadow(c, outer, 2, 1.5f);
    const sColor rim = water ? pal::blue : pal::goldDark;
    fillOutlined(c, outer, sPaint::Vertical(1, shade(rim, 1.3f), kBarH - 1, shade(rim, 0.8f)), 1.5f, pal::ink);
    fillRoundRect(c, 7, 6, kBarW - 14, kBarH - 12, 5, shade(pal::grayDark, 1.2f));
}

void stretch(cCanvas& c, sColor top, sColor bottom) {
    fillRoundRect(c, 0, 1, kTrackW, kTrackH - 2, 4, sPaint::Vertical(1, top, kTrackH - 1, bottom));
}

void handle(cCanvas& c) {
    sPath p(clockwise(roundRectContour(1, 1, 10, 20, 4)));
    fillOutlined(c, p, sPaint::Vertical(1, pal::white, 21, pal::gray), 1.2f, pal::ink);
}

// The plate of an upgrade button with one, two or three marks drawn by the panel's price under it.
void upgradeButton(cCanvas& c, bool water, int state) {
    const sColor base = state == 0 ? pal::gray : water ? pal::blue : pal::orange;
    const sColor face = state == 2 ? shade(base, 1.25f) : state == 3 ? shade(base, 0.8f) : base;
    const float dy = state == 3 ? 2.0f : 0.0f;
    sPath p(clockwise(roundRectContour(1, 1 + dy, kButtonW - 3, kButtonH - 3, 6)));
    if (state != 3) dropShadow(c, p, 1.5f, 1.2f);
    fillOutlined(c, p, sPaint::Vertical(1 + dy, shade(face, 1.2f), kButtonH - 2 + dy, shade(face, 0.85f)), 1.2f, pal::ink);
    cCanvas sign(kButtonW, kButtonW);
    if (water) iconDrop(sign, kButtonW / 2.0f, kButtonW / 2.0f, 16);
    else iconBolt(sign, kButtonW / 2.0f, kButtonW / 2.0f, 17);
    c.Paste(sign, 0, static_cast<int>(dy) - 4);
}

void softGlow(cCanvas& c, float w, float h, sColor col) {
    fillEllipse(c, w / 2, h / 2, w / 2 - 1, h / 2 - 1, sPaint::Radial({w / 2, h / 2}, w / 2, withAlpha(col, 0.7f), withAlpha(col, 0)));
}

}  // namespace

ART_PICTURE("data/interface/resource/bar_power.tga", kBarW, kBarH, 1) { barFrame(c, false); }
ART_PICTURE("data/interface/resource/bar_water.tga", kBarW, kBarH, 1) { barFrame(c, true); }
ART_PICTURE("data/interface/resource/track.tga", kTrackW, kTrackH, 1) {
    stretch(c, shade(pal::gray, 0.9f), shade(pal::gray, 1.1f));
}
ART_PICTURE("data/interface/resource/fill_power.tga", kTrackW, kTrackH, 1) {
    stretch(c, shade(pal::gold, 1.2f), pal::goldDark);
}
ART_PICTURE("data/interface/resource/fill_water.tga", kTrackW, kTrackH, 1) {
    stretch(c, shade(pal::sky, 1.15f), pal::blue);
}
ART_PICTURE("data/interface/resource/handle.tga", 12, 22, 1) { handle(c); }
ART_PICTURE("data/interface/resource/red_power.tga", kTrackW, kTrackH, 1) { stretch(c, shade(pal::red, 1.2f), pal::redDark); }
ART_PICTURE("data/interface/resource/red_water.tga", kTrackW, kTrackH, 1) { stretch(c, shade(pal::red, 1.2f), pal::redDark); }

// A soft white stripe that runs along the filled part.
ART_PICTURE("data/interface/resource/shine.tga", 24, kTrackH, 1) {
    for (int y = 0; y < kTrackH; ++y)
        for (int x = 0; x < 24; ++x) {
            const float d = std::fabs(x - 12.0f + (y - kTrackH / 2.0f) * 0.4f) / 12.0f;
            if (d < 1) c.Blend(x, y, pal::white, (1 - d) * 0.8f);
        }
}

ART_PICTURE("data/interface/resource/sign_power.tga", 22, 22, 1) { iconBolt(c, 11, 11, 20); }
ART_PICTURE("data/interface/resource/sign_water.tga", 22, 22, 1) { iconDrop(c, 11, 11, 19); }
ART_PICTURE("data/interface/resource/glow_power.tga", kBarW + 20, kBarH + 16, 1) {
    softGlow(c, kBarW + 20, kBarH + 16, pal::gold);
}
ART_PICTURE("data/interface/resource/glow_water.tga", kBarW + 20, kBarH + 16, 1) {
    softGlow(c, kBarW + 20, kBarH + 16, pal::sky);
}

// The demand mark: a small pointer standing on the bar.
ART_PICTURE("data/interface/resource/slider.tga", 10, 24, 1) {
    sPath p(clockwise(tContour{{1, 1}, {9, 1}, {9, 16}, {5, 23}, {1, 16}}));
    fillOutlined(c, p, sPaint::Vertical(1, pal::white, 23, pal::cream), 1.2f, pal::ink);
}

// The slider's glow, swelling and fading over its frames.
ART_PICTURE("data/interface/resource/slider_glow.tga", 32, 40, 8) {
    const float s = std::sin(f.mPhase * 3.1416f);
    fillEllipse(c, 16, 20, 6 + 9 * s, 10 + 9 * s, sPaint::Radial({16, 20}, 16, withAlpha(pal::gold, 0.8f * s), withAlpha(pal::gold, 0)));
}

// The station upgrade's progress: one frame per tenth, filled left to right.
ART_PICTURE("data/interface/resource/upgrade_bar.tga", 94, 10, 11) {
    fillRoundRect(c, 0, 0, 94, 10, 4, withAlpha(pal::cream, 0.6f));
    const float w = 90.0f * f.mIndex / (f.mCount - 1);
    if (w > 0) fillRoundRect(c, 2, 2, w, 6, 3, sPaint::Vertical(2, pal::white, 8, pal::green));
}

[[maybe_unused]] static const bool kUpgradeButtons = [] {
    for (int water = 0; water < 2; ++water)
        for (int state = 0; state < 4; ++state)
            artRegister({std::string("data/interface/resource/button_") + (water ? "water_" : "power_") + kStates[state] + ".tga",
                         kButtonW, kButtonH, 1,
                         [water, state](cCanvas& c, const sFrame&) { upgradeButton(c, water != 0, state); }});
    return true;
}();
