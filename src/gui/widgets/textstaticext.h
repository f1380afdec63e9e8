#pragma once
// Word-wrapped text over a sprite, drawn with the alpha of UIWndSpriteExt.

#include <string>
#include <vector>

#include "gui/widgets/wndspriteext.h"

class CGraphFont;

// The lines the text breaks into for width pixels: words end at a space or the end; a line ends at
// the last space that still fits, and a first word wider than the width stands alone.
std::vector<std::u16string> wrapTextLines(const CGraphFont* font, const char16_t* text, int width);

class UITextStaticExt : public UIWndSpriteExt
{
public:
    UITextStaticExt() = default;

    int Draw() override;
};
