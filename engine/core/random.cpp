/*
 * Steps a 32-bit linear congruential seed and scales its upper bits to a range; the rnd functions
 * share one global generator.
 */
#include "engine/core/random.h"

namespace {

constexpr uint32_t RND_MUL = 214013;
constexpr uint32_t RND_ADD = 2531011;

cRandom& globalRandom()
{
    static cRandom generator(RND_GLOBAL_SEED);
    return generator;
}

// n x r / 32768 truncated toward zero; 64-bit so a large n cannot overflow.
int scale(int n, int r)
{
    return static_cast<int>(static_cast<int64_t>(n) * r / 32768);
}

} // namespace

uint32_t cRandom::Step()
{
    // Relies on unsigned arithmetic wrapping modulo 2^32.
    mSeed = mSeed * RND_MUL + RND_ADD;
    return mSeed;
}

int cRandom::Next(int n)
{
    const int r = static_cast<int>((Step() >> 16) & 0x7FFF);
    // With n = 10, r = 16384 gives 5 and the largest r, 32767, gives 9.
    return scale(n, r);
}

int rnd(int n)
{
    const int r = static_cast<int16_t>(static_cast<uint16_t>(rndStep() >> 16));
    return scale(n, r);
}

uint32_t rndStep()
{
    return globalRandom().Step();
}

int rndNext15()
{
    return static_cast<int>((rndStep() >> 16) & 0x7FFF);
}

uint32_t rndSeed()
{
    return globalRandom().Seed();
}

void rndSetSeed(uint32_t seed)
{
    globalRandom().SetSeed(seed);
}
