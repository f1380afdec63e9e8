/*
 * Draws the caption as several lines, cut greedily: each line takes as many words as fit the
 * width. Draw calls WrapLines anew each time, so a changed text, font or width shows at once.
 * WrapLines measures with mFont, which Draw checks beforehand.
 */
#include "engine/ui/uitext.h"

#include "engine/core/strutil.h"
#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"

namespace {

int wordEnd(const char16_t* text, int from, int len)
{
    while (from < len && text[from] != u' ')
        ++from;
    return from;
}

} // namespace

std::vector<std::u16string> UITextStatic::WrapLines() const
{
    std::vector<std::u16string> lines;
    const int len = u16len(mText);
    const int width = Width();
    int start = 0;
    while (start < len) {
        int end = -1;      // end of the words kept on this line
        int next = len;    // where the next line starts
        for (int scan = start;;) {
            const int stop = wordEnd(mText, scan, len);
            // With 8 pixels a character and a width of 70, "aa bbb cccc" measures 48 up to "bbb"
            // and 88 up to "cccc", so end stays 6, next becomes 7 and "cccc" starts the second
            // line.
            if (grTextWidthW(mFont, mText + start, stop - start) > width) {
                // cut before this word, at the last space kept; a lone word stays whole
                if (end < 0)
                    end = stop;
                // Skips the space at the cut; after a final overlong word this is len + 1, which
                // still ends the outer loop.
                next = end + 1;
                break;
            }
            end = stop;
            if (stop >= len)
                break;
            scan = stop + 1;
        }
        lines.emplace_back(mText + start, mText + end);
        start = next;
    }
    return lines;
}

int UITextStatic::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawStateSprite();
    if (mText[0] && mFont) {
        const int height = grFontHeight(mFont);
        const std::vector<std::u16string> lines = WrapLines();
        for (size_t i = 0; i < lines.size(); ++i)
            grTextW(mFont, CaptionX(), mY + static_cast<int>(i) * height, lines[i].c_str(), TextStyle(), mXAlign,
                    0);
    }
    DrawChildren();
    return 0;
}
