// The developer map view on the shipped level 1: it opens the map, sends passing cars that drive
// and leave, and refuses a level that is not there.

#include "map/map_harness.h"

#include "map/activecar.h"
#include "map/mapbuilder.h"
#include "map/mapview.h"
#include "map/mapview_keys.h"

namespace {

class MapView : public MapHarness {
protected:
    void TearDown() override
    {
        mView.reset();
        MapHarness::TearDown();
    }
    std::unique_ptr<UIMapView> mView = std::make_unique<UIMapView>();
};

TEST(MapViewLevel, TextsAsTheHudWritesThem)
{
    struct sCase {
        const char* mText;
        bool mOk;
        int mLevel, mMission;
    } cases[] = {{"1-1", true, 0, 0}, {"9-3", true, 8, 2}, {"1-4", false, 0, 0}, {"0-1", false, 0, 0},
                 {"1-1x", false, 0, 0}, {"11-1", false, 0, 0}, {"", false, 0, 0}, {nullptr, false, 0, 0}};
    for (const sCase& c : cases) {
        int level = -1, mission = -1;
        EXPECT_EQ(parseMapViewLevel(c.mText, level, mission), c.mOk) << (c.mText ? c.mText : "null");
        if (c.mOk) {
            EXPECT_EQ(level, c.mLevel);
            EXPECT_EQ(mission, c.mMission);
        }
    }
}

TEST_F(MapView, LevelOneOpensAndPassingCarsDriveAndLeave)
{
    ASSERT_TRUE(mView->Open("1-1", false, MAPS_FILE));
    EXPECT_EQ(mView->GetSummary().rfind("Map view: level 1-1 arcade: 1280x960, ", 0), 0u) << mView->GetSummary();
    cMap* map = mView->GetMap();
    ASSERT_NE(map, nullptr);
    for (cBuilding* b : map->mBuildings)
        EXPECT_FALSE(b->mIsHidden);
    size_t most = 0;
    for (int step = 0; step < 30000 / 25; ++step) {
        mView->Update(25);
        most = std::max(most, map->mObjects.mCars.size());
        if (step % 40 == 0)
            mView->Draw();
    }
    EXPECT_GT(mView->GetLaunched(), 5);
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, size_t(MAP_VIEW_CARS_MAX));
    // Some have reached their end node and gone.
    EXPECT_LT(int(map->mObjects.mCars.size()), mView->GetLaunched());
}

TEST_F(MapView, EscapeClosesTheView)
{
    ASSERT_TRUE(mView->Open("1-1", false, MAPS_FILE));
    mView->OnKeyDown(MAP_VIEW_KEY_ESCAPE, uiPackPoint(MAP_OFFSCREEN_POINT, MAP_OFFSCREEN_POINT));
    EXPECT_TRUE(mView->IsClosed());
}

// The fixture table holds levels 1 and 2 only; mission 4 exists nowhere.
TEST_F(MapView, ALevelThatIsNotThereShowsTheErrorBox)
{
    for (const char* level : {"1-4", "9-3"}) {
        auto view = std::make_unique<UIMapView>();
        cBoxCapture boxes;
        EXPECT_FALSE(view->Open(level, false, FIXTURE_MAPS_FILE)) << level;
        EXPECT_EQ(boxes.Boxes().size(), 1u) << level;
        EXPECT_EQ(view->GetMap(), nullptr);
    }
}

