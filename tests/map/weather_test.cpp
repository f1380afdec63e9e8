// The weather: the rain's timeline and its events, the next state from the game's generator, the
// darkening the map draws, and the puddles' fades and pool.

#include "map/fx_fixtures.h"

#include "framework/mapevents.h"
#include "map/decor.h"
#include "map/map.h"
#include "map/particles.h"
#include "map/road.h"
#include "map/weather.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"

#include <gtest/gtest.h>

namespace {

// Gives the rain a particle layer 0 to drop into and readies the data all puddles share. The layer
// is reached through a global call and outlives a test, so TearDown empties it again.
class Weather : public FxTest {
protected:
    void SetUp() override
    {
        FxTest::SetUp();
        getLayerParticles(0).Create(4, 100);
        cPuddle::InitStatics();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the layer is emptied before the base fixture ends.
        getLayerParticles(0).Create(0, 0);
        FxTest::TearDown();
    }
};

TEST_F(Weather, ARainRampsUpEndsAtOnceAndStops)
{
    // waterTime 0.25 (0 when read whole), rainMaxRate 150, rainDarkOpacity 90.
    cRain rain;
    rain.Start(20000);
    ASSERT_NE(rain.mEmitter, nullptr);
    EXPECT_EQ(rain.mEmitter->mDuration, -1);
    EXPECT_EQ(rain.mEmitter->mSpawn.mType, SHAPE_TRIANGLE);
    // A quarter of 20000 ms is 5000 ms. Over the first 5000 ms the rate climbs from 0 to 150 and
    // the darkness from 1 to 90, so halfway, at 2500 ms, they are 75 and 1 + 89 / 2 = 45.5. When
    // 5000 ms remain, at 15000, both drop in a single step, to 10 and 0, with no ramp down.
    struct sMark {
        int mMs;
        float mRate, mDark;
    } const marks[] = {
        {2500, 75, 45.5f}, {5000, 150, 90}, {14975, 150, 90}, {15000, 10, 0}, {19975, 10, 0},
    };
    int ms = 0;
    // The clock runs on from mark to mark, so the rain is stepped once through its whole life and
    // no step before 20000 ms may report the end.
    for (const sMark& m : marks) {
        for (; ms < m.mMs; ms += 25)
            ASSERT_FALSE(rain.Update(25)) << ms;
        EXPECT_NEAR(rain.mWater.mValue, m.mRate, 0.05f) << m.mMs;
        EXPECT_NEAR(rain.mEmitter->mRate, m.mRate, 0.05f) << m.mMs;
        EXPECT_NEAR(rain.GetDarkness(), m.mDark, 0.05f) << m.mMs;
    }
    EXPECT_TRUE(rain.mPuddleTimer.mIsStopped) << "no puddles while it ends";
    EXPECT_TRUE(rain.Update(25)) << "stops at 20000 ms";
    EXPECT_FALSE(rain.IsActive());
    EXPECT_EQ(rain.mEmitter, nullptr);
    EXPECT_EQ(getLayerParticles(0).GetLiveCount(), 0) << "the drops vanish with it";
    // The end is reported by one step only; a rain that is over returns false again.
    EXPECT_FALSE(rain.Update(25));
}

TEST_F(Weather, ARainStartedDuringARainChangesNothing)
{
    cRain rain;
    rain.Start(20000);
    for (int ms = 0; ms < 1000; ms += 25)
        rain.Update(25);
    const sParticleEmitter* emitter = rain.mEmitter;
    const float water = rain.mWater.mValue;
    // The shorter second start must leave the period, the elapsed time, the water and the emitter
    // of the running rain as they were. A restart would show as a period of 5000 or an elapsed
    // time of 0.
    rain.Start(5000);
    EXPECT_EQ(rain.mRainTimer.mPeriod, 20000);
    EXPECT_EQ(rain.mRainTimer.mElapsed, 1000);
    EXPECT_FLOAT_EQ(rain.mWater.mValue, water);
    EXPECT_EQ(rain.mEmitter, emitter);
}

TEST_F(Weather, ThePuddleRequestsOfTheRainComeThroughTheWeather)
{
    cWeather weather;
    weather.Init(0, 0);
    cEventRecorder seen;
    weather.Attach(&seen);
    weather.mRain.Start(20000);
    // 180 steps of 25 ms reach 4500 ms, so the requests fall at 1500, 3000 and 4500 ms. The rain
    // is stepped directly, yet the recorder attached to the weather hears it.
    for (int ms = 0; ms < 4500; ms += 25)
        weather.mRain.Update(25);
    const std::vector<int> kinds = seen.Kinds(sRecordedEvent::FX);
    EXPECT_EQ(kinds, (std::vector<int>{FX_EVENT_PUDDLE, FX_EVENT_PUDDLE, FX_EVENT_PUDDLE})) << "every 1500 ms";
    EXPECT_EQ(seen.Last().mSender, &weather);
    // The recorder is declared after the weather and so is destroyed first; it has to be detached
    // while both still exist.
    weather.Detach(&seen);
}

TEST_F(Weather, TheNextStateFollowsTheGenerator)
{
    // A draw picks state draw * 2 / 32768: 2125 gives 0 and 18467 gives 1. A draw equal to the
    // previous state is repeated, but not without limit, which is how rain can follow rain in the
    // last case. The clear length is cut to a whole number (2356.57 becomes 2356), while the rain
    // length is rounded.
    struct sCase {
        uint32_t mSeed;
        int mPrevious;
        int mState;
        int mPeriod; // of the clear timer, or of the rain
    } const cases[] = {
        {100007, 1, WEATHER_CLEAR, 3356}, // 31707 (1) is the previous: 2125 (0); clear 1000 + 19305 * 4000 / 32768
        {1, 0, WEATHER_RAIN, 23866},       // 41 (0), 18467 (1); rain 20000 + round(6334 / 32767 * 20000)
        {5587, 1, WEATHER_RAIN, 27352},    // eleven draws of 1 in a row: rain again, 12045 for its length
    };
    for (const sCase& c : cases) {
        cWeather weather;
        // Shortest and longest clear time, then shortest and longest rain, in ms.
        weather.mRanges = {1000, 5000, 20000, 40000};
        // Seeded right before Next, since the expected numbers hold only if its first draw is the
        // first of the seed.
        rndSetSeed(c.mSeed);
        weather.Next(c.mPrevious);
        EXPECT_EQ(weather.GetState(), c.mState) << c.mSeed;
        if (c.mState == WEATHER_CLEAR) {
            EXPECT_EQ(weather.mClearTimer.mPeriod, c.mPeriod) << c.mSeed;
            EXPECT_FALSE(weather.mRain.IsActive());
        } else {
            EXPECT_TRUE(weather.mRain.IsActive());
            EXPECT_EQ(weather.mRain.mRainTimer.mPeriod, c.mPeriod) << c.mSeed;
            weather.mRain.Stop();
        }
    }
}

TEST_F(Weather, TheMapTellsTheRainsEndAndItsDarkeningNeverDrawsAlphaZero)
{
    cMap map({0, 0}, {1024, 768});
    auto* decor = new cDecor;
    map.SetDecor(decor);
    decor->AddDecor({500, 400}, nullptr, 0, 0, "Decor1", 0); // the draw list is never empty
    map.SetRoad(new cRoad);
    map.mFx = new tFxList;
    map.mWeather.mRanges = {1000, 5000, 20000, 40000};
    cEventRecorder seen;
    map.Attach(&seen);
    // State and rain are set by hand, not through Next, which fixes the length at 1000 ms whatever
    // the generator gives.
    map.mWeather.mState = WEATHER_RAIN;
    map.mWeather.mRain.Start(1000);
    {
        cDrawRecorder rec;
        map.Draw();
        ASSERT_FALSE(rec.Fills().empty());
        EXPECT_EQ(rec.Fills().back().mColor, 0x01000000u) << "darkness 1 at the start";
    }
    map.mWeather.mRain.mDarkness.mValue = 0.0f;
    {
        cDrawRecorder rec;
        map.Draw();
        ASSERT_FALSE(rec.Fills().empty());
        // The top byte of the colour is the alpha. It stays at 1 even with the darkness forced to
        // 0.
        EXPECT_EQ(rec.Fills().back().mColor >> 24, 1u);
    }
    int ms = 0;
    // The count grows after each update, so an event sent in the 40th update leaves ms at 40 * 25
    // = 1000. The 5000 limit ends the loop if no event comes.
    for (; ms < 5000 && seen.Kinds().empty(); ms += 25)
        map.Update(25);
    EXPECT_EQ(ms, 1000);
    EXPECT_EQ(seen.Kinds(), (std::vector<int>{MAP_EVENT_RAIN_FINISHED}));
    map.Detach(&seen);
    // The generator is not seeded here, so the test allows for another rain having begun after the
    // first.
    if (map.mWeather.mRain.IsActive())
        map.mWeather.mRain.Stop();
}

TEST_F(Weather, APuddleFadesInLivesFadesOutAndGoesBackToItsPool)
{
    cDecor decor;
    EXPECT_EQ(decor.FreePuddles(), PUDDLE_POOL_SIZE);
    decor.AddPuddle({300, 200});
    ASSERT_EQ(decor.GetPuddles().size(), 1u);
    cPuddle* p = decor.GetPuddles()[0];
    EXPECT_EQ(p->mPos, (sPoint{300, 200}));
    EXPECT_EQ(decor.FreePuddles(), PUDDLE_POOL_SIZE - 1);
    const int life = p->mLife.mPeriod;
    EXPECT_GE(life, 9600);
    EXPECT_LE(life, 14400);
    EXPECT_EQ(p->mAnim.mStyle, PUDDLE_STYLE);
    const struct {
        // The fade runs between 1 and 254 over 1000 ms, so 500 ms into it the alpha is 1 + 253 / 2
        // = 127.5. The fade in counts as part of the life, the fade out comes on top of it. A life
        // that is no multiple of 25 does no harm: with 9610, both the puddle and this loop pass it
        // at 9625, and the later marks shift by the same 15 ms.
        int mMs;
        float mAlpha;
    } marks[] = {{500, 127.5f}, {1000, 254}, {life, 254}, {life + 500, 127.5f}, {life + 975, 7.35f}};
    int ms = 0;
    for (const auto& m : marks) {
        for (; ms < m.mMs; ms += 25)
            decor.Update(25);
        // Checked before p is read, because p may be used only while the decor still lists the
        // puddle.
        ASSERT_EQ(decor.GetPuddles().size(), 1u) << ms;
        EXPECT_NEAR(p->mAlpha.mValue, m.mAlpha, 0.5f) << m.mMs;
    }
    decor.Update(25);
    EXPECT_TRUE(decor.GetPuddles().empty()) << "gone puddleAppearTime after its life";
    EXPECT_EQ(decor.FreePuddles(), PUDDLE_POOL_SIZE);
}

TEST_F(Weather, APuddleShorterThanItsFadeFadesOutFrom254)
{
    cDecor decor;
    decor.AddPuddle({0, 0});
    cPuddle* p = decor.GetPuddles()[0];
    p->mLife.mPeriod = 400;
    for (int ms = 0; ms < 400; ms += 25)
        decor.Update(25);
    // At 400 ms the fade in has only come to about 1 + 253 * 0.4 = 102. The fade out still starts
    // from 254 and takes its full 1000 ms, so the puddle is gone at 1400 ms.
    EXPECT_FLOAT_EQ(p->mAlpha.mValue, 254.0f);
    EXPECT_FLOAT_EQ(p->mAlpha.mTo, 1.0f);
    int ms = 400;
    while (!decor.GetPuddles().empty())
        decor.Update(25), ms += 25;
    EXPECT_EQ(ms, 1400);
}

TEST_F(Weather, PuddlesPastThePoolAreMadeAndDeletedWithReports)
{
    cReportCapture reports;
    {
        cDecor decor;
        // One puddle more than the pool holds: the last is still added to the decor, but from
        // outside the pool and with a report.
        for (int i = 0; i <= PUDDLE_POOL_SIZE; ++i)
            decor.AddPuddle({i, i});
        EXPECT_EQ(reports.Count("n < POOL_SIZE - 1"), 1u);
        EXPECT_EQ(decor.GetPuddles().size(), size_t(PUDDLE_POOL_SIZE + 1));
        // Longer than any puddle can last: at most 14400 ms of life and 1000 ms of fading.
        for (int ms = 0; ms < 20000; ms += 25)
            decor.Update(25);
        EXPECT_TRUE(decor.GetPuddles().empty());
        EXPECT_EQ(reports.Count("n < POOL_SIZE"), 1u) << "the one from outside";
        EXPECT_EQ(decor.FreePuddles(), PUDDLE_POOL_SIZE);
        decor.AddPuddle({1, 1});
    } // a live puddle goes back to the pool with the decor
    EXPECT_EQ(reports.Count("n < POOL_SIZE"), 1u);
}

} // namespace
