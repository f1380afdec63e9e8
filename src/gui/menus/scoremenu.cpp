/*
 * Shows one mode's rows from the global high-score table over the shared menu scenery. The switch
 * reports to Notify, which loads the table of the chosen mode; SOK starts the closing fade, and
 * Update leaves when its timer has stopped. The shown mode is held here and in gb_HighScores, and
 * the two are set together.
 */
#include "gui/menus/scoremenu.h"

#include <cstdio>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/mainmenu.h"
#include "gui/widgets/fade.h"
#include "gui/widgets/frame.h"
#include "gui/widgets/screenroot.h"
#include "player/playerprofile.h"

namespace {

// The table's columns and band from the origin.
constexpr int kRankDx = 130;
constexpr int kNameDx = 180;
constexpr int kScoreDx = 470;
constexpr int kTextDy = 140;
constexpr int kBandX1 = 110;
constexpr int kBandX2 = 480;
// With the origin at y 155 the first band covers 282 to 307 and its text is placed at 295. Bands
// are 25 high and rows 30 apart, so neighbouring bands never touch.
constexpr int kBandDy1 = 127;
constexpr int kBandDy2 = 152;

} // namespace

UIScoreMenu::UIScoreMenu(bool fromGame) : mFromGame(fromGame)
{
    const char* file = SCORE_MENU_INI;
    // The base constructor has already loaded the scenery, and this file is loaded on top of it.
    UIWnd::Load(file, "Main");
    CreateItem(file, "Back2", UI_STATE_IGNORE, -1);
    mFade = new cFade;
    AddChild(mFade);
    mFade->Start(SCORE_VEIL_MS, 230.0f, 130.0f);
    AddItem(new UIFrame, file, "Frame", UI_STATE_IGNORE, -1);
    AddItem(new UIBorderFrame, file, "BorderFrame", UI_STATE_IGNORE, -1);
    CreateItem(file, "Logo", UI_STATE_IGNORE, -1);
    CreateItem(file, "selectPad", UI_STATE_IGNORE, -1);
    CreateItem(file, "select", UI_STATE_NORMAL, 0);
    CreateItem(file, "SOK", UI_STATE_NORMAL, 0);
    SetName("Player");
    // The scenery's own logo and board are switched off; this screen has its Logo and frames from
    // its own file.
    mShowLogo = false;
    mShowBoard = false;
    u16cpy(mNameCopy, gb_CurPlayerProfile.GetPlayerName());
    mTableFont = grLoadFont(SCORE_TABLE_FONT);
    // Opens on the mode last set in the global table, and the switch is moved to match.
    mShownMode = gb_HighScores.mMode;
    if (UIWnd* select = FindChild("select"))
        select->SelectChild(mShownMode, 0);
}

UIScoreMenu::~UIScoreMenu() { grReleaseFont(mTableFont); }

// ---- Choices ----

int UIScoreMenu::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed("SOK")) {
        // Leaving drops the highlight, so the table has no band when it is opened again without a
        // new result.
        gb_HighScores.mHighlightRow = HIGH_SCORE_NONE;
        mClosing = true;
        // The restart matters: the opening fade may have ended long ago, and Update leaves as soon
        // as mClosing meets a stopped timer.
        mFade->Start(SCORE_VEIL_MS, 130.0f, 230.0f);
        return 1;
    }
    if (wnd->IsNamed("select")) {
        const int mode = wnd->mFocus;
        // The index of the switch's focused child serves as the mode; one out of range changes
        // nothing but still counts as handled.
        if (mode >= 0 && mode < GAME_MODE_MAX) {
            mShownMode = mode;
            // Must be set before the load, which takes no mode of its own.
            gb_HighScores.mMode = mode;
            loadHighScores();
        }
        return 1;
    }
    return UIWnd::Notify(wnd);
}

// ---- Input: as the base ----

int UIScoreMenu::OnKeyDown(int key, int position) { return UIBaseMenu::OnKeyDown(key, position); }

int UIScoreMenu::OnKeyUp(int key, int position) { return UIBaseMenu::OnKeyUp(key, position); }

int UIScoreMenu::OnMouseMove(int buttons, int position) { return UIBaseMenu::OnMouseMove(buttons, position); }

// ---- Time and drawing ----

void UIScoreMenu::Leave() { leaveToMainMenu(this, mFromGame, "SOK"); }

int UIScoreMenu::Update(int ms)
{
    cUIDispatch dispatch;
    if (mClosing && mFade->mTimer.mIsStopped) {
        Leave();
        return 1;
    }
    return UIZeniMenu::Update(ms);
}

void UIScoreMenu::DrawTable()
{
    const sHighScores& t = gb_HighScores;
    for (int i = 0; i < HIGH_SCORES_MAX; ++i) {
        const int dy = SCORE_ROW_STEP * i;
        // The band goes under the text, and only when the highlighted result belongs to the mode
        // on show.
        if (i == t.mHighlightRow && t.mHighlightMode == mShownMode)
            grFillRect(mOriginX + kBandX1, mOriginY + kBandDy1 + dy, mOriginX + kBandX2,
                       mOriginY + kBandDy2 + dy, SCORE_BAND_COLOUR);
        if (!mTableFont)
            continue;
        // Room for the longest int, 11 characters with its sign, and the terminator.
        char text[16];
        const int y = mOriginY + kTextDy + dy;
        std::snprintf(text, sizeof text, "%d.", i + 1);
        grText(mTableFont, mOriginX + kRankDx, y, text, 0, -1, 0);
        grTextW(mTableFont, mOriginX + kNameDx, y, t.mRows[i].mName, 0, -1, 0);
        std::snprintf(text, sizeof text, "%d", t.mRows[i].mScore);
        grText(mTableFont, mOriginX + kScoreDx, y, text, 0, 1, 0);
    }
}

int UIScoreMenu::Draw()
{
    cUIDispatch dispatch;
    UIWnd* pad = FindChild("selectPad");
    if (UIWnd* select = FindChild("select"); pad && select)
        pad->mState = select->mState;
    // The fade is a child, so the generic draw would put it under the table; it is hidden there
    // and drawn by hand on top while closing.
    mFade->mHidden = true;
    UIZeniMenu::Draw();
    DrawTable();
    if (mClosing) {
        mFade->mHidden = false;
        mFade->Draw();
    }
    // Lit for the draw only: a lit pad would take the pointer from the switch above it.
    if (pad)
        pad->mState = UI_STATE_IGNORE;
    return 0;
}

UIWnd* CreateScoreMenu(bool fromGame) { return new UIScoreMenu(fromGame); }
