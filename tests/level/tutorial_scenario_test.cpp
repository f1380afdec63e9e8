// Whole missions with the tutorial in the way or out of it, on the shipped levels.

#include "level/level_scenario.h"

#include <ostream>

namespace {

// What a run of a mission ends with.
struct sRunResult {
    int mState = 0;
    int mMoney = 0;
    int mBuilt = 0;
    int mBought = 0;
    int mUpdates = 0;
    bool operator==(const sRunResult&) const = default;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const sRunResult& r)
{
    return out << "state " << r.mState << " money " << r.mMoney << " built " << r.mBuilt << " bought " << r.mBought
               << " updates " << r.mUpdates;
}

// Level 0 mission 0 played by the scripted player to its end (or its time), twice from a fresh
// start: with the tutorial silent (tips on in casual, or tips off) and then with no tutorial at
// all. Every update of the first run must find no step, no lock, no action and every gate open.
#define TUTORIAL_PLAY_BOTH_RUNS(mode, tips)                                                                   \
    auto play = [&](bool withTips, bool disabled) {                                                           \
        sRunResult result;                                                                                    \
        NewPlayer(u"Tester", withTips, mode);                                                                 \
        if (!Start(0, 0, 7)) {                                                                                \
            ADD_FAILURE() << "the level does not start";                                                      \
            return result;                                                                                    \
        }                                                                                                     \
        if (disabled)                                                                                         \
            TheTutorial().Disable();                                                                          \
        /* The shipped mission shows a first plot only after a first build: one is shown now. */              \
        mGame->mHiddenPlaces.RevealNext();                                                                    \
        SetGameCursorPos(uiPackPoint(512, 384));                                                              \
        const int limit = mGame->GetLevelTime() / LEVEL_STEP_MS + 200;                                        \
        while (State() != LEVEL_STATE_WON_SHOWN && State() != LEVEL_STATE_LOST && result.mUpdates < limit) { \
            Move();                                                                                           \
            Step();                                                                                           \
            ++result.mUpdates;                                                                                \
            CheckSilent();                                                                                    \
            if (HasFailure())                                                                                 \
                break;                                                                                        \
        }                                                                                                     \
        result.mState = State();                                                                              \
        result.mMoney = Money();                                                                              \
        result.mBuilt = mGame->mBuiltTotal;                                                                   \
        result.mBought = mGame->mBoughtTotal;                                                                 \
        return result;                                                                                        \
    };                                                                                                        \
    const sRunResult silent = play(tips, false);                                                              \
    ASSERT_FALSE(HasFailure());                                                                               \
    TearDown();                                                                                               \
    SetUp();                                                                                                  \
    const sRunResult without = play(false, true);                                                             \
    EXPECT_GT(silent.mBought, 0) << "the script plays";                                                       \
    EXPECT_EQ(silent, without)

} // namespace

// Casual mode with tips on: no step ever shows and the mission plays as with no tutorial.
TEST_F(LevelScenario, TutorialOffInCasual)
{
    TUTORIAL_PLAY_BOTH_RUNS(GAME_MODE_CASUAL, true);
}

// Tips off in arcade: no step shows and the mission plays as with no tutorial.
TEST_F(LevelScenario, TutorialTipsOffPlaysAsBefore)
{
    TUTORIAL_PLAY_BOTH_RUNS(GAME_MODE_ARCADE, false);
}
