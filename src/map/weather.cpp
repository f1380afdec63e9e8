// The weather's states and the choice of the next one.

#include "map/weather.h"

#include <cmath>

#include "engine/core/random.h"
#include "map/mapsmanager.h"

namespace {

// Bounds the redraws in Next, so a run of equal draws cannot hold it up.
constexpr int NEXT_STATE_RETRIES = 10;

} // namespace

int cWeather::DrawClearPeriod() const
{
    // With a range of 1000 to 3000 a draw of 16384 gives 2000. The division by 32768 keeps the
    // result below the maximum, unless both ends are equal.
    return mRanges.mClearMin + rndNext15() * (mRanges.mClearMax - mRanges.mClearMin) / 32768;
}

void cWeather::Init(int level, int mission)
{
    mLevel = level;
    mMission = mission;
    mRanges.mClearMin = getMissionWeatherClearPeriodMin(level, mission);
    mRanges.mClearMax = getMissionWeatherClearPeriodMax(level, mission);
    mRanges.mRainMin = getMissionWeatherRainPeriodMin(level, mission);
    mRanges.mRainMax = getMissionWeatherRainPeriodMax(level, mission);
    mState = WEATHER_CLEAR;
    mClearPeriod = DrawClearPeriod();
    if (mClearPeriod > 0)
        mClearTimer.Start(mClearPeriod, false);
    // Init can run again on the same object; the rain is then already observed and must not be
    // attached a second time.
    for (IObserver* o : mRain.mObservers)
        if (o == this)
            return;
    mRain.Attach(this);
}

void cWeather::Next(int previous)
{
    // Draws below 16384 give 0, clear, and the others 1, rain.
    int s = 2 * rndNext15() / 32768;
    for (int i = 0; i < NEXT_STATE_RETRIES && s == previous; ++i)
        s = 2 * rndNext15() / 32768;
    mState = s;
    if (s == WEATHER_CLEAR)
    {
        mClearTimer.Start(DrawClearPeriod(), false);
        return;
    }
    // Dividing by 32767 lets r reach 1, so the longest rain is possible.
    const float r = static_cast<float>(rndNext15()) / 32767.0f;
    const int range = mRanges.mRainMax - mRanges.mRainMin;
    mRain.Start(mRanges.mRainMin + static_cast<int>(std::lround(r * static_cast<float>(range))));
}

bool cWeather::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    // Only the rain's events are passed on, and the answer is false whatever the observers do.
    if (event && event->mSender == &mRain)
        Notify(event);
    return false;
}
