// Walking men: the animation slot of each heading, the walk out along the path and back, the
// standing cases (zero headings, an empty path), the smoke of a worker and what a man draws.

#include "map/traffic_fixtures.h"

#include "engine/core/random.h"
#include "engine/gfx/display.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Steps a single man, made by the factory and not taken from a pool, and checks where he is, which
// way he faces and what he emits. Start places him at (100, 100) and sends him off, Update moves
// him by a fixed time step, and ReturnToCar turns him round. His smoke goes out in the name of the
// stub car, to which the recorder is attached. The man is declared last and therefore destroyed
// first, while the car he points to still exists.
class WalkingMan : public ::testing::Test {
protected:
    void SetUp() override
    {
        mMan.reset(static_cast<cMan*>(trafficCreateMan(TRAFFIC_WORKER)));
        mCar.Attach(&mRecorder);
    }
    // A man standing at (100, 100) with the path, started.
    void Start(const std::vector<sPoint>& path)
    {
        // The position must be set before StartWalk, which takes the first heading from it.
        // StartWalk also draws the first smoke period, so a test that needs fixed times seeds the
        // generator before calling Start.
        mMan->SetPos({100, 100});
        mMan->SetPath(path.data(), int(path.size()));
        mMan->mCar = &mCar;
        mMan->StartWalk();
    }
    // Updates until the update returns 1; the number of updates, or -1.
    int WalkUntilDone(int limit = 1000)
    {
        for (int i = 1; i <= limit; ++i) {
            const int done = mMan->Update(STEP_MS);
            EXPECT_TRUE(std::isfinite(mMan->mPosF.x) && std::isfinite(mMan->mPosF.y)) << i;
            if (done)
                return i;
        }
        return -1;
    }
    sVec2 Pos() const { return mMan->mPosF; }

    cSmokeParams mParams;
    cEventRecorder mRecorder;
    cStubCar mCar;
    std::unique_ptr<cMan> mMan;
};

// Positions are sums of many float steps, so they are compared with a small tolerance.
bool near(const sVec2& a, const sVec2& b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

struct sHeadingCase {
    sVec2 mHeading;
    int mPlain;    // walking out empty-handed, or walking back either way
    int mCarrying; // walking out carrying
};

TEST_F(WalkingMan, HeadingPicksTheSlotVerticalFirstAndCarryingOnlyOnTheWayOut)
{
    // The last two cases are almost level, yet the tiny vertical part decides: (5, 0.01) is down
    // and not right. Left and right are picked only when the vertical part is exactly zero.
    const sHeadingCase cases[] = {
        {{0, -1}, MAN_ANIM_UP, MAN_ANIM_UP_BRING},           {{0, 1}, MAN_ANIM_DOWN, MAN_ANIM_DOWN_BRING},
        {{-1, 0}, MAN_ANIM_LEFT, MAN_ANIM_LEFT_BRING},       {{1, 0}, MAN_ANIM_RIGHT, MAN_ANIM_RIGHT_BRING},
        {{5, 0.01f}, MAN_ANIM_DOWN, MAN_ANIM_DOWN_BRING},    {{-5, -0.01f}, MAN_ANIM_UP, MAN_ANIM_UP_BRING},
    };
    for (const sHeadingCase& c : cases)
        for (int mode : {MAN_MODE_WALK_OUT, MAN_MODE_WALK_BACK})
            for (bool carrying : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.mHeading.x << "," << c.mHeading.y << " mode " << mode
                                                << (carrying ? " carrying" : ""));
                mMan->mMode = mode;
                mMan->SetCarrying(carrying);
                const int expected = carrying && mode == MAN_MODE_WALK_OUT ? c.mCarrying : c.mPlain;
                // The slot is first left dirty, halfway through and finished, because a fresh one
                // would pass the restart checks below without any restart.
                mMan->mAnims[expected].mTime = 50;
                mMan->mAnims[expected].mFinished = true;
                mMan->SetDirection(c.mHeading);
                EXPECT_EQ(mMan->mCurAnim, expected);
                // the slot starts again
                EXPECT_EQ(mMan->mAnims[expected].mTime, 0);
                EXPECT_FALSE(mMan->mAnims[expected].mFinished);
                // The speed is the same whatever the length of the heading, so (5, 0.01) walks no
                // faster than (1, 0).
                const float speed = std::hypot(mMan->mVelocityV.x, mMan->mVelocityV.y);
                EXPECT_NEAR(speed, TRAFFIC_MAN_SPEED, 1e-5f);
            }
}

