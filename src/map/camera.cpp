// The map's camera: set from the level, the minimap and the arrows, scrolled by the screen edges,
// by dragging and by the arrow keys. Every move is told to the observers.

#include "map/map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/report.h"
#include "framework/events.h"
#include "shell/gamecursor.h"
#include "tables/balance.h"

// Shared by all maps; the defaults of the struct apply until InitStatics has run.
sScrollSettings cMap::mScroll;

void cMap::InitStatics()
{
    const cBalanceReader balance;
    mScroll.mLeftMargin = balance.GetInt("scroll", "leftMargin");
    mScroll.mRightMargin = balance.GetInt("scroll", "rightMargin");
    mScroll.mUpMargin = balance.GetInt("scroll", "upMargin");
    mScroll.mDownMargin = balance.GetInt("scroll", "downMargin");
    mScroll.mMouseScrollVel = balance.GetInt("scroll", "mouseScrollVel");
    mScroll.mPickedByMousePeriod = balance.GetInt("scroll", "pickedByMousePeriod");
    InitObstacleStatics();
}

// The relative position is computed from the view here, so the camera must be changed before the
// event is posted.
void cMap::PostCamera(int kind)
{
    cCameraEvent event(kind);
    if (kind == CAMERA_EVENT_MOVED)
    {
        const sVec2 rel = GetCameraRelPos();
        event.mRelX = rel.x;
        event.mRelY = rel.y;
    }
    ISubject::Notify(&event);
}

void cMap::SetCursorKind(int kind)
{
    if (sGameCursor* cursor = GetGameCursor())
        cursor->mKind = kind;
}

// The outer max wins when the map is smaller than the view: the upper limit is then negative and
// the camera rests at 0. The move is posted even if the position stays the same, and
// mIsCameraMoved is not set, so no scroll end follows.
void cMap::SetCamera(const sPoint& world)
{
    // Held inside the map on both sides, with the view's own size.
    mView.mCameraX = std::max(0, std::min(world.x, mMapWidth - mView.mW));
    mView.mCameraY = std::max(0, std::min(world.y, mMapHeight - mView.mH));
    PostCamera(CAMERA_EVENT_MOVED);
}

void cMap::CenterOn(const sPoint& world)
{
    mView.mCameraX = std::max(0, std::min(world.x - 512, mMapWidth - mView.mW));
    mView.mCameraY = std::max(0, std::min(world.y - 384, mMapHeight - mView.mH));
    PostCamera(CAMERA_EVENT_MOVED);
}

// The fractions name the point to centre on: 0.5 on a map 4096 wide gives 2048 - 512 = 1536.
// GetCameraRelPos reports the top-left corner instead, so its result passed back in here would
// move the camera.
void cMap::SetCameraRel(float x, float y)
{
    const int wx = static_cast<int>(std::lround(x * static_cast<float>(mMapWidth))) - 512;
    const int wy = static_cast<int>(std::lround(y * static_cast<float>(mMapHeight))) - 384;
    mView.mCameraX = std::max(0, std::min(wx, mMapWidth - mView.mW));
    mView.mCameraY = std::max(0, std::min(wy, mMapHeight - mView.mH));
    PostCamera(CAMERA_EVENT_MOVED);
}

bool cMap::ScrollBy(const sPoint& step)
{
    if (!clampScroll(mView, step, {mMapWidth, mMapHeight}, {Width(), Height()}))
        return false;
    PostCamera(CAMERA_EVENT_MOVED);
    // Remembered so that the end of the scrolling can be posted once, by ScrollByMouse or
    // StopScroll.
    mIsCameraMoved = true;
    return true;
}

