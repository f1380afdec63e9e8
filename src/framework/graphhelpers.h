#pragma once
// Drawing helpers over the blitter: framed panels from border sprites, quad outlines, the draw-style
// presets of animations and the periodic animation player.

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "framework/animation.h"

class CSprite;

// ---- Frames and lines ----

// Corners drawn whole; the top and bottom edges are h stretched between the corners (the top one
// mirrored vertically), the left and right edges v stretched (the right one mirrored horizontally).
void drawFrameTiled(const sPoint& pos, const sPoint& size, CSprite* tl, CSprite* tr, CSprite* bl, CSprite* br,
                    CSprite* h, CSprite* v);
// Corners and edges each from its own sprite, in the alpha mode with every colour byte = alpha;
// then the inside is filled with fill (0xRRGGBB) under that alpha.
void drawFrame9(const sPoint& pos, const sPoint& size, CSprite* tl, CSprite* tr, CSprite* bl, CSprite* br,
                CSprite* top, CSprite* bottom, CSprite* left, CSprite* right, uint32_t fill, int alpha);
constexpr uint32_t QUAD_LINES_COLOR = 0xFFFF00FF;
// The edges 0-1, 1-2, 2-3, 3-0 as lines; null is reported and draws nothing.
void drawQuadLines(const sPoint* points);

// ---- Animation draw styles ----

constexpr uint32_t ANIM_STYLE_NORMAL = 0x1E010202;
constexpr uint32_t ANIM_STYLE_COLOR = 0x1E010702;
constexpr uint32_t ANIM_STYLE_HIGHLIGHT = 0x1E010402;
constexpr uint32_t ANIM_HIGHLIGHT_COLOR = 0x64FF0000;

// The tint of setAnimStyleColor (the furniture focus colour, set with the balance globals).
void setAnimTintColor(const sColor& colour);
sColor getAnimTintColor();

void setAnimStyleNormal(cAnimation* anim);
void setAnimStyleColor(cAnimation* anim);
void setAnimStyleHighlight(cAnimation* anim);

// ---- Periodic player ----

// Waits mPeriod ms, plays its animation once (then once reversed with mPingPong), waits again.
struct sAnimPlayer {
    bool mPingPong = false;
    bool mHideIdle = false; // draw only while playing
    int mX = 0;
    int mY = 0;
    cAnimation mAnim;
    int mElapsed = 0;
    int mPeriod = 0;
    bool mArmed = false;
    bool mSuppress = false; // set by the owner: the next play is skipped
    bool mPlaying = false;
};

// The player gets its own copy of anim (null: an empty record), marked finished, and starts waiting.
void startAnimPeriodic(const sPoint& position, sAnimPlayer& player, const cAnimation* anim, int period,
                       bool pingPong, bool hideIdle);
void updateAnimBlink(int dt, sAnimPlayer& player);
void drawAnimPeriodic(sAnimPlayer& player);
