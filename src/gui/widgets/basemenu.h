#pragma once
// The base of every screen, HUD panel and pop-up: a sprite widget that builds its items from an INI
// file. Section "Main" (when first) describes the menu itself; every other section with a "type"
// becomes a child made by the widget factory. Child 0 is always the hidden item "escape", which
// receives the Esc key as a click. Input is swallowed until the menu has been updated once, so a
// screen never acts on the key or click that opened it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/uisprite.h"

struct sPressShift {
    int16_t x;
    int16_t y;
};
// How far a pressed item is drawn to the right and down when a menu asks for it.
constexpr sPressShift gb_PressShift{3, 3};

constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_UP = 38;
constexpr int KEY_DOWN = 40;

// The pause the constructor makes; tests replace it. Returns the previous one (null restores the
// default).
using tMenuSleep = void (*)(int ms);
tMenuSleep setMenuSleep(tMenuSleep sleep);

class UIBaseMenu : public UIWndSprite
{
public:
    UIBaseMenu();

    using UIWndSprite::Load;
    // Builds the items of the file; screens call it once, after their own fields are set.
    void Load(const char* strINI);

    // Makes the widget named by the section's "type" and adds it; null (nothing added) when no
    // widget kind has that keyword.
    virtual UIWnd* CreateItem(const char* ini, const char* section, int state, int order);
    // Adds an existing widget as an item; with a null ini the section only names it.
    virtual UIWnd* AddItem(UIWnd* child, const char* ini, const char* section, int state, int order);

    // First child of that name (case ignored), or null / -1.
    UIWnd* FindChild(const char* name) const;
    int FindChildIndex(const char* name) const;
    // Active children the point is not over go back to normal, without a sound.
    void ResetActiveStates(int position);
    void ApplyPressShift();
    void RemovePressShift();
    void DrawChildShifted(UIWnd* child);

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Draw() override;

    // Layout editing: the pointer picks the topmost item, arrows move it, Space writes the file.
    void PickChildAt(int position);
    void EditMoveSelected(int key);
    void SaveLayout();

    uint32_t mEscapeArmed = 0;
    std::string mStrINIDBG;
    uint8_t mEditLayout = 0;
    uint8_t mPressShift = 0;

private:
    int SelectByKey(int key);
    std::vector<UIWnd*> mShifted;
};
