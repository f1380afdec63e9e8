// The orders list: when listed buildings show their key, and how they leave the list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/snd/snd.h"
#include "level/levelsounds.h"
#include "level/orderslist.h"
#include "map/map.h"
#include "support/report_capture.h"
#include "support/sound_recorder.h"

namespace {

// Every wait in these tests is a multiple of STEP, so Run lands exactly on the step that matters:
// 5000 ms is 200 steps, and a key must still be hidden after 199 of them.
constexpr int START_PERIOD = 5000;
constexpr int STEP = 25;

// A map over the whole screen with three finished houses at screen x 100, 400 and 1100.
class OrdersList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The third x lies to the right of the 1024 wide view, which is what makes mBuildings[2]
        // the silent house in the off-screen test.
        const int xs[3] = {100, 400, 1100};
        for (int i = 0; i < 3; ++i) {
            mBuildings[i].mType = 1;
            // KeyShown and KeyHidden read the sign through this pointer without a null check, so
            // each house needs a window before its key is looked at.
            mBuildings[i].mBuildingWnd = new cBuildingWnd;
            mBuildings[i].mBuildingWnd->mPos = {xs[i], 300};
        }
        // The period given here is the one an AddOrder call without its own period gets.
        mOrders.InitOrders(&mMap, START_PERIOD);
    }
    // The sounds the keys played stay registered until the sound system goes.
    static void TearDownTestSuite() { sndDone(); }

    // Runs whole steps of 25 ms.
    void Run(int ms)
    {
        // A time that is not a multiple of STEP is rounded up: Run(30) would make two steps, 50
        // ms.
        for (int t = 0; t < ms; t += STEP)
            mOrders.UpdateOrderKeys(STEP);
    }
    // This and KeyHidden are not opposites. Each needs the building's flag and the window's sign
    // to agree, so when only one of the two has changed, both answer false and either expectation
    // fails.
    static bool KeyShown(const cBuilding& b) { return b.mIsKeyShown && b.mBuildingWnd->IsSignShown(); }
    static bool KeyHidden(const cBuilding& b) { return !b.mIsKeyShown && !b.mBuildingWnd->IsSignShown(); }

    cMap mMap{{0, 0}, {1024, 768}};
    cBuilding mBuildings[3];
    cOrdersList mOrders;
    cSoundRecorder mSounds;
};

} // namespace

TEST_F(OrdersList, AKeyShowsOnceItsPeriodIsReachedAndStays)
{
    cBuilding& b = mBuildings[0];
    mOrders.AddOrder(&b);
    Run(START_PERIOD - STEP);
    EXPECT_TRUE(KeyHidden(b));
    EXPECT_EQ(mSounds.Count(ORDER_KEY_SOUND), 0u);
    Run(STEP);
    EXPECT_TRUE(KeyShown(b));
    ASSERT_EQ(mSounds.Count(ORDER_KEY_SOUND), 1u);
    EXPECT_EQ(mSounds.Plays()[0].mScreenX, 100);
    // The timer fires once: the key stays and no sound follows.
    Run(4 * START_PERIOD);
    EXPECT_TRUE(KeyShown(b));
    EXPECT_EQ(mSounds.Count(ORDER_KEY_SOUND), 1u);
    EXPECT_TRUE(mOrders.IsListed(&b));
}

TEST_F(OrdersList, AnExplicitPeriodIgnoresTheDefault)
{
    mOrders.AddOrder(&mBuildings[0]);
    // The 2000 ms belong to this order alone; at that moment the first house is still 3000 ms
    // short of its default 5000.
    mOrders.AddOrder(&mBuildings[1], 2000);
    Run(2000 - STEP);
    EXPECT_TRUE(KeyHidden(mBuildings[1]));
    Run(STEP);
    EXPECT_TRUE(KeyShown(mBuildings[1]));
    EXPECT_TRUE(KeyHidden(mBuildings[0]));
}

TEST_F(OrdersList, TheThirtyFirstBuildingIsRefused)
{
    // Held by pointer, the buildings keep their addresses while the vector grows, so the slots can
    // be compared with them at the end. They get no window here, and the test never runs their
    // timers.
    std::vector<std::unique_ptr<cBuilding>> more;
    for (int i = 0; i < ORDERS_MAX + 1; ++i) {
        more.push_back(std::make_unique<cBuilding>());
        more.back()->mType = 2;
    }
    for (int i = 0; i < ORDERS_MAX; ++i)
        mOrders.AddOrder(more[size_t(i)].get());
    // The capture begins once the list is full, so the single report must come from the one extra
    // add.
    cReportCapture reports;
    mOrders.AddOrder(more.back().get());
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"!\"CAN'T ADD ORDER!\""});
    EXPECT_EQ(mOrders.GetCount(), ORDERS_MAX);
    EXPECT_FALSE(mOrders.IsListed(more.back().get()));
    // Slots fill in the order of the adds, and the refused building must not have overwritten any
    // of them.
    for (int i = 0; i < ORDERS_MAX; ++i)
        EXPECT_EQ(mOrders.GetSlot(i).mBuilding, more[size_t(i)].get());
}

TEST_F(OrdersList, AddingAListedBuildingAgainChangesNothing)
{
    cBuilding& b = mBuildings[0];
    mOrders.AddOrder(&b);
    // With 3000 ms gone, 2000 remain. Had a repeated add restarted the default timer, it would
    // stand at 2000 of 5000 at the end and the key would still be hidden.
    Run(3000);
    mOrders.AddOrder(&b);
    mOrders.AddOrder(&b, 100);
    EXPECT_EQ(mOrders.GetCount(), 1);
    // Its first timer goes on: the key shows 5000 ms after the first add.
    Run(START_PERIOD - 3000);
    EXPECT_TRUE(KeyShown(b));
    EXPECT_EQ(mSounds.Count(ORDER_KEY_SOUND), 1u);
}

