// The developer's quick start: game.ini [test] level and mission with the current player.

#include "level/level_harness.h"

#include <sys/wait.h>

#include "engine/core/log.h"
#include "gui/menus/logo.h"

namespace {

class LevelQuickStart : public LevelHarness {
protected:
    void TearDown() override
    {
        iniWriteInt("game.ini", "test", "level", 0);
        iniWriteInt("game.ini", "test", "mission", 0);
        LevelHarness::TearDown();
    }
    template <typename T> T* Top() const
    {
        const int n = gb_RootWnd->ChildCount();
        return n > 0 ? dynamic_cast<T*>(gb_RootWnd->Child(n - 1)) : nullptr;
    }
};

// A level or mission the tables do not hold is reported and makes the normal start.
TEST_F(LevelQuickStart, ALevelOutOfRangeMakesTheNormalStart)
{
    NewPlayer();
    struct sCase {
        int mLevel, mMission;
        const char* mReport;
    } cases[] = {{9, 0, "level < LEVEL_MAX"}, {-1, 0, "level < LEVEL_MAX"}, {0, 3, "mission < MISSION_MAX"}};
    for (const sCase& c : cases) {
        iniWriteInt("game.ini", "test", "level", c.mLevel);
        iniWriteInt("game.ini", "test", "mission", c.mMission);
        cReportCapture reports;
        gameQuickStart();
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{c.mReport}) << c.mLevel << "-" << c.mMission;
        EXPECT_NE(Top<cLogo>(), nullptr);
        EXPECT_EQ(gb_Game, nullptr);
        CloseAllMenus();
        uiFlushDeleted();
    }
}

// The whole quick start loads the program's data, which a process holds once: it runs in a child
// of a process that has not loaded it yet (each test runs alone under ctest).
class LevelQuickRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (getBuildingCost(1) != 0)
            GTEST_SKIP() << "the data is loaded in this process already";
        std::vector<char> cwd(4096);
        mOldCwd = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        mRoot = makeTempDir("quickrun");
        mXdg.emplace("XDG_DATA_HOME", (mRoot + "/xdg").c_str());
    }
    void TearDown() override
    {
        mXdg.reset();
        if (!mOldCwd.empty()) {
            EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
        }
    }
    // Runs the quick start in a child with a current player (or none), then n updates; the
    // child's log is returned.
    std::string RunChild(bool withPlayer, int level, int updates)
    {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            cReportCapture reports;
            logSetFolder(mRoot);
            platSetFakeClock(true);
            grInit(1024, 768, 32, 0);
            profileStore().InitPath();
            gb_PlayerList.Load();
            if (withPlayer)
                gb_PlayerList.CreatePlayer(gb_CurPlayerProfile, u"Runner");
            ReloadDebugFlags();
            iniWriteInt("game.ini", "test", "level", level);
            loadGameFonts();  // as the start-up does before any screen
            gb_RootWnd = new UIWnd;
            gameQuickStart();
            for (int i = 0; i < updates; ++i) {
                gb_RootWnd->Update(LEVEL_STEP_MS);
                uiFlushDeleted();
                if (i % LEVEL_DRAW_EVERY == 0)
                    gb_RootWnd->Draw();
            }
            const int n = gb_RootWnd->ChildCount();
            UIWnd* top = n ? gb_RootWnd->Child(n - 1) : nullptr;
            logPrintf("Top screen: %s\n", dynamic_cast<cGame*>(top) ? "level" : dynamic_cast<cLogo*>(top) ? "logo" : "other");
            for (const std::string& e : reports.Exprs())
                logPrintf("Report: %s\n", e.c_str());
            std::fflush(nullptr);
            logClose();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return readAll(mRoot + "/gerr.log");
    }

    std::string mOldCwd;
    std::string mRoot;
    std::optional<cScopedEnv> mXdg;
};

TEST_F(LevelQuickRun, StartsTheLevelOfGameIniAndKeepsRunning)
{
    const std::string log = RunChild(true, 0, 400);
    EXPECT_NE(log.find("Quick start: level 0 mission 0 started\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Top screen: level\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Report: "), std::string::npos) << log;
}

TEST_F(LevelQuickRun, WithoutACurrentPlayerItMakesTheNormalStart)
{
    const std::string log = RunChild(false, 0, 1);
    EXPECT_EQ(log.find("Quick start: level"), std::string::npos) << log;
    EXPECT_NE(log.find("Top screen: logo\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Report: "), std::string::npos) << log;
}

} // namespace
