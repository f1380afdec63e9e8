/*
 * Checks small helpers: parsing of "x|y" text, the empty string test, the random range and the
 * direction of a key. The random tests seed the global generator and step a twin cRandom with the
 * same seed beside it, so the two must take the same number of steps to agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "framework/utils.h"
#include "support/report_capture.h"

namespace {

struct sPairCase {
    const char* mText;
    sPoint mExpected;
};

TEST(Utils, ParsePairSplitsAtTheFirstBar)
{
    // Each side is read as a leading integer: blanks before it are skipped, a side without digits
    // counts as 0, and a second bar ends the y part.
    const sPairCase cases[] = {
        {"12|-3", {12, -3}},
        {"0|0", {0, 0}},
        {" 7| 8", {7, 8}},
        {"1|2|3", {1, 2}},
        {"|5", {0, 5}},
        {"-40|", {-40, 0}},
        {"abc|9", {0, 9}},
    };
    for (const sPairCase& c : cases)
        EXPECT_EQ(parsePair(c.mText), c.mExpected) << c.mText;
}

TEST(Utils, ParsePairReadsLongTextInPlace)
{
    // The x part is far longer than any fixed copy would hold.
    std::string text = std::string(200, '0') + "42|" + std::string(100, ' ') + "17";
    EXPECT_EQ(parsePair(text.c_str()), (sPoint{42, 17}));
    // Numbers beyond int stop at its limits. The lowest int is written as a subtraction because
    // 2147483648 itself does not fit an int.
    EXPECT_EQ(parsePair("99999999999|-99999999999"), (sPoint{2147483647, -2147483647 - 1}));
}

TEST(Utils, ParsePairWithoutBarReportsAndGivesY0)
{
    cReportCapture rc;
    EXPECT_EQ(parsePair("15"), (sPoint{15, 0}));
    EXPECT_EQ(parsePair(""), (sPoint{0, 0}));
    EXPECT_EQ(parsePair(nullptr), (sPoint{0, 0}));
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"y != 0", "y != 0", "y != 0"}));
}

TEST(Utils, IsEmptyString)
{
    EXPECT_TRUE(isEmptyString(nullptr));
    EXPECT_TRUE(isEmptyString(""));
    EXPECT_FALSE(isEmptyString(" "));
}

TEST(Utils, RandomRangeUsesOneStepOfTheGlobalGenerator)
{
    rndSetSeed(RND_GLOBAL_SEED);
    cRandom twin(RND_GLOBAL_SEED);
    for (int i = 0; i < 200; ++i) {
        // r lies in 0 to 32767, so r * 400 / 32768 spans 0 to 399 and the upper bound 300 is never
        // returned.
        int r = int((twin.Step() >> 16) & 0x7fff);
        EXPECT_EQ(randomRange(-100, 300), -100 + r * 400 / 32768);
    }
    // Reversed bounds truncate toward zero: 10 + r * -10 / 32768 lies in 1..10.
    rndSetSeed(RND_GLOBAL_SEED);
    twin.SetSeed(RND_GLOBAL_SEED);
    for (int i = 0; i < 50; ++i) {
        int r = int((twin.Step() >> 16) & 0x7fff);
        EXPECT_EQ(randomRange(10, 0), 10 - (r * 10) / 32768);
    }
}

TEST(Utils, RandomRangeBounds)
{
    rndSetSeed(RND_GLOBAL_SEED);
    bool sawNine = false;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(randomRange(5, 5), 5);
        int v = randomRange(0, 10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
        sawNine = sawNine || v == 9;
    }
    // Without this a range that stopped short of its last value would pass as well.
    EXPECT_TRUE(sawNine);
    // A range wider than 32-bit products allow stays inside.
    int wide = randomRange(-2000000000, 2000000000);
    EXPECT_GE(wide, -2000000000);
    EXPECT_LT(wide, 2000000000);
}

TEST(Utils, KeyToDirection)
{
    const struct {
        int mKey;
        sPoint mDir;
    } cases[] = {{37, {-1, 0}}, {38, {0, -1}}, {39, {1, 0}}, {40, {0, 1}}, {65, {0, 0}}, {36, {0, 0}},
                 {41, {0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(keyToDirection(c.mKey), c.mDir) << c.mKey;
        // Starting from 9, 9 shows that an unknown key writes 0, 0 and does not leave the output
        // as it was.
        sPoint out{9, 9};
        keyToDirection(out, c.mKey);
        EXPECT_EQ(out, c.mDir) << c.mKey;
    }
}

} // namespace
