#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/msgbox.h"
#include "engine/core/report.h"
#include "support/report_capture.h"

TEST(Report, CapturedReportsCarryTheExpressionAndCount)
{
    cReportCapture capture;
    int before = reportCount();
    int x = 3;
    EXPECT_FALSE(ASSERT(x == 4));
    EXPECT_TRUE(ASSERT(x == 3));
    ASSERT_EQ(capture.Exprs(), std::vector<std::string>{"x == 4"});
    EXPECT_NE(capture.Reports()[0].mFile.find("report_test.cpp"), std::string::npos);
    EXPECT_EQ(reportCount(), before + 1);
}

TEST(Report, CapturedBoxesAreAnsweredOk)
{
    cBoxCapture boxes;
    EXPECT_EQ(sysMessageBox("file not found", "Error", MSGBOX_ERROR), 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].mCaption, "Error");
}

TEST(Report, UnexpectedReportFailsTheTest)
{
    // The guard turns a stray report into a test failure.
    EXPECT_NONFATAL_FAILURE(reportAssert("stray", "f.cpp", 1), "unexpected report: stray");
}
