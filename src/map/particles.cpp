// The particle engine and the effect styles.

#include "map/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/trig.h"

namespace {

constexpr uint32_t PARTICLE_MODE_NORMAL = 0x1E010404;
constexpr uint32_t PARTICLE_MODE_ADDITIVE = 0x1F010404;
constexpr int STYLE_SPRITE_FRAMES = 1000;
// Past this the emitter's counters are folded back so they stay small.
constexpr int EMITTER_AGE_FOLD = 600000;

int sinAt(int index) { return gb_SinTable[index & TRIG_MASK]; }

int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

// The total due since age 0, not the share of one step: 25 a second gives 1 at 40 ms and 25 at
// 1000 ms.
int emittedBy(float rate, int age) { return roundToInt(rate * static_cast<float>(age) / 1000.0f); }

// The 15 bits of one step of the game's generator.
int nextBits() { return static_cast<int>((rndStep() >> 16) & 0x7FFF); }

} // namespace

float particleRandom(float x)
{
    return x * static_cast<float>(nextBits()) / 32768.0f;
}

sEmitterShape sEmitterShape::Point(float x, float y)
{
    sEmitterShape s;
    s.mType = SHAPE_POINT;
    s.x = x;
    s.y = y;
    return s;
}

sEmitterShape sEmitterShape::Segment(float x, float y, float dx, float dy)
{
    sEmitterShape s = Point(x, y);
    s.mType = SHAPE_SEGMENT;
    s.c = dx;
    s.d = dy;
    return s;
}

sEmitterShape sEmitterShape::Box(float x1, float y1, float x2, float y2)
{
    // Here c and d hold the opposite corner, not a displacement as in a segment, so Draw subtracts
    // x and y from them.
    sEmitterShape s = Segment(x1, y1, x2, y2);
    s.mType = SHAPE_BOX;
    return s;
}

sEmitterShape sEmitterShape::Triangle(float x, float y, const sVec2& e1, const sVec2& e2)
{
    sEmitterShape s = Point(x, y);
    s.mType = SHAPE_TRIANGLE;
    s.e1x = e1.x;
    s.e1y = e1.y;
    s.e2x = e2.x;
    s.e2y = e2.y;
    return s;
}

sEmitterShape sEmitterShape::Parallelogram(float x, float y, const sVec2& e1, const sVec2& e2)
{
    sEmitterShape s = Triangle(x, y, e1, e2);
    s.mType = SHAPE_PARALLELOGRAM;
    return s;
}

sEmitterShape sEmitterShape::Ring(float x, float y, float rFrom, float rTo, float verticalScale)
{
    sEmitterShape s = Point(x, y);
    s.mType = SHAPE_RING;
    // The ring starts at r2 and ends at r1, and e1y, an edge component in other shapes, carries
    // the vertical scale.
    s.r2 = rFrom;
    s.r1 = rTo;
    s.e1y = verticalScale;
    return s;
}

sVec2 sEmitterShape::Draw() const
{
    switch (mType)
    {
    case SHAPE_POINT:
        return {x, y};
    case SHAPE_SEGMENT: {
        const float r = particleRandom(1.0f);
        return {x + c * r, y + d * r};
    }
    case SHAPE_BOX: {
        const float rx = particleRandom(1.0f);
        const float ry = particleRandom(1.0f);
        return {x + rx * (c - x), y + ry * (d - y)};
    }
    case SHAPE_TRIANGLE: {
        float r1v = particleRandom(1.0f);
        float r2v = particleRandom(1.0f);
        // A pair summing to 1 or more lies in the far half of the parallelogram, so it is mirrored
        // back into the triangle: (0.8, 0.6) becomes (0.2, 0.4).
        if (r1v + r2v >= 1.0f)
        {
            r1v = 1.0f - r1v;
            r2v = 1.0f - r2v;
        }
        return {x + r1v * e1x + r2v * e2x, y + r1v * e1y + r2v * e2y};
    }
    case SHAPE_PARALLELOGRAM: {
        const float a = particleRandom(1.0f);
        const float b = particleRandom(1.0f);
        return {x + b * e1x + a * e2x, y + b * e1y + a * e2y};
    }
    case SHAPE_RING: {
        const float dx = particleRandom(1.0f) - 0.5f;
        const float dy = particleRandom(1.0f) - 0.5f;
        sVec2 dir{dx, dy};
        vecSetLength(dir, 1.0f);
        // Equal radii take no third random number, so such a ring moves the generator on by one
        // step less.
        const float radius = r1 == r2 ? r1 : r2 + particleRandom(1.0f) * (r1 - r2);
        return {x + dir.x * radius, y + dir.y * radius * e1y};
    }
    default:
        return {0.0f, 0.0f};
    }
}

