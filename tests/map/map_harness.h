#pragma once
// The map tests' ground: the shipped tables loaded through the loading stages in the build tree,
// maps of any size with an event recorder, and fixture levels opened by the map view's loader.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/owner.h"
#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "engine/snd/snd.h"
#include "framework/animationmanager.h"
#include "framework/mapevents.h"
#include "map/car_fixtures.h"
#include "map/decor.h"
#include "map/map.h"
#include "map/mapsmanager.h"
#include "map/mapview.h"
#include "map/road.h"
#include "player/debugflags.h"
#include "shell/gameload.h"
#include "tables/balance.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

// Fixture levels of the build tree's fixtures/levels/maps.csv.
constexpr const char* FIXTURE_MAPS_FILE = "fixtures/levels/maps.csv";
constexpr int LEVEL_TESTQUARTER = 0;
constexpr int LEVEL_MICRO = 1;

// Frees what the loading stages made, once, when the whole program ends.
class cMapTablesEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        clearPrototypes();
        freeAnimations();
        sndDone(); // the sounds the hover played

        iniFreeAll();
        if (mOwnsScreen)
            grDone();
    }
    bool mOwnsScreen = false;
};

class MapHarness : public ::testing::Test {
protected:
    // The tables load once per process: the loaders append, so a second load would double them.
    static void SetUpTestSuite()
    {
        std::vector<char> cwd(4096);
        sOldCwd() = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        static bool loaded = false;
        if (loaded)
            return;
        loaded = true;
        auto* environment = new cMapTablesEnvironment;
        ::testing::AddGlobalTestEnvironment(environment);
        environment->mOwnsScreen = grGetScreen() == nullptr;
        if (environment->mOwnsScreen)
            grInit(1024, 768, 32, 0);
        iniFreeAll();
        for (int stage = 1; stage <= 4; ++stage)
            gameLoadStage(stage);
        // Stage 5's share the map needs (its menu pictures would outlive a screen closed here).
        cBuilding::LoadBalance();
        cBuildingWnd::LoadGfx();
        cMap::InitStatics();
        // The layout integers the walking men read (the game loads them at start-up).
        if (!gb_GameParams) {
            static cGameParams params;
            loadGameParams(&params);
            gb_GameParams = &params;
        }
    }
    static void TearDownTestSuite()
    {
        iniFreeAll();
        if (!sOldCwd().empty()) {
            EXPECT_EQ(chdir(sOldCwd().c_str()), 0);
        }
    }
    void TearDown() override
    {
        if (mMap && mHearsProviders)
            mMap->mProviders.Detach(&mProviderEvents);
        mMap.reset();
        FreeDebugFlags();
        iniFreeAll();
    }

    // Turns a developer flag on or off; every flag goes off again after the test.
    static void SetFlag(int flag, bool on)
    {
        if (!gb_DebugFlags)
            ReloadDebugFlags();
        gb_DebugFlags[flag] = on ? 1 : 0;
    }

    // A bare map of the given world size over a 1024 x 768 window at the screen's corner.
    cMap& NewMap(int width, int height, const sPoint& pos = {0, 0}, const sPoint& size = {1024, 768})
    {
        mMap = std::make_unique<cMap>(pos, size);
        mMap->mMapWidth = width;
        mMap->mMapHeight = height;
        mMap->mFx = new tFxList;
        mMap->SetDecor(new cDecor);
        mMap->Attach(&mEvents);
        return *mMap;
    }

    // A fixture level loaded as the map view loads it, the recorder attached first.
    cMap& LoadLevel(int level, int mission = 0, const sSavedBuildings* saved = nullptr)
    {
        mMap = std::make_unique<cMap>(sPoint{0, 0}, sPoint{1024, 768});
        mMap->Attach(&mEvents);
        mMap->SetPlayer(&mPlayer);
        EXPECT_TRUE(loadMapLevel(*mMap, FIXTURE_MAPS_FILE, GAME_MODE_ARCADE, level, mission, mLoad, saved))
            << mLoad.mProblem;
        return *mMap;
    }

