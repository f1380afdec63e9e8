#pragma once
// The node of the widget tree. A node owns its children (removing a child deletes it), holds one
// reference on each of its sprites and on its font, and gets input only through its parent's
// focused child; time and drawing reach every child, from the last to the first.

#include "engine/ui/uiname.h"

#include <cstdint>
#include <string>
#include <vector>

class CSprite;
class CGraphFont;

enum UIWndState : uint8_t {
    UI_STATE_IGNORE = 0,
    UI_STATE_NORMAL = 1,
    UI_STATE_ACTIVE = 2,
    UI_STATE_PRESS = 3,
};

constexpr int UI_STATES = 4;
constexpr int UI_SPRITES = 12;        // 0..3 the state sprites, 4..11 extra sprites of the kinds
constexpr int UI_TEXT_SIZE = 1024;    // caption units with the terminator
constexpr int UI_CHILDREN_MAX = 47;   // the documented limit; passing it is reported, not refused
constexpr int UI_SOUND_NAME_SIZE = 16;

// Key codes reaching the key handlers.
constexpr int UI_KEY_LBUTTON = 1;
constexpr int UI_KEY_BACKSPACE = 8;
constexpr int UI_KEY_ENTER = 13;
constexpr int UI_KEY_END = 35;
constexpr int UI_KEY_HOME = 36;
constexpr int UI_KEY_LEFT = 37;
constexpr int UI_KEY_RIGHT = 39;
constexpr int UI_KEY_DELETE = 46;

// The point packed into a mouse key's position: x in the low, y in the high 16 bits, both signed.
inline int uiPointX(int position) { return static_cast<int16_t>(position & 0xFFFF); }
inline int uiPointY(int position) { return static_cast<int16_t>((position >> 16) & 0xFFFF); }
inline int uiPackPoint(int x, int y) { return (x & 0xFFFF) | (y << 16); }

// An item's "select" value, held to the int8 range of mSelect (a number outside is reported).
int uiReadSelect(const char* file, const char* section);

class UIWnd
{
public:
    UIWnd();
    virtual ~UIWnd();
    UIWnd(const UIWnd&) = delete;
    UIWnd& operator=(const UIWnd&) = delete;

    // The virtual operations, in slot order.
    virtual void Load(const char* file, const char* section);
    virtual int OnKeyDown(int key, int position);
    virtual int OnKeyUp(int key, int position);
    virtual int OnChar(int character, int flags);
    virtual void Move(int dx, int dy);
    virtual int OnMouseMove(int buttons, int position);
    virtual int OnCommand(int a, int b, int c);
    virtual int Notify(UIWnd* sender);
    virtual void UpdatePrompt();
    virtual int Update(int ms);
    virtual int Draw();
    virtual UIWnd* AddChild(UIWnd* child);
    virtual void RemoveChild(UIWnd* child);
    virtual void ForwardToFocused();
    virtual bool HitTest(int x, int y);
    virtual void SetValue(float value);
    virtual float GetValue();
    virtual void SetState(int state);
    virtual void Reserved(int argument);

    // Clears the caption, then copies at most 1023 units of text (null gives an empty caption).
    void SetText(const char16_t* text);
    // printf-style 8-bit text of at most 255 characters, widened into the caption; its length.
    int SetTextf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Moves the keyboard focus to the first normal child from index on, stepping by direction.
    void SelectChild(int index, int direction);
    // Focuses the child under the pointer (the screens' mouse-move handling).
    void FocusChildAt(int buttons, int position);
    void PlayStateSound(int from, int to);

    // Replaces the font by a new reference to font (none stays none).
    void ShareFont(CGraphFont* font);
    void SetName(const char* name) { uiCutName(mName, name); }
    // The name rule of every lookup: cut to 15 characters, case ignored.
    bool IsNamed(const char* name) const { return uiNameEquals(mName, name); }

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // The child at index, null outside 0..count-1.
    UIWnd* Child(int index) const;
    // The focused child, null when none.
    UIWnd* Focused() const { return Child(mFocus); }
    int Width() const { return mXs < 0 ? -mXs : mXs; }
    int Height() const { return mYs < 0 ? -mYs : mYs; }

    UIWnd* mParent = nullptr;
    std::vector<UIWnd*> mChildren;
    char16_t mText[UI_TEXT_SIZE] = {};
    char mName[UI_NAME_SIZE] = {};
    int mFocus = -1;                 // -1 = none
    int16_t mX = 0;
    int16_t mY = 0;
    int16_t mXs = 0;
    int16_t mYs = 0;
    uint8_t mState = UI_STATE_NORMAL;
    int8_t mXAlign = 0;              // negative: caption from the left edge, else centred
    uint8_t mFlip = 0;               // bit s: mirror state s's sprite horizontally, bit s + 4 vertically
    CSprite* mSprites[UI_SPRITES] = {};
    CGraphFont* mFont = nullptr;
    int mElapsed = 0;
    int mChildrenMax = UI_CHILDREN_MAX; // a window documenting more children raises its own
    char mSndNormalActive[UI_SOUND_NAME_SIZE] = {};
    char mSndActivePress[UI_SOUND_NAME_SIZE] = {};
    bool mHidden = false;
    int8_t mSelect = 0;              // font colour row offset
    std::string mSection;            // the section Load read, whole (mName may be cut)

protected:
    // The sprite of the current state, null for none.
    CSprite* StateSprite() const;
    bool FlipX() const;
    bool FlipY() const;
    // The font page a caption is drawn with: (state + select) modulo 4.
    int TextStyle() const;
    // A child of a walk's copy of the list that is still linked here: one removed during the walk
    // is unlinked at once and deleted only after the frame, so the pointer is still safe to test.
    bool IsLinked(const UIWnd* child) const { return child && child->mParent == this; }
    // Replaces a sprite slot by a newly loaded sprite, or empties it for an empty name.
    void LoadSprite(int slot, const char* name);

private:
    void LoadStateSprite(const char* file, const char* section, int state, const char* key);
};
