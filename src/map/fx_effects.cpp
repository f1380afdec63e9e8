// The seven map effects.

#include "map/fx_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "framework/geometry.h"
#include "map/particles.h"
#include "shell/gamefonts.h"
#include "tables/balance.h"

namespace {

// Implements effects that share one pattern: the constructor sets layer, coordinate space and
// sprites, Update advances timers and returns true once the effect is over, and Draw renders the
// current state at the screen point it is given. Sprites and animations are looked up by name, and
// most Draw methods return early when theirs is null. The flying sprite also borrows emitters from
// the particle system of layer 1. The drifting texts move by a fixed amount per update, while
// their fades run on elapsed time.
constexpr uint32_t THUNDER_MODE = 0x1F010202;
constexpr uint32_t RIPPLE_MODE = 0x1F010401;
constexpr uint32_t HEARTS_MODE = 0x1E010204;
constexpr uint32_t TEXT_MODE = 0x1E010404;
constexpr int RIPPLE_PERIOD = 2000;
constexpr int HEARTS_PERIOD = 1500;
constexpr int NUMBER_PERIOD = 700;
constexpr int SMOKE_ALPHA = 100;

int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

sPoint rounded(const sVec2& v) { return {roundToInt(v.x), roundToInt(v.y)}; }

// Replaces the top byte and keeps the other three: 0xFFFFFFFF with alpha 127 gives 0x7FFFFFFF.
// Clamping stops a value out of range from spilling into other bits.
uint32_t withAlpha(uint32_t colour, int alpha)
{
    return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (colour & 0x00FFFFFF);
}

int gameParam(int index)
{
    // Without the parameter table every parameter reads as 0, which leaves a cost text with no
    // velocity.
    if (!CHECK_TEXT(gb_GameParams != 0, "gb_GameParams != 0"))
        return 0;
    return gb_GameParams->Get(index);
}

// The whole frame of the sprite, its own size.
void drawWhole(uint32_t mode, int x, int y, CSprite* sprite, int rows)
{
    // The row count serves as both source and target height, so a smaller number cuts off the
    // bottom of the sprite instead of squashing it.
    grDrawMode(mode, x, y, sprite->mWidth, rows, sprite, 0, 0, sprite->mWidth, rows, 0);
}

} // namespace

cFxThunder::cFxThunder(int x, int y)
{
    mLayer = 0;
    mIsWorld = 1;
    mX = static_cast<float>(x);
    mY = static_cast<float>(y);
    mTarget = {x, y};
    // The bolt grows from 0 to y, and this same timer decides in Update when the effect ends.
    mLength.Set(GetBalanceInt("obstacle", "thunderPeriod"), 0.0f, static_cast<float>(y), false);
    mSpriteA = getAnimationSprite("Fx_Thunder1");
    mSpriteB = getAnimationSprite("Fx_Thunder2");
}

bool cFxThunder::Update(int dt)
{
    return mLength.Update(dt);
}

void cFxThunder::Draw(const sPoint& pt)
{
    // The height test also protects the divisions by h below.
    if (!mSpriteA || !mSpriteB || mSpriteA->mHeight <= 0)
        return;
    const int length = roundToInt(mLength.mValue);
    const int h = mSpriteA->mHeight;
    // Whole segments alternate, starting with mSpriteB, and the remainder is a cut piece. With
    // length 250 and height 100, B is drawn at row 0, A at row 100 and 50 rows of B at row 200.
    const int n = length / h;
    for (int i = 0; i < n; ++i)
    {
        CSprite* s = (i % 2) ? mSpriteA : mSpriteB;
        drawWhole(THUNDER_MODE, pt.x - s->mWidth / 2, i * h, s, s->mHeight);
    }
    const int rest = length % h;
    if (rest <= 0)
        return;
    CSprite* s = (n % 2) ? mSpriteA : mSpriteB;
    // The height comes from mSpriteA, so the minimum keeps a shorter mSpriteB from being read past
    // its last row.
    drawWhole(THUNDER_MODE, pt.x - s->mWidth / 2, n * h, s, std::min(rest, static_cast<int>(s->mHeight)));
}

cFxSmoke::cFxSmoke(int x, int y)
{
    mLayer = 0;
    mIsWorld = 1;
    mX = static_cast<float>(x);
    mY = static_cast<float>(y);
    // Works on its own copy of the shared animation, so each smoke plays at its own pace with its
    // own alpha. The destructor releases the sprite of that copy.
    if (const cAnimation* source = getAnimation("Fx_Workers_Smoke"))
        mAnim = *source;
    mAnim.mAlpha = SMOKE_ALPHA;
    resetAnim(&mAnim);
    if (!mAnim.mSprite)
        mAnim.mFinished = true; // nothing to show: gone at the first update
}