TEST_F(WalkingMan, WalksThePathOutAndBackToWhereHeStarted)
{
    Start({{100, 80}, {130, 80}, {130, 40}});
    EXPECT_EQ(mMan->mMode, MAN_MODE_WALK_OUT);
    EXPECT_EQ(mMan->mCurAnim, MAN_ANIM_UP);
    EXPECT_EQ(mMan->mLayer, MAP_OBJECT_LAYER_TRAFFIC);
    // Both lists gain an entry only when the value changes, so they hold the order of legs and
    // animations without depending on the number of steps in each.
    std::vector<int> indices{mMan->mPathIndex};
    std::vector<int> slots{mMan->mCurAnim};
    int steps = 0;
    // The cap of 1000 turns a man who never arrives into a failed check instead of an endless
    // loop.
    while (mMan->mMode == MAN_MODE_WALK_OUT && steps < 1000) {
        EXPECT_EQ(mMan->Update(STEP_MS), 0);
        ++steps;
        if (mMan->mPathIndex != indices.back())
            indices.push_back(mMan->mPathIndex);
        if (mMan->mCurAnim != slots.back())
            slots.push_back(mMan->mCurAnim);
    }
    // 20 + 30 + 40 pixels at 2 a step
    EXPECT_EQ(steps, 45);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(slots, (std::vector<int>{MAN_ANIM_UP, MAN_ANIM_RIGHT, MAN_ANIM_UP, MAN_ANIM_WORK}));
    EXPECT_EQ(mMan->mMode, MAN_MODE_AT_BUILDING);
    EXPECT_TRUE(near(Pos(), {130, 40}));
    EXPECT_EQ(mMan->Update(STEP_MS), 1);

    mMan->ReturnToCar();
    EXPECT_EQ(mMan->mMode, MAN_MODE_WALK_BACK);
    // He stands on point 2, so the way back begins with point 1, straight down from him.
    EXPECT_EQ(mMan->mPathIndex, 1);
    EXPECT_EQ(mMan->mCurAnim, MAN_ANIM_DOWN);
    indices = {1};
    slots = {MAN_ANIM_DOWN};
    steps = 0;
    int done = 0;
    while (!done && steps < 1000) {
        done = mMan->Update(STEP_MS);
        ++steps;
        if (mMan->mPathIndex != indices.back())
            indices.push_back(mMan->mPathIndex);
        if (mMan->mCurAnim != slots.back())
            slots.push_back(mMan->mCurAnim);
    }
    // The starting place is not part of the path, so the last leg from (100, 80) down to (100,
    // 100) keeps index 0 and shows only as a third animation.
    EXPECT_EQ(indices, (std::vector<int>{1, 0}));
    EXPECT_EQ(slots, (std::vector<int>{MAN_ANIM_DOWN, MAN_ANIM_LEFT, MAN_ANIM_DOWN}));
    EXPECT_EQ(mMan->mMode, MAN_MODE_AT_CAR);
    // within one step of the start: he is not snapped there
    EXPECT_LT(std::hypot(Pos().x - 100, Pos().y - 100), TRAFFIC_MAN_SPEED);
    // The same 90 pixels as on the way out take 45 steps, and one more update reports that he is
    // at the car.
    EXPECT_EQ(steps, 46);
    EXPECT_EQ(mMan->Update(STEP_MS), 1);
}

