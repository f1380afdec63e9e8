// Single instance: a second process with the same window name exits 0 without calling a hook, and
// the first one is asked to come to the front.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "child_process.h"
#include "engine/core/profile.h"
#include "engine/platform/plat.h"
#include "engine_fixture.h"
#include "support/file_text.h"

namespace {

constexpr const char* kChildEnv = "QUARTER_TEST_CHILD_LOCKDIR";
constexpr const char* kXdgEnv = "QUARTER_TEST_CHILD_XDG"; // a per-user folder shared with the parent
constexpr const char* kChildTest = "cInstanceChild.SecondInstance";

// Exit code of the child when a hook was called.
constexpr int kHookCalled = 3;

// The second instance: the whole program in the lock folder the parent holds.
class cInstanceChild : public cEngineTest {
public:
    void TestBody() override
    {
        mLockDir = std::getenv(kChildEnv);
        if (const char* xdg = std::getenv(kXdgEnv)) {
            mXdgEnv.reset();
            mXdgEnv.emplace("XDG_DATA_HOME", xdg);
        }
        WriteGameIni(kPlainWindow);
        int rc = Run();
        std::_Exit(recorder().mCalls.empty() ? rc : kHookCalled);
    }
};

const bool gb_ChildRegistered =
    registerChildTest<cInstanceChild>(kChildEnv, "cInstanceChild", "SecondInstance");

using cInstanceTest = cEngineTest;

bool waitForRaise()
{
    for (int i = 0; i < 200; ++i) {
        if (platBringToFrontRequested())
            return true;
        usleep(10000);
    }
    return false;
}

TEST_F(cInstanceTest, SecondProcessExitsZeroWithoutHooks)
{
    ASSERT_FALSE(gb_ChildRegistered);
    ASSERT_EQ(platInstanceLock("Quarter Test", mLockDir), PLAT_LOCK_ACQUIRED);
    platBringToFrontRequested(); // clear
    int rc = runChildTest(kChildTest, {std::string(kChildEnv) + "=" + mLockDir});
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(waitForRaise());
    platInstanceUnlock();
}

TEST_F(cInstanceTest, AnotherNameIsAnotherInstance)
{
    ASSERT_EQ(platInstanceLock("Another Game", mLockDir), PLAT_LOCK_ACQUIRED);
    int rc = runChildTest(kChildTest, {std::string(kChildEnv) + "=" + mLockDir});
    // The child ran its hooks: it was not stopped as a second instance.
    EXPECT_EQ(rc, kHookCalled);
    EXPECT_FALSE(platBringToFrontRequested());
    platInstanceUnlock();
}

TEST_F(cInstanceTest, ALockFileLeftByACrashDoesNotStopTheNextStart)
{
    // Taking and dropping a lock once installs our raise handler, so a wrong signal cannot kill us.
    ASSERT_EQ(platInstanceLock("Quarter Test", mLockDir), PLAT_LOCK_ACQUIRED);
    platInstanceUnlock();
    // A crashed instance leaves its file with its PID (here ours) but holds no lock any more.
    std::ofstream(mLockDir + "/Quarter%20Test.lock") << getpid() << "\n";
    int rc = runChildTest(kChildTest, {std::string(kChildEnv) + "=" + mLockDir});
    EXPECT_EQ(rc, kHookCalled);
    EXPECT_FALSE(platBringToFrontRequested());
}

// The second start touches nothing of the running game's: its profile and its log stay as they are.
TEST_F(cInstanceTest, TheSecondStartLeavesTheProfileAndTheLogAlone)
{
    const std::string dir = mRoot + "/xdg/" + profileFolderName("Quarter Test");
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/profile.ini", std::ios::binary) << "[game.ini]\r\nmain_name=game.ini\r\n";
    std::ofstream(dir + "/gerr.log", std::ios::binary) << "the running game's log\n";
    ASSERT_EQ(platInstanceLock("Quarter Test", mLockDir), PLAT_LOCK_ACQUIRED);
    int rc = runChildTest(kChildTest, {std::string(kChildEnv) + "=" + mLockDir,
                                       std::string(kXdgEnv) + "=" + mRoot + "/xdg"});
    platInstanceUnlock();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(readAll(dir + "/profile.ini"), "[game.ini]\r\nmain_name=game.ini\r\n");
    EXPECT_EQ(readAll(dir + "/gerr.log"), "the running game's log\n");
}

} // namespace
