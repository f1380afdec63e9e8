// Makes the game's bitmap fonts: for each font a TGA whose pages (one glyph row each, stacked
// vertically) hold the glyphs in the colours of the widget states, with coverage in alpha, and the
// ".fh" metrics file beside it.
// Usage: fontmaker OUTPUT_ROOT STAMP_FILE

#include "glyphs.h"

#include "tools/artmaker/canvas.h"
#include "tools/artmaker/image_io.h"
#include "tools/artmaker/mask.h"
#include "tools/artmaker/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct sPageLook {
    sColor mTop, mBottom;  // fill gradient over the letter height: lit at the top
    sColor mOutline;
};

struct sFontDef {
    const char* mName;  // data/font/<name>.tga and .fh
    const char* mFace;
    int mPixelSize;
    float mOutline;
    std::vector<sPageLook> mPages;
};

// Widget states: 0 disabled, 1 normal, 2 active (hover), 3 pressed.
const std::vector<sPageLook> kStatePages = {
    {pal::gray, pal::grayDark, withAlpha(pal::ink, 0.7f)},
    {pal::white, pal::cream, pal::ink},
    {shade(pal::gold, 1.3f), pal::gold, pal::ink},
    {pal::gold, pal::orange, pal::ink},
};
const std::vector<sPageLook> kDigitPage = {{pal::white, pal::cream, pal::ink}};
const std::vector<sPageLook> kCostPage = {{shade(pal::gold, 1.35f), pal::gold, pal::ink}};

const sFontDef kFonts[] = {
    {"costSmall", "DejaVuSansCondensed-Bold.ttf", 13, 1.0f, kCostPage},
    {"menuSmall", "DejaVuSans-Bold.ttf", 14, 1.0f, kStatePages},
    {"menu2", "DejaVuSans-Bold.ttf", 18, 1.5f, kStatePages},
    {"digits", "DejaVuSansCondensed-Bold.ttf", 20, 1.5f, kDigitPage},
    {"big", "DejaVuSans-Bold.ttf", 30, 2.0f, kStatePages},
};

// The space (blank; the engine advances spaces by its own rule), printable ASCII and the printable
// Latin-1 upper half: 191 glyphs.
std::vector<int> charset() {
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c) codes.push_back(c);
    for (int c = 160; c <= 255; ++c) codes.push_back(c);
    return codes;
}

struct sCell {
    int mCode, mX, mWidth, mOffset, mKerning;
    cMask mGlyph;  // the glyph's coverage in cell coordinates
};

bool makeFont(const sFontDef& def, const std::string& root, std::string& list) {
    cGlyphFace face;
    if (!face.Open(glyphFontPath(def.mFace), def.mPixelSize)) {
        std::fprintf(stderr, "fontmaker: cannot open %s\n", def.mFace);
        return false;
    }
    const int pad = static_cast<int>(std::ceil(def.mOutline)) + 1;
    const int baseline = pad + face.Ascender();
    const int height = face.Ascender() + face.Descender() + 2 * pad + 1;  // + 1 for the shadow
    std::vector<sCell> cells;
    int x = 0;
    for (int code : charset()) {
        sGlyph g = face.Render(static_cast<uint32_t>(code));
        sCell cell{code, x, 0, 0, 0, cMask()};
        if (g.mWidth == 0) {
            cell.mWidth = std::min(g.mAdvance, 63);  // a blank glyph (space, no-break space)
            cell.mGlyph = cMask(cell.mWidth, height);
        } else {
            cell.mWidth = std::min(g.mWidth + 2 * pad + 1, 63);
            cell.mOffset = std::clamp(g.mLeft - pad, -15, 15);
            cell.mGlyph = cMask(cell.mWidth, height);
            int left = g.mLeft - pad - cell.mOffset;  // what the offset clamp could not absorb
            for (int gy = 0; gy < g.mHeight; ++gy)
                for (int gx = 0; gx < g.mWidth; ++gx)
                    cell.mGlyph.Max(pad + left + gx, baseline - g.mTop + gy,
                                    g.mCoverage[static_cast<size_t>(gy) * g.mWidth + gx] / 255.0f);
        }
        cell.mKerning = std::clamp(g.mAdvance - cell.mWidth - cell.mOffset, -15, 15);
        x += cell.mWidth + 1;  // one clear column between glyphs, so scaled text does not bleed
        cells.push_back(std::move(cell));
    }
    const int pages = static_cast<int>(def.mPages.size());
    cCanvas image(x, height * pages);
    for (int p = 0; p < pages; ++p) {
        const sPageLook& look = def.mPages[p];
        const float top = static_cast<float>(p * height + pad);
        sPaint fill = sPaint::Vertical(top + 1, look.mTop, top + face.Ascender(), look.mBottom);
        for (const sCell& cell : cells) {
            cMask glyph = cell.mGlyph.Moved(cell.mX, p * height);
            cMask outline = glyph.Dilated(def.mOutline);
            outline.Moved(1, 1).PaintOnto(image, pal::shadow);
            outline.PaintOnto(image, look.mOutline);
            glyph.PaintOnto(image, fill);
        }
    }
    std::string base = root + "/data/font/" + def.mName;
    if (!writeTGA32(base + ".tga", image.Width(), image.Height(), image.BGRA())) return false;
    std::ostringstream fh;
    fh << face.Render(' ').mAdvance << ' ' << height << ' ' << cells.size() << '\n';
    for (const sCell& c : cells)
        fh << c.mCode << ' ' << c.mX << " 0 " << c.mOffset << ' ' << c.mWidth << ' ' << c.mKerning << '\n';
    std::ofstream out(base + ".fh", std::ios::binary | std::ios::trunc);
    out << fh.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "fontmaker: cannot write %s.fh\n", def.mName);
        return false;
    }
    list += "data/font/" + std::string(def.mName) + ".tga\ndata/font/" + def.mName + ".fh\n";
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontmaker OUTPUT_ROOT STAMP_FILE\n");
        return 2;
    }
    std::string list;
    for (const sFontDef& def : kFonts)
        if (!makeFont(def, argv[1], list)) return 1;
    makeParentDirs(argv[2]);
    std::ofstream(argv[2], std::ios::binary) << list;
    return 0;
}
