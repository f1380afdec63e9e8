// The moments the level, the HUD, the pop-up and the shop report: each closes the step it was
// waiting for, shows the next and sets the HUD locks that step needs.

#include "level/tutorial.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/client.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/hud.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "level/game.h"
#include "level/maptargets.h"
#include "level/tutorial_actions.h"
#include "map/map.h"

namespace {

// These values are what OnToolSelected receives as its tool number, so their order matters.
enum eTool { TOOL_DEMOLISH, TOOL_REPAIR, TOOL_UPGRADE, TOOL_SERVICE_UPGRADE, TOOL_ENERGY, TOOL_WATER, TOOL_GIFT };

constexpr int kShopType = 9;
constexpr int kGarageType = 11;
constexpr int kPowerType = 17;
constexpr int kHouseType = 1;
// The three answers of OnMapEvent; kPlaceKept is the one given when no lesson steps in.
constexpr int kPlaceLittered = 0;
constexpr int kPlaceClean = 1;
constexpr int kPlaceKept = 2;
constexpr int kLitteredPlace = TUTORIAL_PLACE_LITTERED;
constexpr int kWaterPlace = TUTORIAL_PLACE_79;
constexpr int kInfoShift = 50;

} // namespace

void cTutorial::OnLevelStart()
{
    // While this delay runs, OnClick swallows every click as long as the tutorial is on.
    if (mLevel == 0)
        StartDelay(mMission == 2 ? 3000 : 1000);
    if (IsOn() && mLevel == 2 && mMission == 1 && !GetShownFlag(42))
        AddAction(new cTutorialGiftAction(this, mGame));
}

void cTutorial::OnBuildingsTabOpened()
{
    // The locks follow only if the step was really shown; otherwise the tabs would be locked with
    // no step on screen to explain it. The other hooks that test ShowNext or ShowStep keep the
    // same rule.
    if (mStepShown && mStep == 1 && ShowNext(2))
        SetTabLocks(true, true, true);
}

void cTutorial::OnHousesTabOpened()
{
    if (mStepShown && mStep == 8 && ShowNext(9))
        SetTabLocks(true, true, true);
}

void cTutorial::OnServicesTabOpened()
{
    if (!mStepShown)
        return;
    // The two arrays pair up by index: step 39 at index 1 moves on to step 40. An entry added to
    // one needs its partner in the other, and the loop bound raised.
    const int from[] = {34, 39, 43, 66};
    const int to[] = {35, 40, 44, 67};
    for (int i = 0; i < 4; ++i)
        if (mStep == from[i]) {
            ShowNext(to[i]);
            return;
        }
}

void cTutorial::OnBuildingBought(int count)
{
    // With no step on screen, a purchase matters only as the third one of level 1 mission 0, which
    // opens the demolition lesson.
    if (!mStepShown) {
        if (mLevel == 1 && mMission == 0 && count == 3)
            ShowStep(30);
        return;
    }
    switch (mStep) {
    case 0:
        // True locks a tab. The third flag is the buildings tab, which step 1 waits for in
        // OnBuildingsTabOpened; the second is the houses tab, left open for step 8 below.
        if (ShowNext(1))
            SetTabLocks(true, true, false);
        break;
    // A click also moves step 71 on to 7, so the purchase may find either step showing.
    case 71:
        ShowNext(7);
        break;
    case 7:
        if (ShowNext(8))
            SetTabLocks(true, false, true);
        break;
    default:
        break;
    }
}

bool cTutorial::OnBuildingDrag(int type)
{
    if (mStepShown && mStep == 2) {
        // False turns the drag down: step 2 accepts only the power type and step 9 only the house
        // type. A matching type returns true even if the next step could not be shown.
        if (type != kPowerType)
            return false;
        if (ShowNext(3))
            SetTabLocks(false, false, false);
    } else if (mStepShown && mStep == 9) {
        if (type != kHouseType)
            return false;
        ShowNext(10);
    }
    return true;
}

void cTutorial::OnBuildingsBuilt(int count)
{
    if (mLevel == 0 && mMission == 0 && count == 1)
        ShowStep(4);
    else if (mLevel == 0 && mMission == 1 && count == 1) {
        // The house lesson is over: neither the tabs nor the resource panel stay locked.
        SetTabLocks(false, false, false);
        SetGroupLocks(false, false);
    }
}

