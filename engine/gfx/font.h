#pragma once
// Bitmap fonts: a sprite whose image holds every glyph, with a metrics file of the same name and
// the extension "fh". Pages of the same glyphs stacked in the image are picked by widget state.

#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int FONT_GLYPHS_8BIT = 256;
// Every code unit up to U+9FA5, the last CJK unified ideograph.
constexpr int FONT_GLYPHS_WIDE = 40870;

struct sGlyphPos {
    uint16_t mX = 0;
    uint16_t mY = 0;
};

// Metric word: bits 0-5 width, 6 offset sign, 7-10 offset, 11 kerning sign, 12-15 kerning.
uint16_t fontPackMetric(int width, int offset, int kerning);
inline int fontGlyphWidth(uint16_t m) { return m & 0x3F; }
inline int fontGlyphOffset(uint16_t m) { return (m & 0x40) ? -((m >> 7) & 0xF) : ((m >> 7) & 0xF); }
inline int fontGlyphKerning(uint16_t m) { return (m & 0x800) ? -(m >> 12) : (m >> 12); }

// A font keeps its space advance in mClipX2, its glyph height in mClipY2 and its page count in
// mFrames.
class CGraphFont : public CSpriteExt
{
public:
    CGraphFont() { mKind = SPRITE_KIND_FONT; }

    // Fills the glyph tables from the text of a metrics file, checked against the loaded image;
    // path names the file in the box about a bad height.
    void ReadMetrics(const char* data, size_t size, const std::string& path);
    // No glyphs, height 0: what a font without usable metrics draws (nothing).
    void MakeEmpty();

    int Height() const { return mClipY2; }
    int SpaceAdvance() const { return mClipX2; }
    // First image row of the page a widget state draws (0 disabled, 1 normal, 2 active, 3 pressed).
    int PageRow(int state) const;

    int32_t mGlyphCount = 0;
    std::vector<sGlyphPos> mGlyphPos;
    std::vector<uint16_t> mGlyphMetric;
};

// Null for a null or empty name; the registered font of that name with one more reference, else a
// new font from the image and its metrics file. Only fonts match: a sprite of the same image is
// another object.
CGraphFont* grLoadFont(const char* name, const char* maskPath = nullptr);
void grReleaseFont(CGraphFont* font);
int grFontHeight(const CGraphFont* font);
int grFontSpaceWidth(const CGraphFont* font);

// Sum of the advances of at most count characters (0x0FFFFFFF for all).
int grTextWidth(const CGraphFont* font, const char* text, int count);
int grTextWidthW(const CGraphFont* font, const char16_t* text, int count);

// Alignment: horizontal 0 centres on x, positive ends at x, negative starts at x; vertical 0
// centres on y, positive puts the bottom at y, negative the top.
void grText(CGraphFont* font, int x, int y, const char* text, int state, int hAlign, int vAlign);
void grTextW(CGraphFont* font, int x, int y, const char16_t* text, int state, int hAlign, int vAlign);
void grTextScaled(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char* text,
                  uint32_t colour, int state, int hAlign, int vAlign);
void grTextScaledW(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char16_t* text,
                   uint32_t colour, int state, int hAlign, int vAlign);
