/*
 * Takes the player from a chosen level into play in four phases that Update steps through: fade
 * in, loading stages, wait for a key, fade out. Build makes the targets and the goals window, the
 * end of the fade in passes both to a new level window, and StartLevel passes that window to the
 * root. The three owning pointers follow these hand-overs, and the destructor goes by them. After
 * GiveUp or StartLevel the screen is closed, so Update returns without calling the base.
 */
#include "gui/menus/quarterloading.h"

#include <cstdio>

#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/display.h"
#include "engine/snd/music.h"
#include "engine/ui/uidelete.h"
#include "gui/hud/goals.h"
#include "gui/menus/globalmap.h"
#include "gui/widgets/screenroot.h"
#include "level/game.h"
#include "level/maptargets.h"
#include "player/playerprofile.h"
#include "shell/gamecursor.h"

namespace {

constexpr int kFadeMs = 1000;
constexpr const char* kTracks[QUARTER_LOADING_TRACKS] = {"Music1", "Music2", "Music3"};

void showItem(UIBaseMenu& menu, const char* name, bool shown)
{
    if (UIWnd* item = menu.FindChild(name))
        item->mHidden = !shown;
}

} // namespace

const char* quarterLoadingTrack(int h)
{
    // Scales 0..32767 to 0..299 and then to 0..2: h = 20000 gives 183, so index 1, Music2. The
    // clamp below catches values outside 15 bits.
    const int r = ((h * 300) >> 15) / 100;
    return kTracks[r < 0 ? 0 : (r >= QUARTER_LOADING_TRACKS ? QUARTER_LOADING_TRACKS - 1 : r)];
}

UIQuarterLoading::UIQuarterLoading(int level, int mode, int mission) : mLevel(level), mMission(mission)
{
    Build(mode);
}

UIQuarterLoading::~UIQuarterLoading()
{
    // The level window owns the goals and targets once it exists, so deleting them here too would
    // free them twice.
    if (mGame) {
        delete mGame;
    } else {
        delete mGoals;
        delete mTargets;
    }
    mGame = nullptr;
    mGoals = nullptr;
    mTargets = nullptr;
}

void UIQuarterLoading::Build(int mode)
{
    Load(QUARTER_LOADING_INI, "Main");
    mStrINIDBG = QUARTER_LOADING_INI;
    char quarter[24];
    // Levels count from 0 and sections from 1: level 0 reads Quarter1. The item is then renamed so
    // that Draw finds it whatever the level.
    std::snprintf(quarter, sizeof quarter, "Quarter%d", mLevel + 1);
    if (UIWnd* pad = CreateItem(QUARTER_LOADING_INI, quarter, UI_STATE_IGNORE, -1)) {
        pad->SetName("Pad");
        pad->mHidden = true; // drawn first, by hand
    }
    for (const char* name : {"BarFull", "Bar", "Logo", "PressAnyKey", "Loading"})
        CreateItem(QUARTER_LOADING_INI, name, UI_STATE_IGNORE, -1);
    showItem(*this, "PressAnyKey", false);
    // The targets come first because the goals window is built from them.
    mTargets = cGame::CreateTargets(mLevel, mMission, mode);
    mGoals = CreateGoalsWnd(mTargets, mLevel, mMission);
    mFade.Start(kFadeMs, 230.0f, 10.0f);
    mFade.mHold = 0;
    ShowGameCursor(false);
}

void UIQuarterLoading::LoadNextStage()
{
    mGame->LoadStage(mStage);
    // GiveUp closes the screen, so the bar and the stage counter are left alone after a failure.
    if (mGame->IsLoadFailed()) {
        GiveUp();
        return;
    }
    if (UIWnd* bar = FindChild("Bar"))
        bar->SetValue(static_cast<float>(mStage) / (QUARTER_LOADING_STAGES - 1));
    // The stages block the loop, so the bar is shown at once.
    Draw();
    grFlip();
    ++mStage;
}

// A level whose map cannot be built goes back to the map it was chosen on.
void UIQuarterLoading::GiveUp()
{
    ShowGameCursor(true);
    mGaveUp = true;
    UIWnd* root = gb_RootWnd;
    // Copied first, so that nothing of the screen is read after CloseMenu.
    const int level = mLevel;
    CloseMenu(this);
    if (root)
        root->AddChild(CreateGlobalMap(level, false));
}

void UIQuarterLoading::StartFadeOut()
{
    mFade.Start(kFadeMs, 10.0f, 230.0f);
    mFade.mHold = 0;
    mPhase = PHASE_FADE_OUT;
}

void UIQuarterLoading::StartLevel()
{
    musPlay(quarterLoadingTrack(rndNext15()), 1, 1);
    cGame* game = mGame;
    // Clearing all three keeps the destructor from deleting the running level and what it owns.
    mGame = nullptr; // the root owns it from here on
    mGoals = nullptr;
    mTargets = nullptr;
    UIWnd* root = gb_RootWnd;
    // With no root to take the level it is deleted here, since mGame no longer holds it.
    if (!root) {
        delete game;
        return;
    }
    root->AddChild(game);
    game->StartLevel();
    root->RemoveChild(this);
    root->ForwardToFocused();
}

int UIQuarterLoading::Update(int ms)
{
    cUIDispatch dispatch;
    switch (mPhase) {
    case PHASE_FADE_IN:
        if (mFade.Update(ms)) {
            mPhase = PHASE_LOADING;
            // mGoals stays set although the level now owns the window, because Draw still shows it
            // through this pointer.
            mGame = CreateGame(mLevel, mMission, mTargets, mGoals);
        }
        break;
    case PHASE_LOADING:
        LoadNextStage();
        if (mGaveUp)
            return 1;
        // Reached in the same update that loaded stage 5, which raised mStage to 6.
        if (mStage >= QUARTER_LOADING_STAGES) {
            mPhase = PHASE_PRESS_ANY_KEY;
            ShowGameCursor(true);
            if (UIWnd* press = FindChild("PressAnyKey")) {
                press->SetState(UI_STATE_NORMAL);
                press->mHidden = false;
            }
            showItem(*this, "Loading", false);
            return 1;
        }
        break;
    case PHASE_FADE_OUT:
        if (mFade.Update(ms)) {
            StartLevel();
            return 1;
        }
        return 0;
    default: break;
    }
    return UIBaseMenu::Update(ms);
}

int UIQuarterLoading::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mPhase == PHASE_PRESS_ANY_KEY) {
        StartFadeOut();
        return 1;
    }
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIQuarterLoading::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("escape") || wnd->IsNamed("Back")) {
        if (mPhase == PHASE_PRESS_ANY_KEY)
            StartFadeOut();
        // Handled in every phase, so escape during the loading or a fade does nothing.
        return 1;
    }
    return UIWnd::Notify(wnd);
}

int UIQuarterLoading::Draw()
{
    cUIDispatch dispatch;
    if (UIWnd* pad = FindChild("Pad")) {
        pad->mHidden = false;
        pad->Draw();
        pad->mHidden = true;
    }
    UIBaseMenu::Draw();
    // Goals are drawn by hand over the items, and the fade comes last to cover both.
    if (mGoals)
        mGoals->Draw();
    mFade.Draw();
    return 0;
}

UIWnd* CreateQuarterLoading(int level, int mode, int mission) { return new UIQuarterLoading(level, mode, mission); }
