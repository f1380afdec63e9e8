/*
 * Hands one mode number to seven tables so that they switch together; a table left out would go on
 * answering for the mode it had before.
 */
#include "shell/gamemode.h"

#include "buildings/buildfactory.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "map/mapsmanager.h"
#include "tables/resourcesmanager.h"
#include "tables/servicesmanager.h"
#include "tables/upgradesmanager.h"

void setGameModeTables(int mode)
{
    setBuildingsGameMode(mode);
    setServicesGameMode(mode);
    setHeartsGameMode(mode);
    setUpgradesGameMode(mode);
    setResourcesGameMode(mode);
    setFurnitureGameMode(mode);
    setMapsGameMode(mode);
}
