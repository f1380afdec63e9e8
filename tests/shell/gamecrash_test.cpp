// The game's crash setting and notice: game.ini [test] crash arms the dumper in the profile folder
// under the version text, and the start after a crash tells the player with the support address.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "framework/crashdumper.h"
#include "shell/gamecrash.h"
#include "shell/gameoverlays.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

const char* const kSupport = "help@quarter.invalid";

void writeText(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A game folder with its game.ini and version text, the working folder while the test runs.
class GameCrashTest : public testing::Test {
protected:
    void SetUp() override
    {
        mRoot = makeTempDir("gamecrash");
        mXdg.emplace("XDG_DATA_HOME", (mRoot + "/xdg").c_str());
        mOldCwd = fs::current_path().string();
        writeText(mRoot + "/" + VERSION_INI, "[version]\nversion=2.5\n");
        ASSERT_EQ(chdir(mRoot.c_str()), 0);
    }
    void TearDown() override
    {
        gameUninstallCrashDumper();
        iniFreeAll();
        loadGameVersionText("no_such_version.ini");
        EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
        mXdg.reset();
    }
    // Writes game.ini with the crash setting and starts the profile folder and version text from it.
    void Start(int crash)
    {
        iniFreeAll();
        writeText(mRoot + "/" + GAME_INI, "[main]\nname=Crash Test\n[test]\ncrash=" + std::to_string(crash) +
                                              "\nsupport=" + kSupport + "\n");
        profileStore().InitPath(GAME_INI);
        loadGameVersionText();
    }
    std::string Dump(int digit) const
    {
        return profileGetDir() + "/dump2.5." + std::to_string(digit) + ".dmp";
    }
    // A child that starts as the game does and dies of a segmentation fault.
    void CrashChild()
    {
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            gameInstallCrashDumper();
            raise(SIGSEGV);
            _exit(3);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << status;
    }

    std::string mRoot;
    std::string mOldCwd;
    std::optional<cScopedEnv> mXdg;
};

TEST_F(GameCrashTest, TheStartAfterACrashShowsTheNoticeWithTheSupportAddress)
{
    Start(2);
    CrashChild();
    ASSERT_TRUE(fs::exists(Dump(0)));
    cBoxCapture bc;
    gameInstallCrashDumper();
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{std::string(CRASH_NOTICE) + kSupport});
    EXPECT_EQ(crashDumpPath(), Dump(0)); // armed again for this run
    gameUninstallCrashDumper();
    bc.Clear();
    gameInstallCrashDumper(); // told once
    EXPECT_TRUE(bc.Texts().empty());
}

TEST_F(GameCrashTest, ACrashSettingOfZeroArmsNothing)
{
    Start(0);
    gameInstallCrashDumper();
    EXPECT_EQ(crashDumpPath(), "");
    Start(4);
    gameInstallCrashDumper();
    EXPECT_EQ(crashDumpPath(), Dump(0));
}

} // namespace
