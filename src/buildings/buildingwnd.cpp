/*
 * Turns what happens to a plot into the state, timers and service pieces that its window shows.
 * The setters mostly store a state and start or reset value timers; the drawing and query code
 * reads those values later. Service pieces live in a separate holder that is made once the type is
 * known and has a service script, and until then the calls for showing or hiding pieces do
 * nothing. A queued service first shows its upgrade pieces for the length of the work, and
 * installing it swaps them for the final ones. Each scale pulse is a pair of timers, a rising half
 * read first and a falling half read once the rising one has stopped.
 */
#include "buildings/buildingwnd.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingservices.h"
#include "engine/core/report.h"

namespace {

constexpr int WAREHOUSE_TYPE = 10;
constexpr int WAREHOUSE_BOTTOM_SHIFT = 40;

} // namespace

bool cBuildingWnd::mIsPaused = false;
int cBuildingWnd::mSelectedServiceGfx = 0;

cBuildingWnd::cBuildingWnd() : cBuildingWnd(sPoint{}, sPoint{}) {}

cBuildingWnd::cBuildingWnd(const sPoint& faceDelta, const sPoint& forSaleDelta)
    : mFaceDelta(faceDelta), mForSaleDelta(forSaleDelta)
{
    // The sign forwards its drawing to the window through this pointer and draws nothing without
    // it.
    mGroundSign.mWnd = this;
    mSupplyFade.Init(0, 255.0f, 255.0f, false);
    // A plot's board shows at full alpha until a fade changes it.
    mSignAlpha.Init(0, 255.0f, 255.0f, false);
}

cBuildingWnd::~cBuildingWnd()
{
    DeleteChildren();
    delete mServicesGfx;
}

const char* cBuildingWnd::ServiceScript() const
{
    // An unknown type or a missing script gives an empty string, so callers test the first
    // character and need no null check.
    if (!isBuildingDBG(mType))
        return "";
    const char* script = getBuildingServiceScript(mType);
    return script ? script : "";
}

void cBuildingWnd::CreateServicesGfx()
{
    // A second call keeps the existing holder and the pieces in it.
    if (mServicesGfx || ServiceScript()[0] == '\0')
        return;
    mServicesGfx = new cBuildingServicesGfx;
    // Pieces are placed from the plot's map point: a window at (100, 200) with a map delta of (30,
    // 40) gives the origin (130, 240).
    mServicesGfx->SetOrigin(sPoint{mPos.x + mMapDelta.x, mPos.y + mMapDelta.y});
}

void cBuildingWnd::PlanBuild(int type)
{
    ASSERT(isBuildingDBG( type ));
    // Set before the holder is made, because ServiceScript looks the script up by this type.
    mType = type;
    mState = WND_STATE_PLANNED;
    // The other types write 0, so a shift left from an earlier plan does not stay.
    mBottom.mShiftY = type == WAREHOUSE_TYPE ? WAREHOUSE_BOTTOM_SHIFT : 0;
    // A plot made before its type is known gets its pieces' holder now.
    CreateServicesGfx();
}

void cBuildingWnd::StartBuildBar(int time)
{
    mState = WND_STATE_CONSTRUCTION;
    mBuildBar.Set(time, 0.0f, 1.0f, false);
}

void cBuildingWnd::SetNormal()
{
    mState = WND_STATE_NORMAL;
    mBuildBar.Init(0, 0.0f, 1.0f, false);
    mCleaning.Init(0, 0.0f, 1.0f, false);
    SetWorkIcon(WORK_ICON_DONE);
}

void cBuildingWnd::SetRepair()
{
    mState = WND_STATE_REPAIR;
}

void cBuildingWnd::StartCleaningAnim(int time)
{
    // Only a littered plot shows its cleaning.
    if (mBuilding && mBuilding->mIsGarbage)
        mCleaning.Set(time, 0.0f, 1.0f, false);
    SetPulse(false);
    SetWorkIcon(WORK_ICON_CLEAN);
}

void cBuildingWnd::ResetToGround()
{
    for (int service : {6, 4, 5})
        HideService(service);
    CreateAnimArray(0, nullptr);
    mState = WND_STATE_GROUND;
    SetPulse(true);
}

void cBuildingWnd::SetWorkIcon(int icon)
{
    mWorkIcon = icon;
    mWorkIconScaleUp.Set(PULSE_TIME, 1.0f, PULSE_SCALE, false);
    mWorkIconScaleDown.Init(PULSE_TIME, PULSE_SCALE, 1.0f, false);
}

