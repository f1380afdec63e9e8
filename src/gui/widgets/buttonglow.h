#pragma once
// The glow that swells over a button once: its animation drawn at a scale that runs from a to b
// in 350 ms, then from b to c in 100 ms; then it stays finished.

#include "engine/core/vec2.h"
#include "framework/twostagevalue.h"

class cAnimation;

constexpr int BUTTON_GLOW_GROW_MS = 350;
constexpr int BUTTON_GLOW_SHRINK_MS = 100;

struct ButtonGlow {
    bool mFinished = false;
    bool mStarted = false;
    cAnimation* mAnim = nullptr; // not owned
    cTwoStageValue mScale;

    // Nothing once the glow has finished.
    static void Start(cAnimation* anim, ButtonGlow& glow, float a, float b, float c);
    static void Update(ButtonGlow& glow, int dt);
    // While started and not finished: the animation at the point, scaled on both axes.
    static void Draw(ButtonGlow& glow, const sPoint& point);
};
