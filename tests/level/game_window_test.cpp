// The level window's construction, its children and its state before the level starts.

#include "level/level_harness.h"

#include "gui/hud/goals.h"
#include "gui/hud/hud.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "engine/snd/sndscript.h"
#include "engine/snd/sound.h"

namespace {

// Checks the level window just created, loaded but not started, paused and resumed, and destroyed
// while a sound still plays. The first two tests call gameQuickStartCreate, and the second also
// loads the stages by hand, so the states before the start can be seen; the others take the
// harness's Start. The harness's input and timer helpers work on mGame, so a test that makes the
// window itself sets that pointer, and one that frees the window clears it.
class LevelWindow : public LevelHarness {};

TEST_F(LevelWindow, ChildrenAndToolTargetsOfANewWindow)
{
    NewPlayer();
    cGame* game = gameQuickStartCreate(0, 0);
    ASSERT_EQ(gb_Game, game);
    std::vector<std::string> names;
    // The names are taken in child order, so the comparison fixes the order as well as the set,
    // and the index checks after it depend on that order.
    for (UIWnd* child : game->mChildren)
        names.push_back(child->mName);
    // The menu base's hidden "escape" item comes before them.
    EXPECT_EQ(names, (std::vector<std::string>{"escape", "Interface", "map", "PopUp", "Shop", "Goals"}));
    EXPECT_EQ(game->mChildren[1], game->mInterface);
    EXPECT_EQ(game->mChildren[2], static_cast<UIWnd*>(game->mMap));
    EXPECT_EQ(game->mChildren[5], game->mGoalsWnd);
    EXPECT_EQ(std::vector<int>(game->mToolTargets, game->mToolTargets + GAME_TOOL_KINDS),
              (std::vector<int>{1, 1, 0, 1, 0, 0, 1}));
    EXPECT_TRUE(game->mIsPaused);
    EXPECT_FALSE(game->mIsDrawn);
    EXPECT_EQ(game->mLevelState, LEVEL_STATE_PLAYING);
    EXPECT_STREQ(game->mName, "Game");
}

// Loaded but not started: updates, keys and commands change nothing.
TEST_F(LevelWindow, NothingMovesBeforeTheStart)
{
    NewPlayer();
    cGame* game = gameQuickStartCreate(0, 0);
    // The stages are loaded one by one because Start would also start the level.
    for (int stage = 0; stage < GAME_LOADING_STAGE_MAX; ++stage)
        game->LoadStage(stage);
    mGame = game;
    // With this flag on, the typed word would add money in a running level, so unchanged money
    // shows that the window ignored it.
    SetFlag(DF_main_ChitsEnabled, true);
    const int money = Money();
    const int cars = int(game->mMap->mObjects.mCars.size());
    Step(200);
    Type("qiwz");
    KeyDown(GAME_KEY_ESCAPE);
    Command("GoalButton");
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(LevelTimer().mElapsed, 0);
    EXPECT_EQ(int(game->mMap->mObjects.mCars.size()), cars);
    // Made shown; the start hides it.
    EXPECT_TRUE(game->IsGoalsShown());
    EXPECT_EQ(State(), LEVEL_STATE_PLAYING);
    game->StartLevel();
    EXPECT_FALSE(game->mIsPaused);
    EXPECT_TRUE(game->mIsDrawn);
    EXPECT_EQ(LevelTimer().mPeriod, game->GetLevelTime());
    EXPECT_FALSE(game->IsGoalsShown());
}

// Pause and resume also pause the building windows' animations.
TEST_F(LevelWindow, PauseKeyTwiceResumesAndPausesTheBuildingWindows)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    Step(4);
    const int elapsed = LevelTimer().mElapsed;
    KeyDown(GAME_KEY_PAUSE);
    EXPECT_TRUE(mGame->mIsPaused);
    EXPECT_TRUE(cBuildingWnd::IsPaused());
    // Ten updates would add 250 ms to a running timer.
    Step(10);
    EXPECT_EQ(LevelTimer().mElapsed, elapsed);
    KeyDown(GAME_KEY_PAUSE);
    EXPECT_FALSE(mGame->mIsPaused);
    EXPECT_FALSE(cBuildingWnd::IsPaused());
    Step(2);
    // Exactly 2 * 25 = 50 ms are added, so the paused updates are not made up for later.
    EXPECT_EQ(LevelTimer().mElapsed, elapsed + 2 * LEVEL_STEP_MS);
    mGame->SetPaused(true);
    mGame->Resume();
    EXPECT_FALSE(cBuildingWnd::IsPaused());
    EXPECT_TRUE(mGame->mIsDrawn);
}

// The result sound fades out when the level window goes while it still plays.
TEST_F(LevelWindow, DestroyedWhileTheResultSoundPlaysItFades)
{
    sndInitOffline();
    sndLoadScript("data/snd/sounds.ini");
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    CSoundDX* sound = sndPlay("level_defeat", SND_CATEGORY_EFFECTS);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sndIsPlaying(sound));
    // Mode 0 here shows that the 2 read at the end comes from the window's destruction.
    EXPECT_EQ(sound->FadeMode(), 0);
    mGame->mResultSound = sound;
    // The serial goes in with the pointer, since the window keeps the two as a pair.
    mGame->mResultSoundSerial = sound->mSerial;
    CloseMenu(mGame);
    uiFlushDeleted();
    mGame = nullptr;
    EXPECT_EQ(gb_Game, nullptr);
    EXPECT_EQ(sound->FadeMode(), 2);
    // The script and the mixer go last because the sound is still read after the window is gone.
    sndFreeScript("data/snd/sounds.ini");
    sndDone();
}

} // namespace