void sParticleEmitter::Init(int lifeMax, int lifeMin, int duration, float rate, sParticleStyle* style,
                            const sEmitterShape& spawn, const sEmitterShape& velocity)
{
    mActive = 1;
    // Init leaves only the alive flag, so wobble or clip flags have to be set after it. mSystem is
    // not touched either; it comes from cParticleSystem::Create.
    mParticleFlags = PARTICLE_ALIVE;
    mAge = 0;
    mEmitted = 0;
    mDuration = duration;
    mRate = rate;
    mStyle = style;
    mLifeMin = lifeMin;
    // Step adds a random part of this range to the minimum and never reaches the maximum: 200 to
    // 300 gives lives of 200 to 299 ms.
    mLifeRange = lifeMax - lifeMin;
    mSpawn = spawn;
    mVelocity = velocity;
}

// mSystem is left alone, so the copy spawns into its own pool even when the source belongs to
// another system or to none.
void sParticleEmitter::Copy(sParticleStyle* style, const sParticleEmitter& source)
{
    mActive = source.mActive;
    mDuration = source.mDuration;
    mRate = source.mRate;
    mParticleFlags = source.mParticleFlags;
    mStyle = style ? style : source.mStyle;
    mSpawn = source.mSpawn;
    mVelocity = source.mVelocity;
    mLifeMin = source.mLifeMin;
    mLifeRange = source.mLifeRange;
    mAge = 0;
    mEmitted = 0;
}

// Compares the total due by now with the total already emitted, so fractions carry over between
// steps. At 10 particles a second the totals due at 40, 80, 120 and 160 ms are 0, 1, 1 and 2.
void sParticleEmitter::Step()
{
    if (mAge > EMITTER_AGE_FOLD)
    {
        // Both counters must be folded together, or the total due would fall far below mEmitted
        // and emission would stall. Particles still owed at this moment are dropped.
        mAge %= EMITTER_AGE_FOLD;
        mEmitted = emittedBy(mRate, mAge);
    }
    mAge += PARTICLE_STEP_MS;
    // Negative when mRate has been lowered enough. Nothing is emitted then until the total due
    // overtakes mEmitted again.
    const int owed = emittedBy(mRate, mAge) - mEmitted;
    int spawned = 0;
    for (; spawned < owed && mSystem; ++spawned)
    {
        sParticle* p = mSystem->GetFreeParticle();
        if (!p)
            break; // owed: it comes as soon as a particle dies
        // The result is unused, but the step moves the generator on, so removing it would change
        // the values drawn after it.
        rndStep();
        p->mStyle = mStyle;
        p->mFlags = mParticleFlags;
        p->mAge = 0;
        // A life of 0 would divide by zero in the curve and the cosine path.
        p->mLife = std::max(1, mLifeMin + mLifeRange * nextBits() / 32768);
        const sVec2 at = mSpawn.Draw();
        const sVec2 v = mVelocity.Draw();
        p->mX = at.x;
        p->mY = at.y;
        p->mVX = v.x;
        p->mVY = v.y;
    }
    // Counts what was really spawned, not what was due, so a full pool only delays particles.
    mEmitted += spawned;
    // Ends the emitter only; particles already out live on. A duration of 0 still gets one step.
    if (mDuration >= 0 && mAge >= mDuration)
        mActive = 0;
}

void cParticleSystem::Create(int emitters, int particles)
{
    // Each emitter needs the way back to its system, because Step takes particles from that pool
    // and emits nothing without it.
    mEmitters.Create(emitters);
    mParticles.Create(particles);
    for (int i = 0; i < mEmitters.Size(); ++i)
        mEmitters[i].mSystem = this;
}

void cParticleSystem::Clear()
{
    for (int i = 0; i < mEmitters.Size(); ++i)
        mEmitters[i].mActive = 0;
    for (int i = 0; i < mParticles.Size(); ++i)
        mParticles[i].mFlags = 0;
}

// The emitter is not reserved by this call. It counts as busy only once Init or a Copy of an
// active source has set mActive, so a second call before that returns the same one.
sParticleEmitter* cParticleSystem::GetFreeEmitter()
{
    if (mEmitters.Size() == 0)
        return nullptr;
    for (int i = 0; i < mEmitters.Size(); ++i)
        if (!(mEmitters[i].mActive & 1))
            return &mEmitters[i];
    return &mEmitters[0];
}

