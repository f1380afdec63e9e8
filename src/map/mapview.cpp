// The map view: the map's share of the level loading stages, and the developer screen over one map.

#include "map/mapview.h"

#include <algorithm>
#include <cstdio>

#include "buildings/building.h"
#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/csvparser.h"
#include "framework/types.h"
#include "map/car.h"
#include "map/decor.h"
#include "map/map.h"
#include "map/mapbuilder.h"
#include "map/mapobjectsmanager.h"
#include "map/mapview_keys.h"
#include "map/mapsmanager.h"
#include "map/road.h"
#include "shell/gamecursor.h"
#include "tables/balance.h"

// mNodes is assigned, while the plots and specials are added up, so out must arrive with those two
// at zero, as a fresh sMapLevelLoad does.
static void countNodes(const cRoad& road, sMapLevelLoad& out)
{
    out.mNodes = static_cast<int>(road.GetNumOfNodes());
    for (int i = 0; i < out.mNodes; ++i)
    {
        const uint8_t type = road.GetNode(i).mType;
        out.mPlots += type == ROAD_NODE_PLOT;
        out.mSpecials += type == ROAD_NODE_SPECIAL;
    }
}

bool loadMapLevel(cMap& map, const char* mapsFile, int gameMode, int level, int mission, sMapLevelLoad& out,
                  const sSavedBuildings* saved)
{
    cMapBuilder builder(gameMode, &map, level, mission);
    {
        cCSVParser parser;
        parser.Parse(mapsFile, &builder);
        parser.Free();
    }
    // A row that was found but names no road file counts as no row: both cases end here with the
    // same text.
    if (!builder.IsLevelFound() || !builder.mRoadFile[0])
    {
        out.mProblem = "no row for the level in " + std::string(mapsFile);
        return false;
    }

    map.mMapOX = {builder.mAxes[0], builder.mAxes[1]};
    map.mMapOY = {builder.mAxes[2], builder.mAxes[3]};
    map.LoadMapImage(builder.mMapFile);

    // The road is this function's own until SetRoad passes it to the map, so a failed build
    // deletes it here and the map never sees it.
    cRoad* road = new cRoad;
    if (!buildRoad(*road, builder.mRoadFile))
    {
        delete road;
        out.mProblem = "no road in " + std::string(builder.mRoadFile);
        return false;
    }
    map.SetRoad(road);
    road->SetAxes(builder.mAxes);
    builder.LoadPath(builder.mPathFile, road);
    map.SetNodesFile(builder.mRoadFile);

    cDecor* decor = new cDecor;
    map.SetDecor(decor);
    if (builder.mDecorFile[0])
        decor->Load(builder.mDecorFile);

    map.AttachObjects();
    map.mProviders.Reset();
    map.mProviders.Attach(static_cast<IObserver*>(&map));

    if (saved)
    {
        // The three lists run in parallel and go on as bare pointers with one count, so the
        // shortest sets it: 5 nodes, 4 types and 5 flags give 4 entries, and no list is read past
        // its end.
        const size_t count = std::min({saved->mNodes.size(), saved->mTypes.size(), saved->mSkip.size()});
        map.InitBuildings(level, mission, saved->mNodes.data(), saved->mTypes.data(), saved->mSkip.data(),
                          static_cast<int>(count));
    }
    else
        map.InitBuildings(level, mission, nullptr, nullptr, nullptr, 0);
    map.InitLevel(level, mission);
    // Has to follow InitBuildings, since it walks the buildings the map holds by then; empty slots
    // are skipped.
    for (int i = 0; i < map.GetBuildingsAmount(); ++i)
        if (cBuilding* b = map.GetBuilding(i); b && b->mIsHidden)
            b->SetHidden(false);
    map.SetCamera({builder.mCameraX, builder.mCameraY});

    countNodes(*road, out);
    out.mCameraX = builder.mCameraX;
    out.mCameraY = builder.mCameraY;
    return true;
}

