#pragma once
// The game's linear congruential generator. Every owner seeds its own; one global generator,
// never reseeded in play, gives the same sequence in every run.

#include <cstdint>

class cRandom {
public:
    explicit cRandom(uint32_t seed = 0) : mSeed(seed) {}

    // One step; the 15 bits 16..30 of the new seed scaled to 0..n-1 (for n > 0).
    int Next(int n);
    // One step; returns the new seed.
    uint32_t Step();

    uint32_t Seed() const { return mSeed; }
    void SetSeed(uint32_t seed) { mSeed = seed; }

private:
    uint32_t mSeed;
};

constexpr uint32_t RND_GLOBAL_SEED = 125423;

// One step of the global generator; the high half of the seed taken as signed, so for n > 0 the
// result lies in -(n-1)..n-1.
int rnd(int n);
// One step of the global generator; returns the new seed (for routines that take their own bits).
uint32_t rndStep();
// One step of the global generator; returns the 15-bit value 0..32767.
int rndNext15();
// The global seed as it stands.
uint32_t rndSeed();
// Tests only: puts the global generator at a known seed.
void rndSetSeed(uint32_t seed);
