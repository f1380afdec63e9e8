#include "gui/menus/firstscreen.h"

#include "engine/gfx/display.h"
#include "engine/ui/uidelete.h"
#include "shell/gameload.h"
#include "gui/menus/mainmenu.h"
#include "gui/widgets/screenroot.h"

namespace {

tLoadStage gb_FirstScreenLoader = gameLoadStage;

void showItem(UIBaseMenu& menu, const char* name, bool shown)
{
    if (UIWnd* item = menu.FindChild(name))
        item->mHidden = !shown;
}

} // namespace

tLoadStage setFirstScreenLoader(tLoadStage loader)
{
    const tLoadStage previous = gb_FirstScreenLoader;
    gb_FirstScreenLoader = loader ? loader : gameLoadStage;
    return previous;
}

UIFirstScreen::UIFirstScreen()
{
    Load(FIRST_SCREEN_INI);
    showItem(*this, "PressAnyKey", false);
    mTimer.Start(FIRST_SCREEN_WAIT, false);
}

void UIFirstScreen::LoadNextStage()
{
    gb_FirstScreenLoader(mStage);
    ++mStage;
    if (mStage > FIRST_SCREEN_STAGES) {
        mPhase = PHASE_PRESS_ANY_KEY;
        mTimer.Start(FIRST_SCREEN_PRESS_TIME, false);
        showItem(*this, "PressAnyKey", true);
        showItem(*this, "Loading", false);
    }
    if (UIWnd* progress = FindChild("Progress"))
        progress->SetValue(static_cast<float>(mStage - 1) / FIRST_SCREEN_STAGES);
    // The stages block the loop, so the bar is shown at once.
    Draw();
    grFlip();
}

void UIFirstScreen::StartFadeOut()
{
    mFade.Start(1000, 10.0f, 245.0f);
    mFade.mHold = 0;
    mPhase = PHASE_FADING;
}

int UIFirstScreen::Update(int ms)
{
    cUIDispatch dispatch;
    switch (mPhase) {
    case PHASE_WAIT:
        if (mTimer.Update(ms))
            mPhase = PHASE_LOADING;
        break;
    case PHASE_LOADING: LoadNextStage(); break;
    case PHASE_PRESS_ANY_KEY:
        if (mTimer.Update(ms))
            StartFadeOut();
        break;
    case PHASE_FADING:
        if (mFade.Update(ms)) {
            UIWnd* root = gb_RootWnd;
            CloseMenu(this);
            if (root)
                root->AddChild(CreateMainMenu());
            return 1;
        }
        break;
    default: break;
    }
    return UIWnd::Update(ms);
}

int UIFirstScreen::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mPhase == PHASE_PRESS_ANY_KEY)
        StartFadeOut();
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIFirstScreen::OnMouseMove(int, int) { return 0; }

int UIFirstScreen::Draw()
{
    cUIDispatch dispatch;
    UIBaseMenu::Draw();
    mFade.Draw();
    return 0;
}

UIWnd* CreateFirstScreen() { return new UIFirstScreen; }
