#pragma once
// Star bursts over the statistics window of a won level: one program-wide particle system, a list
// of launch points and a burst timer. The window starts, enables, advances, draws and stops it.

#include <memory>

#include "engine/core/vec2.h"
#include "framework/fixedvector.h"
#include "framework/timer.h"

class cParticleSystem;

constexpr int FIREWORKS_EMITTERS = 20;
constexpr int FIREWORKS_PARTICLES = 500;
constexpr int FIREWORKS_POINTS = 10; // holds 9
constexpr int FIREWORKS_START_POINTS = 4;
constexpr int FIREWORKS_STYLES = 4;
constexpr int FIREWORKS_REDRAWS = 100;

class cFireworks {
public:
    cFireworks();
    ~cFireworks();
    cFireworks(const cFireworks&) = delete;
    cFireworks& operator=(const cFireworks&) = delete;

    // A new particle system; the points are appended to the launch list.
    void Start(const sPoint* points, int count = FIREWORKS_START_POINTS);
    void Enable() { mEnabled = true; }
    void Update(int dt);
    void Draw();
    void Stop();
    // 500..1499 ms.
    static int NextDelay();
    // Returns the number of emitters the burst got (at most four).
    int Burst(const sPoint& point, bool big);

    cParticleSystem* System() const { return mSystem.get(); }
    const cFixedVector<sPoint, FIREWORKS_POINTS>& Points() const { return mPoints; }
    const cTimer& Timer() const { return mTimer; }
    bool IsEnabled() const { return mEnabled; }
    int LastPoint() const { return mLast; }
    int Bursts() const { return mBursts; }

private:
    // The launch point of the next burst, not the last one's while there is another.
    int PickPoint();

    std::unique_ptr<cParticleSystem> mSystem;
    cFixedVector<sPoint, FIREWORKS_POINTS> mPoints;
    int mLast = 0;
    cTimer mTimer;
    bool mEnabled = false;
    int mBursts = 0;
};

// The program's fireworks.
cFireworks& GetFireworks();

void FireworksStart(const sPoint* points);
void FireworksEnable();
void FireworksUpdate(int dt);
void FireworksDraw();
void FireworksStop();
int FireworksNextDelay();
void FireworksBurst(const sPoint& point, bool big);
