// The weather: a level starts clear and only the map's lightning starts a rain.

#include "map/weather.h"

bool cRain::Update(int)
{
    ++mUpdates;
    return false;
}

void cRain::Start(int)
{
    mIsActive = true;
}

void cRain::Stop()
{
    mIsActive = false;
    mDarkness = 0.0f;
}

void cWeather::Init(int, int)
{
    mState = WEATHER_CLEAR;
}

void cWeather::Next(int)
{
    mState = WEATHER_CLEAR;
}

bool cWeather::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    if (event && event->mSender == &mRain)
        Notify(event);
    return false;
}
