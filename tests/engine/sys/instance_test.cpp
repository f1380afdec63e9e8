// Single instance: a second process with the same window name exits 0 without calling a hook, and
// the first one is asked to come to the front.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "child_process.h"
#include "engine/platform/plat.h"
#include "engine_fixture.h"

namespace {

using cInstanceTest = cEngineTest;

// The second instance, run only as a child of SecondProcessExitsZeroWithoutHooks.
TEST_F(cInstanceTest, ChildSecondInstance)
{
    const char* child = std::getenv("QUARTER_TEST_CHILD_LOCKDIR");
    if (!child)
        GTEST_SKIP() << "runs only as a child process";
    mLockDir = child;
    WriteGameIni(kPlainWindow);
    int rc = Run();
    // 3 means a hook was called.
    std::_Exit(recorder().mCalls.empty() ? rc : 3);
}

TEST_F(cInstanceTest, SecondProcessExitsZeroWithoutHooks)
{
    ASSERT_EQ(platInstanceLock("Quarter Test", mLockDir), PLAT_LOCK_ACQUIRED);
    platBringToFrontRequested(); // clear
    int rc = runChildTest("cInstanceTest.ChildSecondInstance",
                          {"QUARTER_TEST_CHILD_LOCKDIR=" + mLockDir});
    EXPECT_EQ(rc, 0);
    bool raised = false;
    for (int i = 0; i < 200 && !raised; ++i) {
        raised = platBringToFrontRequested();
        if (!raised)
            usleep(10000);
    }
    EXPECT_TRUE(raised);
    platInstanceUnlock();
}

TEST_F(cInstanceTest, AnotherNameIsAnotherInstance)
{
    ASSERT_EQ(platInstanceLock("Another Game", mLockDir), PLAT_LOCK_ACQUIRED);
    int rc = runChildTest("cInstanceTest.ChildSecondInstance",
                          {"QUARTER_TEST_CHILD_LOCKDIR=" + mLockDir});
    // The child ran its hooks: it was not stopped as a second instance.
    EXPECT_EQ(rc, 3);
    platInstanceUnlock();
}

} // namespace
