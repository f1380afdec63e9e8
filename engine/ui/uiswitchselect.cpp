/*
 * Adds two arrows to the switch and lays the items out between them. Load must create the arrows
 * before the items, because AddChild subtracts their widths from the space an item gets. A key or
 * click on one side is passed to that arrow as Enter, and the switch then changes its own state or
 * steps the item. The arrows are outside mChildren, so deleting, moving, drawing and changing
 * their state is done here explicitly.
 */
#include "engine/ui/uiswitchselect.h"

#include "engine/ui/uidelete.h"

#include <cstddef>

namespace {

int widthOf(const UIWnd* wnd) { return wnd ? wnd->mXs : 0; }

} // namespace

UISwitchSelect::~UISwitchSelect()
{
    delete mLeft;
    delete mRight;
    mLeft = mRight = nullptr;
}

UIWndSprite* UISwitchSelect::LoadArrow(const char* file, const char* section)
{
    auto* arrow = new UIWndSprite;
    arrow->Load(file, section);
    // A font named in the arrow's own section wins; otherwise the arrow takes its own reference to
    // the switch's font.
    if (!arrow->mFont)
        arrow->ShareFont(mFont);
    arrow->SetState(UI_STATE_NORMAL);
    arrow->mParent = this;
    return arrow;
}

void UISwitchSelect::Load(const char* file, const char* section)
{
    UIWndButtonIE::Load(file, section);
    // A repeated Load replaces the arrows, so the old ones are deleted first.
    delete mLeft;
    delete mRight;
    mLeft = LoadArrow(file, "left");
    mLeft->mX = static_cast<int16_t>(mLeft->mX + mX);
    mLeft->mY = static_cast<int16_t>(mLeft->mY + mY);
    mRight = LoadArrow(file, "right");
    // The loaded x is an offset from the place flush with the right edge: with the switch at 100,
    // 200 wide, and an arrow 20 wide at offset 0, the arrow lands at 0 + 100 + 200 - 20 = 280.
    mRight->mX = static_cast<int16_t>(mRight->mX + mX + mXs - mRight->mXs);
    mRight->mY = static_cast<int16_t>(mRight->mY + mY);
    // Items are loaded before they are added, since a later Load would overwrite the rectangle
    // AddChild gives them.
    LoadItems(file, section, true);
}

UIWnd* UISwitchSelect::AddChild(UIWnd* child)
{
    if (!UIWnd::AddChild(child))
        return nullptr;
    // With a switch 200 wide at x 100 and two arrows of 20, the item is 160 wide and starts at
    // 120.
    child->mXs = static_cast<int16_t>(mXs - widthOf(mLeft) - widthOf(mRight));
    child->mYs = mYs;
    child->mX = static_cast<int16_t>(mX + widthOf(mLeft));
    child->mY = mY;
    child->SetState(UI_STATE_NORMAL);
    return child;
}

void UISwitchSelect::SetState(int state)
{
    cUIDispatch dispatch;
    UIWnd::SetState(state);
    // the item is the focused child: its going to ignore must not lose the selection
    const int selected = mFocus;
    if (UIWnd* item = Focused())
        item->SetState(state);
    mFocus = selected;
    if (mLeft)
        mLeft->SetState(state);
    if (mRight)
        mRight->SetState(state);
}

void UISwitchSelect::Move(int dx, int dy)
{
    cUIDispatch dispatch;
    if (mLeft)
        mLeft->Move(dx, dy);
    if (mRight)
        mRight->Move(dx, dy);
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->Move(dx, dy);
}

bool UISwitchSelect::OnArrow(UIWndSprite* arrow, int key, int position)
{
    return arrow && key == UI_KEY_LBUTTON && arrow->HitTest(uiPointX(position), uiPointY(position));
}

int UISwitchSelect::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mState != UI_STATE_ACTIVE)
        return 0;
    // Enter presses a sprite wherever the pointer is, so the position passed on does not matter.
    if (mRight && (key == UI_KEY_RIGHT || OnArrow(mRight, key, position)))
        mRight->OnKeyDown(UI_KEY_ENTER, 0);
    else if (mLeft && (key == UI_KEY_LEFT || OnArrow(mLeft, key, position)))
        mLeft->OnKeyDown(UI_KEY_ENTER, 0);
    return UISwitch::OnKeyDown(key, position);
}

int UISwitchSelect::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (mState != UI_STATE_PRESS)
        return 0;
    if (key == UI_KEY_RIGHT || OnArrow(mRight, key, position)) {
        // StepItem leaves the arrows alone, so the arrow's own release makes it active again; it
        // also notifies the switch with the arrow before StepItem notifies the parent with the
        // switch.
        if (mRight)
            mRight->OnKeyUp(UI_KEY_ENTER, 0);
        return StepItem(1);
    }
    if (key == UI_KEY_LEFT || OnArrow(mLeft, key, position)) {
        if (mLeft)
            mLeft->OnKeyUp(UI_KEY_ENTER, 0);
        return StepItem(-1);
    }
    return UISwitch::OnKeyUp(key, position);
}

int UISwitchSelect::Draw()
{
    cUIDispatch dispatch;
    UIWndButtonIE::Draw();
    if (mLeft)
        mLeft->Draw();
    if (mRight)
        mRight->Draw();
    if (!mHidden)
        DrawPrompt();
    if (UIWnd* selected = Focused())
        selected->Draw();
    return 0;
}
