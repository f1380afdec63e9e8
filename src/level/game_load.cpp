// The level's six loading stages: the map description, the map image, the road, the decor, and
// everything else. A loading screen draws its bar between them.

#include "level/game.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/errorbox.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "framework/csvparser.h"
#include "gui/hud/hud.h"
#include "gui/hud/instrumentspanel.h"
#include "level/shop.h"
#include "map/decor.h"
#include "map/map.h"
#include "map/mapbuilder.h"
#include "map/mapsmanager.h"
#include "map/road.h"
#include "player/debugflags.h"
#include "player/playerprofile.h"
#include "tables/balance.h"

// One report for a stage out of range, whichever side it lies on.
void cGame::LoadStage(int lstage)
{
    if (lstage < 0 || lstage >= GAME_LOADING_STAGE_MAX) {
        ASSERT(!"INCORRECT GAME LOAD STAGE!");
        return;
    }
    if (mIsLoadFailed)
        return;
    switch (lstage) {
    case 1: LoadMapDescription(); break;
    case 2: LoadMapImage(); break;
    case 3: LoadRoad(); break;
    case 4: LoadDecor(); break;
    case 5: LoadEverythingElse(); break;
    default: break; // stage 0: the bar shows 0 while the window is new
    }
}

void cGame::LoadMapDescription()
{
    delete mMapBuilder;
    mMapBuilder = new cMapBuilder(gb_CurPlayerProfile.GetMode(), mMap, mLevel, mMission);
    cCSVParser parser;
    parser.Parse(MAPS_FILE, mMapBuilder);
    parser.Free();
    if (!mMapBuilder->IsLevelFound()) {
        logPrintf("Level %d mission %d: no row in %s\n", mLevel, mMission, MAPS_FILE);
        ErrorMessageBox("Level %d-%d cannot be opened: no row for the level in %s", mLevel + 1, mMission + 1,
                        MAPS_FILE);
        mIsLoadFailed = true;
        delete mMapBuilder;
        mMapBuilder = nullptr;
    }
}

void cGame::LoadMapImage()
{
    if (!mMapBuilder || !mMap)
        return;
    ASSERT(mMapBuilder->mRoadFile[ 0 ] != '\0');
    ASSERT(mMapBuilder->mDecorFile[ 0 ] != '\0');
    mMap->mMapOX = {mMapBuilder->mAxes[0], mMapBuilder->mAxes[1]};
    mMap->mMapOY = {mMapBuilder->mAxes[2], mMapBuilder->mAxes[3]};
    mMap->LoadMapImage(mMapBuilder->mMapFile);
    mMapArrows.Load();
    mMapArrows.mCamera = &mMap->GetView();
    mMapArrows.mMap = mMap;
    mMapArrows.mInterface = mInterface;
}

void cGame::LoadRoad()
{
    if (!mMapBuilder || !mMap)
        return;
    cRoad* road = new cRoad;
    if (!buildRoad(*road, mMapBuilder->mRoadFile)) {
        delete road;
        logPrintf("Level %d mission %d: no road in %s\n", mLevel, mMission, mMapBuilder->mRoadFile);
        ErrorMessageBox("Level %d-%d cannot be opened: no road in %s", mLevel + 1, mMission + 1,
                        mMapBuilder->mRoadFile);
        mIsLoadFailed = true;
        delete mMapBuilder;
        mMapBuilder = nullptr;
        return;
    }
    mMap->SetRoad(road);
    road->SetAxes(mMapBuilder->mAxes);
    mMapBuilder->LoadPath(mMapBuilder->mPathFile, road);
    mMap->SetNodesFile(mMapBuilder->mRoadFile);
}

void cGame::LoadDecor()
{
    if (!mMapBuilder || !mMap)
        return;
    cDecor* decor = new cDecor;
    mMap->SetDecor(decor);
    // An empty name was reported by stage 2.
    if (mMapBuilder->mDecorFile[0])
        decor->Load(mMapBuilder->mDecorFile);
}

// A hidden plot shows at once with map_ShowAllPlaces; otherwise it joins the hidden-places queue
// with its place's phase and period, unless that phase is -1.
void cGame::PlaceHiddenPlaces()
{
    const bool showAll = GetDebugFlag(DF_map_ShowAllPlaces);
    for (cBuilding* building : mMap->mBuildings) {
        if (!building || !building->mIsHidden)
            continue;
        if (showAll) {
            building->SetHidden(false);
            continue;
        }
        const int count = std::min<int>(mMapBuilder->mPlacesAmount, PLACES_MAX);
        ASSERT(mMapBuilder->mPlacesAmount <= PLACES_MAX);
        for (int index = 0; index < count; ++index) {
            const sPlace& place = mMapBuilder->mPlaces[index];
            if (place.mId != building->mNode)
                continue;
            if (place.mPhase != -1)
                mHiddenPlaces.Init(building, place.mPhase, place.mPeriod);
            break;
        }
    }
}

