// The road obstacle objects and the pictures and highlight they share.

#include "map/roadobstacle.h"

#include "engine/core/report.h"
#include "framework/animationmanager.h"
#include "map/car.h"

// The local static is created on the first call, so callers do not depend on the start-up order of
// globals.
sObstacleArt& getObstacleArt()
{
    static sObstacleArt art;
    return art;
}

void loadObstacleArt()
{
    sObstacleArt& art = getObstacleArt();
    art.mTree = getAnimation("Ground_TreeObstacle");
    art.mTreeFocus = getAnimation("Ground_TreeObstacleFocus");
    art.mMark = getAnimation("BuildingButton_Galka");
    art.mSign = getAnimation("Ground_Garbage_Sign");
    art.mSignFocus = getAnimation("Ground_Garbage_SignFocus");
}

// The same two-stage pulse as a blocked car's glow, kept apart so each runs on its own.
static cCarBlinkPulse& highlight()
{
    static cCarBlinkPulse pulse;
    return pulse;
}

int obstacleHighlightAlpha()
{
    return highlight().Alpha();
}

float obstacleHighlightScale()
{
    return highlight().Scale();
}

void startObstacleHighlight()
{
    highlight().Start();
}

// One pulse serves all obstacles, so this belongs in the game step once; calling it for each
// obstacle would run the pulse faster.
void updateObstacleHighlight(int ms)
{
    highlight().Update(ms);
}

void sMarkPulse::Restart()
{
    mStage1.Set(OBSTACLE_MARK_STAGE_MS, 1.0f, OBSTACLE_MARK_SCALE_MAX, false);
    mStage2.Init(OBSTACLE_MARK_STAGE_MS, OBSTACLE_MARK_SCALE_MAX, 1.0f, false);
}

void sMarkPulse::Update(int ms)
{
    if (!mStage1.mIsStopped)
    {
        if (mStage1.Update(ms))
            mStage2.Set(OBSTACLE_MARK_STAGE_MS, OBSTACLE_MARK_SCALE_MAX, 1.0f, false);
        // Stage 2 gets its first time in the next call; milliseconds beyond the end of stage 1 are
        // not handed on.
        return;
    }
    if (!mStage2.mIsStopped)
        mStage2.Update(ms);
}

// A new obstacle neither falls nor pulses until its timers are started from outside.
sRoadObstacle::sRoadObstacle()
{
    mFallTimer.mIsStopped = true;
    mMarkPulse.mStage1.mIsStopped = true;
    mMarkPulse.mStage2.mIsStopped = true;
}

int sRoadObstacle::Update(int ms)
{
    bool falls = false;
    if (mFallTimer.Update(ms))
    {
        // The fire's own step ends the timer: the sign waits for it as well as for the fall.
        mFallTimer.mIsStopped = true;
        // Rewinding before updateAnim makes the fall play from its beginning, with this step's
        // time already counted.
        resetAnim(&mAnim);
        falls = true;
    }
    updateAnim(&mAnim, ms);
    mMarkPulse.Update(ms);
    return falls ? 1 : 0;
}

static void drawHighlight(const sPoint& at, cAnimation* anim)
{
    if (!anim)
        return;
    const int alpha = obstacleHighlightAlpha();
    ASSERT(alpha < 256);
    // The picture is shared by all obstacles, so its alpha is set right before each draw.
    anim->SetAlpha(alpha);
    const float scale = obstacleHighlightScale();
    drawAnim(at, sVec2{scale, scale}, anim);
}

void sRoadObstacle::Draw(const sPoint& screen)
{
    const sObstacleArt& art = getObstacleArt();
    drawAnim(screen, sVec2{1.0f, 1.0f}, &mAnim);
    if (mIsHighlighted)
        drawHighlight({screen.x + 3, screen.y + 30}, art.mTreeFocus);
    // The tree and its glow are drawn before this test; only the sign and the mark depend on
    // mIsPresent.
    if (!mIsPresent)
        return;
    // A lying tree that has not finished falling gets neither sign nor mark, and neither does one
    // in the removing state.
    if (mState == OBSTACLE_STATE_LYING && HasFallen())
    {
        if (art.mSign)
            drawAnim({screen.x + 10, screen.y - 10}, sVec2{1.0f, 1.0f}, art.mSign);
        if (mIsHighlighted)
            drawHighlight({screen.x + 5, screen.y - 10}, art.mSignFocus);
    }
    else if (mState == OBSTACLE_STATE_REMOVER_COMING && art.mMark)
    {
        const float scale = mMarkPulse.Scale();
        drawAnim(screen, sVec2{scale, scale}, art.mMark);
    }
}
