// The building's state machine walked through every transition, with the window's visual state
// and work icon after each step, and the calls refused on plots that have nothing to work on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingwnd.h"
#include "buildings/owner.h"
#include "support/report_capture.h"

namespace {

// The report capture gives back the failed expression as source text, so the leading ! and the
// inner quotes belong to the string and must match exactly.
const std::string REFUSED = "!\"CAN'T START WORK IN THIS STATE!\"";

// The tests compare only the address of this owner with mOwner; the override gives it an icon
// name.
struct cPlayerOwner : cOwner {
    const char* GetIconName() const override { return "PlayerIcon"; }
};

// One row of the walk: an action and what must hold right after it. mReports is compared as a
// whole list, so an empty one means that the step must raise no report.
struct sStep {
    const char* mName;
    std::function<void(cBuilding&)> mDo;
    int mState;
    int mWndState;
    int mWorkIcon;
    std::vector<std::string> mReports;
};

class BuildingStateMachine : public cBuildingTest {
protected:
    // Runs the rows on one building, so each row starts in the state the row before it left and
    // the order of the table matters. The checks are EXPECTs, so a wrong step does not stop the
    // walk, and later failures may only follow from the first one.
    void Walk(cBuilding& b, const std::vector<sStep>& steps)
    {
        for (const sStep& step : steps) {
            // Made anew for each step and before the action runs, so that a row sees the reports
            // of its own step and none from earlier rows.
            cReportCapture capture;
            step.mDo(b);
            EXPECT_EQ(b.GetState(), step.mState) << step.mName;
            EXPECT_EQ(b.GetBuildingWnd()->GetState(), step.mWndState) << step.mName;
            EXPECT_EQ(b.GetBuildingWnd()->GetWorkIcon(), step.mWorkIcon) << step.mName;
            EXPECT_EQ(capture.Exprs(), step.mReports) << step.mName;
        }
    }
};

TEST_F(BuildingStateMachine, EveryTransitionOfTheTable)
{
    cBuilding b(1, 11);
    AttachWindow(b);
    // Set up front so that the check after the walk proves that the litter was cleared on the way.
    b.mIsGarbage = 1;
    // Work times add up over updates: the build takes 100, so Update(50) leaves it under
    // construction and the second Update(50) ends it. Cleaning differs: 400 is twice its 200 and
    // the state still holds until Reset. The clean icon outlasts even the Reset and the new plan,
    // and goes only when the build is finished.
    const std::vector<sStep> steps = {
        {"a new plot", [](cBuilding&) {}, BUILDING_STATE_GROUND, WND_STATE_GROUND, WORK_ICON_DONE, {}},
        {"work on an empty plot", [](cBuilding& b) { b.StartWork(WORK_ACTION_SERVICES, 10); },
         BUILDING_STATE_GROUND, WND_STATE_GROUND, WORK_ICON_DONE, {REFUSED}},
        {"planned", [](cBuilding& b) { b.PlanBuild(TYPE_UPGRADE_3, 4, true); }, BUILDING_STATE_PLANNED,
         WND_STATE_PLANNED, WORK_ICON_DONE, {}},
        {"the builder arrives", [](cBuilding& b) { b.StartWork(WORK_ACTION_BUILD, 100); },
         BUILDING_STATE_CONSTRUCTION, WND_STATE_CONSTRUCTION, WORK_ICON_BUILD, {}},
        {"half built", [](cBuilding& b) { b.Update(50); }, BUILDING_STATE_CONSTRUCTION,
         WND_STATE_CONSTRUCTION, WORK_ICON_BUILD, {}},
        {"built", [](cBuilding& b) { b.Update(50); }, BUILDING_STATE_NORMAL, WND_STATE_NORMAL, WORK_ICON_DONE, {}},
        {"services at work",
         [](cBuilding& b) {
             b.AddUpgradeService(1);
             b.StartWork(WORK_ACTION_SERVICES, 75);
         },
         BUILDING_STATE_WORKING, WND_STATE_WORK, WORK_ICON_SERVICE, {}},
        {"services done", [](cBuilding& b) { b.Update(75); }, BUILDING_STATE_NORMAL, WND_STATE_NORMAL,
         WORK_ICON_DONE, {}},
        {"plain upgrade at work",
         [](cBuilding& b) {
             b.AddUpgradeService(10);
             b.StartWork(WORK_ACTION_UPGRADE, 25);
         },
         BUILDING_STATE_WORKING, WND_STATE_WORK, WORK_ICON_UPGRADE, {}},
        {"plain upgrade done", [](cBuilding& b) { b.Update(25); }, BUILDING_STATE_NORMAL, WND_STATE_NORMAL,
         WORK_ICON_DONE, {}},
        {"power upgrade at work",
         [](cBuilding& b) {
             b.AddUpgradeService(13);
             b.StartWork(WORK_ACTION_POWER_UPGRADE, 25);
         },
         BUILDING_STATE_WORKING, WND_STATE_WORK, WORK_ICON_POWER, {}},
        {"power upgrade done", [](cBuilding& b) { b.Update(25); }, BUILDING_STATE_NORMAL, WND_STATE_NORMAL,
         WORK_ICON_DONE, {}},
        {"water upgrade at work",
         [](cBuilding& b) {
             b.AddUpgradeService(16);
             b.StartWork(WORK_ACTION_WATER_UPGRADE, 25);
         },
         BUILDING_STATE_WORKING, WND_STATE_WORK, WORK_ICON_WATER, {}},
        {"water upgrade done", [](cBuilding& b) { b.Update(25); }, BUILDING_STATE_NORMAL, WND_STATE_NORMAL,
         WORK_ICON_DONE, {}},
        {"the repairer arrives",
         [](cBuilding& b) {
             // A repair shares BUILDING_STATE_WORKING with the other works; only the window state,
             // WND_STATE_REPAIR instead of WND_STATE_WORK, tells them apart.
             b.SetBroken(true);
             b.PlanRepair();
             b.StartWork(WORK_ACTION_REPAIR, 60);
         },
         BUILDING_STATE_WORKING, WND_STATE_REPAIR, WORK_ICON_REPAIR, {}},
        {"repaired", [](cBuilding& b) { b.Update(60); }, BUILDING_STATE_NORMAL, WND_STATE_NORMAL, WORK_ICON_DONE, {}},
        {"demolished with a service queued",
         [](cBuilding& b) {
             // The service is left in the queue on purpose. Demolish reports the queue that is not
             // empty, yet still carries the building to the demolished state.
             b.AddUpgradeService(2);
             b.Demolish();
         },
         BUILDING_STATE_DEMOLISHED, WND_STATE_GROUND, WORK_ICON_DONE, {"0 == mUpgradeServicesAmount"}},
        {"no car works on a demolished plot", [](cBuilding& b) { b.StartWork(WORK_ACTION_SERVICES, 10); },
         BUILDING_STATE_DEMOLISHED, WND_STATE_GROUND, WORK_ICON_DONE, {REFUSED}},
        {"cleaning", [](cBuilding& b) { b.StartCleaning(200); }, BUILDING_STATE_CLEANING, WND_STATE_GROUND,
         WORK_ICON_CLEAN, {}},
        {"no work while cleaning", [](cBuilding& b) { b.StartWork(WORK_ACTION_REPAIR, 10); },
         BUILDING_STATE_CLEANING, WND_STATE_GROUND, WORK_ICON_CLEAN, {REFUSED}},
        {"the cleaning time runs out; the level ends it", [](cBuilding& b) { b.Update(400); },
         BUILDING_STATE_CLEANING, WND_STATE_GROUND, WORK_ICON_CLEAN, {}},
        {"reset by the level", [](cBuilding& b) { b.Reset(); }, BUILDING_STATE_GROUND, WND_STATE_GROUND,
         WORK_ICON_CLEAN, {}},
        {"planned again", [](cBuilding& b) { b.PlanBuild(TYPE_COST_100, 5, false); }, BUILDING_STATE_PLANNED,
         WND_STATE_PLANNED, WORK_ICON_CLEAN, {}},
        {"finished at once by the map", [](cBuilding& b) { b.FinishBuild(); }, BUILDING_STATE_NORMAL,
         WND_STATE_NORMAL, WORK_ICON_DONE, {}},
    };
    Walk(b, steps);
    EXPECT_EQ(b.mUpgradeServicesAmount, 0);
    EXPECT_FALSE(b.mIsGarbage);
    // The window must show the type of the second plan, not TYPE_UPGRADE_3 from the first one,
    // which was demolished.
    EXPECT_EQ(b.GetBuildingWnd()->GetType(), TYPE_COST_100);
}

// The work timer's progress is what the level and the build bar read.
TEST_F(BuildingStateMachine, WorkRunsOverItsTimeAndAZeroTimeEndsAtTheNextUpdate)
{
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_COST_100);
    b.StartWork(WORK_ACTION_SERVICES, 100);
    b.Update(25);
    // Progress is a fraction of the work time: 25 of 100 gives 0.25. The next 75 bring it to the
    // full time and end the work.
    EXPECT_FLOAT_EQ(b.mWorkTimer.mValue, 0.25f);
    EXPECT_EQ(b.GetState(), BUILDING_STATE_WORKING);
    b.Update(75);
    EXPECT_EQ(b.GetState(), BUILDING_STATE_NORMAL);