// As with emitters, the slot stays free until the caller sets PARTICLE_ALIVE.
sParticle* cParticleSystem::GetFreeParticle()
{
    for (int i = 0; i < mParticles.Size(); ++i)
        if (!(mParticles[i].mFlags & PARTICLE_ALIVE))
            return &mParticles[i];
    return nullptr;
}

int cParticleSystem::GetLiveCount() const
{
    int n = 0;
    for (int i = 0; i < mParticles.Size(); ++i)
        n += (mParticles[i].mFlags & PARTICLE_ALIVE) ? 1 : 0;
    return n;
}

void cParticleSystem::StepParticle(sParticle& p)
{
    p.mAge += PARTICLE_STEP_MS;
    // A particle with a life of 100 ms is still there at ages 40 and 80 and dies at 120.
    if (p.mAge > p.mLife)
    {
        p.mFlags = 0;
        return;
    }
    const sParticleStyle* style = p.mStyle;
    if (style && (style->mFlags & PSTYLE_COSINE_PATH))
    {
        // The index runs from 256 to 768 over the life, a half turn of the sine table. The factor
        // therefore goes from 1 through 0 at half life to -1, which brings the particle back while
        // mVX and mVY stay as they were.
        const float k = static_cast<float>(sinAt(p.mAge * 512 / std::max(1, p.mLife) + 256)) / TRIG_ONE;
        p.mX += p.mVX * k;
        p.mY += p.mVY * k;
    }
    else
    {
        p.mX += p.mVX;
        p.mY += p.mVY;
        const float damping = style ? style->mDamping : 1.0f;
        p.mVX *= damping;
        p.mVY *= damping;
    }
    // Also keeps a period of 0 away from the division below.
    if (!style || style->mWobblePeriod <= 0 || !(p.mFlags & (PARTICLE_WOBBLE_X | PARTICLE_WOBBLE_Y)))
        return;
    // The period is in ms of age: with 1000, age 240 gives index 245, close to the peak at 256.
    // The value is added to the position at each step, so it acts as an extra speed and not as an
    // offset from a fixed path.
    const float wobble = style->mWobbleAmplitude *
                         static_cast<float>(sinAt(p.mAge * 1024 / style->mWobblePeriod % TRIG_STEPS)) / TRIG_ONE;
    if (p.mFlags & PARTICLE_WOBBLE_X)
        p.mX += wobble;
    if (p.mFlags & PARTICLE_WOBBLE_Y)
        p.mY += wobble;
}

// Particles go first, so a slot freed in this step can be refilled at once, and a new particle is
// drawn at its spawn point before it first moves.
void cParticleSystem::Update(int)
{
    ++mUpdates;
    for (int i = 0; i < mParticles.Size(); ++i)
        if (mParticles[i].mFlags & PARTICLE_ALIVE)
            StepParticle(mParticles[i]);
    for (int i = 0; i < mEmitters.Size(); ++i)
        if (mEmitters[i].mActive & 1)
            mEmitters[i].Step();
}

namespace {

struct sCurvePoint {
    float mAlpha;
    float mScale;
};

// Interpolates from point 0 to point 1 up to mMid, then from point 1 to point 2. With mMid 0 the
// whole life runs on the second segment: alpha 255 to 0 and scale 1 to 0.1 give 128 and 0.55 at t
// = 0.5.
sCurvePoint curveAt(const sParticleStyle& s, float t)
{
    float alpha, scale;
    if (t <= s.mMid)
    {
        const float u = s.mMid > 0.0f ? t / s.mMid : 0.0f;
        alpha = std::round(s.mAlpha0 + (s.mAlpha1 - s.mAlpha0) * u);
        scale = s.mScale0 + (s.mScale1 - s.mScale0) * u;
        if (s.mMid <= 0.0f)
            scale = 0.0f; // no first segment: nothing at t = 0
    }
    else
    {
        const float u = s.mMid < 1.0f ? (t - s.mMid) / (1.0f - s.mMid) : 1.0f;
        alpha = std::round(s.mAlpha1 + (s.mAlpha2 - s.mAlpha1) * u);
        scale = s.mScale1 + (s.mScale2 - s.mScale1) * u;
    }
    // Only the upper bound is held here; DrawParticle clamps the lower one.
    return {std::min(alpha, 255.0f), scale};
}

// Needs a particle with a style, which DrawParticle has checked. Linear wins when both flags are
// set, and with neither the particle stays at the start of its curve.
float curveParameter(const sParticle& p)
{
    const uint8_t flags = p.mStyle->mFlags;
    const int life = std::max(1, p.mLife);
    if (flags & PSTYLE_LINEAR)
        return static_cast<float>(p.mAge) / static_cast<float>(life);
    // With a life of 1000, age 500 gives index 256, the table's peak; at the full life the
    // remainder is 0 and so is the result.
    if (flags & PSTYLE_SINE_BUMP)
        return static_cast<float>(sinAt((p.mAge * 1024 / life) % TRIG_STEPS / 2)) / TRIG_ONE;
    return 0.0f;
}

} // namespace

