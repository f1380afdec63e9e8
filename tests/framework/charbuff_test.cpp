/*
 * Checks a text buffer of fixed capacity in which successive calls append, until it is cleared or
 * full. Text that does not fit is cut, the result stays terminated, and the cut shows up as a
 * captured report.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/charbuff.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;

TEST(cCharBuff, AppendsAndClears)
{
    cCharBuff<20> b;
    EXPECT_STREQ(b.c_str(), "");
    b.Printf("%s:", "Money");
    b.AppendInt(-250);
    EXPECT_STREQ(b.c_str(), "Money:-250");
    EXPECT_EQ(b.Length(), 10);
    b.Clear();
    EXPECT_STREQ(b.c_str(), "");
    b.Printf("x");
    EXPECT_STREQ(b.c_str(), "x");
}

TEST(cCharBuff, OverflowIsCutReportedAndTerminated)
{
    // A buffer of 20 holds 19 characters and the terminator. In the third row 17 are already
    // there, so only "ab" of "abc" fits.
    struct sCase {
        const char* mFirst;  // written first
        const char* mSecond; // then this
        const char* mText;
        bool mReported;
    } cases[] = {
        {"", "123456789012345678901234567890", "1234567890123456789", true},
        {"", "1234567890123456789", "1234567890123456789", false}, // exactly fills
        {"12345678901234567", "abc", "12345678901234567ab", true},
        {"1234567890123456789", "", "1234567890123456789", false},
        {"1234567890123456789", "z", "1234567890123456789", true},
    };
    for (const sCase& c : cases)
    {
        cCharBuff<20> b;
        cReportCapture rc;
        b.Printf("%s", c.mFirst);
        b.Printf("%s", c.mSecond);
        EXPECT_STREQ(b.c_str(), c.mText);
        EXPECT_EQ(b.Length(), static_cast<int>(std::strlen(c.mText)));
        // One report is expected per cut call, not per lost character: the first row loses 11
        // characters and reports once.
        EXPECT_EQ(rc.Exprs(), c.mReported ? tStrings{"mIndex < SIZE"} : tStrings{}) << c.mSecond;
    }
}

} // namespace
