// The window's timers in 25 ms steps: the supply fade, the hidden plot's board, the rent pulse
// with its money effects, the wish cloud's blink and the shared tool animations.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "buildings/building.h"
#include "buildings/buildingservices.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "buildings/client_fixture.h"
#include "framework/events.h"
#include "support/event_recorder.h"

namespace {

// Steps a real building's window through time and checks the opacity, scale and effects it shows
// at chosen moments. The building's fields are set by hand, and Run then updates the window alone,
// so each change seen comes from the window's own timers. Money effects are read from the events
// that the building sends to the recorder. The pause flag, the tool animations and the balance
// figures are static, shared by all windows, so the fixture clears the pause around each test.
class BuildingWndTiming : public cClientTest {
protected:
    // This static method hides the one of the base class, so the base version must be called by
    // name to load the tables and animations, here before the window's graphics.
    static void SetUpTestSuite()
    {
        cClientTest::SetUpTestSuite();
        cBuildingWnd::LoadGfx();
    }
    void SetUp() override
    {
        cClientTest::SetUp();
        cBuildingWnd::SetPaused(false);
    }
    void TearDown() override { cBuildingWnd::SetPaused(false); }

    // The window alone, so that nothing else changes the building meanwhile.
    void Run(int ms)
    {
        for (int t = 0; t < ms; t += 25)
            mBuilding.GetBuildingWnd()->Update(25);
    }
    cBuildingWnd& Wnd() { return *mBuilding.GetBuildingWnd(); }
    // Counts from the moment the recorder was attached, so the tests compare running totals. The
    // kind counts only for FX events: another class may use the same number for something else.
    int MoneyEffects() const
    {
        int n = 0;
        for (const sRecordedEvent& e : mRecorder.Events())
            n += e.mClass == sRecordedEvent::FX && e.mKind == FX_EVENT_MONEY_FULL ? 1 : 0;
        return n;
    }

    cEventRecorder mRecorder;
    cBuilding mBuilding;
    cClient mClient{1, "ClientIcon_Student"};
};

TEST_F(BuildingWndTiming, ABuildingWithoutWaterFadesAndComesBack)
{
    buildHouse(mBuilding, TYPE_UPGRADE_3);
    Wnd().InstallServiceGfx(1, true);
    const int low = cBuildingWnd::mResourceNotEnoughOpacity;
    const int period = cBuildingWnd::mResourceNotEnoughPeriod;
    // The steps below rely on these figures: half of 500 ms is ten steps of 25, and half way from
    // 255 to 110 is 182.
    ASSERT_EQ(low, 110);
    ASSERT_EQ(period, 500);
    Run(100);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), 255);
    mBuilding.mHasWater = 0;
    Run(period / 2);
    EXPECT_NEAR(Wnd().GetSupplyAlpha(), (255 + low) / 2, 1);
    Run(period / 2);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), low);
    EXPECT_EQ(Wnd().mNormal.mAnim.mAlpha, low);
    EXPECT_EQ(Wnd().GetServicesGfx()->GetAlpha(), low);
    // The fade runs once and then holds; it does not blink while the water is missing.
    Run(1000);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), low);
    mBuilding.mHasWater = 1;
    // The way back takes the whole period too: 475 ms is still short of 255 and the last step
    // reaches it.
    Run(period - 25);
    EXPECT_LT(Wnd().GetSupplyAlpha(), 255);
    Run(25);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), 255);
    EXPECT_EQ(Wnd().GetServicesGfx()->GetAlpha(), 255);
}

// A power building never fades: its supply is its own.
TEST_F(BuildingWndTiming, APowerBuildingKeepsItsOpacity)
{
    buildHouse(mBuilding, TYPE_POWER);
    mBuilding.mHasPower = 0;
    // Twice the fade period, so a fade that had started would be over by now.
    Run(1000);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), 255);
}

TEST_F(BuildingWndTiming, AHiddenPlotsBoardFadesOutAndRisesWhenThePlaceAppears)
{
    // Only the window is attached and nothing is built, so the plot still shows its board.
    cBuildingTest::AttachWindow(mBuilding);
    Run(100);
    EXPECT_EQ(Wnd().GetSignAlpha(), 255);
    mBuilding.mIsHidden = 1;
    Run(400);
    EXPECT_NEAR(Wnd().GetSignAlpha(), 128, 1);
    Run(400);
    EXPECT_EQ(Wnd().GetSignAlpha(), 0);
    // The board returns with a pulse over the same 800 ms: at 400 ms the alpha is half way while
    // the scale is at its peak, and at 800 ms both are back to normal.
    mBuilding.mIsHidden = 0;
    Run(400);
    EXPECT_NEAR(Wnd().GetSignAlpha(), 128, 1);
    EXPECT_FLOAT_EQ(Wnd().GetSignScale(), cBuildingWnd::PULSE_SCALE);
    Run(400);
    EXPECT_EQ(Wnd().GetSignAlpha(), 255);
    EXPECT_FLOAT_EQ(Wnd().GetSignScale(), 1.0f);
}

