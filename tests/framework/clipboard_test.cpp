// Coordinates and text on the clipboard, through the platform layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/plat.h"
#include "framework/clipboard.h"
#include "support/report_capture.h"

namespace {

TEST(Clipboard, PointAndTextArrivePlain)
{
    ASSERT_TRUE(platInit(true));
    clipboardPutPoint(12, -34);
    EXPECT_EQ(platClipboardGet(), "12\n-34");
    clipboardPutText("Quarter 7");
    EXPECT_EQ(platClipboardGet(), "Quarter 7");
    platQuit();
}

TEST(Clipboard, AFailedPutIsReported)
{
    platQuit(); // no video: the platform cannot reach a clipboard
    cReportCapture rc;
    clipboardPutText("lost");
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"isPut != 0"});
}

} // namespace
