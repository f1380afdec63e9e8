// The HUD's counters: the money counts up in 60 updates and pulses once it arrives; the time bar
// fills by the time left, turns to the attention colours and glows, and its shine runs left.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/gfx/sprite.h"
#include "hud_fixture.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"
#include "tables/balance.h"

namespace {

using HudMoneyAndTime = cHudFixture;

std::string moneyText(const UIWnd* item)
{
    std::string s;
    for (const char16_t* c = item->mText; *c; ++c)
        s += static_cast<char>(*c);
    return s;
}

int activePulses(const cInterface& hud)
{
    int n = 0;
    for (int i = 0; i < HUD_MONEY_PULSES; ++i)
        n += hud.Pulse(i).mIsActive != 0;
    return n;
}

TEST_F(HudMoneyAndTime, MoneyCountsUpInSixtyUpdatesThenPulsesOnce)
{
    Post(moneyEvent(100));
    for (int i = 0; i < 120; ++i)
        mHud->Update(25);
    ASSERT_EQ(moneyText(Item("MoneyNum")), "100");
    ASSERT_EQ(activePulses(*mHud), 0);

    Post(moneyEvent(700));
    for (int i = 1; i <= 60; ++i) {
        EXPECT_EQ(activePulses(*mHud), 0) << "before update " << i;
        mHud->Update(25);
        EXPECT_EQ(moneyText(Item("MoneyNum")), std::to_string(100 + 10 * i)) << "update " << i;
    }
    EXPECT_EQ(activePulses(*mHud), HUD_MONEY_PULSES);
    const UIWnd* number = Item("MoneyNum");
    EXPECT_EQ(mHud->Pulse(0).mX, number->mX + number->mXs / 2);
    EXPECT_EQ(mHud->Pulse(0).mY, number->mY);
    EXPECT_EQ(std::u16string(mHud->Pulse(0).mText), u"700");
    // They fade out and do not come back while the amount stands.
    for (int i = 0; i < 100; ++i)
        mHud->Update(25);
    EXPECT_EQ(activePulses(*mHud), 0);
}

TEST_F(HudMoneyAndTime, ALowerAmountCountsDownWithoutPulses)
{
    Post(moneyEvent(700));
    for (int i = 0; i < 100; ++i)
        mHud->Update(25);
    Post(moneyEvent(400));
    mHud->Update(25);
    EXPECT_EQ(moneyText(Item("MoneyNum")), "695");
    for (int i = 0; i < 80; ++i) {
        mHud->Update(25);
        EXPECT_EQ(activePulses(*mHud), 0);
    }
    EXPECT_EQ(moneyText(Item("MoneyNum")), "400");
}

// A change smaller than the number of steps still shows.
TEST_F(HudMoneyAndTime, ASmallChangeStillArrives)
{
    Post(moneyEvent(30));
    mHud->Update(25);
    EXPECT_EQ(moneyText(Item("MoneyNum")), "1");
    for (int i = 0; i < 59; ++i)
        mHud->Update(25);
    EXPECT_EQ(moneyText(Item("MoneyNum")), "30");
}

TEST_F(HudMoneyAndTime, MoneyWithoutAPlayerIsReported)
{
    cInterface hud;
    cReportCapture reports;
    cMarketPlayerEvent e = moneyEvent(500);
    hud.OnEvent(&e);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"mPlayer != 0"});
    EXPECT_EQ(hud.Money().mTarget, 0.0f);
}

