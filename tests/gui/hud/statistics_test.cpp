// The statistics window: the slide, the counting stages and their values, the sounds, the cup,
// the skip, a lost level, the time text and the counters' edge cases.

#include "gui/hud/statistics.h"

#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/core/translation.h"
#include "engine/ui/uibuttonie.h"
#include "gui/widgets/textstaticext.h"
#include "level/fireworks.h"
#include "level/level_harness.h"
#include "support/draw_recorder.h"
#include "support/sound_recorder.h"

namespace {

// The fixed win: money 1200, previous total 3000, 6 buildings of 9 in all, 75 s left, bonus 150.
struct sFigures {
    bool mWin = true;
    int mMoney = 1200;
    int mPrevious = 3000;
    int mBuildings = 6;
    // Includes this level's mBuildings, so the total's counter starts at the difference, here 9 -
    // 6 = 3, and rises to 9.
    int mBuildingsTotal = 9;
    int mTimeLeftMs = 75000;
    int mBonus = 150;
    float mCup = 0.5f;
};

// The slide covers 750 px in these updates, 25 px each on average. Tests add to this number to
// count from the moment the window stands still.
constexpr int kSlideUpdates = 30;

// A missing window gives a marker text, so a comparison fails with something readable and no null
// is dereferenced.
std::u16string textOf(const UIWnd* w) { return w ? std::u16string(w->mText) : u"<none>"; }

} // namespace

// Owns the window under test through a raw pointer. A test calls Build() first, since the other
// helpers use mStats without a null check, then moves time with Updates().
class StatisticsWindow : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        rndSetSeed(99);
    }
    void TearDown() override
    {
        // The window goes before the harness because its destruction still acts on the fireworks.
        delete mStats;
        mStats = nullptr;
        LevelHarness::TearDown();
    }
    UIStatistics* Build(const sFigures& f = {})
    {
        // The old window goes first, as destroying a window stops the fireworks: done after the
        // new one is built, it would stop those a win has just started.
        delete mStats;
        mStats = new UIStatistics;
        mStats->Build(f.mWin, f.mMoney, f.mPrevious, f.mBuildings, f.mBuildingsTotal, f.mTimeLeftMs, f.mBonus,
                      f.mCup);
        return mStats;
    }
    void Updates(int n)
    {
        for (int i = 0; i < n; ++i)
            mStats->Update(LEVEL_STEP_MS);
    }
    float Value(int counter) const { return mStats->mCounters[counter].mValue; }
    // Press and release fall on the same point, in the same absolute coordinates as mX and mY; the
    // result is the release's.
    int LeftClick(int x, int y)
    {
        mStats->OnKeyDown(UI_KEY_LBUTTON, uiPackPoint(x, y));
        return mStats->OnKeyUp(UI_KEY_LBUTTON, uiPackPoint(x, y));
    }
    static int CentreX(const UIWnd* w) { return w->mX + w->Width() / 2; }
    static int CentreY(const UIWnd* w) { return w->mY + w->Height() / 2; }

    UIStatistics* mStats = nullptr;
};

TEST_F(StatisticsWindow, SlidesDown750PxIn30UpdatesThenCounts)
{
    Build();
    const int y = mStats->mY;
    EXPECT_EQ(y, iniGetInt(STATISTICS_FILE, "Main", "y"));
    const int lineY = mStats->mLines[LINE_MONEY]->mY;
    Updates(kSlideUpdates - 1);
    EXPECT_EQ(mStats->mSlidePhase, 1);
    Updates(1);
    EXPECT_EQ(mStats->mSlidePhase, 0);
    EXPECT_EQ(mStats->mY, y + 750);
    EXPECT_EQ(mStats->mLines[LINE_MONEY]->mY, lineY + 750);
    Updates(5);
    EXPECT_EQ(mStats->mY, y + 750);
    // Nothing counted while sliding.
    EXPECT_EQ(Value(STAT_BUILDINGS), 6.0f);
}