void cParticleSystem::DrawParticle(sParticle& p, short ox, short oy, float x1, float y1, float x2, float y2)
{
    const sParticleStyle* style = p.mStyle;
    CSprite* sprite = style ? style->mSprite : nullptr;
    if (!sprite)
        return;
    // True for any bit of the mask, so a style with only the cosine path also uses the curve, held
    // at t = 0.
    const bool curve = (style->mFlags & PSTYLE_CURVES) != 0;
    const bool additive = (style->mFlags & PSTYLE_ADDITIVE) != 0;
    float w = static_cast<float>(sprite->mWidth);
    float h = static_cast<float>(sprite->mHeight);
    int alpha = 255;
    if (curve)
    {
        const sCurvePoint at = curveAt(*style, curveParameter(p));
        alpha = static_cast<int>(at.mAlpha);
        w *= at.mScale;
        h *= at.mScale;
        // Leaves before the clip test, so a particle too small to show is not killed by
        // PARTICLE_CLIP_DIES.
        if (roundToInt(w) < 1 || roundToInt(h) < 1)
            return;
    }
    const float left = static_cast<float>(ox) + (p.mX - w * 0.5f);
    const float top = static_cast<float>(oy) + (p.mY - h * 0.5f);
    // Only the top left corner is tested, with the offset already added. Drawing can change the
    // pool here, because a particle with PARTICLE_CLIP_DIES gives up its slot.
    if (!(x1 <= left && left <= x2 && y1 <= top && top <= y2))
    {
        if (p.mFlags & PARTICLE_CLIP_DIES)
            p.mFlags = 0;
        return;
    }
    alpha = std::clamp(alpha, 0, 255);
    const uint32_t a = static_cast<uint32_t>(alpha);
    uint32_t colour = GR_COLOR_WHITE;
    int frame = std::min(p.mAge, style->mFrameSpan);
    if (curve && additive)
    {
        // Additive blending fades by brightness, so the alpha goes into the colour channels too:
        // 128 gives 0x80808080. The normal mode below keeps the channels white and changes only
        // the top byte.
        colour = a << 24 | a << 16 | a << 8 | a;
        frame = p.mAge;
    }
    else if (curve)
        colour = a << 24 | 0x00FFFFFF;
    grDrawColor(additive ? PARTICLE_MODE_ADDITIVE : PARTICLE_MODE_NORMAL, static_cast<int>(left),
                static_cast<int>(top), static_cast<int>(w), static_cast<int>(h), sprite, 0, 0, sprite->mWidth,
                sprite->mHeight, colour, frame);
}

void cParticleSystem::Draw(short offsetX, short offsetY, float x1, float y1, float x2, float y2)
{
    for (int i = 0; i < mParticles.Size(); ++i)
        if (mParticles[i].mFlags & PARTICLE_ALIVE)
            DrawParticle(mParticles[i], offsetX, offsetY, x1, y1, x2, y2);
}

void cParticleSystem::Accelerate(const sVec2& acceleration, const sVec2& limit)
{
    // The sign picks the bound, so limits are given as positive sizes: with a limit of 5, 7
    // becomes 5 and -7 becomes -5.
    auto clampAxis = [](float v, float lim) { return v > 0.0f ? std::min(v, lim) : std::max(v, -lim); };
    for (int i = 0; i < mParticles.Size(); ++i)
    {
        sParticle& p = mParticles[i];
        if (!(p.mFlags & PARTICLE_ALIVE))
            continue;
        p.mVX = clampAxis(p.mVX + acceleration.x, limit.x);
        p.mVY = clampAxis(p.mVY + acceleration.y, limit.y);
    }
}

// The order has to match eFxStyle and STYLE_ROWS, since loadFxSprites uses one index for all
// three.
const char* const FX_STYLE_SECTIONS[FX_STYLES_COUNT] = {
    "Rain",       "HeartStar1",      "HeartStar2",      "MoneyStar1",      "MoneyStar2",
    "StatisticsStar1", "StatisticsStar2", "StatisticsStar3", "StatisticsStar4", "StatisticsCupStar",
};

