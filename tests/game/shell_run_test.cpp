// The whole program, headless: the real hooks through the engine's start-up and loop on the data
// of the build tree, with a fresh per-user folder, the fake clock and a scripted input feed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/platform/plat.h"
#include "engine/sys/gamehooks.h"
#include "engine/sys/startup.h"
#include "gameframe.h"
#include "gamemessage.h"
#include "gui/screenroot.h"
#include "map/mapsmanager.h"
#include "playerprofile.h"
#include "servicesmanager.h"
#include "shell_env.h"
#include "support/report_capture.h"

namespace {

// What the feed does at the start of frame n.
using tScript = std::map<int, std::function<void()>>;

// SDL_PushEvent copies the event, so the local may go; the program meets it when it next reads the
// queue, after the script step that pushed it.
void pushKey(SDL_Keycode key, bool down, uint16_t mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

class cShellRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hasBuildData()) << "the generated data is missing in " << QUARTER_BUILD_DIR;
        mTemp = makeTempDir("shell");
        std::vector<char> buf(4096);
        mOldCwd = getcwd(buf.data(), buf.size()) ? buf.data() : ".";
        // The old value is copied before setenv, which may invalidate the pointer from getenv, and
        // the flag keeps an unset variable apart from an empty one.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        mHadXdg = xdg != nullptr;
        mOldXdg = xdg ? xdg : "";
        setenv("XDG_DATA_HOME", (mTemp + "/xdg").c_str(), 1);
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        // INI names such as game.ini are relative, so anything cached under the old directory is
        // dropped once the directory has changed.
        iniFreeAll();
        platSetFakeClock(true);
        // A waiting loop could hang the test, so a wait is reported as a failure and the quit lets
        // the run end.
        platSetWaitHook([] {
            ADD_FAILURE() << "the loop waited for an event that no script sends";
            platPostQuit();
        });
    }
    void TearDown() override
    {
        gameSetFrameFeed(nullptr);
        platSetWaitHook(nullptr);
        platSetFakeClock(false);
        iniFreeAll();
        if (mHadXdg)
            setenv("XDG_DATA_HOME", mOldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
    }

    // Runs the program in a child process (the data managers live once per process, as in the
    // game); every frame lasts frameMs of fake time; after lastFrame the window is closed. check
    // runs in the child after the run with the number of frames; any failure or report there
    // fails the run.
    void Run(tScript script, int lastFrame, const std::function<void(int frames)>& check = nullptr,
             double frameMs = 25.0)
    {
        // Text still buffered here would be printed by both processes after the fork.
        std::fflush(nullptr);
        // The child works on a copy of memory: what a script writes through its captures is seen
        // by check, which runs there too, but not by the test body in the parent.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int frames = RunHere(std::move(script), lastFrame, frameMs);
            if (check)
                check(frames);
            std::fflush(nullptr);
            // _exit skips the exit handlers and the tests still to come in this copy, and it
            // flushes nothing, hence the fflush before it. A failure is passed to the parent as
            // this status.
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "the run died";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the run failed (see its output above)";
    }

    int RunHere(tScript script, int lastFrame, double frameMs)
    {
        int frames = 0;
        // frames and script are captured by reference, so the feed has to be taken off before this
        // function returns.
        gameSetFrameFeed([&, frameMs, lastFrame](int frame) {
            frames = frame;
            platFakeClockAdvanceMs(frameMs);
            auto it = script.find(frame);
            if (it != script.end())
                it->second();
            if (frame == lastFrame)
                platPostQuit();
        });
        sSysConfig config;
        config.mHeadless = true;
        config.mLockDir = mTemp + "/lock";
        config.mFrameCap = false;
        EXPECT_EQ(sysRun(config), 0);
        gameSetFrameFeed(nullptr);
        return frames;
    }

    // Reads, in the parent, the file the child left. game.ini is looked up in the build directory,
    // so this depends on the chdir in SetUp; a file that can't be opened gives an empty string.
    std::string ProfileText() const
    {
        const std::string file =
            mTemp + "/xdg/" + profileFolderName(iniGetString("game.ini", "main", "path")) + "/profile.ini";
        std::ifstream f(file, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    std::string mTemp, mOldCwd, mOldXdg;
    bool mHadXdg = false;
};

TEST_F(cShellRun, StartsLoadsEveryStageAndLeavesTheFirstStartProfile)
{
    bool rootShown = false;
    int missionTime = 0;
    std::string provider;
    std::string building;
    tScript script;
    // Values are sampled during the run because gb_RootWnd is null again by the time check runs.
    script[10] = [&] {
        rootShown = gb_RootWnd && gb_RootWnd->ChildCount() == 1;
        provider = getProviderIniSection(1);
        building = GetBuildFactory().GetId(1);
        missionTime = getMissionTime(0, 0);
    };
    Run(script, 20, [&](int frames) {
        EXPECT_EQ(frames, 20);
        EXPECT_TRUE(rootShown);
        EXPECT_FALSE(provider.empty());
        EXPECT_FALSE(building.empty());
        EXPECT_GT(missionTime, 0);
        EXPECT_EQ(gb_RootWnd, nullptr);
    });
    const std::string profile = ProfileText();
    EXPECT_NE(profile.find("main_isFirstStart=0"), std::string::npos) << profile;
    EXPECT_NE(profile.find("0Score_name0=Anna"), std::string::npos) << profile;
    EXPECT_NE(profile.find("1Score_score9="), std::string::npos) << profile;
}

TEST_F(cShellRun, EscAfterLoadingEndsTheProgramThroughAnEmptyRoot)
{
    // Frame 100 is only a backstop: if the key at frame 10 had no effect the count would be 100,
    // and if the one at frame 2 had worked the run would end too early.
    tScript script;
    script[2] = [] { pushKey(SDLK_ESCAPE, true); }; // during loading: ignored
    script[3] = [] { pushKey(SDLK_ESCAPE, false); };
    script[10] = [] { pushKey(SDLK_ESCAPE, true); };
    script[11] = [] { pushKey(SDLK_ESCAPE, false); };
    // The release reaches the screen before frame 12, whose updates find the root empty.
    Run(script, 100, [](int frames) { EXPECT_EQ(frames, 12); });
}

TEST_F(cShellRun, AltEnterSwitchesOnlyAtTheEndOfTheFrame)
{
    int before = -1, during = -1, after = -1;
    bool pendingDuring = false;
    tScript script;
    script[6] = [&] {
        before = platFullScreenFlag() & 1;
        pushKey(SDLK_RETURN, true, KMOD_LALT);
    };
    script[7] = [&] {
        // The key was handled between the frames: asked for, not yet done.
        during = platFullScreenFlag() & 1;
        pendingDuring = gameModeSwitchPending();
        pushKey(SDLK_RETURN, false, KMOD_LALT);
    };
    script[8] = [&] { after = platFullScreenFlag() & 1; };
    Run(script, 9, [&](int) {
        EXPECT_EQ(before, 0);
        EXPECT_EQ(during, 0);
        EXPECT_TRUE(pendingDuring);
        EXPECT_EQ(after, 1);
        EXPECT_FALSE(gameModeSwitchPending());
    });
}

TEST_F(cShellRun, ASecondStartKeepsTheHighScoresAsTheyAre)
{
    // Both runs share the temporary folder of this test, so the second finds the profile of the
    // first; the whole text is compared, not just the scores.
    Run({}, 3);
    const std::string first = ProfileText();
    Run({}, 3);
    EXPECT_EQ(ProfileText(), first);
}

} // namespace

namespace {

TEST(cGameHooks, WithoutARootTheHooksDoNothing)
{
    // This test runs in the test process itself; the runs above made their roots in child
    // processes, so none is left here.
    ASSERT_EQ(gb_RootWnd, nullptr);
    gameMessage(MSG_KEYDOWN, 13, KEYDATA_ALT);
    EXPECT_FALSE(gameModeSwitchPending());
    gameDone();
    EXPECT_EQ(gameFrame(), 1);
}

} // namespace

namespace {

TEST_F(cShellRun, ShutDownSavesTheCurrentProfile)
{
    tScript script;
    // No step asks for a save, so finding the new name and volume in the file shows that the
    // shut-down wrote them.
    script[8] = [] {
        gb_CurPlayerProfile.setPlayerName(u"Tester");
        gb_CurPlayerProfile.SetMusicVolume(0.25f);
    };
    Run(script, 10);
    const std::string profile = ProfileText();
    const size_t section = profile.find("[Tester]");
    ASSERT_NE(section, std::string::npos) << profile;
    // Searching from the section on keeps a 0.25 in an earlier section from passing; 0.25 is exact
    // in binary, so its digits are stable.
    EXPECT_NE(profile.find("0.25", section), std::string::npos) << profile;
}

} // namespace
