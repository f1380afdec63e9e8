/*
 * Loads a widget from an ini section, carries input, time and drawing through the tree, and keeps
 * the focus, the states and the parent links in step. Input descends along the focused child,
 * while Notify climbs through mParent until an override takes it or the root answers 0. mFocus is
 * an index into mChildren, so changes to the list have to look after it: AddChild moves it to the
 * new child and RemoveChild pulls it back inside the list. SetState clears it when the focused
 * child is ignored, and SelectChild searches for a new one.
 */
#include "engine/ui/uiwnd.h"

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uisound.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

// Indexed by UIWndState, so the order must match the enum; each name is also the prefix of its
// flip keys.
const char* const kStateKeys[UI_STATES] = {"ignore", "normal", "active", "press"};

} // namespace

UIWnd::UIWnd() = default;

UIWnd::~UIWnd()
{
    for (CSprite*& sprite : mSprites) {
        grReleaseSprite(sprite);
        sprite = nullptr;
    }
    // RemoveChild erases at least the front entry, so the loop ends.
    while (!mChildren.empty())
        UIWnd::RemoveChild(mChildren.front());
    grReleaseFont(mFont);
    mFont = nullptr;
}

UIWnd* UIWnd::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return mChildren[index];
}

// ---- Loading ----

int uiReadSelect(const char* file, const char* section)
{
    return strToIntClamped(iniGetString(file, section, "select"), INT8_MIN, INT8_MAX);
}

void UIWnd::Load(const char* file, const char* section)
{
    SetName(section);
    mSection = section ? section : "";
    mX = static_cast<int16_t>(iniGetInt(file, section, "x"));
    mY = static_cast<int16_t>(iniGetInt(file, section, "y"));
    mXs = static_cast<int16_t>(iniGetInt(file, section, "xs"));
    mYs = static_cast<int16_t>(iniGetInt(file, section, "ys"));
    SetText(iniGetText(file, section, "name"));
    mSelect = static_cast<int8_t>(uiReadSelect(file, section));
    mXAlign = static_cast<int8_t>(iniGetInt(file, section, "xalign"));
    strCopyN(mSndNormalActive, iniGetString(file, section, "sndNormalActive"));
    strCopyN(mSndActivePress, iniGetString(file, section, "sndActivePress"));
    // Without a font key the present font stays, for instance the one AddChild shared from the
    // parent.
    const std::string font = iniGetString(file, section, "font");
    if (!font.empty()) {
        grReleaseFont(mFont);
        mFont = grLoadFont(font.c_str());
    }
    // Runs after xs and ys are read, because a size still at 0 is filled from the first state
    // sprite that loads.
    for (int s = 0; s < UI_STATES; ++s)
        LoadStateSprite(file, section, s, kStateKeys[s]);
}

void UIWnd::LoadStateSprite(const char* file, const char* section, int state, const char* key)
{
    const std::string name = iniGetString(file, section, key);
    if (name.empty())
        return;
    LoadSprite(state, name.c_str());
    const std::string k = key;
    // For the active state, 2, the horizontal flip sets bit 2 (value 4) and the vertical flip bit
    // 6 (value 64).
    if (iniGetInt(file, section, (k + "_flip_x").c_str()) == 1)
        mFlip |= static_cast<uint8_t>(1 << state);
    if (iniGetInt(file, section, (k + "_flip_y").c_str()) == 1)
        mFlip |= static_cast<uint8_t>(1 << (state + 4));
    const CSprite* sprite = mSprites[state];
    if (mXs == 0)
        mXs = sprite ? sprite->mWidth : 0;
    if (mYs == 0)
        mYs = sprite ? sprite->mHeight : 0;
}

void UIWnd::LoadSprite(int slot, const char* name)
{
    if (!ASSERT(slot >= 0 && slot < UI_SPRITES))
        return;
    grReleaseSprite(mSprites[slot]);
    mSprites[slot] = name && *name ? grLoadSprite(name) : nullptr;
}

void UIWnd::ShareFont(CGraphFont* font)
{
    if (font == mFont)
        return;
    // Each widget owns one reference to its font, given back here on replacement or in the
    // destructor.
    CGraphFont* shared = static_cast<CGraphFont*>(grSpriteAddRef(font));
    grReleaseFont(mFont);
    mFont = shared;
}

// ---- Caption ----

