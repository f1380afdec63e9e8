#pragma once
// A rain puddle on the road: fades in, lies for its life and fades out. The decor keeps a pool of
// them.

#include "framework/animation.h"
#include "framework/timer.h"
#include "framework/valuetimer.h"
#include "map/mapobject.h"

constexpr int PUDDLE_KINDS = 6; // "Road_Puddle_1".."6"
constexpr uint32_t PUDDLE_STYLE = 0x1E010204;

class cPuddle : public cMapObject {
public:
    // [weather] puddleLifeTime and puddleAppearTime, read once at loading.
    static void InitStatics();
    static int LifeTime() { return sLifeTime; }
    static int AppearTime() { return sAppearTime; }

    // Fades in over the appear time and lives for life ms, showing the animation (its copy).
    void Start(int life, const cAnimation* anim);
    void Draw(const sPoint& screen) override;
    // 1 once it has faded out.
    int Update(int dt) override;
    // Back to the pool: nothing shown, every timer stopped.
    void Reset();

    cAnimation mAnim;
    cValueTimer mAlpha;
    cTimer mLife;

private:
    static int sLifeTime;
    static int sAppearTime;
};