cFxSmoke::~cFxSmoke()
{
    releaseAnimSprite(&mAnim);
}

bool cFxSmoke::Update(int dt)
{
    updateAnim(&mAnim, dt);
    mAge += dt;
    // A smoke that loops would never leave the list.
    return mAnim.mFinished || mAge >= FX_SMOKE_LIFE_MAX;
}

void cFxSmoke::Draw(const sPoint& pt)
{
    drawAnim(pt, {1.0f, 1.0f}, &mAnim);
}

cFxWaterRipple::cFxWaterRipple(int x, int y)
{
    mLayer = 1;
    mIsWorld = 0;
    mX = static_cast<float>(x);
    mY = static_cast<float>(y);
    mTimer.Start(RIPPLE_PERIOD, false);
    mSprite = getAnimationSprite("Interface_CircleGlow");
}

bool cFxWaterRipple::Update(int dt)
{
    // Returning here on the last step leaves the scale and alpha of the previous update in place.
    if (mTimer.Update(dt))
        return true;
    const float t = static_cast<float>(mTimer.mElapsed) / static_cast<float>(mTimer.mPeriod);
    // The ring grows from half size to 2.5 times while it fades. At 1000 of 2000 ms, t is 0.5, the
    // scale 1.5 and the alpha 127.
    mScale = 2.0f * t + 0.5f;
    mAlpha = 255 - roundToInt(255.0f * t);
    return false;
}

void cFxWaterRipple::Draw(const sPoint& pt)
{
    if (!mSprite)
        return;
    const float sw = static_cast<float>(mSprite->mWidth) * mScale;
    const float sh = static_cast<float>(mSprite->mHeight) * mScale;
    const uint32_t a = static_cast<uint32_t>(std::clamp(mAlpha, 0, 255));
    // The alpha fills all four channels, so the colour darkens as the ring fades: 127 gives
    // 0x7F7F7F7F. Offsets of half the scaled size keep the growing ring centred on its point.
    grDrawColor(RIPPLE_MODE, pt.x - roundToInt(sw * 0.5f), pt.y - roundToInt(sh * 0.5f), roundToInt(sw), roundToInt(sh),
                mSprite, 0, 0, mSprite->mWidth, mSprite->mHeight, a << 24 | a << 16 | a << 8 | a, 0);
}

cRandom& cFxHeartsUp::Random()
{
    // One generator serves all instances and is seeded at first use, so later effects continue its
    // sequence.
    static cRandom random(RND_GLOBAL_SEED);
    return random;
}

cFxHeartsUp::cFxHeartsUp(int x, int y)
{
    mLayer = 1;
    mIsWorld = 1;
    mX = static_cast<float>(x);
    mY = static_cast<float>(y);
    cRandom& r = Random();
    for (int i = 0; i < HEARTS; ++i)
    {
        // Each heart draws four numbers in this order; changing the order or the count gives other
        // positions for the same seed. Origins scatter up to 60 pixels sideways and 40 up or down,
        // and targets lie 60 to 100 pixels above their origins.
        mOrigins[i].x = r.Next(121) - 60;
        mOrigins[i].y = r.Next(81) - 40;
        mTargets[i].x = r.Next(41) + mOrigins[i].x - 20;
        mTargets[i].y = r.Next(41) + mOrigins[i].y - 100;
    }
    mTimer.Start(HEARTS_PERIOD, false);
    mSprite = getAnimationSprite("Interface_Heart");
}

bool cFxHeartsUp::Update(int dt)
{
    return mTimer.Update(dt);
}

void cFxHeartsUp::Draw(const sPoint& pt)
{
    if (!mSprite)
        return;
    const float t = static_cast<float>(mTimer.mElapsed) / static_cast<float>(std::max(1, mTimer.mPeriod));
    // Opaque for the first half, then fading to 0: at t = 0.75 the alpha is 255 - 127 = 128.
    const int alpha = t < 0.5f ? 255 : std::min(255, 255 - static_cast<int>((t - 0.5f) * 510.0f));
    for (int i = 0; i < HEARTS; ++i)
    {
        const sPoint& o = mOrigins[i];
        const sPoint& to = mTargets[i];
        // Origins and targets are offsets from the effect's point, so the hearts move with the map
        // when the camera scrolls.
        const int x = o.x + static_cast<int>(static_cast<float>(to.x - o.x) * t);
        const int y = o.y + static_cast<int>(static_cast<float>(to.y - o.y) * t);
        grDrawColor(HEARTS_MODE, pt.x + x, pt.y + y, mSprite->mWidth, mSprite->mHeight, mSprite, 0, 0,
                    mSprite->mWidth, mSprite->mHeight, withAlpha(GR_COLOR_WHITE, alpha), 0);
    }
}