// "3-2" gives level 2 and mission 1. The tests stop at the first mismatch, so a short text is not
// read past its terminator; "3-21" fails on its fourth character. A rejected text leaves level and
// mission untouched.
bool parseMapViewLevel(const char* text, int& level, int& mission)
{
    if (!text || text[0] < '1' || text[0] > '9' || text[1] != '-' || text[2] < '1' || text[2] > '3' || text[3])
        return false;
    level = text[0] - '1';
    mission = text[2] - '1';
    return true;
}

UIMapView::UIMapView()
{
    SetName("mapview");
    mXs = 1024;
    mYs = 768;
}

UIMapView::~UIMapView()
{
    // The keys stop listening before the map goes; the map before the player its buildings point at.
    mKeys.reset();
    if (mMap)
        RemoveChild(mMap);
    mMap = nullptr;
}

bool UIMapView::Open(const char* levelText, bool casual, const char* mapsFile)
{
    int level = 0;
    int mission = 0;
    if (!parseMapViewLevel(levelText, level, mission))
    {
        // A null text is printed as an empty one, because %s must not be given a null pointer.
        logPrintf("Map view: no level %s\n", levelText ? levelText : "");
        ErrorMessageBox("There is no level %s to open: levels go from 1-1 to 9-3.", levelText ? levelText : "");
        return false;
    }
    return Open(level, mission, casual, mapsFile);
}

bool UIMapView::Open(int level, int mission, bool casual, const char* mapsFile)
{
    const int mode = casual ? GAME_MODE_CASUAL : GAME_MODE_ARCADE;
    // The mode lives in the one shared table, so it is set before Info below reads the starting
    // money, and it stays set after this call, even when the load fails.
    GetMapsManager().SetGameMode(mode);
    const sPoint pos{iniGetInt(MAIN_INTERFACE_FILE, "map", "x"), iniGetInt(MAIN_INTERFACE_FILE, "map", "y")};
    const sPoint size{iniGetInt(MAIN_INTERFACE_FILE, "map", "xs"), iniGetInt(MAIN_INTERFACE_FILE, "map", "ys")};
    mMap = new cMap(pos, size);
    mMap->SetPlayer(&mPlayer);
    mPlayer.SetMoney(GetMapsManager().Info(level, mission).mMoneyOnStart);
    AddChild(mMap);
    AttachArrows();

    sMapLevelLoad load;
    if (!loadMapLevel(*mMap, mapsFile, mode, level, mission, load))
    {
        logPrintf("Map view: level %d-%d not loaded: %s\n", level + 1, mission + 1, load.mProblem.c_str());
        ErrorMessageBox("Level %d-%d cannot be opened: %s", level + 1, mission + 1, load.mProblem.c_str());
        // The arrows were tied to this map before loading, so their pointers into it are cleared
        // along with mMap. The null mMap then makes the key, mouse, update and draw handlers pass
        // the map over.
        RemoveChild(mMap);
        mMap = nullptr;
        mArrows.mMap = nullptr;
        mArrows.mCamera = nullptr;
        return false;
    }
    // The last casual type in the table wins; if there is none the index keeps its -1 and
    // LaunchCasualCar gives up.
    for (int t = 0; t < GetMapObjectsManager().GetCarTypesCount(); ++t)
        if (const sCarInfo* info = GetMapObjectsManager().GetCarInfo(t); info && info->mType == CAR_CASUAL)
            mCasualCarType = t;
    char line[160];
    snprintf(line, sizeof line, "Map view: level %d-%d %s: %dx%d, %d nodes, %d plots, %d specials", level + 1,
             mission + 1, casual ? "casual" : "arcade", mMap->mMapWidth, mMap->mMapHeight, load.mNodes, load.mPlots,
             load.mSpecials);
    mSummary = line;
    logPrintf("%s\n", line);
    // The keys come last because their constructor goes through the map's buildings, which are in
    // place only once the level is loaded.
    mKeys = std::make_unique<cMapViewKeys>(mMap);
    return true;
}

