// The options screen's pieces: the row pads in four states, the volume slider's track, fill and
// knob, and the switch plates (window, full screen, tips off, tips on).

#include "../icons.h"
#include "../picture.h"
#include "frontend_scene.h"

namespace {

// A soft rounded pad behind a row; the lit states glow gold.
void rowPad(cCanvas& c, float w, float h, int state) {
    const sColor bases[4] = {pal::cream, pal::cream, pal::gold, pal::orange};
    const float alpha[4] = {0.35f, 0.5f, 0.75f, 0.85f};
    sPath p(clockwise(roundRectContour(2, 2, w - 4, h - 4, h / 2 - 2)));
    fillOutlined(c, p, sPaint::Vertical(2, withAlpha(shade(bases[state], 1.15f), alpha[state]), h,
                 withAlpha(shade(bases[state], 0.85f), alpha[state])), 1.5f, withAlpha(pal::ink, 0.5f));
}

// A switch plate with a marker on the left: a window, a full screen, a cross or a check.
void switchPlate(cCanvas& c, float w, float h, int kind) {
    const sColor bases[4] = {pal::blue, pal::blueDark, pal::grayDark, pal::green};
    sPath p(clockwise(roundRectContour(2, 2, w - 4, h - 4, (h - 4) / 2)));
    dropShadow(c, p, 2, 1.5f);
    fe::plate(c, 2, 2, w - 4, h - 4, (h - 4) / 2, bases[kind], 2);
    const float cx = 26, cy = h / 2;
    switch (kind) {
    case 0:
        fillOutlined(c, sPath(clockwise(roundRectContour(cx - 11, cy - 8, 22, 16, 2))), pal::glass, 1.5f, pal::ink);
        fillRect(c, cx - 11, cy - 8, 22, 4, pal::blueDark);
        break;
    case 1:
        fillOutlined(c, sPath(clockwise(roundRectContour(cx - 14, cy - 11, 28, 22, 2))), pal::glass, 1.5f, pal::ink);
        break;
    case 2: iconCross(c, cx, cy, h * 0.55f); break;
    default: iconCheck(c, cx, cy, h * 0.55f); break;
    }
}

} // namespace

ART_PICTURE("data/menu/options/pad_i.tga", 400, 52, 1) { rowPad(c, 400, 52, 0); }
ART_PICTURE("data/menu/options/pad_n.tga", 400, 52, 1) { rowPad(c, 400, 52, 1); }
ART_PICTURE("data/menu/options/pad_a.tga", 400, 52, 1) { rowPad(c, 400, 52, 2); }
ART_PICTURE("data/menu/options/pad_p.tga", 400, 52, 1) { rowPad(c, 400, 52, 3); }

ART_PICTURE("data/menu/options/slider_track.tga", 360, 28, 1) {
    sPath p(clockwise(roundRectContour(2, 6, 356, 16, 8)));
    fillOutlined(c, p, sPaint::Vertical(6, shade(pal::blueDark, 0.8f), 22, pal::blue), 2, pal::ink);
}

ART_PICTURE("data/menu/options/slider_fill.tga", 360, 28, 1) {
    fe::plate(c, 2, 6, 356, 16, 8, pal::gold, 2);
}

ART_PICTURE("data/menu/options/slider_knob.tga", 36, 36, 1) {
    sPath p(clockwise(ellipseContour(18, 18, 14, 14)));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Linear({6, 6}, shade(pal::orange, 1.3f), {30, 30}, shade(pal::orange, 0.8f)), 2, pal::ink);
    fillEllipse(c, 14, 13, 5, 4, withAlpha(pal::white, 0.5f));
}

ART_PICTURE("data/menu/options/plate_window.tga", 300, 44, 1) { switchPlate(c, 300, 44, 0); }
ART_PICTURE("data/menu/options/plate_fullscreen.tga", 300, 44, 1) { switchPlate(c, 300, 44, 1); }
ART_PICTURE("data/menu/options/plate_off.tga", 300, 44, 1) { switchPlate(c, 300, 44, 2); }
ART_PICTURE("data/menu/options/plate_on.tga", 300, 44, 1) { switchPlate(c, 300, 44, 3); }
