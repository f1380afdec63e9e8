// The window's own setters: the sign's fades, the pulse, the services it shows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "buildings/building_fixture.h"
#include "buildings/buildingservices.h"
#include "buildings/buildingwnd.h"
#include "engine/core/ini.h"
#include "player/debugflags.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

namespace {

// Drives a cBuildingWnd directly and checks what its setters leave behind: the sign and pulse
// timers, the window state, the service pieces and the rectangles a draw fills. The plain tests
// use a bare window without a building. The fixture tests first give the window a type, through
// PlanBuild or Build, because the holder of the service pieces is there only for a window with a
// type. The last tests also depend on global debug flags, read from a temporary INI and freed
// after each test.
TEST(BuildingWnd, ShowingTheSignFadesItInAndAgainRestartsFromZero)
{
    cBuildingWnd wnd;
    wnd.ShowSign(true, true);
    EXPECT_TRUE(wnd.IsSignShown());
    // Only this timer is advanced, not the window. 400 ms gives 127.5, half of 255, so a whole
    // fade takes 800 ms.
    wnd.mSignAlpha.Update(400);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 127.5f);
    wnd.ShowSign(true, true);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 0.0f);
    EXPECT_EQ(wnd.mSignAlpha.mDuration, cBuildingWnd::SIGN_FADE_TIME);
    EXPECT_FALSE(wnd.mSignScaleUp.mIsStopped);

    // The fade out starts from the full 255 even though the fade in above has just restarted at 0:
    // it does not continue from the current value. mIsSignOff marks the sign as on its way out.
    wnd.ShowSign(false, true);
    EXPECT_TRUE(wnd.mIsSignOff);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 255.0f);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mTo, 0.0f);
    // Without animation the sign is gone at once: both flags are clear and the timer rests at 0,
    // so no later update can bring the alpha back.
    wnd.ShowSign(false, false);
    EXPECT_FALSE(wnd.mIsSignOff || wnd.IsSignShown());
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mValue, 0.0f);
    EXPECT_TRUE(wnd.mSignAlpha.mIsStopped);
}

// The pulse is two timers sharing PULSE_SCALE as their meeting point: one grows to it, the other
// shrinks from it to 1. Switching the pulse off must stop both, whichever is running.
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

// A suite name of its own is needed: GoogleTest does not let TEST and TEST_F share one.
class BuildingWndServices : public cBuildingTest {};

// The window of a house: its services show as the pieces of the shipped services INI.
TEST_F(BuildingWndServices, ServicesAreShownUpgradingInstalledAndRemoved)
{
    cBuildingWnd wnd;
    wnd.PlanBuild(TYPE_UPGRADE_3);
    ASSERT_NE(wnd.GetServicesGfx(), nullptr);
    // A queued service shows all its pieces in the upgrade look, and the work time becomes the
    // length of their animation.
    wnd.ShowQueuedService(3, 900);
    const sPiecesShown working = piecesOf(&wnd, 3);
    EXPECT_GT(working.mCount, 0);
    EXPECT_EQ(working.mUpgrade, working.mCount);
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiece(0)->mAnim.mTimeTotal, 900);
    // Building and repair are not shown as pieces of their own. They switch the window's state
    // instead, and for building the time goes to the build bar.
    wnd.ShowQueuedService(SERVICE_BUILD, 500);
    EXPECT_EQ(wnd.GetState(), WND_STATE_CONSTRUCTION);
    EXPECT_EQ(wnd.mBuildBar.mDuration, 500);
    wnd.ShowQueuedService(SERVICE_REPAIR, 500);
    EXPECT_EQ(wnd.GetState(), WND_STATE_REPAIR);

    wnd.HideService(3);
    // With true the pieces appear plain, with neither upgrade nor highlight. With false, as for
    // service 4 below, every piece of the service is highlighted.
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

    // With false, services 3 and 5 lose their pieces while 11 and 14 keep theirs. With true,
    // further down, no piece is left at all.
    wnd.RemoveServiceIcons(false);
    EXPECT_EQ(piecesOf(&wnd, 3).mCount, 0);
    EXPECT_EQ(piecesOf(&wnd, 5).mCount, 0);
    EXPECT_GT(piecesOf(&wnd, 11).mCount, 0);
    EXPECT_GT(piecesOf(&wnd, 14).mCount, 0);
    // Installed again so that ResetToGround has pieces of its own to take away.
    for (int s : {4, 5, 6})
        wnd.InstallServiceGfx(s, false);
    wnd.ResetToGround();
    for (int s : {4, 5, 6})
        EXPECT_EQ(piecesOf(&wnd, s).mCount, 0) << s;
    EXPECT_EQ(wnd.GetState(), WND_STATE_GROUND);
    EXPECT_TRUE(wnd.IsPulse());
    wnd.RemoveServiceIcons(true);
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiecesCount(), 0);

    // The capture begins only here, so it holds just the reports of the three calls below, in call
    // order: 23 and 0 are not valid services and 19 is not a valid building type.
    cReportCapture capture;
    wnd.ShowQueuedService(23, 10);
    wnd.InstallServiceGfx(0, false);
    wnd.PlanBuild(19);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"isServiceDBG( service )", "isServiceDBG( service )",
                                                         "isBuildingDBG( type )"}));
}

