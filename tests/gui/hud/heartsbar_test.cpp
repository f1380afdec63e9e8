// The hearts bar: its colour and width for a fill, when Rent becomes usable, and the rent
// counter's delay.

#include <cmath>

#include "framework/animationmanager.h"
#include "player/debugflags.h"
#include "popup_env.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"
#include "tables/balance.h"

// Builds a real UIHeartsBar for each test, drives it through SetHearts, SetRentCost and Update,
// then reads its fields or the sprites a cDrawRecorder caught. True as the second argument sets a
// value at once; false sets a target that Update approaches after a delay, in sixtieths of the
// distance. The Rent button does not wait for that animation. The tests find children by name and
// read the bar's own members, so renaming either breaks them.
class HeartsBar : public cPopupEnv {
protected:
    void SetUp() override
    {
        cPopupEnv::SetUp();
        mBar = new UIHeartsBar;
        mRoot.AddChild(mBar);
        mBar->Build();
    }
    void TearDown() override
    {
        mRoot.RemoveChild(mBar);
        cPopupEnv::TearDown();
    }
    // The one draw of the bar sprite.
    sDrawSprite DrawBar()
    {
        cDrawRecorder rec;
        mBar->Draw();
        const std::vector<sDrawSprite> draws = rec.SpritesOf(mBar->mBar);
        EXPECT_EQ(draws.size(), 1u);
        // EXPECT_EQ carries on after a wrong count, and front() on an empty vector is undefined,
        // hence the blank record.
        return draws.empty() ? sDrawSprite{} : draws.front();
    }
    UIWnd* Rent() { return mBar->FindChild("Rent"); }

    UIClickSink mRoot;
    UIHeartsBar* mBar = nullptr;
};

TEST_F(HeartsBar, AFillAboveOneIsAFullBarInTheFullColour)
{
    ASSERT_NE(mBar->mBar, nullptr);
    mBar->SetHearts(1.3f, true);
    const sDrawSprite d = DrawBar();
    EXPECT_EQ(d.mW, mBar->mBar->mWidth);
    EXPECT_EQ(d.mH, mBar->mBar->mHeight);
    EXPECT_EQ(d.mColor, GetBalanceColor("heartsBarFull").Argb());
    EXPECT_EQ(d.mMaterial, HEARTS_BAR_STYLE);
    EXPECT_EQ(d.mX, iniGetInt(HEARTS_BAR_FILE, "Bar", "x") - 1);
}

TEST_F(HeartsBar, BelowTheThresholdTheColourIsTheIntegerMixOfEmptyAndThreshold)
{
    const sColor empty = GetBalanceColor("heartsBarEmpty");
    const sColor threshold = GetBalanceColor("heartsBarTreshold");
    ASSERT_NE(empty, threshold);
    struct sCase {
        float mFill;
        int mWeight;  // round(fill / 0.7 x 256)
    };
    for (const sCase& c : {sCase{0.35f, 128}, sCase{0.0f, 0}, sCase{0.07f, 26}}) {
        mBar->SetHearts(c.mFill, true);
        // The shift rounds down for a falling channel too: from 200 to 101 at weight 128 gives
        // -12672 >> 8 = -50 and so 150, where dividing by 256 would give 151.
        const auto mix = [&c](int from, int to) { return from + ((c.mWeight * (to - from)) >> 8); };
        const sColor expected(mix(empty.mRed, threshold.mRed), mix(empty.mGreen, threshold.mGreen),
                              mix(empty.mBlue, threshold.mBlue), mix(empty.mAlpha, threshold.mAlpha));
        // An empty fill draws no bar sprite, so DrawBar would fail on its count of one; FillColor
        // is asked directly instead.
        if (c.mFill == 0.0f) {
            cDrawRecorder rec;
            mBar->Draw();
            EXPECT_TRUE(rec.SpritesOf(mBar->mBar).empty());
            EXPECT_EQ(UIHeartsBar::FillColor(0.0f), empty);
            continue;
        }
        const sDrawSprite d = DrawBar();
        EXPECT_EQ(d.mColor, expected.Argb()) << c.mFill;
        EXPECT_EQ(d.mW, int(std::lround(c.mFill * float(mBar->mBar->mWidth)))) << c.mFill;
    }
}

