/*
 * Feeds characters one at a time into a cTypedRing and checks which words its text then ends with.
 * The helper casts through unsigned char so that a char above 0x7F does not arrive as a negative
 * code. Matching ignores case over the last 31 characters, and an empty or null word matches
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sys/typedring.h"

namespace {

void type(cTypedRing& r, const std::string& s)
{
    for (char c : s)
        r.Push(static_cast<unsigned char>(c));
}

TEST(TypedRing, EndsWithIgnoresCaseAndKeepsTheLast31)
{
    cTypedRing r;
    EXPECT_FALSE(r.EndsWith("a"));
    type(r, "xxGrDbGoUt");
    EXPECT_TRUE(r.EndsWith("grdbgout"));
    EXPECT_TRUE(r.EndsWith("T"));
    EXPECT_FALSE(r.EndsWith("snddbgout"));
    EXPECT_FALSE(r.EndsWith(""));
    EXPECT_FALSE(r.EndsWith(nullptr));
    type(r, std::string(40, 'k'));
    EXPECT_TRUE(r.EndsWith(std::string(31, 'k').c_str()));
    EXPECT_EQ(std::string(r.Text()), std::string(31, 'k'));
}

TEST(TypedRing, WordsLongerThan31AreFalse)
{
    cTypedRing r;
    type(r, std::string(40, 'k'));
    EXPECT_FALSE(r.EndsWith(std::string(32, 'k').c_str()));
}

TEST(TypedRing, FewerCharactersThanTheWordIsFalse)
{
    cTypedRing r;
    type(r, "out");
    EXPECT_FALSE(r.EndsWith("gout"));
    EXPECT_TRUE(r.EndsWith("out"));
}

TEST(TypedRing, CodesAbove255EnterByTheirLowByte)
{
    cTypedRing r;
    r.Push(0x20AC); // low byte 0xAC
    r.Push(0x141);  // 'A'
    // The literal is split because "\xACa" would be read as one longer hex escape.
    EXPECT_TRUE(r.EndsWith("\xAC" "a"));
}

} // namespace
