/*
 * Shows the options panel over a dimmed backdrop and applies changes at different moments. New
 * volumes are heard at once through Notify but reach the profile only in Accept; the tips switch
 * changes the profile in memory at once, and Accept saves it. Accept then starts the closing veil,
 * and Update leaves the screen when that veil has stopped. Children are created from back to
 * front: scenery, veil, frame, items.
 */
#include "gui/menus/options.h"

#include "engine/core/report.h"
#include "engine/snd/snd.h"
#include "engine/sys/winstate.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/mainmenu.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/frame.h"
#include "gui/widgets/screenroot.h"
#include "player/playerprofile.h"
#include "shell/gamemessage.h"

namespace {

constexpr int kSoundCategory = 0;
constexpr int kMusicCategory = 1;

struct sOptionsItem {
    const char* mSection;
    int mState;
    int mOrder;
};

// Each pad stands before its control, because the items are created in this order and the pad has
// to lie beneath.
const sOptionsItem kItems[] = {
    {"Logo", UI_STATE_IGNORE, -1},      {"SoundStr", UI_STATE_IGNORE, 1},
    {"SoundPad", UI_STATE_IGNORE, -1},  {"Sound", UI_STATE_NORMAL, -1},
    {"MusicStr", UI_STATE_IGNORE, 1},   {"MusicPad", UI_STATE_IGNORE, -1},
    {"Music", UI_STATE_NORMAL, -1},     {"ScreenModePad", UI_STATE_IGNORE, -1},
    {"ScreenMode", UI_STATE_NORMAL, 0}, {"TipsPad", UI_STATE_IGNORE, -1},
    {"Tips", UI_STATE_NORMAL, 0},       {"OptionsOk", UI_STATE_NORMAL, 0},
};

// With the item missing, the fallback lets Accept write back the profile's own value.
float valueOf(UIWnd* item, float fallback) { return item ? item->GetValue() : fallback; }

// A pad lights with its switch for one draw.
void lightPad(UIWnd* pad, const UIWnd* with)
{
    if (pad && with)
        pad->mState = with->mState;
}

} // namespace

UIOptionsMenu::UIOptionsMenu(bool inGame) : mInGame(inGame)
{
    const char* file = OPTIONS_MENU_INI;
    UIWnd::Load(file, "Main");
    CreateItem(file, "Back2", UI_STATE_IGNORE, -1);
    mFade = new cFade;
    AddChild(mFade);
    // The opening veil ends at 130 and stays there; the closing one starts from 130, so the
    // brightness does not jump.
    mFade->Start(OPTIONS_VEIL_MS, 230.0f, 130.0f);
    AddItem(new UIFrame, file, "Frame", UI_STATE_IGNORE, -1);
    for (const sOptionsItem& item : kItems)
        CreateItem(file, item.mSection, item.mState, item.mOrder);
    if (UIWnd* sound = FindChild("Sound"))
        sound->SetValue(gb_CurPlayerProfile.GetSoundVolume());
    if (UIWnd* music = FindChild("Music"))
        music->SetValue(gb_CurPlayerProfile.GetMusicVolume());
    if (UIWnd* tips = FindChild("Tips"))
        tips->SelectChild(gb_CurPlayerProfile.IsTipsOn() ? 1 : 0, 0);
    // Only bit 0 of the result is looked at; child 1 stands for full screen, child 0 for the
    // window.
    if (UIWnd* mode = FindChild("ScreenMode"))
        mode->SelectChild((sysIsFullScreen() & 1) ? 1 : 0, 0);
    SelectChild(FindChildIndex("OptionsOk"), 0);
    SetName("Options");
    mShowLogo = false;
    mShowBoard = false;
    mPressShift = 1;
}

// mFade is not deleted here, because AddChild has made it a child of the menu.
UIOptionsMenu::~UIOptionsMenu() = default;

// ---- Choices ----

void UIOptionsMenu::Accept()
{
    const float sound = valueOf(FindChild("Sound"), gb_CurPlayerProfile.GetSoundVolume());
    const float music = valueOf(FindChild("Music"), gb_CurPlayerProfile.GetMusicVolume());
    gb_CurPlayerProfile.SetSoundVolume(sound);
    gb_CurPlayerProfile.SetMusicVolume(music);
    sndSetCategoryVolume(sound, kSoundCategory);
    sndSetCategoryVolume(music, kMusicCategory);
    gb_CurPlayerProfile.Save();
    // The opening veil has usually stopped long ago, so mClosing needs the restart below in the
    // same call; otherwise Update would leave at once.
    mClosing = true;
    mFade->Start(OPTIONS_VEIL_MS, 130.0f, 230.0f);
}

int UIOptionsMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("OptionsOk") || wnd->IsNamed("escape")) {
        // A second OK or Esc during the closing veil is swallowed, so the veil is not started
        // again.
        if (!mClosing)
            Accept();
        return 1;
    }
    if (wnd->IsNamed("ScreenMode"))
        gameRequestModeSwitch(); // carried out after the frame, as Alt+Enter
    else if (wnd->IsNamed("Sound"))
        sndSetCategoryVolume(wnd->GetValue(), kSoundCategory);
    else if (wnd->IsNamed("Music"))
        sndSetCategoryVolume(wnd->GetValue(), kMusicCategory);
    else if (wnd->IsNamed("Tips"))
        gb_CurPlayerProfile.SetTipsOn(!gb_CurPlayerProfile.IsTipsOn());
    return UIWnd::Notify(wnd);
}

// ---- Input: as the base ----

int UIOptionsMenu::OnKeyDown(int key, int position) { return UIBaseMenu::OnKeyDown(key, position); }

int UIOptionsMenu::OnKeyUp(int key, int position) { return UIBaseMenu::OnKeyUp(key, position); }

int UIOptionsMenu::OnMouseMove(int buttons, int position)
{
    return UIBaseMenu::OnMouseMove(buttons, position);
}

// ---- Time and drawing ----

void UIOptionsMenu::Leave() { leaveToMainMenu(this, mInGame, "OptionsOk"); }

int UIOptionsMenu::Update(int ms)
{
    cUIDispatch dispatch;
    if (mClosing && mFade->mTimer.mIsStopped) {
        // Leave may close the menu, so Update returns without touching it again.
        Leave();
        return 1;
    }
    return UIZeniMenu::Update(ms);
}

int UIOptionsMenu::Draw()
{
    cUIDispatch dispatch;
    UIWnd* modePad = FindChild("ScreenModePad");
    UIWnd* tipsPad = FindChild("TipsPad");
    lightPad(modePad, FindChild("ScreenMode"));
    lightPad(tipsPad, FindChild("Tips"));
    // Open, the held veil dims the scenery under the panel; closing, it goes over everything.
    mFade->mHidden = mClosing;
    UIZeniMenu::Draw();
    if (mClosing) {
        mFade->mHidden = false;
        mFade->Draw();
    }
    // The pads go back to the state they were created with, so the borrowed look lasts for this
    // draw only.
    if (modePad)
        modePad->mState = UI_STATE_IGNORE;
    if (tipsPad)
        tipsPad->mState = UI_STATE_IGNORE;
    return 0;
}

UIWnd* CreateOptionsMenu(bool inGame) { return new UIOptionsMenu(inGame); }
