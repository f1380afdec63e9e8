/*
 * Launches star bursts at random moments from a list of points and moves and draws their
 * particles. Start builds the particle system, adds the points and arms a one-shot timer, but
 * nothing moves or shows until Enable. Each Update then advances the particles and, when the timer
 * fires, picks a point, shifts it a little, bursts there and arms the timer again. Stop clears
 * particles and points and disables it all, so another show needs both Start and Enable. The free
 * functions at the end forward to one shared instance.
 */
#include "level/fireworks.h"

#include "engine/core/random.h"
#include "map/particles.h"

namespace {

constexpr int kDelayMin = 500;
constexpr int kDelayRange = 1000;
// Points 0 and 1 of the list get the big burst, later ones the small.
constexpr int kBigPoints = 2;
constexpr int kSpreadX = 40;
constexpr int kSpreadY = 30;
const sVec2 kGravity{0.0f, 0.15f};
const sVec2 kSpeedLimit{2.0f, 5.0f};

// What one burst's emitters are made from.
struct sBurstLook {
    int mParticleLifeMax;
    int mParticleLifeMin;
    int mDuration;
    float mRate;
    float mRange[5];
};

// The emitter's life goes to its particles (they outlive the half-second burst); the ranges are
// the velocity box's left, top, right and bottom offsets and an upward kick added to both.
constexpr sBurstLook kBig{8000, 6000, 500, 70.0f, {-2.0f, -3.0f, -2.0f, 3.0f, -2.0f}};
constexpr sBurstLook kSmall{4000, 2000, 500, 50.0f, {-3.0f, -2.0f, -1.0f, 2.0f, -1.0f}};

constexpr int kStarStyles[FIREWORKS_STYLES] = {FX_STYLE_STATISTICS_STAR1, FX_STYLE_STATISTICS_STAR2,
                                               FX_STYLE_STATISTICS_STAR3, FX_STYLE_STATISTICS_STAR4};

// Maps a 15-bit draw to 0..n-1: for n = 40 a draw of 16384 gives 20 and the highest gives 39.
int scaled15(int n) { return n * rndNext15() / 32768; }

} // namespace

cFireworks::cFireworks() = default;
cFireworks::~cFireworks() = default;

void cFireworks::Start(const sPoint* points, int count)
{
    // One system at a time: a new start replaces the last one's.
    mSystem = std::make_unique<cParticleSystem>();
    mSystem->Create(FIREWORKS_EMITTERS, FIREWORKS_PARTICLES);
    for (int i = 0; points && i < count; ++i)
        mPoints.PushBack(points[i]);
    mTimer.mPeriod = NextDelay();
    mTimer.mElapsed = 0;
    mTimer.mIsFired = false;
    mTimer.mIsLoop = false;
    mTimer.mIsStopped = false;
}

int cFireworks::NextDelay() { return kDelayMin + scaled15(kDelayRange); }

void cFireworks::Update(int dt)
{
    if (!mEnabled || !mSystem)
        return;
    mSystem->Update(dt);
    accelerateParticles(*mSystem, kGravity, kSpeedLimit);
    // With no points it returns here, before PickPoint could yield an index into an empty list.
    if (!mTimer.Update(dt) || mPoints.Size() == 0)
        return;
    const int g = PickPoint();
    const sPoint& at = mPoints[static_cast<size_t>(g)];
    const int dx = scaled15(kSpreadX);
    const int dy = scaled15(kSpreadY);
    Burst({at.x + dx, at.y + dy}, g < kBigPoints);
    // The timer does not loop, so it is rewound by hand, each time with a fresh random delay.
    mTimer.mPeriod = NextDelay();
    mTimer.mElapsed = 0;
    mTimer.mIsFired = false;
    mTimer.mIsStopped = false;
}

int cFireworks::PickPoint()
{
    // Redraws while the point repeats. The limit on draws ends the loop when there is a single
    // point, which can only repeat. As mLast starts at 0, the first burst tends to avoid point 0.
    int g = scaled15(mPoints.Size());
    for (int draws = 1; g == mLast && draws < FIREWORKS_REDRAWS; ++draws)
        g = scaled15(mPoints.Size());
    mLast = g;
    return g;
}

int cFireworks::Burst(const sPoint& point, bool big)
{
    if (!mSystem)
        return 0;
    ++mBursts;
    const sBurstLook& look = big ? kBig : kSmall;
    const float x = static_cast<float>(point.x), y = static_cast<float>(point.y);
    const float* r = look.mRange;
    sParticleEmitter model;
    // For the big look the velocity box runs from -2 to 2 across and from -3 - 2 = -5 to 3 - 2 = 1
    // down, so most stars rise first.
    model.Init(look.mParticleLifeMax, look.mParticleLifeMin, look.mDuration, look.mRate,
               getFxStyle(kStarStyles[0]), sEmitterShape::Box(x, y, x, y),
               sEmitterShape::Box(r[0], r[1] + r[4], -r[2], r[3] + r[4]));
    int got = 0;
    for (int style : kStarStyles) {
        // The pool hands out emitter 0 when all are busy: a burst takes only idle ones.
        sParticleEmitter* e = mSystem->GetFreeEmitter();
        if (!e || e->mActive)
            break;
        e->Copy(getFxStyle(style), model);
        e->mSystem = mSystem.get();
        ++got;
    }
    return got;
}

void cFireworks::Draw()
{
    if (mEnabled && mSystem)
        mSystem->Draw(0, 0, 0.0f, 0.0f, FX_CLIP_RIGHT, FX_CLIP_BOTTOM);
}

void cFireworks::Stop()
{
    // The system is emptied but kept; the next Start replaces it.
    if (mSystem)
        mSystem->Clear();
    mPoints.Clear();
    mEnabled = false;
}

cFireworks& GetFireworks()
{
    static cFireworks fireworks;
    return fireworks;
}

void FireworksStart(const sPoint* points) { GetFireworks().Start(points); }
void FireworksEnable() { GetFireworks().Enable(); }
void FireworksUpdate(int dt) { GetFireworks().Update(dt); }
void FireworksDraw() { GetFireworks().Draw(); }
void FireworksStop() { GetFireworks().Stop(); }
int FireworksNextDelay() { return cFireworks::NextDelay(); }
void FireworksBurst(const sPoint& point, bool big) { GetFireworks().Burst(point, big); }
