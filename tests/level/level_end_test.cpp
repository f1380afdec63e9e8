// The end of a mission on a loaded level: the result caption, the statistics window with its
// figures and bookkeeping, and where Continue leads.

#include "level/level_harness.h"
#include "level/levelend_moves.h"

#include <filesystem>

#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndscript.h"
#include "engine/snd/sound.h"
#include "support/sound_recorder.h"
#include "gui/hud/statistics.h"
#include "level/levelend.h"
#include "player/profile_env.h"

namespace {

using namespace levelend;

// Plays missions to their end and checks what follows: the result caption falls, the statistics
// window opens and the totals are written, then Continue advances the profile and opens the next
// screen. StartAt puts a new player at a place and starts the level, End types the winning or
// losing word, and RunUntil steps to the moment under test. Checks of saved values call Load
// first, so that they read the disk and not memory. Once the level window is closed a test calls
// Forget, and the tests that loop over cases also clear the player list before the next one.
class LevelEnd : public LevelHarness {
protected:
    // The player at (level, mission) of the mode, the level started and ended by the developer
    // words.
    void StartAt(int level, int mission, int mode = GAME_MODE_ARCADE)
    {
        // The names take turns so that the players made within one test differ. The longest loop
        // has six cases and uses Anna to Fred; an eighth player would be Anna again.
        static const char16_t* const kNames[] = {u"Anna", u"Bert", u"Cleo", u"Dora", u"Emil", u"Fred", u"Gina"};
        NewPlayer(kNames[mPlayers++ % 7], false, mode);
        gb_CurPlayerProfile.SetLevel(level);
        gb_CurPlayerProfile.SetMission(level, mission);
        // The place is saved before the start, so a later Load finds this mission unless the
        // level's end has moved it.
        gb_CurPlayerProfile.Save();
        ASSERT_TRUE(Start(level, mission));
        SetFlag(DF_main_ChitsEnabled, true);
        Step(2);
    }
    // This only types the word and sends one key. The caption and the statistics come in later
    // updates, so callers have to step on.
    void End(bool won) { Type(won ? "zqk" : "kfyq"); }
    // Until the result caption starts to fall.
    void RunToCaption()
    {
        // The limit of 400 updates is 10 seconds of level time.
        RunUntil([&] { return mGame->mGoalString->GetState() == cFallingCaption::STATE_RUNNING; }, 400);
    }
    // The level window left the root: the harness may no longer touch it.
    void Forget() { mGame = nullptr; }
    int mPlayers = 0;
    // The folder of the profile store's file, where cProfileWrites counts the writes.
    std::string ProfileDir() const { return std::filesystem::path(profileStore().File()).parent_path().string(); }
};

// One ending: the word to type, then the level state, caption key and sound expected from it.
struct sResultCase {
    bool mWon;
    int mState;
    const char* mKey;
    const char* mSound;
};

// A mixer without an output device, with the game's sounds: what plays can be seen, and faded.
struct sOfflineSound {
    sOfflineSound()
    {
        sndInitOffline();
        sndLoadScript(SND_SCRIPT_FILE);
    }
    // Taken down in reverse order: the music stops before the script's sounds are freed, and the
    // mixer goes last.
    ~sOfflineSound()
    {
        musStop();
        sndFreeScript(SND_SCRIPT_FILE);
        sndDone();
    }
};

TEST_F(LevelEnd, TheCaptionShowsTheResultOfItsState)
{
    const sResultCase cases[] = {
        {true, LEVEL_STATE_WON_SHOWN, "#GAME_LEVEL_UP", "level_win"},
        {false, LEVEL_STATE_LOST, "#GAME_YOU_LOSE", "level_defeat"},
    };
    // Made outside the loop so that it outlives both level windows, whose end still acts on a
    // playing sound.
    sOfflineSound output;
    for (const sResultCase& c : cases) {
        SCOPED_TRACE(c.mKey);
        StartAt(0, 0);
        // The music gives the ending something to fade. Its mode is 0 before the end, so the 2
        // found later is the result's doing.
        musPlay("Music1", 0, 1);
        ASSERT_EQ(musIsPlaying(), 1);
        ASSERT_EQ(musCurrent()->FadeMode(), 0);
        // Recording begins after the level has started, so the count of 1 covers the ending alone.
        cSoundRecorder sounds;
        End(c.mWon);
        RunToCaption();
        EXPECT_EQ(sounds.Count(c.mSound), 1u);
        EXPECT_EQ(musCurrent()->FadeMode(), 2) << "the music fades out";
        EXPECT_EQ(State(), c.mState);
        EXPECT_EQ(mGame->mGoalString->GetKey(), c.mKey);
        EXPECT_GT(mGame->mGoalString->GetLength(), 0);
        // Its letters start falling with it.
        EXPECT_EQ(mGame->mGoalString->Letter(0).mState, sCaptionLetter::FALLING);
        EXPECT_EQ(mGame->mStatistics, nullptr) << "the statistics wait for the caption";
        // The pointer is copied because the sound is looked at once more after the window that
        // holds it is gone.
        CSoundDX* held = mGame->mResultSound;
        ASSERT_NE(held, nullptr) << "the result sound is held";
        ASSERT_TRUE(sndIsPlaying(held));
        EXPECT_EQ(held->FadeMode(), 0);
        CloseAllMenus();
        uiFlushDeleted();
        // The window's end fades the result sound that still plays.
        EXPECT_EQ(held->FadeMode(), 2);
        musStop();
        Forget();
        // The next case's player is created in an empty list again.
        gb_PlayerList.Clear();
    }
}

TEST_F(LevelEnd, WithoutTheCaptionOnlyTheReportFollows)
{
    StartAt(0, 0);
    End(true);
    Step();
    cFallingCaption* caption = mGame->mGoalString;
    // The caption is taken away only for the direct call and then put back, so the window closes
    // with the caption it had.
    mGame->mGoalString = nullptr;
    mGame->ShowLevelResult();
    mGame->mGoalString = caption;
    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{"mGoalString != 0"});
    // The expected report is removed here, since TearDown fails on whatever is left in the
    // capture.
    mReports.Clear();
    EXPECT_EQ(caption->GetState(), cFallingCaption::STATE_IDLE);
}

