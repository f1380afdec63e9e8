#pragma once
// Tests fail on any report or message box they did not expect. A test that expects some holds a
// capture while the code under test runs, then compares what was captured (never line numbers).

#include <string>
#include <vector>

struct sCapturedReport {
    std::string mExpr;
    std::string mFile;
    int mLine = 0;
};

struct sCapturedBox {
    std::string mText;
    std::string mCaption;
    int mKind = 0;
};

// While alive, reports are recorded here instead of failing the test. Captures nest.
class cReportCapture {
public:
    cReportCapture();
    ~cReportCapture();
    cReportCapture(const cReportCapture&) = delete;
    cReportCapture& operator=(const cReportCapture&) = delete;

    const std::vector<sCapturedReport>& Reports() const { return mReports; }
    std::vector<std::string> Exprs() const;
    bool Has(const std::string& expr) const;
    size_t Count(const std::string& expr) const;
    void Clear() { mReports.clear(); }

    void Add(const sCapturedReport& r) { mReports.push_back(r); }

private:
    std::vector<sCapturedReport> mReports;
    cReportCapture* mOuter;
};

// While alive, message boxes are recorded here (answered OK) instead of failing the test.
class cBoxCapture {
public:
    cBoxCapture();
    ~cBoxCapture();
    cBoxCapture(const cBoxCapture&) = delete;
    cBoxCapture& operator=(const cBoxCapture&) = delete;

    const std::vector<sCapturedBox>& Boxes() const { return mBoxes; }
    std::vector<std::string> Texts() const;
    bool HasText(const std::string& text) const;
    void Clear() { mBoxes.clear(); }

    void Add(const sCapturedBox& b) { mBoxes.push_back(b); }

private:
    std::vector<sCapturedBox> mBoxes;
    cBoxCapture* mOuter;
};

// Installs the failing report handler and box sink (done by the test main; tests that replace the
// handler for their own purposes call this to restore it).
void installTestReportGuards();

// A fresh empty folder under the build tree's test area, removed at exit of the test program.
std::string makeTempDir(const std::string& tag);
