// The level's keys, buttons and pointer moves, and the developer words typed during play.

#include "level/game.h"

#include <csignal>
#include <cstdio>

#include "buildings/owner.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/sys/typedring.h"
#include "framework/clipboard.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/utils.h"
#include "gui/hud/goals.h"
#include "gui/hud/hud.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "map/map.h"
#include "player/debugflags.h"
#include "shell/gamecursor.h"
#include "tables/balance.h"

namespace {

// Routes the level's key, button and pointer events through a fixed run of gates: pause, the
// statistics window, a decided level and, for presses, the tutorial. What passes goes to the
// pop-up, shop, goals window, HUD and map, and the map comes last. A release with something in
// hand becomes an order on the building or obstacle under it. The three handlers share the pause
// flag, mStatistics and mLevelState, and take the position packed in one int.
constexpr const char* kGameIni = "game.ini";

sPoint packedPoint(int position)
{
    return {uiPointX(position), uiPointY(position)};
}

// The crash report's test: only where the crash dumper is armed.
void crashTest()
{
    // Typing the word is not enough: the crash value in the test section must be above 0 before
    // the abort signal is raised.
    if (iniGetInt(kGameIni, "test", "crash") > 0)
        std::raise(SIGABRT);
}

} // namespace

sLayoutTuning& layoutTuning()
{
    // Built on the first call and shared by the whole program, so the switch and the selected
    // index outlive a single level.
    static sLayoutTuning tuning;
    return tuning;
}

// The words act on the key down after them, once: the ring is cleared when one has acted.
bool cGame::DeveloperWord()
{
    if (sysTypedWord("qiwz"))
        mPlayer->AddMoney(GAME_MONEY_CHEAT_SMALL);
    else if (sysTypedWord("hjyx"))
        mPlayer->AddMoney(GAME_MONEY_CHEAT_BIG);
    else if (sysTypedWord("pvuq"))
        ToggleDebugFlag(DF_map_FreezeBuildings);
    else if (sysTypedWord("zqk") || sysTypedWord("wjxo"))
        EndLevel(true);
    else if (sysTypedWord("kfyq"))
        EndLevel(false);
    else if (sysTypedWord("qxj"))
        OpenShop();
    else if (sysTypedWord("vzq"))
        mMap->StartRain();
    else if (sysTypedWord("jwq"))
        ToggleDebugFlag(DF_main_SlowMode);
    else if (sysTypedWord("xqpf"))
        crashTest();
    else
        return false;
    sysTypedRing().Clear();
    return true;
}

void cGame::ForwardKey(int key, int position)
{
    // The pop-up, the shop and the goals window each get the key whatever the others did with it.
    mBuildingPopUp->OnKeyDown(key, position);
    mShop->OnKeyDown(key, position);
    if (mGoalsWnd)
        mGoalsWnd->OnKeyDown(key, position);
    // Only the HUD and the map compete: the map gets the key when it is active and the HUD did not
    // take it.
    if (IsMapActive() && !mInterface->OnKeyDown(key, position))
        mMap->OnKeyDown(key, position);
}

int cGame::OnKeyDown(int key, int position)
{
    // Tested before the paused check below, so the same key can also resume the game.
    if (key == GAME_KEY_PAUSE) {
        SetPaused(!mIsPaused);
        return 0;
    }
    if (mIsPaused)
        return 0;
    if (key == UI_KEY_LBUTTON) {
        if (GetDebugFlag(DF_main_CopyScreenCoord)) {
            char text[32];
            // Two ints of up to 11 characters, a line break and the terminator need 24 bytes, so
            // any pair fits in 32.
            std::snprintf(text, sizeof text, "%d\n%d", uiPointX(position), uiPointY(position));
            clipboardPutText(text);
        } else if (GetDebugFlag(DF_main_CopyWorldCoord) && mMap) {
            const sView& view = mMap->GetView();
            // Screen to world: take off the view's place on the screen, then add the camera. With
            // x 300, a view at 20 and the camera at 500, the result is 780.
            clipboardPutPoint(uiPointX(position) - view.mX + view.mCameraX,
                              uiPointY(position) - view.mY + view.mCameraY);
        }
    }
    if (mStatistics)
        return mStatistics->OnKeyDown(key, position);
    // Reached only while there is no statistics window, so it covers the time between the result
    // and that window.
    if (mLevelState == LEVEL_STATE_WON_SHOWN || mLevelState == LEVEL_STATE_LOST)
        return 0;
    // The answer is ignored, so the key that sets off a word still goes on to layout tuning, the
    // tutorial and the windows.
    if (GetDebugFlag(DF_main_ChitsEnabled))
        DeveloperWord();
    TuneLayout(key);
    if (mTutorial.OnClick(packedPoint(position), key))
        return 0;
    if (key == UI_KEY_LBUTTON) {
        ForwardButtonDown(key, position);
        return 0;
    }
    if (key == GAME_KEY_RBUTTON) {
        ForwardKeyDown(key, position);
        return 0;
    }
    if (key == GAME_KEY_ESCAPE) {
        OnCommandName("escape");
        return 1;
    }
    ForwardKey(key, position);
    return 0;
}

