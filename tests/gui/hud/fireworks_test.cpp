// The statistics fireworks: the burst timer, the launch points and their big bursts, the emitter
// pool under many bursts, one particle system across starts, and the disabled and stopped states.

#include "level/fireworks.h"

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "level/level_harness.h"
#include "map/particles.h"
#include "support/draw_recorder.h"

namespace {

constexpr uint32_t kSeed = 777;
const sPoint kPoints[FIREWORKS_START_POINTS] = {{300, 150}, {720, 150}, {260, 420}, {760, 440}};

int activeEmitters(const cParticleSystem& s)
{
    int n = 0;
    for (int i = 0; i < s.mEmitters.Size(); ++i)
        n += s.mEmitters[i].mActive ? 1 : 0;
    return n;
}

} // namespace

class Fireworks : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        rndSetSeed(kSeed);
    }
    // Updates until the next burst; the ms it took (0 when none came within limit ms).
    static int UntilBurst(cFireworks& f, int limit = 5000)
    {
        const int before = f.Bursts();
        for (int t = LEVEL_STEP_MS; t <= limit; t += LEVEL_STEP_MS) {
            f.Update(LEVEL_STEP_MS);
            if (f.Bursts() != before)
                return t;
        }
        return 0;
    }
};

TEST_F(Fireworks, BurstsComeEvery500To1499MsWhileEnabled)
{
    cFireworks f;
    f.Start(kPoints);
    f.Enable();
    for (int i = 0; i < 40; ++i) {
        const int period = f.Timer().mPeriod;
        ASSERT_GE(period, 500);
        ASSERT_LE(period, 1499);
        const int waited = UntilBurst(f);
        // The timer fires on the update that reaches its period.
        EXPECT_EQ(waited, (period + LEVEL_STEP_MS - 1) / LEVEL_STEP_MS * LEVEL_STEP_MS) << i;
    }
    int lo = 2000, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const int d = FireworksNextDelay();
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    EXPECT_GE(lo, 500);
    EXPECT_LT(lo, 510);
    EXPECT_LE(hi, 1499);
    EXPECT_GT(hi, 1490);
}

TEST_F(Fireworks, TheFirstTwoPointsGiveBigBurstsAndNoPointTwiceInARow)
{
    cFireworks f;
    f.Start(kPoints);
    f.Enable();
    std::set<int> seen;
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        ASSERT_GT(UntilBurst(f), 0);
        const int g = f.LastPoint();
        EXPECT_NE(g, last);
        last = g;
        seen.insert(g);
        // The newest emitter tells the burst's size: big bursts give longer-lived stars.
        const cParticleSystem& s = *f.System();
        int newest = -1;
        for (int e = 0; e < s.mEmitters.Size(); ++e)
            if (s.mEmitters[e].mActive && s.mEmitters[e].mAge <= PARTICLE_STEP_MS)
                newest = e;
        ASSERT_GE(newest, 0);
        EXPECT_EQ(s.mEmitters[newest].mLifeMin, g < 2 ? 6000 : 2000) << "point " << g;
        // Within the spread of the point.
        const sEmitterShape& at = s.mEmitters[newest].mSpawn;
        EXPECT_GE(at.x, kPoints[g].x);
        EXPECT_LT(at.x, kPoints[g].x + 40);
        EXPECT_GE(at.y, kPoints[g].y);
        EXPECT_LT(at.y, kPoints[g].y + 30);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Fireworks, WithOnePointTheRedrawGivesUpAfter100Draws)
{
    cFireworks f;
    const sPoint one{500, 300};
    f.Start(&one, 1);
    f.Enable();
    const int updates = (f.Timer().mPeriod + LEVEL_STEP_MS - 1) / LEVEL_STEP_MS;
    for (int i = 1; i < updates; ++i)
        f.Update(LEVEL_STEP_MS);
    ASSERT_EQ(f.Bursts(), 0);
    cRandom expected(rndSeed());
    f.Update(LEVEL_STEP_MS);
    ASSERT_EQ(f.Bursts(), 1);
    EXPECT_EQ(f.LastPoint(), 0);
    // 100 draws of the point, two of the spread, one of the next delay; no particle yet.
    for (int i = 0; i < 103; ++i)
        expected.Step();
    EXPECT_EQ(rndSeed(), expected.Seed());
}

