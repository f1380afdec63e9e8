#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace {

// Expected values worked out by hand from seed = seed * 214013 + 2531011 (mod 2^32):
// 125423 * 214013 + 2531011 = 26844683510; minus 6 * 2^32 gives 1074879734 = 0x40115CF6.
// High half 0x4011 = 16401, so rnd(100) = 100 * 16401 / 32768 = 50.
struct sStep {
    uint32_t mSeed;   // seed after the step
    int mRnd100;      // rnd(100) on that step (signed high half)
    int mNext100;     // cRandom::Next(100) on that step (15 bits)
};

const sStep kFromGlobalStart[] = {
    {1074879734u, 50, 50},  // 0x40115CF6: 16401
    {4085637089u, -9, 90},  // 0xF385DFE1: signed -3195, 15 bits 29573
    {1420804896u, 66, 66},  // 0x54AFC320: 21679
    {4216051043u, -3, 96},  // 0xFB4BD563: signed -1205, 15 bits 31563
    {3004852890u, -60, 39}, // 0xB31A6A9A: signed -19686, 15 bits 13082
    {720783093u, 33, 33},   // 0x2AF646F5: 10998
};

class cGlobalRandom : public testing::Test {
protected:
    void SetUp() override
    {
        mSaved = rndSeed();
        rndSetSeed(RND_GLOBAL_SEED);
    }
    void TearDown() override { rndSetSeed(mSaved); }
    uint32_t mSaved = 0;
};

TEST_F(cGlobalRandom, FirstStepsFromTheStartSeedMatchHandComputation)
{
    for (const sStep& s : kFromGlobalStart)
    {
        EXPECT_EQ(rnd(100), s.mRnd100);
        EXPECT_EQ(rndSeed(), s.mSeed);
    }
}

TEST_F(cGlobalRandom, StepAndFifteenBitsAdvanceTheSameSeed)
{
    EXPECT_EQ(rndStep(), kFromGlobalStart[0].mSeed);
    EXPECT_EQ(rndNext15(), 29573);
    EXPECT_EQ(rndSeed(), kFromGlobalStart[1].mSeed);
    EXPECT_EQ(rnd(100), kFromGlobalStart[2].mRnd100);
}

TEST(cRandom, NextTakesFifteenBitsOfTheSameSequence)
{
    cRandom r(RND_GLOBAL_SEED);
    for (const sStep& s : kFromGlobalStart)
    {
        EXPECT_EQ(r.Next(100), s.mNext100);
        EXPECT_EQ(r.Seed(), s.mSeed);
    }
}

TEST(cRandom, NextZeroAndOneAlwaysGiveZero)
{
    cRandom r(7);
    for (int i = 0; i < 200; ++i)
    {
        EXPECT_EQ(r.Next(0), 0);
        EXPECT_EQ(r.Next(1), 0);
    }
}

TEST(cRandom, RangesHoldForManyDraws)
{
    cRandom r(12345);
    const uint32_t saved = rndSeed();
    bool sawNegative = false;
    for (int i = 0; i < 5000; ++i)
    {
        const int v = r.Next(10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
        const int g = rnd(10);
        EXPECT_GT(g, -10);
        EXPECT_LT(g, 10);
        sawNegative = sawNegative || g < 0;
    }
    EXPECT_TRUE(sawNegative);
    rndSetSeed(saved);
}

TEST(cRandom, LargeRangeDoesNotOverflow)
{
    cRandom r(0xFFFFFFFFu); // next seed 0x00235AC6: 15 bits 35
    EXPECT_EQ(r.Next(1000000000), static_cast<int>(1000000000LL * 35 / 32768));
}

} // namespace
