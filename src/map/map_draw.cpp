// Drawing the field: the picture at the camera, then every visible map object back to front in
// one sorted list, the building signs and buttons, the developer road lines, the rain's
// darkening and the lower effect layer.

#include "map/map.h"

#include <algorithm>
#include <cmath>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "map/decor.h"
#include "map/particles.h"
#include "map/road.h"
#include "map/servicecar.h"
#include "player/debugflags.h"

// Paints one frame of the map in layers that rely on their order. Draw clips to the window, lays
// down the picture, and has DrawObjects rebuild mDrawList from the buildings, cars, men, obstacles
// and decor. That list is sorted by drawOrderLess and drawn through the current view. Overlays,
// road debug lines, the rain's darkening and effect layer 0 follow, each covering what came
// before.
constexpr uint32_t MAP_IMAGE_MODE = 0x1E010201;
constexpr uint32_t BOUND_COLOUR = 0xFFFFFF00;
constexpr uint32_t AXIS_COLOUR = 0xFFFF0000;
constexpr int MAP_SERVICE_PIECES_MAX = 20;

// Compares layers first, then depth across the direction d, measured at position plus origin. With
// d = (1,0), v is a's y minus b's y: for 100 and 160 it is -60, so the object higher on the screen
// is drawn first. Equal depth gives false both ways.
bool drawOrderLess(const cMapObject* a, const cMapObject* b, const sVec2& d)
{
    if (a->mLayer < b->mLayer)
        return true;
    if (a->mLayer > b->mLayer)
        return false;
    const double ax = double(a->mPos.x) + a->mOrigin.x;
    const double ay = double(a->mPos.y) + a->mOrigin.y;
    const double bx = double(b->mPos.x) + b->mOrigin.x;
    const double by = double(b->mPos.y) + b->mOrigin.y;
    const float v = static_cast<float>((bx - ax) * d.y - (by - ay) * d.x);
    return v < 0.0f;
}

// Keeps nulls out of the list, since the sort and the draw loop use each entry unchecked.
void cMap::ListObject(cMapObject* object)
{
    if (object)
        mDrawList.PushBack(object);
}

// Lists the parts of one building that its state allows. The order of listing matters only between
// parts of equal layer and depth, where the stable sort preserves it.
void cMap::ListBuildingObjects(cBuilding* building)
{
    cBuildingWnd* wnd = building->mBuildingWnd;
    if (!CHECK_TEXT(wnd != 0, "cBuilding::mBuildingWnd != 0"))
        return;
    const bool hidden = building->mIsHidden != 0;
    ListObject(wnd);
    if (!hidden)
        ListObject(wnd->GetBottom());
    // A hidden building shows its sign unless it is switched off; a visible one only in the ground
    // state with the sign turned on.
    const bool sign = hidden ? !wnd->IsSignOff() : wnd->GetState() == WND_STATE_GROUND && wnd->IsSignShown();
    if (sign)
        ListObject(wnd->GetGroundSign());
    if (building->mState == BUILDING_STATE_DEMOLISHED)
    {
        for (int i = 0; i < 2; ++i)
            if (wnd->HasDemolishAnim(i))
                ListObject(wnd->GetDemolishAnim(i));
    }
    if (!hidden)
    {
        for (int i = 0; i < MAP_SERVICE_PIECES_MAX; ++i)
        {
            cMapObject* piece = wnd->GetPiece(i);
            // The pieces are filled from index 0 without gaps, as the first null ends the list.
            if (!piece)
                break;
            ListObject(piece);
        }
    }
    // The window turns the building's parked count into the number of cars it can show, and only
    // that many are fetched.
    const int parked = wnd->GetParkedCarsCount(building->mParkedCars);
    for (int i = 0; i < parked; ++i)
        ListObject(wnd->GetParkedCar(i));
    // A broken building, or one with a repair planned, keeps its animations in other states too.
    if (building->mState == BUILDING_STATE_NORMAL || building->mState == BUILDING_STATE_WORKING ||
        building->mIsBroken || building->mIsRepairPlanned)
    {
        for (int i = 0; i < wnd->GetAnimGfxAmount(); ++i)
        {
            ASSERT(i < wnd->GetAnimGfxAmount());
            ListObject(wnd->GetAnimGfx(i));
        }
    }
}

