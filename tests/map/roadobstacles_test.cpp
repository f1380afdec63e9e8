// Storms, fallen trees and their removers on the test quarter.

#include "map/map_harness.h"

#include "map/casualcar.h"
#include "map/fx_effects.h"
#include "map/mapobjectsmanager.h"
#include "support/sound_recorder.h"

namespace {

// Plays storms on a loaded level and follows a tree through its life: StartRain begins the wait,
// LIGHTNING_STEPS updates later (5000 ms) a slot is struck, the tree falls once the thunder period
// is over, and a remover clears it. The tests advance the map in steps and read the outcome from
// recorded events, recorded sounds and the state of the map. A slot number means the same tree in
// the road's slots, in mRoadObstacles and in an event's mArg.
constexpr int LIGHTNING_STEPS = 5000 / STEP_MS;

class RoadObstacles : public MapHarness {
protected:
    void SetUp() override
    {
        mSaved = cMap::GetObstacleSettings();
        LoadLevel(LEVEL_TESTQUARTER);
        // A fixed seed makes the choice of slots repeat from run to run.
        mMap->mRoad->SetRandomSeed(5);
        // Drops whatever was recorded while the level loaded, so counts start at zero.
        mEvents.Clear();
    }
    void TearDown() override
    {
        // The settings belong to the class cMap and outlive a single map, so a test that changed
        // them would otherwise affect later ones.
        cMap::SetObstacleSettings(mSaved);
        MapHarness::TearDown();
    }
    int Count(int kind) const { return int(EventsOf(kind).size()); }
    // A storm until its strike; the struck slot, or -1.
    int Strike()
    {
        // Compares with the count before this storm, because a test may call this more than once
        // and earlier strikes stay in the record. RunUntil gives a negative number when the steps
        // run out.
        const int before = Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR);
        mMap->StartRain();
        if (RunUntil([&] { return Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR) > before; }, LIGHTNING_STEPS) < 0)
            return -1;
        return EventsOf(MAP_EVENT_ROAD_OBSTACLE_APPEAR).back().mArg;
    }
    int Thunders() const
    {
        int n = 0;
        // Adds 1 for each effect in the list that is a cFxThunder and 0 for the others.
        for (int i = 0; i < mMap->mFx->Size(); ++i)
            n += dynamic_cast<cFxThunder*>((*mMap->mFx)[size_t(i)]) != nullptr;
        return n;
    }
    sObstacleSettings mSaved;
};

TEST_F(RoadObstacles, AStormStrikesAUsedSlotFiveSecondsLaterWithThunderAndSound)
{
    cSoundRecorder sounds;
    mMap->StartRain();
    EXPECT_EQ(mMap->mWeather.GetState(), WEATHER_RAIN);
    EXPECT_TRUE(mMap->mWeather.mRain.IsActive());
    // Stops one update short of the strike. The single Step below must then bring it, which pins
    // the wait to the exact update.
    Step(LIGHTNING_STEPS - 1);
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 0);
    Step();
    const std::vector<sRecordedEvent> appear = EventsOf(MAP_EVENT_ROAD_OBSTACLE_APPEAR);
    ASSERT_EQ(appear.size(), 1u);
    const int slot = appear[0].mArg;
    EXPECT_TRUE(mMap->mRoad->GetObstacleSlot(slot).mIsUsed);
    EXPECT_TRUE(mMap->mRoad->GetObstacleSlot(slot).mIsActive);
    EXPECT_EQ(sounds.Count("lightning"), 1u);
    ASSERT_EQ(Thunders(), 1);
    const sPoint at = mMap->GetObstaclePoint(slot);
    // The strike has just happened, so its thunder is looked for at the end of the list, where the
    // newest effect is.
    const cFx* thunder = (*mMap->mFx)[size_t(mMap->mFx->Size() - 1)];
    EXPECT_EQ(thunder->mX, float(at.x));
    // The bolt aims 20 pixels below the obstacle point, while the tree's own position is shifted
    // 10 left and 15 up from it.
    EXPECT_EQ(thunder->mY, float(at.y + 20));
    EXPECT_EQ(mMap->mRoadObstacles[size_t(slot)].mLayer, 10u);
    EXPECT_EQ(mMap->mRoadObstacles[size_t(slot)].mPos.x, at.x - 10);
    EXPECT_EQ(mMap->mRoadObstacles[size_t(slot)].mPos.y, at.y - 15);
    // Only one strike per storm.
    Step(2 * LIGHTNING_STEPS);
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 1);
}