namespace {

// The three alphas, from 0 to 255, and the three scales are the points that curveAt interpolates
// between.
struct sStyleRow {
    float mDamping;
    int mWobblePeriod;
    float mAlpha[3];
    float mScale[3];
};

constexpr sStyleRow STYLE_ROWS[FX_STYLES_COUNT] = {
    {1.0f, 0, {255, 255, 127}, {1, 1, 1}},     {0.85f, 0, {0, 255, 0}, {0.1f, 1, 0.1f}},
    {0.85f, 0, {0, 255, 0}, {0.1f, 1, 0.1f}},  {0.85f, 0, {127, 255, 0}, {0.5f, 0.5f, 0.1f}},
    {0.85f, 0, {127, 255, 0}, {0.5f, 0.5f, 0.1f}}, {0.99f, 1, {0, 255, 127}, {0, 0.7f, 0}},
    {0.99f, 1, {0, 255, 127}, {0, 0.7f, 0}},   {0.99f, 1, {0, 255, 127}, {0, 0.7f, 0}},
    {0.99f, 1, {0, 255, 127}, {0, 1, 0}},      {0.99f, 1, {255, 255, 0}, {1, 1, 1}},
};

// Returns a reference so that loading and releasing can replace the pointer itself. The slots are
// null until loadFxSprites fills them.
sParticleStyle*& styleSlot(int index)
{
    static sParticleStyle* styles[FX_STYLES_COUNT] = {};
    return styles[index];
}

} // namespace

void initParticleStyle(const char* spriteName, sParticleStyle* style, float damping, int wobblePeriod,
                       float wobbleAmplitude, float mid)
{
    if (!style)
        return;
    style->mSprite = grLoadSprite(spriteName, nullptr, 0);
    if (style->mSprite)
        grSpriteSetFrames(style->mSprite, STYLE_SPRITE_FRAMES, 1);
    style->mFlags = PSTYLE_ADDITIVE | PSTYLE_LINEAR;
    style->mScale0 = style->mScale1 = style->mScale2 = 1.0f;
    // Alpha runs to 255, so 1 is almost invisible under additive blending; callers set their own
    // values afterwards.
    style->mAlpha0 = style->mAlpha1 = style->mAlpha2 = 1.0f;
    style->mFrameSpan = STYLE_SPRITE_FRAMES;
    style->mDamping = damping;
    style->mWobblePeriod = wobblePeriod;
    style->mWobbleAmplitude = wobbleAmplitude;
    style->mMid = mid;
}

void loadFxSprites(const char* file)
{
    getLayerParticles(0).Create(FX_LAYER_EMITTERS, FX_LAYER_PARTICLES);
    getLayerParticles(1).Create(FX_LAYER_EMITTERS, FX_LAYER_PARTICLES);
    for (int i = 0; i < FX_STYLES_COUNT; ++i)
    {
        delete styleSlot(i);
        auto* style = new sParticleStyle;
        const sStyleRow& row = STYLE_ROWS[i];
        // The wobble amplitude of 0 means the periods in the table move nothing. The middle of 0
        // makes the curve start at its second point, so the first alpha and scale of a row never
        // show.
        initParticleStyle(iniGetString(file, FX_STYLE_SECTIONS[i], "sprite"), style, row.mDamping, row.mWobblePeriod,
                          0.0f, 0.0f);
        // Has to follow initParticleStyle, which sets all six values to 1.
        style->mAlpha0 = row.mAlpha[0];
        style->mAlpha1 = row.mAlpha[1];
        style->mAlpha2 = row.mAlpha[2];
        style->mScale0 = row.mScale[0];
        style->mScale1 = row.mScale[1];
        style->mScale2 = row.mScale[2];
        styleSlot(i) = style;
    }
}

// Nulling each slot makes getFxStyle return null afterwards and lets a second call pass over it.
// Clear also idles the emitters, which hold style pointers of their own and would pass them to new
// particles.
void releaseFxSprites()
{
    for (int i = 0; i < FX_STYLES_COUNT; ++i)
    {
        sParticleStyle*& style = styleSlot(i);
        if (!style)
            continue;
        if (style->mSprite)
            grReleaseSprite(style->mSprite);
        delete style;
        style = nullptr;
    }
    // Particles still alive would point at the deleted styles.
    getLayerParticles(0).Clear();
    getLayerParticles(1).Clear();
}

sParticleStyle* getFxStyle(int index)
{
    if (index < 0 || index >= FX_STYLES_COUNT)
        return nullptr;
    return styleSlot(index);
}

// Both systems are built on the first call, with empty pools until loadFxSprites creates them.
cParticleSystem& getLayerParticles(int layer)
{
    static cParticleSystem systems[2];
    return systems[layer == 1 ? 1 : 0];
}
