#pragma once
// Sounds the level plays at a place on the map: panned by the screen x, silent off screen.

class cBuilding;
class cMap;

// The building's screen x: its window's map position minus the camera.
int buildingScreenX(const cMap& map, const cBuilding& building);
// Plays with a name and 0 <= x <= 1024; anything else stays silent.
void PlayScreenSound(int x, const char* sound);
// Reports a null map or building and stays silent; a building without a window is silent too.
void PlayBuildingSound(const cMap* map, const cBuilding* building, const char* sound);
