// The building pop-up's own pieces: the pad it flies in on (a framed panel with wells for the
// interior and the money), its Exit button in four states, and the two footprint squares drawn
// under a dragged piece.

#include "../draw.h"
#include "../icons.h"
#include "../iso.h"
#include "../palette.h"
#include "../picture.h"

#include <string>

namespace {

// Draws the pop-up's panel, its Exit button and the squares under a dragged piece. The four button
// pictures are registered by a loop during static initialisation, the others by ART_PICTURE. A
// state's index in kStates picks the file name, the colour in stateColor() and the special cases
// in exitButton(), so the order of that array carries meaning.
constexpr int kPadW = 900;
constexpr int kPadH = 620;
// The interior's window and the money's well, in pad pixels (the pop-up's INI places them).
constexpr float kInteriorX = 246, kInteriorY = 126, kInteriorW = 408, kInteriorH = 308;
constexpr float kMoneyX = 24, kMoneyY = 18, kMoneyW = 200, kMoneyH = 44;
constexpr float kCell = 35.777f;
constexpr int kMargin = 2;

const char* const kStates[4] = {"ignore", "normal", "active", "press"};

sColor stateColor(int state) {
    switch (state) {
    // State 1, the normal look, comes from the default branch.
    case 0: return pal::gray;
    case 2: return shade(pal::redDark, 1.3f);
    case 3: return shade(pal::redDark, 0.85f);
    default: return pal::redDark;
    }
}

void exitButton(cCanvas& c, int state) {
    const float w = float(c.Width()), h = float(c.Height());
    // The pressed button moves down 2 pixels and loses its shadow, which makes it look pushed in.
    // The shape is 6 shorter than the frame, so it still ends at 38 of 40.
    const float dy = state == 3 ? 2.0f : 0.0f;
    sPath p(clockwise(roundRectContour(2, 2 + dy, w - 5, h - 6, 9)));
    if (state != 3) dropShadow(c, p, 2, 1.5f);
    const sColor col = stateColor(state);
    fillOutlined(c, p, sPaint::Vertical(2 + dy, shade(col, 1.25f), h - 4 + dy, shade(col, 0.8f)), 1.5f, pal::ink);
    // The ring needs no dy, since only the unpressed state 2 has it.
    if (state == 2) strokePolyline(c, roundRectContour(5, 5, w - 11, h - 12, 7), 1.5f, withAlpha(pal::gold, 0.9f));
    iconCross(c, 20, h / 2 - 1 + dy, 16);
}

bool registerExit() {
    for (int s = 0; s < 4; ++s)
        artRegister({std::string("data/popup/gfx/exit_") + kStates[s] + ".tga", 120, 40, 1,
                     [s](cCanvas& c, const sFrame&) { exitButton(c, s); }});
    return true;
}

[[maybe_unused]] const bool gb_ExitButton = registerExit();

void footprintSquare(cCanvas& c, sColor col) {
    // The 76 x 40 frame is one cell of 71.55 x 35.78 rounded up, plus the margins; kCell, kMargin
    // and that size go together.
    const sIso iso{{kCell + kMargin, kMargin}, kCell};
    drawIsoTile(c, iso, 0.05f, 0.05f, 0.9f, 0.9f, withAlpha(col, 0.6f), sIsoStyle{0.9f, false});
}

}  // namespace

ART_PICTURE("data/popup/gfx/popup_pad.tga", kPadW, kPadH, 1) {
    // Leaves 4 pixels on the left and top but 6 on the right and bottom, where the shadow falls.
    sPath outer(clockwise(roundRectContour(4, 4, kPadW - 10, kPadH - 10, 24)));
    dropShadow(c, outer, 3, 2.0f);
    fillOutlined(c, outer, sPaint::Vertical(4, shade(pal::plaster, 1.06f), kPadH - 6, shade(pal::plaster, 0.82f)), 2.0f,
                 pal::ink);
    // Lies 8 pixels inside the panel on all sides, with the thin line below at 13.
    strokePolyline(c, roundRectContour(12, 12, kPadW - 26, kPadH - 26, 18), 3.0f, withAlpha(pal::gold, 0.9f));
    strokePolyline(c, roundRectContour(17, 17, kPadW - 36, kPadH - 36, 14), 1.0f, withAlpha(pal::goldDark, 0.8f));
    fillOutlined(c, sPath(clockwise(roundRectContour(kInteriorX, kInteriorY, kInteriorW, kInteriorH, 10))),
                 sPaint::Vertical(kInteriorY, shade(pal::grayDark, 0.9f), kInteriorY + kInteriorH, pal::grayDark), 1.5f,
                 pal::ink);
    fillOutlined(c, sPath(clockwise(roundRectContour(kMoneyX, kMoneyY, kMoneyW, kMoneyH, 10))),
                 sPaint::Vertical(kMoneyY, pal::cream, kMoneyY + kMoneyH, shade(pal::cream, 0.9f)), 1.5f, pal::ink);
    // The coin is centred in the well's height, 22 pixels from its left end.
    iconCoin(c, kMoneyX + 22, kMoneyY + kMoneyH / 2, 26);
    // the strip the service panel sits in
    fillOutlined(c, sPath(clockwise(roundRectContour(64, 470, kPadW - 128, 118, 14))),
                 withAlpha(shade(pal::plaster, 0.75f), 0.8f), 1.0f, pal::grayDark);
}

ART_PICTURE("data/popup/gfx/square_valid.tga", 76, 40, 1) { footprintSquare(c, pal::green); }
ART_PICTURE("data/popup/gfx/square_invalid.tga", 76, 40, 1) { footprintSquare(c, pal::red); }