TEST_F(BuildingWndTiming, TheRentPulseStartsPastTheTresholdWithAMoneyEffectAtEachEnd)
{
    buildHouse(mBuilding, TYPE_UPGRADE_3);
    mBuilding.Attach(&mRecorder);
    ASSERT_FLOAT_EQ(cBuildingWnd::mRentTreshold, 0.9f);
    const int pulse = cBuildingWnd::mRentPulsePeriod;
    mBuilding.mIsRentReady = 1;
    Wnd().StartRentCircle(1000);
    // The treshold of 0.9 lies at 900 ms of this circle, so 875 is the last step before it and 925
    // is surely past it.
    Run(875);
    EXPECT_EQ(MoneyEffects(), 0);
    EXPECT_FLOAT_EQ(Wnd().GetRentPulseScale(), 1.0f);
    Run(50);
    EXPECT_EQ(MoneyEffects(), 1);
    EXPECT_GT(Wnd().GetRentPulseScale(), 1.0f);
    // The pulse began at 900 or 925 ms, so at 875 plus its period it is still running. The next 50
    // ms cover its end for either start.
    Run(pulse - 50);
    EXPECT_EQ(MoneyEffects(), 1);
    Run(50);
    EXPECT_EQ(MoneyEffects(), 2);
    EXPECT_FLOAT_EQ(Wnd().GetRentPulseScale(), 1.0f);
    // Once per rent: the full circle does not start it again.
    Run(2000);
    EXPECT_EQ(MoneyEffects(), 2);
    mBuilding.Detach(&mRecorder);
}

// Without rent ready the circle may run, but no pulse starts.
TEST_F(BuildingWndTiming, NoRentNoPulse)
{
    buildHouse(mBuilding, TYPE_UPGRADE_3);
    mBuilding.Attach(&mRecorder);
    // This circle passes 0.9 at 450 ms and is full at 500, yet mIsRentReady was never set.
    Wnd().StartRentCircle(500);
    Run(1000);
    EXPECT_EQ(MoneyEffects(), 0);
    mBuilding.Detach(&mRecorder);
}

TEST_F(BuildingWndTiming, TheWishCloudBlinksPastThreeQuartersOfTheWait)
{
    buildHouse(mBuilding, TYPE_UPGRADE_3);
    mBuilding.mClientOwner = &mClient;
    mClient.mWish = ASK_UPGRADE;
    // The client is never updated here, so its wait stays at the value set by hand: first 0.7,
    // then 0.8, on either side of three quarters.
    mClient.mWishTimer.mValue = 0.7f;
    std::vector<int> alphas;
    for (int t = 0; t < 1000; t += 25) {
        // Run would update the window alone; this loop also advances the shared button animations
        // before each reading.
        cBuildingWnd::UpdateButtonAnims(25);
        Wnd().Update(25);
        alphas.push_back(Wnd().WishAlpha());
    }
    for (int a : alphas)
        EXPECT_EQ(a, 255);
    mClient.mWishTimer.mValue = 0.8f;
    int lowest = 255, highest = 0;
    for (int t = 0; t < 1000; t += 25) {
        cBuildingWnd::UpdateButtonAnims(25);
        Wnd().Update(25);
        lowest = std::min(lowest, Wnd().WishAlpha());
        highest = std::max(highest, Wnd().WishAlpha());
    }
    // Samples 25 ms apart can miss the exact ends of the blink, so 13 is allowed at both: 255 - 13
    // = 242.
    EXPECT_LE(lowest, 13);   // down to 0 within a step
    EXPECT_GE(highest, 242); // and back to 255
    // mClient is declared after mBuilding and so is destroyed first; the building must not keep a
    // pointer to it.
    mBuilding.mClientOwner = nullptr;
}

TEST_F(BuildingWndTiming, WhilePausedNothingChanges)
{
    buildHouse(mBuilding, TYPE_UPGRADE_3);
    mBuilding.mHasWater = 0;
    cBuildingWnd::SetPaused(true);
    // The pause lasts twice the fade period, yet the fade has not begun. Once it ends, one period
    // of 500 ms brings the alpha all the way down.
    Run(1000);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), 255);
    cBuildingWnd::SetPaused(false);
    Run(500);
    EXPECT_EQ(Wnd().GetSupplyAlpha(), cBuildingWnd::mResourceNotEnoughOpacity);
}

TEST_F(BuildingWndTiming, TheToolAnimationsPlayForwardThenBackward)
{
    // Loaded again because the animations are shared and another test may have advanced them; this
    // one needs them all at time 0.
    cBuildingWnd::LoadGfx();
    for (int icon = 0; icon < TOOL_ANIMS_MAX; ++icon) {
        ASSERT_NE(cBuildingWnd::GetToolAnim(icon), nullptr) << icon;
        EXPECT_EQ(cBuildingWnd::GetToolAnim(icon)->mTime, 0) << icon;
    }
    const cAnimation* tool = cBuildingWnd::GetToolAnim(WORK_ICON_BUILD);
    ASSERT_GT(tool->mTimeTotal, 100);
    std::vector<int> times;
    // Three lengths of the animation leave room for one way up, one way down and the start of the
    // next rise.
    for (int t = 0; t < 3 * tool->mTimeTotal; t += 25) {
        cBuildingWnd::UpdateButtonAnims(25);
        times.push_back(tool->mTime);
    }
    // Rising to near the end, falling to near 0, rising again.
    size_t i = 0;
    while (i + 1 < times.size() && times[i + 1] >= times[i])
        ++i;
    // The turn may fall short of the full length by two steps and one frame. With a length of 1000
    // and frames of 100 the peak must be at least 850.
    EXPECT_GE(times[i], tool->mTimeTotal - 2 * 25 - getAnimFrameTime(tool));
    size_t j = i + 1;
    while (j + 1 < times.size() && times[j + 1] <= times[j])
        ++j;
    EXPECT_LE(times[j], 2 * 25);
    // Samples are left after the lowest one, so the fall really ended and did not just run out of
    // readings.
    EXPECT_LT(j + 1, times.size());
    EXPECT_GT(times.back(), times[j]);
}

} // namespace
