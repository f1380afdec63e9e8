/*
 * Loads the items of a switch and steps the selection through them. A key goes down in the active
 * state and puts the switch and its selected item into the pressed state; the matching release
 * calls StepItem, which moves mFocus, makes both active again and notifies. Update and Draw reach
 * the focused item alone, so the other items stand still until they are selected.
 */
#include "engine/ui/uiswitch.h"

#include "engine/core/ini.h"
#include "engine/ui/uidelete.h"

#include <string>

void UISwitch::Load(const char* file, const char* section)
{
    UIWndButtonPrompt::Load(file, section);
    LoadItems(file, section, false);
}

void UISwitch::LoadItems(const char* file, const char* section, bool loadFirst)
{
    // Each AddChild moves the focus to the new item, so the last item loaded starts out selected.
    for (int k = 0; k < UI_SWITCH_ITEMS_MAX; ++k) {
        const std::string item = iniGetString(file, section, std::to_string(k).c_str());
        if (item.empty())
            break;
        UIWnd* wnd = new UIWndSprite;
        if (loadFirst)
            wnd->Load(file, item.c_str());
        AddChild(wnd);
        if (!loadFirst)
            wnd->Load(file, item.c_str());
    }
    if (UIWnd* first = Child(0)) {
        if (mXs == 0)
            mXs = first->mXs;
        if (mYs == 0)
            mYs = first->mYs;
    }
    // Zero counts as not set: such an item takes the switch's size or position, so an item cannot
    // ask for coordinate 0 unless the switch is there too.
    for (UIWnd* item : mChildren) {
        if (item->mXs == 0)
            item->mXs = mXs;
        if (item->mYs == 0)
            item->mYs = mYs;
        if (item->mX == 0)
            item->mX = mX;
        if (item->mY == 0)
            item->mY = mY;
        if (!item->mFont)
            item->ShareFont(mFont);
        item->SetState(UI_STATE_NORMAL);
    }
}

int UISwitch::Update(int ms)
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    mElapsed += ms;
    UIWnd* selected = Focused();
    return selected ? selected->Update(ms) : 0;
}

int UISwitch::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    if (UIWnd* selected = Focused())
        selected->Draw();
    return 0;
}

int UISwitch::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mHidden || mState != UI_STATE_ACTIVE)
        return 0;
    const bool press = key == UI_KEY_ENTER || key == UI_KEY_LEFT || key == UI_KEY_RIGHT ||
                       (key == UI_KEY_LBUTTON && PointInside(position));
    if (!press)
        return 0;
    // The qualified call changes this node only; a derived SetState would also pass the state on
    // to its other parts.
    UIWnd::SetState(UI_STATE_PRESS);
    if (UIWnd* selected = Focused())
        selected->SetState(UI_STATE_PRESS);
    return 1;
}

int UISwitch::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (mHidden || mState != UI_STATE_PRESS)
        return 0;
    if (key == UI_KEY_ENTER || key == UI_KEY_RIGHT || (key == UI_KEY_LBUTTON && PointInside(position)))
        return StepItem(1);
    if (key == UI_KEY_LEFT)
        return StepItem(-1);
    return 0;
}

int UISwitch::StepItem(int delta)
{
    const int count = ChildCount();
    // Adding count keeps the remainder from going negative: with 3 items, focus 0 and delta -1 it
    // gives (-1 + 3) % 3 = 2, the last item.
    if (count > 0)
        mFocus = ((mFocus + delta) % count + count) % count;
    UIWnd::SetState(UI_STATE_ACTIVE);
    if (UIWnd* selected = Focused())
        selected->SetState(UI_STATE_ACTIVE);
    Notify(this);
    return 1;
}
