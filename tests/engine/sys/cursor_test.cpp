// The cursor and icon services: images as ARGB, the cursor file and the shown state.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/cursor.h"
#include "engine/sys/imageargb.h"
#include "engine_fixture.h"
#include "support/report_capture.h"

namespace {

TEST(SysImage, TgaBecomesArgb)
{
    std::string path = writeCursorTga(makeTempDir("img"));
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    ASSERT_TRUE(sysLoadImageArgb(path.c_str(), argb, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(argb, (std::vector<uint32_t>{0x80302010u, 0xFF0000FFu}));
}

TEST(SysImage, MissingOrUnknownFilesFail)
{
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    EXPECT_FALSE(sysLoadImageArgb("no/such/cursor.tga", argb, w, h));
    EXPECT_FALSE(sysLoadImageArgb("cursor.cur", argb, w, h));
    EXPECT_FALSE(sysLoadImageArgb(nullptr, argb, w, h));
}

TEST(SysCursor, ShowCallsThePlatformOnlyOnAChange)
{
    ASSERT_TRUE(platInit(true));
    sysCursorInit();
    EXPECT_EQ(sysShowCursor(1), 1); // already shown: the platform is not asked
    EXPECT_EQ(sysShowCursor(0), -1);
    EXPECT_EQ(sysShowCursor(0), 0);
    EXPECT_EQ(sysShowCursor(1), 0);
    sysCursorDone();
    platQuit();
}

TEST(SysCursor, FailedFileLeavesNoCursorButIsRemembered)
{
    ASSERT_TRUE(platInit(true));
    sysCursorInit();
    sysSetCursorFile("data/missing.tga");
    EXPECT_EQ(sysCursor().mFile, "data/missing.tga");
    EXPECT_EQ(sysCursor().mCursor, nullptr);
    sysSetCursorFile(std::string(2000, 'c').c_str());
    EXPECT_EQ(sysCursor().mFile.size(), 1023u);
    sysCursorDone();
    EXPECT_TRUE(sysCursor().mFile.empty());
    platQuit();
}

} // namespace
