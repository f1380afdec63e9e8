// The window's own setters: the sign's fades, the pulse, the services it shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/building_fixture.h"
#include "buildings/buildingservices.h"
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

class BuildingWndServices : public cBuildingTest {};

// The window of a house: its services show as the pieces of the shipped services INI.
TEST_F(BuildingWndServices, ServicesAreShownUpgradingInstalledAndRemoved)
{
    cBuildingWnd wnd;
    wnd.PlanBuild(TYPE_UPGRADE_3);
    ASSERT_NE(wnd.GetServicesGfx(), nullptr);
    wnd.ShowQueuedService(3, 900);
    const sPiecesShown working = piecesOf(&wnd, 3);
    EXPECT_GT(working.mCount, 0);
    EXPECT_EQ(working.mUpgrade, working.mCount);
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiece(0)->mAnim.mTimeTotal, 900);
    wnd.ShowQueuedService(SERVICE_BUILD, 500);
    EXPECT_EQ(wnd.GetState(), WND_STATE_CONSTRUCTION);
    EXPECT_EQ(wnd.mBuildBar.mDuration, 500);
    wnd.ShowQueuedService(SERVICE_REPAIR, 500);
    EXPECT_EQ(wnd.GetState(), WND_STATE_REPAIR);

    wnd.HideService(3);
    wnd.InstallServiceGfx(3, true);
    const sPiecesShown installed = piecesOf(&wnd, 3);
    EXPECT_GT(installed.mCount, 0);
    EXPECT_EQ(installed.mUpgrade + installed.mHighlight, 0);
    const int before = wnd.GetServicesGfx()->GetPiecesCount();
    wnd.InstallServiceGfx(SERVICE_BUILD, false);
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiecesCount(), before);
    for (int s : {4, 5, 6, 11, 14})
        wnd.InstallServiceGfx(s, false);
    EXPECT_EQ(piecesOf(&wnd, 4).mHighlight, piecesOf(&wnd, 4).mCount);

    wnd.RemoveServiceIcons(false);
    EXPECT_EQ(piecesOf(&wnd, 3).mCount, 0);
    EXPECT_EQ(piecesOf(&wnd, 5).mCount, 0);
    EXPECT_GT(piecesOf(&wnd, 11).mCount, 0);
    EXPECT_GT(piecesOf(&wnd, 14).mCount, 0);
    for (int s : {4, 5, 6})
        wnd.InstallServiceGfx(s, false);
    wnd.ResetToGround();
    for (int s : {4, 5, 6})
        EXPECT_EQ(piecesOf(&wnd, s).mCount, 0) << s;
    EXPECT_EQ(wnd.GetState(), WND_STATE_GROUND);
    EXPECT_TRUE(wnd.IsPulse());
    wnd.RemoveServiceIcons(true);
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiecesCount(), 0);

    cReportCapture capture;
    wnd.ShowQueuedService(23, 10);
    wnd.InstallServiceGfx(0, false);
    wnd.PlanBuild(19);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"isServiceDBG( service )", "isServiceDBG( service )",
                                                         "isBuildingDBG( type )"}));
}

// A window whose type names no services script has no pieces' holder and shows nothing.
TEST(BuildingWnd, AWindowWithoutATypeHasNoServicePieces)
{
    cBuildingWnd wnd;
    wnd.InstallServiceGfx(3, false);
    wnd.ShowQueuedService(3, 100);
    EXPECT_EQ(wnd.GetServicesGfx(), nullptr);
    EXPECT_EQ(wnd.GetPiece(0), nullptr);
}

} // namespace