TEST_F(StatisticsWindow, TheStagesCountBuildingsMoneyTimeAndTransferInTurn)
{
    cSoundRecorder sounds;
    Build();
    Updates(kSlideUpdates);
    struct sBoundary {
        const char* mStage;
        int mUpdate = -1;
        float mValues[COUNTERS_MAX] = {};
    };
    sBoundary money{"money"}, time{"time"}, transfer{"transfer"};
    // Records a stage once, at the first update after which its pending flag is down; mUpdate
    // starts at -1 and is 0 or more from then on, which blocks later calls. The values are read
    // after Update(), so they hold that update's work too.
    auto note = [&](sBoundary& b, bool pending, int update) {
        if (!pending && b.mUpdate < 0) {
            b.mUpdate = update;
            for (int i = 0; i < COUNTERS_MAX; ++i)
                b.mValues[i] = Value(i);
        }
    };
    // The slide is already over, so index 0 is the first update of the delay, and the 32 + 80 =
    // 112 updates of delay and building steps end at index 111.
    for (int u = 0; u < 2000; ++u) {
        mStats->Update(LEVEL_STEP_MS);
        note(money, mStats->mMoneyPending, u);
        note(time, mStats->mTimePending, u);
        note(transfer, mStats->mTransferPending, u);
    }
    // A stage that never began still has -1 here, so this check stops the test, and the chain of
    // comparisons does the same for the later stages.
    ASSERT_GE(money.mUpdate, 0);
    ASSERT_GT(time.mUpdate, money.mUpdate);
    ASSERT_GT(transfer.mUpdate, time.mUpdate);
    // Buildings done when the money starts: 32 updates of delay, then 80 steps.
    EXPECT_GE(money.mUpdate, 32 + 80 - 1);
    EXPECT_NEAR(money.mValues[STAT_BUILDINGS], 0.0f, 0.1f);
    EXPECT_EQ(money.mValues[STAT_BUILDINGS_TOTAL], 9.0f);
    EXPECT_EQ(money.mValues[STAT_MONEY], 1200.0f);
    EXPECT_EQ(money.mValues[STAT_MONEY_TOTAL], 3000.0f);
    // The money is in the total when the time starts.
    EXPECT_EQ(time.mValues[STAT_MONEY], 0.0f);
    // 3000 + 1200 = 4200. The tolerance allows the total to be slightly off at this update; the
    // sums at the end are exact.
    EXPECT_NEAR(time.mValues[STAT_MONEY_TOTAL], 4200.0f, 16.0f);
    EXPECT_EQ(time.mValues[STAT_TIME], 75.0f);
    EXPECT_EQ(time.mValues[STAT_BONUS], 150.0f);
    // The seconds are in the bonus when the transfer starts.
    EXPECT_NEAR(transfer.mValues[STAT_TIME], 0.0f, 1.0f);
    // Each second left is worth one point: 150 + 75 = 225.
    EXPECT_EQ(transfer.mValues[STAT_BONUS], 225.0f);
    // The end: the bonus in the grand total.
    EXPECT_EQ(Value(STAT_BONUS), 0.0f);
    // 3000 + 1200 + 225 = 4425, the same number the window holds as its end value, so counting and
    // skipping agree.
    EXPECT_EQ(Value(STAT_MONEY_TOTAL), 4425.0f);
    EXPECT_EQ(mStats->mEndValues[STAT_MONEY_TOTAL], 4425);

    // One pop-up copy each for the buildings total, the bonus and the money total.
    EXPECT_EQ(sounds.Count("stat_show"), 3u);
    EXPECT_TRUE(mStats->mSplashShown[STAT_BUILDINGS_TOTAL]);
    EXPECT_TRUE(mStats->mSplashShown[STAT_BONUS]);
    EXPECT_TRUE(mStats->mSplashShown[STAT_MONEY_TOTAL]);
    EXPECT_EQ(sounds.Count("stat_cup1"), 1u);
    EXPECT_GT(sounds.Count("stat_count"), 200u);
    sounds.Clear();
    Updates(100);
    EXPECT_EQ(sounds.Count("stat_count"), 0u);
    EXPECT_EQ(textOf(mStats->GetCounterWnd(STAT_MONEY_TOTAL)), u"4425 $");
    EXPECT_EQ(textOf(mStats->GetCounterWnd(STAT_BUILDINGS_TOTAL)), u"9");
}

