// The front end's scenery: the title splash, the menu background with the heroine, the first
// screen's background, the roofs the clouds pass between, the clouds and the eyes strip.

#include "../picture.h"
#include "frontend_scene.h"

namespace {
// The menu picture paints her eyes open at this place. The eyes strip puts its lids around (50,
// 14), so they cover these eyes only when the strip's top left corner lies at (800, 236). Moving
// her means moving the strip by the same amount.
const fe::sHeroine kZeni{850, 250};

// Paints from back to front with coordinates fixed for a 1024 x 768 canvas. The nearer skyline
// stands 40 lower than the pale one and hides its feet.
void city(cCanvas& c) {
    fe::sky(c, 560);
    fe::skyline(c, -10, 1040, 600, 90, 230, 7, 0.0f);
    fe::skyline(c, -30, 1040, 640, 60, 170, 13, 0.35f);
    // The near buildings end at y 642, so grass starting at 630 covers their lower edge.
    fillRect(c, 0, 630, 1024, 140, sPaint::Vertical(630, shade(pal::grass, 0.95f), 768, shade(pal::greenDark, 1.1f)));
}

void title(cCanvas& c, float cx, float y, int size) {
    sTextStyle big;
    big.mSize = size;
    big.mAlign = 0;
    big.mFill = sPaint::Vertical(y - size * 0.8f, shade(pal::gold, 1.3f), y, pal::orange);
    big.mOutlineWidth = size / 12.0f;
    drawText(c, cx, y, "Quarter", big);
    sTextStyle sub = big;
    // Multiplying before dividing matters in whole numbers: 120 * 11 / 20 gives 66, while 11 / 20
    // alone would be 0.
    sub.mSize = size * 11 / 20;
    sub.mFill = sPaint::Vertical(y, pal::white, y + size * 0.6f, pal::cream);
    sub.mOutline = pal::blueDark;
    drawText(c, cx, y + size * 0.72f, "MANAGER", sub);
}
}  // namespace

ART_PICTURE24("data/logo/splash.jpg", 1024, 768, 1) {
    city(c);
    fe::roofRow(c, 600, 1.0f, 3);
    fe::heroine(c, {830, 300});
    fe::heroineEyes(c, {830, 300});
    title(c, 360, 300, 120);
    sTextStyle tag;
    tag.mSize = 26;
    tag.mAlign = 0;
    tag.mFill = pal::white;
    drawText(c, 360, 470, "Rent it. Fix it. Make it shine.", tag);
}

ART_PICTURE24("data/menu/gfx/fon.jpg", 1024, 768, 1) {
    city(c);
    fe::heroine(c, kZeni);
    fe::heroineEyes(c, kZeni);
}

ART_PICTURE24("data/menu/gfx/first_back.jpg", 1024, 768, 1) {
    city(c);
    fe::roofRow(c, 560, 0.8f, 11);
    // The blue veil dims the city and the roofs; the title comes after it and keeps its full
    // colour.
    fillRect(c, 0, 0, 1024, 768, withAlpha(pal::blueDark, 0.18f));
    title(c, 512, 330, 130);
}

// Far roofs with a clock tower reaching into the clouds' band.
ART_PICTURE("data/menu/gfx/roof1.tga", 360, 330, 1) {
    // The roofs get their own canvas and are pasted after the tower, which puts them in front of
    // its foot.
    cCanvas row(360, 330);
    fe::roofRow(row, 190, 0.55f, 21);
    sPath tower(clockwise(rectContour(210, 70, 60, 260)));
    dropShadow(c, tower, 3, 2);
    fillOutlined(c, tower, sPaint::Linear({210, 0}, lit(pal::brick, FACE_LEFT), {270, 0}, lit(pal::brick, FACE_RIGHT)), 1.5f, pal::ink);
    fillOutlined(c, clockwise({{200, 72}, {240, 10}, {280, 72}}), lit(pal::roofTile, FACE_LEFT), 1.5f, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(240, 110, 20, 20)), pal::white, 1.5f, pal::ink);
    strokePolyline(c, {{240, 110}, {240, 96}}, 2.5f, pal::ink, false);
    strokePolyline(c, {{240, 110}, {251, 114}}, 2.5f, pal::ink, false);
    c.Paste(row, 0, 0);
}

ART_PICTURE("data/menu/gfx/roof2.tga", 420, 170, 1) { fe::roofRow(c, 6, 1.0f, 5); }

ART_PICTURE("data/menu/gfx/cloud1.tga", 220, 100, 1) { fe::cloud(c, 220, 100, 0); }
ART_PICTURE("data/menu/gfx/cloud2.tga", 180, 80, 1) { fe::cloud(c, 180, 80, 1); }
ART_PICTURE("data/menu/gfx/cloud3.tga", 260, 110, 1) { fe::cloud(c, 260, 110, 2); }

// The blink: open (nothing over the painted eyes), half closed, closed.
ART_PICTURE("data/menu/gfx/eyes.tga", 100, 40, 3) { fe::heroineLids(c, 50, 14, f.mIndex * 0.5f); }
