// The particle engine: emission in 40 ms steps, the shapes, the curve and its drawing, the clip,
// owed particles, the guards against zero lives and periods, and the effect styles as loaded.

#include "map/fx_fixtures.h"

#include "map/particles.h"
#include "support/draw_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Runs a small particle system of 4 emitters and 50 particles through emission, ageing, movement
// and drawing, and then checks the shipped styles and the global layers. Emitters and hand-placed
// particles point to the one mStyle, so a test shapes their behaviour by changing its fields.
// Particles age in Update, but Draw can change state too: it may end a particle that lies outside
// the clip.
class Particles : public FxTest {
protected:
    void SetUp() override
    {
        FxTest::SetUp();
        mSystem.Create(4, 50);
        mStyle.mSprite = Sprite(20, 20);
        mStyle.mFlags = PSTYLE_ADDITIVE | PSTYLE_LINEAR;
    }
    sParticleEmitter* Emit(float rate, int lifeMin = 1000, int lifeMax = 1000, int duration = -1)
    {
        // Init takes the longest life before the shortest, the reverse of this helper's own order.
        // A duration of -1 keeps the emitter running without end.
        sParticleEmitter* e = mSystem.GetFreeEmitter();
        e->Init(lifeMax, lifeMin, duration, rate, &mStyle, sEmitterShape::Point(100, 100), sEmitterShape::Point(0, 0));
        return e;
    }
    // A live particle of the style placed by hand.
    sParticle& Place(float x, float y, int age, int life)
    {
        // Slot 0 is overwritten on each call, so a reference from an earlier call then names the
        // new particle.
        sParticle& p = mSystem.mParticles[0];
        p = sParticle{PARTICLE_ALIVE, &mStyle, x, y, 0, 0, age, life};
        return p;
    }

    cParticleSystem mSystem;
    sParticleStyle mStyle;
};