TEST_F(WalkingMan, OnePointPathArrivesThereAndTurnsStraightBack)
{
    Start({{100, 60}});
    EXPECT_EQ(WalkUntilDone(), 21); // 40 pixels, then the update at the building
    EXPECT_TRUE(near(Pos(), {100, 60}));
    EXPECT_EQ(mMan->mCurAnim, MAN_ANIM_WORK);
    mMan->ReturnToCar();
    // The only path point is the one he stands on, so there is no earlier point to pass and he
    // heads for the start at once.
    EXPECT_EQ(mMan->mMode, MAN_MODE_TO_START);
    EXPECT_EQ(mMan->mCurAnim, MAN_ANIM_DOWN);
    // 40 pixels, then the update that finds him at the car
    EXPECT_EQ(WalkUntilDone(), 21);
    EXPECT_EQ(mMan->mMode, MAN_MODE_AT_CAR);
}

TEST_F(WalkingMan, ZeroHeadingsStandStillAndMoveOnAtOnce)
{
    // the path starts where he stands and repeats a point
    Start({{100, 100}, {100, 100}, {100, 120}});
    EXPECT_EQ(mMan->mVelocityV.x, 0.0f);
    EXPECT_EQ(mMan->mVelocityV.y, 0.0f);
    EXPECT_EQ(WalkUntilDone(), 13); // two updates to pass the repeated points, 10 to walk, 1 at work
    EXPECT_TRUE(near(Pos(), {100, 120}));
    mMan->ReturnToCar();
    // The same sum in reverse: 10 updates to walk 20 pixels, one for the repeated point, one for
    // the start that lies on it, and one at the car.
    EXPECT_EQ(WalkUntilDone(), 13);
    EXPECT_EQ(mMan->mMode, MAN_MODE_AT_CAR);
    EXPECT_TRUE(near(Pos(), {100, 100}));
}

TEST_F(WalkingMan, EmptyPathPutsHimAtTheBuildingWhereHeStands)
{
    Start({});
    EXPECT_EQ(mMan->mMode, MAN_MODE_AT_BUILDING);
    EXPECT_EQ(mMan->mCurAnim, MAN_ANIM_WORK);
    EXPECT_EQ(mMan->Update(STEP_MS), 1);
    EXPECT_TRUE(near(Pos(), {100, 100}));
    mMan->ReturnToCar();
    EXPECT_EQ(mMan->mMode, MAN_MODE_TO_START);
    // The start is where he already stands, so the first update finds no distance left and the
    // second reports him at the car.
    EXPECT_EQ(WalkUntilDone(), 2);
    EXPECT_EQ(mMan->mMode, MAN_MODE_AT_CAR);
    EXPECT_TRUE(near(Pos(), {100, 100}));
}

TEST_F(WalkingMan, WorkerPuffsSmokeAtTheHandComputedTimes)
{
    // The seed has to come before Start, since the expected numbers depend on the exact order of
    // the draws.
    rndSetSeed(12345);
    // The start draws the first period: 2500 + (-25184 * 500 / 32768) = 2116 ms. Each puff then
    // draws the next period (3084, then 2677 ms) and its offset (11, 10).
    Start({{100, 90}});
    EXPECT_EQ(mMan->mSmokeTimer.mPeriod, 2116);
    // no smoke on the way; the update that finds him at work is his first 25 ms of it
    ASSERT_EQ(WalkUntilDone(), 6);
    EXPECT_EQ(mRecorder.Count(), 0u);
    std::vector<int> puffs;
    for (int i = 2; i <= 85 + 124 + 108; ++i) {
        mMan->Update(STEP_MS);
        if (mRecorder.Count() > puffs.size())
            puffs.push_back(i);
    }
    // ceil(2116 / 25), then ceil(3084 / 25) and ceil(2677 / 25) steps later
    EXPECT_EQ(puffs, (std::vector<int>{85, 85 + 124, 85 + 124 + 108}));
    ASSERT_EQ(mRecorder.Kinds(sRecordedEvent::FX), (std::vector<int>{FX_EVENT_SMOKE, FX_EVENT_SMOKE, FX_EVENT_SMOKE}));
    EXPECT_EQ(mRecorder.At(0).mX, 100 + 11);
    EXPECT_EQ(mRecorder.At(0).mY, 90 + 10);
    EXPECT_EQ(mRecorder.At(0).mSender, &mCar);
    for (const sRecordedEvent& e : mRecorder.Events()) {
        EXPECT_GE(e.mX, 100);
        EXPECT_LT(e.mX, 100 + MAN_SMOKE_SPREAD);
        EXPECT_GE(e.mY, 90);
        EXPECT_LT(e.mY, 90 + MAN_SMOKE_SPREAD);
    }
}