TEST_F(HeartsBar, RentBecomesUsableOnceAtTheThreshold)
{
    EXPECT_FALSE(mBar->SetHearts(0.5f, false));
    EXPECT_EQ(Rent()->mState, UI_STATE_IGNORE);
    // The rise to 0.75 is animated, yet Rent is usable before any Update. True marks the call that
    // unlocks it; later calls give false until ResetRent.
    EXPECT_TRUE(mBar->SetHearts(0.75f, false));
    EXPECT_EQ(Rent()->mState, UI_STATE_NORMAL);
    EXPECT_FALSE(mBar->SetHearts(0.75f, false));
    EXPECT_FALSE(mBar->SetHearts(0.9f, true));
    // the glow and the sweep show over the button
    cDrawRecorder rec;
    mBar->Draw();
    EXPECT_EQ(rec.SpritesOf(getAnimationSprite("Interface_ButtonGlow1")).size(), 1u);
    const std::vector<sDrawSprite> sweep = rec.SpritesOf(getAnimationSprite("Interface_RentBlik"));
    ASSERT_EQ(sweep.size(), 1u);
    EXPECT_EQ(sweep[0].mY, Rent()->mY - 3);
    mBar->ResetRent();
    EXPECT_EQ(Rent()->mState, UI_STATE_IGNORE);
    EXPECT_TRUE(mBar->SetHearts(0.8f, true));
}

TEST_F(HeartsBar, TheRentAlwaysOnFlagMakesRentUsableAtZero)
{
    unsigned char flags[DEBUG_FLAGS_MAX] = {};
    flags[DF_main_RentAlwaysOn] = 1;
    unsigned char* const old = gb_DebugFlags;
    gb_DebugFlags = flags;
    const bool shown = mBar->SetHearts(0.0f, true);
    // The global points at a local array, so it is put back before that array goes out of scope.
    gb_DebugFlags = old;
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rent()->mState, UI_STATE_NORMAL);
}

TEST_F(HeartsBar, TheFillWaitsItsDelayThenStepsBySixtieths)
{
    mBar->SetHearts(0.2f, true);
    mBar->SetHearts(0.5f, false);
    // Twelve updates make 300 ms without movement; the thirteenth adds (0.5 - 0.2) / 60 = 0.005,
    // giving 0.205.
    for (int i = 0; i < 12; ++i)
        mBar->Update(25);
    EXPECT_FLOAT_EQ(mBar->mFill.mValue, 0.2f);
    mBar->Update(25);
    EXPECT_NEAR(mBar->mFill.mValue, 0.2f + 0.3f / 60.0f, 1e-6);
    // an animated call re-arms the delay
    mBar->SetHearts(0.6f, false);
    mBar->Update(25);
    EXPECT_NEAR(mBar->mFill.mValue, 0.2f + 0.3f / 60.0f, 1e-6);
}

TEST_F(HeartsBar, ARentChangeDuringTheDelayKeepsTheDelay)
{
    mBar->SetRentCost(100, true);
    mBar->Update(25);
    EXPECT_EQ(mBar->FindChild("RentCost")->mText, std::u16string(u"100 $"));
    mBar->SetRentCost(200, false);
    for (int i = 0; i < 10; ++i)
        mBar->Update(25);
    mBar->SetRentCost(400, false);
    // The 250 ms already waited are kept, unlike in SetHearts, which starts its delay again. The
    // step is worked out anew from the shown value: (400 - 100) / 60 = 5.
    EXPECT_EQ(mBar->mRent.mDelay.mElapsed, 250);
    EXPECT_FALSE(mBar->mRent.mDelay.mIsStopped);
    EXPECT_FLOAT_EQ(mBar->mRent.mTarget, 400.0f);
    EXPECT_FLOAT_EQ(mBar->mRent.mStep, 5.0f);
    // At 250 + 20 x 25 = 750 ms the counter still shows 100; the next update takes the first step.
    for (int i = 0; i < 20; ++i)
        mBar->Update(25);
    EXPECT_FLOAT_EQ(mBar->mRent.mValue, 100.0f);
    mBar->Update(25);
    EXPECT_FLOAT_EQ(mBar->mRent.mValue, 105.0f);
    EXPECT_EQ(mBar->FindChild("RentCost")->mText, std::u16string(u"105 $"));
}

TEST_F(HeartsBar, ARentOfZeroIsReportedAndUsed)
{
    cReportCapture rc;
    mBar->SetRentCost(0, true);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"cost > 0"});
    EXPECT_FLOAT_EQ(mBar->mRent.mValue, 0.0f);
}

TEST_F(HeartsBar, TheFillPointIsAtTheEndOfTheTarget)
{
    mBar->SetHearts(0.6f, false);
    const sPoint p = mBar->GetFillPoint();
    EXPECT_EQ(p.x, mBar->mBarX + int(std::lround(0.5f * float(mBar->mBar->mWidth))));
    EXPECT_EQ(p.y, mBar->mBarY + mBar->mBar->mHeight / 2);
}