TEST_F(OrdersList, RemovalClearsTheBuildingsSlotAndItsSign)
{
    cBuilding& b = mBuildings[0];
    mOrders.AddOrder(&b);
    mOrders.AddOrder(&mBuildings[1]);
    Run(START_PERIOD);
    ASSERT_TRUE(KeyShown(b));
    mOrders.AddOrder(&b); // a second add must not leave a slot behind
    mOrders.RemoveOrder(&b);
    EXPECT_FALSE(mOrders.IsListed(&b));
    EXPECT_EQ(mOrders.GetCount(), 1);
    // IsSignShown must already answer false while the sign is fading, so KeyHidden holds right
    // after the removal, without an update.
    EXPECT_TRUE(KeyHidden(b));
    EXPECT_TRUE(b.mBuildingWnd->IsSignOff()); // a shown key fades out
    // Long enough for a timer left behind to fire again and bring the key back.
    Run(4 * START_PERIOD);
    EXPECT_TRUE(KeyHidden(b));
    EXPECT_TRUE(KeyShown(mBuildings[1]));
    // A slot freed by the removal takes the next building.
    mOrders.AddOrder(&mBuildings[2]);
    // The other house stays in slot 1, so the list is not compacted and the new one lands in the
    // gap at slot 0.
    EXPECT_EQ(mOrders.GetSlot(0).mBuilding, &mBuildings[2]);
}

TEST_F(OrdersList, ResetHidesTheKeyUntilTwiceTheStartPeriod)
{
    cBuilding& b = mBuildings[1];
    mOrders.AddOrder(&b);
    Run(START_PERIOD);
    ASSERT_TRUE(KeyShown(b));
    mOrders.ResetOrderTimer(&b);
    EXPECT_TRUE(KeyHidden(b));
    // A reset keeps the order but makes the next wait 10000 ms: still hidden at 9975, shown at
    // 10000 with a second sound.
    Run(2 * START_PERIOD - STEP);
    EXPECT_TRUE(KeyHidden(b));
    Run(STEP);
    EXPECT_TRUE(KeyShown(b));
    EXPECT_EQ(mSounds.Count(ORDER_KEY_SOUND), 2u);
}

TEST_F(OrdersList, WhilePausedNothingAdvances)
{
    cBuilding& b = mBuildings[0];
    mOrders.AddOrder(&b);
    Run(START_PERIOD - 1000);
    mOrders.mIsPaused = true;
    Run(3 * START_PERIOD);
    EXPECT_TRUE(KeyHidden(b));
    // The timer holds its 4000 ms through the pause, so 1000 ms more complete the period.
    EXPECT_EQ(mOrders.GetSlot(0).mTimer.mElapsed, START_PERIOD - 1000);
    mOrders.mIsPaused = false;
    Run(1000);
    EXPECT_TRUE(KeyShown(b));
}

TEST_F(OrdersList, AnOffScreenBuildingShowsItsKeySilently)
{
    cBuilding& far = mBuildings[2];
    mOrders.AddOrder(&far);
    Run(START_PERIOD);
    EXPECT_TRUE(KeyShown(far));
    EXPECT_EQ(mSounds.Count(ORDER_KEY_SOUND), 0u);
}

TEST_F(OrdersList, ABadStartPeriodIsReported)
{
    cOrdersList orders;
    cReportCapture reports;
    orders.InitOrders(&mMap, 0);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"startPeriod > 0"});
}

// The building sound's x is the window's map x minus the camera; only 0..1024 is heard.
TEST_F(OrdersList, BuildingSoundsPlayOnlyForAScreenXFrom0To1024)
{
    const struct {
        int mWndX, mCameraX;
        bool mHeard;
    } cases[] = {{0, 0, true}, {1024, 0, true}, {1025, 0, false}, {-1, 0, false},
                 {1100, 200, true}, {100, 200, false}};
    cBuilding& b = mBuildings[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mWndX) + " camera " + std::to_string(c.mCameraX));
        // The recorder keeps earlier plays, so without this the count and Plays()[0] would mix the
        // cases.
        mSounds.Clear();
        b.mBuildingWnd->mPos.x = c.mWndX;
        mMap.mView.mCameraX = c.mCameraX;
        PlayBuildingSound(&mMap, &b, "beep");
        // This has to be fatal, because the next check indexes Plays(), which is empty when
        // nothing was heard.
        ASSERT_EQ(mSounds.Count("beep"), c.mHeard ? 1u : 0u);
        if (c.mHeard) {
            EXPECT_EQ(mSounds.Plays()[0].mScreenX, c.mWndX - c.mCameraX);
        }
    }
    mSounds.Clear();
    PlayScreenSound(512, "");
    PlayScreenSound(1100, "beep");
    EXPECT_TRUE(mSounds.Plays().empty());
    cReportCapture reports;
    PlayBuildingSound(nullptr, &b, "beep");
    PlayBuildingSound(&mMap, nullptr, "beep");
    EXPECT_EQ(reports.Exprs(), (std::vector<std::string>{"mMap != 0", "building != 0"}));
    EXPECT_TRUE(mSounds.Plays().empty());
}
