/*
 * Checks vector scaling, rounding to integer points and rectangle comparison against small tables
 * of exact results.
 */
#include <gtest/gtest.h>

#include "engine/core/vec2.h"

namespace {

struct sLenCase {
    sVec2 mIn;
    float mLength;
    sVec2 mOut;
};

TEST(vecSetLength, Table)
{
    // {3, 4} has length 5, so a length of 10 doubles it to {6, 8}. The zero vector has no
    // direction and must stay zero instead of turning into NaN through a division by its length.
    const sLenCase cases[] = {
        {{3, 4}, 10, {6, 8}},
        {{0, 0}, 10, {0, 0}},
        {{-3, 4}, 5, {-3, 4}},
        {{0, -2}, 1, {0, -1}},
        {{3, 4}, 0, {0, 0}},
    };
    for (const sLenCase& c : cases)
    {
        sVec2 v = c.mIn;
        vecSetLength(v, c.mLength);
        EXPECT_FLOAT_EQ(v.x, c.mOut.x);
        EXPECT_FLOAT_EQ(v.y, c.mOut.y);
    }
}

TEST(toIntPoint, RoundsHalvesToEven)
{
    const struct {
        sVec2 mIn;
        sPoint mOut;
    } cases[] = {
        {{2.5f, -1.5f}, {2, -2}},
        {{3.5f, 0.5f}, {4, 0}},
        {{1.4f, -1.6f}, {1, -2}},
        {{-0.5f, 2.51f}, {0, 3}},
    };
    for (const auto& c : cases)
    {
        // Starts at 99, a value no case expects, so a coordinate left unwritten shows up.
        sPoint p{99, 99};
        toIntPoint(p, c.mIn);
        EXPECT_EQ(p, c.mOut) << c.mIn.x << "," << c.mIn.y;
    }
}

TEST(isRectDifferent, AnyFieldCounts)
{
    const sRect base{1, 2, 3, 4};
    EXPECT_FALSE(isRectDifferent(base, sRect{1, 2, 3, 4}));
    EXPECT_TRUE(isRectDifferent(base, sRect{0, 2, 3, 4}));
    EXPECT_TRUE(isRectDifferent(base, sRect{1, 0, 3, 4}));
    EXPECT_TRUE(isRectDifferent(base, sRect{1, 2, 0, 4}));
    EXPECT_TRUE(isRectDifferent(base, sRect{1, 2, 3, 0}));
}

} // namespace