TEST_F(HudMoneyAndTime, TheBarsColourFollowsTheTimeLeftAndTheAttention)
{
    const sHudShared& s = cInterface::Shared();
    struct sCase {
        float mFraction;
        uint32_t mColour;
    };
    const sCase cases[] = {
        {0.0f, s.mNormal.Argb()}, {0.49f, s.mNormal.Argb()}, {0.5f, s.mMedium.Argb()}, {0.9f, s.mMedium.Argb()}};
    for (const sCase& c : cases) {
        mHud->UpdateTimeBar(c.mFraction, false, false, 25);
        EXPECT_EQ(mHud->BarColor(), c.mColour) << c.mFraction;
    }
    ASSERT_NE(s.mMedium.Argb(), s.mAttention.Argb());
    // With attention the colour runs from the medium one to the attention one and back.
    mHud->UpdateTimeBar(0.9f, true, false, 0);
    EXPECT_EQ(mHud->BarColor(), s.mMedium.Argb());
    for (int t = 0; t < HUD_GLOW_STAGE_MS; t += 25)
        mHud->UpdateTimeBar(0.9f, true, false, 25);
    const sColor top(mHud->BarColor());
    EXPECT_NEAR(top.mRed, s.mAttention.mRed, 3);
    EXPECT_NEAR(top.mGreen, s.mAttention.mGreen, 3);
    EXPECT_NEAR(top.mBlue, s.mAttention.mBlue, 3);
    // Back near the medium one before the next phase starts it over.
    for (int t = 0; t < 9; ++t)
        mHud->UpdateTimeBar(0.9f, true, false, 25);
    const sColor back(mHud->BarColor());
    EXPECT_LT(std::abs(back.mGreen - s.mMedium.mGreen), std::abs(back.mGreen - s.mAttention.mGreen));
    EXPECT_LT(std::abs(back.mBlue - s.mMedium.mBlue), std::abs(back.mBlue - s.mAttention.mBlue));
    // Attention off: the plain colours again.
    mHud->UpdateTimeBar(0.2f, false, false, 25);
    EXPECT_FALSE(mHud->IsAttention());
    EXPECT_EQ(mHud->BarColor(), s.mNormal.Argb());
}

TEST_F(HudMoneyAndTime, TheBarAsksForTheSoundWhenAttentionStartsAndAtEachPhase)
{
    EXPECT_FALSE(mHud->UpdateTimeBar(0.5f, false, false, 25));
    std::vector<int> at; // ms counted since attention came on, the first update's included
    EXPECT_TRUE(mHud->UpdateTimeBar(0.85f, true, false, 25));
    for (int t = 50; t <= 2000; t += 25)
        if (mHud->UpdateTimeBar(0.85f, true, false, 25))
            at.push_back(t);
    ASSERT_GE(at.size(), 3u);
    EXPECT_GE(at[0], HUD_GLOW_PHASE_MS);
    EXPECT_LT(at[0], HUD_GLOW_PHASE_MS + 50);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], HUD_GLOW_PHASE_MS) << i;
        EXPECT_LT(at[i] - at[i - 1], HUD_GLOW_PHASE_MS + 50) << i;
    }
    // Already on: no new start.
    const size_t before = at.size();
    EXPECT_FALSE(mHud->UpdateTimeBar(0.85f, true, false, 0));
    EXPECT_EQ(at.size(), before);
}

// The fill is the time left; overshoot, a negative share and a broken period never draw a
// mirrored fill.
TEST_F(HudMoneyAndTime, TheFillIsTheTimeLeftAndNeverMirrored)
{
    const CSprite* active = mHud->BarSprite(cInterface::BAR_ACTIVE);
    ASSERT_NE(active, nullptr);
    const int w = active->mWidth;
    struct sCase {
        float mFraction;
        int mWidth;
    };
    const sCase cases[] = {
        {0.0f, w},
        {0.25f, int(std::lround(w * 0.75f))},
        {1.0f, 0},
        {1.0003f, 0},
        {-0.2f, w},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const sCase& c : cases) {
        mHud->UpdateTimeBar(c.mFraction, false, false, 25);
        EXPECT_EQ(mHud->BarFillWidth(), c.mWidth) << c.mFraction;
        cDrawRecorder draws;
        mHud->Draw();
        for (const sDrawSprite& d : draws.SpritesOf(active)) {
            EXPECT_GT(d.mW, 0) << c.mFraction;
            EXPECT_EQ(d.mW, c.mWidth) << c.mFraction;
            EXPECT_EQ(d.mMaterial, HUD_BAR_MODE);
        }
        EXPECT_EQ(draws.SpritesOf(active).size(), c.mWidth > 0 ? 1u : 0u) << c.mFraction;
    }
}

