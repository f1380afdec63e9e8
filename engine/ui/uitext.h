#pragma once
// A caption word-wrapped into the widget's width: lines break at spaces; a word wider than the
// widget stands alone on its line and overflows.

#include "engine/ui/uisprite.h"

#include <string>
#include <vector>

class UITextStatic : public UIWndSprite
{
public:
    int Draw() override;

    // The caption cut into lines for the current font and width (what Draw draws).
    std::vector<std::u16string> WrapLines() const;
};
