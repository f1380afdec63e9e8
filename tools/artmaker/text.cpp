/*
 * A label's glyphs are first merged into one mask, which is then painted as shadow, outline and
 * fill. Measuring and drawing share the faces that faceFor keeps by file name and size.
 */
#include "text.h"

#include "mask.h"
#include "tools/fontmaker/glyphs.h"

#include <cmath>
#include <map>
#include <memory>

namespace {
const cGlyphFace* faceFor(const sTextStyle& st) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<cGlyphFace>> faces;
    auto& slot = faces[{st.mFace, st.mSize}];
    if (!slot) {
        slot = std::make_unique<cGlyphFace>();
        slot->Open(glyphFontPath(st.mFace), st.mSize);
    }
    return slot.get();
}
}  // namespace

int textWidth(const std::string& latin1, const sTextStyle& st) { return faceFor(st)->TextWidth(latin1); }

void drawText(cCanvas& c, float x, float y, const std::string& latin1, const sTextStyle& st) {
    const cGlyphFace* face = faceFor(st);
    int width = face->TextWidth(latin1);
    // From here pen is a whole pixel: centring a width of 41 on x 100 gives 79.5, rounded to 80.
    int pen = static_cast<int>(std::lround(st.mAlign < 0 ? x : st.mAlign == 0 ? x - width / 2.0f : x - width));
    int base = static_cast<int>(std::lround(y));
    int margin = static_cast<int>(std::ceil(st.mOutlineWidth)) + 2;
    int top = base - face->Ascender() - margin;
    cMask m(width + 2 * margin + st.mSize, face->Ascender() + face->Descender() + 2 * margin, pen - margin, top);
    for (unsigned char ch : latin1) {
        sGlyph g = face->Render(ch);
        for (int gy = 0; gy < g.mHeight; ++gy)
            for (int gx = 0; gx < g.mWidth; ++gx)
                m.Max(pen + g.mLeft + gx - m.X0(), base - g.mTop + gy - m.Y0(),
                      g.mCoverage[static_cast<size_t>(gy) * g.mWidth + gx] / 255.0f);
        pen += g.mAdvance;
    }
    // The whole text is outlined before any fill is painted, so one letter's outline can't cover
    // its neighbour's fill. The shadow goes first because the other layers lie over it.
    cMask outline = st.mOutlineWidth > 0 ? m.Dilated(st.mOutlineWidth) : m;
    if (st.mShadow) outline.Moved(1, 1).PaintOnto(c, pal::shadow);
    if (st.mOutlineWidth > 0) outline.PaintOnto(c, st.mOutline);
    m.PaintOnto(c, st.mFill);
}