TEST_F(LevelEnd, TheStatisticsTakeTheLevelRecordsFiguresAndReplaceTheProfileOnce)
{
    StartAt(0, 1);
    // An earlier win of the mission left totals: this one overwrites them.
    gb_CurPlayerProfile.SetMoneyTotal(0, 1, 999999);
    gb_CurPlayerProfile.SetBuildingsTotal(0, 1, 77);
    Type("qiwz"); // 10000 more money
    End(true);
    RunToCaption();
    // Money and time are read at the caption and compared with the statistics later, which works
    // only because both stand still once the result is shown.
    const int money = Money();
    const int elapsed = LevelTimer().mElapsed;
    const int levelTime = LevelTimer().mPeriod;
    // Counting starts after StartAt has saved the profile, so the single write seen is the one
    // made when the statistics open.
    cProfileWrites writes(ProfileDir());
    ASSERT_TRUE(writes.Works());
    RunUntil([&] { return mGame->mStatistics != nullptr; }, 1000);
    EXPECT_EQ(writes.Count(), 1);

    // The expected figures come from the game's own function with the level's inputs. The checks
    // therefore show that the figures reach the window and the profile, not that the arithmetic is
    // right.
    const sLevelEndFigures f =
        levelEndFigures(0, 1, GAME_MODE_ARCADE, levelTime, elapsed, money, mGame->mBuiltTotal, nullptr);
    auto* statistics = dynamic_cast<UIStatistics*>(mGame->mStatistics);
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->mParent, mGame);
    EXPECT_EQ(statistics->mEndValues[STAT_MONEY], money);
    EXPECT_EQ(statistics->mEndValues[STAT_TIME], f.mTimeLeft / 1000);
    // The time left is cut to whole seconds and each second adds one to the bonus: 61500 ms left
    // and a bonus of 200 show as 61 and 261.
    EXPECT_EQ(statistics->mEndValues[STAT_BONUS], f.mBonus + f.mTimeLeft / 1000);
    EXPECT_NE(statistics->mContinue, nullptr);
    // A win offers Continue without Restart; a loss has it the other way round.
    EXPECT_EQ(statistics->mRestart, nullptr);
    EXPECT_EQ(mGame->mFade.mHold, 1);
    EXPECT_EQ(GetGameCursor()->mKind, CURSOR_NORMAL);
    // The totals of this mission and the cleared loss counts are on disk.
    gb_CurPlayerProfile.Load();
    EXPECT_EQ(gb_CurPlayerProfile.GetMoneyTotal(GAME_MODE_ARCADE, 0, 1), f.mMoneyTotal);
    EXPECT_EQ(gb_CurPlayerProfile.GetBuildingsTotal(0, 1), f.mBuildingsTotal);
    EXPECT_EQ(gb_CurPlayerProfile.GetNumOfLose(0, 1), 0);
}

