/*
 * Runs timed lessons: a countdown ends, a subclass's attempt looks through the placed clients, the
 * broken queue or one given building for a fit subject, changes the game state and hands over to
 * cTutorial. The base class owns the timing and the subclasses supply only the attempt and, if
 * they need it, a shorter retry period. An attempt does its checks before it changes anything, so
 * a failed one can be repeated later. Suitability is partly decided by cTutorial's own queries,
 * which are defined here beside the actions that use them.
 */
#include "level/tutorial_actions.h"

#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "engine/core/report.h"
#include "gui/hud/giftinfo.h"
#include "level/game.h"
#include "level/tutorial.h"
#include "map/map.h"
#include "map/mapsmanager.h"
#include "tables/balance.h"
#include "tables/servicesmanager.h"

namespace {

// Balance section from which every action's constructor reads its time-out.
constexpr const char* kSection = "tutorial";
constexpr int kLeaveStep = 48;
constexpr int kLeaveCandidatesMax = 9;
constexpr int kLeaveHeartsMs = 100;
constexpr int kGarageType = 11;
// The kind of map event during which an upgrade may be asked without the money for it.
constexpr int kHiddenPlaceKind = 41;

int serviceCost(const cBuilding* building, int service)
{
    return GetServiceManager().GetServiceCost(building->mType, service).mCost;
}

// The cars the lesson's order needs are there.
bool carsAllow(const cGame* game)
{
    return game->HasFreeCars();
}

// The building is busy with something the player must see first.
bool isMarked(const cBuilding* building)
{
    return building->mIsRentReady != 0;
}

// A settled client with nothing asked or waiting.
bool isClientFree(const cClient* client)
{
    // Both the pending and the current wish must be empty because the actions that use this test
    // go on to place a wish of their own with AskWish.
    return client->mPendingWish == WISH_NONE && !client->mMustLeave && client->mWish == WISH_NONE &&
           client->GetState() == CLIENT_STATE_LIVING;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// cTutorial's queries for the actions

bool cTutorial::CanClientLeave(const cBuilding* building) const
{
    // Null is accepted so that callers can pass client->GetBuilding() without checking it first.
    if (!building)
        return false;
    const cClient* client = building->mClientOwner;
    // The owner recorded in the building is tested, not the client the caller is looping over. A
    // building with no owner therefore fails, as does one waiting for a car, a departure or a
    // repair.
    return client && !building->mIsClientWaitCar && !building->mIsWaitForClientLeave &&
           building->GetState() == BUILDING_STATE_NORMAL && !isMarked(building) && !building->mIsRepairPlanned &&
           !building->mIsPulse && !building->NeedsRepair() && !building->mIsClientAsking &&
           !building->HasResourceWish() && building->HasResources() && client->GetState() != CLIENT_STATE_RELEASED;
}

sPoint cTutorial::GetBuildingScreenPoint(const cClient* client) const
{
    // Returns (0, 0) when the client, its building, the game or the map is missing.
    if (!client || !client->GetBuilding() || !mGame || !mGame->mMap)
        return {};
    return mGame->mMap->GetBuildingScreenPos(client->GetBuilding());
}

// ---------------------------------------------------------------------------------------------
// The timed base

cTutorialAction::cTutorialAction(cTutorial* tutorial, cGame* game, int timeout) : mTutorial(tutorial), mGame(game)
{
    mTimer.Start(timeout, false);
}

// Returns 1 once, on the attempt that succeeds. A null tutorial or game counts as a failed
// attempt, so Try() may use both without checking. With the default period of 3000, an attempt
// that fails is repeated 3000 later, with no limit on the number of retries.
int cTutorialAction::Update(int dt)
{
    if (mTimer.mIsStopped || !mTimer.Update(dt))
        return 0;
    if (mTutorial && mGame && Try()) {
        // Once stopped, the test at the top returns 0, so the lesson can't be staged twice if the
        // action is updated again before it is deleted.
        mTimer.mIsStopped = true;
        return 1;
    }
    mTimer.Start(RetryPeriod(), false);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Gift

cTutorialGiftAction::cTutorialGiftAction(cTutorial* tutorial, cGame* game)
    : cTutorialAction(tutorial, game, GetBalanceInt(kSection, "clientGiftTimeOut"))
{
    // The cost is read once and stays fixed for the action's life. Without a game it stays 0,
    // which has no effect because Update() then never calls Try().
    if (game)
        mGiftCost = getMissionGiftCost(unsigned(game->GetLevel()), unsigned(game->GetMission()));
}

bool cTutorialGiftAction::Try()
{
    if (!mGame->mClients)
        return false;
    for (cClient* client : mGame->mClients->GetPlacedClients()) {
        cBuilding* building = client->GetBuilding();
        // Only buildings of plain level 0 or 1 qualify.
        if (!mTutorial->CanClientLeave(building) || cGame::GetPlainLevel(building) > 1)
            continue;
        // Money and map state don't depend on the client, so looking at the next one would not
        // help; the whole attempt is given up until the retry.
        if (mGame->GetMoney() < mGiftCost || !mGame->IsMapActive())
            return false;
        mTutorial->ShowGiftStep(building);
        client->SetHeld(true);
        mGame->ShowBuildingTip(building, true);
        mGame->mIsTutorialLevel = true;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Client leave

cTutorialClientLeaveAction::cTutorialClientLeaveAction(cTutorial* tutorial, cGame* game)
    : cTutorialAction(tutorial, game, GetBalanceInt(kSection, "clientLeaveTimeOut"))
{
}

bool cTutorialClientLeaveAction::Try()
{
    if (!mGame->IsMapActive() || mTutorial->IsStepShown() || !mGame->mClients)
        return false;
    cClient* found[kLeaveCandidatesMax] = {};
    int count = 0;
    for (cClient* client : mGame->mClients->GetPlacedClients()) {
        if (!mTutorial->CanClientLeave(client->GetBuilding()))
            continue;
        // The test comes before the write, so index 9 is never touched: a tenth fit client is
        // reported and the search ends with the nine already found.
        if (count == kLeaveCandidatesMax) {
            ASSERT(!"ARRAY OUT OF BOUNDS!");
            break;
        }
        found[count++] = client;
    }
    // A lone fit client is never chosen. This also guarantees that found[0] is valid below.
    if (count < 2)
        return false;
    // The least patient goes.
    cClient* chosen = found[0];
    // The comparison is strict, so the earlier client wins a tie. Hearts of 0.8, 0.3 and 0.3 take
    // lowest from 1.0 to 0.8 to 0.3 and choose the second client. If none is below 1.0, found[0]
    // stays chosen.
    float lowest = 1.0f;
    for (int i = 0; i < count; ++i)
        if (found[i]->mHearts.mValue < lowest) {
            lowest = found[i]->mHearts.mValue;
            chosen = found[i];
        }
    cBuilding* building = chosen->GetBuilding();
    // The screen point goes to the target, while ShowStep gets none, so the step's own section
    // places the window.
    mTutorial->SetTarget(building, mTutorial->GetBuildingScreenPoint(chosen));
    mTutorial->ShowStep(kLeaveStep);
    chosen->mHearts.Set(kLeaveHeartsMs, 0.0f, 0.0f, false);
    chosen->SetHeld(true);
    // This reads mIsTutorialLevel and so must run before the flag is raised below; afterwards the
    // gift info would never be hidden.
    if (mTutorial->AllowBuildingTip(building) && !mGame->mIsTutorialLevel && mGame->mGiftInfo)
        mGame->mGiftInfo->mIsShown = 0;
    mGame->ShowBuildingTip(building, true);
    mGame->mIsTutorialLevel = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Broken building

cTutorialBrokenBuildingAction::cTutorialBrokenBuildingAction(cTutorial* tutorial, cGame* game)
    : cTutorialAction(tutorial, game, GetBalanceInt(kSection, "afterGarageTimeout"))
{
}

bool cTutorialBrokenBuildingAction::Try()
{
    if (mTutorial->IsStepShown() || !carsAllow(mGame))
        return false;
    const cBuildingsBrokenQueue& queue = mGame->mBrokenQueue;
    for (int i = 0; i < queue.GetServiceCount(); ++i) {
        cBuilding* building = queue.GetAt(i);
        // Besides being idle and unmarked, the building must have no client, so the breakdown hits
        // no tenant.
        if (!building || building->GetState() != BUILDING_STATE_NORMAL || building->mIsPulse || isMarked(building) ||
            building->mIsRepairPlanned || building->mClientOwner || building->mIsClientAsking)
            continue;
        if (!mGame->IsMapActive())
            return false;
        // The loop is left right after this change, so the queue is not walked further should
        // breaking the building alter it. No step is shown here: the building and its point go to
        // ScheduleTarget.
        building->SetBroken(true);
        const sPoint point = mGame->mMap ? mGame->mMap->GetBuildingScreenPos(building) : sPoint{};
        mTutorial->ScheduleTarget(building, point);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Garage upgrade

cTutorialGarageUpgradeAction::cTutorialGarageUpgradeAction(cTutorial* tutorial, cGame* game, cBuilding* building,
                                                           sPoint point)
    : cTutorialAction(tutorial, game, GetBalanceInt(kSection, "garageUpgradeTimeOut")), mBuilding(building),
      mPoint(point)
{
}

// The building pointer is kept from construction and read at each attempt, so the building must
// live as long as the action. The point is also the one given then and isn't recomputed.
bool cTutorialGarageUpgradeAction::Try()
{
    if (!mBuilding || !mGame->IsMapActive() || !carsAllow(mGame))
        return false;
    // Work in progress or missing resources only delay the lesson, as the attempt repeats every
    // 1000.
    if (isMarked(mBuilding) || mBuilding->GetState() == BUILDING_STATE_WORKING || !mBuilding->HasResources() ||
        mBuilding->GetType() != kGarageType)
        return false;
    mTutorial->ShowGarageStep(mBuilding, mPoint);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Ask upgrade

cTutorialClientAskUpgradeAction::cTutorialClientAskUpgradeAction(cTutorial* tutorial, cGame* game)
    : cTutorialAction(tutorial, game, GetBalanceInt(kSection, "clientUpgradeTimeOut"))
{
}

bool cTutorialClientAskUpgradeAction::Try()
{
    if (!mGame->mClients)
        return false;
    for (cClient* client : mGame->mClients->GetPlacedClients()) {
        cBuilding* building = client->GetBuilding();
        if (!building || !isClientFree(client) || building->GetType() == BUILDING_NONE || !building->CanClientAsk())
            continue;
        const int service = building->GetNextUpgradeLevel();
        if (service == SERVICE_NONE)
            continue;
        // During that kind of map event the price is waived.
        const bool affordable =
            serviceCost(building, service) <= mGame->GetMoney() || mGame->mMapEventKind == kHiddenPlaceKind;
        // The first client with an upgrade available decides the attempt. With 500 in hand, a
        // first upgrade costing 600 ends it even if the next client's costs 400.
        if (!carsAllow(mGame) || !affordable || !mGame->IsMapActive())
            return false;
        // The wish is placed after all other checks, and the step appears only if the client
        // accepted it.
        if (!client->AskWish(ASK_UPGRADE, ASK_UPGRADE, false))
            return false;
        mTutorial->ShowAskUpgradeStep(building);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Power upgrade

cTutorialClientPowerUpgradeAction::cTutorialClientPowerUpgradeAction(cTutorial* tutorial, cGame* game)
    : cTutorialAction(tutorial, game, GetBalanceInt(kSection, "clientPowerUpgradeTimeOut"))
{
}

bool cTutorialClientPowerUpgradeAction::Try()
{
    if (!mGame->IsMapActive() || !mGame->mClients)
        return false;
    for (cClient* client : mGame->mClients->GetPlacedClients()) {
        cBuilding* building = client->GetBuilding();
        // Only a power upgrade is looked for; a building with none left is skipped.
        if (!building || !isClientFree(client) || building->GetType() == BUILDING_NONE || !building->CanClientAsk() ||
            building->GetNextResourceUpgrade(RESOURCE_POWER) == SERVICE_NONE)
            continue;
        // CanUpgradeResource needs these outputs, but only its overall result is used here.
        bool moneyOk = false;
        bool resourceOk = false;
        bool carsOk = false;
        // Forced: the client has not asked yet; money, cars and both supplies are checked.
        if (!building->mClientOwner ||
            !mGame->CanUpgradeResource(building, RESOURCE_POWER, moneyOk, resourceOk, carsOk, true))
            return false;
        // The resource is the wish and ASK_RESOURCE its kind, whereas a plain upgrade passes
        // ASK_UPGRADE for both.
        if (!client->AskWish(RESOURCE_POWER, ASK_RESOURCE, false))
            return false;
        mTutorial->ShowPowerUpgradeStep(building);
        return true;
    }
    return false;
}
