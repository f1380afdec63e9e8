// The crash dumper over forked children that really die of a signal: dump names and retries,
// the report when every name is taken, and the notice at the next start.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/msgbox.h"
#include "framework/crashdumper.h"
#include "support/file_text.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

const char* const kVersion = "1.0.0";

// Builds the name the dumper is expected to use, so it must follow the dumper's own scheme: digit
// 0 gives "dump1.0.0.0.dmp" inside dir.
std::string dumpName(const std::string& dir, int digit)
{
    return dir + "/dump" + kVersion + "." + std::to_string(digit) + ".dmp";
}

struct sChildEnd {
    int mSignal = 0;     // the signal it died of, 0 when it exited
    std::string mStderr;
};

// A child arms the dumper and dies of the signal; the parent collects how it ended.
sChildEnd crashChild(const std::string& dir, int kind, int signal)
{
    int pipeFds[2];
    // Without a pipe the default result has signal 0, so the callers' signal checks fail instead
    // of passing by accident.
    if (pipe(pipeFds) != 0)
        return {};
    // fork copies unflushed stdio buffers into the child; emptying them first keeps the same text
    // from being printed twice.
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], STDERR_FILENO);
        // The dumper is armed only in the child, so the parent's own dumper state is unchanged by
        // the crash.
        if (installCrashDumper(dir.c_str(), kVersion, kind, nullptr))
            raise(signal);
        // Reached when arming fails or the signal does not kill the child. _exit leaves at once,
        // without running the test program's exit handlers in the copy.
        _exit(3);
    }
    // The parent must drop its copy of the write end, or read would never see end of file and the
    // loop below would hang.
    close(pipeFds[1]);
    sChildEnd end;
    char buffer[4096];
    // The pipe is drained before waitpid: a child blocked on a full pipe could not finish while
    // the parent was waiting for it.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        end.mStderr.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    end.mSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

// Paths passed to the notice callback, in call order. SetUp empties the list because it is shared
// by the tests; entries added in a forked child would stay in that child.
std::vector<std::string> gNotices;

// The game's after-dump notice, as the start-up hook installs it.
void noticeCallback(const char* path)
{
    gNotices.push_back(path);
    sysMessageBox("If you see this message there is an error in the game.", "", MSGBOX_ERROR);
}

class cCrashDumperTest : public testing::Test {
protected:
    void SetUp() override
    {
        mDir = makeTempDir("crash");
        gNotices.clear();
    }
    // The armed dumper outlives a test body, so it is removed here, which also happens after a
    // failed ASSERT. The test of an unarmed dumper depends on this.
    void TearDown() override { uninstallCrashDumper(); }
    std::string mDir;
};

TEST_F(cCrashDumperTest, CrashingChildrenWriteDumpZeroThenOne)
{
    sChildEnd first = crashChild(mDir, 0, SIGSEGV);
    EXPECT_EQ(first.mSignal, SIGSEGV) << first.mStderr;
    ASSERT_TRUE(fs::exists(dumpName(mDir, 0))) << first.mStderr;
    EXPECT_NE(first.mStderr.find(dumpName(mDir, 0)), std::string::npos);

    // Digit 0 is taken by the first child's dump, so the second child has to move on to digit 1
    // and stop there.
    sChildEnd second = crashChild(mDir, 0, SIGABRT);
    EXPECT_EQ(second.mSignal, SIGABRT) << second.mStderr;
    EXPECT_TRUE(fs::exists(dumpName(mDir, 1)));
    EXPECT_FALSE(fs::exists(dumpName(mDir, 2)));

    const std::string dump = readAll(dumpName(mDir, 0));
    EXPECT_NE(dump.find("signal 11 SIGSEGV"), std::string::npos) << dump;
    EXPECT_NE(dump.find("version 1.0.0"), std::string::npos);
    EXPECT_NE(dump.find("backtrace"), std::string::npos);
    EXPECT_EQ(dump.find("memory map"), std::string::npos); // the plain kind
    EXPECT_NE(readAll(dumpName(mDir, 1)).find("signal 6 SIGABRT"), std::string::npos);
}

TEST_F(cCrashDumperTest, TheKindWithDataAddsTheMemoryMap)
{
    sChildEnd end = crashChild(mDir, 1, SIGBUS);
    EXPECT_EQ(end.mSignal, SIGBUS);
    EXPECT_NE(readAll(dumpName(mDir, 0)).find("memory map"), std::string::npos);
}

