#include "gui/menus/dialog.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "gui/widgets/editext.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/frame.h"
#include "player/playerlist.h"

#include <cmath>

namespace {

constexpr const char* kMain = "Main";

int widthOf(const CSprite* sprite) { return sprite ? sprite->mWidth : 0; }
int heightOf(const CSprite* sprite) { return sprite ? sprite->mHeight : 0; }

} // namespace

// ---- The animated frame ----

UIDialog::~UIDialog()
{
    grReleaseSprite(mLeft);
    grReleaseSprite(mCenter);
    grReleaseSprite(mRight);
    delete mFade;
}

void UIDialog::Load(const char* fname, const char* section)
{
    const bool named = ASSERT(fname != 0) && ASSERT(fname[ 0 ] != '\0');
    const bool sectioned = ASSERT(section != 0) && ASSERT(section[ 0 ] != '\0');
    if (!fname || !section || !named || !sectioned)
        return;
    UIWnd::Load(fname, section);
    for (CSprite** part : {&mLeft, &mCenter, &mRight})
        grReleaseSprite(*part);
    mLeft = loadFrameSprite(fname, section, "left");
    mCenter = loadFrameSprite(fname, section, "center");
    mRight = loadFrameSprite(fname, section, "right");
    const int period = iniGetInt(fname, section, "period");
    const int scale = iniGetInt(fname, section, "scale");
    const int alpha = iniGetInt(fname, section, "alpha");
    const int fade = iniGetInt(fname, section, "fade");
    mScale.Set(period, static_cast<float>(scale), 1.0f, false);
    mAlpha.Set(period, static_cast<float>(alpha), 255.0f, false);
    delete mFade;
    mFade = new cFade;
    mFade->Start(period, 0.0f, static_cast<float>(fade));
    mDialogState = STATE_OPENING;
}

int UIDialog::Update(int ms)
{
    cUIDispatch dispatch;
    if (mFade)
        mFade->Update(ms);
    if (mDialogState == STATE_OPEN)
        return 0;
    mScale.Update(ms);
    if (!mAlpha.Update(ms))
        return 0;
    if (mDialogState == STATE_OPENING) {
        mDialogState = STATE_OPEN;
        return 0;
    }
    return 1;
}

void UIDialog::Reset()
{
    mDialogState = STATE_CLOSING;
    mScale.Reverse();
    mAlpha.Reverse();
    if (mFade)
        mFade->mTimer.Reverse();
}

void UIDialog::DrawParts(int top, int height, uint32_t colour, bool tinted)
{
    const int lw = widthOf(mLeft), rw = widthOf(mRight);
    const int xs[3] = {mX, mX + lw, mX + Width() - rw};
    const int ws[3] = {lw, Width() - lw - rw, rw};
    CSprite* parts[3] = {mLeft, mCenter, mRight};
    for (int i = 0; i < 3; ++i) {
        CSprite* sprite = parts[i];
        if (!sprite || ws[i] <= 0)
            continue;
        const int h = tinted ? height : sprite->mHeight;
        if (h <= 0)
            continue;
        if (tinted)
            grDrawColor(sMaterial(GR_MODE_ALPHA), xs[i], top, ws[i], h, sprite, 0, 0, sprite->mWidth, sprite->mHeight,
                        colour, 0);
        else
            grDraw(xs[i], top, ws[i], h, sprite, 0, 0, sprite->mWidth, sprite->mHeight, 0);
    }
}

int UIDialog::Draw()
{
    cUIDispatch dispatch;
    // The veil starts at alpha 0, which the blitter would fill opaque.
    if (mFade && mFade->DrawnAlpha() > 0)
        mFade->Draw();
    if (mDialogState == STATE_OPEN) {
        DrawParts(mY, 0, GR_COLOR_WHITE, false);
        DrawStateSprite();
        DrawCaption();
        return 0;
    }
    const int h = static_cast<int>(std::lround(heightOf(mCenter) * mScale.mValue));
    const int top = mY + heightOf(mLeft) / 2 - h / 2;
    int alpha = static_cast<int>(mAlpha.mValue);
    alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    DrawParts(top, h, static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFF, true);
    return 0;
}

// ---- Yes or no ----

UIDialogYesNo::UIDialogYesNo(const char* file, const char* name, const char* yes, const char* no)
    : mYesName(yes), mNoName(no)
{
    UIWnd::Load(file, kMain);
    mFrame.Load(file, kMain);
    CreateItem(file, "Str", UI_STATE_IGNORE, -1);
    CreateItem(file, yes, UI_STATE_NORMAL, 0);
    CreateItem(file, no, UI_STATE_NORMAL, 0);
    SetName(name);
    SelectChild(FindChildIndex(no), 0);
}

int UIDialogYesNo::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0) || !mFrame.IsOpen())
        return 0;
    if (wnd->IsNamed(mNoName) || wnd->IsNamed("escape")) {
        mYes = false;
        mFrame.Reset();
    } else if (wnd->IsNamed(mYesName)) {
        mYes = true;
        mFrame.Reset();
    }
    return 0;
}

