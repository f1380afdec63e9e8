// The map arrows: targets, their directions, input, the bob and glow, and drawing.

#include "map/maparrows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/triangle.h"
#include "engine/gfx/trig.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "map/camera.h"
#include "map/map.h"
#include "map/maphudowner.h"
#include "map/road.h"

// One pair for the whole class: Load restarts both and Update advances them, so a second live
// instance would make the bob and glow run twice as fast.
cValueTimer cMapArrows::mSwing;
cTwoStageValue cMapArrows::mGlow;

namespace {

constexpr float ARROW_PI = 3.14159265f;
constexpr float ARROW_TWO_PI = 2.0f * ARROW_PI;
// Degrees of the direction test: a full turn of 6.28 radians is 360.
constexpr float ARROW_TURN = 6.28f;
constexpr float ARROW_DEGREES = 57.32484f;
// The plan-upgrade action that settles a target.
constexpr int ARROW_SETTLING_ACTION = 10;

// Table entry of an angle: rounded, so the quarter turns land on their exact entries.
int trigIndex(float angle)
{
    // The mask folds negative angles and angles past a full turn back into the table. A quarter
    // turn gives entry TRIG_STEPS / 4, and a negative quarter turn wraps to three quarters of the
    // table.
    return static_cast<int>(std::lround(angle * static_cast<float>(TRIG_STEPS) / ARROW_TWO_PI)) & TRIG_MASK;
}

float trigSin(float angle)
{
    return static_cast<float>(gb_SinTable[trigIndex(angle)]) / static_cast<float>(TRIG_ONE);
}

float trigCos(float angle)
{
    return static_cast<float>(gb_CosTable[trigIndex(angle)]) / static_cast<float>(TRIG_ONE);
}

// Null, after the registry's own report, for a name it lacks.
CSprite* registrySprite(cAnimationManagerImpl& registry, const char* name)
{
    cAnimation* anim = registry.GetAnimation(name);
    return anim ? anim->Sprite() : nullptr;
}

bool isNewBuildingEvent(const cMapEvent& e)
{
    // An arrow is wanted for ordinary buildings alone: unique and service ones are left out, and
    // so is a build event whose mArg is not 1.
    return e.mArg == 1 && !isBuildingUnique(e.mBuildingType) && !isBuildingService(e.mBuildingType);
}

} // namespace

void mapArrowDrawSprite(CSprite* spr, int x, int y, float angle, float offset, int alpha, bool additive)
{
    if (!ASSERT(spr != 0))
        return;
    // With an offset of 10, angle 0 (s = 0, c = 1) lifts the picture 10 pixels up, and a quarter
    // turn (s = 1, c = 0) moves it 10 pixels left, so the bob follows the way the arrow points.
    const float s = trigSin(angle);
    const float c = trigCos(angle);
    // The picture's upward axis (0, -1) turned by the angle carries the bob.
    const float cx = static_cast<float>(x) - offset * s;
    const float cy = static_cast<float>(y) - offset * c;
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    // Alpha 128 becomes 0x80808080: the colour bytes fade together with the alpha byte.
    const uint32_t colour = a | a << 8 | a << 16 | a << 24;
    grDrawTurnedSprite(sMaterial(additive ? MAP_ARROW_BLEND_ADDITIVE : MAP_ARROW_BLEND), spr, cx, cy, s, c, colour);
}

cMapArrows::cMapArrows()
{
    SetName("mapArrows");
}

cMapArrows::~cMapArrows() = default;

void cMapArrows::Load()
{
    Load(getAnimationManager());
}

