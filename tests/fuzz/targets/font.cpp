// A font: the metrics file and the image it is checked against, then text measured and drawn in
// every state and alignment, 8-bit, UTF-16 and scaled. The input is the metrics text, FUZZ_SPLIT,
// then the image (a TGA).

#include <string>

#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

void drawAll(CGraphFont* font)
{
    static const char text[] = "Ab9 ~!\xC9\xFF x";
    static const char16_t wide[] = u"Ab9 \u4E00\u9FA5\uFFFF~";
    grTextWidth(font, text, 0x0FFFFFFF);
    grTextWidth(font, text, 3);
    grTextWidthW(font, wide, 0x0FFFFFFF);
    for (int state = -1; state <= 4; ++state)
        for (int align = -1; align <= 1; ++align) {
            grText(font, 500, 380, text, state, align, align);
            grTextW(font, 1020, 2, wide, state, -align, align);
        }
    grTextScaled(0x1E010202, font, 20, 10, 0.5f, 2.0f, text, 0xFFFFFFFF, 1, -1, -1);
    grTextScaledW(0x1E010202, font, 900, 700, 3.0f, 0.25f, wide, 0x80FF0000, 2, 1, 0);
    grTextScaled(0x1E010202, font, -30, -30, 0.0f, 1.0f, text, 0xFFFFFFFF, 1, -1, -1);
}

} // namespace

int fuzzOne_font(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > (1u << 20))
        return 0;
    if (!grGetScreen())
        grInit(1024, 768, 32, 0);
    CSprite* screen = grGetScreen();
    if (!screen)
        return 0;
    grSetClip(screen, 0, 0, screen->mWidth, screen->mHeight);
    grSpriteLock(screen);
    const std::vector<std::string> parts = fuzzSplit(data, size, 2);
    fuzzWrite("data/font/fuzz.fh", parts[0]);
    fuzzWrite("data/font/fuzz.tga", parts[1]);
    CGraphFont* font = grLoadFont("data/font/fuzz.tga");
    drawAll(font);
    grReleaseFont(font);
    return 0;
}

void fuzzSeeds_font(cSeedWriter& seeds)
{
    seeds.Add("small.font", fuzzSplitSeed({fuzzFontMetrics(), fuzzFontImage()}));
    seeds.Add("no_image.font", fuzzSplitSeed({fuzzFontMetrics(), ""}));
    // The shipped metrics over a small image: most glyphs lie outside it.
    for (const std::string& name : cSeedWriter::BuiltFiles(".fh", 16384, 5))
        seeds.Add(name, fuzzSplitSeed({cSeedWriter::Built(name), fuzzTgaImage(128, 40)}));
}
