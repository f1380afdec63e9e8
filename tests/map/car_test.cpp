// Cars on the road graph: headings, steps along segments, the start offset, honking while
// blocked, the jitter, the casual car's trip, and what a car draws.

#include "map/car_fixtures.h"
#include "map/road_fixtures.h"

#include "engine/core/random.h"
#include "engine/gfx/display.h"
#include "framework/mapevents.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include "engine/core/ini.h"
#include "engine/gfx/font.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives cars along a small road graph and compares update counts, positions, events and draw
// calls with values worked out by hand. A test takes a car from the set's pool, launches it at a
// node with a first and a second destination, and adds it to the set if updates should move it.
// stepSet then advances the set, and the attached recorder keeps the events that it sends. The
// drawing tests extend the same fixture but leave their car unlisted and set its flags directly.
// The set works on the fixture's road and recorder, so it has to go before them.
class CarRoute : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadMicro(mRoad);
        mSet = makeStubSet();
        mSet->SetRoad(&mRoad);
        mSet->Attach(&mRecorder);
    }
    // The set was given pointers to mRoad and mRecorder, so it is destroyed here while both still
    // exist.
    void TearDown() override { mSet.reset(); }

    // The cast is unchecked, so T must be the class that the stub set builds for this type. The
    // car is not added to the set: a caller that wants it moved by stepSet must call AddCar, as
    // Casual does.
    template <class T> T* Take(int type, int start, int dest, int second)
    {
        auto* car = static_cast<T*>(mSet->GetCar(type));
        car->mRoad = &mRoad;
        // Unit axes along the screen's x and y keep the expected positions readable: an offset of
        // 10 shows up as exactly 10 pixels.
        car->mAxisX = {1.0f, 0.0f};
        car->mAxisY = {0.0f, 1.0f};
        car->Launch(start, dest, second);
        return car;
    }
    cCasualCar* Casual(int start, int dest, int second)
    {
        cCasualCar* car = Take<cCasualCar>(STUB_CAR_CASUAL, start, dest, second);
        mSet->AddCar(car, false, 0, 0, {});
        return car;
    }
    // Compares pointers only, so it also works for a car that has already gone back to its pool.
    bool Listed(const cCar* car) const
    {
        return std::find(mSet->mCars.begin(), mSet->mCars.end(), car) != mSet->mCars.end();
    }
    // The steps at which the beep events of the car came, counted from the given step.
    std::vector<int> Beeps(const cCar* car, int steps)
    {
        std::vector<int> at;
        for (int i = 1; i <= steps; ++i) {
            // Clearing before each single step means that the recorder holds just this step's
            // events, so i is the exact step of the beep.
            mRecorder.Clear();
            stepSet(*mSet, 1);
            for (const sRecordedEvent& e : mRecorder.Events())
                if (e.mKind == MAP_EVENT_CAR_BEEP && e.mCar == car && e.mSender == car)
                    at.push_back(i);
        }
        return at;
    }
    // Activates road obstacles until one stands on the edge 2 -> 3 or its opposite lane.
    void BlockEdge23()
    {
        // The fixed seed makes the one activation pick the same obstacle in each run, and the
        // blocked-car tests count on it lying on the way from node 2 to node 3. The ASSERT leaves
        // only this helper, not the test that called it.
        mRoad.InitObstacles();
        mRoad.SetRandomSeed(12345);
        ASSERT_GE(mRoad.ActivateRandomObstacle(), 0);
    }

    cRoad mRoad;
    cEventRecorder mRecorder;
    std::unique_ptr<cMapObjectsSet> mSet;
};

TEST_F(CarRoute, SectorTableAtItsBorders)
{
    // A sector is 90 degrees wide and centred on an axis, so sector 2 wraps around 0. The borders
    // 45, 135 and 225 belong to the sector that begins there, but 315 still belongs to sector 1,
    // and 2 starts just above it.
    const std::pair<float, int> cases[] = {{44.9f, 2}, {45.0f, 3}, {135.0f, 0}, {225.0f, 1},
                                           {315.0f, 1}, {315.1f, 2}, {0.0f, 2}, {359.9f, 2}};
    for (const auto& [degrees, sector] : cases)
        EXPECT_EQ(carSectorOfAngle(degrees), sector) << degrees;
}

