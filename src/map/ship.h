#pragma once
// A ship sailing to and fro; a ship of type 1 lies still for a while each time it turns back to
// orientation 0.

#include "framework/animation.h"
#include "framework/timer.h"
#include "map/mapobject.h"

constexpr int SHIP_PAUSE_MIN = 4000;
constexpr int SHIP_PAUSE_RANGE = 20000;
constexpr int SHIP_TYPE_PAUSING = 1;

class cShip : public cMapObject {
public:
    // Orientations 0 left, 1 right, 2 up, 3 down; a ship leaving to the left has its speed's x
    // turned round.
    void Setup(int orient, const sPoint& pos, const sVec2& velocity, int pathLength, int type);
    void Draw(const sPoint& screen) override;
    int Update(int dt) override;

    int mOrient = 0;
    cAnimation mAnims[4];
    sVec2 mPosF;
    sVec2 mVelocity;
    int mPathLength = 0;
    int mSteps = 0;
    int mType = 0;
    cTimer mPause;

private:
    cAnimation& Current() { return mAnims[mOrient & 3]; }
    void TakeSize();
};
