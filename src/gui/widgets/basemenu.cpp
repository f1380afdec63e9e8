/*
 * Turns the sections of an INI file into child widgets and passes drawing, keys and pointer moves
 * on to them. Load walks the sections and calls CreateItem, which makes the widget and hands it to
 * AddItem for the font, its own loading and its state. The key handlers deal with layout editing,
 * the zero elapsed time and Esc before the base class sees a key. Load keeps the file path because
 * SaveLayout writes the positions back to it.
 */
#include "gui/widgets/basemenu.h"

#include <cstdint>

#include "engine/core/errorbox.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/sys/winstate.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uifactory.h"
#include "shell/gamefonts.h"

namespace {

// Not null at any time: setMenuSleep puts sysSleep in place of null, so the constructor calls it
// unchecked.
tMenuSleep gb_MenuSleep = sysSleep;

constexpr const char* kEscapeName = "escape";

// Held to the signed byte the item keeps it in.
int orderOf(int select) { return select == 0 ? 1 : (select > INT8_MIN ? select - 1 : INT8_MIN); }

} // namespace

tMenuSleep setMenuSleep(tMenuSleep sleep)
{
    tMenuSleep previous = gb_MenuSleep;
    gb_MenuSleep = sleep ? sleep : sysSleep;
    return previous;
}

UIBaseMenu::UIBaseMenu()
{
    gb_MenuSleep(10);
    UIWnd* escape = new UIWnd;
    // Added before Load can run, which is what gives it index 0.
    AddChild(escape);
    if (!escape->mFont)
        escape->ShareFont(gb_MenuSmallFont);
    escape->SetName(kEscapeName);
    escape->mState = UI_STATE_IGNORE;
    escape->mSelect = 0;
}

// ---- Building from the file ----

void UIBaseMenu::Load(const char* strINI)
{
    if (!ASSERT(strINI != 0))
        return;
    ASSERT(strINI[ 0 ] != '\0');
    if (strINI[0] && !fileExists(strINI))
        ErrorMissingFileBox(strINI);
    mStrINIDBG = strINI;
    const std::vector<std::string> sections = iniCache().SectionNames(strINI);
    size_t first = 0;
    // A "Main" section further down is treated like the rest and needs a type to become an item.
    if (!sections.empty() && cmpNoCase(sections[0].c_str(), "Main") == 0) {
        Load(strINI, sections[0].c_str());
        first = 1;
    }
    for (size_t i = first; i < sections.size(); ++i) {
        const char* section = sections[i].c_str();
        const std::string type = iniGetString(strINI, section, "type");
        if (type.empty())
            continue; // data the screen reads itself
        // 0 becomes 1 and other values drop by one: 5 gives 4, 1 gives 0, and -128 stays -128.
        const int order = orderOf(uiReadSelect(strINI, section));
        const int state = iniGetInt(strINI, section, "isIgnore") != 0 ? UI_STATE_IGNORE : UI_STATE_NORMAL;
        CreateItem(strINI, section, state, order);
    }
}

UIWnd* UIBaseMenu::CreateItem(const char* ini, const char* section, int state, int order)
{
    const std::string type = iniGetString(ini, section, "type");
    UIWnd* child = uiCreateWidget(type.c_str());
    if (!child)
        return nullptr;
    return AddItem(child, ini, section, state, order);
}

UIWnd* UIBaseMenu::AddItem(UIWnd* child, const char* ini, const char* section, int state, int order)
{
    ASSERT(gb_MenuSmallFont != 0);
    if (!AddChild(child))
        return nullptr;
    if (!child->mFont)
        child->ShareFont(gb_MenuSmallFont);
    if (ini)
        child->Load(ini, section);
    else
        child->SetName(section);
    // Written after Load, so the caller's state replaces whatever the child set there; stageIgnore
    // in the section then wins over both.
    child->mState = static_cast<uint8_t>(state);
    if (ini && section && iniGetInt(ini, section, "stageIgnore") != 0)
        child->mState = UI_STATE_IGNORE;
    // A menu with a negative mSelect leaves its children the mSelect they already have.
    if (mSelect >= 0)
        child->mSelect = static_cast<int8_t>(order);
    return child;
}

// ---- Lookups and states ----

UIWnd* UIBaseMenu::FindChild(const char* name) const { return Child(FindChildIndex(name)); }

int UIBaseMenu::FindChildIndex(const char* name) const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (mChildren[i]->IsNamed(name))
            return i;
    return -1;
}

void UIBaseMenu::ResetActiveStates(int position)
{
    const int x = uiPointX(position), y = uiPointY(position);
    for (UIWnd* child : mChildren)
        if (child->mState == UI_STATE_ACTIVE && !child->HitTest(x, y))
            child->mState = UI_STATE_NORMAL;
}

