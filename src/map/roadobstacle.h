#pragma once
// The fallen tree of one road obstacle slot, placed on the map while its slot is active.

#include "map/mapobject.h"

class cRoad;

struct sRoadObstacle : public cMapObject {
    // Places the object at the slot's edge point.
    void Setup(cRoad* road, int slot);
    void Draw(const sPoint& screen) override;

    int mSlot = 0;
    bool mIsSetUp = false;
};
