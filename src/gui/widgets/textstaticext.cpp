/*
 * Breaks a text into lines that fit a width and draws them from the top of the widget, over its
 * sprite and under its children. The wrapping is done anew in each visible draw that has text and
 * a font, so a changed text or width needs no other call.
 */
#include "gui/widgets/textstaticext.h"

#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"

namespace {

int widthOf(const CGraphFont* font, const std::u16string& line)
{
    return grTextWidthW(font, line.c_str(), static_cast<int>(line.size()));
}

} // namespace

std::vector<std::u16string> wrapTextLines(const CGraphFont* font, const char16_t* text, int width)
{
    std::vector<std::u16string> lines;
    if (!text)
        return lines;
    const std::u16string all(text);
    size_t start = 0;
    while (start < all.size()) {
        // The line ends at lineEnd (exclusive); -1 while no break has been found.
        size_t lineEnd = std::u16string::npos;
        size_t pos = start;
        for (;;) {
            size_t wordEnd = all.find(u' ', pos);
            if (wordEnd == std::u16string::npos)
                wordEnd = all.size();
            // Measures the whole line so far, spaces included. At 10 pixels a character and width
            // 80, "one two" takes 70 and fits, "one two three" takes 130, so the line ends at 7
            // and the next starts at 8.
            if (widthOf(font, all.substr(start, wordEnd - start)) > width) {
                if (lineEnd == std::u16string::npos)
                    lineEnd = wordEnd; // a first word wider than the width stands alone
                break;
            }
            lineEnd = wordEnd;
            if (wordEnd >= all.size())
                break;
            pos = wordEnd + 1;
        }
        lines.push_back(all.substr(start, lineEnd - start));
        // On the last line this lands past the end of the text, which ends the loop without an
        // empty extra line.
        start = lineEnd + 1; // past the break character
    }
    return lines;
}

int UITextStaticExt::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawStateSprite();
    if (mText[0] && mFont) {
        const int alpha = mAlpha > 255 ? 255 : (mAlpha < 0 ? 0 : mAlpha);
        const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFFu;
        // A negative alignment draws from the left edge, the others from the middle of the widget.
        const int x = mXAlign < 0 ? mX : mX + Width() / 2;
        int y = mY;
        for (const std::u16string& line : wrapTextLines(mFont, mText, Width())) {
            grTextScaledW(GR_MODE_ALPHA, mFont, x, y, 1.0f, 1.0f, line.c_str(), colour, TextStyle(), mXAlign, -1);
            y += grFontHeight(mFont);
        }
    }
    DrawChildren();
    return 0;
}
