#pragma once
// A tractor working a field: it drives a fixed number of steps along the map's OX axis, turns,
// drives back, and so on for ever.

#include "framework/animation.h"
#include "map/mapobject.h"

class cTractor : public cMapObject {
public:
    // Orientation 0 shows the left animation, 1 the right one.
    void Setup(int orient, const sPoint& pos, const sVec2& velocity, int pathLength);
    void Draw(const sPoint& screen) override;
    int Update(int dt) override;

    int mOrient = 0;
    cAnimation mAnims[2];
    sVec2 mPosF;
    sVec2 mVelocity; // pixels per step
    int mPathLength = 0;
    int mSteps = 0;

private:
    cAnimation& Current() { return mAnims[mOrient == 1 ? 1 : 0]; }
    void TakeSize();
};
