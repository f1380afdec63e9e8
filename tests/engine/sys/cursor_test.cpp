// The cursor and icon services: images as ARGB, the cursor file and the shown state.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/cursor.h"
#include "engine/sys/imageargb.h"
#include "engine/sys/syshooks.h"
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
    // The first pixel is stored as the bytes 10 20 30 80 in the order blue, green, red, alpha, so
    // as ARGB it reads 0x80302010.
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

// What the fake loader hands out: the size it claims and the pixels it gives.
struct sHookImage {
    const char* mWhat;
    bool mLoads;
    int mW, mH;
    size_t mPixels;
    bool mAccepted;
};

// fakeLoad reads the case through this pointer without a check, so it must be set before a call
// can reach the hook.
const sHookImage* gb_HookImage = nullptr;
int gb_HookCalls = 0;

bool fakeLoad(const char*, std::vector<uint32_t>& argb, int& w, int& h)
{
    ++gb_HookCalls;
    // The pixels are filled in even when the case reports failure, so a refusal has to come from
    // the return value, not from an empty vector.
    argb.assign(gb_HookImage->mPixels, 0xFF00FF00u);
    w = gb_HookImage->mW;
    h = gb_HookImage->mH;
    return gb_HookImage->mLoads;
}

TEST(SysImage, HookImagesMustFillTheirSize)
{
    // The hooks are shared by the whole process. This copy is put back at the end, and the checks
    // in between are EXPECTs, so a failed one still gets there.
    const sSysHooks saved = sysHooks();
    sysHooks().mLoadImageArgb = fakeLoad;
    // The pixel count must be at least width times height with both positive: 2x2 needs 4, so 3
    // are refused, while 5 for a 2x1 image pass.
    const sHookImage cases[] = {
        {"whole", true, 2, 1, 2, true},
        {"more pixels than needed", true, 2, 1, 5, true},
        {"one pixel short", true, 2, 2, 3, false},
        {"no width", true, 0, 1, 0, false},
        {"negative height", true, 2, -1, 4, false},
        {"loader failed", false, 2, 1, 2, false},
    };
    for (const sHookImage& c : cases) {
        gb_HookImage = &c;
        std::vector<uint32_t> argb;
        int w = 0, h = 0;
        EXPECT_EQ(sysHookLoadImage("any.tga", argb, w, h), c.mAccepted) << c.mWhat;
        if (c.mAccepted) {
            EXPECT_EQ(w, c.mW) << c.mWhat;
            EXPECT_EQ(h, c.mH) << c.mWhat;
        }
    }
    // The loop above has already called the hook, so the count restarts here; staying at 0 shows
    // that a null path never reaches the loader.
    gb_HookCalls = 0;
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    EXPECT_FALSE(sysHookLoadImage(nullptr, argb, w, h));
    EXPECT_EQ(gb_HookCalls, 0);
    sysHooks().mLoadImageArgb = nullptr;
    EXPECT_FALSE(sysHookLoadImage("any.tga", argb, w, h));
    sysHooks() = saved;
    gb_HookImage = nullptr;
}

TEST(SysCursor, ShowCallsThePlatformOnlyOnAChange)
{
    ASSERT_TRUE(platInit(true));
    sysCursorInit();
    EXPECT_EQ(sysShowCursor(1), 1); // already shown: the platform is not asked
    // Hiding a shown cursor is a change and gives -1; the repeat below changes nothing and gives
    // 0.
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
    // A name of 2000 characters is kept, but cut to its first 1023.
    sysSetCursorFile(std::string(2000, 'c').c_str());
    EXPECT_EQ(sysCursor().mFile.size(), 1023u);
    sysCursorDone();
    EXPECT_TRUE(sysCursor().mFile.empty());
    platQuit();
}

} // namespace
