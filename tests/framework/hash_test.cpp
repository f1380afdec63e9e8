#include <gtest/gtest.h>

#include <cstring>

#include "framework/hash.h"

namespace {

// The reference values published with lookup3.
TEST(Hash, HashLittleMatchesThePublishedValues)
{
    const char* text = "Four score and seven years ago";
    EXPECT_EQ(hashLittle("", 0, 0), 0xdeadbeefu);
    EXPECT_EQ(hashLittle("", 0, 0xdeadbeef), 0xbd5b7ddeu);
    EXPECT_EQ(hashLittle(text, 30, 0), 0x17770551u);
    EXPECT_EQ(hashLittle(text, 30, 1), 0xcd628161u);
}

TEST(Hash, HashStringStartsFromInitialValue12345)
{
    // No bytes: no mixing, so the result is 0xDEADBEEF + 0 + 12345.
    EXPECT_EQ(hashString("", 0), 0xdeadbeefu + 12345u);
    const char* text = "Four score and seven years ago";
    EXPECT_EQ(hashString(text, 30), hashLittle(text, 30, 12345));
    EXPECT_NE(hashString(text, 30), hashLittle(text, 30, 0));
}

TEST(Hash, EveryTailLengthAndAlignmentHashesTheSameBytes)
{
    // Lengths 1..25 cover each tail case of the last block; the copy at an odd address must hash
    // the same as the original.
    const char* text = "Animation_Building_Shop_Scale";
    char shifted[64];
    for (size_t n = 1; n <= 25; ++n) {
        memcpy(shifted + 1, text, n);
        EXPECT_EQ(hashLittle(shifted + 1, n, 7), hashLittle(text, n, 7)) << n;
        EXPECT_NE(hashLittle(text, n, 7), hashLittle(text, n - 1, 7)) << n;
    }
}

} // namespace
