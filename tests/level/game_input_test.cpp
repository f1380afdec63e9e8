// The level's keys: pause, Escape and the developer words.

#include "level/level_harness.h"

namespace {

class LevelInput : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        SetFlag(DF_main_ChitsEnabled, true);
        Step(2);
    }
};

TEST_F(LevelInput, EscapeReturnsOne)
{
    EXPECT_EQ(KeyDown(GAME_KEY_ESCAPE), 1);
    EXPECT_FALSE(mGame->mIsPaused);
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
        const bool flag = c.mFlag >= 0 && GetDebugFlag(c.mFlag);
        for (const char* ch = c.mWord; *ch; ++ch)
            sysTypedChar(*ch);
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

} // namespace
