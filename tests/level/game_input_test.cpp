// The level's keys: pause, Escape and the developer words.

#include "level/level_harness.h"

#include <sys/wait.h>

#include <csignal>

#include "framework/interfaceevents.h"
#include "gui/menus/gamemenu.h"
#include "map/weather.h"
#include "support/event_recorder.h"

namespace {

// Sends keys and typed words to a running level and checks what they change: money, level state,
// debug flags, weather or the process itself. SetUp() starts a level with the developer words
// enabled, and a test that needs them off clears the flag itself. Typed letters are only
// collected; a key down makes the level act on them, so the tests look at the state both before
// and after that key.
class LevelInput : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        NewPlayer();
        // A failed start here is fatal, and the test body is then skipped, so the tests can use
        // mGame without checking it.
        ASSERT_TRUE(Start(0, 0));
        SetFlag(DF_main_ChitsEnabled, true);
        Step(2);
    }
};

// Escape is the level's own: it pauses the level under the game menu.
TEST_F(LevelInput, EscapeReturnsOne)
{
    EXPECT_EQ(KeyDown(GAME_KEY_ESCAPE), 1);
    EXPECT_TRUE(mGame->mIsPaused);
    EXPECT_FALSE(mGame->mIsDrawn);
    // The level stays in the root window, undrawn, and the menu is added after it as child 1.
    ASSERT_EQ(gb_RootWnd->ChildCount(), 2);
    EXPECT_NE(dynamic_cast<UIGameMenu*>(gb_RootWnd->Child(1)), nullptr);
}

// Each word acts on the key down after it, and only once.
TEST_F(LevelInput, DeveloperWordsActOnceOnTheNextKeyDown)
{
    struct sCase {
        const char* mWord;
        int mMoney;     // added
        int mState;
        int mFlag;      // toggled, -1 none
    } cases[] = {
        {"qiwz", 10000, LEVEL_STATE_PLAYING, -1},   {"hjyx", 100000, LEVEL_STATE_PLAYING, -1},
        {"pvuq", 0, LEVEL_STATE_PLAYING, DF_map_FreezeBuildings},
        {"jwq", 0, LEVEL_STATE_PLAYING, DF_main_SlowMode}, {"zqk", 0, LEVEL_STATE_WON, -1},
        {"wjxo", 0, LEVEL_STATE_WON, -1},          {"kfyq", 0, LEVEL_STATE_LOST, -1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWord);
        mGame->mLevelState = LEVEL_STATE_PLAYING;
        const int money = Money();
        // The comparison comes first so that -1 is never passed on as a flag number.
        const bool flag = c.mFlag >= 0 && GetDebugFlag(c.mFlag);
        for (const char* ch = c.mWord; *ch; ++ch)
            sysTypedChar(*ch);
        // Typing alone changes nothing. For "qiwz" the 10000 arrive with the key down that
        // follows.
        EXPECT_EQ(Money(), money);
        KeyDown('A');
        EXPECT_EQ(Money(), money + c.mMoney);
        EXPECT_EQ(State(), c.mState);
        if (c.mFlag >= 0) {
            EXPECT_NE(GetDebugFlag(c.mFlag), flag);
        }
        // Not again on the next key.
        mGame->mLevelState = LEVEL_STATE_PLAYING;
        KeyDown('A');
        EXPECT_EQ(Money(), money + c.mMoney);
        EXPECT_EQ(State(), LEVEL_STATE_PLAYING);
        if (c.mFlag >= 0) {
            EXPECT_NE(GetDebugFlag(c.mFlag), flag);
            SetFlag(c.mFlag, false);
        }
    }
}

TEST_F(LevelInput, MoneyWordsStopAtTheCap)
{
    // 5000 below the cap, so adding 10000 would overshoot by 5000 and has to be cut to MONEY_MAX.
    mGame->mPlayer->SetMoney(cMarketPlayer::MONEY_MAX - 5000);
    Type("qiwz");
    EXPECT_EQ(Money(), cMarketPlayer::MONEY_MAX);
    Type("hjyx");
    EXPECT_EQ(Money(), cMarketPlayer::MONEY_MAX);
}

