// The developer map view in the built game, headless on the build tree's data: the game runs until
// it is told to stop, so each run is stopped once it has shown what it opened.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/file_text.h"
#include "support/report_capture.h"

namespace {

namespace fs = std::filesystem;

const std::string kBuild = QUARTER_BUILD_DIR;
const std::string kGame = kBuild + "/quarter";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct sMapViewRun {
    bool mStillRunning = false; // when it was stopped
    int mExit = -1;
    std::string mLog; // gerr.log of the per-user folder
    std::string mErr;
};

std::string findLog(const std::string& dir)
{
    std::error_code ec;
    if (!fs::exists(dir, ec))
        return {};
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.path().filename() == "gerr.log")
            return readAll(entry.path().string());
    return {};
}

// Runs the game with args until its log holds until (at most 120 s), lets it go on for runMs more
// and stops it as the desktop would.
sMapViewRun runMapView(const std::vector<std::string>& args, const std::string& until, int runMs)
{
    sMapViewRun run;
    const std::string home = makeTempDir("mapview_run");
    const std::string xdg = home + "/xdg";
    std::vector<std::string> all = {"--root", kBuild};
    all.insert(all.end(), args.begin(), args.end());
    const int pid = spawnProgramTo(kGame, all,
                                   {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + xdg,
                                    "XDG_RUNTIME_DIR=" + home + "/run", "ASAN_OPTIONS=detect_leaks=0"},
                                   home + "/stdout.txt", home + "/stderr.txt");
    if (pid <= 0)
        return run;
    int exitCode = -1;
    bool running = true;
    for (int waited = 0; waited < 120000 && (running = programRunning(pid, exitCode)); waited += 50) {
        if (contains(findLog(xdg), until))
            break;
        usleep(50000);
    }
    for (int waited = 0; running && waited < runMs; waited += 50) {
        usleep(50000);
        running = programRunning(pid, exitCode);
    }
    run.mStillRunning = running;
    if (running) {
        kill(pid, SIGTERM);
        exitCode = waitProgram(pid, 30000);
    }
    run.mExit = exitCode;
    run.mLog = findLog(xdg);
    run.mErr = readAll(home + "/stderr.txt");
    fs::remove_all(home);
    return run;
}

TEST(MapView, LevelOneOpensItsMapAndRunsWithoutAReport)
{
    if (access(kGame.c_str(), X_OK) != 0)
        GTEST_SKIP() << "needs the built game";
    const sMapViewRun run = runMapView({"--map-view", "1-1"}, "Map view: ", 3000);
    EXPECT_TRUE(run.mStillRunning) << run.mLog << run.mErr;
    EXPECT_EQ(run.mExit, 0);
    EXPECT_TRUE(contains(run.mLog, "\nMap view: level 1-1 arcade: 1280x960, ")) << run.mLog;
    EXPECT_FALSE(contains(run.mLog, "Assertion failed")) << run.mLog;
    EXPECT_FALSE(contains(run.mErr, "Assertion failed")) << run.mErr;
    EXPECT_FALSE(contains(run.mLog, "Error: ")) << run.mLog;
}

TEST(MapView, AMissionThatIsNotThereShowsTheBoxAndTheGameGoesOn)
{
    if (access(kGame.c_str(), X_OK) != 0)
        GTEST_SKIP() << "needs the built game";
    const sMapViewRun run = runMapView({"--map-view", "1-4"}, "Error: ", 3000);
    const char* box = "Error: There is no level 1-4 to open: levels go from 1-1 to 9-3.\n";
    // Headless, the box goes to the log and to stderr; the first screen then runs until stopped.
    EXPECT_TRUE(contains(run.mLog, box)) << run.mLog;
    EXPECT_TRUE(contains(run.mErr, box)) << run.mErr;
    EXPECT_FALSE(contains(run.mLog, "Map view: level")) << run.mLog;
    EXPECT_TRUE(run.mStillRunning);
    EXPECT_EQ(run.mExit, 0);
    EXPECT_FALSE(contains(run.mLog, "Assertion failed")) << run.mLog;
}

} // namespace