void cMapArrows::Load(cAnimationManagerImpl& registry)
{
    // The order is that of eMapArrowSlot: up, down, left, right. Angles grow anticlockwise on the
    // screen, so left is a quarter turn and right three quarters.
    static const float angles[MAP_ARROW_SLOTS] = {0.0f, ARROW_PI, ARROW_PI / 2.0f, 3.0f * ARROW_PI / 2.0f};
    for (int i = 0; i < MAP_ARROW_SLOTS; ++i)
    {
        char section[32];
        // Sections count from one: slot 0 reads ArrowPos1 and slot 3 reads ArrowPos4.
        snprintf(section, sizeof section, "ArrowPos%d", i + 1);
        mSlots[i].mX = iniGetInt(MAP_ARROWS_FILE, section, "x");
        mSlots[i].mY = iniGetInt(MAP_ARROWS_FILE, section, "y");
        mSlots[i].mAngle = angles[i];
    }
    mArrow = registrySprite(registry, "Tips_Arrow");
    mArrowFocus = registrySprite(registry, "Tips_ArrowFocus");
    mArrowStroke = registrySprite(registry, "Tips_ArrowStroke");
    mArrowGlow = registrySprite(registry, "Tips_ArrowGlow");

    // Without the arrow picture the boxes stay empty, so no arrow takes the pointer.
    const int w = mArrow ? mArrow->mWidth : 0;
    const int h = mArrow ? mArrow->mHeight : 0;
    for (int i = 0; i < MAP_ARROW_SLOTS; ++i)
    {
        const bool vertical = i == MAP_ARROW_UP || i == MAP_ARROW_DOWN;
        mSlots[i].mW = vertical ? h : w;
        mSlots[i].mH = vertical ? w : h;
    }

    // The swing value is an angle: it climbs from 0 to 6.28 in 1000 ms, and DrawSlot takes its
    // sine, which makes one full bob per period. The glow rises to 255 in 500 ms and falls back to
    // 0 in the next 500.
    mSwing.Set(MAP_ARROW_SWING_PERIOD, 0.0f, MAP_ARROW_SWING_MAX, true);
    mGlow.Set(MAP_ARROW_GLOW_PERIOD, MAP_ARROW_GLOW_PERIOD, 0.0f, 255.0f, 0.0f);
}

int cMapArrows::OnKeyDown(int, int)
{
    for (const sMapArrowSlot& slot : mSlots)
    {
        if (!slot.mFocus)
            continue;
        const int index = static_cast<int>(&slot - mSlots);
        // The focus dates from the last pointer move: the arrow may have no target left.
        for (int i = 0; i < mTargets.Size(); ++i)
        {
            const sMapArrowTarget& t = mTargets[i];
            // mSlot alone is not enough: Recompute leaves the old slot in a target that has come
            // into view, so mShown has to be tested too. Targets stand in the order they were
            // added, so the oldest one shown wins.
            if (!t.mShown || t.mSlot != index)
                continue;
            if (ASSERT(mMap != 0))
                mMap->CenterOn(TargetPoint(t));
            return 1;
        }
        return 0;
    }
    return 0;
}

int cMapArrows::OnMouseMove(int, int position)
{
    const int x = uiPointX(position);
    const int y = uiPointY(position);
    bool any = false;
    // The loop does not stop at a hit, because each pass also clears the focus of an arrow the
    // pointer has left.
    for (int i = 0; i < MAP_ARROW_SLOTS; ++i)
    {
        sMapArrowSlot& s = mSlots[i];
        // Both edges are excluded: a centre of 100 and a width of 40 accept 81 to 119. A width of
        // 0 accepts nothing, which also keeps the down arrow quiet when there is no picture,
        // although its rows come from a fixed band.
        const bool inX = s.mX - s.mW / 2 < x && x < s.mX + s.mW / 2;
        const bool inY = i == MAP_ARROW_DOWN ? MAP_ARROW_DOWN_BAND_Y1 <= y && y <= MAP_ARROW_DOWN_BAND_Y2
                                             : s.mY - s.mH / 2 < y && y < s.mY + s.mH / 2;
        s.mFocus = s.mCount > 0 && inX && inY;
        any = any || s.mFocus;
    }
    return any ? 1 : 0;
}

int cMapArrows::Update(int ms)
{
    mSwing.Update(ms);
    mGlow.Update(ms);
    // The glow does not repeat by itself: once the rise and the fall have both ended, it is
    // started over.
    if (mGlow.mStage1.mIsStopped && mGlow.mStage2.mIsStopped)
        mGlow.Reset();
    return UIWnd::Update(ms);
}

void cMapArrows::DrawSlot(const sMapArrowSlot& slot, int glowAlpha) const
{
    // The sine carries the arrow up to 10 pixels forward, at a swing of about 1.57, and 10 back,
    // at about 4.71.
    const float offset = MAP_ARROW_SWING_AMPLITUDE * trigSin(mSwing.mValue);
    // A picture the registry lacks is left out; the registry has told of it.
    if (CSprite* body = slot.mFocus ? mArrowFocus : mArrow)
        mapArrowDrawSprite(body, slot.mX, slot.mY, slot.mAngle, offset, 255, false);
    // Stroke and glow go over the body and pulse with the shared alpha, while the body stays at
    // 255. The glow alone is drawn additively.
    if (mArrowStroke)
        mapArrowDrawSprite(mArrowStroke, slot.mX, slot.mY, slot.mAngle, offset, glowAlpha, false);
    if (mArrowGlow)
        mapArrowDrawSprite(mArrowGlow, slot.mX, slot.mY, slot.mAngle, offset, glowAlpha, true);
}

