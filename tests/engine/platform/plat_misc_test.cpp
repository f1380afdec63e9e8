// Clock, window, root, lock, clipboard and message box of the platform layer under the dummy driver.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/core/msgbox.h"
#include "engine/platform/plat.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

namespace {

// The fake clock starts at 0 with the frequency given here, 1000 ticks per second, so one tick is
// one millisecond. platSleep moves it by the time asked: 13 + 100 = 113. The slept total leaves
// out the manual advance and stays at 100.
TEST(PlatClock, FakeClockMovesOnlyWhenTold)
{
    platSetFakeClock(true, 1000);
    EXPECT_EQ(platCounterFreq(), 1000);
    EXPECT_EQ(platCounter(), 0);
    platFakeClockAdvanceMs(12.5);
    EXPECT_EQ(platCounter(), 13); // rounded to whole ticks
    platSleep(100);
    EXPECT_EQ(platCounter(), 113);
    EXPECT_EQ(platFakeSleptMs(), 100u);
    // The switch acts on the whole process, so the real clock goes back in before other tests run.
    platSetFakeClock(false);
    EXPECT_GT(platCounterFreq(), 1000);
}

// Starts the platform layer headless for each test and shuts it down afterwards. When the ASSERT
// in SetUp fails, gtest skips the test body but still runs TearDown.
class cPlatWindowTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platInit(true)); }
    void TearDown() override { platQuit(); }
};

TEST_F(cPlatWindowTest, DummyWindowPlacesSizesAndSwitches)
{
    sPlatSize desk = platDesktopSize();
    EXPECT_EQ(desk.mW, 1024);
    EXPECT_EQ(desk.mH, 768);
    // The title goes in with one byte per character and comes out as UTF-8: 0xEE splits into 0xC0
    // | 3 = 0xC3 and 0x80 | 0x2E = 0xAE.
    ASSERT_TRUE(platWindowCreate("Ma\xEEtre", 12, 34, 640, 480, false));
    EXPECT_EQ(platWindowTitle(), "Ma\xC3\xAEtre");
    EXPECT_EQ(platWindowOuterPos().mX, 12);
    EXPECT_EQ(platWindowOuterPos().mY, 34);
    EXPECT_EQ(platWindowClientSize().mW, 640);

    platWindowSetMode(1024, 768, true, false);
    EXPECT_TRUE(platWindowIsFullScreen());
    // Full screen reports the logical size.
    EXPECT_EQ(platWindowClientSize().mW, 1024);
    EXPECT_EQ(platWindowClientSize().mH, 768);

    // The last argument centres the window on the desktop: (1024 - 800) / 2 = 112 and (768 - 600)
    // / 2 = 84. The position 12, 34 from creation is dropped.
    platWindowSetMode(800, 600, false, true);
    EXPECT_FALSE(platWindowIsFullScreen());
    EXPECT_EQ(platWindowClientSize().mW, 800);
    EXPECT_EQ(platWindowOuterPos().mX, 112);
    EXPECT_EQ(platWindowOuterPos().mY, 84);

    platWindowDestroy();
    EXPECT_FALSE(platWindowExists());
    EXPECT_EQ(platWindowClientSize().mW, 0);
}

TEST_F(cPlatWindowTest, CursorCounterCountsLikeTheClassicOne)
{
    // Hiding subtracts one, showing adds one, and the call returns the new count, so two hides
    // need two shows to get back to 0.
    EXPECT_EQ(platCursorShow(false), -1);
    EXPECT_EQ(platCursorShow(false), -2);
    EXPECT_EQ(platCursorShow(true), -1);
    EXPECT_EQ(platCursorShow(true), 0);
    // A new start counts from 0 again.
    platQuit();
    ASSERT_TRUE(platInit(true));
    EXPECT_EQ(platCursorShow(false), -1);
}

TEST_F(cPlatWindowTest, ColourCursorBecomesCurrentAndIsFreedSafely)
{
    EXPECT_EQ(platCursorFromImage(nullptr, 2, 2, 0, 0), nullptr);
    const uint32_t pixels[4] = {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000};
    EXPECT_EQ(platCursorFromImage(pixels, 0, 2, 0, 0), nullptr);
    if (!platCursorDefault())
        GTEST_SKIP() << "the dummy video driver has no cursors; cRealWindowTest covers them on X";
    PlatCursor c = platCursorFromImage(pixels, 2, 2, 1, 1);
    ASSERT_NE(c, nullptr);
    platCursorSet(c);
    EXPECT_EQ(platCursorCurrent(), c);
    platCursorSet(nullptr); // ignored
    EXPECT_EQ(platCursorCurrent(), c);
    // Freeing the current cursor falls back to the system arrow.
    platCursorFree(c);
    EXPECT_EQ(platCursorCurrent(), platCursorDefault());
    platCursorFree(platCursorDefault()); // never freed
}