// Continue after a win: the profile advances, missions 0 and 1 leave their buildings, and the
// screen that follows is the one of the profile's new place.
struct sFinishCase {
    int mMode;
    int mLevel;
    int mMission;
    // Whether records of the mission's buildings are in the profile afterwards. The last mission
    // of a level, 2, leaves none.
    bool mSaved;
    int mComics;     // 0: the global map
    // Compared only when the global map opens, that is when mComics is 0.
    int mMapLevel;
    bool mCompleted;
    int mNextLevel;  // the profile's place afterwards
    int mNextMission;
};

TEST_F(LevelEnd, ContinueAdvancesTheProfileAndOpensTheNextScreen)
{
    // Mission 2 ends a level, so (2, 2) leads to (3, 0): arcade shows comics page 3 there, casual
    // goes straight to the map. After (8, 2) the place wraps round to (0, 0); arcade shows page 6,
    // and casual opens the map marked as completed.
    const sFinishCase cases[] = {
        {GAME_MODE_ARCADE, 0, 0, true, 0, 0, false, 0, 1},
        {GAME_MODE_ARCADE, 2, 1, true, 0, 2, false, 2, 2},
        {GAME_MODE_ARCADE, 2, 2, false, 3, 0, false, 3, 0},
        {GAME_MODE_CASUAL, 2, 2, false, 0, 3, false, 3, 0},
        {GAME_MODE_ARCADE, 8, 2, false, 6, 0, false, 0, 0},
        {GAME_MODE_CASUAL, 8, 2, false, 0, 0, true, 0, 0},
    };
    for (const sFinishCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mMode << " level " << c.mLevel << " mission " << c.mMission);
        StartAt(c.mLevel, c.mMission, c.mMode);
        End(true);
        // The level window closes during this call, so Forget must follow before anything uses
        // mGame again.
        ASSERT_TRUE(ContinueThroughLevelEnd(mGame));
        Forget();
        if (c.mComics) {
            auto* comics = TopAs<UIComicsMenu>();
            ASSERT_NE(comics, nullptr);
            EXPECT_EQ(comics->mPage, c.mComics);
            EXPECT_EQ(gb_ComicsSequence, c.mComics);
        } else {
            auto* map = TopAs<UIGlobalMap>();
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->mCompleted, c.mCompleted);
            // Read before Load, so this is the level in memory while the map is open; the checks
            // after Load repeat it from the disk.
            EXPECT_EQ(gb_CurPlayerProfile.GetCurrentLevel(), c.mMapLevel);
        }
        EXPECT_EQ(gb_RootWnd->ChildCount(), 1) << "the level window is gone";
        gb_CurPlayerProfile.Load();
        EXPECT_EQ(gb_CurPlayerProfile.GetCurrentLevel(), c.mNextLevel);
        EXPECT_EQ(gb_CurPlayerProfile.GetMission(c.mNextLevel), c.mNextMission);
        const std::string text = ProfileText();
        const std::string save = "arcade_save_l" + std::to_string(c.mLevel) + "m" + std::to_string(c.mMission);
        const std::string casualSave = "casual_save_l" + std::to_string(c.mLevel) + "m" + std::to_string(c.mMission);
        // A key with either mode's prefix counts, so this tells whether records exist but not
        // under which mode.
        const bool saved = text.find(save + "_buildings=") != std::string::npos ||
                           text.find(casualSave + "_buildings=") != std::string::npos;
        EXPECT_EQ(saved, c.mSaved);
        if (c.mLevel == 8 && c.mMission == 2) {
            // The place has gone back to level 0, yet the highest level reached must not fall with
            // it.
            EXPECT_EQ(gb_CurPlayerProfile.GetLevelMax(c.mMode), LEVEL_MAX_MISSION) << "the replay loop is kept";
        }
        CloseAllMenus();
        uiFlushDeleted();
        gb_PlayerList.Clear();
    }
}

TEST_F(LevelEnd, ContinueWritesTheProfileOnce)
{
    StartAt(1, 0);
    End(true);
    // The button exists only once the statistics are open and have made their own write, so the
    // count that starts next belongs to Continue alone.
    RunUntil([&] { return StatButton(mGame, "StatContinue") != nullptr; }, 1000);
    cProfileWrites writes(ProfileDir());
    ASSERT_TRUE(writes.Works());
    ASSERT_TRUE(PressStatButton(mGame, "StatContinue"));
    Forget();
    uiFlushDeleted();
    EXPECT_EQ(writes.Count(), 1);
}

