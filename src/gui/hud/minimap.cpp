/*
 * Keeps a list of marks on a small picture of the map and draws them with a shaded surround.
 * OnEvent sorts an event by its class and hands it to helpers that add, remove or blink a mark;
 * they look the mark up through FindMark. A camera move refreshes each mark's visible flag, which
 * DrawPoints reads to choose between a pulsing point, a steady one and nothing. Positions are
 * stored as fractions of the map size when a mark is added, so SetMapSize has to come before
 * AddMark. Animations and timers live in one shared object that LoadAnimations prepares and Update
 * advances.
 */
#include "gui/hud/minimap.h"

#include <cmath>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animation.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "gui/hud/minimapowner.h"
#include "map/camera.h"
#include "map/map.h"
#include "map/road.h"

int gb_HiddenPlacesShown = 0;

namespace {

// Indexed by sMiniMapShared::eAnim, so the names must stay in the order of that enum.
constexpr const char* kAnimNames[sMiniMapShared::ANIMS] = {
    "Interface_miniHouse", "Interface_miniBuilding", "Interface_miniPlace",
    "Interface_miniForSale", "Interface_miniPoint",  "Interface_miniPointGlow",
};

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

// An animation that is not loaded draws nothing; the scale applies to both axes.
void drawAnimAt(int anim, const sPoint& at, float scale = 1.0f)
{
    if (cAnimation* a = cMiniMap::Shared().mAnims[anim])
        drawAnim(at, sVec2{scale, scale}, a);
}

// Both ends count: 9 and 18 are special, 8 and 19 are not. Special types get the BUILDING icon
// instead of HOUSE and do not blink on a build event.
bool isSpecialType(int type) { return type >= 9 && type <= 18; }

} // namespace

void copyMiniMapMarker(MinimapMark& to, const MinimapMark& from)
{
    to = from;
}

sMiniMapShared& cMiniMap::Shared()
{
    static sMiniMapShared shared;
    return shared;
}

void cMiniMap::LoadAnimations()
{
    sMiniMapShared& shared = Shared();
    for (int i = 0; i < sMiniMapShared::ANIMS; ++i)
        shared.mAnims[i] = getAnimationManager().GetAnimation(kAnimNames[i]);
    // The same glow values are set again in Update each time the blink timer reports a change.
    shared.mGlow.Set(MINIMAP_GLOW_MS, MINIMAP_GLOW_FROM, MINIMAP_GLOW_TO, false);
    shared.mBlink.mTimerA.mPeriod = MINIMAP_BLINK_MS;
    shared.mBlink.mTimerB.mPeriod = MINIMAP_BLINK_MS;
    shared.mBlink.mPhase = false;
    shared.mBlink.RestartA();
}

cMiniMap::cMiniMap() = default;

// The picture and the frame belong to the minimap. The building windows that the marks point to do
// not, and are left alone.
cMiniMap::~cMiniMap()
{
    if (mImage)
        grReleaseSprite(mImage);
    if (mRamka)
        grReleaseSprite(mRamka);
}

// ---- Set-up ----

void cMiniMap::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    const char* name = iniGetString(file, section, "ramka");
    // Loading a second time drops the earlier frame first, so it does not leak.
    if (mRamka)
        grReleaseSprite(mRamka);
    mRamka = name[0] ? grLoadSprite(name) : nullptr;
    if (!mRamka)
        ErrorMissingSpriteBox(name, file);
    mRamkaDeltaY = iniGetInt(file, section, "ramkaDeltaY");
    mRamkaDeltaX = iniGetInt(file, section, "ramkaDeltaX");
}

void cMiniMap::SetImage(const char* file)
{
    // The null test has to come first, since the second test reads the first character.
    if (!ASSERT(file != 0) || !ASSERT(file[ 0 ] != '\0'))
        return;
    if (mImage)
        grReleaseSprite(mImage);
    mImage = grLoadSprite(file);
    // The picture sets the widget's size. A failed load leaves it 0 by 0, which OnKeyDown checks
    // before it divides.
    mXs = static_cast<int16_t>(mImage ? mImage->mWidth : 0);
    mYs = static_cast<int16_t>(mImage ? mImage->mHeight : 0);
}

// Marks already in the list keep the fractions worked out from the earlier size.
void cMiniMap::SetMapSize(int w, int h)
{
    mMapW = w;
    mMapH = h;
}