// The mission's start money; a value outside the money range is reported and kept within it.
void cGame::SetStartMoney()
{
    int money = getMissionMoneyOnStart(unsigned(mLevel), unsigned(mMission));
    if (!CHECK_TEXT(0 <= money && money < cMarketPlayer::MONEY_MAX, "0 <= money && money < MONEY_MAX"))
        money = std::clamp(money, 0, cMarketPlayer::MONEY_MAX - 1);
    mPlayer->SetMoney(money);
}

void cGame::LoadEverythingElse()
{
    if (!mMapBuilder || !mMap || !mInterface || !mPlayer)
        return;
    const int level = mLevel;
    const int mission = mMission;

    mInterface->SetMiniMapImage(mMapBuilder->mMinimapFile);
    // The frame's size is the view's share of the map; its place follows the camera's events.
    const sView& view = mMap->GetView();
    mInterface->SetMiniMapMap(mMap->mMapWidth, mMap->mMapHeight, &view);
    if (mMap->mMapWidth > 0 && mMap->mMapHeight > 0)
        mInterface->SetMiniMapView(float(view.mW) / float(mMap->mMapWidth), float(view.mH) / float(mMap->mMapHeight));
    mInterface->SetGiftCost(getMissionGiftCost(unsigned(level), unsigned(mission)));
    mTutorial.LoadResources(level, mission, this, mInterface, mShop);
    mFocus = FindChildIndex("map");

    mClients = new cClientsSet(level, mission);
    mClients->Init();
    cClient::SetAskBlock(mTutorial.IsAskUpgradeBlocked(), mTutorial.IsAskResourceBlocked());
    cClient::SetNoLeave(mTutorial.IsNoLeave());
    cClient::SetUpgradeLimit(getTutorialUpgradeLevelMax(level, mission));
    gb_Tutorial = &mTutorial;

    mMap->SetPlayer(mPlayer);
    mInterface->SetPlayer(mPlayer);
    mIdleManager.Init(GetBalanceInt("player", "idleTimeout"), GetBalanceInt("player", "idlePeriod"));
    mIdleManager.SetThunder(isMissionThunder(unsigned(level), unsigned(mission)));
    ConnectObservers();
    mInterface->SetTutorial(&mTutorial, {level, mission, gb_CurPlayerProfile.IsTipsOn(), gb_CurPlayerProfile.GetMode()});
    mInterface->CreateGoalInterface(mTargets, level, mission);
    SetAutoRent(false);
    SetAutoRepair(false);

    mMap->AttachObjects();
    cGameEntries saved;
    ReadSavedBuildings(saved);
    mMap->mProviders.Reset();
    mMap->mProviders.Attach(static_cast<IObserver*>(mMap));
    // The map leaves the saved nodes to the restore below.
    int nodes[GAME_ENTRIES_MAX] = {};
    int types[GAME_ENTRIES_MAX] = {};
    unsigned char plain[GAME_ENTRIES_MAX] = {};
    for (int i = 0; i < saved.Size(); ++i) {
        nodes[i] = saved[size_t(i)].mNode;
        types[i] = saved[size_t(i)].mType;
        plain[i] = saved[size_t(i)].mIsPlain ? 1 : 0;
    }
    mMap->InitBuildings(level, mission, nodes, types, plain, saved.Size());
    mBrokenQueue.Init(level, mission);
    // The clients a restore would bring back: drawn even with nothing to restore, so the random
    // sequence stays the same either way.
    const int clientsMin = getMissionBuildingsWithClientsMin(unsigned(level), unsigned(mission));
    const int clientsMax = getMissionBuildingsWithClientsMax(unsigned(level), unsigned(mission));
    const int clientsWanted = clientsMin + (clientsMax - clientsMin) * rndNext15() / 32768;
    if (saved.Size() > 0)
        mBuildCounter = RestoreSavedBuildings(saved, saved.Size(), clientsWanted);
    UpdateAvailability();
    mMap->InitLevel(level, mission);
    PlaceHiddenPlaces();
    SetStartMoney();

    ComputeResourceMaximum(level, mission);
    UpdateResources();
    mPlayer->NotifyState();
    mPlayer->OnMoneyChanged();
    mMap->SetCamera({mMapBuilder->mCameraX, mMapBuilder->mCameraY});
    delete mMapBuilder;
    mMapBuilder = nullptr;
}
