// The game's sound effects (the sections of data/snd/sounds.ini name these files). Notes are MIDI
// numbers in C major, so effects that follow one another stay in tune with the music.

#include "../sound.h"

namespace {
void bell(tSamples& s, float start, float midi, float len, float amp) {
    addTone(s, {.mStart = start, .mLength = 0.01f, .mFreq = noteHz(midi), .mAmp = amp,
                .mEnv = {0.002f, 0.01f, 1.0f, len}, .mFm = 1.2f, .mFmRatio = 3.5f});
    addTone(s, {.mStart = start, .mLength = 0.01f, .mFreq = noteHz(midi + 12), .mAmp = amp * 0.3f,
                .mEnv = {0.002f, 0.01f, 1.0f, len * 0.5f}});
}

// Glides from f0 to f1 over len, then releases for 0.03 s at f1, so the buffer needs len + 0.03 s.
// Equal frequencies give a steady note.
void blip(tSamples& s, float start, float f0, float f1, float len, float amp, eWave w = WAVE_TRIANGLE) {
    addTone(s, {.mStart = start, .mLength = len, .mFreq = f0, .mFreqEnd = f1, .mWave = w, .mAmp = amp,
                .mEnv = {0.003f, len * 0.5f, 0.5f, 0.03f}});
}

// The pitch drops from 1.6 times freq to freq within 10 ms, then rings on for 90 ms: freq 180
// starts at 288 Hz. The generator is passed by reference, so successive knocks continue its
// sequence and get different noise.
void knock(tSamples& s, float start, float freq, float amp, cNoise& n) {
    addTone(s, {.mStart = start, .mLength = 0.01f, .mFreq = freq * 1.6f, .mFreqEnd = freq, .mAmp = amp,
                .mEnv = {0.001f, 0.01f, 1.0f, 0.09f}});
    addNoise(s, start, 0.01f, amp * 0.5f, {0.001f, 0.01f, 1.0f, 0.04f}, 3000, 1500, n);
}

// The final true selects high-passed noise, which leaves a thin tick; the short falling tone under
// it gives it some body.
void click(tSamples& s, float start, float amp, cNoise& n) {
    addNoise(s, start, 0.004f, amp, {0.0005f, 0.002f, 1.0f, 0.012f}, 6000, 4000, n, true);
    addTone(s, {.mStart = start, .mLength = 0.005f, .mFreq = 1800, .mFreqEnd = 1200, .mAmp = amp * 0.5f,
                .mEnv = {0.0005f, 0.004f, 1.0f, 0.02f}});
}

// Amplitudes inside an effect only set the balance of its parts, as the peak given here decides
// the final level. Fading comes last and can only lower samples, so the peak is never exceeded.
void finish(tSamples& s, float peak = 0.8f) {
    normalize(s, peak);
    declick(s);
}
}  // namespace

