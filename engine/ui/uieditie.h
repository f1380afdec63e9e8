#pragma once
// A one-line text field drawn as a stretchable three-sprite button; its caption is the text. The
// cursor is a character index, kept within the text at every use; the caret blinks 512 ms on,
// 512 ms off while the field is active or pressed.

#include "engine/ui/uibuttonie.h"

#include <cstdint>

constexpr int UI_EDIT_MAX_LENGTH = 1024;
constexpr int UI_CARET_WIDTH = 3;

class UIEditIE : public UIWndButtonIE
{
public:
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnChar(int character, int flags) override;
    int OnCommand(int a, int b, int c) override;
    int Draw() override;
    // The cursor: the value rounded, at most 1024.
    void SetValue(float value) override;

    // The cursor within 0..text length.
    int Cursor() const;

    int mCursor = 0;
    int mMaxLength = UI_EDIT_MAX_LENGTH;
    uint32_t mCursorColor = 0xFFFFFFFF;

private:
    void Erase(int at);
    void DrawCaret();
};
