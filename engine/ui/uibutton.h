#pragma once
// A button with an optional prompt: a hint widget, loaded from the section the "prompt" key names,
// shown only while the button is active or pressed. The prompt has no parent; the button owns it.

#include "engine/ui/uisprite.h"

class UIWndButtonIE;

constexpr int UI_PROMPT_DEPTH_MAX = 4; // a prompt may have a prompt; a cycle in the data stops here

class UIWndButtonPrompt : public UIWndSprite
{
public:
    ~UIWndButtonPrompt() override;

    void Load(const char* file, const char* section) override;
    void UpdatePrompt() override;
    int Draw() override;

    UIWndButtonIE* mPrompt = nullptr;

protected:
    void DrawPrompt();
};