TEST_F(HudMoneyAndTime, TheShineRunsLeftAndStopsPastTheBarsStart)
{
    const CSprite* active = mHud->BarSprite(cInterface::BAR_ACTIVE);
    const CSprite* shine = mHud->BarSprite(cInterface::BAR_SHINE);
    ASSERT_NE(active, nullptr);
    ASSERT_NE(shine, nullptr);
    const float speed = GetBalanceFloat("time", "barBlikSpeed");
    ASSERT_GT(speed, 0.0f);
    mHud->UpdateTimeBar(0.3f, false, true, 25);
    EXPECT_EQ(mHud->ShineSpeed(), -speed);
    EXPECT_EQ(mHud->ShinePos(), float(mHud->ActiveX() + active->mWidth));
    mHud->Update(25);
    EXPECT_EQ(mHud->ShinePos(), float(mHud->ActiveX() + active->mWidth) - speed);
    // Another request while it runs does not start it again.
    mHud->UpdateTimeBar(0.3f, false, true, 25);
    EXPECT_EQ(mHud->ShinePos(), float(mHud->ActiveX() + active->mWidth) - speed);
    int updates = 1;
    while (mHud->ShineSpeed() != 0.0f && updates < 1000) {
        mHud->Update(25);
        ++updates;
    }
    EXPECT_LE(mHud->ShinePos() + shine->mWidth, float(mHud->ActiveX()));
    EXPECT_GT(mHud->ShinePos() + shine->mWidth + speed, float(mHud->ActiveX()));
    // While it ran it was drawn clipped to the bar, from 6 pixels in.
    mHud->UpdateTimeBar(0.3f, false, true, 25);
    cDrawRecorder draws;
    mHud->Draw();
    const std::vector<sDrawSprite> drawn = draws.SpritesOf(shine);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].mClip.mX1, mHud->ActiveX() + HUD_SHINE_CLIP_INSET);
    EXPECT_EQ(drawn[0].mClip.mX2, mHud->ActiveX() + active->mWidth);
    EXPECT_EQ(drawn[0].mY, mHud->ActiveY());
}

TEST_F(HudMoneyAndTime, TheGlowIsDrawnOnlyWithAttention)
{
    const CSprite* glow = mHud->BarSprite(cInterface::BAR_GLOW);
    ASSERT_NE(glow, nullptr);
    mHud->UpdateTimeBar(0.9f, false, false, 25);
    {
        cDrawRecorder draws;
        mHud->Draw();
        EXPECT_TRUE(draws.SpritesOf(glow).empty());
    }
    mHud->UpdateTimeBar(0.9f, true, false, 0);
    for (int t = 0; t < HUD_GLOW_STAGE_MS; t += 25)
        mHud->UpdateTimeBar(0.9f, true, false, 25);
    cDrawRecorder draws;
    mHud->Draw();
    const std::vector<sDrawSprite> drawn = draws.SpritesOf(glow);
    ASSERT_EQ(drawn.size(), 1u);
    // At the top of its run: full alpha, scaled up a little about the bar's centre.
    EXPECT_EQ(drawn[0].mColor, 0xFFFFFFFFu);
    EXPECT_GT(drawn[0].mW, glow->mWidth);
    const CSprite* active = mHud->BarSprite(cInterface::BAR_ACTIVE);
    EXPECT_NEAR(drawn[0].mX + drawn[0].mW / 2, mHud->ActiveX() + active->mWidth / 2, 1);
}

} // namespace