void cTutorial::OnClientCarArrive(int count)
{
    if (mLevel == 0 && mMission == 2 && count == 0)
        ShowStep(19);
    if (!IsOn())
        return;
    // The pending flag is raised before the action is added, so further cars arriving before step
    // 38 shows do not queue a second action. The block for step 65 works the same way.
    if (mLevel == 2 && mMission == 0 && !GetShownFlag(38) && !mPending[TUTORIAL_PENDING_ASK_UPGRADE]) {
        mPending[TUTORIAL_PENDING_ASK_UPGRADE] = true;
        AddAction(new cTutorialClientAskUpgradeAction(this, mGame));
    }
    if (mLevel == 4 && mMission == 2 && !GetShownFlag(65) && !mPending[TUTORIAL_PENDING_POWER_UPGRADE]) {
        mPending[TUTORIAL_PENDING_POWER_UPGRADE] = true;
        AddAction(new cTutorialClientPowerUpgradeAction(this, mGame));
    }
}

void cTutorial::OnClientRent(int count)
{
    if (mStepShown && mStep == 18)
        HideStep();
    if (mLevel == 0 && mMission == 2 && count == 1)
        ShowStep(29);
}

void cTutorial::OnHeartsBarFull()
{
    if (mLevel == 0 && mMission == 2)
        ShowStep(74);
}

void cTutorial::OnItemPlaced()
{
    // Step 13 moves on even when hidden, while step 14 has to be on screen.
    if (mStep == 13 || (mStepShown && mStep == 14))
        ShowNext(15);
    else if (mStepShown && mStep == 80)
        HideStep();
}

bool cTutorial::OnFurniturePreview(const sPoint& point)
{
    // The count must reach 2, which is level 0 mission 2, and step 75 must have been shown, before
    // the preview hint may appear.
    if (!IsOn() || mLevel * 3 + mMission < 2 || !GetShownFlag(75))
        return false;
    return ShowStep(80, point);
}

void cTutorial::OnShopItemPicked(int furniture)
{
    // IsActionAllowed lets only furniture 7 through while step 12 shows, and only 1 or 11 while
    // step 17 shows, so these tests meet the item the lesson asked for.
    if (mStep == 12 && furniture == 7)
        ShowNext(13);
    else if (mStep == 17 && furniture != 0)
        HideStep();
    else if (mStep == 55)
        ShowNext(56);
}

void cTutorial::OnShopOpened()
{
    // Step 49 may still be up from OnUniqueBuilding, so whatever shows is hidden before step 50
    // takes its place.
    if (!GetShownFlag(50) && mLevel == 2 && mMission == 2) {
        HideStep();
        ShowStep(50);
    }
}

void cTutorial::OnInterfaceButton(int count)
{
    if (mLevel != 0 || mMission != 2)
        return;
    if (count == 0)
        ShowStep(69);
    else if (count == 1)
        ShowStep(75);
}

void cTutorial::OnTimeBar()
{
    if (IsOn() && !GetShownFlag(37) && !mStepShown)
        ShowStep(37);
}

// Step 19 asks for the first rent, which comes only with the map running: a click hides it, and
// the first payment after it still brings step 20.
void cTutorial::OnTakePayment()
{
    const bool lesson = mLevel == 0 && mMission == 2 && GetShownFlag(19) && !GetShownFlag(20);
    // If some other step is on screen the payment is ignored, so that step is not replaced by step
    // 20.
    const bool asked = mStepShown ? mStep == 19 : lesson;
    if (!asked || !ShowNext(20))
        return;
    // Only the houses tab stays open, and the panel is then switched to it.
    SetTabLocks(true, false, true);
    SwitchTab(TAB_HOUSES);
}

void cTutorial::OnAdvancedUpgrade(int resource)
{
    if (!IsOn() || mLevel != 0 || mMission != 2)
        return;
    // Resource 0 only starts a delay and raises a pending flag, locking group 0 meanwhile;
    // resource 1 shows its step at once and lifts the tab and group locks.
    if (resource == 0 && !GetShownFlag(27)) {
        StartDelay(2000);
        mPending[TUTORIAL_PENDING_25] = true;
        SetGroupLock(0, true);
    } else if (resource == 1 && !GetShownFlag(28)) {
        ShowStep(28);
        SetTabLocks(false, false, false);
        SetGroupLocks(false, false);
    }
}

