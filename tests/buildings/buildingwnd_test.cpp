// The window's own setters: the sign's fades, the pulse, the services it shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/buildingwnd.h"
#include "support/report_capture.h"

namespace {

TEST(BuildingWnd, ShowingTheSignFadesItInAndAgainRestartsFromZero)
{
    cBuildingWnd wnd;
    wnd.ShowSign(true, true);
    EXPECT_TRUE(wnd.IsSignShown());
    wnd.mSignAlpha.Update(400);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 127.5f);
    wnd.ShowSign(true, true);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 0.0f);
    EXPECT_EQ(wnd.mSignAlpha.mDuration, cBuildingWnd::SIGN_FADE_TIME);
    EXPECT_FALSE(wnd.mSignScaleUp.mIsStopped);

    wnd.ShowSign(false, true);
    EXPECT_TRUE(wnd.mIsSignOff);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 255.0f);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mTo, 0.0f);
    wnd.ShowSign(false, false);
    EXPECT_FALSE(wnd.mIsSignOff || wnd.IsSignShown());
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 0.0f);
    EXPECT_TRUE(wnd.mSignAlpha.mIsStopped);
}

TEST(BuildingWnd, ThePulseRunsUpThenDown)
{
    cBuildingWnd wnd;
    wnd.SetPulse(true);
    EXPECT_TRUE(wnd.IsPulse());
    EXPECT_FALSE(wnd.mPulseUp.mIsStopped);
    EXPECT_FLOAT_EQ(wnd.mPulseUp.mTo, cBuildingWnd::PULSE_SCALE);
    EXPECT_FLOAT_EQ(wnd.mPulseDown.mFrom, cBuildingWnd::PULSE_SCALE);
    EXPECT_FLOAT_EQ(wnd.mPulseDown.mTo, 1.0f);
    wnd.SetPulse(false);
    EXPECT_FALSE(wnd.IsPulse());
    EXPECT_TRUE(wnd.mPulseUp.mIsStopped && wnd.mPulseDown.mIsStopped);
}

TEST(BuildingWnd, ServicesAreShownUpgradingInstalledAndRemoved)
{
    cBuildingWnd wnd;
    wnd.ShowQueuedService(3, 900);
    EXPECT_EQ(wnd.GetServiceShow(3).mMode, SERVICE_SHOW_UPGRADING);
    EXPECT_EQ(wnd.GetServiceShow(3).mTime, 900);
    wnd.ShowQueuedService(SERVICE_BUILD, 500);
    EXPECT_EQ(wnd.GetState(), WND_STATE_CONSTRUCTION);
    EXPECT_EQ(wnd.mBuildBar.mDuration, 500);
    wnd.ShowQueuedService(SERVICE_REPAIR, 500);
    EXPECT_EQ(wnd.GetState(), WND_STATE_REPAIR);

    wnd.InstallServiceGfx(3, true);
    EXPECT_EQ(wnd.GetServiceShow(3).mMode, SERVICE_SHOW_INSTALLED);
    EXPECT_FALSE(wnd.GetServiceShow(3).mIsHighlight);
    wnd.InstallServiceGfx(SERVICE_BUILD, false);
    EXPECT_EQ(wnd.GetServiceShow(SERVICE_BUILD).mMode, SERVICE_SHOW_NONE);
    for (int s : {4, 5, 6, 11, 14})
        wnd.InstallServiceGfx(s, false);

    wnd.RemoveServiceIcons(false);
    EXPECT_EQ(wnd.GetServiceShow(3).mMode, SERVICE_SHOW_NONE);
    EXPECT_EQ(wnd.GetServiceShow(11).mMode, SERVICE_SHOW_INSTALLED);
    wnd.InstallServiceGfx(6, false);
    wnd.ResetToGround();
    EXPECT_EQ(wnd.GetServiceShow(6).mMode, SERVICE_SHOW_NONE);
    EXPECT_EQ(wnd.GetState(), WND_STATE_GROUND);
    EXPECT_TRUE(wnd.IsPulse());
    wnd.RemoveServiceIcons(true);
    EXPECT_EQ(wnd.GetServiceShow(14).mMode, SERVICE_SHOW_NONE);

    cReportCapture capture;
    wnd.ShowQueuedService(23, 10);
    wnd.InstallServiceGfx(0, false);
    wnd.PlanBuild(19);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"isServiceDBG( service )", "isServiceDBG( service )",
                                                         "isBuildingDBG( type )"}));
}

} // namespace