void cMap::DrawObjects()
{
    mDrawList.Clear();
    for (cBuilding* building : mBuildings)
        if (building)
            ListBuildingObjects(building);
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
        for (cServiceCar* car : mProviders.mCarQueueOnLaunch[slot])
            ListObject(car);
    for (cCar* car : mObjects.mCars)
        ListObject(car);
    for (cMan* man : mObjects.mWalkingMen)
        ListObject(man);
    if (mRoad)
        for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
            if (mRoad->GetObstacleSlot(slot).mIsActive)
                ListObject(&mRoadObstacles[slot]);
    if (mDecor)
    {
        for (cMapObject* o : mDecor->GetObjects())
            ListObject(o);
        for (cMapObject* p : mDecor->GetPuddles())
            ListObject(p);
    }

    // Taking the address of element 0 below needs at least one entry.
    if (mDrawList.Size() == 0)
    {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        return;
    }
    cMapObject** first = &mDrawList[0];
    const sVec2 direction = mMapOX;
    // Stability keeps objects of equal depth in listing order from frame to frame, so they do not
    // flicker over each other.
    std::stable_sort(first, first + mDrawList.Size(),
                     [&](const cMapObject* a, const cMapObject* b) { return drawOrderLess(a, b, direction); });

    const bool showBound = GetDebugFlag(DF_building_ShowBound);
    for (int i = 0; i < mDrawList.Size(); ++i)
    {
        cMapObject* object = mDrawList[i];
        // Objects outside the view are skipped only after sorting, so culling cannot change the
        // order of the rest.
        if (!isOnScreen(mView, object->mSize, object->mPos))
            continue;
        object->Draw(worldToScreen(object->mPos, mView));
        if (!showBound)
            continue;
        if (const cBuildingWnd* wnd = dynamic_cast<const cBuildingWnd*>(object))
        {
            const sPoint lt = worldToScreen({wnd->mBoundRect.mLeft, wnd->mBoundRect.mTop}, mView);
            const sPoint rb = worldToScreen({wnd->mBoundRect.mRight, wnd->mBoundRect.mBottom}, mView);
            grRect(lt.x, lt.y, rb.x, rb.y, BOUND_COLOUR, 0);
        }
    }
}

void cMap::DrawWeather()
{
    if (mWeather.GetState() == WEATHER_RAIN)
    {
        if (mWeather.mRain.IsActive())
        {
            // The darkness becomes the alpha byte of black: 80 gives 0x50000000. The clamp keeps
            // it within one byte before the shift.
            const int alpha = std::clamp(static_cast<int>(mWeather.mRain.GetDarkness()), 1, 255);
            grFillRect(0, 0, 1024, 768, static_cast<uint32_t>(alpha) << 24);
        }
    }
    else if (mWeather.GetState() == 2)
        ASSERT(!"INCORRECT WEATHER!");
}

int cMap::Draw()
{
    grSetClip(grGetScreen(), mX, mY, mX + Width(), mY + Height());
    if (mMapSprite)
        grDrawMode(MAP_IMAGE_MODE, mX, mY, Width(), Height(), mMapSprite, mView.mCameraX, mView.mCameraY, Width(),
                   Height(), 0);
    DrawObjects();
    DrawBuildingOverlays(mView);
    if (CHECK_TEXT(mRoad != 0, "mRoad != 0"))
        mRoad->DrawDebug({mView.mCameraX, mView.mCameraY, mView.mX, mView.mY, mView.mW, mView.mH});
    CHECK_TEXT(mFx != 0, "cMap::mFx != 0");
    DrawWeather();
    DrawFxLayer(0);
    // The clip is widened from the map window to the full screen, so later drawing is not cut to
    // the map's area.
    grSetClip(grGetScreen(), 0, 0, 1024, 768);
    if (GetDebugFlag(DF_map_ShowAxis))
    {
        grFillRect(96, 96, 104, 104, AXIS_COLOUR);
        grLine(100, 100, 100 + int(std::lround(50 * mMapOX.x)), 100 + int(std::lround(50 * mMapOX.y)), AXIS_COLOUR);
        grLine(100, 100, 100 + int(std::lround(50 * mMapOY.x)), 100 + int(std::lround(50 * mMapOY.y)), AXIS_COLOUR);
    }
    return 0;
}

// The particles of the layer are drawn even when there is no effect list.
void cMap::DrawFxLayer(int layer)
{
    if (mFx)
        DrawFxList(*mFx, layer, mView);
    getLayerParticles(layer).Draw(0, 0, 0.0f, 0.0f, 1024.0f, 768.0f);
}