TEST_F(RoadObstacles, TheTreeFallsAfterTheThunderPeriodAndOnlyThenShowsItsSign)
{
    // Even a thunder period of 0 needs one more update after the strike; the tree does not fall
    // within the strike's own update.
    const struct {
        int mThunderPeriod;
        int mStepsToFall; // updates after the strike
    } cases[] = {{1500, 1500 / STEP_MS}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mThunderPeriod);
        sObstacleSettings settings = mSaved;
        settings.mThunderPeriod = c.mThunderPeriod;
        cMap::SetObstacleSettings(settings);
        // A new recorder for each case, so the sound counts begin at zero.
        cSoundRecorder sounds;
        const int slot = Strike();
        ASSERT_GE(slot, 0);
        sRoadObstacle& tree = mMap->mRoadObstacles[size_t(slot)];
        EXPECT_FALSE(tree.HasFallen());
        Step(c.mStepsToFall - 1);
        EXPECT_EQ(sounds.Count("tree_falling"), 0u);
        Step();
        EXPECT_EQ(sounds.Count("tree_falling"), 1u);
        EXPECT_TRUE(tree.mIsPresent);
        EXPECT_FALSE(tree.HasFallen()) << "the sign waits for the fall to end";
        // Requiring more than 0 rejects a timeout, which is negative, as well as a tree that had
        // already fallen.
        ASSERT_GT(RunUntil([&] { return tree.HasFallen(); }, 100), 0);
        EXPECT_EQ(sounds.Count("tree_falling"), 1u);
        // Frees the slot, so the next case starts with no tree down.
        mMap->RemoveObstacle(slot);
    }
}

TEST_F(RoadObstacles, ACarBehindTheTreeBeepsUntilTheRemoverClearsIt)
{
    // Both trees down, so the one on the street from the east end is there whatever the draw.
    ASSERT_GE(Strike(), 0);
    ASSERT_GE(Strike(), 0);
    int slot = -1;
    // Passing false limits the search to the edge itself, so the tree found lies in the lane the
    // car will use and not in the opposite one. The found index replaces the -1 in slot.
    ASSERT_TRUE(mMap->mRoad->FindObstacle(mMap->mRoad->GetObstacleSrc(0), mMap->mRoad->GetObstacleDst(0), false, slot));
    int casualType = -1;
    // If there are several casual types the last one is taken; any of them will do here.
    for (int t = 0; t < GetMapObjectsManager().GetCarTypesCount(); ++t)
        if (GetMapObjectsManager().GetCarInfo(unsigned(t))->mType == CAR_CASUAL)
            casualType = t;
    ASSERT_GE(casualType, 0);
    cCar* car = mMap->mObjects.GetCar(casualType);
    // Launch receives only node numbers, so the car is given its road first. The trip then covers
    // just the edge with the tree on it.
    car->mRoad = mMap->mRoad;
    const int from = mMap->mRoad->GetObstacleSrc(slot);
    const int to = mMap->mRoad->GetObstacleDst(slot);
    car->Launch(from, to, to);
    mMap->mObjects.AddCar(car, false, 0, 0, {});
    ASSERT_GT(RunUntil([&] { return car->mIsBlocked; }, 400), 0);
    // Noted when the car becomes blocked and compared after the first beep, to show that it stood
    // still in between.
    const sVec2 stopped = car->mPosF;
    ASSERT_GT(RunUntil([&] { return Count(MAP_EVENT_CAR_BEEP) > 0; }, 400), 0);
    EXPECT_EQ(car->mPosF.x, stopped.x);
    EXPECT_EQ(car->mPosF.y, stopped.y);

    // A tree is free until a remover is on its way, and the same call gives false right after
    // SendObstacleRemover.
    ASSERT_TRUE(mMap->IsObstacleFree(slot));
    mMap->SendObstacleRemover(slot);
    sRoadObstacle& tree = mMap->mRoadObstacles[size_t(slot)];
    EXPECT_EQ(tree.mState, OBSTACLE_STATE_REMOVER_COMING);
    EXPECT_FALSE(mMap->IsObstacleFree(slot));
    EXPECT_FLOAT_EQ(tree.mMarkPulse.Scale(), 1.0f);
    // The mark above the tree pulses: it starts at scale 1 and reaches its largest size after 150
    // ms.
    Step(150 / STEP_MS);
    EXPECT_FLOAT_EQ(tree.mMarkPulse.Scale(), OBSTACLE_MARK_SCALE_MAX);
    ASSERT_GT(RunUntil([&] { return Count(MAP_EVENT_OBSTACLE_REMOVER_START) > 0; }), 0);
    EXPECT_EQ(tree.mState, OBSTACLE_STATE_REMOVING);
    ASSERT_GT(RunUntil([&] { return Count(MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR) > 0; }), 0);
    EXPECT_EQ(Count(MAP_EVENT_OBSTACLE_REMOVER_FIN), 1);
    EXPECT_EQ(EventsOf(MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR)[0].mArg, slot);
    EXPECT_FALSE(mMap->mRoad->GetObstacleSlot(slot).mIsActive);
    // State and animation are back at their starting values, so the slot can be struck again like
    // a new one.
    EXPECT_EQ(tree.mState, OBSTACLE_STATE_LYING);
    EXPECT_EQ(tree.mAnim.mTime, 0);
    // Only the address is handed to IsListed, and nothing reads through car once it has left the
    // list.
    ASSERT_GT(RunUntil([&] { return !IsListed(car); }), 0) << "the car drives on";
}