TEST_F(CarRoute, HeadingPicksTheSlotAndTheRadius)
{
    // 40 wide, 20 high: half the width along x, half the height along y
    auto sprite = makeTestSprite(40, 20);
    cStubCar car;
    // With the same picture in each slot, the radius can differ only through the chosen sector,
    // not through the sprite.
    for (int slot = 0; slot < ANIM_MAX; ++slot)
        car.SetAnimation(slot, testAnim(sprite.get()), cAnimation());
    struct sCase {
        sVec2 mTo;
        int mSector;
        float mRadius;
    };
    // The move {10, 10} heads at 45 degrees, which is on the border and falls to sector 3, so its
    // radius is half the height, 10, and not half the width.
    const sCase cases[] = {
        {{10, 0}, 2, 20}, {{0, 10}, 3, 10}, {{-10, 0}, 0, 20}, {{0, -10}, 1, 10}, {{10, 10}, 3, 10},
    };
    for (const sCase& c : cases) {
        car.MoveTo(c.mTo, {0, 0}, 5.0f);
        EXPECT_EQ(car.mCurAnim, c.mSector) << c.mTo.x << "," << c.mTo.y;
        EXPECT_FLOAT_EQ(car.mRadius, c.mRadius) << c.mTo.x << "," << c.mTo.y;
    }
    EXPECT_EQ(car.mSize, (sPoint{40, 20}));
    // without a sprite the radius is 0
    cStubCar bare;
    bare.MoveTo({10, 0}, {0, 0}, 5.0f);
    EXPECT_EQ(bare.mRadius, 0.0f);
}

TEST_F(CarRoute, VelocityForPeriodCountsFiftyMillisecondSteps)
{
    // The period is cut down to whole 50 ms steps: 149 ms counts as 2, so 10 / 2 = 5. At 49 ms
    // there is no whole step to divide by, and the result is 1.
    EXPECT_FLOAT_EQ(cCar::SetVelocityForPeriod(10.0f, 49), 1.0f);
    EXPECT_FLOAT_EQ(cCar::SetVelocityForPeriod(10.0f, 100), 5.0f);
    EXPECT_FLOAT_EQ(cCar::SetVelocityForPeriod(10.0f, 149), 5.0f);
    EXPECT_FLOAT_EQ(cCar::SetVelocityForPeriod(30.0f, 150), 10.0f);
}

TEST_F(CarRoute, EachNodeIsReachedAfterTheSegmentsSteps)
{
    // 1 -> 2 -> 3 -> 4 -> 5 along y = 300: 100, 200, 200, 100 pixels
    cCasualCar* car = Casual(1, 5, 5);
    std::vector<int> reached;
    int node = car->mCurNode;
    // The 500 steps are only a bound against a car that never arrives. mCurNode is compared after
    // each step, so i is the step in which the car took the new node.
    for (int i = 1; i <= 500 && Listed(car); ++i) {
        stepSet(*mSet, 1);
        if (car->mCurNode != node) {
            node = car->mCurNode;
            reached.push_back(i);
        }
    }
    const int a = updatesFor(100), b = updatesFor(200);
    EXPECT_EQ(a, 20);                 // ceil(100 / 5)
    EXPECT_EQ(b, 41);                 // 0.025 summed 40 times stays below 1 in single precision
    // With 20 and 41 steps per segment the nodes 2, 3, 4 and 5 are reached at steps 20, 61, 102
    // and 122. No step is lost at a node between two segments.
    EXPECT_EQ(reached, (std::vector<int>{a, a + b, a + 2 * b, 2 * a + 2 * b}));
}