// The pieces stand at their INI positions from the window's map point and move with it; a hidden
// plot hands none out.
TEST_F(BuildingWndServices, PiecesStandAtTheMapPointAndMoveWithTheWindow)
{
    cBuilding b;
    AttachWindow(b);
    cBuildingWnd& wnd = *b.GetBuildingWnd();
    wnd.mMapDelta = {64, 104};
    wnd.SetPos({200, 100});
    Build(b, TYPE_UPGRADE_3);
    wnd.InstallServiceGfx(1, true);
    cBuildingServicesGfx* gfx = wnd.GetServicesGfx();
    ASSERT_NE(gfx, nullptr);
    ASSERT_GT(gfx->GetPiecesCount(), 0);
    const cBuildingServicesGfx::sService* piece = gfx->GetPiece(0);
    EXPECT_EQ(piece->mPos, (sPoint{200 + 64 + piece->mIniPos.x, 100 + 104 + piece->mIniPos.y}));
    // Pieces already handed out are moved in place, so the pointer taken before still shows the
    // new position. A piece with INI position (0, 0) goes from (264, 204) to (274, 199).
    wnd.SetPos({210, 95});
    EXPECT_EQ(piece->mPos, (sPoint{210 + 64 + piece->mIniPos.x, 95 + 104 + piece->mIniPos.y}));
    EXPECT_EQ(wnd.GetPiece(0), piece);
    // The holder keeps its pieces; it is the window's GetPiece that stops giving them out once the
    // plot is hidden.
    b.mIsHidden = 1;
    wnd.Update(25);
    EXPECT_EQ(wnd.GetPiece(0), nullptr);
}

class BuildingWndMoving : public BuildingWndServices {
protected:
    // The flags are global and would otherwise stay on for the tests that follow.
    void TearDown() override { FreeDebugFlags(); }
    // Each call writes a whole new INI, so keys from an earlier call are gone. The temporary
    // stream closes at the end of its statement, which puts the text on disk before the reload,
    // and the INIs already held are freed first.
    void Flags(const std::string& keys)
    {
        const std::string file = makeTempDir("wnd_flags") + "/debug.ini";
        std::ofstream(file) << "[main]\n" << keys;
        iniFreeAll();
        ReloadDebugFlags(file.c_str());
    }
};

