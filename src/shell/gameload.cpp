/*
 * Fills the program-wide tables and animations in five numbered groups, so that a caller can run
 * one group at a time or all of them in a row. Nothing here records which groups have run, so
 * keeping them in ascending order is up to the caller.
 */
#include "shell/gameload.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "buildings/staticfurniturepool.h"
#include "tables/clientsmanager.h"
#include "framework/animationmanager.h"
#include "tables/furnituremanager.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/hud.h"
#include "gui/hud/servicepanel.h"
#include "gui/menus/zenimenu.h"
#include "tables/heartsmanager.h"
#include "map/mapobjectsmanager.h"
#include "map/mapsmanager.h"
#include "tables/playeridle.h"
#include "map/map.h"
#include "map/particles.h"
#include "map/puddle.h"
#include "tables/resourcesmanager.h"
#include "tables/servicesmanager.h"
#include "tables/upgradesmanager.h"
#include "shell/toolcursors.h"

namespace {

void stage1()
{
    loadAnimations();
    loadStartAnimations();
}

void stage2()
{
    loadBuildings();
    loadFurniture();
}

void stage3()
{
    loadServices();
    loadHearts();
    loadUpgrades();
    loadClients();
    loadResources();
    createPrototypes();
}

void stage4()
{
    // The lookups go in ahead of loadMapObjects, so they are in place while the map objects are
    // read.
    setMapObjectsLookups(getBuildingId, getProviderIniSection);
    loadMapObjects();
    loadMapsBalance();
    loadPlayerIdle();
}

void stage5()
{
    cBuilding::LoadBalance();
    cClient::LoadBalance();
    cBuildingWnd::LoadGfx();
    createStaticFurniturePool();
    LoadGameCursors();
    UIZeniMenu::LoadClouds();
    cMap::InitStatics();
    loadFxSprites();
    cPuddle::InitStatics();
    UIBuildingButton::LoadSprites();
    cInterface::LoadAnimations();
    loadHeartSprites();
    UIHeartsBar::LoadColors();
}

} // namespace

void gameLoadStage(int stage)
{
    switch (stage) {
    case 1: stage1(); break;
    case 2: stage2(); break;
    case 3: stage3(); break;
    case 4: stage4(); break;
    case 5: stage5(); break;
    // A counter that starts at 0 or runs on to 6 ends here and loads nothing.
    default: break;
    }
}

void gameLoadAllStages()
{
    // Counts from 1 and includes the constant itself. A new stage needs a higher GAME_LOAD_STAGES
    // and a case in gameLoadStage; without the case it is skipped silently.
    for (int stage = 1; stage <= GAME_LOAD_STAGES; ++stage)
        gameLoadStage(stage);
}