int cMapArrows::Draw()
{
    const int glow = std::clamp(static_cast<int>(mGlow.Get()), 0, 255);
    for (const sMapArrowSlot& slot : mSlots)
        if (slot.mCount > 0)
            DrawSlot(slot, glow);
    return UIWnd::Draw();
}

void cMapArrows::OnMapEvent(const cMapEvent& e)
{
    switch (e.mKind)
    {
    case MAP_EVENT_BUILDING_PLAN_UPGRADE:
        if (e.mAction == ARROW_SETTLING_ACTION)
            RemoveTarget(e.mBuilding);
        break;
    case MAP_EVENT_BUILDING_BUILD:
        if (isNewBuildingEvent(e))
            AddTarget(e.mBuilding);
        break;
    case MAP_EVENT_BUILDING_BROKEN:
        AddTarget(e.mBuilding);
        break;
    case MAP_EVENT_BUILDING_PLAN_REPAIR:
        RemoveTarget(e.mBuilding);
        break;
    case MAP_EVENT_ROAD_OBSTACLE_APPEAR:
    case MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR: {
        if (!ASSERT(mMap != 0) || !mMap->mRoad)
            break;
        // Both events take the point from the edge in mArg in the same way. RemoveTarget compares
        // exact coordinates, so the edge must yield the same point both times for the target to be
        // found.
        const sPoint point = mMap->mRoad->GetEdgePoint(e.mArg, false);
        if (e.mKind == MAP_EVENT_ROAD_OBSTACLE_APPEAR)
            AddTarget(point);
        else
            RemoveTarget(point);
        break;
    }
    default:
        break;
    }
}

void cMapArrows::OnClientEvent(const cClientEvent& e)
{
    // Targets carry no reason for being listed. A building that is broken and also asks for an
    // upgrade has two entries, and each closing event takes away the first one found, so the arrow
    // stays until both are gone.
    switch (e.mKind)
    {
    case CLIENT_EVENT_RELEASED:
    case CLIENT_EVENT_RENT_ASK:
    case CLIENT_EVENT_ASK_UPGRADE:
    case CLIENT_EVENT_ASK_RESOURCE:
        AddTarget(e.mBuilding);
        break;
    case CLIENT_EVENT_RENT:
    case CLIENT_EVENT_RENT_WAIT_OVER:
    case CLIENT_EVENT_UPGRADE_WISH_OVER:
    case CLIENT_EVENT_RESOURCE_WISH_OVER:
        RemoveTarget(e.mBuilding);
        break;
    default:
        break;
    }
}

// Every event goes on to the next observer, and the same id may come twice.
bool cMapArrows::OnEvent(cEvent* event)
{
    // A null event fails each cast and passes through without effect.
    if (const auto* map = dynamic_cast<const cMapEvent*>(event))
        OnMapEvent(*map);
    else if (const auto* client = dynamic_cast<const cClientEvent*>(event))
        OnClientEvent(*client);
    else if (const auto* market = dynamic_cast<const cMarketPlayerEvent*>(event))
    {
        if (market->mKind == MARKET_EVENT_PAYMENT)
            RemoveTarget(market->mBuilding);
    }
    else if (const auto* camera = dynamic_cast<const cCameraEvent*>(event))
    {
        // The targets have not changed, but which of them lie off view, and in which direction,
        // depends on the camera.
        if (camera->mKind == CAMERA_EVENT_MOVED)
            Recompute();
    }
    return false;
}

sPoint cMapArrows::TargetPoint(const sMapArrowTarget& target) const
{
    // The window's present position comes first, so a building is followed if its window moves;
    // the stored point serves bare targets and buildings without a window.
    if (target.mObject && target.mObject->mBuildingWnd)
        return target.mObject->mBuildingWnd->mPos;
    return {target.mX, target.mY};
}

void cMapArrows::AddTarget(cBuilding* building)
{
    sMapArrowTarget t;
    t.mObject = building;
    if (building && building->mBuildingWnd)
    {
        t.mX = building->mBuildingWnd->mPos.x;
        t.mY = building->mBuildingWnd->mPos.y;
    }
    mTargets.PushBack(t);
    Recompute();
}