// ---- Press shift ----

void UIBaseMenu::ApplyPressShift()
{
    if (!mPressShift)
        return;
    mShifted.clear();
    for (UIWnd* child : mChildren)
        if (child->mState == UI_STATE_PRESS) {
            // The position itself changes: a child at x 100 draws at 103 and must be moved back
            // before the next hit test.
            child->Move(gb_PressShift.x, gb_PressShift.y);
            mShifted.push_back(child);
        }
}

// Does not look at mPressShift, so the positions come back even if the flag was cleared while
// drawing.
void UIBaseMenu::RemovePressShift()
{
    // Exactly the children moved, even if a state changed while drawing.
    for (UIWnd* child : mShifted)
        child->Move(-gb_PressShift.x, -gb_PressShift.y);
    mShifted.clear();
}

void UIBaseMenu::DrawChildShifted(UIWnd* child)
{
    if (!child)
        return;
    // Decided once, so both moves happen or neither does, even when Draw changes the state.
    const bool shift = mPressShift && child->mState == UI_STATE_PRESS;
    if (shift)
        child->Move(gb_PressShift.x, gb_PressShift.y);
    child->Draw();
    if (shift)
        child->Move(-gb_PressShift.x, -gb_PressShift.y);
}

int UIBaseMenu::Draw()
{
    cUIDispatch dispatch;
    ApplyPressShift();
    const int result = UIWndSprite::Draw();
    RemovePressShift();
    return result;
}

// ---- Input ----

int UIBaseMenu::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mEditLayout) {
        EditMoveSelected(key);
        return 0;
    }
    if (mElapsed == 0)
        return 1;
    if (key == KEY_ESCAPE) {
        // Esc acts on release, and just for a press this menu took; a release whose press went to
        // the screen before it, or came during editing, finds the bit clear.
        mEscapeArmed |= 1;
        return 1;
    }
    return UIWndSprite::OnKeyDown(key, position);
}

int UIBaseMenu::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (mElapsed == 0)
        return 1;
    if (key == KEY_ESCAPE && (mEscapeArmed & 1)) {
        // Cleared before Notify, whose handler may close this menu; no member is touched after
        // that call.
        mEscapeArmed &= ~1u;
        return Notify(FindChild(kEscapeName));
    }
    if (mEditLayout)
        return 0;
    if (UIWndSprite::OnKeyUp(key, position))
        return 1;
    return SelectByKey(key);
}

// Passes the wanted index and the direction of travel: Down from 3 asks for 4 with 1, End asks for
// the last child with -1. The key counts as handled whatever SelectChild does.
int UIBaseMenu::SelectByKey(int key)
{
    switch (key) {
    case KEY_UP: SelectChild(mFocus - 1, -1); return 1;
    case KEY_DOWN: SelectChild(mFocus + 1, 1); return 1;
    case UI_KEY_HOME: SelectChild(0, 1); return 1;
    case UI_KEY_END: SelectChild(ChildCount() - 1, -1); return 1;
    default: return 0;
    }
}

int UIBaseMenu::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (mEditLayout)
        PickChildAt(position);
    else
        FocusChildAt(buttons, position);
    // Read after the focus step, so a child focused by this move gets the move too.
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(buttons, position);
    return 0;
}

// ---- Layout editing ----

void UIBaseMenu::PickChildAt(int position)
{
    const int x = uiPointX(position), y = uiPointY(position);
    // From the last child down, so of overlapping items the later one is picked; a miss keeps the
    // old choice.
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (mChildren[i]->HitTest(x, y)) {
            mFocus = i;
            return;
        }
}

void UIBaseMenu::EditMoveSelected(int key)
{
    UIWnd* focused = Focused();
    if (!focused)
        return;
    switch (key) {
    case UI_KEY_LEFT: focused->Move(-1, 0); break;
    case UI_KEY_RIGHT: focused->Move(1, 0); break;
    case KEY_UP: focused->Move(0, -1); break;
    case KEY_DOWN: focused->Move(0, 1); break;
    case KEY_SPACE: SaveLayout(); break;
    default: break;
    }
}

void UIBaseMenu::SaveLayout()
{
    if (!ASSERT(mStrINIDBG[ 0 ] != '\0'))
        return;
    const char* file = mStrINIDBG.c_str();
    iniBeginBatch();
    for (UIWnd* child : mChildren) {
        if (child->IsNamed(kEscapeName))
            continue;
        // the section the item was read from: its name may have been cut
        const char* section = child->mSection.empty() ? child->mName : child->mSection.c_str();
        iniWriteInt(file, section, "x", child->mX);
        iniWriteInt(file, section, "y", child->mY);
    }
    iniEndBatch();
}
