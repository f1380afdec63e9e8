#pragma once
// Glyph coverage from a TrueType face through FreeType: the font maker builds bitmap fonts from it,
// the art maker draws text labels with it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sGlyph {
    int mWidth = 0;    // coverage bitmap size in pixels
    int mHeight = 0;
    int mLeft = 0;     // bitmap origin relative to the pen (x right)
    int mTop = 0;      // and to the baseline (y up)
    int mAdvance = 0;  // pen advance in whole pixels
    std::vector<uint8_t> mCoverage;  // mWidth x mHeight, row by row, top row first
};

class cGlyphFace {
public:
    cGlyphFace();
    ~cGlyphFace();
    cGlyphFace(const cGlyphFace&) = delete;
    cGlyphFace& operator=(const cGlyphFace&) = delete;

    // Opens the face file and sets its size in pixels per em, pixelWidth across (0: the same, else
    // the glyphs are stretched sideways); false when the file is unusable.
    bool Open(const std::string& path, int pixelSize, int pixelWidth = 0);
    // Renders one character code (Unicode; Latin-1 codes are the same); an unknown code gives an
    // empty glyph with the face's missing-glyph advance.
    sGlyph Render(uint32_t code) const;
    int Ascender() const;   // pixels above the baseline
    int Descender() const;  // pixels below the baseline (positive)
    // Advance of a Latin-1 text in whole pixels, as Render's advances add up.
    int TextWidth(const std::string& latin1) const;

private:
    struct sImpl;
    std::unique_ptr<sImpl> mImpl;
};

// The folder holding the Debian DejaVu fonts, as found by the build.
const char* glyphFontDir();
// glyphFontDir() + "/" + file.
std::string glyphFontPath(const std::string& file);
