// The music: four looping tracks of a small band (pad, bass, electric piano, lead, drums), built
// from a chord progression and a melody drawn from the chord and pentatonic notes.

#include "../sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
struct sChord {
    int mRoot;  // MIDI note of the root (around C3 = 48)
    bool mMinor;
};

struct sSong {
    float mBpm;
    std::vector<sChord> mChords;  // one per bar, repeated to fill the track
    int mBars;
    uint32_t mSeed;
    float mLeadOctave;  // added to the melody notes (12 = one octave up)
    bool mDrums;        // full kit; otherwise only a soft shaker
    bool mBellLead;     // bell-like lead instead of a soft square
};

// The shared mix that each instrument adds its finished mono part to. Both channels are only
// resized together, so checking l is enough.
struct sStereo {
    tSamples l, r;
    void Add(const tSamples& s, float pan, float gain) {
        if (l.size() < s.size()) l.resize(s.size(), 0.0f), r.resize(s.size(), 0.0f);
        // Equal-power panning for pan -1 (left) to 1 (right): the squares of both gains add up to
        // gain squared. Pan 0.6 with gain 1 gives about 0.45 left and 0.89 right.
        float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
        for (size_t i = 0; i < s.size(); ++i) l[i] += s[i] * gl, r[i] += s[i] * gr;
    }
};

// Root, third and fifth; the minor root 45 gives 45, 48, 52.
std::array<int, 3> triad(const sChord& c) { return {c.mRoot, c.mRoot + (c.mMinor ? 3 : 4), c.mRoot + 7}; }

// Renders the chords twice, 0.3% flat on the left and 0.3% sharp on the right, with different
// vibrato rates, so the two sides drift and sound wide. Notes last 0.95 bar plus a 0.4 bar
// release, so each chord fades under the slow attack of the next.
void pad(const sSong& song, float bar, sStereo& mix) {
    for (int side = 0; side < 2; ++side) {
        tSamples s;
        for (int b = 0; b < song.mBars; ++b) {
            const sChord& c = song.mChords[b % song.mChords.size()];
            for (int n : triad(c))
                addTone(s, {.mStart = b * bar, .mLength = bar * 0.95f, .mFreq = noteHz(n + 12) * (side ? 1.003f : 0.997f),
                            .mWave = WAVE_TRIANGLE, .mAmp = 0.12f, .mEnv = {bar * 0.25f, bar * 0.2f, 0.7f, bar * 0.4f},
                            .mVibrato = 0.04f, .mVibratoHz = 4.5f + side});
        }
        lowpass(s, 1800);
        mix.Add(s, side ? 0.6f : -0.6f, 0.9f);
    }
}

void bass(const sSong& song, float beat, sStereo& mix) {
    tSamples s;
    for (int b = 0; b < song.mBars; ++b) {
        const sChord& c = song.mChords[b % song.mChords.size()];
        const float t0 = b * 4 * beat;
        // Pairs of beat within the bar and semitones above the root: root, root, fifth, then the
        // chord's third leading into the next bar. Root 48 major plays 36, 36, 43, 40.
        const std::array<std::pair<float, int>, 4> hits = {{{0, 0}, {1.5f, 0}, {2, 7}, {3.5f, c.mMinor ? 3 : 4}}};
        for (auto [at, interval] : hits)
            addTone(s, {.mStart = t0 + at * beat, .mLength = beat * 0.7f, .mFreq = noteHz(c.mRoot - 12 + interval),
                        .mWave = WAVE_TRIANGLE, .mAmp = 0.5f, .mEnv = {0.005f, 0.15f, 0.6f, 0.08f}});
    }
    lowpass(s, 900);
    mix.Add(s, 0, 0.8f);
}

