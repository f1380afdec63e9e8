// The screen between the map and a level: the fade, the level window made when it ends, the six
// stages one per update, the key, the fade out and the hand-over to the root; and its deletion in
// every phase (the sanitizers see what it would leak).

#include "level/level_harness.h"

#include "engine/snd/music.h"
#include "gui/hud/goals.h"
#include "gui/menus/quarterloading.h"
#include "shell/gamefonts.h"

namespace {

class QuarterLoading : public LevelHarness {
protected:
    UIQuarterLoading* Open(int level, int mission)
    {
        gb_RootWnd->AddChild(CreateQuarterLoading(level, gb_CurPlayerProfile.GetMode(), mission));
        return Loading();
    }
    static UIQuarterLoading* Loading()
    {
        const int n = gb_RootWnd->ChildCount();
        return n == 1 ? dynamic_cast<UIQuarterLoading*>(gb_RootWnd->Child(0)) : nullptr;
    }
    static void Key(int key)
    {
        {
            cUIDispatch dispatch;
            gb_RootWnd->OnKeyDown(key, 0);
            gb_RootWnd->OnKeyUp(key, 0);
        }
        uiFlushDeleted();
    }
    static float Bar(UIQuarterLoading* screen) { return screen->FindChild("Bar")->GetValue(); }
    // Through the fade and the stages to the key.
    UIQuarterLoading* ToPressAnyKey(int level, int mission)
    {
        UIQuarterLoading* screen = Open(level, mission);
        Step(40 + QUARTER_LOADING_STAGES);
        return screen;
    }
};

TEST_F(QuarterLoading, TheQuarterPictureFollowsTheLevel)
{
    NewPlayer();
    for (int level : {0, 4, 8}) {
        UIQuarterLoading* screen = Open(level, 0);
        ASSERT_NE(screen, nullptr);
        UIWnd* pad = screen->FindChild("Pad");
        ASSERT_NE(pad, nullptr) << level;
        EXPECT_EQ(pad->mSection, "Quarter" + std::to_string(level + 1));
        EXPECT_TRUE(screen->FindChild("PressAnyKey")->mHidden);
        EXPECT_FALSE(screen->FindChild("Loading")->mHidden);
        ASSERT_NE(screen->mGoals, nullptr);
        EXPECT_EQ(screen->mGoals->GetLevel(), level);
        EXPECT_FALSE(IsGameCursorShown());
        CloseAllMenus();
        uiFlushDeleted();
    }
}

TEST_F(QuarterLoading, LoadsInSixStagesWaitsForAKeyAndHandsTheLevelToTheRoot)
{
    NewPlayer();
    UIQuarterLoading* screen = Open(0, 1);
    ASSERT_NE(screen, nullptr);
    UIGoals* goals = screen->mGoals;
    // The fade in: keys change nothing, the level window comes in the update the fade ends.
    Step(1);
    Key('A');
    Key(27);
    Step(38);
    EXPECT_EQ(screen->mPhase, UIQuarterLoading::PHASE_FADE_IN);
    EXPECT_EQ(screen->mGame, nullptr);
    Step(1);
    EXPECT_EQ(screen->mPhase, UIQuarterLoading::PHASE_LOADING);
    ASSERT_NE(screen->mGame, nullptr);
    EXPECT_EQ(screen->mGame->mGoalsWnd, goals);
    EXPECT_EQ(screen->mGame->GetMission(), 1);
    EXPECT_EQ(screen->mStage, 0);
    // One stage per update, the bar at stage / 5; keys still change nothing.
    for (int stage = 0; stage < QUARTER_LOADING_STAGES; ++stage) {
        Key(' ');
        Step(1);
        EXPECT_EQ(screen->mStage, stage + 1);
        EXPECT_FLOAT_EQ(Bar(screen), stage / 5.0f) << stage;
        EXPECT_EQ(screen->mPhase, stage < 5 ? UIQuarterLoading::PHASE_LOADING : UIQuarterLoading::PHASE_PRESS_ANY_KEY);
        EXPECT_EQ(IsGameCursorShown(), stage == 5) << stage;
    }
    EXPECT_FALSE(screen->FindChild("PressAnyKey")->mHidden);
    EXPECT_EQ(screen->FindChild("PressAnyKey")->mState, UI_STATE_NORMAL);
    EXPECT_TRUE(screen->FindChild("Loading")->mHidden);
    // A key fades out; with a known seed the level's music is the one the formula gives.
    Key('B');
    EXPECT_EQ(screen->mPhase, UIQuarterLoading::PHASE_FADE_OUT);
    cGame* game = screen->mGame;
    Step(39);
    EXPECT_EQ(Loading(), screen);
    rndSetSeed(4242);
    const int h = static_cast<int>(((4242u * 214013u + 2531011u) >> 16) & 0x7FFF);
    Step(1);
    ASSERT_EQ(gb_RootWnd->ChildCount(), 1);
    EXPECT_EQ(gb_RootWnd->Child(0), game);
    EXPECT_FALSE(game->mIsPaused);
    EXPECT_FALSE(game->mLevelTimer.mIsStopped);
    ASSERT_NE(musCurrent(), nullptr);
    EXPECT_EQ(musCurrent()->mFileName, iniGetString(MUS_SCRIPT_FILE, quarterLoadingTrack(h), "name"));
}

TEST_F(QuarterLoading, TheTrackFormulaCoversTheThreeTracks)
{
    struct sCase {
        int mH;
        const char* mTrack;
    } cases[] = {{0, "Music1"}, {10922, "Music1"}, {10923, "Music2"}, {21845, "Music2"}, {21846, "Music3"}, {32767, "Music3"}};
    for (const sCase& c : cases)
        EXPECT_STREQ(quarterLoadingTrack(c.mH), c.mTrack) << c.mH;
}

TEST_F(QuarterLoading, EscapeOrBackStartsTheFadeOutOnlyOnceLoaded)
{
    NewPlayer();
    for (const char* name : {"escape", "Back"}) {
        UIQuarterLoading* screen = Open(0, 0);
        UIWnd item;
        item.SetName(name);
        {
            cUIDispatch dispatch;
            EXPECT_EQ(screen->Notify(&item), 1);
        }
        EXPECT_EQ(screen->mPhase, UIQuarterLoading::PHASE_FADE_IN) << name;
        Step(40 + QUARTER_LOADING_STAGES);
        ASSERT_EQ(screen->mPhase, UIQuarterLoading::PHASE_PRESS_ANY_KEY) << name;
        {
            cUIDispatch dispatch;
            EXPECT_EQ(screen->Notify(&item), 1);
        }
        EXPECT_EQ(screen->mPhase, UIQuarterLoading::PHASE_FADE_OUT) << name;
        CloseAllMenus();
        uiFlushDeleted();
    }
}

// Whatever the screen owns at that moment goes with it: the targets and the goals window, then
// the level window; after the hand-over nothing.
TEST_F(QuarterLoading, DeletingTheScreenInAnyPhaseLeavesNothingBehind)
{
    NewPlayer();
    const int steps[] = {0, 39, 40, 43, 40 + QUARTER_LOADING_STAGES};
    for (int n : steps) {
        Open(0, 0);
        Step(n);
        CloseAllMenus();
        uiFlushDeleted();
        EXPECT_EQ(gb_Game, nullptr) << n;
    }
    UIQuarterLoading* screen = ToPressAnyKey(0, 0);
    Key('C');
    Step(20);
    ASSERT_EQ(screen->mPhase, UIQuarterLoading::PHASE_FADE_OUT);
    CloseAllMenus();
    uiFlushDeleted();
    EXPECT_EQ(gb_Game, nullptr);
}

} // namespace
