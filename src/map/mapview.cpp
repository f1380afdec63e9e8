// The map view: the map's share of the level loading stages, and the developer screen over one map.

#include "map/mapview.h"

#include <algorithm>

#include "buildings/building.h"
#include "framework/csvparser.h"
#include "map/decor.h"
#include "map/map.h"
#include "map/mapbuilder.h"
#include "map/road.h"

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
    if (!builder.IsLevelFound() || !builder.mRoadFile[0])
    {
        out.mProblem = "no row for the level in " + std::string(mapsFile);
        return false;
    }

    map.mMapOX = {builder.mAxes[0], builder.mAxes[1]};
    map.mMapOY = {builder.mAxes[2], builder.mAxes[3]};
    map.LoadMapImage(builder.mMapFile);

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

    map.SetDecor(new cDecor);

    map.AttachObjects();
    map.mProviders.Reset();
    map.mProviders.Attach(static_cast<IObserver*>(&map));

    if (saved)
    {
        const size_t count = std::min({saved->mNodes.size(), saved->mTypes.size(), saved->mSkip.size()});
        map.InitBuildings(level, mission, saved->mNodes.data(), saved->mTypes.data(), saved->mSkip.data(),
                          static_cast<int>(count));
    }
    else
        map.InitBuildings(level, mission, nullptr, nullptr, nullptr, 0);
    map.InitLevel(level, mission);
    for (int i = 0; i < map.GetBuildingsAmount(); ++i)
        if (cBuilding* b = map.GetBuilding(i); b && b->mIsHidden)
            b->SetHidden(false);
    map.SetCamera({builder.mCameraX, builder.mCameraY});

    countNodes(*road, out);
    out.mCameraX = builder.mCameraX;
    out.mCameraY = builder.mCameraY;
    return true;
}
