// The building under the pointer: picking, the hover with its selection, presses on buildings
// and on the ground, the overlays drawn over the field and the developer moving keys.

#include "map/map.h"

#include <algorithm>
#include <cstdio>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/buildfactory.h"
#include "buildings/buildingservices.h"
#include "buildings/client.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "framework/events.h"
#include "framework/geometry.h"
#include "framework/mapevents.h"
#include "framework/soundhelpers.h"
#include "framework/utils.h"
#include "map/decor.h"
#include "player/debugflags.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"

// Turns pointer positions and keys into a selected building, map events and scrolling. Hovering
// runs HoverPass1 and, only if that finds nothing, HoverPass2; both change the selection through
// SelectBuilding, which keeps mSelectedBuilding, the hover marks and the select events in step.
// Presses enter at OnKeyDown, which sends those over the map to OnMapClick, lets the arrows scroll
// elsewhere and then passes the key on to DeveloperKey. Buildings are hit-tested in world
// coordinates: the screen point plus the camera, minus the map's own offset.
constexpr int MAP_KEY_SPACE = 32;
constexpr int MAP_BUTTONS_MAX = 6;
constexpr const char* FOR_SALE_SOUND = "for_sale_toggle";

static bool isStrictlyInRect(const sPoint& p, const sBoundRect& r)
{
    return r.mLeft < p.x && p.x < r.mRight && r.mTop < p.y && p.y < r.mBottom;
}

static bool isForSale(const cBuilding* b)
{
    return !b->mOwner && !b->mIsHidden && b->mState == BUILDING_STATE_GROUND;
}

static bool isSignShown(const cBuilding* b)
{
    return b->mBuildingWnd && b->mBuildingWnd->IsSignShown();
}

// A rough pick takes the first building hit in list order. A precise one prefers a built house
// that shows a sign or whose client waits for a car, and falls back to the last one hit: if A, B
// and C overlap under the pointer and only B has a sign, B is returned, and with no sign at all C
// is. On a miss out keeps its old value.
bool cMap::PickBuilding(const sPoint& screen, cBuilding** out, bool precise)
{
    const sPoint world{screen.x + mView.mCameraX - mX, screen.y + mView.mCameraY - mY};
    cBuilding* last = nullptr;
    for (cBuilding* b : mBuildings)
    {
        if (!b || !CHECK_TEXT(b->mBuildingWnd != 0, "cBuilding::mBuildingWnd != 0"))
            continue;
        if (!b->mBuildingWnd->HitTest(world, precise))
            continue;
        if (!precise || (b->mType != 0 && (isSignShown(b) || b->mIsClientWaitCar)))
        {
            if (out)
                *out = b;
            return true;
        }
        last = b;
    }
    if (!last)
        return false;
    if (out)
        *out = last;
    return true;
}

void cMap::SelectBuilding(cBuilding* building)
{
    cBuilding* old = mSelectedBuilding;
    // Posted while mSelectedBuilding still holds the old building. With nothing selected before,
    // the event goes out with a null building; choosing the same building again skips it but still
    // posts the select event.
    if (building != old)
        PostMapEvent(MAP_EVENT_BUILDING_UNSELECT, old, 0, 0, 0);
    // Cleared before the new mark is set, so that reselecting the same building leaves its hover
    // on.
    if (old)
        old->SetHover(false);
    mSelectedBuilding = building;
    if (building)
    {
        building->SetHover(true);
        PostMapEvent(MAP_EVENT_BUILDING_SELECT, building, 0, 0, 0);
    }
}

void cMap::OnMapClick(int key, int position)
{
    sPoint point{uiPointX(position), uiPointY(position)};
    // A stored obstacle cursor replaces the position that came with the press.
    if (mUseObstacleCursor)
        point = mObstacleCursor;
    if (!mIsObstacleMode)
    {
        cBuilding* building = nullptr;
        if (PickBuilding(point, &building, true) && (key == 1 || key == 2))
        {
            ASSERT(building != 0);
            // Key 1 travels as argument 1 and key 2 as 0, which is how a listener tells the two
            // presses apart.
            PostMapEvent(MAP_EVENT_BUILDING_BUTTON, building, 0, 0, key == 1 ? 1 : 0);
            return;
        }
    }
    else
    {
        int slot = 0;
        if (PickObstacle(point, &slot) && key == 1)
        {
            PostMapEvent(MAP_EVENT_OBSTACLE_BUTTON, nullptr, 0, 0, slot);
            return;
        }
    }
    // Reached by a press that hit nothing and by other keys, even over a building. The event asks
    // for an unselect, but mSelectedBuilding itself is left as it is here.
    PostMapEvent(MAP_EVENT_BUILDING_UNSELECT, mSelectedBuilding, 0, 0, 0);
    StartPickTimer();
}

