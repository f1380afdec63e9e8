#pragma once
// Stereo panning of sounds by screen position.

#include <string>

class CSoundDX;

constexpr const char* SOUND_PAN_FILE = "data/sounds/sounds.ini";
constexpr int SOUND_SCREEN_WIDTH = 1024;

// The pan curve: b = (x - 512) / 512 / pan_factor limited to [-1, 1], then sign(b) x b^2. The
// factor is read once, at the first Pan; a missing, zero or negative factor counts as 1.
class cSoundPan {
public:
    explicit cSoundPan(const char* file = SOUND_PAN_FILE) : mFile(file ? file : "") {}

    float Pan(int x);
    float Factor();

private:
    std::string mFile;
    float mFactor = 0.0f;
    bool mLoaded = false;
};

// The program's curve over data/sounds/sounds.ini [main] pan_factor.
float getSoundPan(int x);
// With a name and 0 <= x <= 1024: plays the sound in category 0 with its own volume and
// frequency, panned by getSoundPan(x), and returns the voice; otherwise null.
CSoundDX* playSoundAt(int x, const char* name);
