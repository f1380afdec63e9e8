#pragma once
// An animation: a playback record over a sprite whose frames are stacked vertically. The sprite's
// frame bookkeeping is set so that its "frames" are the animation's milliseconds and its frame
// rows the animation's frames; a play position in ms then picks the row block to draw.
//
// Records are copied by value. A copy shares the sprite of its source and never releases it; the
// shared sprite is held through a registry handle, so a copy whose sprite the owner has released
// draws nothing instead of reading freed memory.

#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/gfx/spriteregistry.h"

class CSprite;

constexpr uint8_t ANIM_ADDITIVE = 1;
constexpr uint8_t ANIM_LOOP = 2;
constexpr uint8_t ANIM_REVERSE = 4;
constexpr uint8_t ANIM_CENTERED = 8;

constexpr uint32_t ANIM_STYLE_DEFAULT = 0x1E010201;
constexpr uint32_t ANIM_STYLE_ALPHA = 0x1E010204;
constexpr uint32_t ANIM_STYLE_ADDITIVE = 0x1F010204;

// One update step of a reversed animation: where resetAnim puts a reversed play.
constexpr int ANIM_STEP_MS = 25;

class cAnimation {
public:
    cAnimation() = default;
    // Copies share the sprite: every field is taken except ownership.
    cAnimation(const cAnimation& other);
    cAnimation& operator=(const cAnimation& other);
    ~cAnimation() = default;

    // Stores the alpha; 256 or more is reported and stored all the same.
    void SetAlpha(int alpha);
    // Top-left to draw at: the point itself, or, when centred, the point minus half the scaled
    // frame size (integer halves).
    sPoint GetFramePos(const sVec2& scale, const sPoint& point) const;

    // The sprite while it is still alive; null without one or once its owner released it.
    CSprite* Sprite() const;
    bool Has(uint8_t flag) const { return (mFlags & flag) != 0; }
    void Set(uint8_t flag, bool on) { mFlags = on ? (mFlags | flag) : (mFlags & ~flag); }

    uint8_t mFlags = ANIM_CENTERED;
    int mTimeTotal = 0;
    int mTime = 0;
    int mFrames = 0;
    float mRate = 1.0f;
    bool mSpriteNotOwned = true;
    CSprite* mSprite = nullptr;
    sSpriteHandle mSpriteHandle; // the registry's handle of mSprite (null for a sprite it lacks)
    uint32_t mStyle = ANIM_STYLE_DEFAULT;
    uint32_t mColor = 0x00FFFFFF;
    int mAlpha = 255;
    bool mFinished = true;

private:
    void CopyFrom(const cAnimation& other);
};

// The record takes the sprite and owns it: the sprite's frames become mTimeTotal and its frame
// rows mFrames; the style follows the additive flag.
void setAnimSprite(cAnimation* anim, CSprite* sprite);
void setAnimAdditive(cAnimation* anim, bool on);
// Owner: the sprite's frames become ms. Sharer: the rate becomes (sprite's frames) / ms, so the
// copy plays the shared frames in ms. Either way mTimeTotal = ms; ms <= 0 is reported and ignored.
void setAnimTime(cAnimation* anim, int ms);
// Starts the play again: at 0, or one step before the end when reversed.
void resetAnim(cAnimation* anim);
// Advances by dt ms; at the end a looping play starts over, any other stops (a forward one on its
// last frame).
void updateAnim(cAnimation* anim, int dt);
// mTimeTotal / mFrames; mFrames <= 0 is reported and gives 0.
int getAnimFrameTime(const cAnimation* anim);
// Draws the frame of the current play position; point is the centre when centred, else the
// top-left; scale (1, 1) is natural size.
void drawAnim(const sPoint& point, const sVec2& scale, cAnimation* anim);
// Draws frame number frame (0-based) the same way.
void drawAnimFrame(const sPoint& point, const sVec2& scale, cAnimation* anim, int frame);
// Releases the sprite when the record owns it (and forgets it); a sharer keeps its pointer.
void releaseAnimSprite(cAnimation* anim);
bool isAnimInited(const cAnimation* anim);
// The target becomes a copy of the source (sharing its sprite), restarted, at alpha 255; a target
// without a sprite, time or frames is reported.
void initAnim(const cAnimation* source, cAnimation* target);