void keys(const sSong& song, float beat, sStereo& mix) {
    tSamples s;
    for (int b = 0; b < song.mBars; ++b) {
        const sChord& c = song.mChords[b % song.mChords.size()];
        // Short chords mostly between the beats, where they leave room for the kick and snare.
        for (float at : {0.5f, 1.5f, 2.5f, 3.25f})
            for (int n : triad(c))
                addTone(s, {.mStart = (b * 4 + at) * beat, .mLength = beat * 0.3f, .mFreq = noteHz(n + 12),
                            .mAmp = 0.08f, .mEnv = {0.003f, 0.2f, 0.3f, 0.15f}, .mFm = 0.8f, .mFmRatio = 1});
    }
    mix.Add(s, 0.3f, 0.8f);
}

// A four-bar phrase of eighth notes, repeated with variations: A A' B A.
void lead(const sSong& song, float beat, sStereo& mix) {
    // Seeded per song, so the same melody comes out on every run. Any change to the order or
    // number of draws below gives a different tune.
    cNoise rnd(song.mSeed);
    const int penta[] = {0, 2, 4, 7, 9};
    // One slot per eighth note over four bars; -1 marks a rest.
    std::vector<int> phrase(32, -1), answer(32, -1);
    auto fill = [&](std::vector<int>& p) {
        int degree = 2;
        for (int i = 0; i < 32; ++i) {
            if (rnd.Uniform() < (i % 2 ? 0.55f : 0.25f)) continue;  // rests, mostly on off-beats
            // A random walk of at most two scale steps, clamped to 0..9, which is two octaves of
            // the five-note scale. Rests leave the degree where it was.
            degree = std::clamp(degree + static_cast<int>(std::lround(rnd.Next() * 2)), 0, 9);
            p[i] = degree;
        }
        // The last slot stays silent, so phrases are separated by a breath.
        p[31] = -1;
    };
    fill(phrase);
    fill(answer);
    tSamples s;
    // The first chord's root moved into the octave from 60 to 71: 41 gives 65.
    const int key = song.mChords[0].mRoot % 12 + 60;
    for (int b = 0; b < song.mBars; ++b) {
        // Of every sixteen bars, the third group of four plays the answer.
        const std::vector<int>& p = (b / 4) % 4 == 2 ? answer : phrase;
        const sChord& c = song.mChords[b % song.mChords.size()];
        for (int i = 0; i < 8; ++i) {
            int d = p[(b % 4) * 8 + i];
            if (d < 0) continue;
            // Degree 7 is scale step 2 in the second octave: key + 4 + 12.
            int note = key + penta[d % 5] + 12 * (d / 5);
            // On strong beats prefer the nearest chord note, so the tune sits on the harmony.
            if (i % 2 == 0) {
                int best = note, dist = 99;
                for (int n : triad(c))
                    for (int o = -24; o <= 24; o += 12) {
                        // Lifts the chord note by octaves until it is no more than 6 below the
                        // melody note. For note 69 over a C major chord the candidates include 72,
                        // 64 and 67, and 67 wins at distance 2.
                        int cand = n + o;
                        while (cand < note - 6) cand += 12;
                        if (std::abs(cand - note) < dist) dist = std::abs(cand - note), best = cand;
                    }
                note = best;
            }
            float start = (b * 4 + i * 0.5f) * beat;
            float midi = note + song.mLeadOctave;
            if (song.mBellLead)
                addTone(s, {.mStart = start, .mLength = 0.02f, .mFreq = noteHz(midi), .mAmp = 0.22f,
                            .mEnv = {0.002f, 0.01f, 1.0f, beat * 1.2f}, .mFm = 0.9f, .mFmRatio = 3.5f});
            else
                addTone(s, {.mStart = start, .mLength = beat * 0.4f, .mFreq = noteHz(midi), .mWave = WAVE_SQUARE,
                            .mAmp = 0.12f, .mEnv = {0.01f, 0.1f, 0.6f, 0.1f}, .mVibrato = 0.12f, .mVibratoHz = 5.5f});
        }
    }
    lowpass(s, 4000);
    // The delay is three sixteenth notes, so repeats fall in rhythm at any tempo.
    echo(s, beat * 0.75f, 0.3f, 0.35f);
    mix.Add(s, -0.25f, 1.0f);
}

