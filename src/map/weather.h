#pragma once
// The level's weather: clear, or raining. The weather passes its rain's events (the puddle
// requests) on to its own observers.

#include "framework/observer.h"
#include "framework/timer.h"
#include "map/rain.h"

enum eWeatherState : int {
    WEATHER_CLEAR = 0,
    WEATHER_RAIN = 1,
};

// The mission's weather periods, ms.
struct sWeatherRanges {
    int mClearMin = 0;
    int mClearMax = 0;
    int mRainMin = 0;
    int mRainMax = 0;
};

class cWeather : public ISubject, public IObserver {
public:
    cWeather() = default;
    cWeather(const cWeather&) = delete;
    cWeather& operator=(const cWeather&) = delete;

    // Takes the mission's periods and draws the first clear one.
    void Init(int level, int mission);
    int GetState() const { return mState; }
    // Enters the state after the previous one: a different one unless eleven draws in a row
    // repeat it; a rain starts with a length from the mission's range.
    void Next(int previous);
    bool OnEvent(cEvent* event) override;

    int mState = WEATHER_CLEAR;
    int mClearPeriod = 0;
    cTimer mClearTimer; // armed with the clear period; nothing counts it down
    cRain mRain;
    int mLevel = 0;
    int mMission = 0;
    sWeatherRanges mRanges;

private:
    int DrawClearPeriod() const;
};
