// The road obstacle objects.

#include "map/roadobstacle.h"

#include "map/road.h"

void sRoadObstacle::Setup(cRoad* road, int slot)
{
    mSlot = slot;
    if (!road)
        return;
    mPos = road->GetEdgePoint(slot, false);
    mIsSetUp = true;
}

void sRoadObstacle::Draw(const sPoint&) {}
