// What a player meets when the game cannot start, and the command line: the game itself in a child
// process, its exit code and what it says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/core/report.h"
#include "engine_fixture.h"
#include "support/file_text.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(QUARTER_BUILD_DIR) + "/quarter";
// The smallest game.ini these cases need to get past the checks of the file, so that a failure
// comes from the display or the options.
constexpr const char* kGoodIni = "[main]\nname=Quarter Test\nxs=1024\nys=768\nx=0\ny=0\n";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the built game once per case in a data root of its own, then compares the exit code and the
// start of each stream. The expected codes are 1 when the game cannot start, 2 for a bad command
// line and 0 for help and version.
TEST(cStartupTest, EachWayTheGameCannotOrNeedNotStart)
{
    if (access(kGame.c_str(), X_OK) != 0)
        GTEST_SKIP() << "needs the built game";
    const std::vector<std::string> headless = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    // The variables are set to empty so that the desktop the tests run on is not used by accident.
    const std::vector<std::string> noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                                                "SDL_AUDIODRIVER=dummy"};
    // A display that is named but not there; SDL may then fall back to a driver without a window.
    const std::vector<std::string> deadDisplay = {"DISPLAY=:4321", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11",
                                                  "SDL_AUDIODRIVER=dummy"};
    // SDL tries the listed drivers in order: x11 fails on the dead display, then offscreen works
    // but shows nothing. The game must refuse that rather than run unseen.
    const std::vector<std::string> fallBack = {"DISPLAY=:4321", "WAYLAND_DISPLAY=",
                                               "SDL_VIDEODRIVER=x11,offscreen", "SDL_AUDIODRIVER=dummy"};
    const struct {
        const char* mWhat;
        const char* mGameIni; // nullptr: none
        std::vector<std::string> mArgs;
        std::vector<std::string> mEnv;
        int mExit;
        std::string mOut; // the start of stdout
        std::string mErr; // the start of stderr; "ROOT" stands for the data root
    } cases[] = {
        {"game.ini missing", nullptr, {}, headless, 1, "", "quarter: cannot start: ROOT/game.ini is missing\n"},
        {"game.ini garbage", "\x7f" "ELF\x02\x01\x01\x00[[\n\xff", {}, headless, 1, "",
         "quarter: cannot start: ROOT/game.ini has no [main] section\n"},
        {"game.ini without [main]", "[test]\nlevel=1\n", {}, headless, 1, "",
         "quarter: cannot start: ROOT/game.ini has no [main] section\n"},
        {"[main] without its name", "[main]\nxs=1024\n", {}, headless, 1, "",
         "quarter: cannot start: ROOT/game.ini has no name key in its [main] section\n"},
        {"no display", kGoodIni, {}, noDisplay, 1, "", "quarter: no display to show the game on"},
        {"a display that cannot be opened", kGoodIni, {}, deadDisplay, 1, "",
         "quarter: the display cannot be opened ("},
        {"a fall-back to a driver without a window", kGoodIni, {}, fallBack, 1, "",
         "quarter: the display cannot be opened (no video driver shows a window)"},
        {"--help", nullptr, {"--help"}, noDisplay, 0,
         "Usage: quarter [--root DIR] [--shots DIR] [--map-view L-M [--casual]] [--help] [--version]\n", ""},
        {"--version", kGoodIni, {"--version"}, noDisplay, 0, "quarter 9.8.7\n", ""},
        {"an unknown option", kGoodIni, {"--fullscreen"}, headless, 2, "",
         "quarter: unknown option --fullscreen\n\nUsage: quarter [--root DIR]"},
        {"--root without its folder", kGoodIni, {"--root"}, headless, 2, "",
         "quarter: --root needs a folder\n"},
    };
    // Gives each case a folder name of its own, from startup1 on.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        const std::string home = makeTempDir("startup" + std::to_string(++n));
        // Made canonical because this path is put in place of ROOT and compared literally with the
        // game's message.
        const std::string root = fs::canonical(home).string() + "/root";
        fs::create_directories(root + "/data");
        // The made-up version the --version case expects, which shows that it is read from the
        // data root.
        writeAll(root + "/data/version.ini", "[version]\r\nversion=9.8.7\r\n");
        if (c.mGameIni)
            writeAll(root + "/game.ini", c.mGameIni);
        std::vector<std::string> env = c.mEnv;
        env.insert(env.end(), {"XDG_DATA_HOME=" + home + "/xdg", "XDG_RUNTIME_DIR=" + home + "/run",
                               "ASAN_OPTIONS=detect_leaks=0"});
        std::vector<std::string> args = c.mArgs;
        // The data root goes in front, so it is read before the option under test. The case that
        // tests a lone --root is left as it is, because its missing folder is the point.
        if (c.mArgs.empty() || c.mArgs[0] != "--root")
            args.insert(args.begin(), {"--root", root});
        const sProgramRun run = runProgram(kGame, args, env, home, 20000);
        std::string err = c.mErr;
        // Replaces the first ROOT only, its four letters; no case has more than one.
        if (err.find("ROOT") != std::string::npos)
            err.replace(err.find("ROOT"), 4, root);
        EXPECT_EQ(run.mExit, c.mExit);
        // Only the start is compared, because the rest, such as the reason SDL gives for a
        // display, can vary.
        EXPECT_EQ(run.mOut.substr(0, c.mOut.size()), c.mOut) << run.mOut;
        EXPECT_EQ(run.mErr.substr(0, err.size()), err) << run.mErr;
        // An empty expected start would match any text, so a stream meant to stay silent is
        // checked on its own.
        if (c.mOut.empty()) {
            EXPECT_EQ(run.mOut, "");
        }
        if (c.mErr.empty()) {
            EXPECT_EQ(run.mErr, "");
        }
        // Nothing was locked or written for a run that did not start.
        EXPECT_FALSE(fs::exists(home + "/xdg"));
        EXPECT_FALSE(fs::exists(home + "/run"));
        EXPECT_FALSE(fs::exists(root + "/gerr.log"));
    }
}

