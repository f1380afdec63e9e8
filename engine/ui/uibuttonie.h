#pragma once
// A stretchable three-sprite button: a left end, the state sprite stretched over the middle and a
// right end, per state (end sprites in slots 4..7 for the left, 8..11 for the right).

#include "engine/ui/uibutton.h"

constexpr int UI_SPRITE_LEFT = 4;
constexpr int UI_SPRITE_RIGHT = 8;

class UIWndButtonIE : public UIWndButtonPrompt
{
public:
    void Load(const char* file, const char* section) override;
    // Body, caption and prompt; children are not drawn (a kind that owns children draws them).
    int Draw() override;

protected:
    void LoadEnds(const char* file, const char* section);
    void DrawBody();
};