TEST_F(StatisticsWindow, TheCupIsGoldSilverOrNoneByTheTimeLeft)
{
    const int gold = iniGetInt(BALANCE_FILE, "cup", "timeForGold");
    const int silver = iniGetInt(BALANCE_FILE, "cup", "timeForSilver");
    const int cupY = iniGetInt(STATISTICS_FILE, "cup", "y");
    struct sCase {
        float mValue;
        bool mShown;
        int mY;
    };
    // Gold needs more than its threshold: a value exactly on it already takes the silver place, 80
    // px lower. Silver includes its own threshold, and 5 hundredths under it there is no cup.
    const sCase cases[] = {
        {(gold + 5) / 100.0f, true, cupY},
        {gold / 100.0f, true, cupY + 80},
        {(gold + silver) / 200.0f, true, cupY + 80},
        {silver / 100.0f, true, cupY + 80},
        {(silver - 5) / 100.0f, false, 0},
    };
    for (const sCase& c : cases) {
        cSoundRecorder sounds;
        sFigures f;
        f.mCup = c.mValue;
        Build(f);
        // Without a cup the started flag is set from the outset, which turns StartCup() into a
        // no-op: no picture and no sound.
        EXPECT_EQ(mStats->mCup.mStarted, !c.mShown) << c.mValue;
        mStats->StartCup();
        EXPECT_EQ(mStats->mCup.mVisible, c.mShown) << c.mValue;
        EXPECT_EQ(sounds.Count("stat_cup1"), c.mShown ? 1u : 0u) << c.mValue;
        if (c.mShown) {
            EXPECT_EQ(mStats->mCup.mY, c.mY) << c.mValue;
        }
        mStats->StartCup();
        EXPECT_EQ(sounds.Count("stat_cup1"), c.mShown ? 1u : 0u);
    }
}

TEST_F(StatisticsWindow, TheCupFallsFadesInAndLandsOnce)
{
    Build();
    mStats->StartCup();
    const int height = iniGetInt(STATISTICS_FILE, "cup", "height");
    const int period = iniGetInt(STATISTICS_FILE, "cup", "period");
    const int startY = mStats->mCup.mY;
    int lands = 0, landedAt = -1;
    for (int u = 0; u < 100; ++u)
        if (mStats->mCup.Update(LEVEL_STEP_MS)) {
            ++lands;
            landedAt = u;
        }
    EXPECT_EQ(lands, 1);
    // Update() returns true on the landing update alone. Counted from 0, a period of 10 steps
    // lands at index 9.
    EXPECT_EQ(landedAt, period / LEVEL_STEP_MS - 1);
    const int updates = period / LEVEL_STEP_MS;
    // Integer division drops the remainder, so the cup may end short of the full height: 100 px
    // over 30 updates fall 3 px each, 90 in all.
    EXPECT_EQ(mStats->mCup.mBaseY, startY + height / updates * updates);
    EXPECT_EQ(mStats->mCup.mAlpha.mValue, 255.0f);
    EXPECT_EQ(mStats->mCup.mScale.mValue, 1.0f);
    cDrawRecorder rec;
    mStats->mCup.Draw();
    EXPECT_EQ(rec.Sprites().size(), 1u);
}

TEST_F(StatisticsWindow, AClickOutsideTheButtonsShowsTheEndValues)
{
    cSoundRecorder sounds;
    Build();
    // Ten updates after the slide are still inside the 32-update delay, so the click has to jump
    // from the starting values.
    Updates(kSlideUpdates + 10);
    for (int click = 0; click < 2; ++click) {
        LeftClick(5, 5);
        EXPECT_TRUE(mStats->mSkipped);
        // The money and the time keep their full figures, where a finished count leaves them at 0,
        // and 4425 and 225 already contain them.
        const int expected[COUNTERS_MAX] = {1200, 4425, 6, 9, 225, 75};
        for (int i = 0; i < COUNTERS_MAX; ++i) {
            EXPECT_EQ(Value(i), static_cast<float>(expected[i])) << "counter " << i << " click " << click;
            EXPECT_EQ(mStats->mCounters[i].mStep, 0.0f);
        }
        for (UITextStaticExt* line : mStats->mLines) {
            EXPECT_EQ(line->mDelay, -1);
            EXPECT_EQ(line->mAlphaInc, 8.0f);
            EXPECT_EQ(line->mAlphaEnd, 255);
        }
        Updates(3);
        // The skip sets the values directly; the money stage stays pending, so no later counting
        // adds to the totals again.
        EXPECT_TRUE(mStats->mMoneyPending);
    }
    EXPECT_EQ(sounds.Count("stat_cup1"), 1u);
    mStats->Draw();
    EXPECT_EQ(textOf(mStats->GetCounterWnd(STAT_TIME)), u"0:01:15");
}