TEST_F(LevelInput, WordsDoNothingOnceTheResultIsOn)
{
    for (int state : {LEVEL_STATE_WON_SHOWN, LEVEL_STATE_LOST}) {
        mGame->mLevelState = state;
        const int money = Money();
        Type("qiwz");
        EXPECT_EQ(Money(), money) << state;
        Type("zqk");
        EXPECT_EQ(State(), state);
        // Drops letters that are still waiting, so they can't join the words typed for the next
        // state.
        sysTypedRing().Clear();
    }
}

TEST_F(LevelInput, WithoutTheDeveloperFlagWordsAreLetters)
{
    SetFlag(DF_main_ChitsEnabled, false);
    const int money = Money();
    Type("qiwz");
    EXPECT_EQ(Money(), money);
}

TEST_F(LevelInput, RainWordStartsARain)
{
    EXPECT_NE(mGame->mMap->mWeather.mState, WEATHER_RAIN);
    Type("vzq");
    EXPECT_EQ(mGame->mMap->mWeather.mState, WEATHER_RAIN);
    EXPECT_FALSE(mGame->mMap->mObstacleTimer.mIsStopped);
}

// A release over a road obstacle with no tool held asks the HUD for its tools tab and never
// reaches the map (which would stop its drag); elsewhere it does.
TEST_F(LevelInput, ReleaseOverAnObstacleOffersTheToolsTab)
{
    cMap* map = mGame->mMap;
    // Strikes lightning up to 20 times until a road obstacle is active and returns its slot, or -1
    // if none appeared.
    const int slot = [&] {
        for (int tries = 0; tries < 20; ++tries) {
            map->StrikeLightning();
            for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i)
                if (map->mRoad->GetObstacleSlot(i).mIsActive)
                    return i;
        }
        return -1;
    }();
    ASSERT_GE(slot, 0) << "level 1 has no obstacle slot";
    const sPoint at = map->GetObstaclePoint(slot);
    map->SetCamera({at.x - 512, at.y - 384});
    const sView& view = map->GetView();
    // Uses the camera the view really has, which may differ from the one asked for. If it was
    // taken as is, the obstacle lies at (512, 384) from the view's corner.
    const sPoint screen{at.x - view.mCameraX + view.mX, at.y - view.mCameraY + view.mY};
    int picked = -1;
    ASSERT_TRUE(map->PickObstacle(screen, &picked));
    cEventRecorder events;
    mGame->Attach(&events);
    // Set by hand as a marker: it stays true as long as no release gets through to the map.
    map->mIsDragging = true;
    KeyUp(UI_KEY_LBUTTON, screen.x, screen.y);
    EXPECT_EQ(events.Kinds(sRecordedEvent::INTERFACE), std::vector<int>{IE_TOOLS_TAB_OBSTACLE});
    EXPECT_TRUE(map->mIsDragging);
    // The right button over it does nothing either.
    KeyUp(GAME_KEY_RBUTTON, screen.x, screen.y);
    EXPECT_EQ(events.Kinds(sRecordedEvent::INTERFACE).size(), 1u);
    EXPECT_TRUE(map->mIsDragging);
    // Far enough from the obstacle for the release to reach the map, which ends the drag.
    KeyUp(UI_KEY_LBUTTON, screen.x + 300, screen.y + 200);
    EXPECT_FALSE(map->mIsDragging);
    // The recorder is a local, so it must be detached before it goes out of scope.
    mGame->Detach(&events);
}

// The crash report's word raises the abort only where game.ini arms the crash dumper.
TEST_F(LevelInput, CrashWordAbortsOnlyWithTheCrashTestOn)
{
    for (int crash : {0, 1}) {
        // Empties the output buffers before the fork, so the child has no copy of pending text to
        // write a second time.
        std::fflush(nullptr);
        // The word is typed in a child process, since an abort would otherwise end the whole test
        // run.
        const pid_t pid = fork();
        if (pid == 0) {
            iniWriteInt("game.ini", "test", "crash", crash);
            Type("xqpf");
            // Reached only if no abort was raised. It leaves without running exit handlers or the
            // rest of the tests in the child.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (crash)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

} // namespace