void cTutorial::OnClientEvent(const cMapTargets* targets, cBuilding* building, const sPoint&)
{
    // With no house upgrade goal the goals count as met: the step that praises one waits for a level
    // that has one, or it would take the place of the asked upgrade's lesson.
    if (targets && targets->HasHouseUpgradeGoal() && targets->AreUpgradeGoalsMet()) {
        if (IsOn() && !GetShownFlag(78))
            ShowStep(78);
    } else if (IsOn() && !GetShownFlag(47) && mLevel == 2 && mMission == 1 && building && building == mTarget) {
        // This is reached only while the upgrade goals are absent or unmet. Once they are met the
        // first branch takes the event, even if step 78 was shown before.
        ShowStep(47);
    }
}

int cTutorial::OnMapEvent(int place, int groundType)
{
    // With the tutorial off, the map event is left as it is.
    if (!IsOn())
        return kPlaceKept;
    const int uniqueGround = getBuildingGroundType(kGarageType);
    if (mLevel == 0 && mMission == 2 && !GetShownFlag(79) && place == kWaterPlace) {
        StartDelay(1000);
        mPending[TUTORIAL_PENDING_79] = true;
    } else if (mLevel == 1 && mMission == 0 && !GetShownFlag(30)) {
        // The place is tested before the ground, so the littered place stays littered even when
        // its ground is the garage type's.
        if (place == kLitteredPlace)
            return kPlaceLittered;
        if (groundType == uniqueGround)
            return kPlaceClean;
    } else if (mLevel == 1 && mMission == 2 && !GetShownFlag(72) && groundType == uniqueGround) {
        StartDelay(1000);
        mPending[TUTORIAL_PENDING_72] = true;
    }
    return kPlaceKept;
}

void cTutorial::OnToolSelected(int tool)
{
    // A click hides step 65, yet the lesson goes on: mAwaitedStep still names it, so choosing the
    // energy tool leads to step 68 without a step on screen.
    if (tool == TOOL_ENERGY && !mStepShown && mAwaitedStep == 65) {
        ShowNext(68);
        return;
    }
    if (!mStepShown)
        return;
    if (tool == TOOL_DEMOLISH && mStep == 31) {
        ShowNext(32);
        SetTabLocks(false, false, false);
    } else if (tool == TOOL_REPAIR && mStep == 35) {
        ShowNext(36);
    } else if (tool == TOOL_UPGRADE && mStep == 40) {
        ShowNext(41);
        SetTabLocks(false, false, false);
    } else if (tool == TOOL_SERVICE_UPGRADE && mStep == 61) {
        ShowNext(62);
    } else if (tool == TOOL_ENERGY && (mStep == 67 || mStep == 65)) {
        // The player may choose the tool straight from step 65, skipping the tab step 67. The gift
        // branch allows the same jump from 42 to 45.
        ShowNext(68);
    } else if (tool == TOOL_GIFT && (mStep == 44 || mStep == 42)) {
        ShowNext(45);
        SetTabLocks(false, false, false);
    }
}

void cTutorial::OnUpgradeInfo(const cBuilding* building)
{
    if (mStep != 62 || building != mTarget || !mGame || !mGame->mServiceUpgradeInfo)
        return;
    const UIWnd* money = mGame->mServiceUpgradeInfo->FindChild("MoneyNum");
    // The step is placed 50 pixels right of the money figure's position; if the window has no such
    // child, it is still shown, at a default point.
    const sPoint at = money ? sPoint{money->mX + kInfoShift, money->mY} : sPoint{};
    ShowNext(63, at);
}

void cTutorial::OnOrderGift()
{
    if (mStep != 45)
        return;
    ShowNext(46);
    ClearAllLocks();
    ClearTargetHold();
    // Step 46 thanks to a click goes away on its own; the client's departure, which leads to step
    // 48, is left to a timed action.
    if (IsOn() && !GetShownFlag(48) && mLevel == 2 && mMission == 1)
        AddAction(new cTutorialClientLeaveAction(this, mGame));
}