// Interface.
SND_EFFECT("menu_over") {
    // Roughly E6 to G6, given directly in Hz.
    blip(s, 0, 1318, 1568, 0.035f, 0.4f, WAVE_SINE);
    finish(s, 0.45f);
}
SND_EFFECT("menu_click") {
    cNoise n(3);
    // The tick leads by 5 ms, and the rising blip then fills in behind it.
    click(s, 0, 0.8f, n);
    blip(s, 0.005f, 784, 1046, 0.05f, 0.4f);
    finish(s, 0.7f);
}
SND_EFFECT("task_toggle") {
    cNoise n(4);
    click(s, 0, 0.7f, n);
    blip(s, 0.01f, 660, 880, 0.04f, 0.3f);
    finish(s, 0.6f);
}
SND_EFFECT("for_sale_toggle") {
    // Start and end are equal, so there is no glide.
    blip(s, 0, 1046, 1046, 0.03f, 0.5f, WAVE_SINE);
    finish(s, 0.4f);
}
SND_EFFECT("object_menu_click") {
    cNoise n(5);
    click(s, 0, 1.0f, n);
    finish(s, 0.6f);
}
SND_EFFECT("object_catch") {
    blip(s, 0, 400, 900, 0.06f, 0.6f, WAVE_SINE);
    finish(s, 0.6f);
}
SND_EFFECT("object_cancel") {
    // A falling glide of more than an octave, against the rising one in object_catch.
    blip(s, 0, 500, 220, 0.12f, 0.6f);
    finish(s, 0.55f);
}
SND_EFFECT("object_click") {
    cNoise n(11);
    click(s, 0, 0.9f, n);
    blip(s, 0.004f, 660, 740, 0.04f, 0.35f, WAVE_SINE);
    finish(s, 0.6f);
}
SND_EFFECT("map_area_click") {
    cNoise n(12);
    knock(s, 0, 320, 0.7f, n);
    finish(s, 0.55f);
}
SND_EFFECT("object_set") {
    cNoise n(13);
    // Two knocks 80 ms apart, the second higher and softer. The first is still ringing when the
    // second starts, so they overlap in the buffer.
    knock(s, 0, 180, 0.9f, n);
    knock(s, 0.08f, 240, 0.6f, n);
    finish(s, 0.7f);
}
SND_EFFECT("money_pickup") {
    // G6 then C7, a fourth up; the second bell rings longer and closes the figure.
    bell(s, 0, 91, 0.25f, 0.5f);
    bell(s, 0.07f, 96, 0.4f, 0.5f);
    finish(s, 0.7f);
}
SND_EFFECT("gift") {
    // C major arpeggio, C5 E5 G5 C6. The last note starts at 0.24 s, while the earlier ones still
    // ring.
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) bell(s, i * 0.08f, notes[i], 0.4f, 0.4f);
    finish(s, 0.7f);
}
SND_EFFECT("minus") {
    blip(s, 0, 784, 392, 0.15f, 0.6f);
    finish(s, 0.6f);
}
SND_EFFECT("upgrade_request") {
    bell(s, 0, 76, 0.25f, 0.5f);
    bell(s, 0.12f, 81, 0.35f, 0.5f);
    finish(s, 0.6f);
}
SND_EFFECT("task_activated") {
    // C5 then G5. The first blip lasts 0.06 + 0.03 s, so it overlaps the second by 20 ms and no
    // gap is heard.
    blip(s, 0, noteHz(72), noteHz(72), 0.06f, 0.5f);
    blip(s, 0.07f, noteHz(79), noteHz(79), 0.1f, 0.5f);
    finish(s, 0.7f);
}
SND_EFFECT("key_appear") {
    bell(s, 0, 88, 0.4f, 0.5f);
    bell(s, 0.1f, 91, 0.6f, 0.4f);
    finish(s, 0.6f);
}
SND_EFFECT("event_done") {
    bell(s, 0, 79, 0.5f, 0.5f);
    bell(s, 0.09f, 84, 0.8f, 0.5f);
    finish(s, 0.7f);
}
SND_EFFECT("time_up") {
    // Each beep takes 0.07 + 0.03 s of its 0.16 s slot, which leaves 60 ms of silence between
    // them.
    for (int i = 0; i < 3; ++i) blip(s, i * 0.16f, 1760, 1760, 0.07f, 0.5f, WAVE_SQUARE);
    finish(s, 0.6f);
}