    // With a time of 0 the work does not end inside StartWork; the building stays at work until an
    // update comes. The progress must then be exactly 1, with no division by the zero time showing
    // through.
    b.StartWork(WORK_ACTION_AUTORENT, 0);
    EXPECT_EQ(b.GetState(), BUILDING_STATE_WORKING);
    b.Update(25);
    EXPECT_EQ(b.mWorkTimer.mValue, 1.0f);
    EXPECT_EQ(b.GetState(), BUILDING_STATE_NORMAL);
    EXPECT_EQ(b.mWorkAction, WORK_ACTION_NONE);
}

TEST_F(BuildingStateMachine, WorkStartedWhilePulsingClearsThePulse)
{
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_COST_100);
    // The pulse is kept twice, in the building and in its window, so both are checked after the
    // work starts.
    b.SetPulse(true);
    EXPECT_TRUE(b.GetBuildingWnd()->IsPulse());
    b.StartWork(WORK_ACTION_SERVICES, 50);
    EXPECT_FALSE(b.mIsPulse);
    EXPECT_FALSE(b.GetBuildingWnd()->IsPulse());
}

// On a power building a plain upgrade shows the power icon.
TEST_F(BuildingStateMachine, PlainUpgradeOfAResourceBuildingShowsItsResourceIcon)
{
    // The action is the same plain upgrade for both types, so the icon can only come from the
    // type. In the table above the same action on TYPE_UPGRADE_3 shows the upgrade icon.
    for (auto [type, icon] : {std::pair{TYPE_POWER, WORK_ICON_POWER}, std::pair{TYPE_WATER, WORK_ICON_WATER}}) {
        cBuilding b;
        AttachWindow(b);
        Build(b, type);
        b.AddUpgradeService(11);
        b.StartWork(WORK_ACTION_UPGRADE, 50);
        EXPECT_EQ(b.GetBuildingWnd()->GetWorkIcon(), icon) << type;
    }
}

