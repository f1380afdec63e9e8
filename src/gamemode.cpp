/*
 * Forwards one mode value to the buildings, services, hearts, upgrades, resources, furniture and
 * maps modules, so all seven get the same mode together.
 */
#include "gamemode.h"

#include "buildings/buildfactory.h"
#include "furnituremanager.h"
#include "heartsmanager.h"
#include "map/mapsmanager.h"
#include "resourcesmanager.h"
#include "servicesmanager.h"
#include "upgradesmanager.h"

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