void cMiniMap::SetViewPos(float fx, float fy)
{
    // The fraction becomes a pixel offset from the minimap's own corner: 0.25 of a 200 pixel width
    // gives 50. It is worked out once from the current size, so a picture set later does not
    // rescale it.
    mViewX = static_cast<int>(std::lround(Width() * fx));
    mViewY = static_cast<int>(std::lround(Height() * fy));
}

void cMiniMap::SetViewSize(float fw, float fh)
{
    mViewW = static_cast<int>(std::lround(Width() * fw));
    mViewH = static_cast<int>(std::lround(Height() * fh));
}

// ---- Marks ----

bool cMiniMap::IsVisible(const sPoint& point) const
{
    // With no view set, nothing counts as visible, so each blinking mark gets its point.
    if (!mView || !isPointInView(point, *mView))
        return false;
    // A spot inside the view but covered by the HUD counts as out of sight too.
    return !(mOwner && mOwner->IsOverHud(worldToScreen(point, *mView)));
}

int cMiniMap::FindMark(const cBuildingWnd* object, const sPoint& point) const
{
    for (int i = 0; i < mMarks.Size(); ++i) {
        const MinimapMark& mark = mMarks[i];
        // A mark with an object is matched by the object alone and its point is ignored. Without
        // an object the point must be exactly equal, and marks that have an object are skipped.
        if (object ? mark.mObject == object : (!mark.mObject && mark.mPoint == point))
            return i;
    }
    return -1;
}

void cMiniMap::AddMark(cBuildingWnd* object, const sPoint& point, bool forSale, bool obstacle)
{
    // Adding the same thing twice keeps one mark. The second call can take the for-sale flag away
    // but cannot set it, and it leaves the blink state as it was.
    const int index = FindMark(object, point);
    if (index != -1) {
        if (!forSale)
            mMarks[index].mForSale = 0;
        return;
    }
    MinimapMark mark;
    mark.mObject = object;
    mark.mPoint = point;
    // A map of no size yet puts the mark in the corner rather than at infinity.
    mark.mRelX = mMapW ? static_cast<float>(point.x) / static_cast<float>(mMapW) : 0.0f;
    mark.mRelY = mMapH ? static_cast<float>(point.y) / static_cast<float>(mMapH) : 0.0f;
    // Worked out here because the later refreshes wait for a camera move or a blink change.
    mark.mVisible = IsVisible(point);
    mark.mForSale = forSale;
    mark.mObstacle = obstacle;
    mMarks.PushBack(mark);
}

void cMiniMap::RemoveMark(const cBuildingWnd* object, const sPoint& point)
{
    const int index = FindMark(object, point);
    if (index == -1) {
        // Ordinary: the refused sixtieth mark, or a building that never got one.
        logPrintf("Minimap: no mark to remove at %d, %d\n", point.x, point.y);
        return;
    }
    // An index from FindMark should not be kept across this call, as the marks behind it may
    // change places.
    mMarks.EraseAt(index);
}

void cMiniMap::SetMarkBlink(const sPoint& point, const cBuildingWnd* object, bool blink, bool once)
{
    const int index = FindMark(object, point);
    if (index == -1) {
        logPrintf("Minimap: no mark to blink at %d, %d\n", point.x, point.y);
        return;
    }
    MinimapMark& mark = mMarks[index];
    mark.mBlink = blink;
    // A mark set to blink once is switched off by Update when the shared glow timer reports its
    // end.
    mark.mBlinkOnce = once;
    mark.mVisible = IsVisible(mark.mPoint);
}

void cMiniMap::UpdateVisibility()
{
    for (int i = 0; i < mMarks.Size(); ++i)
        mMarks[i].mVisible = IsVisible(mMarks[i].mPoint);
}

// ---- Events ----

void cMiniMap::AddBuildingMark(const cBuilding* building, bool forSale)
{
    if (building && building->mBuildingWnd)
        AddMark(building->mBuildingWnd, building->mBuildingWnd->mPos, forSale, false);
}

void cMiniMap::OnBuildingBlink(const cBuilding* building, bool blink, bool once)
{
    if (!building || !building->mBuildingWnd) {
        logPrintf("Minimap: a blink for no building window\n");
        return;
    }
    // The window finds the mark; the position serves just the log line when there is none.
    SetMarkBlink(building->mBuildingWnd->mPos, building->mBuildingWnd, blink, once);
}