TEST_F(CarRoute, PositionFollowsTheSegmentOneStepBehind)
{
    cCasualCar* car = Casual(1, 5, 5);
    stepSet(*mSet, 1);
    EXPECT_EQ(car->mPosF, (sVec2{100, 300})); // the first step draws at t = 0
    stepSet(*mSet, 1);
    EXPECT_EQ(car->mPosF, (sVec2{105, 300}));
    EXPECT_EQ(car->mPos, (sPoint{100, 300})); // truncated before the step
    // 5 pixels of a 100 pixel segment are 0.05 per step, so two steps give 0.1 although the car
    // has been placed only at 0.05, which is x = 105.
    EXPECT_FLOAT_EQ(car->mT, 0.1f);
}

TEST_F(CarRoute, ZeroLengthSegmentIsDoneAfterOneStep)
{
    cStubCar car;
    // A position away from the target shows that the step really places the car and does not just
    // leave it where it was.
    car.mPosF = {7.5f, 3.25f};
    car.MoveTo({50.0f, 60.0f}, {50.0f, 60.0f}, 5.0f);
    // Dividing the speed by a length of 0 would give no usable step; a step of 1 covers the whole
    // segment in one update.
    EXPECT_EQ(car.mStep, 1.0f);
    car.Step(false);
    EXPECT_TRUE(car.IsSegmentDone());
    EXPECT_EQ(car.mPosF, (sVec2{50.0f, 60.0f}));
    EXPECT_FALSE(std::isnan(car.mPosF.x) || std::isnan(car.mPosF.y));

    // a segment of no length keeps the heading it had
    car.MoveTo({50.0f, 0.0f}, {0.0f, 0.0f}, 5.0f);
    ASSERT_EQ(car.mCurAnim, 2);
    car.MoveTo({50.0f, 0.0f}, {50.0f, 0.0f}, 5.0f);
    EXPECT_EQ(car.mCurAnim, 2);
}

TEST_F(CarRoute, StartMovesByTheOffsetOncePerLaunch)
{
    // The car stays unlisted, so only the explicit Start calls below can place it.
    cStubCar* car = Take<cStubCar>(STUB_CAR_PLAIN, 1, 5, 5);
    car->mStartOffset = 10.0f;
    car->Start();
    car->Start(); // the provider started it, the map starts it again
    EXPECT_EQ(car->mPosF, (sVec2{100, 310}));
    EXPECT_EQ(car->mPos, (sPoint{100, 310}));
    // Only the start of the segment is shifted. It still ends on node 2 at (200, 300), so the car
    // drives from its offset back onto the road.
    EXPECT_EQ(car->mSegStart, (sVec2{100, 310}));
    EXPECT_EQ(car->mSegEnd, (sVec2{200, 300}));
    EXPECT_TRUE(car->mIsStarting);
    // a new launch moves it again
    car->Launch(1, 5, 5);
    car->Start();
    EXPECT_EQ(car->mPosF, (sVec2{100, 310}));
    // no offset: placed where it stands
    car->Launch(2, 5, 5);
    car->mStartOffset = 0.0f;
    car->Start();
    EXPECT_EQ(car->mPosF, (sVec2{200, 300}));
    // the pool's reset clears the offset and the starting mark
    car->Reset();
    EXPECT_EQ(car->mStartOffset, 0.0f);
    EXPECT_FALSE(car->mIsStarting);
}

