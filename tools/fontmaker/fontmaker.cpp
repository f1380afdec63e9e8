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
    // The engine advances a space by half the glyph height, about twice the face's own word gap:
    // the menu fonts are drawn wider, with a little tracking, so that half height reads as one gap.
    float mWidthScale;
    int mTracking;  // extra pixels after every glyph
    float mOutline;  // 0: none
    bool mShadow;
    std::vector<sPageLook> mPages;
};

// Widget states: 0 disabled, 1 normal, 2 active (hover), 3 pressed. Light letters for the orange
// buttons and the pictures; the disabled page stays light enough to read on the dark grey button.
const std::vector<sPageLook> kStatePages = {
    {shade(pal::gray, 1.4f), shade(pal::gray, 1.15f), pal::ink},
    {pal::white, pal::cream, pal::ink},
    {shade(pal::gold, 1.3f), pal::gold, pal::ink},
    {pal::gold, shade(pal::orange, 0.8f), pal::ink},
};
// Dark letters without an outline for text on the cream panels, the name pads and the name field.
const std::vector<sPageLook> kPanelPages = {
    {pal::grayDark, shade(pal::grayDark, 0.8f), pal::ink},
    {shade(pal::blueDark, 1.1f), pal::ink, pal::ink},
    {shade(pal::redDark, 1.1f), shade(pal::redDark, 0.8f), pal::ink},
    {pal::redDark, shade(pal::redDark, 0.65f), pal::ink},
};
const std::vector<sPageLook> kDigitPage = {{pal::white, pal::cream, pal::ink}};
const std::vector<sPageLook> kCostPage = {{shade(pal::gold, 1.35f), pal::gold, pal::ink}};
// Near-black letters for the score table on its cream frame: one page.
const std::vector<sPageLook> kTablePage = {{shade(pal::ink, 1.1f), pal::ink, pal::ink}};
// Plain white coverage for text the game tints itself (the comics captions multiply it dark).
const std::vector<sPageLook> kWhitePage = {{pal::white, pal::white, pal::white}};

const sFontDef kFonts[] = {
    {"costSmall", "DejaVuSansCondensed-Bold.ttf", 13, 1.0f, 0, 1.0f, true, kCostPage},
    {"menuSmall", "DejaVuSans-Bold.ttf", 14, 1.3f, 1, 1.0f, true, kStatePages},
    {"menu2", "DejaVuSans-Bold.ttf", 18, 1.3f, 1, 1.5f, true, kStatePages},
    {"menu2Panel", "DejaVuSans-Bold.ttf", 18, 1.3f, 1, 0.0f, false, kPanelPages},
    {"digits", "DejaVuSansCondensed-Bold.ttf", 20, 1.0f, 0, 1.5f, true, kDigitPage},
    {"big", "DejaVuSans-Bold.ttf", 30, 1.3f, 1, 2.0f, true, kStatePages},
    {"font_loading", "DejaVuSans-Bold.ttf", 17, 1.2f, 1, 0.0f, false, kWhitePage},
    {"statistic_font", "DejaVuSans-Bold.ttf", 20, 1.2f, 1, 0.0f, false, kTablePage},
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

// Room for the outline all round and the shadow below and to the right.
struct sMargins {
    int mPad, mShadow;
};

// The cells of every glyph, one row high: the row fits the ink of the whole set (not the face's
// line spacing, which would widen the space advance for nothing).
std::vector<sCell> layoutCells(const cGlyphFace& face, const sFontDef& def, const sMargins& m, int& height) {
    const std::vector<int> codes = charset();
    std::vector<sGlyph> glyphs;
    int above = 0, below = 0;
    for (int code : codes) {
        glyphs.push_back(face.Render(static_cast<uint32_t>(code)));
        const sGlyph& g = glyphs.back();
        if (g.mWidth == 0) continue;
        above = std::max(above, g.mTop);
        below = std::max(below, g.mHeight - g.mTop);
    }
    const int baseline = m.mPad + above;
    height = baseline + below + m.mPad + m.mShadow;
    std::vector<sCell> cells;
    int x = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const sGlyph& g = glyphs[i];
        sCell cell{codes[i], x, 0, 0, 0, cMask()};
        if (g.mWidth == 0) {
            cell.mWidth = std::min(g.mAdvance, 63);  // a blank glyph (space, no-break space)
            cell.mGlyph = cMask(cell.mWidth, height);
        } else {
            cell.mWidth = std::min(g.mWidth + 2 * m.mPad + m.mShadow, 63);
            cell.mOffset = std::clamp(g.mLeft - m.mPad, -15, 15);
            cell.mGlyph = cMask(cell.mWidth, height);
            int left = g.mLeft - m.mPad - cell.mOffset;  // what the offset clamp could not absorb
            for (int gy = 0; gy < g.mHeight; ++gy)
                for (int gx = 0; gx < g.mWidth; ++gx)
                    cell.mGlyph.Max(m.mPad + left + gx, baseline - g.mTop + gy,
                                    g.mCoverage[static_cast<size_t>(gy) * g.mWidth + gx] / 255.0f);
        }
        cell.mKerning = std::clamp(g.mAdvance + def.mTracking - cell.mWidth - cell.mOffset, -15, 15);
        x += cell.mWidth + 1;  // one clear column between glyphs, so scaled text does not bleed
        cells.push_back(std::move(cell));
    }
    return cells;
}

void paintPages(cCanvas& image, const std::vector<sCell>& cells, const sFontDef& def, const sMargins& m, int height,
                int letterHeight) {
    for (size_t p = 0; p < def.mPages.size(); ++p) {
        const sPageLook& look = def.mPages[p];
        const int row = static_cast<int>(p) * height;
        const float top = static_cast<float>(row + m.mPad);
        sPaint fill = sPaint::Vertical(top + 1, look.mTop, top + letterHeight, look.mBottom);
        for (const sCell& cell : cells) {
            cMask glyph = cell.mGlyph.Moved(cell.mX, row);
            if (def.mOutline > 0) {
                cMask outline = glyph.Dilated(def.mOutline);
                if (def.mShadow) outline.Moved(1, 1).PaintOnto(image, pal::shadow);
                outline.PaintOnto(image, look.mOutline);
            }
            glyph.PaintOnto(image, fill);
        }
    }
}

bool makeFont(const sFontDef& def, const std::string& root, std::string& list) {
    cGlyphFace face;
    const int across = static_cast<int>(std::lround(def.mPixelSize * def.mWidthScale));
    if (!face.Open(glyphFontPath(def.mFace), def.mPixelSize, across)) {
        std::fprintf(stderr, "fontmaker: cannot open %s\n", def.mFace);
        return false;
    }
    const sMargins margins{static_cast<int>(std::ceil(def.mOutline)), def.mShadow ? 1 : 0};
    int height = 0;
    const std::vector<sCell> cells = layoutCells(face, def, margins, height);
    const sCell& last = cells.back();
    cCanvas image(last.mX + last.mWidth + 1, height * static_cast<int>(def.mPages.size()));
    paintPages(image, cells, def, margins, height, face.Ascender());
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