// Scrolls while the pointer is in an edge zone and returns true only if the camera moved. The
// zones are tested left, right, up, down and the first match wins, so in a corner the map scrolls
// sideways if it can scroll in x at all.
bool cMap::ScrollByMouse(const sPoint& mouse)
{
    if (mIsDragging)
        return false;
    const int vel = mScroll.mMouseScrollVel;
    sPoint step;
    bool zone = true;
    if (mouse.x < mX + mScroll.mLeftMargin && IsScrollX())
        step = {-vel, 0};
    else if (mouse.x > mX + Width() - mScroll.mRightMargin && IsScrollX())
        step = {vel, 0};
    else if (mouse.y < mY + mScroll.mUpMargin && IsScrollY())
        step = {0, -vel};
    else if (mouse.y > mY + Height() - mScroll.mDownMargin && IsScrollY())
        step = {0, vel};
    else
        zone = false;

    if (!zone)
        SetCursorKind(CURSOR_NORMAL);
    else
    {
        mIsDragging = false;
        // Edge scrolling cancels a press that is still waiting out the drag delay.
        mPickTimer.mIsStopped = true;
        SetCursorKind(GetScrollCursorKind(step.x, step.y, IsScrollX(), IsScrollY()));
        if (ScrollBy(step))
            return true;
    }
    // Reached when the pointer has left the zones and also when the map's edge stops the scroll.
    // Clearing the flag makes the end event go out once, not on every call.
    if (!mIsDragging && mIsCameraMoved)
    {
        mIsCameraMoved = false;
        PostCamera(CAMERA_EVENT_SCROLL_END);
    }
    return false;
}

int cMap::HandleMouseMove(const sPoint& mouse)
{
    // Without this the first drag step would be measured from a position the mouse never had.
    if (!mHasLastMouse)
    {
        GetGameCursorPos(mLastMouse.x, mLastMouse.y);
        mHasLastMouse = true;
    }
    if (!HitTest(mouse.x, mouse.y))
        StopScroll();
    else if (mIsDragging)
    {
        // Last minus current makes the map follow the pointer: 10 pixels to the right move the
        // camera 10 to the left.
        const sPoint step{mLastMouse.x - mouse.x, mLastMouse.y - mouse.y};
        if (ScrollBy(step))
        {
            mIsCameraMoved = true;
            SetCursorKind(GetScrollCursorKind(step.x, step.y, IsScrollX(), IsScrollY()));
        }
    }
    else if (mPickTimer.mIsStopped)
        HoverBuildings(mouse);
    // Stored even when the scroll was refused, so a step covers one mouse move and refused
    // movement does not pile up.
    mLastMouse = mouse;
    return 0;
}

void cMap::StopScroll()
{
    mIsDragging = false;
    mPickTimer.mIsFired = false;
    mPickTimer.mIsStopped = true;
    SetCursorKind(CURSOR_NORMAL);
    // A press and release without any camera movement posts no scroll end.
    if (mIsCameraMoved)
    {
        mIsCameraMoved = false;
        PostCamera(CAMERA_EVENT_SCROLL_END);
    }
}

// Starts a one-shot wait from zero at every call. When the whole map fits the view there is
// nothing to drag and the timer is left alone.
void cMap::StartPickTimer()
{
    if (!IsScrollX() && !IsScrollY())
        return;
    mPickTimer.mElapsed = 0;
    mPickTimer.mPeriod = mScroll.mPickedByMousePeriod;
    mPickTimer.mIsFired = false;
    mPickTimer.mIsLoop = false;
    mPickTimer.mIsStopped = false;
}

int cMap::OnKeyUp(int key, int position)
{
    if (key == UI_KEY_LBUTTON)
        StopScroll();
    return UIWnd::OnKeyUp(key, position);
}

sVec2 cMap::GetViewRelSize() const
{
    // Before a map has its size, zeros are returned instead of dividing by zero.
    if (mMapWidth <= 0 || mMapHeight <= 0)
        return {};
    return {static_cast<float>(mView.mW) / static_cast<float>(mMapWidth),
            static_cast<float>(mView.mH) / static_cast<float>(mMapHeight)};
}

sVec2 cMap::GetCameraRelPos() const
{
    if (mMapWidth <= 0 || mMapHeight <= 0)
        return {};
    return {static_cast<float>(mView.mCameraX) / static_cast<float>(mMapWidth),
            static_cast<float>(mView.mCameraY) / static_cast<float>(mMapHeight)};
}