bool cMap::HoverPass1(const sPoint& world)
{
    bool found = false;
    for (cBuilding* b : mBuildings)
    {
        if (!b || !b->mBuildingWnd)
            continue;
        // Once a building has been found, the rest of the list only loses its hover. Hidden
        // buildings cannot be hovered, except those of type 9.
        if (found || !b->mBuildingWnd->HitTest(world, true) || (b->mIsHidden && b->mType != 9))
        {
            b->SetHover(false);
            continue;
        }
        // Left untouched for HoverPass2, which runs only when this pass finds nothing; a house
        // therefore wins over a plot for sale beneath the same point.
        if (isForSale(b))
            continue;
        const bool ownedWithClient = mPlayer && b->mOwner == mPlayer && b->mClientOwner;
        // A client not yet living in his building counts as one that still wants something.
        const bool clientNotHome = b->mClientOwner && b->mClientOwner->GetState() != CLIENT_STATE_LIVING;
        if (ownedWithClient || isSignShown(b) || b->mType == 9 || b->mIsBroken || b->mIsClientWaitCar ||
            clientNotHome)
        {
            found = true;
            // Selecting only on a change keeps a resting pointer from posting select events again
            // and again.
            if (b != mSelectedBuilding)
                SelectBuilding(b);
        }
        else
            b->SetHover(false);
    }
    return found;
}

bool cMap::HoverPass2(const sPoint& world)
{
    bool found = false;
    for (cBuilding* b : mBuildings)
    {
        if (!b || !b->mBuildingWnd)
            continue;
        const cBuildingWnd* wnd = b->mBuildingWnd;
        const bool inRect = b->mState != BUILDING_STATE_CONSTRUCTION && b->mState != BUILDING_STATE_PLANNED &&
                            isStrictlyInRect(world, wnd->mBoundRect);
        // The ground's quad or the window's rectangle is enough, so a plot also reacts where its
        // picture rises above the ground.
        const bool pointed = isPointInQuad(world, wnd->GetBoundQuad()) || inRect;
        if (!found && pointed && isForSale(b))
        {
            found = true;
            if (b != mSelectedBuilding)
            {
                SelectBuilding(b);
                const int x = GetBuildingScreenPos(b).x;
                // Inside the change check, so the sound plays once on entering a plot and not on
                // each hover; x runs from 0 to 1024 with both ends included.
                if (0 <= x && x <= 1024)
                    playSoundAt(x, FOR_SALE_SOUND);
            }
            continue;
        }
        b->SetHover(false);
    }
    return found;
}

void cMap::HoverBuildings(const sPoint& screen)
{
    const sPoint world{screen.x + mView.mCameraX - mX, screen.y + mView.mCameraY - mY};
    bool found = HoverPass1(world);
    if (!found)
        found = HoverPass2(world);
    // The check for a selection keeps moves over empty ground from posting an unselect each time.
    if (!found && mSelectedBuilding)
        SelectBuilding(nullptr);
}

sPoint cMap::GetBuildingScreenPos(const cBuilding* building) const
{
    if (!ASSERT(building != 0) || !building->mBuildingWnd)
        return {};
    const sPoint p = building->mBuildingWnd->mPos;
    return {p.x - mView.mCameraX + mView.mX, p.y - mView.mCameraY + mView.mY};
}

void cMap::DrawBuildingOverlays(const sView& view)
{
    for (size_t i = 0; i < mBuildings.size(); ++i)
    {
        cBuilding* b = mBuildings[i];
        if (!CHECK_TEXT(b != 0, "mBuildings[ building ] != 0") || !b->mBuildingWnd)
            continue;
        cBuildingWnd* wnd = b->mBuildingWnd;
        if (!isOnScreen(view, wnd->mSize, wnd->mPos))
            continue;
        for (int kind = 0; kind < MAP_BUTTONS_MAX; ++kind)
        {
            sPoint pos;
            sPoint size;
            // Visibility is tested at the button's own position, before it is pushed back onto the
            // map image.
            if (!wnd->GetButton(kind, pos, size) || !isOnScreen(view, size, pos))
                continue;
            // Kept on the map image sideways and at the top.
            pos.x = std::min(std::max(pos.x, size.x / 2), mMapWidth - size.x / 2);
            // On a map 1000 wide a button of 40 by 30 keeps x within 20 to 980 and y at 15 or
            // more; y has no limit at the bottom.
            pos.y = std::max(pos.y, size.y / 2);
            wnd->DrawButton(kind, worldToScreen(pos, view));
        }
        wnd->DrawSigns(worldToScreen(wnd->mPos, view));
    }
}

