#pragma once
// A small synthesiser for the game's effects and music: oscillators, envelopes, noise and filters
// writing into float sample buffers at 44100 Hz. Deterministic: noise comes from a fixed generator.

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kRate = 44100;

using tSamples = std::vector<float>;

// Music notes: MIDI number to Hz (69 = A4 = 440 Hz).
float noteHz(float midi);

enum eWave { WAVE_SINE, WAVE_TRIANGLE, WAVE_SQUARE, WAVE_SAW };

// One sample of a wave at phase 0..1 (band-limited enough for the short effects we make).
float wave(eWave w, float phase);

// Attack-decay-sustain-release level at time t of a note of length len (seconds).
struct sEnv {
    float mAttack = 0.005f, mDecay = 0.1f, mSustain = 0.6f, mRelease = 0.1f;
    float At(float t, float len) const;
    float Tail() const { return mRelease; }
};

// A decaying percussive envelope: quick attack, exponential decay with time constant tau.
sEnv pluckEnv(float tau);

class cNoise {
public:
    explicit cNoise(uint32_t seed = 12345) : mState(seed) {}
    float Next();  // -1..1
    float Uniform() { return (Next() + 1) * 0.5f; }

private:
    uint32_t mState;
};

struct sTone {
    float mStart = 0;            // seconds
    float mLength = 0.2f;        // seconds before the release
    float mFreq = 440, mFreqEnd = 0;  // Hz; mFreqEnd > 0 glides exponentially towards it
    eWave mWave = WAVE_SINE;
    float mAmp = 0.5f;
    sEnv mEnv;
    float mVibrato = 0, mVibratoHz = 5;  // depth in semitones
    float mFm = 0, mFmRatio = 2;         // a simple FM modulator for bells and pianos
};

// Mixes a tone into the buffer (grown as needed).
void addTone(tSamples& out, const sTone& t);
// Filtered noise: cutoff glides from cutoff0 to cutoff1 (Hz) over the burst.
void addNoise(tSamples& out, float start, float length, float amp, const sEnv& env, float cutoff0, float cutoff1,
              cNoise& noise, bool highpass = false);

void lowpass(tSamples& s, float cutoffHz);
// Adds echoes: delay in seconds, feedback 0..1.
void echo(tSamples& s, float delay, float feedback, float mix);
// Scales so the loudest sample has the given peak.
void normalize(tSamples& s, float peak);
// Short fades at both ends so no effect starts or stops with a click.
void declick(tSamples& s, float seconds = 0.003f);
// Folds everything past len back onto the start, for seamless loops.
void wrapLoop(tSamples& s, size_t len);

size_t secondsToSamples(float seconds);