// Money, resources, places.
SND_EFFECT("money_fillup") {
    // The chord of the gift effect an octave higher and faster, C6 E6 G6 C7.
    const float notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) bell(s, i * 0.06f, notes[i], 0.35f, 0.45f);
    finish(s, 0.7f);
}
// A cash register: the drawer's clack, then a two-note chime.
SND_EFFECT("for_sale_buy") {
    cNoise n(7);
    knock(s, 0, 260, 0.6f, n);
    click(s, 0.05f, 0.5f, n);
    bell(s, 0.08f, 84, 0.45f, 0.5f);
    bell(s, 0.2f, 91, 0.7f, 0.45f);
    finish(s, 0.7f);
}
SND_EFFECT("energy_up") {
    // Two octaves up in 0.35 s, with a fast shallow vibrato that makes the sweep shimmer.
    addTone(s, {.mLength = 0.35f, .mFreq = 220, .mFreqEnd = 880, .mWave = WAVE_SAW, .mAmp = 0.5f,
                .mEnv = {0.01f, 0.1f, 0.8f, 0.1f}, .mVibrato = 0.3f, .mVibratoHz = 18});
    // Filtering lowers the level, so it has to come before finish, which restores the peak.
    lowpass(s, 3000);
    finish(s, 0.6f);
}
SND_EFFECT("energy_down") {
    addTone(s, {.mLength = 0.35f, .mFreq = 880, .mFreqEnd = 180, .mWave = WAVE_SAW, .mAmp = 0.5f,
                .mEnv = {0.01f, 0.1f, 0.8f, 0.1f}, .mVibrato = 0.3f, .mVibratoHz = 18});
    lowpass(s, 2500);
    finish(s, 0.6f);
}
SND_EFFECT("water_up") {
    // Each bubble rises, and each starts higher than the one before: the first runs from 300 to
    // 600 Hz, the fifth from 780 to 1240 Hz.
    for (int i = 0; i < 5; ++i) blip(s, i * 0.06f, 300.0f + i * 120, 600.0f + i * 160, 0.05f, 0.5f, WAVE_SINE);
    finish(s, 0.6f);
}
SND_EFFECT("water_down") {
    // The mirror of water_up, from 900 to 500 Hz down to 420 to 220 Hz. Both frequencies must stay
    // above zero for the glide, which limits how many steps this formula can take.
    for (int i = 0; i < 5; ++i) blip(s, i * 0.06f, 900.0f - i * 120, 500.0f - i * 70, 0.05f, 0.5f, WAVE_SINE);
    finish(s, 0.6f);
}
SND_EFFECT("zone_appear") {
    // C E G B D. Notes start 0.07 s apart but last 0.8 s with their release, so they pile up into
    // one chord.
    const float notes[] = {72, 76, 79, 83, 86};
    for (int i = 0; i < 5; ++i)
        addTone(s, {.mStart = i * 0.07f, .mLength = 0.3f, .mFreq = noteHz(notes[i]), .mAmp = 0.25f,
                    .mEnv = {0.05f, 0.1f, 0.6f, 0.5f}, .mVibrato = 0.1f, .mVibratoHz = 6});
    // The echo lengthens the buffer, so the end fade in finish must follow it.
    echo(s, 0.12f, 0.35f, 0.5f);
    finish(s, 0.6f);
}