cFxFlyingStuff::cFxFlyingStuff(int x0, int y0, int x1, int y1, int x2, int y2, CSprite* sprite)
    : mP0{static_cast<float>(x0), static_cast<float>(y0)}, mP1{static_cast<float>(x1), static_cast<float>(y1)},
      mP2{static_cast<float>(x2), static_cast<float>(y2)}, mSprite(sprite)
{
    mLayer = 0;
    mIsWorld = 0;
}

sVec2 cFxFlyingStuff::At(float t) const
{
    return bezier2(mP0, mP1, mP2, t);
}

void cFxFlyingStuff::CreateEmitters()
{
    cParticleSystem& system = getLayerParticles(1);
    const sEmitterShape spawn = sEmitterShape::Ring(mP0.x, mP0.y, 0.0f, 2.0f, 3.0f);
    const sEmitterShape velocity = sEmitterShape::Ring(0.0f, 0.0f, 0.0f, 0.5f, 0.0f);
    mEmitterA = system.GetFreeEmitter();
    // The system may have no free emitter, and the flight goes on without sparkles.
    if (mEmitterA)
        mEmitterA->Init(1500, 1000, 2000, 5.0f, getFxStyle(FX_STYLE_HEART_STAR1), spawn, velocity);
    mEmitterB = system.GetFreeEmitter();
    if (mEmitterB)
        mEmitterB->Init(1500, 1000, 2000, 15.0f, getFxStyle(FX_STYLE_HEART_STAR2), spawn, velocity);
}

void cFxFlyingStuff::Burst(const sPoint& at)
{
    cParticleSystem& system = getLayerParticles(1);
    const sEmitterShape spawn = sEmitterShape::Point(static_cast<float>(at.x), static_cast<float>(at.y));
    const sEmitterShape velocity = sEmitterShape::Ring(0.0f, 1.0f, 3.6f, 4.8f, -2.0f);
    for (int style : {FX_STYLE_MONEY_STAR1, FX_STYLE_MONEY_STAR2})
        if (sParticleEmitter* e = system.GetFreeEmitter())
            e->Init(2000, 1000, 1000, 10.0f, getFxStyle(style), spawn, velocity);
    // Set even when no emitter was free, so the burst is tried once per flight.
    mIsBurstDone = true;
}

bool cFxFlyingStuff::Update(int dt)
{
    // Taken before mT advances, so the first update places the sprite on mP0. At 1500 ms per unit
    // of mT, the burst comes after about 1485 ms and the end after 2100 ms.
    const sVec2 pos = At(mT);
    mX = pos.x;
    mY = pos.y;
    mT += static_cast<float>(dt) / mDuration;
    if (!mEmitterA)
        CreateEmitters();
    if (mEmitterA && mEmitterB)
    {
        // The emitters trail the sprite by 0.08 of the curve, and their velocity is centred on the
        // direction from that point towards the current one.
        const sPoint a = rounded(At(mT - 0.08f));
        const sPoint b = rounded(At(mT));
        sVec2 dir{static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)};
        vecSetLength(dir, 1.0f);
        for (sParticleEmitter* e : {mEmitterA, mEmitterB})
        {
            e->mSpawn.SetCentre({static_cast<float>(a.x), static_cast<float>(a.y)});
            e->mVelocity.SetCentre({3.0f * dir.x, 3.0f * dir.y});
        }
    }
    if (mT > BURST_T && !mIsBurstDone)
        Burst(rounded(pos));
    if (mT < END_T)
        return false;
    // The emitters belong to the layer's particle system, so they are switched off here and not
    // deleted.
    for (sParticleEmitter* e : {mEmitterA, mEmitterB})
        if (e)
            e->mActive = 0;
    mEmitterA = nullptr;
    mEmitterB = nullptr;
    return true;
}

void cFxFlyingStuff::Draw(const sPoint& pt)
{
    if (mT < BURST_T && mSprite)
        grDrawSprite(pt.x - mSprite->mWidth / 2, pt.y - mSprite->mHeight / 2, mSprite, 0);
}

