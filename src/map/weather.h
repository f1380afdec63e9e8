#pragma once
// The level's weather: clear, or raining with a rain that darkens the field.

#include "framework/observer.h"

enum eWeatherState : int {
    WEATHER_CLEAR = 0,
    WEATHER_RAIN = 1,
};

class cRain : public ISubject {
public:
    bool IsActive() const { return mIsActive; }
    // Starts a rain of the period in ms.
    void Start(int period);
    // True in the update in which the rain ends; nothing while inactive.
    bool Update(int dt);
    float GetDarkness() const { return mDarkness; }
    // Ends an active rain at once.
    void Stop();

    bool mIsActive = false;
    float mDarkness = 0.0f;
    int mUpdates = 0; // calls of Update, for the tests
};

class cWeather : public ISubject, public IObserver {
public:
    void Init(int level, int mission);
    int GetState() const { return mState; }
    // Chooses the state after the previous one; a clear sky stays clear.
    void Next(int previous);
    bool OnEvent(cEvent* event) override;

    int mState = WEATHER_CLEAR;
    cRain mRain;
};
