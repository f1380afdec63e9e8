// The rain's timeline.

#include "map/rain.h"

#include <cmath>

#include "engine/snd/snd.h"
#include "framework/events.h"
#include "map/particles.h"
#include "tables/balance.h"

namespace {

constexpr const char* WEATHER_SECTION = "weather";
constexpr float RAIN_WIDTH = 1124.0f; // the screen and 100 pixels past its right edge
constexpr float RAIN_SLANT = 100.0f;

} // namespace

cRain::cRain()
{
    mVolume.Init(100, 1.0f, 1.0f, false);
}

cRain::~cRain()
{
    if (mSound)
    {
        sndStop(mSound);
        sndRelease(mSound);
        mSound = nullptr;
    }
}

// Does nothing while a rain is already running. waterTime is read as a share of the period: 0.2 of
// 60000 gives a ramp of 12000 ms, and the ending begins at 48000.
void cRain::Start(int period)
{
    if (mIsActive)
        return;
    const int ramp = static_cast<int>(std::lround(GetBalanceFloat(WEATHER_SECTION, "waterTime") * period));
    mWater.Set(ramp, 0.0f, GetBalanceFloat(WEATHER_SECTION, "rainMaxRate"), false);
    mRainTimer.Start(period, false);
    mEndingTimer.Start(period - ramp, false);
    mPuddleTimer.Start(GetBalanceInt(WEATHER_SECTION, "puddlePeriod"), false);
    mDarkness.Set(ramp, 1.0f, GetBalanceFloat(WEATHER_SECTION, "rainDarkOpacity"), false);
    mIsActive = true;

    // The duration of -1 keeps the emitter going until Stop. Drops move between -10 and -3.5
    // pixels sideways per particle step, so they drift left, and the spawn area reaches past the
    // right edge to cover that side.
    mEmitter = getLayerParticles(0).GetFreeEmitter();
    if (mEmitter)
        mEmitter->Init(RAIN_LIFE_MAX, RAIN_LIFE_MIN, -1, mWater.mValue, getFxStyle(FX_STYLE_RAIN),
                       sEmitterShape::Triangle(0.0f, 0.0f, {RAIN_WIDTH, 0.0f}, {RAIN_WIDTH, RAIN_SLANT}),
                       sEmitterShape::Segment(-10.0f, 0.0f, 6.5f, 30.0f));

    mSound = sndGet(RAIN_SOUND, 0);
    mVolume.Set(period, 1.0f, 0.0f, false);
    if (mSound)
        sndStart(mSound, 1);
}

void cRain::BeginEnding()
{
    // Read as a whole number here: a fraction gives 0 and the rain thins out at once.
    const int time = GetBalanceInt(WEATHER_SECTION, "waterTime");
    mWater.Set(time, GetBalanceFloat(WEATHER_SECTION, "rainMaxRate"), RAIN_ENDING_RATE, false);
    mDarkness.Set(time, mDarkness.mValue, 0.0f, false);
    if (mEmitter)
    {
        // The emitter compares rate times age with what it has emitted. Under a falling rate the
        // old totals would leave nothing due, so both start again from 0.
        mEmitter->mAge = 0;
        mEmitter->mEmitted = 0;
    }
    mPuddleTimer.mIsStopped = true;
}

bool cRain::Update(int dt)
{
    ++mUpdates;
    if (!mIsActive)
        return false;
    mVolume.Update(dt);
    // Has to return here, since Stop has cleared mEmitter and mSound. This is the one path that
    // gives true.
    if (mRainTimer.Update(dt))
    {
        Stop();
        return true;
    }
    if (mEndingTimer.Update(dt))
        BeginEnding();
    mWater.Update(dt);
    if (mEmitter)
        mEmitter->mRate = mWater.mValue;
    if (mSound)
        sndSetVolume(mSound, mVolume.mValue);
    mDarkness.Update(dt);
    // The rain only announces a puddle to its observers, then restarts the timer for the next one.
    if (mPuddleTimer.Update(dt))
    {
        cFxEvent event;
        event.mKind = FX_EVENT_PUDDLE;
        Notify(&event);
        mPuddleTimer.Start(mPuddleTimer.mPeriod, false);
    }
    return false;
}

void cRain::Stop()
{
    mIsActive = false;
    if (mEmitter)
        mEmitter->mActive = 0;
    mEmitter = nullptr;
    // Empties all of layer 0, so any other effect there ends with the rain.
    getLayerParticles(0).Clear();
    if (mSound)
    {
        sndStop(mSound);
        sndRelease(mSound);
        mSound = nullptr;
    }
}
