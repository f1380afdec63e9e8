#pragma once
// A rain: a stream of drops on the lower particle layer that ramps up to full strength, darkens
// the field, asks for puddles, plays its sound, ramps down and stops.

#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/valuetimer.h"

class CSoundDX;
struct sParticleEmitter;

constexpr const char* RAIN_SOUND = "rain";
constexpr int RAIN_LIFE_MIN = 1000;
constexpr int RAIN_LIFE_MAX = 3500;
constexpr float RAIN_ENDING_RATE = 10.0f;

class cRain : public ISubject {
public:
    cRain();
    ~cRain() override;
    cRain(const cRain&) = delete;
    cRain& operator=(const cRain&) = delete;

    // Ignored while a rain runs.
    void Start(int period);
    // True in the update in which the rain ends; nothing while inactive.
    bool Update(int dt);
    // Ends at once: the drops vanish and the sound stops.
    void Stop();
    bool IsActive() const { return mIsActive; }
    float GetDarkness() const { return mDarkness.mValue; }

    bool mIsActive = false;
    sParticleEmitter* mEmitter = nullptr;
    cTimer mRainTimer;
    cTimer mEndingTimer;
    cTimer mPuddleTimer;
    cValueTimer mWater;    // drops per second
    cValueTimer mDarkness; // alpha of the black overlay
    CSoundDX* mSound = nullptr;
    cValueTimer mVolume;
    int mUpdates = 0; // calls of Update, for the tests

private:
    void BeginEnding();
};
