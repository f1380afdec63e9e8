#pragma once
// The small modal dialogs of the menus: exit the game, abort or restart the level (yes or no),
// and the new player's name. Each opens with its frame growing from the middle line over a
// dimmed screen, takes the answer, closes with the reverse animation and only then passes the
// chosen button to its parent's Notify; the parent removes the dialog and acts on the name.
// Buttons and Esc count only while the dialog stands open.

#include "framework/valuetimer.h"
#include "gui/widgets/basemenu.h"

class CSprite;
class cFade;
class UIEditExt;

constexpr const char* DIALOG_EXIT_INI = "data/menu/dlgExit.ini";
constexpr const char* DIALOG_ABORT_INI = "data/menu/dlgAbort.ini";
constexpr const char* DIALOG_RESTART_INI = "data/menu/dlgRestart.ini";
constexpr const char* DIALOG_PLAYER_INI = "data/menu/dlgPlayer.ini";

// The animated frame every dialog holds.
class UIDialog : public UIBaseMenu
{
public:
    enum eState { STATE_OPENING, STATE_OPEN, STATE_CLOSING };

    UIDialog() = default;
    ~UIDialog() override;

    void Load(const char* file, const char* section) override;
    using UIBaseMenu::Load;
    // 1 in the update in which the closing animation ends.
    int Update(int ms) override;
    int Draw() override;
    // Starts closing: the animation runs back.
    void Reset();

    bool IsOpen() const { return mDialogState == STATE_OPEN; }

    int mDialogState = STATE_OPENING;
    CSprite* mLeft = nullptr;
    CSprite* mCenter = nullptr;
    CSprite* mRight = nullptr;
    cValueTimer mScale;
    cValueTimer mAlpha;
    cFade* mFade = nullptr;

private:
    void DrawParts(int top, int height, uint32_t colour, bool tinted);
};

// Exit, abort and restart: a question with a yes and a no button.
class UIDialogYesNo : public UIBaseMenu
{
public:
    UIDialogYesNo(const char* file, const char* name, const char* yes, const char* no);

    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    UIDialog mFrame;
    bool mYes = false;
    const char* mYesName;
    const char* mNoName;
};

class UIDialogExit : public UIDialogYesNo
{
public:
    UIDialogExit();
};

class UIDialogAbort : public UIDialogYesNo
{
public:
    UIDialogAbort();
};

class UIDialogRestart : public UIDialogYesNo
{
public:
    UIDialogRestart();
};

// The new player's name; OK shows only while the name is not empty.
class UIDialogPlayer : public UIBaseMenu
{
public:
    UIDialogPlayer();

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    UIDialog mFrame;
    UIEditExt* mEdit = nullptr;

private:
    bool NameEmpty() const;
    void FollowName();
};

UIWnd* CreateDialogExit();
UIWnd* CreateDialogAbort();
UIWnd* CreateDialogRestart();
UIWnd* CreateDialogPlayer();