TEST_F(CarRoute, RandomJitterFromAFixedSeed)
{
    // Each draw's signed high half is scaled by 50 / 32768 and cut towards zero: -14301 gives
    // -21.8, so -21. The first draw moves y and the second moves x, which is why seed 1 yields
    // {79, 200}.
    struct sCase {
        uint32_t mSeed;
        sPoint mOut;
    };
    // seed 1: s1 = 0x0029E2C0 (high half 41 -> 0), s2 = 0xC823F683 (-14301 -> -21)
    // seed 0x12345678: s1 = 0xB3E97B5B (-19479 -> -29), s2 = 0x5B3F58B2 (23359 -> 35)
    const sCase cases[] = {{1u, {100 - 21, 200 + 0}}, {0x12345678u, {100 + 35, 200 - 29}}};
    for (const sCase& c : cases) {
        rndSetSeed(c.mSeed);
        EXPECT_EQ(randomJitter({100, 200}), c.mOut) << c.mSeed;
    }
    rndSetSeed(777);
    for (int i = 0; i < 2000; ++i) {
        const sPoint p = randomJitter({0, 0});
        // The range is lopsided because a signed 16 bit value reaches -32768, which is exactly
        // -50, but only 32767, which is 49.99 and is cut to 49.
        ASSERT_TRUE(p.x >= -50 && p.x <= 49 && p.y >= -50 && p.y <= 49) << p.x << "," << p.y;
    }
    // The generator is shared by the whole program, so the seed is put back for the tests that run
    // later.
    rndSetSeed(RND_GLOBAL_SEED);
}

TEST_F(CarRoute, BlockedCarHonksEveryFourAndAHalfSeconds)
{
    BlockEdge23();
    cCasualCar* car = Casual(1, 5, 5);
    // runUntil stops in the step that blocks the car, so the steps counted by Beeps start with the
    // one after it.
    ASSERT_GT(runUntil(*mSet, [&] { return car->mIsBlocked; }, 200), 0);
    // within 30 pixels of node 3, where the tree lies (radius 0 without a sprite)
    EXPECT_EQ(car->mNextNode, 3);
    EXPECT_LT(400.0f - car->mPosF.x, 30.0f);
    const sVec2 stuck = car->mPosF;
    // At 25 ms per step, 180 steps are 4500 ms. The 380 steps leave 20 spare after the second
    // honk, enough to catch a stray one.
    EXPECT_EQ(Beeps(car, 380), (std::vector<int>{180, 360})); // 4500 and 9000 ms
    EXPECT_EQ(car->mPosF, stuck);
    // free: it moves on and honks no more
    for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
        if (mRoad.GetObstacleSlot(slot).mIsActive)
            mRoad.DeactivateObstacle(slot);
    stepSet(*mSet, 1);
    EXPECT_FALSE(car->mIsBlocked);
    EXPECT_TRUE(car->mBeepTimer.mIsStopped);
    EXPECT_EQ(Beeps(car, 1), (std::vector<int>{}));
    // blocked again before it left the edge: the count starts from 0
    ASSERT_GE(mRoad.ActivateRandomObstacle(), 0);
    stepSet(*mSet, 1);
    ASSERT_TRUE(car->mIsBlocked);
    EXPECT_EQ(Beeps(car, 200), (std::vector<int>{180}));
}

TEST_F(CarRoute, CarHoldingItsBuildingDrivesThroughObstacles)
{
    BlockEdge23();
    cCasualCar* car = Casual(1, 5, 5);
    // Set before the first step, so the car is not stopped at any point and needs the same 20 + 41
    // = 61 steps as on a free road.
    car->mHoldsBuilding = true;
    const int steps = runUntil(*mSet, [&] { return car->mCurNode == 3; }, 200);
    EXPECT_EQ(steps, updatesFor(100) + updatesFor(200));
    EXPECT_FALSE(car->mIsBlocked);
}

TEST_F(CarRoute, CasualCarDisappearsAtItsSecondDestination)
{
    cCasualCar* car = Casual(1, 5, 5);
    const int steps = runUntil(*mSet, [&] { return !Listed(car); }, 500);
    // The whole trip takes 2 * 20 + 2 * 41 = 122 steps, so the car is taken off in the very step
    // that reaches node 5.
    EXPECT_EQ(steps, 2 * updatesFor(100) + 2 * updatesFor(200));
    std::vector<sRecordedEvent> gone;
    for (const sRecordedEvent& e : mRecorder.Events())
        if (e.mKind == MAP_EVENT_CASUAL_CAR_DISAPPEAR)
            gone.push_back(e);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].mCar, car);
    EXPECT_EQ(gone[0].mSender, mSet.get());
    // The car is back in its pool but the object still exists, and its last node can be read until
    // it is launched again.
    EXPECT_EQ(car->mCurNode, 5);
    EXPECT_EQ(mSet->mCarPools[STUB_CAR_CASUAL].FreeCount(), CAR_POOL_SIZE);
    EXPECT_FALSE(car->FinishWorkAt(nullptr));
}

