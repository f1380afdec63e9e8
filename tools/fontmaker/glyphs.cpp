/*
 * Holds one FreeType library and at most one face, and copies each rendered glyph into a buffer of
 * its own. Open has to succeed before the other methods give useful results; with no face, glyphs
 * are empty and metrics are zero.
 */
#include "glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#ifndef QUARTER_FONT_DIR
#define QUARTER_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

struct cGlyphFace::sImpl {
    FT_Library mLib = nullptr;
    FT_Face mFace = nullptr;
};

cGlyphFace::cGlyphFace() : mImpl(std::make_unique<sImpl>()) {}

// The face goes first: closing the library also destroys its faces, so the reverse order would
// release the face twice.
cGlyphFace::~cGlyphFace() {
    if (mImpl->mFace) FT_Done_Face(mImpl->mFace);
    if (mImpl->mLib) FT_Done_FreeType(mImpl->mLib);
}

// Can be called again: the library is kept and the previous face is released.
bool cGlyphFace::Open(const std::string& path, int pixelSize, int pixelWidth) {
    if (!mImpl->mLib && FT_Init_FreeType(&mImpl->mLib) != 0) return false;
    if (mImpl->mFace) {
        FT_Done_Face(mImpl->mFace);
        mImpl->mFace = nullptr;
    }
    if (FT_New_Face(mImpl->mLib, path.c_str(), 0, &mImpl->mFace) != 0) return false;
    return FT_Set_Pixel_Sizes(mImpl->mFace, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelSize)) == 0;
}

sGlyph cGlyphFace::Render(uint32_t code) const {
    sGlyph g;
    FT_Face face = mImpl->mFace;
    if (!face) return g;
    FT_UInt index = FT_Get_Char_Index(face, code);
    // Hinting off: the same outlines give the same pixels whatever the FreeType build prefers.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.mWidth = static_cast<int>(bm.width);
    g.mHeight = static_cast<int>(bm.rows);
    g.mLeft = slot->bitmap_left;
    g.mTop = slot->bitmap_top;
    // FreeType advances are in 1/64 pixel, so 605 is 9.45 and becomes 9.
    g.mAdvance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    g.mCoverage.resize(static_cast<size_t>(g.mWidth) * g.mHeight);
    for (int y = 0; y < g.mHeight; ++y) {
        // Rows lie pitch bytes apart, which may differ from the width, so they are copied one by
        // one into a tightly packed buffer.
        const unsigned char* row = bm.buffer + y * bm.pitch;
        for (int x = 0; x < g.mWidth; ++x) g.mCoverage[static_cast<size_t>(y) * g.mWidth + x] = row[x];
    }
    return g;
}

int cGlyphFace::Ascender() const {
    return mImpl->mFace ? static_cast<int>(std::lround(mImpl->mFace->size->metrics.ascender / 64.0)) : 0;
}

int cGlyphFace::Descender() const {
    // FreeType gives the descender as negative below the baseline, hence the sign change.
    return mImpl->mFace ? static_cast<int>(std::lround(-mImpl->mFace->size->metrics.descender / 64.0)) : 0;
}

int cGlyphFace::TextWidth(const std::string& latin1) const {
    int w = 0;
    // The unsigned type keeps codes above 127 from turning negative.
    for (unsigned char c : latin1) w += Render(c).mAdvance;
    return w;
}

const char* glyphFontDir() { return QUARTER_FONT_DIR; }

std::string glyphFontPath(const std::string& file) { return std::string(glyphFontDir()) + "/" + file; }
