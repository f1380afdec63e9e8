// The held tool or building over the map: which building it aims at, the pad sign that says
// whether the order can be given there, and the previews that go with it.

#include "level/game.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/report.h"
#include "gui/hud/giftinfo.h"
#include "gui/hud/hud.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "level/levelsounds.h"
#include "map/map.h"
#include "tables/servicesmanager.h"

namespace {

constexpr const char* kCatchSound = "object_catch";
// Given to ShowResourcePreview in place of a single resource when the service upgrade changes
// both.
constexpr int kBothResources = 2;

bool hasResourceWish(const cBuilding* building, int resource)
{
    return building->mClientOwner && building->mClientOwner->GetResource() == resource;
}

// These are the tools for which HoverTool shows a resource preview. ClearHover relies on the list
// to send the notice when such a tool loses its target, so a new tool with a preview belongs here
// too.
bool isPreviewTool(int tool)
{
    return tool == sCursorDrag::DRAG_SERVICE_UPGRADE || tool == sCursorDrag::DRAG_POWER ||
           tool == sCursorDrag::DRAG_WATER;
}

} // namespace

void cGame::OnMapHover(const sPoint& point)
{
    mDrag.mPos = point;
    mIsOverHud = mInterface && mInterface->IsOverHud(point);
    if (!mMap)
        return;
    // With the demolish tool an obstacle wins over a building under the same point, and the
    // building is not looked at.
    int obstacle = -1;
    if (mDrag.mDragType == sCursorDrag::DRAG_DEMOLISH && mMap->PickObstacle(point, &obstacle)) {
        HoverObstacle(point, obstacle);
        return;
    }
    // No obstacle is aimed at now, so the sign left by an earlier hover is taken away before a
    // building is picked.
    mMap->SetObstacleCursor(sPoint{}, false, false, 0);
    cBuilding* building = nullptr;
    const bool holds = PickToolTarget(point, building);
    if (holds && mDrag.mBuilding != 0)
        HoverBuildingDrag(building);
    else if (holds)
        HoverTool(building, point);
    else
        ClearHover(point);
    // Written last because HoverBuildingDrag still needs the value of the previous hover.
    mIsHoverHeld = holds;
}

// The obstacle takes over the demolish tool: its sign says whether a remover can still be sent.
void cGame::HoverObstacle(const sPoint& point, int obstacle)
{
    ClearHover(point);
    // OnMapHover returns right after this and skips its own update, so the flag has to be dropped
    // here.
    mIsHoverHeld = false;
    mMap->SetObstacleCursor(point, true, mMap->IsObstacleFree(obstacle), obstacle);
}

// The building may be set even when the answer is false, so it counts as a target only together
// with true.
bool cGame::PickToolTarget(const sPoint& point, cBuilding*& building)
{
    building = nullptr;
    if (!mMap->PickBuilding(point, &building, mDrag.IsKind1245()) || !building)
        return false;
    // A dragged building must pass the full CanBuild to find a target. Tools need only a building
    // of the right sort, and HoverTool then judges whether the order is allowed, so a refusal can
    // be shown as well.
    if (mDrag.mBuilding != 0) {
        const int type = mDrag.mBuilding;
        return CanBuild(type, building, getBuildingCost(type), IsTypeAvailable(type));
    }
    switch (mDrag.mDragType) {
    case sCursorDrag::DRAG_DEMOLISH: return true;
    // A repair already planned still shows, with the refusing pad.
    case sCursorDrag::DRAG_REPAIR: return building->mIsBroken != 0;
    case sCursorDrag::DRAG_UPGRADE: return building->mIsClientAsking != 0;
    case sCursorDrag::DRAG_GIFT: return building->IsClientSettled();
    case sCursorDrag::DRAG_SERVICE_UPGRADE: return isBuildingUnique(building->mType);
    case sCursorDrag::DRAG_POWER: return hasResourceWish(building, RESOURCE_POWER);
    case sCursorDrag::DRAG_WATER: return hasResourceWish(building, RESOURCE_WATER);
    default: return false;
    }
}