TEST_F(BuildingStateMachine, AStateOutsideTheTableIsReported)
{
    cBuilding b;
    // Written straight into the field to put the value past the valid states. The update must
    // report it once and return.
    b.mState = BUILDING_STATE_MAX;
    cReportCapture capture;
    b.Update(25);
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"!\"INCORRECT BUILDING STATE!\""});
}

// Demolish keeps who owns the plot and whether it is littered; the reset after the cleaning
// clears the litter.
TEST_F(BuildingStateMachine, DemolishKeepsTheOwnerAndTheGarbageFlag)
{
    // Declared before the building and so destroyed after it, which keeps the pointer in mOwner
    // valid for the building's whole life.
    cPlayerOwner player;
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_UPGRADE_2);
    b.SetOwner(&player);
    b.mIsGarbage = 1;
    // The three figures start above zero, 13 in sum, so the single check for 0 after Demolish
    // shows that they were cleared.
    b.mParkedCars = 2;
    b.mFurnitureRent = 5;
    b.mUpgradeRent = 6;
    b.ShowKey(true);
    b.Demolish();
    EXPECT_EQ(b.mOwner, &player);
    EXPECT_TRUE(b.mIsGarbage);
    EXPECT_EQ(b.GetType(), BUILDING_NONE);
    EXPECT_FALSE(b.mIsKeyShown);
    EXPECT_FALSE(b.GetBuildingWnd()->IsSignShown());
    EXPECT_EQ(b.mParkedCars + b.mFurnitureRent + b.mUpgradeRent, 0);
    b.StartCleaning(100);
    EXPECT_EQ(b.GetBuildingWnd()->mCleaning.mDuration, 100);
    b.Reset();
    EXPECT_FALSE(b.mIsGarbage);
    // Reset clears the litter but not the owner, so a plot keeps its owner through demolition,
    // cleaning and reset.
    EXPECT_EQ(b.mOwner, &player);
}

// A hidden plot must be empty and nobody's; the update checks it.
TEST_F(BuildingStateMachine, AHiddenPlotWithAnOwnerIsReportedAtItsUpdate)
{
    cPlayerOwner player;
    cBuilding b;
    b.SetHidden(true);
    // A hidden plot without an owner is updated first, outside the capture. The capture starts
    // after SetOwner, so the one report expected comes from the second update alone.
    b.Update(25);
    b.SetOwner(&player);
    cReportCapture capture;
    b.Update(25);
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"InvariantDBG()"});
}

TEST_F(BuildingStateMachine, WindowOperationsWithoutAWindowAreReported)
{
    cBuilding b;
    cReportCapture capture;
    // Both calls must report and return instead of using the null window. The expected list is in
    // the order of the calls.
    b.SetHover(true);
    b.SetBuildingWnd(nullptr);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"cBuilding::mBuildingWnd != 0", "wnd != 0"}));
    AttachWindow(b);
    // Drops the two earlier reports, so that the empty list at the end speaks only for the hover
    // with a window attached.
    capture.Clear();
    b.SetHover(true);
    EXPECT_TRUE(b.GetBuildingWnd()->mIsHover[0] && b.GetBuildingWnd()->mIsHover[1]);
    EXPECT_TRUE(capture.Exprs().empty());
}

} // namespace