void drums(const sSong& song, float beat, sStereo& mix) {
    // A different seed from the melody's, so the two parts do not share a noise sequence.
    cNoise n(song.mSeed ^ 0x5EED);
    tSamples kick, snare, hat;
    for (int b = 0; b < song.mBars; ++b)
        for (int i = 0; i < 8; ++i) {
            float t = (b * 4 + i * 0.5f) * beat;
            // Kick on beats one and three, with an extra hit right after beat three in every
            // second bar.
            if (song.mDrums && (i == 0 || i == 4 || (i == 5 && b % 2)))
                addTone(kick, {.mStart = t, .mLength = 0.02f, .mFreq = 150, .mFreqEnd = 50, .mAmp = 0.9f,
                               .mEnv = {0.001f, 0.02f, 1.0f, 0.2f}});
            if (song.mDrums && (i == 2 || i == 6)) {
                addNoise(snare, t, 0.02f, 0.5f, {0.001f, 0.02f, 1.0f, 0.12f}, 5000, 2500, n);
                addTone(snare, {.mStart = t, .mLength = 0.01f, .mFreq = 220, .mFreqEnd = 180, .mAmp = 0.3f,
                                .mEnv = {0.001f, 0.01f, 1.0f, 0.08f}});
            }
            // Runs for every song, louder on the off-beats; without the full kit this is the only
            // drum, and the empty kick and snare buffers add nothing to the mix.
            addNoise(hat, t, 0.005f, i % 2 ? 0.25f : 0.15f, {0.001f, 0.004f, 1.0f, 0.04f}, 7000, 7000, n, true);
        }
    mix.Add(kick, 0, 0.7f);
    mix.Add(snare, 0.1f, 0.5f);
    mix.Add(hat, 0.35f, 0.5f);
}

// Adds all parts to one mix, then wraps and scales it. At 120 BPM a bar is 2 s, so 20 bars make
// 1,764,000 samples.
void render(const sSong& song, tSamples& l, tSamples& r) {
    const float beat = 60.0f / song.mBpm, bar = 4 * beat;
    sStereo mix;
    pad(song, bar, mix);
    bass(song, beat, mix);
    keys(song, beat, mix);
    lead(song, beat, mix);
    drums(song, beat, mix);
    // Tails past the end ring on over the start, so the track loops without a seam.
    size_t len = secondsToSamples(song.mBars * bar);
    wrapLoop(mix.l, len);
    wrapLoop(mix.r, len);
    float peak = 0;
    // One peak for both channels keeps the stereo balance. It is measured after wrapping, since
    // the folded tails raise the level.
    for (size_t i = 0; i < len; ++i) peak = std::max({peak, std::fabs(mix.l[i]), std::fabs(mix.r[i])});
    float k = peak > 0 ? 0.8f / peak : 1;
    for (size_t i = 0; i < len; ++i) mix.l[i] *= k, mix.r[i] *= k;
    l = std::move(mix.l);
    r = std::move(mix.r);
}
}  // namespace

SND_MUSIC("data/music/menu.ogg") {
    // Chords C, Am, F, G, four times over 16 bars.
    render({92, {{48, false}, {45, true}, {41, false}, {43, false}}, 16, 101, 12, false, true}, l, r);
}
SND_MUSIC("data/music/music1.ogg") {
    render({112, {{41, false}, {38, true}, {46, false}, {48, false}}, 16, 202, 0, true, false}, l, r);
}
SND_MUSIC("data/music/music2.ogg") {
    // Eight chords, so the progression spans two melody phrases and repeats once.
    render({104, {{43, false}, {40, true}, {48, false}, {50, false}, {40, true}, {48, false}, {43, false}, {50, false}},
            16, 303, 0, true, true},
           l, r);
}
SND_MUSIC("data/music/music3.ogg") {
    // 20 bars hold five rounds of four chords; the fifth melody phrase is the opening one again.
    render({120, {{50, false}, {47, true}, {43, false}, {45, false}}, 20, 404, 0, true, false}, l, r);
}
