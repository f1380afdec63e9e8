#pragma once
// A small particle engine: fixed pools of emitters and particles per system, particles moving in
// 40 ms steps and fading and scaling along a three-point curve of their style. The two layer
// systems (0 under the HUD, 1 over it) and the ten effect styles of data/fx/fx.ini live for the
// whole program.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/datavector.h"

class CSprite;
class cParticleSystem;

constexpr const char* FX_STYLES_FILE = "data/fx/fx.ini";
constexpr int PARTICLE_STEP_MS = 40;
constexpr int FX_LAYER_EMITTERS = 100;
constexpr int FX_LAYER_PARTICLES = 1000;
constexpr float FX_CLIP_RIGHT = 1024.0f;
constexpr float FX_CLIP_BOTTOM = 768.0f;

// Style flags.
constexpr uint8_t PSTYLE_ADDITIVE = 1;
constexpr uint8_t PSTYLE_LINEAR = 2;      // curve parameter age / life
constexpr uint8_t PSTYLE_SINE_BUMP = 4;   // curve parameter up to 1 at half life and back
constexpr uint8_t PSTYLE_COSINE_PATH = 8; // the particle goes out and comes back
constexpr uint8_t PSTYLE_CURVES = 0x1E;

// Particle flags.
constexpr uint8_t PARTICLE_ALIVE = 1;
constexpr uint8_t PARTICLE_CLIP_DIES = 2;
constexpr uint8_t PARTICLE_WOBBLE_X = 4;
constexpr uint8_t PARTICLE_WOBBLE_Y = 16;

struct sParticleStyle {
    uint8_t mFlags = 0;
    float mScale0 = 1.0f, mScale1 = 1.0f, mScale2 = 1.0f;
    float mAlpha0 = 1.0f, mAlpha1 = 1.0f, mAlpha2 = 1.0f;
    float mMid = 0.0f;
    CSprite* mSprite = nullptr;
    float mDamping = 1.0f;
    int mWobblePeriod = 0;
    float mWobbleAmplitude = 0.0f;
    int mFrameSpan = 1000;
};

struct sParticle {
    uint8_t mFlags = 0;
    sParticleStyle* mStyle = nullptr;
    float mX = 0.0f, mY = 0.0f;
    float mVX = 0.0f, mVY = 0.0f;
    int mAge = 0;
    int mLife = 0;
};

enum eEmitterShape : int {
    SHAPE_POINT = 0,
    SHAPE_SEGMENT = 1,
    SHAPE_BOX = 2,
    SHAPE_TRIANGLE = 3,
    SHAPE_PARALLELOGRAM = 4,
    SHAPE_RING = 5,
};

struct sEmitterShape {
    int mType = SHAPE_POINT;
    float x = 0, y = 0, c = 0, d = 0, e1x = 0, e1y = 0, e2x = 0, e2y = 0, r1 = 0, r2 = 0;

    static sEmitterShape Point(float x, float y);
    // From (x, y) along (dx, dy).
    static sEmitterShape Segment(float x, float y, float dx, float dy);
    static sEmitterShape Box(float x1, float y1, float x2, float y2);
    static sEmitterShape Triangle(float x, float y, const sVec2& e1, const sVec2& e2);
    static sEmitterShape Parallelogram(float x, float y, const sVec2& e1, const sVec2& e2);
    // Radius from rFrom to rTo; vertical scale flattens (0: a line) or stretches the ring.
    static sEmitterShape Ring(float x, float y, float rFrom, float rTo, float verticalScale);

    // A point drawn from the shape with the game's generator.
    sVec2 Draw() const;
    void SetCentre(const sVec2& p)
    {
        x = p.x;
        y = p.y;
    }
};

struct sParticleEmitter {
    uint8_t mActive = 0;
    int mDuration = 0; // negative: for ever
    int mAge = 0;
    float mRate = 0.0f; // particles per second
    sEmitterShape mSpawn;
    sEmitterShape mVelocity;
    int mLifeMin = 0;
    int mLifeRange = 0;
    uint8_t mParticleFlags = PARTICLE_ALIVE;
    sParticleStyle* mStyle = nullptr;
    int mEmitted = 0;
    cParticleSystem* mSystem = nullptr;

    void Init(int lifeMax, int lifeMin, int duration, float rate, sParticleStyle* style, const sEmitterShape& spawn,
              const sEmitterShape& velocity);
    // Takes the source's settings (and style, unless one is given), starting afresh.
    void Copy(sParticleStyle* style, const sParticleEmitter& source);
    void Step();
};

class cParticleSystem {
public:
    cParticleSystem() = default;
    cParticleSystem(const cParticleSystem&) = delete;
    cParticleSystem& operator=(const cParticleSystem&) = delete;

    void Create(int emitters, int particles);
    void Clear();
    // The first idle emitter; when every one is busy, emitter 0 (to be overwritten).
    sParticleEmitter* GetFreeEmitter();
    // One 40 ms step of particle time, whatever the caller's dt.
    void Update(int dt = PARTICLE_STEP_MS);
    void Draw(short offsetX, short offsetY, float x1, float y1, float x2, float y2);
    // Adds the acceleration to every live particle and keeps each axis within its limit.
    void Accelerate(const sVec2& acceleration, const sVec2& limit);
    // The first dead particle, or null.
    sParticle* GetFreeParticle();
    int GetLiveCount() const;

    cDataVector<sParticle> mParticles;
    cDataVector<sParticleEmitter> mEmitters;
    int mUpdates = 0; // calls of Update, for the tests

private:
    void StepParticle(sParticle& p);
    void DrawParticle(sParticle& p, short ox, short oy, float x1, float y1, float x2, float y2);
};

inline void accelerateParticles(cParticleSystem& system, const sVec2& acceleration, const sVec2& limit)
{
    system.Accelerate(acceleration, limit);
}

// x * r / 32768 with r the 15 bits of one step of the game's generator: [0, x).
float particleRandom(float x);

// The effect styles of data/fx/fx.ini, in file order.
enum eFxStyle : int {
    FX_STYLE_RAIN,
    FX_STYLE_HEART_STAR1,
    FX_STYLE_HEART_STAR2,
    FX_STYLE_MONEY_STAR1,
    FX_STYLE_MONEY_STAR2,
    FX_STYLE_STATISTICS_STAR1,
    FX_STYLE_STATISTICS_STAR2,
    FX_STYLE_STATISTICS_STAR3,
    FX_STYLE_STATISTICS_STAR4,
    FX_STYLE_STATISTICS_CUP_STAR,
    FX_STYLES_COUNT
};

extern const char* const FX_STYLE_SECTIONS[FX_STYLES_COUNT];

// Loads the sprite (set to 1000 frames in one row block), flags additive and linear, every scale
// and alpha 1, frame span 1000, and the given values.
void initParticleStyle(const char* spriteName, sParticleStyle* style, float damping, int wobblePeriod,
                       float wobbleAmplitude, float mid);
// Creates both layer systems and the ten styles.
void loadFxSprites(const char* file = FX_STYLES_FILE);
void releaseFxSprites();
// Null before loadFxSprites or for an index out of range.
sParticleStyle* getFxStyle(int index);

// The program's system of layer 0 or 1 (any other layer gives layer 0).
cParticleSystem& getLayerParticles(int layer);