// The developer keys move the window or its selected piece, only while their flags are on.
TEST_F(BuildingWndMoving, TheWindowAndItsSelectedPieceMoveOnlyWithTheirFlags)
{
    cBuilding b;
    AttachWindow(b);
    cBuildingWnd& wnd = *b.GetBuildingWnd();
    Build(b, TYPE_UPGRADE_3);
    wnd.InstallServiceGfx(1, true);
    wnd.InstallServiceGfx(2, true);
    // Two pieces are needed to tell the selected one from one that must stay where it is.
    ASSERT_GE(wnd.GetServicesGfx()->GetPiecesCount(), 2);
    cBuildingWnd::SetBoundQuad(sVec2{0.0f, 1.0f}, sPoint{10, 10}, &wnd, sVec2{1.0f, 0.0f});
    const sPoint quad0 = wnd.GetBoundQuad()[0];
    const sPoint first = wnd.GetServicesGfx()->GetPiece(0)->mPos;
    const sPoint second = wnd.GetServicesGfx()->GetPiece(1)->mPos;

    // A flag for something else: neither the window nor the selected piece may react to it.
    Flags("map_MoveDecor=1\n");
    wnd.Move({1, 0});
    cBuildingWnd::SelectServiceGfx(1);
    wnd.UpdateServicesGfx({0, -1});
    EXPECT_EQ(wnd.mPos, (sPoint{0, 0}));
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiece(1)->mPos, second);

    // Now only the selected piece 1 moves, by one pixel up. Piece 0 and the window itself stay.
    Flags("map_MoveService=1\n");
    wnd.UpdateServicesGfx({0, -1});
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiece(1)->mPos, (sPoint{second.x, second.y - 1}));
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiece(0)->mPos, first);
    wnd.Move({1, 0});
    EXPECT_EQ(wnd.mPos, (sPoint{0, 0}));

    // Moving the window takes its bound quad and its pieces along by the same step.
    Flags("map_MoveBuilding=1\n");
    wnd.Move({-1, 0});
    EXPECT_EQ(wnd.mPos, (sPoint{-1, 0}));
    EXPECT_EQ(wnd.GetBoundQuad()[0], (sPoint{quad0.x - 1, quad0.y}));
    EXPECT_EQ(wnd.GetServicesGfx()->GetPiece(0)->mPos, (sPoint{first.x - 1, first.y}));
    // The selection is static, shared by all windows, so it is put back to the first piece for
    // later tests.
    cBuildingWnd::SelectServiceGfx(0);
}

// With the developer flag the building's enter point is marked by a small yellow square.
TEST_F(BuildingWndMoving, TheEnterPointIsMarkedWithItsFlag)
{
    cBuilding b;
    AttachWindow(b);
    cBuildingWnd& wnd = *b.GetBuildingWnd();
    Build(b, TYPE_UPGRADE_3);
    wnd.mMapDelta = {64, 104};
    // The recorder lives for one draw only, so each call returns the fills of that draw alone.
    const auto fills = [&wnd] {
        cDrawRecorder rec;
        wnd.Draw({100, 50});
        return rec.Fills();
    };
    EXPECT_TRUE(fills().empty());
    Flags("building_ShowEnter=1\n");
    const std::vector<sDrawRect> marks = fills();
    ASSERT_EQ(marks.size(), 1u);
    const sPoint enter = getBuildingEnterShift(TYPE_UPGRADE_3);
    // The mark is centred on the draw position plus the map delta plus the type's enter shift.
    // With a shift of (0, 0) that is (164, 154), and the square's x runs from 162 to 167.
    const int x = 100 + 64 + enter.x, y = 50 + 104 + enter.y;
    EXPECT_EQ(marks[0].mX1, x - 2);
    EXPECT_EQ(marks[0].mY1, y - 2);
    EXPECT_EQ(marks[0].mX2, x + 3);
    EXPECT_EQ(marks[0].mY2, y + 3);
    EXPECT_EQ(marks[0].mColor, 0xC8FFFF00u);
}

// A window whose type names no services script has no pieces' holder and shows nothing.
TEST(BuildingWnd, AWindowWithoutATypeHasNoServicePieces)
{
    cBuildingWnd wnd;
    // Both calls find no holder to work on; they must return quietly and not create one.
    wnd.InstallServiceGfx(3, false);
    wnd.ShowQueuedService(3, 100);
    EXPECT_EQ(wnd.GetServicesGfx(), nullptr);
    EXPECT_EQ(wnd.GetPiece(0), nullptr);
}

} // namespace
