// Coordinates and text on the clipboard, through the platform layer.
#include <gtest/gtest.h>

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

} // namespace