namespace {

// When the closing animation ends, the parent learns the answer; until then the children update.
int updateFramed(UIBaseMenu& dialog, UIDialog& frame, int ms, const char* answer)
{
    if (frame.Update(ms)) {
        if (dialog.mParent)
            dialog.mParent->Notify(dialog.FindChild(answer));
        return 1;
    }
    return dialog.UIWnd::Update(ms);
}

// The frame always; the contents only while it stands open.
int drawFramed(UIBaseMenu& dialog, UIDialog& frame)
{
    if (dialog.mHidden)
        return 0;
    frame.Draw();
    if (frame.IsOpen())
        dialog.UIBaseMenu::Draw();
    return 0;
}

} // namespace

int UIDialogYesNo::Update(int ms)
{
    cUIDispatch dispatch;
    return updateFramed(*this, mFrame, ms, mYes ? mYesName : mNoName);
}

int UIDialogYesNo::Draw()
{
    cUIDispatch dispatch;
    return drawFramed(*this, mFrame);
}

UIDialogExit::UIDialogExit() : UIDialogYesNo(DIALOG_EXIT_INI, "DialogExit", "DialogExitYes", "DialogExitNo") {}

UIDialogAbort::UIDialogAbort() : UIDialogYesNo(DIALOG_ABORT_INI, "DialogAbort", "DialogAbortYes", "DialogAbortNo") {}

UIDialogRestart::UIDialogRestart()
    : UIDialogYesNo(DIALOG_RESTART_INI, "DialogRestart", "DialogResYes", "DialogResNo")
{
}

// ---- The new player's name ----

UIDialogPlayer::UIDialogPlayer()
{
    const char* file = DIALOG_PLAYER_INI;
    UIWnd::Load(file, kMain);
    mFrame.Load(file, kMain);
    CreateItem(file, "Str", UI_STATE_IGNORE, -1);
    if (UIWnd* ok = CreateItem(file, "DialogPlayerOk", UI_STATE_IGNORE, -1))
        ok->mHidden = true;
    CreateItem(file, "PlayerEditPad", UI_STATE_IGNORE, -1);
    mEdit = new UIEditExt;
    AddItem(mEdit, file, "PlayerEdit", UI_STATE_NORMAL, 0);
    mEdit->mMaxLength = PLAYER_NAME_MAX;
    SelectChild(FindChildIndex("PlayerEdit"), 0);
    SetName("DialogPlayer");
}

bool UIDialogPlayer::NameEmpty() const { return !mEdit || mEdit->mText[0] == 0; }

void UIDialogPlayer::FollowName()
{
    UIWnd* ok = FindChild("DialogPlayerOk");
    if (!ok)
        return;
    const bool named = !NameEmpty();
    ok->SetState(named ? UI_STATE_NORMAL : UI_STATE_IGNORE);
    ok->mHidden = !named;
}

int UIDialogPlayer::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    UIBaseMenu::OnKeyDown(key, position);
    return 0;
}

int UIDialogPlayer::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    const bool confirm = key == UI_KEY_ENTER || (key == UI_KEY_LBUTTON && PointInside(position));
    // Home and End moved the field's cursor on key down; their release must not also move the
    // selection off the field, or the rest of the name is typed into nothing.
    const bool fieldKey = (key == UI_KEY_HOME || key == UI_KEY_END) && mEdit && Focused() == mEdit;
    int result = 0;
    if (fieldKey)
        result = 1;
    else if (!(confirm && NameEmpty()))
        result = UIBaseMenu::OnKeyUp(key, position) ? 1 : 0;
    FollowName();
    return result;
}

int UIDialogPlayer::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0) || !mFrame.IsOpen())
        return 0;
    if (!wnd->IsNamed("PlayerEdit") && !wnd->IsNamed("DialogPlayerOk"))
        return 0;
    if (NameEmpty())
        return UIWnd::Notify(wnd);
    // The list keeps the rules for a new name: found or added, made current, profile loaded.
    if (gb_PlayerList.CreatePlayer(gb_CurPlayerProfile, mEdit->mText) < 0)
        return 0;
    mFrame.Reset();
    return 1;
}

int UIDialogPlayer::Update(int ms)
{
    cUIDispatch dispatch;
    return updateFramed(*this, mFrame, ms, "DialogPlayerOk");
}

int UIDialogPlayer::Draw()
{
    cUIDispatch dispatch;
    return drawFramed(*this, mFrame);
}

UIWnd* CreateDialogExit() { return new UIDialogExit; }
UIWnd* CreateDialogAbort() { return new UIDialogAbort; }
UIWnd* CreateDialogRestart() { return new UIDialogRestart; }
UIWnd* CreateDialogPlayer() { return new UIDialogPlayer; }
