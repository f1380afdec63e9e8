#pragma once
// A goal's caption: plain text, or, while highlighted, text tinted by a grey level (the goals
// window pulses it).

#include "engine/gfx/blit.h"
#include "engine/ui/uitext.h"

constexpr uint32_t GOAL_TEXT_MODE_PLAIN = GR_MODE_COPY;
constexpr uint32_t GOAL_TEXT_MODE_TINT = 0x1E010404;

class UIGoalText : public UITextStatic
{
public:
    // a: highlight on (non-zero) or off; b: the level kept while on. Result 0.
    int OnCommand(int a, int b, int c) override;
    int Draw() override;

    // The colour the text is drawn with now.
    uint32_t TextColor() const;

    bool mHighlighted = false;
    int mLevel = 0;
};