TEST_F(cCrashDumperTest, WithTenDumpsPresentNothingIsWrittenAndTheFailureIsReported)
{
    // Takes all ten names, digits 0 to 9, with known text, so that an overwritten file would be
    // noticed below.
    for (int d = 0; d <= 9; ++d)
        std::ofstream(dumpName(mDir, d)) << "old";
    sChildEnd end = crashChild(mDir, 0, SIGSEGV);
    EXPECT_EQ(end.mSignal, SIGSEGV);
    EXPECT_NE(end.mStderr.find("!\"CAN'T CREATE CRASH DUMP FILE\""), std::string::npos) << end.mStderr;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(mDir))
        if (entry.path().extension() == ".dmp") {
            ++files;
            EXPECT_EQ(readAll(entry.path().string()), "old");
        }
    EXPECT_EQ(files, 10);

    // the next start makes the report and still tells the player
    cReportCapture rc;
    // Catches the message box that noticeCallback raises, so its text can be counted here.
    cBoxCapture bc;
    ASSERT_TRUE(installCrashDumper(mDir.c_str(), kVersion, 0, noticeCallback));
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"CAN'T CREATE CRASH DUMP FILE\""});
    // The path handed over is the last name tried, digit 9, although that file still holds the old
    // text.
    EXPECT_EQ(gNotices, std::vector<std::string>{dumpName(mDir, 9)});
    EXPECT_EQ(bc.Texts().size(), 1u);
}

TEST_F(cCrashDumperTest, TheNextStartFindsTheDumpAndShowsTheNoticeOnce)
{
    // The child arms itself with a null callback, so nobody is told at the crash. What remains is
    // the dump and a note file, which the next install picks up.
    crashChild(mDir, 0, SIGFPE);
    ASSERT_TRUE(fs::exists(dumpName(mDir, 0)));
    ASSERT_TRUE(fs::exists(crashNotePath(mDir.c_str(), kVersion)));
    {
        cBoxCapture bc;
        ASSERT_TRUE(installCrashDumper(mDir.c_str(), kVersion, 0, noticeCallback));
        EXPECT_EQ(bc.Texts(), std::vector<std::string>{"If you see this message there is an error in the game."});
    }
    EXPECT_EQ(gNotices, std::vector<std::string>{dumpName(mDir, 0)});
    EXPECT_FALSE(fs::exists(crashNotePath(mDir.c_str(), kVersion)));
    // Arming a second time proves that the note was used up: the notice list must stay at one
    // entry.
    uninstallCrashDumper();
    ASSERT_TRUE(installCrashDumper(mDir.c_str(), kVersion, 0, noticeCallback));
    EXPECT_EQ(gNotices.size(), 1u); // told once
}

TEST_F(cCrashDumperTest, ADirectDumpRetriesFromTheDigitItReachedAndCallsBack)
{
    std::ofstream(dumpName(mDir, 0)) << "old";
    ASSERT_TRUE(installCrashDumper(mDir.c_str(), kVersion, 0, noticeCallback));
    // Arming alone does not search for a free name; the path still shows digit 0 although that
    // file exists. Only writing a dump moves the digit on.
    EXPECT_EQ(crashDumpPath(), dumpName(mDir, 0));
    cBoxCapture bc;
    // The first call finds 0 taken and writes 1; the second starts from 1, finds it taken and
    // writes 2.
    EXPECT_TRUE(writeCrashDump(SIGSEGV));
    EXPECT_TRUE(writeCrashDump(SIGSEGV));
    EXPECT_EQ(gNotices, (std::vector<std::string>{dumpName(mDir, 1), dumpName(mDir, 2)}));
    EXPECT_EQ(crashDumpPath(), dumpName(mDir, 2)); // the digit stays changed for the run
    EXPECT_FALSE(fs::exists(crashNotePath(mDir.c_str(), kVersion))); // told at once, no note
}

TEST_F(cCrashDumperTest, UnarmedOrUnfitDumpersReport)
{
    cReportCapture rc;
    EXPECT_FALSE(writeCrashDump(SIGSEGV));
    // The directory name alone is 250 characters, before the dump's own name is added. The refused
    // install must leave the dump path empty.
    const std::string deep = mDir + "/" + std::string(250, 'd');
    EXPECT_FALSE(installCrashDumper(deep.c_str(), kVersion, 0, nullptr));
    EXPECT_EQ(crashDumpPath(), "");
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"CAN SET CRASH DUMPER!\"", "!\"CRASH DUMP PATH TOO LONG!\""}));
}

TEST(CrashDumpKind, FollowsTheCrashSetting)
{
    // Only settings 2 and 3 select another kind, 1 and 2; every other value listed, negative or
    // too large, falls back to kind 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {7, 0}, {-1, 0}};
    for (auto [crash, kind] : cases)
        EXPECT_EQ(crashDumpKind(crash), kind) << crash;
}

} // namespace