TEST(cStartupTest, TheUsageTellsTheDataRootAndWhereTheProfileAndTheLogAre)
{
    if (access(kGame.c_str(), X_OK) != 0)
        GTEST_SKIP() << "needs the built game";
    const std::string home = makeTempDir("usage");
    const sProgramRun run = runProgram(kGame, {"--help"}, {"ASAN_OPTIONS=detect_leaks=0"}, home);
    EXPECT_EQ(run.mExit, 0);
    // The line break inside one of the parts is deliberate: it matches where the usage text wraps.
    for (const char* part : {"--root DIR", "--version", "the program's folder when that holds\ngame.ini",
                             "working folder", "profile.ini", "gerr.log", "$XDG_DATA_HOME/FOLDER",
                             "~/.local/share/FOLDER", "[main] path, else [main] name", "SDL_VIDEODRIVER=dummy"})
        EXPECT_TRUE(contains(run.mOut, part)) << part;
}

constexpr const char* kLogChildEnv = "QUARTER_TEST_CHILD_LOG";

// A fresh process, as the program is: the log waits for its folder, a report names its source
// file from the source tree.
class cLogChild : public cEngineTest {
public:
    void TestBody() override
    {
        // The hold comes first, so the next line is logged while the folder is still unknown. The
        // parent later looks for that line in the finished log.
        logHold();
        logPrintf("before the folder is known\n");
        WriteGameIni(kPlainWindow);
        recorder().mOnInit = [] {
            // Takes out the handler of the tests so that the report goes the way it does in the
            // game, to the log and stderr. The size of 0 then breaks the size > 0 check on
            // purpose, and the guards are put back afterwards.
            reportSetHandler(nullptr);
            char buffer[4];
            iniGetSections("none.ini", buffer, 0);
            installTestReportGuards();
        };
        // The parent learns the child's data root from this line. It is flushed now because _Exit
        // below need not write out buffered text.
        std::printf("ROOT=%s\n", mRoot.c_str());
        std::fflush(stdout);
        const int rc = Run();
        std::_Exit(rc);
    }
};

const bool gb_LogChildRegistered = registerChildTest<cLogChild>(kLogChildEnv, "cLogChild", "Run");

TEST(cStartupTest, TheLogIsBesideTheProfileAndNamesSourcesFromTheTree)
{
    ASSERT_FALSE(gb_LogChildRegistered);
    const std::string home = makeTempDir("logplace");
    const sProgramRun run = runProgram("/proc/self/exe", {"--gtest_filter=cLogChild.Run"},
                                       {std::string(kLogChildEnv) + "=1"}, home);
    ASSERT_EQ(run.mExit, 0) << run.mErr;
    // The child made its own data root, with the per-user folder inside.
    const size_t at = run.mOut.find("ROOT=");
    ASSERT_NE(at, std::string::npos);
    // Skips the five characters of "ROOT=" and stops before the newline. For "ROOT=/a/b\n" at 0
    // the newline is at 9, so the length is 9 - 0 - 5 = 4, "/a/b".
    const std::string root = run.mOut.substr(at + 5, run.mOut.find('\n', at) - at - 5);
    const std::string dir = root + "/xdg/" + profileFolderName("Quarter Test");
    // Read into memory now, because the whole tree is deleted before the text is checked. The two
    // file checks below also have to come before that.
    const std::string log = readAll(dir + "/gerr.log");
    EXPECT_TRUE(fs::exists(dir + "/profile.ini"));
    EXPECT_FALSE(fs::exists(root + "/gerr.log"));
    fs::remove_all(fs::path(root).parent_path());
    EXPECT_TRUE(contains(log, "before the folder is known")) << log;
    // The log opens with its ruled line even though a message was logged earlier, so the held text
    // is written after the header.
    EXPECT_EQ(log.rfind("-------------------", 0), 0u);
    // The source path is relative to the source tree, and the line number is left open so that
    // edits to ini.cpp do not break the test.
    EXPECT_TRUE(contains(log, "Assertion failed: size > 0, file engine/core/ini.cpp, line ")) << log;
    EXPECT_TRUE(contains(run.mErr, "Assertion failed: size > 0, file engine/core/ini.cpp, line ")) << run.mErr;
}

} // namespace