TEST_F(StatisticsWindow, AClickOnContinueStartsTheCupWithoutSkipping)
{
    cSoundRecorder sounds;
    Build();
    Updates(kSlideUpdates + 2);
    ASSERT_NE(mStats->mContinue, nullptr);
    EXPECT_EQ(mStats->mMenu, nullptr);
    EXPECT_EQ(mStats->mRestart, nullptr);
    // The centre is read after the slide, as the window has moved 750 px by then.
    LeftClick(CentreX(mStats->mContinue), CentreY(mStats->mContinue));
    EXPECT_FALSE(mStats->mSkipped);
    EXPECT_TRUE(mStats->mCup.mStarted);
    EXPECT_EQ(sounds.Count("stat_cup1"), 1u);
    // Still the starting total: a skip would have made it 4425.
    EXPECT_EQ(Value(STAT_MONEY_TOTAL), 3000.0f);
}

TEST_F(StatisticsWindow, ALossOffersRestartAndMenuWithoutCupOrFireworks)
{
    cSoundRecorder sounds;
    sFigures f;
    f.mWin = false;
    Build(f);
    for (const char* name : {"Lose", "ZeniLose", "RestartPad", "MenuPad", "StatRestart", "StatMenu"})
        EXPECT_NE(mStats->FindChild(name), nullptr) << name;
    for (const char* name : {"Stars", "Congrat", "ZeniWin", "ContinuePad", "StatContinue"})
        EXPECT_EQ(mStats->FindChild(name), nullptr) << name;
    EXPECT_EQ(mStats->mContinue, nullptr);
    ASSERT_NE(mStats->mRestart, nullptr);
    ASSERT_NE(mStats->mMenu, nullptr);
    EXPECT_FALSE(mStats->mCup.HasPicture());
    EXPECT_FALSE(GetFireworks().IsEnabled());
    Updates(kSlideUpdates + 2);
    LeftClick(5, 5);
    EXPECT_TRUE(mStats->mSkipped);
    LeftClick(CentreX(mStats->mMenu), CentreY(mStats->mMenu));
    EXPECT_EQ(sounds.Count("stat_cup1"), 1u);
    cDrawRecorder rec;
    mStats->Draw();
    EXPECT_FALSE(mStats->mCup.mVisible);
}

TEST_F(StatisticsWindow, AWinStartsTheFireworksAndTheWindowStopsThem)
{
    Build();
    EXPECT_TRUE(GetFireworks().IsEnabled());
    EXPECT_EQ(GetFireworks().Points().Size(), FIREWORKS_START_POINTS);
    EXPECT_EQ(GetFireworks().Points()[0].x, iniGetInt(STATISTICS_FILE, "Emitter1", "x"));
    delete mStats;
    // Cleared because TearDown() deletes mStats again, which is harmless on null.
    mStats = nullptr;
    EXPECT_FALSE(GetFireworks().IsEnabled());
    EXPECT_EQ(GetFireworks().Points().Size(), 0);
}

TEST_F(StatisticsWindow, TimeTextsReadAsHoursMinutesSeconds)
{
    struct sCase {
        int mSeconds;
        const char* mText;
    };
    // Hours have no padding, minutes and seconds have two digits: 3700 = 3600 + 60 + 40 reads
    // 1:01:40.
    const sCase cases[] = {{59, "0:00:59"}, {600, "0:10:00"}, {3599, "0:59:59"}, {3700, "1:01:40"}, {1, "0:00:01"}};
    for (const sCase& c : cases) {
        char text[32];
        formatStatTime(c.mSeconds, text, sizeof(text));
        EXPECT_STREQ(text, c.mText);
    }
}

