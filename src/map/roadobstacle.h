#pragma once
// The fallen tree of one road obstacle slot: it falls some time after the lightning strike, then
// shows the clean-up sign; while a remover is on its way a mark pulses over it. Drawn only while
// its road slot is active.

#include "framework/animation.h"
#include "framework/timer.h"
#include "framework/valuetimer.h"
#include "map/mapobject.h"

class cRoad;

enum eRoadObstacleState : int {
    OBSTACLE_STATE_LYING = 0,    // or no obstacle at all
    OBSTACLE_STATE_REMOVER_COMING = 1,
    OBSTACLE_STATE_REMOVING = 2,
};

constexpr int OBSTACLE_MARK_STAGE_MS = 150;
constexpr float OBSTACLE_MARK_SCALE_MAX = 1.5f;

// The [obstacle] settings, read once at start-up.
struct sObstacleSettings {
    int mThunderPeriod = 0;      // ms from the strike to the fall
    int mRainPeriod = 0;         // ms of the rain a storm brings
    int mThunderProbability = 0; // the game's periodic roll of 0..99 starts a storm at or below it
};

// The scale of the remover's mark: up in stage 1, down in stage 2.
struct sMarkPulse {
    void Restart();
    void Update(int ms);
    float Scale() const { return mStage1.mIsStopped ? mStage2.mValue : mStage1.mValue; }

    cValueTimer mStage1;
    cValueTimer mStage2;
};

struct sRoadObstacle : public cMapAnimObject {
    sRoadObstacle();

    void Draw(const sPoint& screen) override;
    // Advances the fall and the mark; true on the update in which the tree starts to fall.
    int Update(int ms) override;

    // The tree lies still and the sign may show.
    bool HasFallen() const { return mAnim.mFinished && mFallTimer.mIsStopped; }

    int32_t mState = OBSTACLE_STATE_LYING;
    cTimer mFallTimer;
    sMarkPulse mMarkPulse;
    bool mIsPresent = false;
    bool mIsHighlighted = false;
};

// The pictures every obstacle shares, looked up once at start-up; null until then.
struct sObstacleArt {
    cAnimation* mTree = nullptr;
    cAnimation* mTreeFocus = nullptr;
    cAnimation* mMark = nullptr;
    cAnimation* mSign = nullptr;
    cAnimation* mSignFocus = nullptr;
};
sObstacleArt& getObstacleArt();
void loadObstacleArt();

// The highlight every pointed obstacle shows (alpha 0 -> 255 -> 0, scale 1.0 -> 1.05 -> 1.0).
int obstacleHighlightAlpha();
float obstacleHighlightScale();
void startObstacleHighlight();
void updateObstacleHighlight(int ms);