    // The step driver on the whole map: its update in the game's 25 ms steps.
    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            mMap->Update(STEP_MS);
    }
    // Steps until the condition holds after a step; the steps taken, or -1 after the limit.
    int RunUntil(const std::function<bool()>& done, int limit = 4000)
    {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done())
                return i;
        }
        return -1;
    }
    // The game's part: a building tells its observers (the map and the game) as it would itself.
    static void RaiseBuildingEvent(cBuilding* building, int kind, int action = 0)
    {
        cMapEvent event(kind);
        event.mBuilding = building;
        event.mBuildingType = building->mType;
        event.mAction = action;
        building->Notify(&event);
    }
    // Also hears the provider slots, whose gate events only the map hears.
    void HearProviders()
    {
        mMap->mProviders.Attach(&mProviderEvents);
        mHearsProviders = true;
    }
    // The map events the game and the providers heard, each once, in the order they were raised.
    std::vector<int> HeardKinds() const
    {
        std::vector<sRecordedEvent> all = mEvents.Events();
        for (const sRecordedEvent& e : mProviderEvents.Events())
            all.push_back(e);
        std::stable_sort(all.begin(), all.end(),
                         [](const sRecordedEvent& a, const sRecordedEvent& b) { return a.mId < b.mId; });
        std::vector<int> kinds;
        uint32_t last = 0;
        for (const sRecordedEvent& e : all)
            if (e.mClass == sRecordedEvent::MAP && e.mId != last) {
                kinds.push_back(e.mKind);
                last = e.mId;
            }
        return kinds;
    }
    bool IsListed(const cCar* car) const
    {
        return std::find(mMap->mObjects.mCars.begin(), mMap->mObjects.mCars.end(), car) != mMap->mObjects.mCars.end();
    }
    // The first building of the type in the map's order.
    cBuilding* FirstOfType(int type) const
    {
        for (cBuilding* b : mMap->mBuildings)
            if (b->mType == type)
                return b;
        ADD_FAILURE() << "no building of type " << type;
        return mMap->mBuildings.at(0);
    }

    std::vector<sRecordedEvent> EventsOf(int kind) const
    {
        std::vector<sRecordedEvent> out;
        for (const sRecordedEvent& e : mEvents.Events())
            if (e.mClass == sRecordedEvent::MAP && e.mKind == kind)
                out.push_back(e);
        return out;
    }
    std::vector<sRecordedEvent> CameraEvents(int kind) const
    {
        std::vector<sRecordedEvent> out;
        for (const sRecordedEvent& e : mEvents.Events())
            if (e.mClass == sRecordedEvent::CAMERA && e.mKind == kind)
                out.push_back(e);
        return out;
    }

    static std::string& sOldCwd()
    {
        static std::string cwd;
        return cwd;
    }

    // The nodes of a type in road order.
    std::vector<int> NodesOf(uint8_t type) const
    {
        std::vector<int> out;
        for (uint32_t i = 0; i < mMap->mRoad->GetNumOfNodes(); ++i)
            if (mMap->mRoad->GetNode(int(i)).mType == type)
                out.push_back(int(i));
        return out;
    }
    // The nodes of a type of the testquarter road, read before any map is made.
    static std::vector<int> FixtureNodesOf(uint8_t type)
    {
        cRoad road;
        EXPECT_TRUE(buildRoad(road, "fixtures/levels/testquarter/road.ini"));
        std::vector<int> out;
        for (uint32_t i = 0; i < road.GetNumOfNodes(); ++i)
            if (road.GetNode(int(i)).mType == type)
                out.push_back(int(i));
        return out;
    }
    // The i-th plot (a building of no type) in the map's order; the specials come first.
    cBuilding* Plot(int i) const
    {
        for (cBuilding* b : mMap->mBuildings)
            if (b->mType == BUILDING_NONE && i-- == 0)
                return b;
        ADD_FAILURE() << "no plot " << i;
        return mMap->mBuildings.at(0);
    }
    // The building standing on a node, or null.
    cBuilding* BuildingAt(int node) const
    {
        for (cBuilding* b : mMap->mBuildings)
            if (b->mNode == node)
                return b;
        return nullptr;
    }

    cEventRecorder mEvents;
    cEventRecorder mProviderEvents;
    bool mHearsProviders = false;
    cPlayer mPlayer;
    std::unique_ptr<cMap> mMap;
    sMapLevelLoad mLoad;
};