void cBuildingWnd::RefreshButtons()
{
    // Planned, ground and normal windows all turn to work here; only construction and repair keep
    // their state, and their icons need no building.
    if (mState != WND_STATE_CONSTRUCTION && mState != WND_STATE_REPAIR)
        mState = WND_STATE_WORK;
    if (mState == WND_STATE_CONSTRUCTION)
        return SetWorkIcon(WORK_ICON_BUILD);
    if (mState == WND_STATE_REPAIR)
        return SetWorkIcon(WORK_ICON_REPAIR);
    if (!mBuilding)
        return;
    const int type = mBuilding->GetType();
    // The first match wins, so a plain upgrade hides the other kinds of work. If nothing matches,
    // the icon stays as it was.
    if (mBuilding->IsUpgradingPlain())
        SetWorkIcon(type == 17 ? WORK_ICON_POWER : type == 18 ? WORK_ICON_WATER : WORK_ICON_UPGRADE);
    else if (mBuilding->IsUpgradingPower())
        SetWorkIcon(WORK_ICON_POWER);
    else if (mBuilding->IsUpgradingWater())
        SetWorkIcon(WORK_ICON_WATER);
    else if (mBuilding->GetState() == BUILDING_STATE_WORKING)
        SetWorkIcon(WORK_ICON_SERVICE);
}

void cBuildingWnd::ShowQueuedService(int service, int time)
{
    ASSERT(isServiceDBG( service ));
    if (service == SERVICE_BUILD)
        return StartBuildBar(time);
    if (service == SERVICE_REPAIR)
        return SetRepair();
    if (!mServicesGfx || !isServiceDBG(service))
        return;
    // The service's pieces grow in anew over the work.
    mServicesGfx->RemoveService(service);
    mServicesGfx->AddService(service, ServiceScript(), true, time, false);
}

void cBuildingWnd::InstallServiceGfx(int service, bool noHighlight)
{
    ASSERT(isServiceDBG( service ));
    if (service == SERVICE_BUILD || !mServicesGfx || !isServiceDBG(service))
        return;
    // The installed pieces take the place of those of the work.
    mServicesGfx->RemoveService(service);
    mServicesGfx->AddService(service, ServiceScript(), false, 0, !noHighlight);
}

void cBuildingWnd::HideService(int service)
{
    if (mServicesGfx && isServiceDBG(service))
        mServicesGfx->RemoveService(service);
}

void cBuildingWnd::RemoveServiceIcons(bool all)
{
    if (!mServicesGfx)
        return;
    for (int service = 1; service < SERVICE_MAX; ++service)
        if (all || !isServiceUpgrade(service))
            mServicesGfx->RemoveService(service);
}

void cBuildingWnd::SetPulse(bool on)
{
    mIsPulse = on;
    if (on) {
        mPulseUp.Set(PULSE_TIME, 1.0f, PULSE_SCALE, false);
        mPulseDown.Init(PULSE_TIME, PULSE_SCALE, 1.0f, false);
    } else {
        mPulseUp.mIsStopped = true;
        mPulseDown.mIsStopped = true;
    }
}

void cBuildingWnd::ShowSign(bool show, bool fade)
{
    mIsSignShown = show;
    mIsSignOff = !show && fade;
    if (show) {
        // The fade starts from 0 even when the sign is already showing.
        mSignAlpha.Set(SIGN_FADE_TIME, 0.0f, 255.0f, false);
        mSignScaleUp.Set(SIGN_SCALE_TIME, 1.0f, PULSE_SCALE, false);
        mSignScaleDown.Init(SIGN_SCALE_TIME, PULSE_SCALE, 1.0f, false);
    } else if (fade) {
        mSignAlpha.Set(SIGN_FADE_TIME, 255.0f, 0.0f, false);
    } else {
        mSignAlpha.Init(0, 0.0f, 0.0f, false);
    }
}

void cBuildingWnd::SetHover(bool on)
{
    mIsHover[0] = on;
    mIsHover[1] = on;
}

void cBuildingWnd::StartRentCircle(int period)
{
    mRentCircle.Set(period, 0.0f, 1.0f, false);
    mIsRentPulseDone = false;
}

void cBuildingWnd::StopRentCircle()
{
    mRentCircle.Init(0, 0.0f, 1.0f, false);
    mRentCircle.mIsStopped = true;
    mIsRentPulseDone = false;
    // A pulse under way ends with its second money effect.
    if (mIsRentPulse && mBuilding)
        mBuilding->postMoneyFullFxEvent();
    // Cleared after the test above, so a second call posts no further money effect.
    mIsRentPulse = false;
}