void cMapArrows::AddTarget(const sPoint& world)
{
    sMapArrowTarget t;
    t.mX = world.x;
    t.mY = world.y;
    mTargets.PushBack(t);
    Recompute();
}

void cMapArrows::RemoveAt(int index)
{
    // Erasing changes the indices the search loops run on, so callers return at once after this
    // call.
    mTargets.EraseAt(static_cast<size_t>(index));
    Recompute();
}

void cMapArrows::RemoveTarget(cBuilding* building)
{
    // Bare points store a null mObject, so a null building would otherwise match the first of them
    // and remove an unrelated target.
    if (!building)
        return;
    for (int i = 0; i < mTargets.Size(); ++i)
        if (mTargets[i].mObject == building)
            return RemoveAt(i);
    // The temporary target yields the building's window position, or (0, 0) without a window. The
    // search then compares stored points whoever owns them, so it can also match a bare point or
    // another building's entry.
    const sPoint at = TargetPoint({building, 0, 0, MAP_ARROW_NONE, false});
    for (int i = 0; i < mTargets.Size(); ++i)
        if (mTargets[i].mX == at.x && mTargets[i].mY == at.y)
            return RemoveAt(i);
}

void cMapArrows::RemoveTarget(const sPoint& world)
{
    // A target of another building never matches a bare point, nor does another bare point.
    for (int i = 0; i < mTargets.Size(); ++i)
        if (!mTargets[i].mObject && mTargets[i].mX == world.x && mTargets[i].mY == world.y)
            return RemoveAt(i);
}

bool cMapArrows::IsOffView(const sPoint& world) const
{
    // Needs a camera; Recompute has checked for it before calling. A point exactly on the border,
    // such as x = 0 or x = mW, counts as off view.
    const int x = world.x - mCamera->mCameraX;
    const int y = world.y - mCamera->mCameraY;
    if (x <= 0 || x >= mCamera->mW || y <= 0 || y >= mCamera->mH)
        return true;
    // The HUD is asked in screen coordinates, so the view's own place on the screen is added back.
    // Without an interface nothing counts as covered.
    const sPoint screen{mCamera->mX + x, mCamera->mY + y};
    return mInterface && mInterface->IsOverHud(screen);
}

int cMapArrows::GetDirection(const sPoint& world) const
{
    if (!ASSERT(mCamera != 0))
        return MAP_ARROW_NONE;
    const float dx = static_cast<float>(world.x - mCamera->mCameraX - mCamera->mW / 2);
    const float dy = static_cast<float>(world.y - mCamera->mCameraY - mCamera->mH / 2);
    float angle = std::atan2(dy, dx);
    // Moves the range from -180..180 to 0..360 degrees. Screen y grows downwards, so 90 is down: a
    // point straight above gives -1.5708, then 4.7092, which is about 270 degrees and means up.
    if (angle < 0.0f)
        angle += ARROW_TURN;
    const float degrees = angle * ARROW_DEGREES;
    // Right spans the jump from 360 to 0, hence the two tests. Exactly 45 goes to down, 135 to
    // left, and both 225 and 315 to up. A point at the very centre has angle 0 and goes to right.
    if (degrees < 45.0f || degrees > 315.0f)
        return MAP_ARROW_RIGHT;
    if (degrees < 135.0f)
        return MAP_ARROW_DOWN;
    if (degrees < 225.0f)
        return MAP_ARROW_LEFT;
    return MAP_ARROW_UP;
}

void cMapArrows::Recompute()
{
    // Cleared before the camera test, so without a camera no arrow is drawn or can gain focus.
    for (sMapArrowSlot& slot : mSlots)
        slot.mCount = 0;
    if (!ASSERT(mCamera != 0))
        return;
    ASSERT(mInterface != 0);
    for (int i = 0; i < mTargets.Size(); ++i)
    {
        sMapArrowTarget& t = mTargets[i];
        const sPoint point = TargetPoint(t);
        t.mShown = IsOffView(point);
        if (!t.mShown)
            continue;
        // GetDirection returns MAP_ARROW_NONE only without a camera, which is ruled out above, so
        // the index into mSlots stays within 0 to 3.
        t.mSlot = GetDirection(point);
        ++mSlots[t.mSlot].mCount;
    }
}