TEST_F(RoadObstacles, WithEveryTreeDownLightningStrikesNowhere)
{
    ASSERT_GE(Strike(), 0);
    ASSERT_GE(Strike(), 0);
    cSoundRecorder sounds;
    // The two strikes above are cleared from the record, so that 0 below speaks of this storm
    // alone.
    mEvents.Clear();
    const int effects = mMap->mFx->Size();
    mMap->StartRain();
    Step(LIGHTNING_STEPS + 1);
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 0);
    EXPECT_EQ(sounds.Count("lightning"), 0u);
    // Not an equality, because effects from the earlier strikes may run out during the wait.
    EXPECT_LE(mMap->mFx->Size(), effects);
    EXPECT_EQ(Thunders(), 0);
}

TEST_F(RoadObstacles, ASecondStormBeforeTheStrikeRestartsTheWait)
{
    mMap->StartRain();
    Step(LIGHTNING_STEPS / 2);
    mMap->StartRain();
    // Counted from the second StartRain. By now one and a half waits have passed since the first,
    // so a strike here would mean that the first wait had kept running.
    Step(LIGHTNING_STEPS - 1);
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 0);
    Step();
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 1);
    // One more full wait shows that the two storms together give a single strike.
    Step(LIGHTNING_STEPS);
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 1);
}

TEST_F(RoadObstacles, AStruckTreeIsPickedBeforeItFallsAndClicksReachTheGame)
{
    const int slot = Strike();
    ASSERT_GE(slot, 0);
    ASSERT_FALSE(mMap->mRoadObstacles[size_t(slot)].HasFallen());
    const sPoint at = mMap->GetObstaclePoint(slot);
    const sView& view = mMap->GetView();
    // PickObstacle takes screen coordinates, so the world point is moved by the camera and then by
    // the view's place on the screen.
    const sPoint screen{at.x - view.mCameraX + view.mX, at.y - view.mCameraY + view.mY};
    int picked = -1;
    EXPECT_TRUE(mMap->PickObstacle(screen, &picked));
    EXPECT_EQ(picked, slot);
    EXPECT_FALSE(mMap->PickObstacle({screen.x + 200, screen.y + 200}, &picked));
    mEvents.Clear();
    // Obstacle mode is on with this slot under the cursor. The click must then go to the obstacle
    // and not also unselect a building.
    mMap->SetObstacleCursor(screen, false, true, slot);
    mMap->OnMapClick(1, uiPackPoint(screen.x, screen.y));
    const std::vector<sRecordedEvent> buttons = EventsOf(MAP_EVENT_OBSTACLE_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].mArg, slot);
    EXPECT_TRUE(EventsOf(MAP_EVENT_BUILDING_UNSELECT).empty());
}

TEST_F(RoadObstacles, TheCursorHighlightsTheSlotOnlyInObstacleModeOnAPoint)
{
    const struct {
        bool mUsePoint, mObstacleMode, mHighlighted;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        // Slot 1 is highlighted by hand first, to prove that a call naming slot 0 clears the other
        // marks in each case.
        mMap->mRoadObstacles[1].mIsHighlighted = true;
        mMap->SetObstacleCursor({5, 6}, c.mUsePoint, c.mObstacleMode, 0);
        EXPECT_EQ(mMap->mRoadObstacles[0].mIsHighlighted, c.mHighlighted);
        EXPECT_FALSE(mMap->mRoadObstacles[1].mIsHighlighted);
        EXPECT_EQ(mMap->mObstacleCursor.x, 5);
        EXPECT_EQ(mMap->mUseObstacleCursor, c.mUsePoint);
        EXPECT_EQ(mMap->mIsObstacleMode, c.mObstacleMode);
    }
}

TEST_F(RoadObstacles, ARoadWithoutTreeEdgesNeverHasOne)
{
    NewMap(1024, 768);
    auto* road = new cRoad;
    for (int x : {100, 300})
        road->AddNode(cRoadNode{x, 100, ROAD_NODE_PLAIN, 0, 0});
    // The nodes come first, since the matrices are sized by them, and the edges afterwards, since
    // they are stored in the matrices.
    ASSERT_TRUE(road->AllocMatrices());
    // The last argument marks an edge as able to hold a tree. With false on both, InitObstacles
    // finds nothing to put into a slot.
    road->SetEdge(0, 1, 200, false);
    road->SetEdge(1, 0, 200, false);
    mMap->SetRoad(road);
    road->InitObstacles();
    mEvents.Clear();
    for (int storm = 0; storm < 3; ++storm) {
        mMap->StartRain();
        Step(LIGHTNING_STEPS + 1);
    }
    EXPECT_EQ(Count(MAP_EVENT_ROAD_OBSTACLE_APPEAR), 0);
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        EXPECT_FALSE(road->GetObstacleSlot(slot).mIsActive);
}

} // namespace