namespace {

// Copies a text into a field of FX_TEXT_MAX; a longer one is reported and cut.
void copyCostText(char16_t (&field)[FX_TEXT_MAX], const char16_t* text)
{
    // A null text leaves an empty string, which Draw recognises by its first character and skips.
    field[0] = u'\0';
    if (!text)
        return;
    CHECK_TEXT(u16len(text) < FX_TEXT_MAX, "u16len( text ) < BUFF_MAX");
    u16cpy(field, text);
}

} // namespace

cFxFlyingCost::cFxFlyingCost(float dirX, float dirY, const char16_t* first, const char16_t* second, uint8_t isWorld,
                             int layer)
{
    mLayer = layer;
    mIsWorld = isWorld;
    copyCostText(mText1, first);
    copyCostText(mText2, second);
    const float vel = static_cast<float>(gameParam(PARAM_FLYING_COST_VEL));
    // Velocity is in pixels per update, because Update adds it without using dt. Direction (0, -1)
    // with a parameter of 2 lifts the text 2 pixels each time.
    mVelocity = {dirX * vel, dirY * vel};
    const int period = gameParam(PARAM_FLYING_COST_PERIOD);
    mTimer.Start(period, false);
    mAlpha.Init(period, 255.0f, 0.0f, false);
    mColor = gPlusScoreColor.Argb();
}

bool cFxFlyingCost::Update(int dt)
{
    mX += mVelocity.x;
    mY += mVelocity.y;
    // When mTimer fires, the fade is set to run from 255 again. The effect ends with mAlpha, not
    // with mTimer.
    if (mTimer.Update(dt))
        mAlpha.Set(mTimer.mPeriod, 255.0f, 0.0f, false);
    return mAlpha.Update(dt);
}

void cFxFlyingCost::Draw(const sPoint& pt)
{
    const uint32_t colour = withAlpha(mColor, static_cast<int>(mAlpha.mValue));
    CGraphFont* font = gb_MenuSmallFont;
    if (mText1[0])
        grTextScaledW(TEXT_MODE, font, pt.x, pt.y, 1.0f, 1.0f, mText1, colour, 2, 0, 0);
    // The second line keeps its place even when the first is empty. A font height of 30 puts it 25
    // pixels lower.
    if (mText2[0])
        grTextScaledW(TEXT_MODE, font, pt.x, pt.y + grFontHeight(font) - 5, 1.0f, 1.0f, mText2, colour, 2, 0, 0);
}

cFxFlyingHeartsAmount::cFxFlyingHeartsAmount()
{
    mLayer = 0;
    mIsWorld = 0;
    if (const cAnimation* source = getAnimation("Interface_Heart"))
        mAnim = *source;
    mAnim.mColor = 0xFFFFFFFF;
}

void InitFlyingNumber(int amount, const sPoint& point, cFxFlyingHeartsAmount* fx)
{
    if (!ASSERT(fx != 0))
        return;
    // The field holds ten characters: larger amounts are shown at the limit.
    const int shown = std::clamp(amount, -FX_NUMBER_LIMIT, FX_NUMBER_LIMIT);
    // The sign comes from the format, so the number is passed without it: -25 prints as "-25".
    // Clamping first means that negating even the lowest int cannot overflow.
    std::snprintf(fx->mText, sizeof(fx->mText), shown > 0 ? "+%d" : "-%d", shown > 0 ? shown : -shown);
    fx->mX = static_cast<float>(point.x);
    fx->mY = static_cast<float>(point.y);
    fx->mTimer.Start(NUMBER_PERIOD, false);
    fx->mAlpha.Init(NUMBER_PERIOD, 255.0f, 0.0f, false);
    fx->mVelocity = {0.0f, -1.0f};
    fx->mIsActive = 1;
}

bool cFxFlyingHeartsAmount::Update(int dt)
{
    mX += mVelocity.x;
    mY += mVelocity.y;
    if (mTimer.Update(dt))
        mAlpha.Set(NUMBER_PERIOD, 255.0f, 0.0f, false);
    if (!mAlpha.Update(dt))
        return false;
    // Lets an owner that keeps the object see that the run is over; InitFlyingNumber sets the flag
    // again.
    mIsActive = 0;
    return true;
}

void cFxFlyingHeartsAmount::Draw(const sPoint& pt)
{
    // Number and heart share one alpha, so they fade together.
    const int a = static_cast<int>(mAlpha.mValue);
    grTextScaled(TEXT_MODE, gb_DigitsFont, pt.x, pt.y, 1.0f, 1.0f, mText, withAlpha(gPlusScoreColor.Argb(), a), 0, 0,
                 0);
    mAnim.SetAlpha(a);
    drawAnim({pt.x + 15, pt.y - 10}, {1.0f, 1.0f}, &mAnim);
}
