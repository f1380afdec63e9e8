// What the tutorial lets the player and the clients do while its lessons run.

#include "level/tutorial.h"

#include "buildings/building.h"

namespace {

// The one type CanUseBuildingType lets through before step 0 has been shown.
constexpr int kFreeType = 10;
// Levels x 3 + mission below this are the guided ones.
constexpr int kGuidedMissions = 7;
// On the same count, level 4 mission 2 gives 14 and is still inside the limit.
constexpr int kResourceLessonMissions = 15;

bool isStepIn(int step, int first, int last) { return step >= first && step <= last; }

} // namespace

bool cTutorial::IsActionAllowed(int service, int furniture) const
{
    const bool noService = service == 0;
    if (mStepShown && mStep == 12 && !(furniture == 7 && noService))
        return false;
    if (mStepShown && mStep == 17 && !((furniture == 1 || furniture == 11) && noService))
        return false;
    if (mStepShown && isStepIn(mStep, 13, 16))
        return false;
    // The shop steps from here on block by number alone, whether or not the step is on screen.
    if (isStepIn(mStep, 49, 54))
        return false;
    // Step 55 lets through just the item that OnShopStepClick picked and stored in mShopButton.
    if (mStep == 55 && !(service == mShopButton.mService && furniture == mShopButton.mFurniture))
        return false;
    return true;
}

bool cTutorial::CanCancelDrag() const { return !(mStepShown && (mStep == 13 || mStep == 14)); }

bool cTutorial::CanExitPopUp() const
{
    // In level 0 mission 2 the pop-up stays open until step 18 has been shown, and after that
    // whenever a step is on screen.
    return !(mLevel == 0 && mMission == 2 && IsOn() && (!GetShownFlag(18) || mStepShown));
}

bool cTutorial::IsShopStep() const { return isStepIn(mStep, 49, 58); }

// Steps 3 and 10 are the ones OnBuildingDrag shows, so the building in hand can still be put down.
bool cTutorial::CanBuild() const { return !(IsOn() && mStepShown && mStep != 3 && mStep != 10); }

bool cTutorial::CanDemolish() const
{
    if (IsOn() && (mLevel == 0 || IsDelayRunning()))
        return false;
    // Step 32 follows the choice of the demolish tool, so it must leave demolishing open.
    return !(mStepShown && mStep != 32);
}

bool cTutorial::CanUseBuildingButton() const { return !(mStepShown && mStep != 11 && mStep != 77); }

// While the upgrade steps point at a building, only that one takes orders.
bool cTutorial::CanUseBuildingAt(const cBuilding* building) const
{
    const bool pointing = isStepIn(mStep, 38, 41) || isStepIn(mStep, 66, 68);
    return !(pointing && building != mTarget);
}

bool cTutorial::CanUseBuildingType(int type) const
{
    return !(mLevel == 0 && mMission == 0 && type != kFreeType && IsOn() && !GetShownFlag(0));
}

bool cTutorial::AllowBuildingTip(const cBuilding* building) const
{
    if (!IsOn())
        return true;
    // Level 2 mission 0 counts 6 and is refused here; level 2 mission 1 counts 7 and goes on to
    // the gift test.
    if (mLevel * 3 + mMission < kGuidedMissions)
        return false;
    const bool giftStepHere = mStep == 42 && mTarget == building;
    return !(mLevel == 2 && mMission == 1 && !GetShownFlag(42) && !giftStepHere);
}

bool cTutorial::IsAskResourceBlocked() const
{
    return IsOn() && !GetShownFlag(68) && mLevel * 3 + mMission < kResourceLessonMissions;
}

bool cTutorial::IsAskUpgradeBlocked() const
{
    // Outside level 2 mission 0, step 42 must have been shown as well as step 38 before clients
    // may ask.
    const bool giftLessonAhead = !(mLevel == 2 && mMission == 0) && !GetShownFlag(42);
    return IsOn() && (!GetShownFlag(38) || giftLessonAhead);
}

bool cTutorial::IsNoLeave() const { return IsOn() && mLevel * 3 + mMission < kGuidedMissions; }
