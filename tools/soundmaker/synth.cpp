/*
 * Generates tones and noise and adds them into growing float buffers, then reshapes whole buffers
 * with filters, echo, scaling, fades and loop wrapping. Generators mix on top of what is there, so
 * parts can be added in any order, while the buffer operations work in place on everything added
 * so far. Times come in as seconds and become sample counts through secondsToSamples. The only
 * state carried between calls is in the caller's buffer and noise generator.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kTwoPi = static_cast<float>(2 * std::numbers::pi);
}

float noteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// Negative times clamp to 0; fractions of a sample are dropped.
size_t secondsToSamples(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }

float wave(eWave w, float phase) {
    // Keeps the fractional part, also for negative phases, which FM can produce: -0.25 becomes
    // 0.75.
    phase -= std::floor(phase);
    switch (w) {
    case WAVE_SINE: return std::sin(kTwoPi * phase);
    case WAVE_TRIANGLE: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case WAVE_SQUARE: {
        // A softened square: a few odd harmonics.
        float x = kTwoPi * phase;
        return (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5 + std::sin(7 * x) / 7) * 0.9f;
    }
    case WAVE_SAW: {
        float x = kTwoPi * phase, v = 0;
        for (int k = 1; k <= 8; ++k) v += std::sin(k * x) / k * (k % 2 ? 1.0f : -1.0f);
        return v * 0.6f;
    }
    }
    return 0;
}

float sEnv::At(float t, float len) const {
    if (t < 0) return 0;
    float level;
    if (t < mAttack) level = t / mAttack;
    else if (t < mAttack + mDecay) level = 1 - (1 - mSustain) * (t - mAttack) / mDecay;
    else level = mSustain;
    if (t > len) {
        float r = (t - len) / std::max(mRelease, 1e-4f);
        if (r >= 1) return 0;
        // Asking with a longer length skips this branch, so the recursion ends at once. Releasing
        // from the level reached at len avoids a jump when a note ends during its attack.
        float atRelease = At(len, len + 1);
        return atRelease * (1 - r) * (1 - r);
    }
    return level;
}

sEnv pluckEnv(float tau) { return {0.003f, tau * 3, 0.0f, tau}; }

float cNoise::Next() {
    // Relies on unsigned wraparound; the signed view of the state is then scaled to -1..1.
    mState = mState * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(mState)) / 2147483648.0f;
}

void addTone(tSamples& out, const sTone& t) {
    size_t s0 = secondsToSamples(t.mStart);
    size_t n = secondsToSamples(t.mLength + t.mEnv.Tail());
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    // Phase is accumulated per sample rather than computed from time, so glides and vibrato bend
    // the pitch without breaks in the wave.
    double phase = 0, modPhase = 0;
    for (size_t i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / kRate;
        float f = t.mFreq;
        if (t.mFreqEnd > 0) f = t.mFreq * std::pow(t.mFreqEnd / t.mFreq, std::min(time / t.mLength, 1.0f));
        if (t.mVibrato > 0) f *= std::pow(2.0f, t.mVibrato / 12 * std::sin(kTwoPi * t.mVibratoHz * time));
        float env = t.mEnv.At(time, t.mLength);
        float mod = 0;
        if (t.mFm > 0) {
            modPhase += f * t.mFmRatio / kRate;
            mod = t.mFm * env * std::sin(kTwoPi * static_cast<float>(modPhase));
        }
        phase += f / kRate;
        out[s0 + i] += t.mAmp * env * wave(t.mWave, static_cast<float>(phase) + mod);
    }
}

void addNoise(tSamples& out, float start, float length, float amp, const sEnv& env, float cutoff0, float cutoff1,
              cNoise& noise, bool highpass) {
    size_t s0 = secondsToSamples(start);
    size_t n = secondsToSamples(length + env.Tail());
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    // One-pole filter state, fresh for each burst. High-pass output is the input minus this low
    // part. Each sample draws one noise value, so a burst's length affects later bursts from the
    // same generator.
    float low = 0;
    for (size_t i = 0; i < n; ++i) {
        float time = static_cast<float>(i) / kRate;
        float cut = cutoff0 * std::pow(cutoff1 / cutoff0, std::min(time / std::max(length, 1e-3f), 1.0f));
        float a = 1 - std::exp(-kTwoPi * cut / kRate);
        float x = noise.Next();
        low += a * (x - low);
        out[s0 + i] += amp * env.At(time, length) * (highpass ? x - low : low);
    }
}

void lowpass(tSamples& s, float cutoffHz) {
    float a = 1 - std::exp(-kTwoPi * cutoffHz / kRate), y = 0;
    for (float& x : s) x = y += a * (x - y);
}

void echo(tSamples& s, float delay, float feedback, float mix) {
    size_t d = secondsToSamples(delay);
    if (d == 0) return;
    size_t extra = d * 6;
    s.resize(s.size() + extra, 0.0f);
    tSamples wet(s.size(), 0.0f);
    // Each repeat is feedback times the previous one: 0.3 gives 0.3, 0.09, and so on. Six delays
    // of extra room hold the tail.
    for (size_t i = d; i < s.size(); ++i) wet[i] = (s[i - d] + wet[i - d]) * feedback;
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i] * mix;
}

void normalize(tSamples& s, float peak) {
    float m = 0;
    for (float x : s) m = std::max(m, std::fabs(x));
    // A silent buffer is left alone, avoiding a division by zero.
    if (m <= 0) return;
    for (float& x : s) x *= peak / m;
}

void declick(tSamples& s, float seconds) {
    // Limited to half the buffer, so the two fades never overlap.
    size_t n = std::min(secondsToSamples(seconds), s.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / n;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

void wrapLoop(tSamples& s, size_t len) {
    if (s.size() <= len) {
        s.resize(len, 0.0f);
        return;
    }
    // The modulo lets a tail longer than len go round more than once.
    for (size_t i = len; i < s.size(); ++i) s[(i - len) % len] += s[i];
    s.resize(len);
}
