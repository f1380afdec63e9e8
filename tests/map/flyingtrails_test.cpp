// The heart trails: the slots they take, the tail they keep, the sound on arrival, their sparkles
// and their end.

#include "map/fx_fixtures.h"

#include "engine/snd/snd.h"
#include "map/flyingtrails.h"
#include "map/particles.h"
#include "support/draw_recorder.h"
#include "support/sound_recorder.h"

#include <gtest/gtest.h>

namespace {

// Starts heart trails between two points, advances them in 25 ms updates and reads the result from
// the slots, the recorded draws and the recorded sounds. Progress t grows by 1 in 1000 ms: the
// head arrives at 1, and the slot ends at about 1.5. The slots outlive a single test, so they are
// reset both before and after it.
class FlyingTrails : public FxTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, since Lend looks the animation up in the registry it
        // loads.
        FxTest::SetUp();
        mHeart = Lend("Interface_Heart", 10, 12);
        initHeartParticles();
        resetFlyingTrails();
    }
    void TearDown() override
    {
        // The trails are reset while the registry and the heart sprite still exist.
        resetFlyingTrails();
        FxTest::TearDown();
    }
    static void TearDownTestSuite() { sndDone(); }

    static void Run(int ms)
    {
        // Rounds up to whole updates: 30 ms would run two.
        for (int t = 0; t < ms; t += 25)
            updateFlyingTrails(25);
    }

    CSprite* mHeart = nullptr;
};

TEST_F(FlyingTrails, AStartTakesTheFirstIdleSlot)
{
    getFlyingTrail(0).mActive = 1;
    EXPECT_EQ(startFlyingTrail(2, 0, 0, 100, 100), 1);
    EXPECT_EQ(startFlyingTrail(2, 0, 0, 100, 100), 2);
    for (int i = 3; i < FLYING_TRAILS_MAX; ++i)
        EXPECT_EQ(startFlyingTrail(2, 0, 0, 100, 100), i);
    EXPECT_EQ(startFlyingTrail(2, 0, 0, 100, 100), -1) << "all ten busy";
    // From (0, 0) to (100, 100) the control point is (0, 100): it shares x with the start and y
    // with the end.
    const sFlyingTrail& s = getFlyingTrail(1);
    EXPECT_EQ(s.mP1.x, 0.0f) << "leaves vertically";
    EXPECT_EQ(s.mP1.y, 100.0f) << "arrives horizontally";
}

TEST_F(FlyingTrails, TheTailKeepsAtMostFiveCopies)
{
    struct sCase {
        int mAsked, mKept;
    } const cases[] = {{9, 5}, {5, 5}, {2, 2}, {0, 0}, {-1, 0}};
    // The wish is held to 0 to 5, so 9 becomes 5 and -1 becomes 0.
    for (const sCase& c : cases) {
        resetFlyingTrails();
        const int slot = startFlyingTrail(c.mAsked, 0, 400, 300, 50);
        EXPECT_EQ(getFlyingTrail(slot).mTailCount, c.mKept) << c.mAsked;
        Run(800);
        cDrawRecorder rec;
        drawFlyingTrails();
        // The head and the copies that are on the curve.
        EXPECT_EQ(rec.SpritesOf(mHeart).size(), size_t(1 + c.mKept)) << c.mAsked;
    }
}

TEST_F(FlyingTrails, TheCopiesFadeDownTheTailAndTheHeadShowsUntilArrival)
{
    startFlyingTrail(5, 0, 400, 300, 50);
    Run(700);
    {
        cDrawRecorder rec;
        drawFlyingTrails();
        const auto draws = rec.SpritesOf(mHeart);
        ASSERT_EQ(draws.size(), 6u);
        // The alpha falls by 40 from copy to copy, and the head is drawn last, over them.
        const uint32_t alphas[] = {215, 175, 135, 95, 55};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(draws[size_t(i)].mColor >> 24, alphas[i]);
            EXPECT_EQ(draws[size_t(i)].mFrame, 1);
        }
        EXPECT_EQ(draws[5].mMaterial, GR_MODE_COPY) << "the head, plainly";
    }
    // 700 + 400 ms brings t to 1.1, between the arrival and the end of the slot.
    Run(400);
    cDrawRecorder rec;
    drawFlyingTrails();
    for (const sDrawSprite& d : rec.SpritesOf(mHeart))
        EXPECT_NE(d.mMaterial, GR_MODE_COPY) << "past t = 1 the head is gone";
}

TEST_F(FlyingTrails, MinusPlaysOnceAt099AndTheSlotEndsAt15)
{
    cSoundRecorder sounds;
    const int slot = startFlyingTrail(3, 0, 400, 300, 50);
    // 39 updates bring t to 0.975, just short of 0.99; the next one makes it 1.0 and plays the
    // sound.
    Run(975);
    EXPECT_EQ(sounds.Count("minus"), 0u);
    Run(25);
    EXPECT_EQ(sounds.Count("minus"), 1u);
    Run(450);
    EXPECT_EQ(getFlyingTrail(slot).mActive, 1);
    Run(75); // t passes 1.5 (the float sum of 60 steps may fall just short)
    EXPECT_EQ(sounds.Count("minus"), 1u);
    EXPECT_EQ(getFlyingTrail(slot).mActive, 0);
    EXPECT_EQ(getFlyingTrail(slot).mIsSoundPlayed, 0);
}

TEST_F(FlyingTrails, SparklesStartWhenTheTailIsOutAndStopWithTheSlot)
{
    const int slot = startFlyingTrail(3, 0, 400, 300, 50);
    const sFlyingTrail& s = getFlyingTrail(slot);
    Run(275);
    drawFlyingTrails();
    EXPECT_EQ(s.mEmitterA, nullptr) << "t - 0.3 is still below 0";
    Run(50);
    drawFlyingTrails();
    ASSERT_NE(s.mEmitterA, nullptr);
    ASSERT_NE(s.mEmitterB, nullptr);
    EXPECT_FLOAT_EQ(s.mEmitterA->mRate, 0.0f);
    EXPECT_FLOAT_EQ(s.mEmitterB->mRate, 10.0f);
    // The slot drops its pointers when it ends, so the emitter is held here to see that it was
    // stopped as well.
    sParticleEmitter* b = s.mEmitterB;
    Run(1200);
    EXPECT_EQ(s.mEmitterA, nullptr);
    EXPECT_EQ(b->mActive, 0);
}

} // namespace
