/*
 * Checks the reports of failed assertions and the message boxes, both through the capture helpers
 * and through the default handler and sink. The handler, the sink and the report count are shared
 * by the whole process, so a test that swaps a handler reads the count as a difference and has the
 * guards installed again. Default output is compared as exact text, on stderr and in gerr.log.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/core/report.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/run_in_folder.h"

namespace {

// Puts the test guards back however the test ends.
struct sGuardsBack {
    // A destructor also runs when a fatal check returns early, so the next test does not inherit a
    // replaced handler or sink.
    ~sGuardsBack() { installTestReportGuards(); }
};

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test has to come first: the subtraction is unsigned, and a longer tail would wrap
    // it to a huge position, on which compare throws.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(Report, CapturedReportsCarryTheExpressionAndCount)
{
    cReportCapture capture;
    int before = reportCount();
    int x = 3;
    EXPECT_FALSE(ASSERT(x == 4));
    EXPECT_TRUE(ASSERT(x == 3));
    // Fatal, because the next check indexes Reports()[0]. The passing ASSERT(x == 3) must add no
    // entry.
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

TEST(Report, DefaultHandlerWritesLogAndStderrAndCounts)
{
    sGuardsBack back;
    reportSetHandler(nullptr);
    const int before = reportCount();
    testing::internal::CaptureStderr();
    reportAssert("probe == 1", "probe.cpp", 12);
    const std::string err = testing::internal::GetCapturedStderr();
    installTestReportGuards();
    EXPECT_EQ(err, "Assertion failed: probe == 1, file probe.cpp, line 12\n");
    EXPECT_EQ(reportCount(), before + 1);
}

TEST(Report, DefaultHandlerAndBoxSinkAppendToTheLog)
{
    if (errorLog().IsOpen())
        GTEST_SKIP() << "this process already writes its log elsewhere";
    const std::string dir = makeTempDir("report-log");
    ASSERT_TRUE(runInFolder(dir, [] {
        reportSetHandler(nullptr);
        msgboxSetSink(nullptr);
        reportAssert("probe == 1", "probe.cpp", 12);
        sysMessageBox("no data folder", "Error", MSGBOX_ERROR);
    }));
    const std::string log = readAll(dir + "/gerr.log");
    EXPECT_EQ(log.rfind("-------------------", 0), 0u) << log; // the header comes first
    EXPECT_TRUE(endsWith(log, "Assertion failed: probe == 1, file probe.cpp, line 12\n"
                              "Error: no data folder\n"))
        << log;
}

TEST(Report, ReplacedHandlerGetsTheReportAndIsGivenBack)
{
    sGuardsBack back;
    // A lambda without captures can still reach a static, and the handler is a plain function
    // pointer. The static outlives the test, so it is cleared for repeated runs.
    static std::string seen;
    seen.clear();
    const ReportHandler mine = [](const char* expr, const char* file, int line) {
        seen = std::string(expr) + "|" + file + "|" + std::to_string(line);
    };
    const ReportHandler previous = reportSetHandler(mine);
    EXPECT_NE(previous, nullptr);
    reportAssert("a < b", "x.cpp", 7);
    // Setting a handler returns the one it replaces, so this call restores the guard and checks
    // the swap at once.
    EXPECT_EQ(reportSetHandler(previous), mine);
    EXPECT_EQ(seen, "a < b|x.cpp|7");
}

TEST(Report, DefaultBoxSinkLogsAndAnswersAtOnce)
{
    sGuardsBack back;
    msgboxSetSink(nullptr);
    testing::internal::CaptureStderr();
    const int button = sysMessageBox("no data folder", "Error", MSGBOX_ERROR);
    const std::string err = testing::internal::GetCapturedStderr();
    installTestReportGuards();
    EXPECT_EQ(button, 1);
    EXPECT_EQ(err, "Error: no data folder\n");
}