// Every shipped level's first mission opens: its line names its size and its counts, with no report
// and no box on the way.
TEST_F(MapView, EveryShippedLevelOpensAndLogsItsCounts)
{
    for (int level = 1; level <= 9; ++level) {
        const std::string text = std::to_string(level) + "-1";
        SCOPED_TRACE(text);
        auto view = std::make_unique<UIMapView>();
        cReportCapture reports;
        cBoxCapture boxes;
        ASSERT_TRUE(view->Open(text.c_str(), false, MAPS_FILE));
        cMap* map = view->GetMap();
        ASSERT_NE(map, nullptr);
        int plots = 0, specials = 0;
        for (const cBuilding* b : map->mBuildings) {
            plots += b->mType == BUILDING_NONE;
            specials += b->mType == 17 || b->mType == 18;
        }
        EXPECT_GT(plots, 0);
        EXPECT_GT(specials, 0);
        EXPECT_GT(int(map->mRoad->GetNumOfNodes()), 0);
        char expected[160];
        snprintf(expected, sizeof expected, "Map view: level %s arcade: %dx%d, %d nodes, %d plots, %d specials",
                 text.c_str(), map->mMapWidth, map->mMapHeight, int(map->mRoad->GetNumOfNodes()), plots, specials);
        EXPECT_EQ(view->GetSummary(), expected);
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    }
}

} // namespace

namespace {

// The dispatch keys headless on the test quarter: a storm, a remover once the tree is down, a
// client who stays a while, a repair car at a special building; all of it without a report.
TEST_F(MapView, TheDispatchKeysRunAStormARemoverAClientAndARepair)
{
    cReportCapture reports;
    ASSERT_TRUE(mView->Open(LEVEL_TESTQUARTER, 0, false, FIXTURE_MAPS_FILE));
    cMap* map = mView->GetMap();
    const int key = uiPackPoint(MAP_OFFSCREEN_POINT, MAP_OFFSCREEN_POINT);
    auto run = [&](const std::function<bool()>& done, int limit) {
        for (int step = 1; step <= limit; ++step) {
            mView->Update(STEP_MS);
            if (step % 20 == 0)
                mView->Draw();
            if (done())
                return step;
        }
        return -1;
    };
    auto fallenSlot = [&] {
        for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
            if (map->mRoad->GetObstacleSlot(slot).mIsActive && map->mRoadObstacles[size_t(slot)].HasFallen())
                return slot;
        return -1;
    };
    EXPECT_EQ(mView->OnKeyDown(MAP_VIEW_KEY_RAIN, key), 1);
    ASSERT_GT(run([&] { return fallenSlot() >= 0; }, 400), 0);
    const int slot = fallenSlot();
    EXPECT_EQ(mView->OnKeyDown(MAP_VIEW_KEY_REMOVER, key), 1);
    EXPECT_EQ(map->mRoadObstacles[size_t(slot)].mState, OBSTACLE_STATE_REMOVER_COMING);
    EXPECT_EQ(mView->OnKeyDown(MAP_VIEW_KEY_CLIENT, key), 1);
    EXPECT_EQ(mView->OnKeyDown(MAP_VIEW_KEY_SERVICE, key), 1);
    EXPECT_EQ(mView->GetKeys()->GetClientsSent(), 1);
    EXPECT_EQ(mView->GetKeys()->GetServicesSent(), 1);
    cBuilding* special = nullptr;
    for (cBuilding* b : map->mBuildings)
        if (b->mIsPulse)
            special = b;
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(isBuildingService(special->mType));
    bool worked = false;
    auto dispatchDone = [&] {
        worked = worked || special->mState == BUILDING_STATE_WORKING;
        // Passing cars come and go; every car with a task is home.
        bool busy = false;
        for (cCar* car : map->mObjects.mCars)
            busy = busy || dynamic_cast<cActiveCar*>(car) != nullptr;
        return !map->mRoad->GetObstacleSlot(slot).mIsActive && worked && !busy &&
               special->mState == BUILDING_STATE_NORMAL;
    };
    ASSERT_GT(run(dispatchDone, 4000), 0);
    EXPECT_EQ(map->mRoadObstacles[size_t(slot)].mState, OBSTACLE_STATE_LYING);
    EXPECT_EQ(map->mProviders.GetCarsOnMap(MAP_VIEW_SERVICE_SLOT), 0);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
}

} // namespace