void cTutorial::OnOrderUpgrade(const cBuilding* building)
{
    // Step 38 can be hidden by a click before the order comes, so the awaited step is asked as
    // well as the current one.
    if (mStep == 41 || AwaitedStep() == 38) {
        HideStep();
        mAwaitedStep = TUTORIAL_NO_STEP;
        ClearAllLocks();
    } else if (IsOn() && mStep == 68 && building == mTarget) {
        HideStep();
        ClearTabAndToolLocks();
        mTarget = nullptr;
    }
}

// The repair asked for is ordered: the step that asked for it closes with its locks.
void cTutorial::OnOrderRepair(const cBuilding* building)
{
    // The target test covers all three cases: repairing another building leaves the step, its
    // locks and the awaited step alone.
    if ((mStep == 36 || mStep == 35 || AwaitedStep() == 33) && building == mTarget) {
        HideStep();
        mAwaitedStep = TUTORIAL_NO_STEP;
        ClearAllLocks();
    }
}

void cTutorial::OnBuildingButton(const cBuilding* building)
{
    if (building != mTarget)
        return;
    // A click leaves steps 59 and 42 in place, so the current step is enough here, unlike in
    // OnBuildingButtonB.
    if (mStep == 59)
        ShowNext(61);
    else if (mStep == 42)
        ShowNext(44);
}

void cTutorial::OnBuildingButtonB(const cBuilding* building)
{
    if (building != mTarget)
        return;
    // Clicks hide steps 33, 38 and 65, so the awaited step is used to let the building's button
    // carry the lesson on afterwards.
    const int step = AwaitedStep();
    if (step == 33)
        ShowNext(35);
    else if (step == 38)
        ShowNext(40);
    else if (step == 65)
        ShowNext(67);
}

void cTutorial::OnUniqueBuilding(cBuilding* building, const sPoint& point)
{
    if (!building)
        return;
    const int type = building->mType;
    // At most one lesson starts per call. A garage leads to the repair lesson in level 1 mission 2
    // and to the upgrade lesson from level 3 on, the latter only with no step showing; the shop
    // lesson does not ask IsOn.
    if (IsOn() && !GetShownFlag(33) && mLevel == 1 && mMission == 2 && type == kGarageType) {
        AddAction(new cTutorialBrokenBuildingAction(this, mGame));
    } else if (!GetShownFlag(49) && mLevel == 2 && mMission == 2 && type == kShopType) {
        ShowStep(49);
        SetTarget(building, point);
    } else if (IsOn() && !mStepShown && !GetShownFlag(59) && mLevel >= 3 && type == kGarageType) {
        AddAction(new cTutorialGarageUpgradeAction(this, mGame, building, point));
    }
}

// ---- The steps the timed actions start ----

void cTutorial::ScheduleTarget(cBuilding* building, const sPoint& point)
{
    StartDelay(10);
    SetTarget(building, point);
}

void cTutorial::ShowGiftStep(cBuilding* building)
{
    // Without a building, game or map the step is still tried, at a default point. The target is
    // set before ShowStep and stays set if the step is refused.
    const sPoint at = building && mGame && mGame->mMap ? mGame->mMap->GetBuildingScreenPos(building) : sPoint{};
    SetTarget(building, at);
    if (!ShowStep(42, at))
        return;
    SetTabLocks(false, true, true);
    // The seven flags do not run in eTool order. The first, open here, belongs to the gift tool
    // that step 42 waits for, though TOOL_GIFT is 6; the garage step opens the second for the
    // service upgrade, and the asked upgrade opens the third.
    SetToolLocks(false, true, true, true, true, true, true);
    SetGroupLocks(true, true);
}

void cTutorial::ShowGarageStep(cBuilding* building, const sPoint& point)
{
    SetTarget(building, point);
    if (ShowStep(59, point))
        SetToolLocks(true, false, true, true, true, true, true);
}

void cTutorial::ShowAskUpgradeStep(cBuilding* building)
{
    const sPoint at = building && mGame && mGame->mMap ? mGame->mMap->GetBuildingScreenPos(building) : sPoint{};
    SetTarget(building, at);
    if (ShowStep(38, at))
        SetToolLocks(true, true, false, true, true, true, true);
}

void cTutorial::ShowPowerUpgradeStep(cBuilding* building)
{
    const sPoint at = building && mGame && mGame->mMap ? mGame->mMap->GetBuildingScreenPos(building) : sPoint{};
    SetTarget(building, at);
    if (ShowStep(65, at))
        SetToolLocks(true, true, true, false, false, true, true);
}
