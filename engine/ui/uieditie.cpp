/*
 * Edits a zero-terminated text of 16-bit characters in response to keys and typed characters.
 * Erasing works in place, while OnChar builds the longer text in a copy and keeps it only if it
 * fits both the length limit and the widget's width. The key and character handlers return 1 when
 * they used the input and 0 when they did not; Enter is reported through Notify on its release.
 */
#include "engine/ui/uieditie.h"

#include "engine/core/strutil.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"

#include <cmath>

// mCursor may lie outside the text, since SetValue does not look at the length. For a text of 5
// characters, 1024 reads as 5 and -1 as 0.
int UIEditIE::Cursor() const
{
    const int len = u16len(mText);
    return mCursor < 0 ? 0 : mCursor > len ? len : mCursor;
}

void UIEditIE::Erase(int at)
{
    const int len = u16len(mText);
    // The last step copies the terminator down, so the text needs no separate ending.
    for (int i = at; i < len; ++i)
        mText[i] = mText[i + 1];
}

int UIEditIE::OnKeyDown(int key, int)
{
    cUIDispatch dispatch;
    const int len = u16len(mText);
    const int cursor = Cursor();
    switch (key) {
    case UI_KEY_BACKSPACE:
        if (cursor == 0)
            return 0;
        Erase(cursor - 1);
        mCursor = cursor - 1;
        return 1;
    case UI_KEY_END: mCursor = len; return 1;
    case UI_KEY_HOME: mCursor = 0; return 1;
    case UI_KEY_LEFT: mCursor = cursor > 0 ? cursor - 1 : 0; return 1;
    case UI_KEY_RIGHT: mCursor = cursor < len ? cursor + 1 : len; return 1;
    case UI_KEY_DELETE:
        // The clamped position is stored even when there is nothing to erase.
        mCursor = cursor;
        if (cursor >= len)
            return 0;
        Erase(cursor);
        return 1;
    default: return 0;
    }
}

int UIEditIE::OnKeyUp(int key, int)
{
    cUIDispatch dispatch;
    if (key != UI_KEY_ENTER)
        return 0;
    Notify(this);
    return 1;
}

int UIEditIE::OnChar(int character, int)
{
    cUIDispatch dispatch;
    if (character < 32 || character > 255)
        return 0;
    const char16_t glyph[2] = {static_cast<char16_t>(character), 0};
    // A character without width in this font would be invisible in the text, so it is refused.
    if (grTextWidthW(mFont, glyph, 1) == 0)
        return 0;
    const int len = u16len(mText);
    // The limit includes the terminator: 10 allows 9 characters. The cap at UI_TEXT_SIZE also
    // keeps the writes to wider within its bounds.
    const int limit = mMaxLength < UI_TEXT_SIZE ? mMaxLength : UI_TEXT_SIZE;
    if (len >= limit - 1)
        return 0;
    const int cursor = Cursor();
    char16_t wider[UI_TEXT_SIZE];
    for (int i = 0; i < cursor; ++i)
        wider[i] = mText[i];
    wider[cursor] = glyph[0];
    // Running to i == len moves the terminator too. Typing c at cursor 2 of "abd" keeps "ab", adds
    // "c" and shifts "d" to index 3.
    for (int i = cursor; i <= len; ++i)
        wider[i + 1] = mText[i];
    if (grTextWidthW(mFont, wider, 0x0FFFFFFF) >= Width())
        return 0;
    SetText(wider);
    mCursor = cursor + 1;
    return 1;
}

int UIEditIE::OnCommand(int a, int b, int c)
{
    cUIDispatch dispatch;
    if (a == 0)
        mCursorColor = static_cast<uint32_t>(c);
    return UIWnd::OnCommand(a, b, c);
}

void UIEditIE::SetValue(float value)
{
    if (!(value >= 0.0f))
        value = 0.0f; // also NaN
    // The upper bound is tested before rounding, so lround does not see a value too large for its
    // result; 2.5 becomes 3.
    mCursor = value >= UI_EDIT_MAX_LENGTH ? UI_EDIT_MAX_LENGTH : static_cast<int>(std::lround(value));
}

int UIEditIE::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    UIWndButtonIE::Draw();
    DrawCaret();
    return 0;
}

void UIEditIE::DrawCaret()
{
    // Bit 512 of the elapsed time is clear during 0..511 and set during 512..1023.
    if (!mFont || (mState != UI_STATE_ACTIVE && mState != UI_STATE_PRESS) || !(mElapsed & 512))
        return;
    int left = mX + grTextWidthW(mFont, mText, Cursor());
    // Centred text starts after half of the free width: a field of 200 with a text of 80 moves the
    // caret 60 to the right.
    if (mXAlign == 0)
        left += (mXs - grTextWidthW(mFont, mText, 0x0FFFFFFF)) / 2;
    const int height = grFontHeight(mFont);
    grFillRect(left, mY + (mYs - height) / 2, left + UI_CARET_WIDTH, mY + (mYs + height) / 2, mCursorColor);
}
