// Level sounds at a screen position.

#include "level/levelsounds.h"

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/report.h"
#include "framework/soundhelpers.h"
#include "map/map.h"

int buildingScreenX(const cMap& map, const cBuilding& building)
{
    return building.mBuildingWnd->mPos.x - map.mView.mCameraX;
}

void PlayScreenSound(int x, const char* sound)
{
    // playSoundAt tells the listener of every call, so the range is checked before it.
    if (!sound || !sound[0] || x < 0 || x > SOUND_SCREEN_WIDTH)
        return;
    playSoundAt(x, sound);
}

void PlayBuildingSound(const cMap* map, const cBuilding* building, const char* sound)
{
    if (!CHECK_TEXT(map != 0, "mMap != 0") || !ASSERT(building != 0) || !building->mBuildingWnd)
        return;
    PlayScreenSound(buildingScreenX(*map, *building), sound);
}
