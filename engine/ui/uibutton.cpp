/*
 * Loads, shows and deletes a button's hint widget, which is itself a button and may load a hint of
 * its own through the same Load. Draw puts the hint down first, so the button's sprite covers it
 * where they overlap.
 */
#include "engine/ui/uibutton.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/ui/uibuttonie.h"
#include "engine/ui/uidelete.h"

#include <string>

namespace {

int gb_PromptDepth = 0;

} // namespace

UIWndButtonPrompt::~UIWndButtonPrompt()
{
    delete mPrompt;
    mPrompt = nullptr;
}

void UIWndButtonPrompt::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    // A second Load replaces the hint. The pointer is cleared because the early return below would
    // otherwise leave it pointing at a deleted widget.
    delete mPrompt;
    mPrompt = nullptr;
    const std::string prompt = iniGetString(file, section, "prompt");
    if (prompt.empty() || !ASSERT(gb_PromptDepth < UI_PROMPT_DEPTH_MAX))
        return;
    // Counts the prompts being loaded inside each other right now, not those that exist.
    ++gb_PromptDepth;
    mPrompt = new UIWndButtonIE;
    mPrompt->Load(file, prompt.c_str());
    --gb_PromptDepth;
    mPrompt->SetState(UI_STATE_IGNORE);
    mPrompt->ShareFont(mFont);
}

void UIWndButtonPrompt::UpdatePrompt()
{
    cUIDispatch dispatch;
    if (mPrompt)
        mPrompt->mHidden = mState != UI_STATE_ACTIVE && mState != UI_STATE_PRESS;
}

void UIWndButtonPrompt::DrawPrompt()
{
    if (mPrompt)
        mPrompt->Draw();
}

int UIWndButtonPrompt::Draw()
{
    cUIDispatch dispatch;
    DrawPrompt();
    return UIWndSprite::Draw();
}
