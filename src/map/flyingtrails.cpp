// The heart trails.

#include "map/flyingtrails.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/snd/snd.h"
#include "framework/animationmanager.h"
#include "framework/geometry.h"
#include "map/particles.h"

namespace {

// Keeps ten reusable flight slots, the heart sprites and one particle system in a single static
// object that the functions below share. A start fills an idle slot; each update samples the curve
// for the head and its tail copies and then advances mT, and drawing uses those stored points.
// Emitters are taken while drawing and steered by later updates. Until initHeartParticles has run
// there are no sprites, and drawing skips the hearts.
constexpr uint32_t TRAIL_MODE = 0x1E010204;
constexpr int TRAIL_EMITTERS = 10;
constexpr int TRAIL_PARTICLES = 100;
constexpr float TAIL_GAP = 0.1f;
constexpr float SOUND_T = 0.99f;
// Five copies spaced 0.1 apart put the last one 0.5 behind the head, so it reaches the end of the
// curve just as mT gets to 1.5.
constexpr float END_T = 1.5f;

struct sTrails {
    sFlyingTrail mSlots[FLYING_TRAILS_MAX];
    CSprite* mTrailSprite = nullptr;
    CSprite* mHeadSprite = nullptr;
    cParticleSystem mSystem;
};

sTrails& trails()
{
    static sTrails t;
    return t;
}

sPoint rounded(const sVec2& v) { return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; }

sPoint at(const sFlyingTrail& s, float t) { return rounded(bezier2(s.mP0, s.mP1, s.mP2, t)); }

// Clearing the pointers matters as much as stopping: drawSlot takes emitters only while mEmitterA
// is null, so a reused slot would otherwise get none.
void stopEmitters(sFlyingTrail& s)
{
    for (sParticleEmitter* e : {s.mEmitterA, s.mEmitterB})
        if (e)
            e->mActive = 0;
    s.mEmitterA = nullptr;
    s.mEmitterB = nullptr;
}

void updateSlot(sFlyingTrail& s, int dt)
{
    // Points are sampled before mT advances, so the first update after a start puts the head
    // exactly on mP0.
    s.mPos = at(s, s.mT);
    for (int i = 1; i <= s.mTailCount; ++i)
        s.mTail[i - 1] = at(s, s.mT - TAIL_GAP * static_cast<float>(i));
    s.mT += static_cast<float>(dt) / s.mDuration;
    // The flag keeps the sound to once per flight. This test comes before the end test, so one
    // long step from 0 past 1.5 still plays it.
    if (!s.mIsSoundPlayed && s.mT >= SOUND_T)
    {
        s.mIsSoundPlayed = 1;
        sndPlay(FLYING_TRAIL_SOUND, 0);
    }
    if (s.mT >= END_T)
    {
        s.mActive = 0;
        s.mIsSoundPlayed = 0;
        stopEmitters(s);
        return;
    }
    if (!s.mEmitterA || !s.mEmitterB)
        return;
    // The sparkles follow behind the last tail copy. With five copies, a lies at mT - 0.6 and b at
    // mT - 0.5, so dir points along the flight.
    const sPoint a = at(s, s.mT - static_cast<float>(s.mTailCount + 1) * TAIL_GAP);
    const sPoint b = at(s, s.mT - static_cast<float>(s.mTailCount) * TAIL_GAP);
    sVec2 dir{static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)};
    vecSetLength(dir, 1.0f);
    for (sParticleEmitter* e : {s.mEmitterA, s.mEmitterB})
    {
        e->mSpawn.SetCentre({static_cast<float>(a.x), static_cast<float>(a.y)});
        e->mVelocity.SetCentre({3.0f * dir.x, 3.0f * dir.y});
    }
}

void createEmitters(sFlyingTrail& s)
{
    cParticleSystem& system = trails().mSystem;
    const sEmitterShape spawn = sEmitterShape::Ring(s.mP0.x, s.mP0.y, 0.0f, 2.0f, 3.0f);
    const sEmitterShape velocity = sEmitterShape::Ring(0.0f, 0.0f, 0.0f, 0.5f, 0.0f);
    s.mEmitterA = system.GetFreeEmitter();
    if (s.mEmitterA)
        s.mEmitterA->Init(1500, 1000, 2000, 0.0f, getFxStyle(FX_STYLE_HEART_STAR1), spawn, velocity);
    s.mEmitterB = system.GetFreeEmitter();
    if (s.mEmitterB)
        s.mEmitterB->Init(1500, 1000, 2000, 10.0f, getFxStyle(FX_STYLE_HEART_STAR2), spawn, velocity);
}