TEST_F(WalkingMan, SmokePeriodsStayWithinTheirSpreadForEverySeed)
{
    for (uint32_t seed : {1u, 777u, 65535u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        rndSetSeed(seed);
        // An empty path puts him to work at once, so no walking updates have to be taken off the
        // smoke time.
        Start({});
        const int first = mMan->mSmokeTimer.mPeriod;
        EXPECT_GE(first, TRAFFIC_SMOKE_PERIOD - 500) << seed;
        EXPECT_LE(first, TRAFFIC_SMOKE_PERIOD + 499) << seed;
        // Rounds up to whole updates, so a period of 2116 gives 2140 / 25 = 85. That is just
        // enough for the first puff, which draws the next period.
        for (int i = 0; i < (first + 24) / 25; ++i)
            mMan->Update(STEP_MS);
        // The first period is spread to both sides of the base value, while later ones only add to
        // it, so the two have different bounds.
        const int next = mMan->mSmokeTimer.mPeriod;
        EXPECT_GE(next, TRAFFIC_SMOKE_PERIOD) << seed;
        EXPECT_LE(next, TRAFFIC_SMOKE_PERIOD + 999) << seed;
    }
}

TEST_F(WalkingMan, CarryingManAtTheBuildingIsHiddenAndPuffsNothing)
{
    // Drawing needs a screen. The test opens one only if none exists, and closes only the one it
    // opened, so a screen made elsewhere stays up.
    const bool owned = grGetScreen() == nullptr;
    if (owned)
        grInit(1024, 768, 32, 0);
    auto sprite = makeTestSprite(10, 20);
    for (int s = 0; s < MAN_ANIMS_MAX; ++s)
        mMan->mAnims[s] = testAnim(sprite.get());
    mMan->SetCarrying(true);
    Start({{100, 90}});
    {
        // Each recorder lives in its own block, so every check sees the sprites of a single Draw
        // call.
        cDrawRecorder rec;
        mMan->Draw({300, 200});
        EXPECT_EQ(rec.Sprites().size(), 1u); // walking, he shows
    }
    ASSERT_EQ(WalkUntilDone(), 6);
    // 400 updates of 25 ms are 10 seconds, several times the longest smoke period, so a worker who
    // smoked at all would have puffed by now.
    for (int i = 0; i < 400; ++i)
        EXPECT_EQ(mMan->Update(STEP_MS), 1);
    EXPECT_EQ(mRecorder.Count(), 0u);
    {
        cDrawRecorder rec;
        mMan->Draw({300, 200});
        EXPECT_TRUE(rec.Empty());
    }
    // on the way back he shows again, empty-handed, until he is at the car
    mMan->ReturnToCar();
    EXPECT_EQ(mMan->mCurAnim, MAN_ANIM_DOWN);
    {
        cDrawRecorder rec;
        mMan->Draw({300, 200});
        EXPECT_EQ(rec.Sprites().size(), 1u);
    }
    WalkUntilDone();
    {
        cDrawRecorder rec;
        mMan->Draw({300, 200});
        EXPECT_TRUE(rec.Empty());
    }
    // The fixture's man would outlive this body, while his animations use the local sprite. He is
    // therefore dropped while the sprite and the screen still exist.
    mMan.reset();
    if (owned)
        grDone();
}

TEST_F(WalkingMan, ThePoolResetsHisWalk)
{
    cReportCapture reports;
    auto set = makeTrafficSet();
    EXPECT_EQ(set->mManPools[TRAFFIC_WORKER].FreeCount(), MAN_POOL_SIZE);
    EXPECT_EQ(set->mManPools[TRAFFIC_CLIENT_MAN].FreeCount(), MAN_POOL_SIZE);
    cMan* man = set->GetMan(TRAFFIC_WORKER);
    ASSERT_NE(man, nullptr);
    const sPoint path[] = {{5, 5}, {6, 6}};
    man->SetPath(path, 2);
    man->SetPos({0, 0});
    set->AddMan(man);
    set->AddMan(man); // listed twice by mistake: both entries go
    EXPECT_EQ(set->mWalkingMen.size(), 2u);
    // The path is about 8.5 pixels long, so ten steps of 2 are enough to reach its end.
    for (int i = 0; i < 10; ++i)
        man->Update(STEP_MS);
    ASSERT_EQ(man->mMode, MAN_MODE_AT_BUILDING);
    set->ReleaseMan(man);
    EXPECT_TRUE(set->mWalkingMen.empty());
    EXPECT_EQ(man->mMode, MAN_MODE_WALK_OUT);
    EXPECT_EQ(man->mPathIndex, 0);
    EXPECT_EQ(man->mPathCount, 0);
    // Listed twice, he still goes back to the pool only once, or the count would not match its
    // size.
    EXPECT_EQ(set->mManPools[TRAFFIC_WORKER].FreeCount(), MAN_POOL_SIZE);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(WalkingMan, AnEmptyPoolMakesAManAndTheSetFreesHimOnce)
{
    cReportCapture reports;
    auto set = makeTrafficSet();
    std::vector<cMan*> taken;
    // Takes every man the pool holds. This much must raise no report, so the two reports checked
    // later belong to the one extra request.
    for (int i = 0; i < MAN_POOL_SIZE; ++i)
        taken.push_back(set->GetMan(TRAFFIC_CLIENT_MAN));
    EXPECT_TRUE(reports.Reports().empty());
    cMan* fresh = set->GetMan(TRAFFIC_CLIENT_MAN);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), fresh), 0);
    ASSERT_EQ(reports.Reports().size(), 2u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "n < POOL_SIZE - 1");
    EXPECT_EQ(reports.Reports()[1].mExpr, "0 != man");
    fresh->SetPos({0, 0});
    set->AddMan(fresh);
    set->AddMan(fresh);
    // Clears the record of destroyed men just before the set goes, so only its own teardown is
    // counted.
    destroyedMen().clear();
    set.reset();
    EXPECT_EQ(std::count(destroyedMen().begin(), destroyedMen().end(), fresh), 1);
    // The men taken above were never given back and are still among those freed with the set. The
    // one added is the man made when the pool was empty.
    EXPECT_EQ(destroyedMen().size(), size_t(TRAFFIC_MAN_TYPES * MAN_POOL_SIZE + 1));
}

TEST_F(WalkingMan, TypesWithoutAPoolGiveNoMan)
{
    cReportCapture reports;
    auto set = makeTrafficSet();
    // The first index past the valid types, a larger one and a negative one each give null and a
    // single report.
    EXPECT_EQ(set->GetMan(TRAFFIC_MAN_TYPES), nullptr);
    EXPECT_EQ(set->GetMan(MAP_OBJECT_POOLS_MAX), nullptr);
    EXPECT_EQ(set->GetMan(-1), nullptr);
    ASSERT_EQ(reports.Reports().size(), 3u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "manType < mManTypes");
}

} // namespace
