#pragma once
// Text labels drawn with the font maker's glyph rasteriser: outlined and shadowed like the game's
// bitmap fonts.

#include "canvas.h"
#include "palette.h"
#include "paint.h"

#include <string>

struct sTextStyle {
    std::string mFace = "DejaVuSans-Bold.ttf";  // a file of the DejaVu folder
    int mSize = 16;                              // pixels per em
    sPaint mFill = pal::white;
    sColor mOutline = pal::ink;
    float mOutlineWidth = 1.5f;  // 0: no outline
    bool mShadow = true;
    int mAlign = -1;  // negative: starts at x; 0: centred on x; positive: ends at x
};

// Draws a Latin-1 text with its baseline at y.
void drawText(cCanvas& c, float x, float y, const std::string& latin1, const sTextStyle& style);
int textWidth(const std::string& latin1, const sTextStyle& style);
