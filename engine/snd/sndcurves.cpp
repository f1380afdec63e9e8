#include <cmath>

#include "engine/snd/snd.h"

// Volume 0..1 to hundredths of a decibel: steep near silence, flat near full volume. Computed in
// single precision, rounding to nearest.
int sndVolumeToDB(float volume)
{
    long n = std::lrint(volume * 255.0f);
    if (n < 0)
        n = 0;
    float curve = 1.0f + 9.0f * std::log2(static_cast<float>(n + 1)) / 8.0f;
    return static_cast<int>(std::lrint(10000.0f * std::log10(curve))) - 10000;
}

// Pan -1..1 to the attenuation of the far channel: positive (right) or negative (left).
int sndPanToDB(float pan)
{
    int w = sndVolumeToDB(1.0f - std::fabs(pan));
    if (pan > 0.0f)
        return -w;
    if (pan < 0.0f)
        return w;
    return 0;
}
