#include <gtest/gtest.h>

#include <string>

#include "engine/core/color.h"
#include "engine/core/strutil.h"

namespace {

struct sCmpCase {
    const char* mA;
    const char* mB;
    int mExpected;
};

const sCmpCase kCmpCases[] = {
    {"Main", "main", 0},
    {"abc", "abd", -1},
    {"abd", "ABC", 1},
    {"ab", "abc", -1},
    {"abc", "ab", 1},
    {nullptr, "x", 1},
    {"x", nullptr, 1},
    {nullptr, nullptr, 1},
    {"", "", 0},
    {"", "a", -1},
    {"\xE9", "a", -1},    // bytes 0x80.. are negative, so below letters
    {"a", "\xE9", 1},
    {"\xE9", "\xC9", 1},  // no folding outside 'a'..'z'
    {"[", "a", 1},        // 'a' folds to 'A' (0x41), below '[' (0x5B)
    {"_", "Z", 1},
    {"sprite", "SPRITE", 0},
};

TEST(cmpNoCase, Table)
{
    for (const sCmpCase& c : kCmpCases)
        EXPECT_EQ(cmpNoCase(c.mA, c.mB), c.mExpected)
            << (c.mA ? c.mA : "(null)") << " vs " << (c.mB ? c.mB : "(null)");
}

TEST(u16, LengthAndCopy)
{
    const char16_t text[] = u"Zeni";
    EXPECT_EQ(u16len(text), 4);
    EXPECT_EQ(u16len(u""), 0);

    char16_t dst[8] = {u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x'};
    u16cpy(dst, text);
    EXPECT_EQ(std::u16string(dst), u"Zeni");
}

TEST(u16, CopyWithNullPointerDoesNothing)
{
    char16_t dst[4] = {u'a', u'b', 0, 0};
    u16cpy(dst, nullptr);
    EXPECT_EQ(std::u16string(dst), u"ab");
    u16cpy(nullptr, u"abc", 4); // must not crash
}

TEST(u16, BoundedCopiesCutAndTerminate)
{
    char16_t small[4];
    u16cpy(small, u"abcdef");
    EXPECT_EQ(std::u16string(small), u"abc");

    char narrow[3];
    u16tostr(u"hello", narrow);
    EXPECT_EQ(std::string(narrow), "he");

    char16_t wide[3];
    u16fromstr("hello", wide);
    EXPECT_EQ(std::u16string(wide), u"he");
}

TEST(u16, NarrowKeepsLowByteAndWidenDoesNotSignExtend)
{
    const char16_t text[] = {0x0141, 0x00E9, u'A', 0};
    char narrow[8];
    u16tostr(text, narrow);
    EXPECT_EQ(std::string(narrow), "\x41\xE9" "A");

    char16_t wide[8];
    u16fromstr("\xE9z", wide);
    EXPECT_EQ(wide[0], 0x00E9);
    EXPECT_EQ(wide[1], u'z');
    EXPECT_EQ(wide[2], 0);
}

TEST(sColor, ChannelsClampAndReadAsArgb)
{
    const sColor c(300, 0, 0, 255);
    EXPECT_EQ(c.mRed, 255);
    EXPECT_EQ(c.Argb(), 0xFFFF0000u);

    const sColor d(0x12, 0x34, 0x56, 0x78);
    EXPECT_EQ(d.Argb(), 0x78123456u);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&d);
    EXPECT_EQ(bytes[0], 0x56); // blue first in memory
    EXPECT_EQ(bytes[3], 0x78);
    EXPECT_EQ(sColor(0x78123456u), d);
}

} // namespace
