// The cursor and icon services: images as ARGB, the cursor file and the shown state.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/cursor.h"
#include "engine/sys/imageargb.h"
#include "support/report_capture.h"

namespace {

// A 2x1 TGA, 32-bit BGRA, top row first.
std::string writeTga(const std::string& dir)
{
    std::string path = dir + "/cursor.tga";
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 0x28};
    const uint8_t pixels[8] = {0x10, 0x20, 0x30, 0x80, 0xFF, 0x00, 0x00, 0xFF};
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(header), sizeof header);
    f.write(reinterpret_cast<const char*>(pixels), sizeof pixels);
    return path;
}

TEST(SysImage, TgaBecomesArgb)
{
    std::string path = writeTga(makeTempDir("img"));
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