void drawSlot(sFlyingTrail& s)
{
    CSprite* tail = trails().mTrailSprite;
    for (int i = 1; i <= s.mTailCount && tail; ++i)
    {
        const float u = s.mT - TAIL_GAP * static_cast<float>(i);
        if (u < 0.0f || u > 1.0f)
            continue;
        const sPoint& p = s.mTail[i - 1];
        // Copies fade with distance from the head: 215, 175, 135, 95, 55. The cap of five keeps
        // this above zero before it is shifted into the top byte.
        const uint32_t alpha = static_cast<uint32_t>(215 - 40 * (i - 1));
        grDrawColor(TRAIL_MODE, p.x - tail->mWidth / 2, p.y - tail->mHeight / 2, tail->mWidth, tail->mHeight, tail, 0, 0,
                    tail->mWidth, tail->mHeight, alpha << 24 | 0x00FFFFFF, 1);
    }
    // Waits until the last tail copy has entered the curve, which with five copies is mT = 0.5.
    if (s.mT - static_cast<float>(s.mTailCount) * TAIL_GAP >= 0.0f && !s.mEmitterA)
        createEmitters(s);
    CSprite* head = trails().mHeadSprite;
    if (s.mT <= 1.0f && head)
        grDrawSprite(s.mPos.x - head->mWidth / 2, s.mPos.y - head->mHeight / 2, head, 0);
}

} // namespace

int startFlyingTrail(int tailCount, int x0, int y0, int x1, int y1)
{
    for (int i = 0; i < FLYING_TRAILS_MAX; ++i)
    {
        sFlyingTrail& s = trails().mSlots[i];
        if (s.mActive != 0)
            continue;
        s.mActive = 1;
        s.mP0 = {static_cast<float>(x0), static_cast<float>(y0)};
        // The middle control point shares x with the start and y with the end, so the heart sets
        // off vertically and arrives horizontally.
        s.mP1 = {static_cast<float>(x0), static_cast<float>(y1)};
        s.mP2 = {static_cast<float>(x1), static_cast<float>(y1)};
        s.mT = 0.0f;
        s.mDuration = 1000.0f;
        // The tail holds five copies, whatever the amount behind the count.
        s.mTailCount = std::clamp(tailCount, 0, FLYING_TRAIL_TAIL_MAX);
        return i;
    }
    return -1;
}

void updateFlyingTrails(int dt)
{
    for (sFlyingTrail& s : trails().mSlots)
        if (s.mActive)
            updateSlot(s, dt);
    // Runs after the slots, so the emitters have already been moved for this step.
    trails().mSystem.Update(dt);
}

void drawFlyingTrails()
{
    for (sFlyingTrail& s : trails().mSlots)
        if (s.mActive)
            drawSlot(s);
    trails().mSystem.Draw(0, 0, 0.0f, 0.0f, FX_CLIP_RIGHT, FX_CLIP_BOTTOM);
}

void resetFlyingTrails()
{
    for (sFlyingTrail& s : trails().mSlots)
    {
        s.mActive = 0;
        s.mIsSoundPlayed = 0;
        // Must come before Clear, so that no slot keeps a pointer into the emptied system.
        stopEmitters(s);
    }
    trails().mSystem.Clear();
}

void initHeartParticles()
{
    CSprite* heart = getAnimationSprite("Interface_Heart");
    trails().mTrailSprite = heart;
    trails().mHeadSprite = heart;
    trails().mSystem.Create(TRAIL_EMITTERS, TRAIL_PARTICLES);
}

sFlyingTrail& getFlyingTrail(int slot)
{
    // The -1 of a failed start is clamped to slot 0, so callers have to test for it first.
    return trails().mSlots[std::clamp(slot, 0, FLYING_TRAILS_MAX - 1)];
}

cParticleSystem& getTrailParticles()
{
    return trails().mSystem;
}