void UIWnd::SetText(const char16_t* text)
{
    // The caption is cleared before the copy, so text must not point into mText itself.
    for (char16_t& unit : mText)
        unit = 0;
    if (text)
        u16cpy(mText, text);
}

int UIWnd::SetTextf(const char* format, ...)
{
    char buffer[256] = {};
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    va_end(args);
    // A failed format leaves an empty caption rather than a partly written one.
    if (written < 0)
        buffer[0] = 0;
    char16_t wide[sizeof buffer];
    u16fromstr(buffer, wide);
    SetText(wide);
    return u16len(mText);
}

// ---- Input, forwarded through the focus ----

int UIWnd::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    UIWnd* focused = Focused();
    return focused ? focused->OnKeyDown(key, position) : 0;
}

int UIWnd::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    UIWnd* focused = Focused();
    return focused ? focused->OnKeyUp(key, position) : 0;
}

int UIWnd::OnChar(int character, int flags)
{
    cUIDispatch dispatch;
    UIWnd* focused = Focused();
    return focused ? focused->OnChar(character, flags) : 0;
}

// The focused child's answer is dropped: a mouse move is never reported as handled here.
int UIWnd::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(buttons, position);
    return 0;
}

int UIWnd::OnCommand(int a, int b, int c)
{
    cUIDispatch dispatch;
    UIWnd* focused = Focused();
    return focused ? focused->OnCommand(a, b, c) : 0;
}

void UIWnd::ForwardToFocused()
{
    cUIDispatch dispatch;
    if (UIWnd* focused = Focused())
        focused->ForwardToFocused();
}

int UIWnd::Notify(UIWnd* sender)
{
    cUIDispatch dispatch;
    return mParent ? mParent->Notify(sender) : 0;
}

void UIWnd::Move(int dx, int dy)
{
    cUIDispatch dispatch;
    // Positions are absolute, not relative to the parent, so the children have to move along.
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->Move(dx, dy);
    mX = static_cast<int16_t>(mX + dx);
    mY = static_cast<int16_t>(mY + dy);
}

void UIWnd::UpdatePrompt()
{
    cUIDispatch dispatch;
    for (std::size_t i = 0; i < mChildren.size(); ++i)
        mChildren[i]->UpdatePrompt();
}

// ---- Time and drawing: last child first, the first that answers 1 hides the ones before it ----
// A walk goes over the list as it stood when it began: a child added meanwhile waits for the next
// walk, one removed meanwhile is skipped.

int UIWnd::Update(int ms)
{
    cUIDispatch dispatch;
    // A widget's own time advances before the walk; a child that answers 1 keeps the siblings
    // before it from being updated, so their time stands still.
    mElapsed += ms;
    const std::vector<UIWnd*> children = mChildren;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (IsLinked(*it) && (*it)->Update(ms))
            return 1;
    return 0;
}

int UIWnd::Draw()
{
    cUIDispatch dispatch;
    const std::vector<UIWnd*> children = mChildren;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (IsLinked(*it) && (*it)->Draw())
            return 1;
    return 0;
}

// ---- Children ----

UIWnd* UIWnd::AddChild(UIWnd* child)
{
    if (!child)
        return nullptr;
    CHECK_TEXT(ChildCount() < mChildrenMax, "ChildCount() < UI_CHILDREN_MAX");
    mChildren.push_back(child);
    // The newest child takes the focus whatever its state, without being made active.
    mFocus = ChildCount() - 1;
    child->mParent = this;
    // This replaces a font the child already had, so a child keeps its own only if it is loaded
    // after being added.
    child->ShareFont(mFont);
    return child;
}