void cMiniMap::OnMapEvent(const cEvent& base)
{
    // The cast is unchecked and relies on OnEvent having tested the class already.
    const auto& event = static_cast<const cMapEvent&>(base);
    const cBuilding* building = event.mBuilding;
    switch (event.mKind) {
    // A plot that was marked for sale loses that flag here, through AddMark's handling of a known
    // object.
    case MAP_EVENT_BUILDING_BUYED:
    case MAP_EVENT_BUILDING_PLAN_BUILD:
    case MAP_EVENT_AUTORENT_TRIGGER: AddBuildingMark(building, false); break;
    case MAP_EVENT_BUILDING_PLAN_UPGRADE:
        if (event.mService == MINIMAP_UPGRADE_KIND)
            OnBuildingBlink(building, false);
        break;
    case MAP_EVENT_BUILDING_PLAN_REPAIR: OnBuildingBlink(building, false); break;
    case MAP_EVENT_BUILDING_BROKEN: OnBuildingBlink(building, true); break;
    case MAP_EVENT_BUILDING_BUILD:
        if (event.mArg == 1 && !isSpecialType(event.mBuildingType))
            OnBuildingBlink(building, true);
        break;
    case MAP_EVENT_ROAD_OBSTACLE_APPEAR:
    case MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR: {
        // The obstacle's slot is the argument; its road is the sending map's.
        const auto* map = dynamic_cast<const cMap*>(event.mSender);
        if (!map || !map->mRoad) {
            logPrintf("Minimap: a road obstacle event without its road\n");
            break;
        }
        // Appear and disappear must yield the same point for a slot, because the point is the
        // obstacle's only key in FindMark.
        const sPoint at = map->mRoad->GetEdgePoint(event.mArg, false);
        if (event.mKind == MAP_EVENT_ROAD_OBSTACLE_APPEAR) {
            // The mark must exist before it can blink, so the add comes first.
            AddMark(nullptr, at, false, true);
            SetMarkBlink(at, nullptr, true, false);
        } else {
            SetMarkBlink(at, nullptr, false, false);
            RemoveMark(nullptr, at);
        }
        break;
    }
    case MAP_EVENT_HIDDEN_PLACE_APPEAR: gb_HiddenPlacesShown = event.mArg; break;
    case MAP_EVENT_BUILDING_RESET_AUTORENT:
        // Argument 1 puts the plot up for sale with a single blink, 0 takes its mark away, and
        // other values change nothing.
        if (event.mArg == 1) {
            AddBuildingMark(building, true);
            OnBuildingBlink(building, true, true);
        } else if (event.mArg == 0 && building && building->mBuildingWnd) {
            RemoveMark(building->mBuildingWnd, building->mBuildingWnd->mPos);
        }
        break;
    default: break;
    }
}

// Returns false in every case, so the result never tells whether the event was used.
bool cMiniMap::OnEvent(cEvent* event)
{
    if (!event)
        return false;
    IObserver::OnEvent(event);
    if (auto* camera = dynamic_cast<cCameraEvent*>(event)) {
        if (camera->mKind == CAMERA_EVENT_MOVED)
            UpdateVisibility();
    } else if (dynamic_cast<cMapEvent*>(event)) {
        OnMapEvent(*event);
    } else if (auto* client = dynamic_cast<cClientEvent*>(event)) {
        switch (client->mKind) {
        case 2: case 6: case 8: case 10: OnBuildingBlink(client->mBuilding, true); break;
        case 1: case 7: case 9: case 11: OnBuildingBlink(client->mBuilding, false); break;
        default: break;
        }
    } else if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event)) {
        if (market->mKind == MARKET_EVENT_PAYMENT)
            OnBuildingBlink(market->mBuilding, false);
    }
    return false;
}

// ---- Time, pointer, drawing ----

int cMiniMap::Update(int ms)
{
    // The blink timer runs before the glow, so a glow restarted in this call already advances by
    // the same ms. The glow's end then clears both flags of each mark that was to blink once.
    cUIDispatch dispatch;
    sMiniMapShared& shared = Shared();
    if (shared.mBlink.Update(ms))
        shared.mGlow.Set(MINIMAP_GLOW_MS, MINIMAP_GLOW_FROM, MINIMAP_GLOW_TO, false);
    if (shared.mGlow.Update(ms))
        for (int i = 0; i < mMarks.Size(); ++i)
            if (mMarks[i].mBlinkOnce)
                mMarks[i].mBlink = mMarks[i].mBlinkOnce = 0;
    return UIWnd::Update(ms);
}

bool cMiniMap::HitTest(int x, int y)
{
    // The margin widens the left and top sides. At mX 800 and width 200, x from 791 to 999 is a
    // hit.
    return mX - MINIMAP_HIT_MARGIN < x && x < mX + Width() && mY - MINIMAP_HIT_MARGIN < y && y < mY + Height();
}