TEST_F(StatisticsWindow, WithoutBuildingsTheMoneyFollowsRightAfterTheDelay)
{
    sFigures f;
    f.mBuildings = 0;
    f.mBuildingsTotal = 4;
    Build(f);
    // Money is still pending after the whole delay and starts on the very next update, with none
    // of the 80 building steps in between.
    Updates(kSlideUpdates + 32);
    EXPECT_TRUE(mStats->mMoneyPending);
    Updates(1);
    EXPECT_FALSE(mStats->mMoneyPending);
}

TEST_F(StatisticsWindow, NoMoneyShowsTheDoneText)
{
    sFigures f;
    f.mMoney = 0;
    Build(f);
    Updates(kSlideUpdates + 1);
    const std::u16string done = translationGet(iniCache(), "#STATISTICS_DONE");
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(textOf(mStats->GetCounterWnd(STAT_MONEY)), done);
    EXPECT_EQ(textOf(mStats->GetCounterWnd(STAT_BUILDINGS)), u"6");
}

// Every row, money, time and bonus included, has faded in by the end of the count, and no number
// field reads as a word: a counter at 0 shows a figure.
TEST_F(StatisticsWindow, EveryRowShowsByTheEndAndZeroReadsAsAFigure)
{
    const std::u16string done = translationGet(iniCache(), "#STATISTICS_DONE");
    ASSERT_FALSE(done.empty());
    for (char16_t c : done)
        EXPECT_TRUE(c >= u'0' && c <= u'9') << "the zero text is a figure";
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        sFigures f;
        f.mWin = win;
        f.mPrevious = 0;
        // Equal figures mean no buildings from earlier levels, so the total's counter starts at 0.
        f.mBuildingsTotal = f.mBuildings;
        Build(f);
        Updates(kSlideUpdates + 2);
        EXPECT_EQ(textOf(mStats->GetCounterWnd(STAT_BUILDINGS_TOTAL)), done) << "a first mission's total starts at 0";
        Updates(2000);
        for (int i = 0; i < STAT_LINES; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(mStats->mLines[i], nullptr);
            EXPECT_EQ(mStats->mLines[i]->mAlpha, 255);
        }
        for (int i = 0; i < COUNTERS_MAX; ++i)
            EXPECT_FALSE(textOf(mStats->GetCounterWnd(i)).empty()) << i;
    }
}

TEST_F(StatisticsWindow, CountersAreFoundByTheirCutNames)
{
    Build();
    EXPECT_EQ(mStats->GetCounterWnd(STAT_BUILDINGS_TOTAL), mStats->mLines[LINE_BUILDING_TOTAL_NUM]);
    EXPECT_EQ(mStats->GetCounterWnd(STAT_TIME), mStats->mLines[LINE_TIME_NUM]);
    EXPECT_EQ(mStats->GetCounterWnd(COUNTERS_MAX), nullptr);
    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{"counter < COUNTERS_MAX"});
    // The out-of-range lookup above is meant to report; clearing it keeps that expected report
    // from outliving its check.
    mReports.Clear();
}

// A period under one update (a missing key reads 0) neither divides by zero nor stalls the stamp.
TEST_F(StatisticsWindow, ACupPeriodUnderOneUpdateLandsAtOnce)
{
    for (int period : {0, -40, 10}) {
        sStatisticsCup cup;
        cup.Init(nullptr, {100, 200}, 90, period);
        // With less than one update to fall in, the whole height of 90 becomes a single step.
        EXPECT_EQ(cup.mFall, 90) << period;
        // The duration has a floor of 1: 0 and -40 become 1, while 10 is kept.
        EXPECT_EQ(cup.mScale.mDuration, period > 0 ? period : 1);
        cup.mScale.Set(cup.mScale.mDuration, 2.0f, 1.0f, false);
        EXPECT_TRUE(cup.Update(LEVEL_STEP_MS)) << period;
        EXPECT_EQ(cup.mScale.mValue, 1.0f);
    }
}