void cMap::DrawWorldCoords()
{
    if (!GetDebugFlag(DF_main_ShowWorldCoord))
        return;
    int cx = -1;
    int cy = -1;
    GetGameCursorPos(cx, cy);
    const sPoint world{cx + mView.mCameraX - mX, cy + mView.mCameraY - mY};
    if (!(0 < world.x && world.x < mMapWidth && 0 < world.y && world.y < mMapHeight))
        return;
    grFillRect(824, 10, 1024, 50, 0xFFFFFFFF);
    char text[64];
    snprintf(text, sizeof text, "wX=%d, wY=%d", world.x, world.y);
    grText(gb_Menu2Font, 834, 20, text, 0, -1, -1);
}

void cMap::SetNodesFile(const char* roadFile)
{
    snprintf(mNodesFile, sizeof mNodesFile, "%s.export.ini", roadFile ? roadFile : "");
}

void cMap::ExportNodes()
{
    if (!mNodesFile[0])
        return;
    iniBeginBatch();
    for (const cBuilding* b : mBuildings)
    {
        if (!b || !b->mBuildingWnd)
            continue;
        const int groundType = b->mGroundType;
        // Tested before the type is used to look up its map delta; a building that fails is
        // reported and left out of the export.
        if (!ASSERT(groundType < GROUND_INFO_MAX))
            continue;
        const sPoint delta = getGroundMapDelta(groundType);
        char section[32];
        snprintf(section, sizeof section, "Node%d", b->mNode);
        // A window at (100, 200) with a delta of (5, -3) on node 12 is written as x=105, y=197 in
        // section Node12.
        iniWriteInt(mNodesFile, section, "x", delta.x + b->mBuildingWnd->mPos.x);
        iniWriteInt(mNodesFile, section, "y", delta.y + b->mBuildingWnd->mPos.y);
    }
    if (!iniEndBatch())
        logPrintf("Map: nodes not written to %s\n", mNodesFile);
    else
        logPrintf("Map: nodes written to %s\n", mNodesFile);
}

int cMap::DeveloperKey(int key, int position)
{
    int cx = -1;
    int cy = -1;
    GetGameCursorPos(cx, cy);
    cBuilding* building = nullptr;
    if (GetDebugFlag(DF_map_MoveBuilding))
    {
        // The null check on the window is reached only after a successful pick, when building is
        // set.
        if (PickBuilding({cx, cy}, &building, false) && building->mBuildingWnd)
            building->mBuildingWnd->Move(keyToDirection(key));
        // Outside the pick, so the space key exports the nodes with no building under the pointer
        // too.
        if (key == MAP_KEY_SPACE)
            ExportNodes();
        return 0;
    }
    if (GetDebugFlag(DF_map_MoveService))
    {
        // Keys 1 to 9 choose entries 0 to 8. This comes before the pick, so the choice needs no
        // building under the pointer.
        if (key >= '1' && key <= '9')
            cBuildingWnd::SelectServiceGfx(key - '1');
        if (!PickBuilding({cx, cy}, &building, false) || !building->mBuildingWnd)
            return UIWnd::OnKeyDown(key, position);
        building->mBuildingWnd->UpdateServicesGfx(keyToDirection(key));
        if (key == MAP_KEY_SPACE && building->mBuildingWnd->GetServicesGfx())
            building->mBuildingWnd->GetServicesGfx()->SavePositions();
        return 0;
    }
    return UIWnd::OnKeyDown(key, position);
}

int cMap::OnKeyDown(int key, int position)
{
    const sPoint point{uiPointX(position), uiPointY(position)};
    const bool moving = GetDebugFlag(DF_map_MoveBuilding) || GetDebugFlag(DF_map_MoveService);
    // Moving decor takes the key whole: no click, no scrolling and no other developer mode sees
    // it.
    if (GetDebugFlag(DF_map_MoveDecor))
    {
        int cx = -1;
        int cy = -1;
        GetGameCursorPos(cx, cy);
        if (mDecor)
            mDecor->OnEditKey(key, {cx + mView.mCameraX - mX, cy + mView.mCameraY - mY});
        return 0;
    }
    // While buildings or services are being moved, the arrows must not scroll as well, because
    // DeveloperKey turns the same key into a direction for the piece.
    if (HitTest(point.x, point.y))
        OnMapClick(key, position);
    else if (!moving)
    {
        // Codes 37 to 40 are the left, up, right and down arrows; with another key the step stays
        // as constructed.
        sPoint step;
        if (key == 37)
            step = {-MAP_KEY_STEP, 0};
        else if (key == 39)
            step = {MAP_KEY_STEP, 0};
        else if (key == 38)
            step = {0, -MAP_KEY_STEP};
        else if (key == 40)
            step = {0, MAP_KEY_STEP};
        ScrollBy(step);
    }
    // Runs after a click or a scroll as well, so the base window still gets the key unless a
    // moving mode keeps it.
    return DeveloperKey(key, position);
}