TEST_F(Particles, EmittersSpawnByRoundingRateTimesAge)
{
    struct sCase {
        float mRate;
        std::vector<int> mLive; // after each step
    } const cases[] = {
        {0.0f, {0, 0, 0, 0, 0, 0, 0, 0}},
        {10.0f, {0, 1, 1, 2, 2, 2, 3, 3}}, // 0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8, 3.2
        {25.0f, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const sCase& c : cases) {
        // The emitter of the case before runs forever and would add its particles to the next
        // counts.
        mSystem.Clear();
        Emit(c.mRate);
        for (size_t step = 0; step < c.mLive.size(); ++step) {
            // Eight steps make 320 ms, well under the life of 1000, so none dies and the live
            // count equals the number spawned.
            mSystem.Update(25);
            EXPECT_EQ(mSystem.GetLiveCount(), c.mLive[step]) << c.mRate << " per second, step " << step + 1;
        }
    }
}

TEST_F(Particles, AStepIs40msOfParticleTimeWhateverTheCallersStep)
{
    sParticle& p = Place(0, 0, 0, 1000);
    // Three calls give 3 x 40 = 120, although the arguments add up to 126.
    for (int dt : {25, 100, 1})
        mSystem.Update(dt);
    EXPECT_EQ(p.mAge, 120);
}

TEST_F(Particles, AParticleDiesOnceItsAgePassesItsLife)
{
    sParticle& p = Place(0, 0, 0, 80);
    mSystem.Update();
    mSystem.Update();
    EXPECT_EQ(p.mFlags & PARTICLE_ALIVE, PARTICLE_ALIVE) << "age 80 is not past a life of 80";
    // The third step brings the age to 120, past 80, and the flags drop to 0 as a whole.
    mSystem.Update();
    EXPECT_EQ(p.mFlags, 0);
}

TEST_F(Particles, AnEmitterStopsAtItsDurationAndOneForeverDoesNot)
{
    // Three steps bring the age to exactly 120, so reaching the duration is enough to stop,
    // whereas a particle has to pass its life.
    sParticleEmitter* timed = Emit(10.0f, 1000, 1000, 120);
    sParticleEmitter* forever = Emit(10.0f);
    for (int i = 0; i < 3; ++i)
        mSystem.Update();
    EXPECT_EQ(timed->mActive, 0);
    EXPECT_EQ(forever->mActive, 1);
}

TEST_F(Particles, OwedParticlesAppearAsOthersDie)
{
    cParticleSystem small;
    small.Create(1, 3);
    sParticleEmitter* e = small.GetFreeEmitter();
    // 50 per second x 0.04 s makes 2 due per step, so the totals due are 2, 4, 6 and 8. mEmitted
    // counts real spawns, 2, 3, 3 and 5, and the gap between the two is the debt carried on.
    e->Init(80, 80, -1, 50.0f, &mStyle, sEmitterShape::Point(0, 0), sEmitterShape::Point(0, 0));
    small.Update(); // owes 2: both spawn
    small.Update(); // owes 2 more: one free slot
    EXPECT_EQ(small.GetLiveCount(), 3);
    EXPECT_EQ(e->mEmitted, 3);
    small.Update(); // still full: owes 3
    EXPECT_EQ(e->mEmitted, 3);
    // Deaths have to come before spawning within one Update for the slots to be refilled in the
    // same step. The third particle is a step younger, at age 80, and stays.
    small.Update(); // the first two die (age 120 > 80) and two of the owed take their places
    EXPECT_EQ(e->mEmitted, 5);
    EXPECT_EQ(small.GetLiveCount(), 3);
}

TEST_F(Particles, WhenEveryEmitterIsBusyEmitterZeroIsTaken)
{
    std::vector<sParticleEmitter*> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(Emit(1.0f));
    EXPECT_EQ(got[3], &mSystem.mEmitters[3]);
    // A full pool gives back emitter 0 instead of null, so a caller can use the result unchecked,
    // at the price of the effect that was running there.
    EXPECT_EQ(mSystem.GetFreeEmitter(), &mSystem.mEmitters[0]);
    mSystem.mEmitters[2].mActive = 0;
    EXPECT_EQ(mSystem.GetFreeEmitter(), &mSystem.mEmitters[2]);
}

TEST_F(Particles, ARingKeepsItsRadiusAndAFlatOneIsALine)
{
    const sEmitterShape ring = sEmitterShape::Ring(10, 20, 3, 3, 1);
    // The last argument flattens the ring: 1 keeps it round, 0 takes away the whole y offset and
    // leaves a line through y = 20.
    const sEmitterShape flat = sEmitterShape::Ring(10, 20, 1, 5, 0);
    const sEmitterShape wide = sEmitterShape::Ring(10, 20, 1, 5, 1);
    for (int i = 0; i < 200; ++i) {
        const sVec2 p = ring.Draw();
        ASSERT_NEAR(std::hypot(p.x - 10, p.y - 20), 3.0, 1e-4);
        const sVec2 q = flat.Draw();
        ASSERT_FLOAT_EQ(q.y, 20.0f);
        ASSERT_LE(std::fabs(q.x - 10), 5.0f + 1e-4f);
        const float r = std::hypot(wide.Draw().x - 10, 0.0f);
        ASSERT_LE(r, 5.0f + 1e-4f);
    }
}

TEST_F(Particles, TrianglesAndParallelogramsKeepTheirPointsInside)
{
    const sVec2 e1{40, 0}, e2{10, 30};
    const sEmitterShape tri = sEmitterShape::Triangle(5, 5, e1, e2);
    const sEmitterShape par = sEmitterShape::Parallelogram(5, 5, e1, e2);
    // Coordinates of the point on the two edges.
    auto along = [&](const sVec2& p) {
        // Solves offset = a * e1 + b * e2 by Cramer's rule; det is 40 * 30 - 0 * 10 = 1200. The
        // point (30, 20) has the offset (25, 15), which gives a = (750 - 150) / 1200 = 0.5 and b =
        // 600 / 1200 = 0.5, just on the triangle's far side.
        const float det = e1.x * e2.y - e1.y * e2.x;
        const float dx = p.x - 5, dy = p.y - 5;
        return sVec2{(dx * e2.y - dy * e2.x) / det, (e1.x * dy - e1.y * dx) / det};
    };
    for (int i = 0; i < 500; ++i) {
        const sVec2 a = along(tri.Draw());
        ASSERT_GE(a.x, -1e-5f);
        ASSERT_GE(a.y, -1e-5f);
        // The sum bound is what sets the triangle apart; the parallelogram only needs each
        // coordinate between 0 and 1.
        ASSERT_LE(a.x + a.y, 1.0f + 1e-5f);
        const sVec2 b = along(par.Draw());
        ASSERT_TRUE(b.x >= -1e-5f && b.x <= 1 + 1e-5f && b.y >= -1e-5f && b.y <= 1 + 1e-5f);
    }
    // The last two numbers are the vector from the start, not the end point, so the segment ends
    // at (-3.5, 30).
    const sEmitterShape seg = sEmitterShape::Segment(-10, 0, 6.5f, 30);
    for (int i = 0; i < 100; ++i) {
        const sVec2 p = seg.Draw();
        ASSERT_NEAR(p.y, (p.x + 10) * 30 / 6.5f, 1e-3);
    }
}

TEST_F(Particles, TheCurveGivesAlphaAndScaleAtItsThreePoints)
{
    // Sprite 20 x 20; size = 20 x scale.
    struct sCase {
        const char* mName;
        uint8_t mFlags;
        // With mMid 0 the curve runs from the second point to the third over the whole life. Rain
        // at half its life has alpha (255 + 127) / 2 = 191, or 0xBF.
        float mAlpha[3], mScale[3], mMid;
        struct sAt {
            int mAge;
            // At age 0 nothing is drawn when mMid is 0, even for rain with its first alpha of 255;
            // with a middle of 0.5 the sprite is drawn even at alpha 0.
            bool mDrawn;
            // Additive styles carry the alpha in all four bytes, plain ones only in the top byte
            // over white: 200 gives 0xC8FFFFFF.
            uint32_t mColor;
            // The heart star at half its life has scale (1 + 0.1) / 2 = 0.55, so 20 x 0.55 = 11.
            int mSize;
        } mAt[3];
    } const cases[] = {
        {"rain", PSTYLE_ADDITIVE | PSTYLE_LINEAR, {255, 255, 127}, {1, 1, 1}, 0,
         {{0, false, 0, 0}, {500, true, 0xBFBFBFBF, 20}, {1000, true, 0x7F7F7F7F, 20}}},
        {"heart star", PSTYLE_ADDITIVE | PSTYLE_LINEAR, {0, 255, 0}, {0.1f, 1, 0.1f}, 0,
         {{0, false, 0, 0}, {500, true, 0x80808080, 11}, {1000, true, 0, 2}}},
        {"plain with a middle", PSTYLE_LINEAR, {0, 200, 100}, {0.5f, 1, 2}, 0.5f,
         {{0, true, 0x00FFFFFF, 10}, {500, true, 0xC8FFFFFF, 20}, {1000, true, 0x64FFFFFF, 40}}},
    };
    for (const sCase& c : cases) {
        mStyle.mFlags = c.mFlags;
        mStyle.mAlpha0 = c.mAlpha[0], mStyle.mAlpha1 = c.mAlpha[1], mStyle.mAlpha2 = c.mAlpha[2];
        mStyle.mScale0 = c.mScale[0], mStyle.mScale1 = c.mScale[1], mStyle.mScale2 = c.mScale[2];
        mStyle.mMid = c.mMid;
        for (const auto& at : c.mAt) {
            Place(100, 100, at.mAge, 1000);
            cDrawRecorder rec;
            mSystem.Draw(0, 0, 0, 0, 1024, 768);
            ASSERT_EQ(rec.Sprites().size(), at.mDrawn ? 1u : 0u) << c.mName << " at " << at.mAge;
            if (!at.mDrawn)
                continue;
            const sDrawSprite& d = rec.Sprites()[0];
            EXPECT_EQ(d.mColor, at.mColor) << c.mName << " at " << at.mAge;
            EXPECT_EQ(d.mW, at.mSize) << c.mName << " at " << at.mAge;
            EXPECT_EQ(d.mMaterial, (c.mFlags & PSTYLE_ADDITIVE) ? 0x1F010404u : 0x1E010404u);
        }
    }
}

TEST_F(Particles, TheClipTestsTheTopLeftCornerWithItsBorderIncluded)
{
    mStyle.mFlags = PSTYLE_ADDITIVE; // no curve: the sprite's own size
    struct sCase {
        // 1034 - 10 = 1024 is on the border and drawn; 1034.1 gives 1024.1 and 9.9 gives -0.1,
        // both outside.
        float mX, mY; // the centre; the corner is 10 up and left
        bool mDrawn;
    } const cases[] = {
        {10, 10, true}, {1034, 778, true}, {9.9f, 10, false}, {10, 9.9f, false}, {1034.1f, 100, false},
    };
    for (const sCase& c : cases) {
        sParticle& p = Place(c.mX, c.mY, 100, 1000);
        // No Update runs in this test, so a particle that loses its alive flag lost it in Draw.
        p.mFlags |= PARTICLE_CLIP_DIES;
        cDrawRecorder rec;
        mSystem.Draw(0, 0, 0, 0, 1024, 768);
        EXPECT_EQ(rec.Sprites().size(), c.mDrawn ? 1u : 0u) << c.mX << "," << c.mY;
        EXPECT_EQ((p.mFlags & PARTICLE_ALIVE) != 0, c.mDrawn) << "a particle drawn outside dies";
    }
}

TEST_F(Particles, ZeroLivesAndWobblePeriodsDivideByNothing)
{
    mStyle.mFlags = PSTYLE_ADDITIVE | PSTYLE_LINEAR | PSTYLE_COSINE_PATH;
    mStyle.mWobblePeriod = 0;
    mStyle.mWobbleAmplitude = 5;
    // 25 per second x 0.04 s spawns exactly one particle in the first step, and its life of 0 must
    // be raised to at least 1.
    sParticleEmitter* e = Emit(25.0f, 0, 0);
    e->mParticleFlags = PARTICLE_ALIVE | PARTICLE_WOBBLE_X;
    mSystem.Update();
    ASSERT_EQ(mSystem.GetLiveCount(), 1);
    EXPECT_GE(mSystem.mParticles[0].mLife, 1);
    cDrawRecorder rec;
    mSystem.Draw(0, 0, 0, 0, 1024, 768);
    mSystem.Update();
    // Whichever particle holds slot 0 by now started at x 100 without velocity, so only a wobble
    // could have moved it.
    EXPECT_FLOAT_EQ(mSystem.mParticles[0].mX, 100.0f) << "no wobble without a period";
}

TEST_F(Particles, ACosinePathGoesOutAndComesBackAndAWobbleSwaysX)
{
    mStyle.mFlags = PSTYLE_LINEAR | PSTYLE_COSINE_PATH;
    sParticle& p = Place(0, 0, 0, 1000);
    p.mVX = 10;
    float far = 0;
    // Ends at age 1040, the first step past 1000. The dead particle's slot keeps its last
    // position, which is read below.
    while (p.mFlags & PARTICLE_ALIVE) {
        far = std::max(far, p.mX);
        mSystem.Update();
    }
    EXPECT_GT(far, 50.0f);
    EXPECT_LT(std::fabs(p.mX), 15.0f) << "back near its start";

    mStyle.mFlags = PSTYLE_LINEAR;
    mStyle.mWobblePeriod = 160;
    mStyle.mWobbleAmplitude = 4;
    // This is slot 0 again, so p and w are the same particle from here on.
    sParticle& w = Place(0, 0, 0, 1000);
    w.mFlags |= PARTICLE_WOBBLE_X;
    mSystem.Update(); // age 40: a quarter turn, the full amplitude
    EXPECT_NEAR(w.mX, 4.0f, 0.01f);
    EXPECT_FLOAT_EQ(w.mY, 0.0f);
}

TEST_F(Particles, AccelerationIsClampedPerAxis)
{
    sParticle& p = Place(0, 0, 0, 1000);
    p.mVX = 1, p.mVY = -1;
    // The second vector limits the size on each axis in both directions: 1 + 3 = 4 is cut to 2,
    // and -1 - 3 = -4 to -2.5.
    mSystem.Accelerate({3, -3}, {2, 2.5f});
    EXPECT_FLOAT_EQ(p.mVX, 2.0f);
    EXPECT_FLOAT_EQ(p.mVY, -2.5f);
}

TEST_F(Particles, TheShippedStylesLoadWithTheirTableValues)
{
    // The data is found by relative path, so the folder has to change before the load, and ini
    // files kept from another folder are dropped first.
    std::filesystem::current_path(QUARTER_BUILD_DIR);
    iniFreeAll();
    loadFxSprites();
    // Loading the sprites also gives the two global layers their sizes.
    EXPECT_EQ(getLayerParticles(0).mEmitters.Size(), FX_LAYER_EMITTERS);
    EXPECT_EQ(getLayerParticles(1).mParticles.Size(), FX_LAYER_PARTICLES);
    for (int i = 0; i < FX_STYLES_COUNT; ++i) {
        const sParticleStyle* s = getFxStyle(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mFlags, PSTYLE_ADDITIVE | PSTYLE_LINEAR);
        ASSERT_NE(s->mSprite, nullptr);
        EXPECT_GT(s->mSprite->mWidth, 0) << FX_STYLE_SECTIONS[i];
        EXPECT_EQ(s->mFrameSpan, 1000);
    }
    EXPECT_FLOAT_EQ(getFxStyle(FX_STYLE_RAIN)->mAlpha2, 127.0f);
    EXPECT_FLOAT_EQ(getFxStyle(FX_STYLE_MONEY_STAR1)->mScale2, 0.1f);
    EXPECT_FLOAT_EQ(getFxStyle(FX_STYLE_STATISTICS_STAR4)->mScale1, 1.0f);
    EXPECT_FLOAT_EQ(getFxStyle(FX_STYLE_STATISTICS_CUP_STAR)->mDamping, 0.99f);
    EXPECT_EQ(getFxStyle(FX_STYLE_STATISTICS_STAR1)->mWobblePeriod, 1);
    releaseFxSprites();
    EXPECT_EQ(getFxStyle(FX_STYLE_RAIN), nullptr);
    // The layers are emptied by hand so that the next test does not inherit them.
    getLayerParticles(0).Create(0, 0);
    getLayerParticles(1).Create(0, 0);
}

} // namespace