int cMiniMap::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    // The owner gets the click as a share of the picture: x 850 on a 200 pixel wide minimap at 800
    // sends 0.25.
    IMiniMapOwner* inter = mOwner;
    // Without a picture the minimap has no size to take a fraction of.
    if (ASSERT(inter != 0) && Width() > 0 && Height() > 0)
        inter->SendCameraMove(static_cast<float>(uiPointX(position) - mX) / static_cast<float>(Width()),
                              static_cast<float>(uiPointY(position) - mY) / static_cast<float>(Height()));
    return UIWndSprite::OnKeyDown(key, position);
}

sPoint cMiniMap::MarkPos(const MinimapMark& mark) const
{
    // Reverses the fraction taken in AddMark: x 1500 on a map 6000 wide is stored as 0.25, which
    // lands 50 pixels into a 200 pixel picture.
    return {mX + static_cast<int>(static_cast<float>(Width()) * mark.mRelX),
            mY + static_cast<int>(static_cast<float>(Height()) * mark.mRelY)};
}

int cMiniMap::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    if (mImage)
        grDrawSprite(mX, mY, mImage, 0);
    const int x = mX, y = mY, w = Width(), h = Height();
    const int top = y + mViewY, bottom = y + mViewY + mViewH;
    // The side strips cover just the rows of the view, while the top and bottom ones take the full
    // width. The four meet without overlapping, so no part is darkened twice.
    grFillRect(x, top, x + mViewX, bottom, MINIMAP_SHADE_COLOUR);
    grFillRect(x + mViewX + mViewW, top, x + w, bottom, MINIMAP_SHADE_COLOUR);
    grFillRect(x, y, x + w, top, MINIMAP_SHADE_COLOUR);
    grFillRect(x, bottom, x + w, y + h, MINIMAP_SHADE_COLOUR);
    if (mRamka)
        grDrawSprite(x + mRamkaDeltaX, y + mRamkaDeltaY, mRamka, 0);
    // Icons are cut off at the picture's edge. The clip is opened again before DrawPoints, so a
    // glow near the border may spread past it.
    grSetClip(grGetScreen(), x, y, x + w, y + h);
    DrawMarks();
    grSetClip(grGetScreen(), 0, 0, kScreenW, kScreenH);
    DrawPoints();
    return 0;
}

void cMiniMap::DrawMarks()
{
    for (int i = 0; i < mMarks.Size(); ++i) {
        const MinimapMark& mark = mMarks[i];
        const sPoint at = MarkPos(mark);
        const cBuilding* building = mark.mObject ? mark.mObject->GetBuilding() : nullptr;
        // A standing building wins over the for-sale flag. An obstacle gets no icon here, as
        // DrawPoints shows it.
        if (building && building->mType != BUILDING_NONE)
            drawAnimAt(isSpecialType(building->mType) ? sMiniMapShared::BUILDING : sMiniMapShared::HOUSE, at);
        else if (mark.mForSale)
            drawAnimAt(sMiniMapShared::FOR_SALE, at);
        else if (!mark.mObstacle)
            drawAnimAt(sMiniMapShared::PLACE, at);
    }
}

void cMiniMap::DrawPoints()
{
    const sMiniMapShared& shared = Shared();
    for (int i = 0; i < mMarks.Size(); ++i) {
        const MinimapMark& mark = mMarks[i];
        const sPoint at = MarkPos(mark);
        // A blinking mark out of sight gets a point, with the glow on top during one phase of the
        // blink. An obstacle in sight gets a steady point without glow.
        if (mark.mBlink && !mark.mVisible) {
            drawAnimAt(sMiniMapShared::POINT, at);
            if (shared.mBlink.mPhase)
                drawAnimAt(sMiniMapShared::POINT_GLOW, at, shared.mGlow.mValue);
        } else if (mark.mObstacle && mark.mVisible) {
            drawAnimAt(sMiniMapShared::POINT, at);
        }
    }
}

// ---- The circular hot area ----

void UICircle::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    mRadius = iniGetInt(file, section, "radius");
}

bool UICircle::HitTest(int x, int y)
{
    // The widget's position is the centre of the circle here, not its top left corner. The rim is
    // outside: with radius 10, an offset of 6 and 8 gives a distance of 10 and misses.
    const double dx = x - mX, dy = y - mY;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy)) < mRadius;
}
