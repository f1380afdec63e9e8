// Road obstacles: lightning strikes during a storm, the tree falls across a road some time later,
// a remover clears it; the map keeps one drawable obstacle per road slot.

#include "map/map.h"

#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/soundhelpers.h"
#include "map/fx_effects.h"
#include "map/road.h"
#include "tables/balance.h"

// Carries a road obstacle from the storm to its clearing. StartRain arms mObstacleTimer,
// UpdateObstacles calls StrikeLightning when it fires, and that takes a road slot and starts the
// slot's fall timer; RemoveObstacle ends the cycle and readies the slot for another tree. The road
// decides whether a slot is active, while mRoadObstacles, indexed by the same slot number, holds
// what is drawn. InitObstacleStatics has to run before a storm, since the rain and fall periods
// come from its settings.
constexpr int LIGHTNING_DELAY = 5000;
constexpr int THUNDER_FX_DROP = 20;
const sPoint OBSTACLE_DRAW_SHIFT{10, 15};
const sPoint OBSTACLE_ORIGIN{0, 10};

sObstacleSettings cMap::mObstacleSettings;

void cMap::InitObstacleStatics()
{
    loadObstacleArt();
    startObstacleHighlight();
    const cBalanceReader balance;
    sObstacleSettings& settings = mObstacleSettings;
    settings.mThunderPeriod = balance.GetInt("obstacle", "thunderPeriod");
    settings.mRainPeriod = balance.GetInt("obstacle", "rainPeriod");
    settings.mThunderProbability = balance.GetInt("obstacle", "thunderProbability");
}

void cMap::SetupObstacle(int slot)
{
    sRoadObstacle& obstacle = mRoadObstacles[slot];
    // The animation is copied, so each slot keeps its own playing time and rewinding one tree
    // leaves the others alone.
    if (const cAnimation* tree = getObstacleArt().mTree)
        obstacle.mAnim = *tree;
    obstacle.mLayer = 10;
    const sPoint at = mRoad->GetEdgePoint(slot, false);
    // An edge point of (100, 200) puts the drawing at (90, 185).
    obstacle.mPos = {at.x - OBSTACLE_DRAW_SHIFT.x, at.y - OBSTACLE_DRAW_SHIFT.y};
    obstacle.mOrigin = OBSTACLE_ORIGIN;
}

void cMap::PlayObstacleSound(const char* name, const sPoint& world) const
{
    // Heard only while on screen.
    const int x = world.x - mView.mCameraX + mView.mX;
    if (0 <= x && x <= SOUND_SCREEN_WIDTH)
        playSoundAt(x, name);
}

void cMap::UpdateObstacles(int ms)
{
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
    {
        sRoadObstacle& obstacle = mRoadObstacles[slot];
        if (obstacle.Update(ms) && mRoad)
            PlayObstacleSound("tree_falling", mRoad->GetEdgePoint(slot, false));
        // Read from the road on each update, so a slot switched on or off there shows from the
        // next pass; without a road no tree is present.
        obstacle.mIsPresent = mRoad && mRoad->GetObstacleSlot(slot).mIsActive;
    }
    // Checked after the slots, so the fall timer of a tree struck now starts counting with the
    // next update.
    if (mObstacleTimer.Update(ms))
        StrikeLightning();
    updateObstacleHighlight(ms);
}

void cMap::StrikeLightning()
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return;
    const int slot = mRoad->ActivateRandomObstacle();
    // No slot was taken: the strike ends without flash, sound or event.
    if (slot < 0)
        return;
    mRoadObstacles[slot].mFallTimer.Start(mObstacleSettings.mThunderPeriod, false);
    sPoint at = mRoad->GetEdgePoint(slot, false);
    at.y += THUNDER_FX_DROP;
    AddFx(new cFxThunder(at.x, at.y));
    PostMapEvent(MAP_EVENT_ROAD_OBSTACLE_APPEAR, nullptr, 0, 0, slot);
    PlayObstacleSound("lightning", at);
}

void cMap::StartRain()
{
    mWeather.mRain.Start(mObstacleSettings.mRainPeriod);
    mWeather.mState = WEATHER_RAIN;
    // A second storm within the delay restarts the wait: one strike per wait.
    mObstacleTimer.Start(LIGHTNING_DELAY, false);
}

void cMap::StopObstacleTimer()
{
    mObstacleTimer.mIsStopped = true;
    mObstacleTimer.mIsFired = false;
}

bool cMap::IsObstacleFree(int slot) const
{
    // Lying means that no remover is at work; whether a tree is there at all is told by the road's
    // active flag, not by this state.
    return mRoadObstacles[slot].mState == OBSTACLE_STATE_LYING;
}

bool cMap::PickObstacle(const sPoint& screen, int* slot) const
{
    if (!mRoad)
        return false;
    const CSprite* tree = getObstacleArt().mTree ? getObstacleArt().mTree->Sprite() : nullptr;
    // Without tree art the box is 0 by 0, and the strict comparisons below then match no point.
    const int w = tree ? tree->mWidth : 0;
    const int h = tree ? tree->mHeight : 0;
    for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i)
    {
        if (!mRoad->GetObstacleSlot(i).mIsActive)
            continue;
        const sPoint p = mRoad->GetEdgePoint(i, false);
        const int cx = p.x - mView.mCameraX + mView.mX;
        const int cy = p.y - mView.mCameraY + mView.mY;
        if (cx - w / 2 < screen.x && screen.x < cx + w / 2 && cy - h / 2 < screen.y && screen.y < cy + h / 2)
        {
            if (slot)
                *slot = i;
            return true;
        }
    }
    return false;
}

void cMap::SetObstacleCursor(const sPoint& screen, bool usePoint, bool obstacleMode, int slot)
{
    mObstacleCursor = screen;
    mUseObstacleCursor = usePoint;
    mIsObstacleMode = obstacleMode;
    for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i)
        mRoadObstacles[i].mIsHighlighted = false;
    // The slot is used as an index only here, so its value does not matter while either flag is
    // off.
    if (usePoint && obstacleMode)
        mRoadObstacles[slot].mIsHighlighted = true;
}

sPoint cMap::GetObstaclePoint(int slot) const
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return {};
    return mRoad->GetEdgePoint(slot, false);
}

void cMap::RemoveObstacle(int slot)
{
    if (!CHECK_TEXT(mRoad != 0, "cMap::mRoad != 0"))
        return;
    mRoad->DeactivateObstacle(slot);
    sRoadObstacle& obstacle = mRoadObstacles[slot];
    ASSERT(obstacle.mAnim.mFrames > 0);
    // Rewound so that the next tree in this slot falls from the start of its animation.
    obstacle.mAnim.mTime = 0;
    obstacle.mState = OBSTACLE_STATE_LYING;
    PostMapEvent(MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR, nullptr, 0, 0, slot);
}
