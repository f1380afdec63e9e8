/*
 * Runs a frame in a fixed order: updates, removal of deleted widgets, drawing, screenshots, then
 * the flip. The stepper keeps its time balance between frames.
 */
#include "shell/gameframe.h"

#include "engine/gfx/display.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "shell/gamecursor.h"
#include "shell/gamemessage.h"
#include "shell/gameshots.h"
#include "shell/gameoverlays.h"
#include "gui/widgets/screenroot.h"

int cFrameStepper::Advance(float dt, UIWnd* root)
{
    // Caps the catch-up after a stall: 300 ms from a balance of 0 takes 13 steps and ends at -25.
    if (dt > GAME_FRAME_DT_MAX)
        dt = GAME_FRAME_DT_MAX;
    mAccumulator += dt;
    int steps = 0;
    // From 0, frames of 16 ms leave -9 after one step, -18 after another, then -2 with no step.
    while (mAccumulator >= 0.0f) {
        if (root)
            root->Update(GAME_UPDATE_MS);
        mAccumulator -= static_cast<float>(GAME_UPDATE_MS);
        ++steps;
    }
    return steps;
}

cFrameStepper& gameFrameStepper()
{
    static cFrameStepper stepper;
    return stepper;
}

namespace {

tGameFrameFeed gb_FrameFeed;
int gb_FeedFrame = 0;

} // namespace

void gameSetFrameFeed(tGameFrameFeed feed)
{
    gb_FrameFeed = std::move(feed);
    gb_FeedFrame = 0;
}

void gameRunFrameFeed()
{
    if (gb_FrameFeed)
        gb_FrameFeed(++gb_FeedFrame);
}

int gameRunFrame(float dt)
{
    if (dt > GAME_FRAME_DT_MAX)
        dt = GAME_FRAME_DT_MAX;
    gameFrameStepper().Advance(dt, gb_RootWnd);
    // Widgets deleted during the updates go before the child count is tested.
    uiFlushDeleted();
    if (!gb_RootWnd || gb_RootWnd->ChildCount() == 0)
        return 1;
    gb_RootWnd->Draw();
    AnimateGameCursor(dt);
    drawDeveloperOverlays();
    uiFlushDeleted();
    gameScreenShots().Frame(gb_RootWnd, dt);
    grFlip();
    gameApplyPendingMode();
    return 0;
}
