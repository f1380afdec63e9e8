#pragma once
// What the minimap asks of the HUD that holds it: whether a screen point lies under the HUD, and
// to move the camera to a point given relative to the map's size.

#include "map/maphudowner.h"

class IMiniMapOwner : public IMapHudOwner {
public:
    // Acts only while the cursor is in minimap mode.
    virtual void SendCameraMove(float relX, float relY) = 0;
};