// While the program-wide tuning mode is on, an arrow key moves the selected layout integer.
void cGame::TuneLayout(int key)
{
    sLayoutTuning& tuning = layoutTuning();
    if (!tuning.mIsOn || !gb_GameParams)
        return;
    const sPoint step = keyToDirection(key);
    if (step.x == 0 && step.y == 0)
        return;
    // The index is checked before the write. One axis counts, x before y: a step of (0, -1) lowers
    // the value by 1.
    if (CHECK_TEXT(tuning.mParam >= 0 && tuning.mParam < GAME_PARAMS_COUNT, "param < GAME_PARAMS_COUNT"))
        gb_GameParams->mValues[tuning.mParam] += step.x != 0 ? step.x : step.y;
}

sPoint cGame::ReleasePoint(int position) const
{
    // With something held, the release counts at the held thing's own place, which can differ from
    // the pointer's.
    return IsDragHeld() ? mDrag.mPos : packedPoint(position);
}

int cGame::OnKeyUp(int key, int position)
{
    if (mIsPaused)
        return 0;
    // Joined with & and not &&, so one call reports each missing pointer and not just the first.
    const bool pointers = CHECK_TEXT(mMap != 0, "cGame::mMap != 0") &
                          CHECK_TEXT(mBuildingPopUp != 0, "cGame::mBuildingPopUp != 0") &
                          CHECK_TEXT(mShop != 0, "cGame::mShop != 0") &
                          CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0");
    if (!pointers)
        return 0;
    if (mStatistics)
        return mStatistics->OnKeyUp(key, position);
    if (mLevelState == LEVEL_STATE_WON_SHOWN || mLevelState == LEVEL_STATE_LOST)
        return 0;
    const sPoint point = ReleasePoint(position);
    int obstacle = -1;
    // An obstacle takes the release before any building does. Demolish orders it away, an empty
    // hand sends the obstacle event, and anything else held does nothing to it.
    if (mMap->PickObstacle(point, &obstacle)) {
        if (!mInterface->OnKeyUp(key, position) && key == UI_KEY_LBUTTON) {
            if (mDrag.mDragType == sCursorDrag::DRAG_DEMOLISH) {
                OrderObstacleRemoval(obstacle);
            } else if (mDrag.mDragType == sCursorDrag::DRAG_NONE) {
                cInterfaceEvent event(IE_TOOLS_TAB_OBSTACLE);
                ISubject::Notify(&event);
            }
        }
        return 0;
    }
    if (IsDragHeld() && key == UI_KEY_LBUTTON) {
        if (!mInterface->OnKeyUp(key, position)) {
            cBuilding* building = nullptr;
            // A house that snapped onto its plot is over the plot, wherever the pick finds it: a
            // neighbour's picture may reach over the snapped point.
            if (mDrag.mBuilding != 0 && mIsHoverHeld && mToolTarget)
                building = mToolTarget;
            else if (!mMap->PickBuilding(point, &building, mDrag.IsKind1245()) && mIsHoverHeld)
                building = mToolTarget;
            if (building)
                OnLeftClick(building);
            // The order has dropped the tool already; a release over nothing drops it here.
            if (IsDragHeld())
                DropTool(true);
        } else if (IsDragTimerOver() && !mInterface->IsOverMiniMap(point)) {
            // The HUD took this release. Before the drag timer is over, or above the mini-map, the
            // tool stays in hand.
            DropTool(true);
        }
        return 0;
    }
    mBuildingPopUp->OnKeyUp(key, position);
    mShop->OnKeyUp(key, position);
    if (mGoalsWnd)
        mGoalsWnd->OnKeyUp(key, position);
    // Either branch gives the HUD the release exactly once; the map gets it only for a point
    // inside it that the HUD left alone.
    if (IsMapActive() && mMap->HitTest(point.x, point.y)) {
        if (!mInterface->OnKeyUp(key, position))
            mMap->OnKeyUp(key, position);
    } else {
        mInterface->OnKeyUp(key, position);
    }
    return 0;
}

int cGame::OnMouseMove(int buttons, int position)
{
    if (mIsPaused)
        return 0;
    const bool pointers = CHECK_TEXT(mMap != 0, "cGame::mMap != 0") &
                          CHECK_TEXT(mClients != 0, "cGame::mClients != 0") &
                          CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0");
    if (!pointers)
        return 0;
    if (mStatistics)
        return mStatistics->OnMouseMove(buttons, position);
    if (mLevelState == LEVEL_STATE_WON_SHOWN || mLevelState == LEVEL_STATE_LOST)
        return 0;
    mBuildingPopUp->OnMouseMove(buttons, position);
    mShop->OnMouseMove(buttons, position);
    if (mGoalsWnd)
        mGoalsWnd->OnMouseMove(buttons, position);
    if (!IsMapActive())
        return 0;
    if (IsDragHeld()) {
        // With something held, a move only updates the hover: the HUD and the map arrows do not
        // see it, and scrolling stops.
        OnMapHover(packedPoint(position));
        mMap->StopScroll();
        return 0;
    }
    // The arrows are asked first, and a move they take never reaches the HUD. Either one taking it
    // clears the map's selection.
    if (mMapArrows.OnMouseMove(buttons, position) || mInterface->OnMouseMove(buttons, position)) {
        mMap->SelectBuilding(nullptr);
        mMap->StopScroll();
    } else {
        mMap->HandleMouseMove(packedPoint(position));
    }
    return 0;
}
