// A real window on a real X display (Xvfb); skipped when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "child_process.h"
#include "engine/platform/plat.h"
#include "engine/sys/startup.h"
#include "engine_fixture.h"

namespace {

using cRealWindowTest = cEngineTest;

TEST_F(cRealWindowTest, ChildOpensWindow)
{
    if (!std::getenv("QUARTER_TEST_CHILD_X11"))
        GTEST_SKIP() << "runs only as a child process";
    WriteGameIni("name=Quarter Xvfb\nxs=1024\nys=768\nx=0\ny=0\n");
    int result = 0;
    recorder().mOnInit = [&] {
        sPlatSize client = platWindowClientSize();
        if (platIsHeadless())
            result = 10;
        else if (platWindowTitle() != "Quarter Xvfb")
            result = 11;
        else if (client.mW != 1024 || client.mH != 768)
            result = 12;
    };
    sSysConfig config;
    config.mLockDir = mLockDir;
    int rc = sysRun(config);
    std::_Exit(rc != 0 ? 20 + rc : result);
}

TEST_F(cRealWindowTest, OpensA1024x768WindowTitledFromGameIni)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X display";
    int rc = runChildTest("cRealWindowTest.ChildOpensWindow",
                          {"QUARTER_TEST_CHILD_X11=1", "SDL_VIDEODRIVER=x11"});
    if (rc == 21)
        GTEST_SKIP() << "the X display " << display << " cannot be opened";
    EXPECT_EQ(rc, 0);
}

} // namespace
