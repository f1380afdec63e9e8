/*
 * Checks the sine and cosine tables that grInitTrig fills, at the quarter turns and then as points
 * on a circle.
 */
#include "engine/gfx/trig.h"

#include <gtest/gtest.h>

namespace {

struct sTrigCase {
    int mIndex;
    int32_t mSin;
    int32_t mCos;
};

TEST(Trig, QuarterTurnEntriesHoldTheTruncatedValues)
{
    grInitTrig();
    const sTrigCase cases[] = {
        {0, 0, 4096}, {256, 4096, 0}, {512, 0, -4096}, {768, -4096, 0}, {1023, -25, 4095},
    };
    // Index 1023 tells truncation from rounding: its cosine is about 4095.9 and must be stored as
    // 4095.
    for (const sTrigCase& c : cases)
    {
        EXPECT_EQ(gb_SinTable[c.mIndex], c.mSin) << "sine " << c.mIndex;
        EXPECT_EQ(gb_CosTable[c.mIndex], c.mCos) << "cosine " << c.mIndex;
    }
}

TEST(Trig, EveryStepLiesOnTheCircle)
{
    grInitTrig();
    for (int i = 0; i < TRIG_STEPS; ++i)
    {
        const double r2 = double(gb_SinTable[i]) * gb_SinTable[i] + double(gb_CosTable[i]) * gb_CosTable[i];
        // An entry off by less than one shifts its square by about 2 * TRIG_ONE at most; two
        // entries double that.
        EXPECT_NEAR(r2, double(TRIG_ONE) * TRIG_ONE, 2.0 * 2 * TRIG_ONE) << i;
    }
    // A quarter turn on, the cosine is the sine.
    EXPECT_NEAR(gb_SinTable[100 + 256], gb_CosTable[100], 1);
}

} // namespace
