// The play screen's frame around the bottom panel: the plate behind the minimap, the round plates
// of the goal and menu buttons, the three tab buttons with their arrow, the time bar with its white
// fill (the game tints it), glow and shine, the goal tabs and line, the zoom hint, and the tab
// selection and goal-button shine animations.

#include "../draw.h"
#include "../icons.h"
#include "../palette.h"
#include "../picture.h"
#include "../text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char* const kButtonStates[3] = {"normal", "active", "press"};

// A wooden plate with a gold rim, the look of the whole bottom frame.
void plate(cCanvas& c, const sPath& p, float top, float bottom) {
    dropShadow(c, p, 2, 2);
    fillOutlined(c, p, sPaint::Vertical(top, shade(pal::wood, 1.15f), bottom, shade(pal::wood, 0.75f)), 2.0f, pal::ink);
}

void rim(cCanvas& c, const tContour& contour) { strokePolyline(c, contour, 2.0f, withAlpha(pal::gold, 0.8f)); }

// A round button: the disc lit when active, darker and lower when pressed, with its symbol.
void roundButton(cCanvas& c, float size, int state, sColor base, void (*symbol)(cCanvas&, float, float, float)) {
    const float r = size / 2 - 3;
    const float dy = state == 2 ? 1.5f : 0.0f;
    const sColor fill = state == 1 ? shade(base, 1.2f) : state == 2 ? shade(base, 0.8f) : base;
    sPath p(clockwise(ellipseContour(size / 2, size / 2 + dy, r, r)));
    if (state != 2) dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Radial({size / 2 - r / 3, size / 2 - r / 3 + dy}, r * 1.6f, shade(fill, 1.3f), shade(fill, 0.75f)), 2.0f, pal::ink);
    rim(c, ellipseContour(size / 2, size / 2 + dy, r - 3, r - 3));
    symbol(c, size / 2, size / 2 + dy, r);
    gloss(c, size / 2, size / 2 - r / 2 + dy, r * 0.6f, r * 0.3f, 0.35f);
}

// Three bars: the game menu.
void menuSymbol(cCanvas& c, float cx, float cy, float r) {
    for (int i = -1; i <= 1; ++i)
        fillRoundRect(c, cx - r * 0.5f, cy + i * r * 0.3f - r * 0.08f, r, r * 0.16f, r * 0.08f, pal::cream);
}

// The cream plate the goal icon is drawn on: lit when active, darker and lower when pressed.
void goalPlate(cCanvas& c, int state) {
    const float dy = state == 2 ? 1.5f : 0.0f;
    const sColor base = state == 1 ? shade(pal::cream, 1.05f) : state == 2 ? shade(pal::cream, 0.85f) : pal::cream;
    sPath p(clockwise(roundRectContour(2, 2 + dy, 155, 86, 12)));
    if (state != 2) dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(2 + dy, base, 88 + dy, shade(base, 0.85f)), 2.0f, pal::ink);
    if (state == 1) rim(c, roundRectContour(6, 6 + dy, 147, 78, 9));
}

void tabButton(cCanvas& c, int state) {
    const float dy = state == 2 ? 1.0f : 0.0f;
    const sColor base = state == 1 ? shade(pal::orange, 1.15f) : state == 2 ? shade(pal::orange, 0.8f) : pal::orange;
    sPath p(clockwise(roundRectContour(1, 1 + dy, 108, 32, 8)));
    fillOutlined(c, p, sPaint::Vertical(1 + dy, shade(base, 1.2f), 30 + dy, shade(base, 0.75f)), 1.5f, pal::ink);
    if (state == 1) rim(c, roundRectContour(4, 4, 102, 26, 6));
}

void goalTab(cCanvas& c, int number, bool pressed) {
    const sColor base = pressed ? pal::gold : pal::grayDark;
    fillOutlined(c, sPath(clockwise(roundRectContour(0.5f, 0.5f, 11, 11, 3))), base, 1.0f, pal::ink);
    sTextStyle style;
    style.mSize = 9;
    style.mAlign = 0;
    style.mOutlineWidth = 0;
    style.mShadow = false;
    style.mFill = pressed ? pal::ink : pal::cream;
    drawText(c, 6, 10, std::to_string(number), style);
}

} // namespace

// ---- Plates ----

ART_PICTURE("data/interface/hud/left_panel.tga", 208, 158, 1) {
    sPath p(clockwise(roundRectContour(1, 1, 205, 155, 12)));
    plate(c, p, 1, 156);
    rim(c, roundRectContour(5, 5, 197, 147, 9));
}

// The plate under the goal and menu buttons: the two hot areas (Region1 at 97, 57 here, radius
// 100; Region2 at 18, 138, radius 34), a little inside them, cut by the screen's edges.
ART_PICTURE("data/interface/hud/right_panel.tga", 196, 170, 1) {
    struct sDisc {
        float x, y, r;
    };
    const sDisc discs[2] = {{97, 57, 96}, {18, 138, 30}};
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 196; ++x) {
            float d = -1e9f;  // how far inside the union
            for (const sDisc& disc : discs) d = std::max(d, disc.r - std::hypot(x + 0.5f - disc.x, y + 0.5f - disc.y));
            if (d <= 0) continue;
            const float t = y / 170.0f;
            sColor col = shade(pal::wood, 1.15f - 0.4f * t);
            if (d < 2) col = pal::ink;
            else if (d > 5 && d < 7) col = withAlpha(pal::gold, 0.8f);
            c.Blend(x, y, withAlpha(col, 1.0f), std::min(1.0f, d));
        }
}

