/*
 * Exercises a fixed-size array and its two-dimensional form: default values, checked indexing,
 * copying and the fallback for a bad index. A report capture is opened before each bad access, and
 * the results are compared by address as well as by value, which shows which element the fallback
 * picked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/array.h"
#include "framework/array2d.h"
#include "support/report_capture.h"

namespace {

using tStrings = std::vector<std::string>;
const std::string kOut = "!\"ARRAY OUT OF BOUNDS!\"";

TEST(cArray, StartsAtDefaultAndKeepsValues)
{
    cArray<int, 4> a;
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(a.At(i), 0);
    a.At(3) = 7;
    a[1] = 5;
    EXPECT_EQ(a.At(3), 7);
    EXPECT_EQ(a.At(1), 5);
}

TEST(cArray, BadIndexReportsAndYieldsElementZero)
{
    cArray<int, 7> a;
    for (size_t i = 0; i < 7; ++i)
        a[i] = static_cast<int>(i) + 10;
    // Valid indexes are 0 to 6, so 7 is the first one past the end and -1 covers the low side.
    const int badIndexes[] = {-1, 7, 100};
    for (int bad : badIndexes)
    {
        cReportCapture rc;
        EXPECT_EQ(&a.At(bad), &a.At(0) + 0) << bad;
        EXPECT_EQ(rc.Exprs(), tStrings{kOut}) << bad;
    }
    cReportCapture rc;
    const cArray<int, 7>& c = a;
    EXPECT_EQ(c.At(-1), 10);
    a.At(9) = 99; // the write lands in element 0, nowhere else
    EXPECT_EQ(a[0], 99);
    // Element 6 still holds 6 + 10, so the redirected write did not touch the last slot.
    EXPECT_EQ(a[6], 16);
    EXPECT_EQ(rc.Exprs(), (tStrings{kOut, kOut}));
}

TEST(cArray, AssignmentCopiesAndSelfAssignReports)
{
    cArray<int, 4> a, b;
    for (size_t i = 0; i < 4; ++i)
        a[i] = static_cast<int>(i) + 1;
    b = a;
    EXPECT_EQ(b[3], 4);
    EXPECT_EQ(b[0], 1);

    cReportCapture rc;
    // Through the reference, both sides of the assignment are the same object.
    cArray<int, 4>& alias = b;
    b = alias;
    EXPECT_EQ(rc.Exprs(), tStrings{"!\"SELF ASSIGN\""});
    EXPECT_EQ(b[2], 3);
}

TEST(cArray2D, RowAndPositionInsideRowAreChecked)
{
    cArray2D<int, 3, 4> m;
    m.Row(2).At(3) = 23;
    m[1][0] = 10;
    EXPECT_EQ(m[2][3], 23);
    EXPECT_EQ(m.Row(1).At(0), 10);

    cReportCapture rc;
    EXPECT_EQ(&m.Row(3), &m.Row(0));     // bad row: row 0
    EXPECT_EQ(&m[1].At(4), &m[1].At(0)); // bad position: element 0 of that row
    EXPECT_EQ(rc.Exprs(), (tStrings{kOut, kOut}));
}

} // namespace
