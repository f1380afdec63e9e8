/*
 * Plays sprite animations by keeping a time in milliseconds and turning it into a frame number
 * when drawing. setAnimSprite makes an animation the owner of its sprite; copies share the sprite
 * but may not release it. A handle stored beside the pointer lets a copy notice that the sprite is
 * gone. In normal use initAnim copies a template, updateAnim advances the time and drawAnim picks
 * the frame from time and rate.
 */
#include "framework/animation.h"

#include <cmath>

#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"

namespace {

int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

bool hasFrames(const cAnimation& anim)
{
    if (anim.mFrames > 0)
        return true;
    reportAssert("mFrames > 0", __FILE__, __LINE__);
    return false;
}

// The sprite to draw with; a sprite released behind a copy's back is reported once and forgotten.
CSprite* drawableSprite(cAnimation& anim)
{
    if (!anim.mSprite)
        return nullptr;
    CSprite* sprite = anim.Sprite();
    if (!sprite) {
        reportAssert("!\"SPRITE RELEASED!\"", __FILE__, __LINE__);
        anim.mSprite = nullptr;
        anim.mSpriteHandle = {};
    }
    return sprite;
}

void drawAt(const sPoint& point, const sVec2& scale, cAnimation& anim, int frame)
{
    CSprite* sprite = drawableSprite(anim);
    if (!sprite)
        return;
    const sPoint pos = anim.GetFramePos(scale, point);
    const int w = sprite->mWidth;
    const int h = sprite->mHeight;
    // Alpha fills the top byte and replaces the one in mColor: alpha 128 with 0xFFFFFF gives
    // 0x80FFFFFF.
    const uint32_t colour = (static_cast<uint32_t>(anim.mAlpha) & 0xFF) << 24 | (anim.mColor & 0x00FFFFFF);
    grDrawColor(anim.mStyle, pos.x, pos.y, roundToInt(w * scale.x), roundToInt(h * scale.y), sprite, 0, 0, w, h,
                colour, frame);
}

} // namespace

cAnimation::cAnimation(const cAnimation& other) { CopyFrom(other); }

cAnimation& cAnimation::operator=(const cAnimation& other)
{
    // Copying onto itself would mark an owner as not owning, and its sprite would then never be
    // released through it.
    if (this == &other) {
        reportAssert("!\"SELF ASSIGN!\"", __FILE__, __LINE__);
        return *this;
    }
    CopyFrom(other);
    return *this;
}

void cAnimation::CopyFrom(const cAnimation& other)
{
    mFlags = other.mFlags;
    mTimeTotal = other.mTimeTotal;
    mTime = other.mTime;
    mFrames = other.mFrames;
    mRate = other.mRate;
    mSprite = other.mSprite;
    mSpriteHandle = other.mSpriteHandle;
    mStyle = other.mStyle;
    mColor = other.mColor;
    mAlpha = other.mAlpha;
    mFinished = other.mFinished;
    mSpriteNotOwned = true; // only the source may release the sprite
}

void cAnimation::SetAlpha(int alpha)
{
    ASSERT(alpha < 256);
    mAlpha = alpha;
}

sPoint cAnimation::GetFramePos(const sVec2& scale, const sPoint& point) const
{
    if (!Has(ANIM_CENTERED))
        return point;
    const CSprite* sprite = Sprite();
    const int w = sprite ? roundToInt(sprite->mWidth * scale.x) : 0;
    const int h = sprite ? roundToInt(sprite->mHeight * scale.y) : 0;
    // The shift uses the scaled size: a sprite 64 wide at scale 0.5 moves 16 to the left.
    return {point.x - w / 2, point.y - h / 2};
}

CSprite* cAnimation::Sprite() const
{
    if (!mSprite || mSpriteHandle.IsNull())
        return mSprite; // a sprite from outside the registry is its holder's to keep alive
    // After a release the handle no longer resolves to this pointer, so the caller gets null
    // instead of a dangling sprite.
    return static_cast<CSprite*>(grSpriteResolve(mSpriteHandle)) == mSprite ? mSprite : nullptr;
}

void setAnimSprite(cAnimation* anim, CSprite* sprite)
{
    if (!anim)
        return;
    anim->mSprite = sprite;
    anim->mSpriteHandle = grSpriteHandle(sprite);
    // The sprite takes its timing from the animation, so mTimeTotal and mFrames must be set before
    // this call.
    grSpriteSetFrames(sprite, anim->mTimeTotal, anim->mFrames);
    anim->mSpriteNotOwned = false;
    anim->mStyle = anim->Has(ANIM_ADDITIVE) ? ANIM_STYLE_ADDITIVE : ANIM_STYLE_ALPHA;
}