// The child is unlinked first and handed to uiDeleteWidget last, so Focused and IsLinked no longer
// find it; the caller must not use the pointer afterwards.
void UIWnd::RemoveChild(UIWnd* child)
{
    UIWnd* remembered = Focused();
    for (size_t i = 0; i < mChildren.size();) {
        if (mChildren[i] == child)
            mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // With three children and focus 2, removing the first gives focus 1, which is still the same
    // widget, so the prompts stay; removing the third also gives 1, but a different widget, so
    // they are refreshed.
    if (mFocus >= ChildCount()) {
        mFocus = ChildCount() - 1;
        if (mFocus >= 0 && Focused() != remembered)
            UpdatePrompt();
    }
    if (child && child->mParent == this)
        child->mParent = nullptr;
    uiDeleteWidget(child);
}

// ---- Hit test, value, state ----

bool UIWnd::HitTest(int x, int y)
{
    // The right and bottom edges are outside: x 10 with width 5 covers 10 to 14. A negative size
    // counts by its absolute value and still extends right and down.
    return mX <= x && x < mX + Width() && mY <= y && y < mY + Height();
}

void UIWnd::SetValue(float) {}

float UIWnd::GetValue() { return 0.0f; }

void UIWnd::Reserved(int) {}

void UIWnd::SetState(int state)
{
    cUIDispatch dispatch;
    // An ignored widget must not go on receiving input, so it gives up its parent's focus.
    if (mParent && state == UI_STATE_IGNORE && mParent->Focused() == this)
        mParent->mFocus = -1;
    // Must come before the assignment, since the sound depends on the old state.
    PlayStateSound(mState, state);
    mState = static_cast<uint8_t>(state);
}

void UIWnd::PlayStateSound(int from, int to)
{
    if (from == to)
        return;
    // Just these two steps have a sound; going back, or jumping from normal straight to pressed,
    // is silent.
    if (from == UI_STATE_NORMAL && to == UI_STATE_ACTIVE)
        uiPlaySound(mSndNormalActive);
    else if (from == UI_STATE_ACTIVE && to == UI_STATE_PRESS)
        uiPlaySound(mSndActivePress);
}

// ---- Focus ----

void UIWnd::SelectChild(int index, int direction)
{
    cUIDispatch dispatch;
    const int count = ChildCount();
    if (count == 0) {
        mFocus = -1;
        return;
    }
    if (UIWnd* focused = Focused()) {
        // Selecting the focused child again activates it if it is normal; a pressed one stays
        // pressed, so a click in progress survives.
        if (index == mFocus) {
            if (focused->mState == UI_STATE_NORMAL)
                focused->SetState(UI_STATE_ACTIVE);
            return;
        }
        // The old focus becomes normal before the search, so the walk can come back to it when no
        // other child is selectable.
        if (focused->mState == UI_STATE_ACTIVE || focused->mState == UI_STATE_PRESS)
            focused->SetState(UI_STATE_NORMAL);
    }
    if (direction == 0)
        direction = index > mFocus ? 1 : index < mFocus ? -1 : 0;
    // Tries each position at most once, wrapping at both ends: with three children index 3 becomes
    // 0 and index -1 becomes 2. Ignored children are passed over, and if no child is normal the
    // focus ends up as none.
    for (int tries = 0; tries < count && ChildCount() > 0; ++tries) {
        const int n = ChildCount();
        const int at = (index % n + n) % n;
        UIWnd* child = mChildren[at];
        if (child->mState == UI_STATE_NORMAL) {
            mFocus = at;
            child->SetState(UI_STATE_ACTIVE);
            UpdatePrompt();
            return;
        }
        index = at + direction;
    }
    mFocus = -1;
}

void UIWnd::FocusChildAt(int, int position)
{
    cUIDispatch dispatch;
    const int x = uiPointX(position), y = uiPointY(position);
    for (int i = 0; i < ChildCount(); ++i) {
        UIWnd* child = mChildren[i];
        // The first child in list order that contains the point wins where children overlap.
        if (child->mState != UI_STATE_IGNORE && child->HitTest(x, y)) {
            SelectChild(i, 1);
            break;
        }
    }
    // Leaving a pressed widget cancels the press, so a later release outside or inside it no
    // longer counts as a click. The focus itself stays, and the direct write plays no sound.
    UIWnd* focused = Focused();
    if (focused && !focused->HitTest(x, y) && focused->mState == UI_STATE_PRESS)
        focused->mState = UI_STATE_ACTIVE;
}

// ---- Shared drawing helpers ----

CSprite* UIWnd::StateSprite() const { return mState < UI_STATES ? mSprites[mState] : nullptr; }

// The state check keeps the shift inside the four bits of this direction.
bool UIWnd::FlipX() const { return mState < UI_STATES && (mFlip >> mState & 1); }

bool UIWnd::FlipY() const { return mState < UI_STATES && (mFlip >> (mState + 4) & 1); }

// The second modulo keeps a negative select in range: state 1 with select -3 gives -2, then 2.
int UIWnd::TextStyle() const { return ((mState + mSelect) % 4 + 4) % 4; }
