/*
 * Checks the text helpers (comparison without case, clamped number reading, 16-bit string copies)
 * and the packing of sColor. The comparison and the number reading run from tables, the rest from
 * small buffers chosen so that cutting, termination and sign extension show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/color.h"
#include "engine/core/strutil.h"
#include "support/report_capture.h"

#include <climits>
#include <vector>

namespace {

// The result is compared exactly, so it must be -1, 0 or 1 and not just carry the right sign. A
// null on either side gives 1 in both orders, so swapping the arguments does not flip the sign
// there.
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

// Cells read as their leading number; one outside the range asked for, also one past int, is held
// at the nearer bound and reported.
TEST(strToIntClamped, HoldsNumbersToTheRangeWithAReport)
{
    struct sCase {
        const char* mText;
        int mLo;
        int mHi;
        int mExpected;
        bool mReported;
    };
    // The bounds apply even to numbers that fit an int: "-2147483648" with a lower bound of
    // INT_MIN + 1 gives -2147483647 and a report. Text without a number reads as 0 and is not
    // reported.
    const sCase cases[] = {
        {"42", INT_MIN, INT_MAX, 42, false},
        {"  -17abc", INT_MIN, INT_MAX, -17, false},
        {"abc", INT_MIN, INT_MAX, 0, false},
        {"", INT_MIN, INT_MAX, 0, false},
        {nullptr, INT_MIN, INT_MAX, 0, false},
        {"2147483647", INT_MIN, INT_MAX, INT_MAX, false},
        {"-2147483648", INT_MIN, INT_MAX, INT_MIN, false},
        {"2147483648", INT_MIN, INT_MAX, INT_MAX, true},
        {"-2147483649", INT_MIN, INT_MAX, INT_MIN, true},
        {"99999999999999999999999", INT_MIN, INT_MAX, INT_MAX, true},
        {"-99999999999999999999999", INT_MIN, INT_MAX, INT_MIN, true},
        {"-2147483648", INT_MIN + 1, INT_MAX, INT_MIN + 1, true},
        {"200", -128, 127, 127, true},
        {"-129", -128, 127, -128, true},
        {"127", -128, 127, 127, false},
        {"5", 10, 0, 10, true}, // an empty range is its lower bound
    };
    for (const sCase& c : cases) {
        // A fresh capture for each case keeps the reports of earlier rows out of Exprs().
        cReportCapture rc;
        EXPECT_EQ(strToIntClamped(c.mText, c.mLo, c.mHi), c.mExpected) << (c.mText ? c.mText : "(null)");
        EXPECT_EQ(rc.Exprs(), c.mReported ? std::vector<std::string>{"number out of range"}
                                          : std::vector<std::string>{})
            << (c.mText ? c.mText : "(null)");
    }
}

TEST(u16, LengthAndCopy)
{
    const char16_t text[] = u"Zeni";
    EXPECT_EQ(u16len(text), 4);
    EXPECT_EQ(u16len(u""), 0);

    // Filled with 'x' to the end, so the terminator found below must come from the copy.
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
    // No bound is passed: it comes from the array type. Four units hold three characters and the
    // terminator.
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
    // 0x0141 keeps its low byte 0x41, which is 'A'. The expected literal is split because "\xE9A"
    // would be read as one hex escape.
    const char16_t text[] = {0x0141, 0x00E9, u'A', 0};
    char narrow[8];
    u16tostr(text, narrow);
    EXPECT_EQ(std::string(narrow), "\x41\xE9" "A");

    char16_t wide[8];
    // As a signed char 0xE9 is negative; widened with its sign it would become 0xFFE9.
    u16fromstr("\xE9z", wide);
    EXPECT_EQ(wide[0], 0x00E9);
    EXPECT_EQ(wide[1], u'z');
    EXPECT_EQ(wide[2], 0);
}

TEST(sColor, ChannelsClampAndReadAsArgb)
{
    // 300 is held at 255; keeping just the low byte would give 44.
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
