#pragma once
// The cup stamped on the statistics window after a fast win: it drops from twice its size while
// fading in, lands, and shakes for a moment.

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/valuetimer.h"

class CSprite;

struct sStatisticsCup {
    sStatisticsCup() = default;
    ~sStatisticsCup();
    sStatisticsCup(const sStatisticsCup&) = delete;
    sStatisticsCup& operator=(const sStatisticsCup&) = delete;

    // Takes the sprite (null: a cup without a picture); a period of 0 or less counts as 1 ms.
    void Init(CSprite* sprite, const sPoint& position, int height, int period);
    // Both value timers from their start, the cup on screen.
    void Show();
    // True in the update in which the stamp lands.
    bool Update(int dt);
    void Draw();
    bool HasPicture() const { return mAnim != nullptr; }

    bool mVisible = false;
    bool mStarted = false;
    cAnimation* mAnim = nullptr; // owned, with its sprite
    int mX = 0;
    int mY = 0;
    int mBaseX = 0;
    int mBaseY = 0;
    int mFall = 0; // per update
    cValueTimer mScale;
    cValueTimer mAlpha;
    // The shake after the landing.
    int mShakeElapsed = 0;
    int mShakePeriod = 0;
    bool mShakeFired = false;
    bool mShakeLoop = false;
    bool mShakeStopped = true;
};