TEST_F(LevelEnd, AQuitBeforeContinueLosesTheAdvance)
{
    StartAt(0, 0);
    End(true);
    RunUntil([&] { return mGame->mStatistics != nullptr; }, 1000);
    // The menus close with the statistics open and Continue not pressed, which is how a quit looks
    // to the profile.
    CloseAllMenus();
    uiFlushDeleted();
    Forget();
    gb_CurPlayerProfile.Load();
    EXPECT_EQ(gb_CurPlayerProfile.GetMission(0), 0);
    // The search text leaves out the mode's word, so it would find an arcade or a casual record.
    EXPECT_EQ(ProfileText().find("_save_l0m0"), std::string::npos);
    // The totals were written all the same.
    EXPECT_GT(gb_CurPlayerProfile.GetMoneyTotal(GAME_MODE_ARCADE, 0, 0), 0);
}

TEST_F(LevelEnd, ALostMissionWritesItsTotalsAndCountsTheLoss)
{
    StartAt(3, 1);
    End(false);
    RunUntil([&] { return mGame->mStatistics != nullptr; }, 1000);
    auto* statistics = dynamic_cast<UIStatistics*>(mGame->mStatistics);
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->mContinue, nullptr);
    EXPECT_NE(statistics->mRestart, nullptr);
    EXPECT_NE(statistics->mMenu, nullptr);
    gb_CurPlayerProfile.Load();
    // The new player had no losses, so one lost mission gives 1; a win sets the count back to 0.
    EXPECT_EQ(gb_CurPlayerProfile.GetNumOfLose(3, 1), 1);
    EXPECT_GT(gb_CurPlayerProfile.GetMoneyTotal(GAME_MODE_ARCADE, 3, 1), 0);
    EXPECT_EQ(gb_CurPlayerProfile.GetMission(3), 1) << "a loss does not advance";
}

// The route alone, over the shipped game.ini and one without [comics].
struct sRouteCase {
    const char* mIni;
    int mMode;
    int mLevel;
    int mMission;
    // An input, unlike mCompleted, which is the flag expected in the route.
    bool mComplete;
    int mComics;
    bool mCompleted;
};

TEST_F(LevelEnd, TheRouteTakesTheComicsPairsThenTheCompletedGameThenTheMap)
{
    // Both paths are kept in named strings because the table stores bare pointers into them.
    const std::string noComics = makeTempDir("noComics") + "/game.ini";
    writeAll(noComics, "[main]\nname=Quarter\n");
    const std::string shipped = std::string(QUARTER_BUILD_DIR) + "/game.ini";
    const sRouteCase cases[] = {
        {shipped.c_str(), GAME_MODE_ARCADE, 3, 0, false, 3, false},
        {shipped.c_str(), GAME_MODE_ARCADE, 6, 0, false, 4, false},
        {shipped.c_str(), GAME_MODE_ARCADE, 8, 0, false, 5, false},
        {shipped.c_str(), GAME_MODE_ARCADE, 0, 0, true, 6, true},
        {shipped.c_str(), GAME_MODE_ARCADE, 0, 1, false, 0, false},
        {shipped.c_str(), GAME_MODE_ARCADE, 3, 1, false, 0, false},
        {shipped.c_str(), GAME_MODE_CASUAL, 3, 0, false, 0, false},
        {shipped.c_str(), GAME_MODE_CASUAL, 0, 0, true, 0, true},
        // Missing keys read as no match: (0, 0) of a completed game is no comics place.
        {noComics.c_str(), GAME_MODE_ARCADE, 0, 0, true, 6, true},
        {noComics.c_str(), GAME_MODE_ARCADE, 3, 0, false, 0, false},
    };
    for (const sRouteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mIni << " mode " << c.mMode << " " << c.mLevel << "/" << c.mMission);
        const sLevelEndRoute route = levelEndRoute(c.mMode, c.mLevel, c.mMission, c.mComplete, c.mIni);
        EXPECT_EQ(route.mComics, c.mComics);
        // The level comes back as it was given, whichever screen is chosen.
        EXPECT_EQ(route.mLevel, c.mLevel);
        EXPECT_EQ(route.mIsCompleted, c.mCompleted);
    }
}

} // namespace
