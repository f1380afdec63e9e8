// The order tools the player takes from the HUD, the building dragged from the houses panel, and
// the presses that reach the level while one of them is held.

#include "level/game.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/report.h"
#include "engine/snd/snd.h"
#include "engine/snd/sound.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "gui/hud/giftinfo.h"
#include "gui/hud/goals.h"
#include "gui/hud/hud.h"
#include "gui/hud/giftinfo.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "level/buildingpopup.h"
#include "level/levelsounds.h"
#include "level/shop.h"
#include "map/map.h"
#include "shell/gamecursor.h"
#include "shell/toolcursors.h"
#include "tables/resourcesmanager.h"

namespace {

constexpr const char* kTakeSound = "object_menu_click";
constexpr const char* kCancelSound = "object_cancel";
constexpr int kResetParam = 2;

sPoint cursorPoint()
{
    int x = -1;
    int y = -1;
    GetGameCursorPos(x, y);
    return {x, y};
}

bool isTool(int tool)
{
    return tool >= 0 && tool < TOOL_KINDS;
}

} // namespace

bool cGame::IsDragHeld() const
{
    return mDrag.mDragType != sCursorDrag::DRAG_NONE || mDrag.mBuilding != 0;
}

bool cGame::IsDragTimerOver() const
{
    return mDrag.mTimer.mIsStopped || mDrag.mTimer.mIsFired;
}

// Taking a tool while another is held only drops the other: a second click takes the new one.
void cGame::SelectTool(int tool)
{
    if (!CHECK_TEXT(isTool(tool), "0 <= tool && tool < sCursorDrag::DRAG_NONE"))
        return;
    if (IsDragHeld()) {
        if (mDrag.mDragType != tool)
            DropTool(false);
        return;
    }
    const cAnimation* cursor = getGameCursors().mCursor[tool];
    if (!CHECK_TEXT(cursor != 0, "anim != 0"))
        return;
    mDrag.InitAnim(cursor, cursorPoint(), tool);
    mDrag.mMarksMode = sCursorDrag::MARKS_NONE;
    sndPlay(kTakeSound, SND_CATEGORY_EFFECTS);
    mTutorial.OnToolSelected(tool);
}

// A cancel that comes within 200 ms of the start is the same click again: it keeps the tool.
void cGame::CancelTool(int tool)
{
    if (IsDragTimerOver())
        DropTool(true);
    else
        SelectTool(tool);
}

void cGame::CancelBuildingDrag(int type)
{
    if (IsDragTimerOver())
        DropTool(true);
    else
        StartBuildingDrag(type);
}

void cGame::DropTool(bool withSound)
{
    mDrag.mDragType = sCursorDrag::DRAG_NONE;
    mDrag.mBuilding = 0;
    mDrag.mMainAnim = cAnimation{};
    mDrag.mMarksMode = sCursorDrag::MARKS_NONE;
    mDrag.mIsAllowed = false;
    if (mToolTarget && mToolTarget->mBuildingWnd)
        mToolTarget->SetHover(false);
    if (mMap)
        mMap->SetObstacleCursor(sPoint{}, false, false, 0);
    if (mServiceUpgradeInfo)
        mServiceUpgradeInfo->mIsShown = 0;
    if (mGiftInfo)
        mGiftInfo->mIsShown = 0;
    mToolTarget = nullptr;
    mIsHoverHeld = false;
    SendToolDroppedNotice();
    const int x = cursorPoint().x;
    if (withSound && x >= 0 && x <= GAME_SCREEN_WIDTH)
        PlayScreenSound(x, kCancelSound);
    cInterfaceEvent reset(IE_TOOL_RESET);
    reset.mParam = kResetParam;
    ISubject::Notify(&reset);
}

void cGame::CheckToolStillAllowed()
{
    const int tool = mDrag.mDragType;
    if (isTool(tool) && mToolTargets[tool] == 0)
        DropTool(true);
}

void cGame::SetToolSign(int tool, cBuilding* building, bool allowed, bool highlight)
{
    if (!CHECK_TEXT(mDrag.mDragType != sCursorDrag::DRAG_NONE, "dragType != sCursorDrag::DRAG_NONE") ||
        !isTool(tool))
        return;
    const sGameCursors& cursors = getGameCursors();
    const cAnimation* sign = cursors.mSign[tool];
    const cAnimation* pad = allowed ? cursors.mPadAllow : cursors.mPadNotAllow;
    mDrag.SetSigns(cursors.mPad ? *cursors.mPad : cAnimation{}, sign ? *sign : cAnimation{},
                   pad ? *pad : cAnimation{});
    mDrag.mMarksMode = sCursorDrag::MARKS_PAD_UNDER;
    mDrag.mIsAllowed = allowed;
    if (building && building->mBuildingWnd)
        building->SetHover(highlight);
}

// The type's own pictures, as its prototype window shows them.
void cGame::StartBuildingDrag(int type)
{
    if (!CHECK_TEXT(isBuildingDBG( type ), "isBuildingDBG( building )"))
        return;
    // As with a tool: another held one is only dropped.
    if (IsDragHeld()) {
        if (mDrag.mBuilding != type)
            DropTool(false);
        return;
    }
    if (!mTutorial.CanUseBuildingType(type) || !mTutorial.OnBuildingDrag(type))
        return;
    const cBuildingWnd* wnd = GetBuildFactory().GetPrototypeWnd(GetBuildFactory().GameMode(), type);
    if (!CHECK_TEXT(wnd != 0, "wnd != 0"))
        return;
    mDrag.InitBuilding(type, &wnd->mNormal.mAnim, &wnd->mBottom.mBottom, &wnd->mBottom.mBottom2, cursorPoint(),
                       wnd->mFromBottomDelta, wnd->mBottom.mBottom2Delta);
    mDrag.mIsAllowed = false;
    mIsHoverHeld = false;
}

// What the type's first rank would add to the quarter's demand.
void cGame::SendResourcePreview(int type)
{
    if (!isBuildingDBG( type ))
        return;
    const int* row = getBuildingResources(type, 0);
    for (int resource = 0; resource < RESOURCE_MAX; ++resource) {
        cInterfaceEvent event(IE_RESOURCE_PREVIEW);
        event.mParam = resource;
        event.mPayload[IE_WORD_VALUE] = row[resource];
        event.mPayload[IE_WORD_BUTTON] = GetShortageRank(resource, row[resource]);
        ISubject::Notify(&event);
    }
}

void cGame::SendToolDroppedNotice()
{
    for (int resource = 0; resource < RESOURCE_MAX; ++resource) {
        cInterfaceEvent event(IE_RESOURCE_PREVIEW_CLEAR);
        event.mParam = resource;
        ISubject::Notify(&event);
    }
}

// The left press keeps a held tool: its release gives the order.
void cGame::ForwardButtonDown(int key, int position)
{
    ForwardKey(key, position);
}

// The right press drops a held tool over the map.
void cGame::ForwardKeyDown(int key, int position)
{
    if (IsMapActive() && IsDragHeld()) {
        mBuildingPopUp->OnKeyDown(key, position);
        mShop->OnKeyDown(key, position);
        if (mGoalsWnd)
            mGoalsWnd->OnKeyDown(key, position);
        DropTool(true);
        return;
    }
    ForwardKey(key, position);
}