TEST_F(cPlatWindowTest, ClipboardKeepsText)
{
    ASSERT_TRUE(platClipboardSet("12\n34"));
    EXPECT_EQ(platClipboardGet(), "12\n34");
}

TEST_F(cPlatWindowTest, HeadlessKeepsTheRecordingSink)
{
    ASSERT_TRUE(platIsHeadless());
    cBoxCapture bc;
    sysMessageBox("file not found", "Error", MSGBOX_ERROR);
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"file not found"});
}

TEST_F(cPlatWindowTest, ABoxWithNowhereToShowSaysSo)
{
    // Without any display no system box can open; the caller then logs the text instead.
    cScopedEnv x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(platMessageBox("file not found", "Error", MSGBOX_ERROR), 0);
}

TEST(PlatRoot, RootOptionWinsElseTheWorkingFolder)
{
    std::string dir = makeTempDir("root");
    char prog[] = "quarter", opt[] = "--root";
    std::string d = dir;
    char* argv[] = {prog, opt, d.data(), nullptr};
    EXPECT_EQ(platFindRoot(3, argv), dir);
    // The test program's folder holds no game.ini: stay where we are.
    char* bare[] = {prog, nullptr};
    EXPECT_EQ(platFindRoot(1, bare), "");
    // A dangling --root is no option.
    EXPECT_EQ(platFindRoot(2, argv), "");

    // platEnterRoot changes the working folder of the whole process, so the old one is kept and
    // restored below for the tests that follow.
    std::string old = platRootDir();
    ASSERT_TRUE(platEnterRoot(3, argv));
    char real[4096];
    // The reported root has its symbolic links resolved, so the expected path goes through
    // realpath first.
    ASSERT_NE(realpath(dir.c_str(), real), nullptr);
    EXPECT_EQ(platRootDir(), real);
    ASSERT_EQ(chdir(old.c_str()), 0);

    std::string missing = dir + "/missing";
    char* bad[] = {prog, opt, missing.data(), nullptr};
    EXPECT_FALSE(platEnterRoot(3, bad));
}

TEST(PlatInstance, LockFileStaysInItsFolderAndSignalsRaise)
{
    std::string dir = makeTempDir("lock");
    ASSERT_EQ(platInstanceLock("../a/b name", dir + "/locks"), PLAT_LOCK_ACQUIRED);
    struct stat st {};
    // Characters that could lead out of the folder are escaped as % and two hex digits: a dot
    // becomes %2E, a slash %2F, the space %20. Taking the lock also made the locks folder.
    EXPECT_EQ(stat((dir + "/locks/%2E%2E%2Fa%2Fb%20name.lock").c_str(), &st), 0);
    EXPECT_FALSE(platBringToFrontRequested());
    // Without a handler SIGUSR1 would end the process, so the lock is taken first. raise returns
    // only after the handler ran, so the flag can be read at once; reading it clears it.
    raise(SIGUSR1);
    EXPECT_TRUE(platBringToFrontRequested());
    EXPECT_FALSE(platBringToFrontRequested());
    platInstanceUnlock();
    EXPECT_NE(stat((dir + "/locks/%2E%2E%2Fa%2Fb%20name.lock").c_str(), &st), 0);
    EXPECT_EQ(platInstanceLock("x", ""), PLAT_LOCK_FAILED);
}

// The one lock file in dir ("" when there is none or several).
std::string onlyFile(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names.size() == 1 ? names[0] : "";
}

TEST(PlatInstance, NamesTooLongForAFileNameStillLockApart)
{
    std::string dir = makeTempDir("longlock");
    // The longest window name, with bytes that are escaped to three.
    std::string a(1023, ' '), b = a;
    // Only the last character differs, so cutting the names to fit would give both the same file.
    // Escaped, 1023 spaces would take 3069 characters, far above the limit of 255 checked below.
    b.back() = '!';
    ASSERT_EQ(platInstanceLock(a, dir), PLAT_LOCK_ACQUIRED);
    std::string fileA = onlyFile(dir);
    // Unlocking removes the first file, so onlyFile finds just the second one afterwards.
    platInstanceUnlock();
    ASSERT_EQ(platInstanceLock(b, dir), PLAT_LOCK_ACQUIRED);
    std::string fileB = onlyFile(dir);
    platInstanceUnlock();
    EXPECT_FALSE(fileA.empty());
    EXPECT_LE(fileA.size(), 255u);
    EXPECT_NE(fileA, fileB);
}

TEST(PlatInstance, LockDirPrefersTheRuntimeFolder)
{
    // The value is copied because the pointer from getenv may go stale at setenv; old then only
    // tells whether the variable existed.
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/42", 1);
    EXPECT_EQ(platLockDir("/fallback"), "/run/user/42");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platLockDir("/fallback"), "/fallback");
    if (old)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

} // namespace
