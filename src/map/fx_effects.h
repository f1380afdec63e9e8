#pragma once
// The effects the map, the level and the pop-ups start: a lightning bolt, workers' smoke, a glow
// ring, rising hearts, a coin flying along a curve, a drifting cost text and a rising amount.

#include <cstdint>

#include "engine/core/random.h"
#include "framework/animation.h"
#include "framework/valuetimer.h"
#include "map/fx.h"

class CSprite;
struct sParticleEmitter;

constexpr int FX_TEXT_MAX = 100;  // a cost text holds 99 characters and the terminator
constexpr int FX_NUMBER_MAX = 11; // "+999999999" and the terminator
constexpr int FX_NUMBER_LIMIT = 999999999;
constexpr int FX_SMOKE_LIFE_MAX = 5000;

class cFxThunder : public cFx {
public:
    // The strike's world point; the bolt runs from screen row 0 down to its world y.
    cFxThunder(int x, int y);
    void Draw(const sPoint& screen) override;
    bool Update(int dt) override;

    sPoint mTarget;
    cValueTimer mLength;
    CSprite* mSpriteA = nullptr;
    CSprite* mSpriteB = nullptr;
};

class cFxSmoke : public cFx {
public:
    cFxSmoke(int x, int y);
    ~cFxSmoke() override;
    void Draw(const sPoint& screen) override;
    // Finished with the animation, and at the latest after FX_SMOKE_LIFE_MAX ms.
    bool Update(int dt) override;

    cAnimation mAnim;
    int mAge = 0;
};

class cFxWaterRipple : public cFx {
public:
    cFxWaterRipple(int x, int y);
    void Draw(const sPoint& screen) override;
    bool Update(int dt) override;

    int mAlpha = 255;
    float mScale = 1.0f;
    CSprite* mSprite = nullptr;
};

class cFxHeartsUp : public cFx {
public:
    static constexpr int HEARTS = 4;

    cFxHeartsUp(int x, int y);
    void Draw(const sPoint& screen) override;
    bool Update(int dt) override;

    sPoint mTargets[HEARTS];
    sPoint mOrigins[HEARTS];
    CSprite* mSprite = nullptr;

    // The hearts' own generator (never the shared one); tests seed it.
    static cRandom& Random();
};

class cFxFlyingStuff : public cFx {
public:
    static constexpr float DURATION = 1500.0f;
    static constexpr float BURST_T = 0.99f;
    static constexpr float END_T = 1.4f;

    cFxFlyingStuff(int x0, int y0, int x1, int y1, int x2, int y2, CSprite* sprite);
    void Draw(const sPoint& screen) override;
    bool Update(int dt) override;

    sVec2 mP0, mP1, mP2;
    float mDuration = DURATION;
    float mT = 0.0f;
    sParticleEmitter* mEmitterA = nullptr;
    sParticleEmitter* mEmitterB = nullptr;
    bool mIsBurstDone = false;
    CSprite* mSprite = nullptr;

private:
    sVec2 At(float t) const;
    void CreateEmitters();
    void Burst(const sPoint& at);
};

class cFxFlyingCost : public cFx {
public:
    // Either text may be null; the caller places the effect afterwards.
    cFxFlyingCost(float dirX, float dirY, const char16_t* first, const char16_t* second, uint8_t isWorld, int layer);
    void Draw(const sPoint& screen) override;
    bool Update(int dt) override;

    char16_t mText1[FX_TEXT_MAX] = {};
    char16_t mText2[FX_TEXT_MAX] = {};
    sVec2 mVelocity;
    cValueTimer mAlpha;
    uint32_t mColor = 0xFFFFFFFF;
};

class cFxFlyingHeartsAmount : public cFx {
public:
    cFxFlyingHeartsAmount();
    void Draw(const sPoint& screen) override;
    bool Update(int dt) override;

    uint8_t mIsActive = 0;
    char mText[FX_NUMBER_MAX] = {};
    cAnimation mAnim;
    sVec2 mVelocity;
    cValueTimer mAlpha;
};

// Starts the rising amount at the point: "+N" above 0, else "-|N|" (so 0 shows "-0").
void InitFlyingNumber(int amount, const sPoint& point, cFxFlyingHeartsAmount* fx);