// Work on buildings.
SND_EFFECT("building_start") {
    cNoise n(11);
    for (int i = 0; i < 3; ++i) knock(s, i * 0.18f, 180, 0.8f, n);
    finish(s, 0.75f);
}
SND_EFFECT("repair_start") {
    cNoise n(12);
    // Six ticks from 0 to 0.35 s, closed by a single knock at 0.45 s.
    for (int i = 0; i < 6; ++i) click(s, i * 0.07f, 0.9f, n);
    knock(s, 0.45f, 260, 0.6f, n);
    finish(s, 0.7f);
}
SND_EFFECT("upgrading_start") {
    cNoise n(13);
    knock(s, 0, 200, 0.7f, n);
    knock(s, 0.16f, 200, 0.7f, n);
    const float notes[] = {79, 84, 88};
    // The bells G5 C6 E6 begin at 0.3 s, after the second knock has ended at 0.26 s.
    for (int i = 0; i < 3; ++i) bell(s, 0.3f + i * 0.07f, notes[i], 0.3f, 0.35f);
    finish(s, 0.75f);
}
SND_EFFECT("finishing_start") {
    cNoise n(14);
    // The cutoff climbs over 0.3 s, so the noise brightens towards the bell, which enters while
    // the noise is releasing.
    addNoise(s, 0, 0.3f, 0.6f, {0.05f, 0.1f, 0.7f, 0.1f}, 1500, 5000, n);
    bell(s, 0.32f, 84, 0.5f, 0.4f);
    finish(s, 0.7f);
}
SND_EFFECT("cleaning_start") {
    cNoise n(15);
    // Even strokes darken from 4000 to 3000 Hz and odd ones brighten from 2500 to 3000 Hz, which
    // suggests a back and forth movement.
    for (int i = 0; i < 4; ++i)
        addNoise(s, i * 0.14f, 0.08f, 0.7f, {0.02f, 0.04f, 0.6f, 0.04f}, i % 2 ? 2500.0f : 4000.0f, 3000, n);
    finish(s, 0.65f);
}
SND_EFFECT("client_off") {
    cNoise n(16);
    knock(s, 0, 120, 0.9f, n);  // a car door
    addTone(s, {.mStart = 0.15f, .mLength = 0.6f, .mFreq = 70, .mFreqEnd = 110, .mWave = WAVE_SAW, .mAmp = 0.3f,
                .mEnv = {0.1f, 0.2f, 0.6f, 0.3f}});
    // Filters the whole buffer, so the knock is muffled together with the engine tone.
    lowpass(s, 1200);
    finish(s, 0.7f);
}
SND_EFFECT("beep") {
    // Both tones start at 0 and sound together as a two-note horn.
    for (float f : {415.0f, 523.0f})
        addTone(s, {.mLength = 0.22f, .mFreq = f, .mWave = WAVE_SQUARE, .mAmp = 0.4f, .mEnv = {0.01f, 0.05f, 0.8f, 0.05f}});
    lowpass(s, 2500);
    finish(s, 0.6f);
}

// Interior.
SND_EFFECT("furniture_set") {
    cNoise n(21);
    knock(s, 0, 110, 1.0f, n);
    finish(s, 0.7f);
}
SND_EFFECT("furniture_rotate") {
    cNoise n(22);
    // Rising cutoff and a soft attack make a sweep with no distinct hit.
    addNoise(s, 0, 0.18f, 0.7f, {0.05f, 0.05f, 0.7f, 0.08f}, 800, 4000, n);
    finish(s, 0.55f);
}
SND_EFFECT("floor") {
    cNoise n(23);
    knock(s, 0, 160, 0.8f, n);
    knock(s, 0.12f, 200, 0.7f, n);
    finish(s, 0.65f);
}