void cGame::HoverTool(cBuilding* building, const sPoint& point)
{
    // Taken before mToolTarget is overwritten, otherwise the gift branch could not tell a new
    // tenant from the one already aimed at.
    const bool newTarget = mToolTarget != building;
    // The previous building loses its highlight only if it still has a window.
    if (mToolTarget && mToolTarget != building && mToolTarget->mBuildingWnd)
        mToolTarget->SetHover(false);
    mToolTarget = building;
    const sPoint at = mMap->GetBuildingScreenPos(building);
    // The offset leads from the cursor to the building: a building at 300, 200 with the cursor at
    // 310, 190 gives -10, 10.
    mDrag.mMarkOffset = sPoint{at.x - point.x, at.y - point.y};

    const int tool = mDrag.mDragType;
    // These only receive the reasons that the checks report. The hover does not read them, since
    // the pad needs just the final answer.
    bool a = true;
    bool b = true;
    bool c = true;
    bool d = true;
    bool e = true;
    bool allowed = false;
    switch (tool) {
    case sCursorDrag::DRAG_DEMOLISH: allowed = CanDemolish(building, a); break;
    case sCursorDrag::DRAG_REPAIR: allowed = CanRepair(building); break;
    case sCursorDrag::DRAG_UPGRADE: allowed = CanUpgrade(building, a, b, false); break;
    case sCursorDrag::DRAG_GIFT: allowed = CanGift(building); break;
    case sCursorDrag::DRAG_SERVICE_UPGRADE: allowed = CanServiceUpgrade(building, a, b, c, d, e); break;
    case sCursorDrag::DRAG_POWER: allowed = CanUpgradeResource(building, RESOURCE_POWER, a, b, c, false); break;
    case sCursorDrag::DRAG_WATER: allowed = CanUpgradeResource(building, RESOURCE_WATER, a, b, c, false); break;
    default: break;
    }
    SetToolSign(tool, building, allowed, true);

    if (tool == sCursorDrag::DRAG_SERVICE_UPGRADE) {
        const int service = building->GetNextUpgradeLevel();
        // Without a next level there is no price or preview to show, and 0 must not be turned into
        // a rank.
        if (service != 0) {
            if (mServiceUpgradeInfo)
                mServiceUpgradeInfo->Show(getServiceCost(building->mType, service), at);
            mTutorial.OnUpgradeInfo(building);
            ShowResourcePreview(building, service - 9, kBothResources);
        }
    } else if (tool == sCursorDrag::DRAG_GIFT) {
        // each showing fades in again, so only a newly reached tenant is shown
        if (mGiftInfo && (newTarget || !mGiftInfo->mIsShown))
            mGiftInfo->Show(building, at);
    } else if (tool == sCursorDrag::DRAG_POWER || tool == sCursorDrag::DRAG_WATER) {
        const int resource = tool == sCursorDrag::DRAG_POWER ? RESOURCE_POWER : RESOURCE_WATER;
        // The preview is shown even when the order is refused, because it depends only on there
        // being a next service.
        const int service = building->GetNextResourceUpgrade(resource);
        if (service != 0)
            ShowResourcePreview(building, resource == RESOURCE_POWER ? service - 12 : service - 15, resource);
    }
}

// The dragged building sits on the plot.
void cGame::HoverBuildingDrag(cBuilding* building)
{
    if (mToolTarget && mToolTarget != building && mToolTarget->mBuildingWnd)
        mToolTarget->SetHover(false);
    mToolTarget = building;
    building->SetHover(true);
    // Snaps the drag to the plot, replacing the cursor position that OnMapHover has just stored.
    mDrag.mPos = mMap->GetBuildingScreenPos(building);
    // No check is needed here: PickToolTarget accepted the plot only after CanBuild had agreed.
    mDrag.mIsAllowed = true;
    // The flag still tells about the previous hover, so the sound comes once on catching a plot
    // and not on every move over it. Passing straight from one valid plot to the next stays silent
    // too.
    if (!mIsHoverHeld)
        PlayBuildingSound(building, kCatchSound);
}

void cGame::ClearHover(const sPoint& point)
{
    mDrag.mPos = point;
    mDrag.mMarkOffset = sPoint{};
    mDrag.mMarksMode = sCursorDrag::MARKS_NONE;
    mDrag.mIsAllowed = false;
    if (mMap)
        mMap->SelectBuilding(nullptr);
    if (mServiceUpgradeInfo)
        mServiceUpgradeInfo->mIsShown = 0;
    if (mGiftInfo)
        mGiftInfo->mIsShown = 0;
    // With no target to lose, the function ends here, so moving over empty ground does not send
    // the notice again and again.
    if (!mToolTarget)
        return;
    if (mToolTarget->mBuildingWnd)
        mToolTarget->SetHover(false);
    // Cleared before the notice goes out, so the old target is already gone when it is sent.
    mToolTarget = nullptr;
    if (isPreviewTool(mDrag.mDragType))
        SendToolDroppedNotice();
}
