#pragma once
// The heart trails: up to ten hearts flying along a curve from a point to the hearts bar, each
// trailing fading copies of itself and sparkles of their own particle system.

#include <cstdint>

#include "engine/core/vec2.h"

class cParticleSystem;
class CSprite;
struct sParticleEmitter;

constexpr int FLYING_TRAILS_MAX = 10;
constexpr int FLYING_TRAIL_TAIL_MAX = 5;
constexpr const char* FLYING_TRAIL_SOUND = "minus";

struct sFlyingTrail {
    int mActive = 0;
    sPoint mPos;
    sVec2 mP0, mP1, mP2;
    float mDuration = 1000.0f;
    uint8_t mIsSoundPlayed = 0;
    sParticleEmitter* mEmitterA = nullptr;
    sParticleEmitter* mEmitterB = nullptr;
    float mT = 0.0f;
    sPoint mTail[FLYING_TRAIL_TAIL_MAX];
    int mTailCount = FLYING_TRAIL_TAIL_MAX;
};

// Starts the first idle slot (none: nothing); the tail keeps at most five copies. The slot's
// index, or -1.
int startFlyingTrail(int tailCount, int x0, int y0, int x1, int y1);
void updateFlyingTrails(int dt);
void drawFlyingTrails();
void resetFlyingTrails();
// Takes the heart sprite for the trails and creates their particle system.
void initHeartParticles();

sFlyingTrail& getFlyingTrail(int slot);
cParticleSystem& getTrailParticles();