void setAnimAdditive(cAnimation* anim, bool on)
{
    if (!anim)
        return;
    anim->Set(ANIM_ADDITIVE, on);
    anim->mStyle = on ? ANIM_STYLE_ADDITIVE : ANIM_STYLE_ALPHA;
}

void setAnimTime(cAnimation* anim, int ms)
{
    if (!anim || !ASSERT(ms > 0))
        return;
    CSprite* sprite = anim->Sprite();
    // An owner changes the timing in the sprite itself. A copy changes only its own rate, leaving
    // the shared sprite alone: 10 frames in 500 ms give 0.02 frames per ms.
    if (!anim->mSpriteNotOwned) {
        if (sprite)
            grSpriteSetFrames(sprite, ms, sprite->mFrameRows);
    } else {
        anim->mRate = static_cast<float>(grSpriteGetFrames(sprite)) / static_cast<float>(ms);
    }
    anim->mTimeTotal = ms;
}

void resetAnim(cAnimation* anim)
{
    if (!anim)
        return;
    anim->mFinished = false;
    // Reverse play starts one step short of the full time, because the full time would map to a
    // frame past the last.
    anim->mTime = anim->Has(ANIM_REVERSE) ? anim->mTimeTotal - ANIM_STEP_MS : 0;
}

void updateAnim(cAnimation* anim, int dt)
{
    if (!anim || anim->mFinished)
        return;
    const bool reverse = anim->Has(ANIM_REVERSE);
    bool atEnd;
    if (reverse) {
        anim->mTime -= dt;
        atEnd = anim->mTime <= 0;
    } else {
        anim->mTime += dt;
        atEnd = anim->mTime >= anim->mTimeTotal;
    }
    if (!atEnd)
        return;
    // Time beyond the end is dropped: at 490 of 500, a step of 20 restarts a forward loop at 0,
    // not 10.
    anim->mTime = reverse ? anim->mTimeTotal : 0;
    if (anim->Has(ANIM_LOOP))
        return;
    anim->mFinished = true;
    // Rests at the start of the last frame: 500 ms with 10 frames stops at 450, which a rate of
    // 0.02 turns into frame 9.
    if (!reverse)
        anim->mTime = anim->mTimeTotal - getAnimFrameTime(anim);
}

int getAnimFrameTime(const cAnimation* anim)
{
    if (!anim)
        return 0;
    if (!hasFrames(*anim))
        return 0;
    // Whole milliseconds, rounded down: 500 over 3 frames gives 166.
    return anim->mTimeTotal / anim->mFrames;
}

void drawAnim(const sPoint& point, const sVec2& scale, cAnimation* anim)
{
    if (!anim)
        return;
    drawAt(point, scale, *anim, roundToInt(static_cast<float>(anim->mTime) * anim->mRate));
}

void drawAnimFrame(const sPoint& point, const sVec2& scale, cAnimation* anim, int frame)
{
    if (!anim)
        return;
    // The frame becomes a time and then goes through the rate like playback: frame 4 at 50 ms is
    // 200, and 0.02 makes it 4 again.
    drawAt(point, scale, *anim, roundToInt(anim->mRate * static_cast<float>(frame * getAnimFrameTime(anim))));
}

void releaseAnimSprite(cAnimation* anim)
{
    if (!anim || anim->mSpriteNotOwned || !anim->mSprite)
        return;
    // only a sprite still alive is ours to release (a caller may have released it already)
    if (CSprite* sprite = anim->Sprite())
        grReleaseSprite(sprite);
    // Cleared even if the sprite was already gone, so isAnimInited turns false and a second call
    // does nothing.
    anim->mSprite = nullptr;
    anim->mSpriteHandle = {};
}

// Tests the pointer alone, so it stays true for a copy whose sprite was released until a draw
// clears it.
bool isAnimInited(const cAnimation* anim) { return anim && anim->mSprite != nullptr; }

void initAnim(const cAnimation* source, cAnimation* target)
{
    if (!source || !target)
        return;
    // Restarting an animation in place skips the copy, which would be reported as self assignment.
    if (source != target)
        *target = *source;
    resetAnim(target);
    target->mAlpha = 255;
    CHECK_TEXT(target->mSprite != 0, "mSprite != 0");
    CHECK_TEXT(target->mTimeTotal > 0, "mTimeTotal > 0");
    CHECK_TEXT(target->mFrames > 0, "mFrames > 0");
}
