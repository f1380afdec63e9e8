/*
 * Loads bitmap fonts and draws aligned text from their images, plain or scaled and tinted. Loading
 * brings in the image first, because the metrics text is then checked against its size while the
 * two glyph tables, indexed by character code, are filled. Measuring and drawing follow the same
 * rule for each character: codes below 33 move by the space advance, codes past the tables are
 * passed over, and the rest move by offset, width and kerning. Templates serve 8-bit and 16-bit
 * text alike, and the public draw calls tell an installed listener before they draw.
 */
#include "engine/gfx/font.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/gfx/blit_run.h"
#include "engine/gfx/drawlistener.h"
#include "engine/gfx/spriteregistry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Numbers of a metrics file: anything between them is skipped; a number ends at the first
// character that is not a digit, '.' or '-', and only its leading integer counts (12.7 reads 12).
class cMetricsScanner
{
public:
    cMetricsScanner(const char* data, size_t size) : mPos(data), mEnd(data + size) {}

    // Leaves value untouched when no number is left, so a caller's default survives. A '-' with no
    // digit after it counts as a number and reads 0.
    bool Next(int& value)
    {
        while (mPos < mEnd && !isDigit(*mPos) && *mPos != '-')
            ++mPos;
        if (mPos == mEnd)
            return false;
        const char* p = mPos;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        long long n = 0;
        // The cap is applied at every digit, so a long run of digits stops at INT_MAX instead of
        // overflowing.
        for (; p < mEnd && isDigit(*p); ++p)
            n = std::min<long long>(n * 10 + (*p - '0'), INT_MAX);
        value = static_cast<int>(negative ? -n : n);
        // Passes the whole run, not just the part that was read: "3-4" gives 3 and the 4 is lost.
        while (mPos < mEnd && (isDigit(*mPos) || *mPos == '.' || *mPos == '-'))
            ++mPos;
        return true;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const char* mPos;
    const char* mEnd;
};

// The image's name with the extension "fh"; the buffer has room for an appended ".fh".
std::string metricsPath(const std::string& image)
{
    std::vector<char> path(image.size() + 4);
    pathSetExt(image.c_str(), "fh", path.data(), path.size());
    return path.data();
}

// Goes through the unsigned type of the same width, so a char holding byte 0xE9 gives index 233
// even where char is signed, not a huge number past the table.
template <class Char> unsigned unit(Char c) { return static_cast<std::make_unsigned_t<Char>>(c); }

// The alignment in both draw functions relies on this sum, so a change to how a character advances
// must be made here and in their loops together.
template <class Char> int textWidth(const CGraphFont* font, const Char* text, int count)
{
    if (!font || !text)
        return 0;
    int width = 0;
    for (int i = 0; i < count && text[i] != 0; ++i)
    {
        const unsigned c = unit(text[i]);
        // Tabs and line breaks fall here too and count as one space; text stays on one line.
        if (c < 33)
            width += font->SpaceAdvance();
        else if (c < static_cast<unsigned>(font->mGlyphCount))
        {
            const uint16_t m = font->mGlyphMetric[c];
            width += fontGlyphWidth(m) + fontGlyphOffset(m) + fontGlyphKerning(m);
        }
    }
    return width;
}

// Moves x and y from the anchor to the top left corner of the text, then walks x along it. The
// height is the same for every glyph, so y stays fixed in the loop.
template <class Char>
void drawText(CGraphFont* font, int x, int y, const Char* text, int state, int hAlign, int vAlign)
{
    if (!font || !text)
        return;
    if (state == 3)
        y += 1;  // pressed text moves down
    const int width = textWidth(font, text, INT_MAX);
    if (hAlign == 0)
        x += -(width / 2);
    else if (hAlign > 0)
        x -= width;
    const int h = font->Height();
    if (vAlign == 0)
        y += -(h / 2);
    else if (vAlign > 0)
        y -= h;
    // Glyph positions are relative to the first page; adding this row picks the same glyph on the
    // page for the state.
    const int pageRow = font->PageRow(state);
    cBlitRun glyphs(GR_MODE_COPY, font, GR_COLOR_WHITE, 0);
    for (const Char* p = text; *p != 0; ++p)
    {
        const unsigned c = unit(*p);
        if (c < 33)
        {
            x += font->SpaceAdvance();
            continue;
        }
        if (c >= static_cast<unsigned>(font->mGlyphCount))
            continue;
        const uint16_t m = font->mGlyphMetric[c];
        const sGlyphPos g = font->mGlyphPos[c];
        const int offset = fontGlyphOffset(m), w = fontGlyphWidth(m);
        glyphs.Draw(x + offset, y, w, h, g.mX, pageRow + g.mY);
        // The offset moves both the glyph and everything after it, so the total step equals the
        // one textWidth adds.
        x += offset + w + fontGlyphKerning(m);
    }
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(float f) { return static_cast<int>(std::nearbyint(f)); }

// Keeps the pen as a float and rounds only what is handed to each draw, so rounding errors don't
// add up along the text. With sx 0.5 and glyphs advancing 5, the pen goes 0, 2.5, 5 and the glyphs
// land at 0, 2 and 5.
template <class Char>
void drawTextScaled(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const Char* text,
                    uint32_t colour, int state, int hAlign, int vAlign)
{
    if (!font || !text || sx == 0.0f || sy == 0.0f)
        return;
    float pen = static_cast<float>(x);
    const float width = static_cast<float>(textWidth(font, text, INT_MAX));
    if (hAlign == 0)
        pen = static_cast<float>(x) - sx * width * 0.5f;
    else if (hAlign > 0)
        pen = static_cast<float>(x) - sx * width;
    const int h = font->Height();
    const int hs = roundEven(sy * static_cast<float>(h));
    if (state == 3)
        y += 1;
    // Division truncates toward zero, so a scaled height of 15 moves the text up by 7, as in the
    // unscaled case.
    if (vAlign == 0)
        y += hs / -2;
    else if (vAlign > 0)
        y -= hs;
    const int pageRow = font->PageRow(state);
    for (const Char* p = text; *p != 0; ++p)
    {
        const unsigned c = unit(*p);
        if (c < 33)
        {
            pen += sx * static_cast<float>(font->SpaceAdvance());
            continue;
        }
        if (c >= static_cast<unsigned>(font->mGlyphCount))
            continue;
        const uint16_t m = font->mGlyphMetric[c];
        const sGlyphPos g = font->mGlyphPos[c];
        const float j = sx * static_cast<float>(fontGlyphOffset(m));
        const float k = sx * static_cast<float>(fontGlyphWidth(m));
        grDrawColor(mode, roundEven(pen + j), y, roundEven(k), hs, font, g.mX, pageRow + g.mY, fontGlyphWidth(m), h,
                    colour, 0);
        pen += j + k + sx * static_cast<float>(fontGlyphKerning(m));
    }
}

} // namespace

// Offset and kerning keep their sign in a separate bit and saturate at 15; a width of 70 becomes
// 63. Width 10, offset -2 and kerning 1 pack to 10 + 64 + 256 + 4096 = 0x114A.
uint16_t fontPackMetric(int width, int offset, int kerning)
{
    const unsigned w = std::min<unsigned>(static_cast<uint16_t>(width), 63);
    // Widened before abs, because the absolute value of INT_MIN does not fit an int.
    const unsigned o = static_cast<unsigned>(std::min(std::abs(static_cast<long long>(offset)), 15LL));
    const unsigned k = static_cast<unsigned>(std::min(std::abs(static_cast<long long>(kerning)), 15LL));
    return static_cast<uint16_t>(w | (offset < 0 ? 1u : 0u) << 6 | o << 7 | (kerning < 0 ? 1u : 0u) << 11 | k << 12);
}

// Gives the tables their full 8-bit size, so lookups by character stay in range; a zero metric has
// no width and no advance.
void CGraphFont::MakeEmpty()
{
    mGlyphCount = FONT_GLYPHS_8BIT;
    mGlyphPos.assign(FONT_GLYPHS_8BIT, sGlyphPos{});
    mGlyphMetric.assign(FONT_GLYPHS_8BIT, 0);
    mClipX2 = 0;
    mClipY2 = 0;
    mFrames = 1;
}

// Starts from the empty font, so each early return leaves a usable one. The text holds a
// three-number header, the last being the record count, then six numbers per record.
void CGraphFont::ReadMetrics(const char* data, size_t size, const std::string& path)
{
    MakeEmpty();
    cMetricsScanner in(data, size);
    int space = 0, height = 0, records = 0;
    if (!in.Next(space) || !in.Next(height))
        return;
    if (height <= 0)
    {
        sysMessageBox(path.c_str(), "Error : font height must be positive", MSGBOX_ERROR);
        return;
    }
    // The height is stored in 16 signed bits, so it is capped before the page count is worked out
    // from it.
    height = std::min(height, static_cast<int>(INT16_MAX));
    const int imageWidth = mWidth, imageHeight = mHeight;
    mClipY2 = static_cast<int16_t>(height);
    // An image 64 rows high with glyph height 16 has 4 pages; an image shorter than one glyph
    // still counts as one.
    mFrames = static_cast<uint16_t>(std::clamp(imageHeight / height, 1, 0xFFFF));
    // Up to 256 records keep the 8-bit tables, and more switch to the wide ones. A missing count
    // leaves records at 0, giving a font with a height but no glyphs.
    if (in.Next(records) && records > FONT_GLYPHS_8BIT)
    {
        mGlyphCount = FONT_GLYPHS_WIDE;
        mGlyphPos.assign(FONT_GLYPHS_WIDE, sGlyphPos{});
        mGlyphMetric.assign(FONT_GLYPHS_WIDE, 0);
    }
    for (int r = 0; r < records; ++r)
    {
        int f[6];
        // A record cut short ends the reading; the complete ones before it stay.
        if (!(in.Next(f[0]) && in.Next(f[1]) && in.Next(f[2]) && in.Next(f[3]) && in.Next(f[4]) && in.Next(f[5])))
            break;
        const int index = f[0];
        if (index < 0 || index >= mGlyphCount)
        {
            logPrintf("Font %s: glyph index %d outside 0..%d skipped\n", path.c_str(), index, mGlyphCount - 1);
            continue;
        }
        sGlyphPos pos{static_cast<uint16_t>(f[1]), static_cast<uint16_t>(f[2])};
        // The record's order is index, x, y, offset, width, kerning, so width and offset change
        // places here.
        uint16_t metric = fontPackMetric(f[4], f[3], f[5]);
        // A glyph reaching out of the image is emptied, also when an earlier record filled it.
        if (pos.mX + fontGlyphWidth(metric) > imageWidth || pos.mY + height > imageHeight)
        {
            pos = sGlyphPos{};
            metric = 0;
        }
        mGlyphPos[index] = pos;
        mGlyphMetric[index] = metric;
    }
    // Spaces advance by half the glyph height: 17 gives 8.
    mClipX2 = static_cast<int16_t>(height / 2);
}

// With two pages, states 0 and 1 share the first and 2 and 3 the second. With three, states 0 and
// 1 share the first, so state 3 at height 16 gives page 2, row 32. With four or more the state is
// the page.
int CGraphFont::PageRow(int state) const
{
    int page = state;
    if (mFrames == 1)
        page = 0;
    else if (mFrames == 2)
        page = state > 1 ? 1 : 0;
    else if (mFrames == 3)
        page = state >= 1 ? state - 1 : state;
    return page * Height();
}

CGraphFont* grLoadFont(const char* name, const char* maskPath)
{
    if (!name || !*name)
        return nullptr;
    cSpriteRegistry& registry = grSpriteRegistry();
    // The downcast relies on the kind given to Find: a sprite registered under the same name must
    // not match.
    if (CSpriteExt* found = registry.Find(name, SPRITE_KIND_FONT))
        return static_cast<CGraphFont*>(grSpriteAddRef(found));
    CGraphFont* font = new CGraphFont;
    // Load takes no arguments, so the names and the mask path are set before it is called.
    registry.Add(font);
    font->mKeyName = name;
    font->mFileName = name;
    font->mMaskPath = maskPath && *maskPath ? std::string(maskPath) : grDefaultMaskPath(name);
    font->Load();
    // A missing image is reported but the font is still returned, already registered.
    if (!font->mPixels && !font->mSurface)
        sysMessageBox("Font not found!", name, MSGBOX_ERROR);
    const std::string path = metricsPath(font->mFileName);
    char* data = nullptr;
    const int size = fileLoad(path.c_str(), &data);
    // Must come after Load, since ReadMetrics compares glyphs with the image size. It keeps only
    // numbers from the text, so the buffer can be freed straight after.
    if (data)
        font->ReadMetrics(data, static_cast<size_t>(size), path);
    else
        font->MakeEmpty();
    memFree(data);
    return font;
}

void grReleaseFont(CGraphFont* font) { grReleaseSprite(font); }

int grFontHeight(const CGraphFont* font) { return font ? font->Height() : 0; }

int grFontSpaceWidth(const CGraphFont* font) { return font ? font->SpaceAdvance() : 0; }

// A null font or text measures 0, as does a count of 0 or less.
int grTextWidth(const CGraphFont* font, const char* text, int count) { return textWidth(font, text, count); }

int grTextWidthW(const CGraphFont* font, const char16_t* text, int count) { return textWidth(font, text, count); }

// The listener gets the anchor as passed, before alignment and the pressed shift.
void grText(CGraphFont* font, int x, int y, const char* text, int state, int hAlign, int vAlign)
{
    if (gb_DrawListener) grNotifyText(font, x, y, text, state, hAlign, vAlign);
    drawText(font, x, y, text, state, hAlign, vAlign);
}

void grTextW(CGraphFont* font, int x, int y, const char16_t* text, int state, int hAlign, int vAlign)
{
    if (gb_DrawListener) grNotifyText(font, x, y, text, state, hAlign, vAlign);
    drawText(font, x, y, text, state, hAlign, vAlign);
}

void grTextScaled(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char* text,
                  uint32_t colour, int state, int hAlign, int vAlign)
{
    if (gb_DrawListener) grNotifyText(mode, font, x, y, sx, sy, text, colour, state, hAlign, vAlign);
    drawTextScaled(mode, font, x, y, sx, sy, text, colour, state, hAlign, vAlign);
}

void grTextScaledW(sMaterial mode, CGraphFont* font, int x, int y, float sx, float sy, const char16_t* text,
                   uint32_t colour, int state, int hAlign, int vAlign)
{
    if (gb_DrawListener) grNotifyText(mode, font, x, y, sx, sy, text, colour, state, hAlign, vAlign);
    drawTextScaled(mode, font, x, y, sx, sy, text, colour, state, hAlign, vAlign);
}