// Weather and the map.
SND_EFFECT("tree_falling") {
    cNoise n(31);
    addTone(s, {.mLength = 0.8f, .mFreq = 90, .mFreqEnd = 60, .mWave = WAVE_SAW, .mAmp = 0.25f,
                .mEnv = {0.1f, 0.3f, 0.7f, 0.1f}, .mVibrato = 1.5f, .mVibratoHz = 7});
    // Noise under the creaking saw tone. Both end at 0.9 s, so they still overlap the impact that
    // starts at 0.85 s.
    addNoise(s, 0, 0.8f, 0.3f, {0.2f, 0.3f, 0.6f, 0.1f}, 600, 1500, n);
    addNoise(s, 0.85f, 0.05f, 1.0f, {0.002f, 0.05f, 0.5f, 0.4f}, 400, 150, n);
    addTone(s, {.mStart = 0.85f, .mLength = 0.05f, .mFreq = 90, .mFreqEnd = 45, .mAmp = 0.9f,
                .mEnv = {0.002f, 0.05f, 0.6f, 0.35f}});
    lowpass(s, 3500);
    finish(s, 0.8f);
}
SND_EFFECT("lightning") {
    cNoise n(32);
    // A short bright crack, then a long rumble whose cutoff sinks from 400 to 80 Hz and which
    // fades out at 2.45 s.
    addNoise(s, 0, 0.08f, 1.0f, {0.001f, 0.06f, 0.5f, 0.2f}, 8000, 2000, n);
    addNoise(s, 0.05f, 1.4f, 1.2f, {0.05f, 0.4f, 0.5f, 1.0f}, 400, 80, n);
    lowpass(s, 5000);
    finish(s, 0.85f);
}
SND_EFFECT("rain") {
    // Four seconds that loop seamlessly: a soft hiss and scattered drops.
    cNoise n(33);
    const float len = 4.0f;
    // The extra 0.3 s lies past the loop point and is folded onto the start by wrapLoop.
    addNoise(s, 0, len + 0.3f, 0.5f, {0.001f, 0.01f, 1.0f, 0.001f}, 3500, 3500, n);
    for (int i = 0; i < 140; ++i) {
        // Drops draw from the same generator as the hiss, so changing the hiss length moves every
        // drop. A drop close to 4 s has its tail wrapped too.
        float t = n.Uniform() * len;
        addTone(s, {.mStart = t, .mLength = 0.004f, .mFreq = 1800 + 2400 * n.Uniform(), .mFreqEnd = 900,
                    .mAmp = 0.12f + 0.1f * n.Uniform(), .mEnv = {0.0005f, 0.003f, 1.0f, 0.02f}});
    }
    wrapLoop(s, secondsToSamples(len));
    // Scaled after wrapping, because the fold adds samples together. finish is not used here: its
    // fades would put a dip at every repeat.
    normalize(s, 0.5f);
}

// Level end and statistics.
SND_EFFECT("level_win") {
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addTone(s, {.mStart = i * 0.13f, .mLength = i == 3 ? 0.9f : 0.12f, .mFreq = noteHz(notes[i]),
                    .mWave = WAVE_SQUARE, .mAmp = 0.3f, .mEnv = {0.01f, 0.1f, 0.7f, 0.3f}, .mVibrato = 0.1f});
    // A C major chord enters at 0.39 s, together with the held fourth note of the arpeggio.
    for (float m : {60.0f, 64.0f, 67.0f})
        addTone(s, {.mStart = 0.39f, .mLength = 0.9f, .mFreq = noteHz(m), .mWave = WAVE_SAW, .mAmp = 0.15f,
                    .mEnv = {0.05f, 0.2f, 0.7f, 0.4f}});
    lowpass(s, 4000);
    echo(s, 0.15f, 0.3f, 0.3f);
    finish(s, 0.8f);
}
SND_EFFECT("level_defeat") {
    // A descending C minor line, G4 E♭4 C4 G3, with the last note held.
    const float notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i)
        addTone(s, {.mStart = i * 0.3f, .mLength = i == 3 ? 0.8f : 0.25f, .mFreq = noteHz(notes[i]),
                    .mWave = WAVE_TRIANGLE, .mAmp = 0.4f, .mEnv = {0.02f, 0.1f, 0.7f, 0.3f}, .mVibrato = 0.15f});
    echo(s, 0.2f, 0.3f, 0.3f);
    finish(s, 0.75f);
}
SND_EFFECT("stat_show") {
    cNoise n(41);
    addNoise(s, 0, 0.3f, 0.8f, {0.12f, 0.1f, 0.6f, 0.1f}, 600, 5000, n);
    finish(s, 0.55f);
}
SND_EFFECT("stat_count") {
    // Only 50 ms long with its release, and the quietest peak of the set.
    blip(s, 0, 1568, 1568, 0.02f, 0.5f, WAVE_SINE);
    finish(s, 0.35f);
}
SND_EFFECT("stat_cup1") {
    // The C major chord is struck at once, with G6 added on top 0.2 s later.
    for (float m : {72.0f, 76.0f, 79.0f, 84.0f}) bell(s, 0, m, 1.2f, 0.3f);
    bell(s, 0.2f, 91, 1.0f, 0.3f);
    echo(s, 0.18f, 0.3f, 0.3f);
    finish(s, 0.8f);
}
