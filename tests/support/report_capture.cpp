/*
 * Sends each report and message box either to the innermost live capture or to a test failure. Two
 * file-level pointers hold the tops of two independent stacks, one for reports and one for boxes.
 * A capture saves the old top when built and puts it back when destroyed, so captures of one kind
 * must end in the reverse order of their creation. None of this takes effect until
 * installTestReportGuards has registered the two handlers.
 */
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/core/msgbox.h"
#include "engine/core/report.h"

namespace {

cReportCapture* gReportTop = nullptr;
cBoxCapture* gBoxTop = nullptr;

void failingReportHandler(const char* expr, const char* file, int line)
{
    if (gReportTop) {
        gReportTop->Add({expr, file, line});
        return;
    }
    ADD_FAILURE() << "unexpected report: " << expr << " (" << file << ":" << line << ")";
}

int failingBoxSink(const char* text, const char* caption, int kind)
{
    if (gBoxTop) {
        gBoxTop->Add({text, caption, kind});
        return 1;
    }
    ADD_FAILURE() << "unexpected message box [" << caption << "]: " << text;
    return 1;
}

} // namespace

cReportCapture::cReportCapture() : mOuter(gReportTop) { gReportTop = this; }
cReportCapture::~cReportCapture() { gReportTop = mOuter; }

std::vector<std::string> cReportCapture::Exprs() const
{
    std::vector<std::string> out;
    for (const auto& r : mReports)
        out.push_back(r.mExpr);
    return out;
}

bool cReportCapture::Has(const std::string& expr) const { return Count(expr) > 0; }

size_t cReportCapture::Count(const std::string& expr) const
{
    return std::count_if(mReports.begin(), mReports.end(),
                         [&](const sCapturedReport& r) { return r.mExpr == expr; });
}

cBoxCapture::cBoxCapture() : mOuter(gBoxTop) { gBoxTop = this; }
cBoxCapture::~cBoxCapture() { gBoxTop = mOuter; }

std::vector<std::string> cBoxCapture::Texts() const
{
    std::vector<std::string> out;
    for (const auto& b : mBoxes)
        out.push_back(b.mText);
    return out;
}

bool cBoxCapture::HasText(const std::string& text) const
{
    return std::any_of(mBoxes.begin(), mBoxes.end(),
                       [&](const sCapturedBox& b) { return b.mText == text; });
}

void installTestReportGuards()
{
    reportSetHandler(failingReportHandler);
    msgboxSetSink(failingBoxSink);
}

std::string makeTempDir(const std::string& tag)
{
    namespace fs = std::filesystem;
    // The process id in the path keeps test programs running side by side apart, and the counter
    // separates calls that share a tag: "a" gives a-1, then a-2. Process ids get reused, so a
    // folder left by an earlier run is removed before the new one is created.
    static int counter = 0;
    fs::path base = fs::path(QUARTER_BUILD_DIR) / "test-tmp" / std::to_string(getpid()) /
                    (tag + "-" + std::to_string(++counter));
    std::error_code ec;
    fs::remove_all(base, ec);
    fs::create_directories(base, ec);
    return base.string();
}