TEST_F(CarRoute, CasualCarPassesItsFirstDestination)
{
    // 1 -> 3 first, then on to 5
    cCasualCar* car = Casual(1, 3, 5);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mCurNode == 2; }, 100), 0);
    EXPECT_EQ(car->mNextNode, 3);
    // The destination switches early: at node 2 the next node is already the first destination, 3,
    // so mDestNode holds 5 before the car gets there.
    EXPECT_EQ(car->mDestNode, 5);
    const int more = runUntil(*mSet, [&] { return !Listed(car); }, 500);
    EXPECT_EQ(more, 2 * updatesFor(200) + updatesFor(100));
    // Passing node 3 sends no event of its own; the end of the trip is the only one.
    EXPECT_EQ(mRecorder.Kinds(), (std::vector<int>{MAP_EVENT_CASUAL_CAR_DISAPPEAR}));
}

// ---- drawing ----

class CarDraw : public CarRoute {
protected:
    void SetUp() override
    {
        CarRoute::SetUp();
        // Another test may have left a screen open. Only a screen opened here is closed again in
        // TearDown.
        mOwned = grGetScreen() == nullptr;
        if (mOwned)
            grInit(1024, 768, 32, 0);
        mBody = makeTestSprite(40, 20);
        mGlow = makeTestSprite(50, 30);
        mCar = Take<cStubCar>(STUB_CAR_PLAIN, 1, 5, 5);
        // Body and glow go into each slot, so the drawing tests do not depend on the car's
        // heading.
        for (int slot = 0; slot < ANIM_MAX; ++slot)
            mCar->SetAnimation(slot, testAnim(mBody.get()), testAnim(mGlow.get()));
    }
    void TearDown() override
    {
        CarRoute::TearDown();
        if (mOwned)
            grDone();
    }

    std::unique_ptr<CSpriteExt> mBody, mGlow;
    cStubCar* mCar = nullptr;
    bool mOwned = false;
};

TEST_F(CarDraw, HiddenCarDrawsNothing)
{
    cDrawRecorder rec;
    mCar->mIsHidden = true;
    // Blocked as well as hidden, so the glow has to be suppressed along with the body.
    mCar->mIsBlocked = true;
    mCar->Draw({300, 200});
    EXPECT_TRUE(rec.Empty());
}

TEST_F(CarDraw, BodyIsCentredAndShiftedLeftWhileStarting)
{
    cDrawRecorder rec;
    mCar->Draw({300, 200});
    mCar->mIsStarting = true;
    mCar->Draw({300, 200});
    const auto draws = rec.SpritesOf(mBody.get());
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ((sPoint{draws[0].mX, draws[0].mY}), (sPoint{300 - 20, 200 - 10}));
    // Half the width is taken off twice, once to centre the sprite and once for the starting
    // shift: 300 - 20 - 20 = 260.
    EXPECT_EQ((sPoint{draws[1].mX, draws[1].mY}), (sPoint{300 - 20 - 20, 200 - 10}));
    EXPECT_EQ(draws[1].mW, 40);
    EXPECT_TRUE(rec.SpritesOf(mGlow.get()).empty());
}