TEST_F(Fireworks, ManyBurstsTakeOnlyIdleEmittersAndOneSystemServesEveryStart)
{
    cFireworks f;
    f.Start(kPoints);
    cParticleSystem* first = f.System();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(f.Burst(kPoints[0], true), 4);
    f.Enable();
    for (int i = 0; i < 5; ++i)
        f.Update(LEVEL_STEP_MS);
    f.Stop();
    f.Start(kPoints);
    f.Start(kPoints);
    cParticleSystem* system = f.System();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->mEmitters.Size(), FIREWORKS_EMITTERS);
    EXPECT_EQ(system->mParticles.Size(), FIREWORKS_PARTICLES);
    EXPECT_EQ(activeEmitters(*system), 0);
    EXPECT_EQ(system->GetLiveCount(), 0);
    EXPECT_EQ(f.Points().Size(), 2 * FIREWORKS_START_POINTS);

    int got = 0;
    for (int i = 0; i < 300; ++i) {
        const int n = f.Burst(kPoints[i % 4], i % 2 == 0);
        EXPECT_LE(n, 4);
        got += n;
        if (i == 10) {
            // Age the busy emitters: a burst that overwrote one would start it again.
            for (int k = 0; k < 3; ++k)
                system->Update();
        }
    }
    EXPECT_EQ(got, FIREWORKS_EMITTERS);
    EXPECT_EQ(activeEmitters(*system), FIREWORKS_EMITTERS);
    EXPECT_GE(system->mEmitters[0].mAge, 3 * PARTICLE_STEP_MS);
}

TEST_F(Fireworks, NothingMovesOrDrawsWhileDisabledOrAfterStop)
{
    cFireworks f;
    f.Start(kPoints);
    f.Burst(kPoints[1], false);
    for (int i = 0; i < 100; ++i)
        f.Update(LEVEL_STEP_MS);
    EXPECT_EQ(f.System()->mUpdates, 0);
    EXPECT_EQ(f.Bursts(), 1);
    {
        cDrawRecorder rec;
        f.Draw();
        EXPECT_TRUE(rec.Empty());
    }
    f.Enable();
    for (int i = 0; i < 10; ++i)
        f.Update(LEVEL_STEP_MS);
    EXPECT_EQ(f.System()->mUpdates, 10);
    ASSERT_GT(f.System()->GetLiveCount(), 0);
    {
        cDrawRecorder rec;
        f.Draw();
        EXPECT_FALSE(rec.Empty());
    }
    f.Stop();
    EXPECT_FALSE(f.IsEnabled());
    EXPECT_EQ(f.Points().Size(), 0);
    EXPECT_EQ(f.System()->GetLiveCount(), 0);
    EXPECT_EQ(activeEmitters(*f.System()), 0);
    const int bursts = f.Bursts();
    for (int i = 0; i < 100; ++i)
        f.Update(LEVEL_STEP_MS);
    EXPECT_EQ(f.System()->mUpdates, 10);
    EXPECT_EQ(f.Bursts(), bursts);
    cDrawRecorder rec;
    f.Draw();
    EXPECT_TRUE(rec.Empty());
}

// The program's fireworks behind the free functions: started and stopped as the window does.
TEST_F(Fireworks, TheProgramFireworksFollowTheFreeFunctions)
{
    FireworksStart(kPoints);
    FireworksEnable();
    EXPECT_TRUE(GetFireworks().IsEnabled());
    EXPECT_EQ(GetFireworks().Points().Size(), FIREWORKS_START_POINTS);
    FireworksBurst(kPoints[0], true);
    EXPECT_EQ(GetFireworks().Bursts() > 0, true);
    FireworksUpdate(LEVEL_STEP_MS);
    FireworksStop();
    EXPECT_FALSE(GetFireworks().IsEnabled());
    EXPECT_EQ(GetFireworks().Points().Size(), 0);
}