// ---- Buttons ----

[[maybe_unused]] static const bool kHudButtons = [] {
    for (int s = 0; s < 3; ++s) {
        const std::string state = kButtonStates[s];
        artRegister({"data/interface/hud/menu_" + state + ".tga", 52, 52, 1,
                     [s](cCanvas& c, const sFrame&) { roundButton(c, 52, s, pal::blue, menuSymbol); }});
        artRegister({"data/interface/hud/goal_" + state + ".tga", 160, 92, 1,
                     [s](cCanvas& c, const sFrame&) { goalPlate(c, s); }});
        artRegister({"data/interface/hud/tab_" + state + ".tga", 110, 30, 1,
                     [s](cCanvas& c, const sFrame&) { tabButton(c, s); }});
    }
    for (int n = 1; n <= 5; ++n)
        for (int pressed = 0; pressed < 2; ++pressed)
            artRegister({"data/interface/hud/goaltab" + std::to_string(n) + (pressed ? "_press.tga" : "_normal.tga"), 12, 12, 1,
                         [n, pressed](cCanvas& c, const sFrame&) { goalTab(c, n, pressed != 0); }});
    return true;
}();

ART_PICTURE("data/interface/hud/tab_arrow.tga", 20, 10, 1) {
    fillOutlined(c, sPath(clockwise({{1, 1}, {19, 1}, {10, 9}})), pal::gold, 1.0f, pal::ink);
}

ART_PICTURE("data/interface/hud/goal_line.tga", 2, 64, 1) { fillRect(c, 0, 0, 2, 64, withAlpha(pal::gold, 0.9f)); }

// A magnifier: the minimap takes clicks.
ART_PICTURE("data/interface/hud/zoom.tga", 20, 20, 1) {
    strokePolyline(c, ellipseContour(8, 8, 5.5f, 5.5f), 2.0f, pal::cream);
    fillEllipse(c, 8, 8, 4.5f, 4.5f, withAlpha(pal::glass, 0.5f));
    strokePolyline(c, {{12, 12}, {18, 18}}, 3.0f, pal::cream, false);
}

// ---- Time bar ----

ART_PICTURE("data/interface/hud/timebar_frame.tga", 544, 14, 1) {
    sPath p(clockwise(roundRectContour(0.5f, 0.5f, 543, 13, 6)));
    fillOutlined(c, p, sPaint::Vertical(0, shade(pal::ink, 1.4f), 14, pal::ink), 1.0f, pal::goldDark);
}

// White, so that the colour the game multiplies it with is the colour seen.
ART_PICTURE("data/interface/hud/timebar_fill.tga", 536, 8, 1) {
    fillRoundRect(c, 0, 0, 536, 8, 3, sPaint::Vertical(0, pal::white, 8, shade(pal::white, 0.7f)));
}

ART_PICTURE("data/interface/hud/timebar_glow.tga", 560, 30, 1) {
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 560; ++x) {
            const float dx = std::max(0.0f, std::fabs(x - 279.5f) - 262.0f) / 18.0f;
            const float dy = std::fabs(y - 14.5f) / 15.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < 1) c.Blend(x, y, pal::white, (1 - d) * (1 - d) * 0.8f);
        }
}

ART_PICTURE("data/interface/hud/timebar_shine.tga", 40, 8, 1) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x) {
            const float d = std::fabs(x - 19.5f) / 20.0f;
            c.Blend(x, y, pal::white, (1 - d) * 0.9f);
        }
}

// ---- Animations ----

// A ring of light pulsing round the selected tab.
ART_PICTURE("data/interface/hud/selected1.tga", 120, 40, 8) {
    const float a = 0.35f + 0.35f * std::sin(f.mPhase * 6.2832f);
    strokePolyline(c, roundRectContour(3, 3, 114, 34, 10), 3.0f, withAlpha(pal::gold, a));
}

// Sparkles running along the selected tab's top edge.
ART_PICTURE("data/interface/hud/selected2.tga", 120, 40, 8) {
    for (int i = 0; i < 3; ++i) {
        const float x = 10 + std::fmod(f.mPhase * 100 + i * 33.3f, 100.0f);
        fillEllipse(c, x, 6, 2.5f, 2.5f, sPaint::Radial({x, 6}, 3, pal::white, withAlpha(pal::white, 0)));
    }
}

// The goal plate's shine: a light band sweeping across it.
ART_PICTURE("data/interface/hud/goal_blik.tga", 160, 92, 10) {
    const float centre = -40 + f.mPhase * 240;
    for (int y = 6; y < 84; ++y)
        for (int x = 6; x < 152; ++x) {
            const float d = std::fabs((x + y * 0.5f) - centre - 20);
            if (d < 12) c.Blend(x, y, pal::white, (1 - d / 12) * 0.6f);
        }
}