TEST_F(CarDraw, BlockedCarGlowsAtThePulse)
{
    // mCar is not on the map, so these steps move the shared pulse but not the car. The alpha
    // rises to 255 in 500 ms and is 153 here.
    stepSet(*mSet, 12); // 300 ms into the pulse: alpha rising, scale growing
    const int alpha = getCarBlinkPulse().Alpha();
    const float scale = getCarBlinkPulse().Scale();
    EXPECT_EQ(alpha, int(std::lround(255.0f * 300 / 500)));
    EXPECT_GT(scale, 1.0f);
    mCar->mIsBlocked = true;
    mCar->mIsStarting = true; // the glow stays on the unshifted point
    cDrawRecorder rec;
    mCar->Draw({300, 200});
    const auto glow = rec.SpritesOf(mGlow.get());
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(int(glow[0].mColor >> 24), alpha);
    EXPECT_EQ(glow[0].mW, int(std::lround(50 * scale)));
    EXPECT_EQ(glow[0].mX, 300 - int(std::lround(50 * scale)) / 2);
    ASSERT_EQ(rec.Order().size(), 2u); // body first, glow over it
    EXPECT_EQ(rec.Sprites()[0].mSprite, mBody.get());
}

TEST_F(CarDraw, CarIdIsShownWithItsDeveloperFlag)
{
    CGraphFont* font = grLoadFont((std::string(QUARTER_BUILD_DIR) + "/data/font/menuSmall.tga").c_str());
    ASSERT_NE(font, nullptr);
    CGraphFont* old = gb_MenuSmallFont;
    gb_MenuSmallFont = font;
    mCar->mId = 42;
    {
        cDrawRecorder rec;
        mCar->Draw({300, 200});
        EXPECT_EQ(rec.FindText("42"), nullptr);
    }
    ReloadDebugFlags(writeTestFile(makeTempDir("carid"), "debug.ini", "[main]\nroad_ShowCarId=1\n").c_str());
    {
        cDrawRecorder rec;
        mCar->Draw({300, 200});
        const sRecordedText* text = rec.FindText("42");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->mFont, font);
        EXPECT_EQ((sPoint{text->mX, text->mY}), (sPoint{300, 200}));
    }
    FreeDebugFlags();
    iniFreeAll();
    // The old font goes back before the loaded one is released, so the global does not point at a
    // freed font.
    gb_MenuSmallFont = old;
    grReleaseFont(font);
}

TEST_F(CarRoute, HoldingTheBuildingClearsABlock)
{
    BlockEdge23();
    cCasualCar* car = Casual(1, 5, 5);
    ASSERT_GT(runUntil(*mSet, [&] { return car->mIsBlocked; }, 200), 0);
    // The flag is set on a car that already stands blocked, which shows that it is looked at in
    // each update and not only when the car enters an edge.
    car->mHoldsBuilding = true;
    stepSet(*mSet, 1);
    EXPECT_FALSE(car->mIsBlocked);
    EXPECT_TRUE(car->mBeepTimer.mIsStopped);
    // The car stopped less than 30 pixels before node 3. At 5 pixels per step, 20 steps are
    // plenty.
    EXPECT_GT(runUntil(*mSet, [&] { return car->mCurNode == 3; }, 20), 0);
}

TEST_F(CarDraw, PulseRestartsEverySecondWithItsScale)
{
    getCarBlinkPulse().Start();
    // At step 30 only nine decreases have been made: 255 - 9 * 12.75 = 140.25. Step 39 has
    // eighteen, 25.5, which rounds to 26. Step 40 would still leave 12.75, but the restart sets
    // the alpha to 0 and the scale to 1.
    cCarBlinkPulse& pulse = getCarBlinkPulse();
    // stage 2 counts from the update after stage 1 ended (the timers' rule): 255 - 12.75 per step
    const std::pair<int, int> alphaAt[] = {{0, 0}, {20, 255}, {30, 140}, {39, 26}, {40, 0}, {60, 255}};
    int done = 0;
    for (const auto& [steps, alpha] : alphaAt) {
        for (; done < steps; ++done)
            pulse.Update(STEP_MS);
        EXPECT_EQ(pulse.Alpha(), alpha) << steps;
        if (steps == 20 || steps == 60) {
            EXPECT_FLOAT_EQ(pulse.Scale(), 1.05f) << steps;
        }
        if (steps == 40) {
            EXPECT_FLOAT_EQ(pulse.Scale(), 1.0f);
        }
    }
}

} // namespace