// Before the level is loaded, so that its buildings tell the arrows their events as they tell the map.
void UIMapView::AttachArrows()
{
    mArrows.Load();
    mArrows.mCamera = &mMap->GetView();
    mArrows.mMap = mMap;
    mArrows.mInterface = &mNoHud;
    mMap->Attach(&mArrows);
    mPlayer.Attach(&mArrows);
}

// A passing car from a random start node through a random plot's road node to a random end node.
void UIMapView::LaunchCasualCar()
{
    const cProvider& providers = mMap->mProviders;
    const int starts = providers.GetStartNodesCount(0);
    const int ends = providers.GetExitNodesCount(0);
    std::vector<int> plots;
    for (cBuilding* b : mMap->mBuildings)
        if (b->mType == BUILDING_NONE)
            plots.push_back(b->mNode);
    // These checks keep the remainders below from dividing by zero, and they come before a car is
    // taken from the objects set, so returning here leaves nothing to give back.
    if (mCasualCarType < 0 || starts <= 0 || ends <= 0 || plots.empty())
        return;
    cCar* car = mMap->mObjects.GetCar(mCasualCarType);
    if (!car)
        return;
    const int start = providers.GetStartNode(0, rndNext15() % starts);
    const int end = providers.GetExitNode(0, rndNext15() % ends);
    const int through = plots[static_cast<size_t>(rndNext15()) % plots.size()];
    car->mRoad = mMap->mRoad;
    car->Launch(start, through, end);
    mMap->mObjects.AddCar(car, false, 0, 0, {});
    ++mLaunched;
}

int UIMapView::OnKeyDown(int key, int position)
{
    if (key == MAP_VIEW_KEY_ESCAPE)
    {
        // The callback runs while IsClosed() is still false, and mIsClosed is written after it
        // returns, so the callback must leave this view alive. A second Esc is still taken but
        // calls nothing.
        if (!mIsClosed && mOnClose)
            mOnClose();
        mIsClosed = true;
        return 1;
    }
    // The first taker ends the search: the dispatch keys, then the arrows, then the map. A key
    // handled here does not reach the map.
    if (mKeys && mKeys->OnKey(key))
        return 1;
    if (mArrows.OnKeyDown(key, position))
        return 1;
    return mMap ? mMap->OnKeyDown(key, position) : 0;
}

int UIMapView::OnKeyUp(int key, int position)
{
    return mMap ? mMap->OnKeyUp(key, position) : 0;
}

int UIMapView::OnMouseMove(int buttons, int position)
{
    if (!mMap)
        return 0;
    // An arrow under the pointer takes it from the map.
    if (mArrows.OnMouseMove(buttons, position))
        mMap->StopScroll();
    else
        mMap->HandleMouseMove({uiPointX(position), uiPointY(position)});
    return 0;
}

int UIMapView::Update(int ms)
{
    if (mMap)
    {
        int x = -1;
        int y = -1;
        GetGameCursorPos(x, y);
        mMap->ScrollByMouse({x, y});
        if (mKeys)
            mKeys->Update(ms);
        mLaunchElapsed += ms;
        // The count restarts from 0 and drops the excess: at 1990 ms a step of 30 gives 2020, one
        // launch and then 0, so a long step launches one car at most. With the road full the
        // period restarts too, and the next try comes a whole period later. The limit counts all
        // cars in the set, including those sent by the dispatch keys.
        if (mLaunchElapsed >= MAP_VIEW_LAUNCH_PERIOD)
        {
            mLaunchElapsed = 0;
            if (static_cast<int>(mMap->mObjects.mCars.size()) < MAP_VIEW_CARS_MAX)
                LaunchCasualCar();
        }
        mArrows.Update(ms);
    }
    return UIWnd::Update(ms);
}

int UIMapView::Draw()
{
    // The base call goes first so that the effects layer, the coordinates and, last of all, the
    // arrows land on top of what it draws.
    UIWnd::Draw();
    if (mMap)
    {
        mMap->DrawFxLayer(1);
        mMap->DrawWorldCoords();
        mArrows.Draw();
    }
    return 0;
}
