// The story comics: the page's paper frame with three windows, and three panels per page: the
// heroine, her property office, the quarter and its tenants, in the menu scenery's style.

#include "../picture.h"
#include "frontend_scene.h"

#include <string>

namespace {

// Paints the page frame and the panels that show through its windows as separate pictures, tied
// together only by the shared panel size and position. A panel is built from its page number and
// kind alone, back to front: room or street, then people or roofs, then the ink border over the
// edges.
constexpr float kPanelW = 300, kPanelH = 400;
constexpr float kPanelY = 60;
// Windows start at x 28, 358 and 688: the step of 330 is the panel width plus a 30 pixel gutter,
// so a wider panel needs a larger step.
float panelX(int i) { return 28.0f + static_cast<float>(i) * 330; }

void office(cCanvas& c, float tone) {
    fillRect(c, 0, 0, kPanelW, kPanelH, sPaint::Vertical(0, shade(pal::plaster, 1.0f + tone), kPanelH, shade(pal::plaster, 0.8f)));
    fillOutlined(c, sPath(clockwise(rectContour(30, 40, 110, 90))), pal::glass, 3, pal::wood);
    fillOutlined(c, sPath(clockwise(rectContour(0, 300, kPanelW, 100))), shade(pal::wood, 0.9f), 2, pal::ink);
}

void street(cCanvas& c, int seed) {
    fe::sky(c, 260);
    fe::skyline(c, -10, 310, 300, 60, 160, seed, 0.5f);
    fillRect(c, 0, 300, kPanelW, 100, sPaint::Vertical(300, shade(pal::road, 1.1f), 400, shade(pal::road, 0.8f)));
}

void tenant(cCanvas& c, float x, float y, sColor coat) {
    fillOutlined(c, sPath(clockwise(roundRectContour(x - 22, y, 44, 90, 16))), coat, 2, pal::ink);
    fillOutlined(c, sPath(clockwise(ellipseContour(x, y - 18, 20, 22))), fe::kSkin, 2, pal::ink);
    fillEllipse(c, x - 7, y - 20, 3, 3, pal::ink);
    fillEllipse(c, x + 7, y - 20, 3, 3, pal::ink);
}

// kind: 0 the heroine in her office, 1 the quarter's street, 2 tenants at the door.
void panel(cCanvas& c, int page, int kind) {
    if (kind == 0) {
        office(c, 0.05f * static_cast<float>(page % 3));
        fe::heroine(c, {175, 150});
        fe::heroineEyes(c, {175, 150});
    } else if (kind == 1) {
        street(c, page * 7 + 2);
        fe::roofRow(c, 250, 0.9f, page + 4);
    } else {
        street(c, page * 3 + 5);
        const sColor coats[3] = {pal::red, pal::purple, pal::blue};
        // One to three tenants: page 2 draws three at x 70, 150 and 230, page 3 only one. Adding
        // the page rotates the coat colours without repeating one within a panel.
        for (int i = 0; i < 1 + page % 3; ++i) tenant(c, 70 + static_cast<float>(i) * 80, 250, coats[(i + page) % 3]);
    }
    strokePolyline(c, rectContour(1, 1, kPanelW - 2, kPanelH - 2), 3, pal::ink);
}

}  // namespace

// Paper everywhere but the three panel windows, which stay clear for the pictures below.
ART_PICTURE("data/menu/comics/page_frame.tga", 1024, 768, 1) {
    const sPaint paper = sPaint::Vertical(0, shade(pal::cream, 1.05f), 768, shade(pal::cream, 0.9f));
    fillRect(c, 0, 0, 1024, kPanelY, paper);
    fillRect(c, 0, kPanelY + kPanelH, 1024, 768 - kPanelY - kPanelH, paper);
    float x = 0;
    // x is the right edge of the part already covered, so the strips run 0 to 28, 328 to 358 and
    // 658 to 688, leaving 988 to 1024 for after the loop.
    for (int i = 0; i < 3; ++i) {
        fillRect(c, x, kPanelY, panelX(i) - x, kPanelH, paper);
        x = panelX(i) + kPanelW;
    }
    fillRect(c, x, kPanelY, 1024 - x, kPanelH, paper);
    sTextStyle t;
    t.mSize = 30;
    t.mAlign = 0;
    t.mFill = sPaint::Vertical(14, shade(pal::gold, 1.3f), 46, pal::orange);
    drawText(c, 512, 44, "The Quarter Story", t);
}

[[maybe_unused]] static const bool kComicsPanels = [] {
    // The kind rotates with the page, so each page holds all three: page 1 shows kinds 1, 2, 0.
    for (int page = 1; page <= 6; ++page)
        for (int i = 1; i <= 3; ++i)
            artRegister({"data/menu/comics/page" + std::to_string(page) + "_" + std::to_string(i) + ".jpg",
                         static_cast<int>(kPanelW), static_cast<int>(kPanelH), 1,
                         [page, i](cCanvas& c, const sFrame&) { panel(c, page, (i - 1 + page) % 3); }, true});
    return true;
}();
