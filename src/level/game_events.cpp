// The level's observer: what it does with the events of the map, the clients, the HUD and the
// player. One table per event class, one row per handled kind; the level never consumes.

#include "level/game.h"

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/report.h"
#include "engine/snd/snd.h"
#include "engine/snd/sound.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "level/buildingpopup.h"
#include "level/flyingmessages.h"
#include "level/levelsounds.h"
#include "map/car.h"
#include "map/map.h"
#include "map/road.h"

namespace {

// Interface id 4 drops the held tool; nobody sends it, so it has no name.
constexpr int kInterfaceDrop = 4;
// Client kinds without a name in the client's own list.
constexpr int kClientResetOrderTimer = 5;
// What the tutorial answers about a place that appeared.
constexpr int kPlaceLittered = 0;
// Any answer other than these two leaves the place's litter flag as it was.
constexpr int kPlaceClean = 1;
// MARKET_EVENT_RESOURCES: which sum changed.
constexpr int kChangePower = 1;
constexpr int kChangeWater = 2;

// One row of a handler table. The handler is a plain function pointer, so the lambdas in the
// tables cannot capture anything and must reach all they need through the game and the event.
template <class tEvent>
struct sEventRow {
    int mKind;
    void (*mHandle)(cGame& game, tEvent& event);
};

// Searches the table from the top and runs the first row of that kind, so a second row with the
// same kind would never run. A kind without a row is ignored silently. The array size is deduced,
// so adding a row needs no other change.
template <class tEvent, size_t N>
void dispatch(const sEventRow<tEvent> (&rows)[N], cGame& game, tEvent& event, int kind)
{
    for (const sEventRow<tEvent>& row : rows)
        if (row.mKind == kind) {
            row.mHandle(game, event);
            return;
        }
}

// Map events: kind, then what the level does.
const sEventRow<cMapEvent> kMapRows[] = {
    {MAP_EVENT_BUILDING_SELECT,
     [](cGame& g, cMapEvent& e) { g.ShowBuildingTip(e.mBuilding, e.mBuilding && e.mBuilding->IsClientSettled()); }},
    {MAP_EVENT_BUILDING_UNSELECT, [](cGame& g, cMapEvent& e) { g.ShowBuildingTip(e.mBuilding, false); }},
    {MAP_EVENT_BUILDING_UPGRADED, [](cGame& g, cMapEvent& e) { g.OnBuildingUpgraded(e.mBuilding, e.mAction); }},
    {MAP_EVENT_BUILDING_ADVANCED_UPGRADED,
     [](cGame& g, cMapEvent& e) { g.OnAdvancedUpgrade(e.mBuilding, e.mService); }},
    {MAP_EVENT_BUILDING_BUTTON, [](cGame& g, cMapEvent& e) { g.OnBuildingButton(e.mArg != 0, e.mBuilding); }},
    {MAP_EVENT_OBSTACLE_BUTTON, [](cGame& g, cMapEvent& e) { g.OrderObstacleRemoval(e.mArg); }},
    {MAP_EVENT_BUILDING_BUILD, [](cGame& g, cMapEvent& e) { g.OnBuildingFinished(e.mBuilding, e.mArg == 1); }},
    {MAP_EVENT_BUILDING_BROKEN, [](cGame& g, cMapEvent& e) { g.OnBuildingBroken(e.mBuilding); }},
    {MAP_EVENT_BUILDING_REPAIRED, [](cGame& g, cMapEvent& e) { g.OnBuildingRepaired(e.mBuilding); }},
    {MAP_EVENT_BUILDING_DEMOLISHED, [](cGame& g, cMapEvent& e) { g.OnBuildingDemolished(e.mBuilding); }},
    {MAP_EVENT_SERVICE_CAR_ARRIVE,
     [](cGame& g, cMapEvent& e) { g.OnServiceCarArrive(e.mBuilding, e.mCar, e.mAction); }},
    {MAP_EVENT_DEMOLISH_CAR_ARRIVE, [](cGame& g, cMapEvent& e) { g.OnDemolishCarArrive(e.mBuilding, e.mArg); }},
    {MAP_EVENT_CLIENT_CAR_ARRIVE, [](cGame& g, cMapEvent& e) { g.OnClientCarArrive(e.mBuilding); }},
    {MAP_EVENT_CLIENT_CAR_LEAVE,
     [](cGame&, cMapEvent& e) {
         // The check's result guards the call: an event without a building is reported and then
         // dropped.
         if (ASSERT(e.mBuilding != 0))
             e.mBuilding->ReleaseClient();
     }},
    {MAP_EVENT_OBSTACLE_REMOVER_START, [](cGame& g, cMapEvent& e) { g.OnObstacleRemoverStart(e.mArg); }},
    {MAP_EVENT_CAR_BEEP, [](cGame& g, cMapEvent& e) { g.OnCarBeep(e.mCar); }},
    {MAP_EVENT_HIDDEN_PLACE_APPEAR, [](cGame& g, cMapEvent& e) { g.OnHiddenPlaceAppear(e.mBuilding, e.mArg == 1); }},
    {MAP_EVENT_RAIN_FINISHED, [](cGame& g, cMapEvent&) { g.mIdleManager.RestartIdlePeriod(); }},
};

// Client events: kind, then what the level does.
const sEventRow<cClientEvent> kClientRows[] = {
    {CLIENT_EVENT_RENT, [](cGame& g, cClientEvent& e) { g.OnClientRent(e.mBuilding, e.mClient); }},
    {CLIENT_EVENT_RELEASED, [](cGame& g, cClientEvent& e) { g.OnClientLeft(e.mBuilding); }},
    {CLIENT_EVENT_LEAVE_NOW, [](cGame& g, cClientEvent& e) { g.OnClientLeaveNow(e.mClient, e.mBuilding); }},
    {kClientResetOrderTimer, [](cGame& g, cClientEvent& e) { g.ResetOrderTimer(e.mBuilding); }},
    {CLIENT_EVENT_RENT_ASK, [](cGame& g, cClientEvent& e) { g.OnRentReady(e.mBuilding, e.mClient, e.mClientValue); }},
    {CLIENT_EVENT_RENT_WAIT_OVER, [](cGame& g, cClientEvent& e) { g.OnRentOfferOver(e.mBuilding); }},
    {CLIENT_EVENT_ASK_UPGRADE, [](cGame& g, cClientEvent& e) { g.OnUpgradeWish(e.mBuilding, true); }},
    {CLIENT_EVENT_UPGRADE_WISH_OVER, [](cGame& g, cClientEvent& e) { g.OnUpgradeWish(e.mBuilding, false); }},
    {CLIENT_EVENT_ASK_RESOURCE, [](cGame& g, cClientEvent& e) { g.OnResourceWish(e.mBuilding, e.mParam, true); }},
    {CLIENT_EVENT_RESOURCE_WISH_OVER,
     [](cGame& g, cClientEvent& e) { g.OnResourceWish(e.mBuilding, e.mParam, false); }},
};

// Interface events: id, then what the level does.
const sEventRow<cInterfaceEvent> kInterfaceRows[] = {
    {IE_BUILDING_TOOL_CANCEL,
     [](cGame& g, cInterfaceEvent& e) { g.CancelBuildingDrag(int(e.mPayload[IE_WORD_BUILDING])); }},
    {IE_BUILDING_TOOL_START,
     [](cGame& g, cInterfaceEvent& e) { g.StartBuildingDrag(int(e.mPayload[IE_WORD_BUILDING])); }},
    {kInterfaceDrop, [](cGame& g, cInterfaceEvent&) { g.DropTool(true); }},
    {IE_DEMOLISH_START, [](cGame& g, cInterfaceEvent&) { g.SelectTool(sCursorDrag::DRAG_DEMOLISH); }},
    {IE_DEMOLISH_CANCEL, [](cGame& g, cInterfaceEvent&) { g.CancelTool(sCursorDrag::DRAG_DEMOLISH); }},
    {IE_REPAIR_START, [](cGame& g, cInterfaceEvent&) { g.SelectTool(sCursorDrag::DRAG_REPAIR); }},
    {IE_REPAIR_CANCEL, [](cGame& g, cInterfaceEvent&) { g.CancelTool(sCursorDrag::DRAG_REPAIR); }},
    {IE_GIFT_START, [](cGame& g, cInterfaceEvent&) { g.SelectTool(sCursorDrag::DRAG_GIFT); }},
    {IE_GIFT_CANCEL, [](cGame& g, cInterfaceEvent&) { g.CancelTool(sCursorDrag::DRAG_GIFT); }},
    {IE_UPGRADE_START, [](cGame& g, cInterfaceEvent&) { g.SelectTool(sCursorDrag::DRAG_UPGRADE); }},
    {IE_UPGRADE_CANCEL, [](cGame& g, cInterfaceEvent&) { g.CancelTool(sCursorDrag::DRAG_UPGRADE); }},
    {IE_SERVICE_UPGRADE_START, [](cGame& g, cInterfaceEvent&) { g.SelectTool(sCursorDrag::DRAG_SERVICE_UPGRADE); }},
    {IE_SERVICE_UPGRADE_CANCEL,
     [](cGame& g, cInterfaceEvent&) { g.CancelTool(sCursorDrag::DRAG_SERVICE_UPGRADE); }},
    {IE_BUILDING_BUTTON_ENTER,
     [](cGame& g, cInterfaceEvent& e) { g.SendResourcePreview(int(e.mPayload[IE_WORD_BUILDING])); }},
    {IE_BUILDING_BUTTON_LEAVE, [](cGame& g, cInterfaceEvent&) { g.SendToolDroppedNotice(); }},
    {IE_RESOURCE_UPGRADE_ORDER,
     [](cGame& g, cInterfaceEvent& e) { g.UpgradeResourceBuilding(e.mParam, int(e.mPayload[IE_WORD_VALUE])); }},
    {IE_RESOURCE_TOOL_CANCEL,
     [](cGame& g, cInterfaceEvent& e) { g.CancelTool(getResourceDragType(e.mParam != 0)); }},
    {IE_RESOURCE_TOOL_START,
     [](cGame& g, cInterfaceEvent& e) { g.SelectTool(getResourceDragType(e.mParam != 0)); }},
    {IE_POPUP_FLY_IN_DONE, [](cGame& g, cInterfaceEvent&) { g.mTutorial.OnInterfaceButton(g.mBuiltTotal); }},
    {IE_POPUP_CLOSED, [](cGame& g, cInterfaceEvent&) { g.OnPopUpOpened(); }},
    {IE_ITEM_PICKED,
     [](cGame& g, cInterfaceEvent& e) {
         // Picks made while no tutorial step is shown are ignored here.
         if (g.mTutorial.IsStepShown())
             g.mTutorial.OnShopItemPicked(int(e.mPayload[IE_WORD_FURNITURE]));
     }},
    {IE_BUTTON_MISSING,
     [](cGame& g, cInterfaceEvent& e) {
         // Three payload words carry the refusal: the mask of missing things and the x and y of
         // the point where the texts rise.
         g.ShowRefusalsAtPoint(int(e.mPayload[IE_WORD_VALUE]),
                               {int(e.mPayload[IE_WORD_X]), int(e.mPayload[IE_WORD_Y])});
     }},
};

// Market-player events: kind, then what the level does.
const sEventRow<cMarketPlayerEvent> kMarketRows[] = {
    {MARKET_EVENT_MONEY, [](cGame& g, cMarketPlayerEvent& e) { g.OnPlayerMoney(e.mValue); }},
    {MARKET_EVENT_RESOURCES, [](cGame& g, cMarketPlayerEvent& e) { g.OnResourceSums(e.mChange, e.mIncrease == 1); }},
    {MARKET_EVENT_BUILDING, [](cGame& g, cMarketPlayerEvent& e) { g.OnBuildingBought(e.mBuilding, e.mPlayer); }},
};

} // namespace

// The base check reports a repeated id; the repeat is then not handled again, since the handlers
// move money, counts and goals. Events the handlers raise come back here first, so the id kept
// afterwards is this event's own.
bool cGame::OnEvent(cEvent* event)
{
    if (!ASSERT(event != 0))
        return false;
    if (!TakeEvent(event))
        return false;
    // The event's class picks the table, and at most one branch runs. An event of another class
    // passes through untouched, but its id is still kept below.
    if (auto* map = dynamic_cast<cMapEvent*>(event))
        OnMapEvent(map);
    else if (auto* client = dynamic_cast<cClientEvent*>(event))
        OnClientEvent(client);
    else if (auto* hud = dynamic_cast<cInterfaceEvent*>(event))
        OnInterfaceEvent(hud);
    else if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event))
        OnMarketPlayerEvent(market);
    else if (auto* fx = dynamic_cast<cFxEvent*>(event))
        OnFxEvent(fx);
    mLastEventId = event->mId;
    return false;
}

void cGame::OnMapEvent(cMapEvent* event)
{
    // The single & is deliberate: unlike && it evaluates every check, so all missing pointers are
    // reported in one go instead of only the first. Handlers reached from here, such as OnCarBeep,
    // use mMap without testing it and depend on this.
    const bool pointers = ASSERT(event != 0) & CHECK_TEXT(mPlayer != 0, "cGame::mPlayer != 0") &
                          CHECK_TEXT(mBuildingPopUp != 0, "cGame::mBuildingPopUp != 0") &
                          CHECK_TEXT(mMap != 0, "cGame::mMap != 0");
    if (!pointers)
        return;
    // Stored before the dispatch, so it already names this event while the handler runs. If the
    // handler raises another map event, that kind overwrites it and is not put back afterwards.
    mMapEventKind = event->mKind;
    dispatch(kMapRows, *this, *event, event->mKind);
}

// Unlike map events, these come without a check of the map or the pop-up, which is why
// OnUpgradeWish tests mMap before asking it for a position.
void cGame::OnClientEvent(cClientEvent* event)
{
    dispatch(kClientRows, *this, *event, event->mKind);
}

// This route does not check the map either, so ShowRefusalsAtPoint makes that check for itself.
void cGame::OnInterfaceEvent(cInterfaceEvent* event)
{
    dispatch(kInterfaceRows, *this, *event, event->mKind);
}

// Kinds are compared only within the table of their own event class, so the same number may mean
// something else in another table.
void cGame::OnMarketPlayerEvent(cMarketPlayerEvent* event)
{
    dispatch(kMarketRows, *this, *event, event->mKind);
}

void cGame::OnFxEvent(cFxEvent* event)
{
    // The object is cast without a type check, so whoever sends this kind must put a cBuilding in
    // it. A null object makes no sound.
    if (event->mKind == FX_EVENT_MONEY_FULL && event->mObject)
        PlayBuildingSound(static_cast<cBuilding*>(event->mObject), "money_fillup");
}

// Nothing advances the intro timer, so what waits for it stays silent.
bool cGame::IsIntroOver() const
{
    return mIntroTimer.mIsStopped;
}

void cGame::OnBuildingUpgraded(cBuilding* building, int action)
{
    // Only service work gives the client's car back here; the done sound follows every kind of
    // work.
    if (action == WORK_ACTION_SERVICES)
        ReleaseClientCar(building);
    PlayBuildingSound(building, "event_done");
}

void cGame::OnBuildingFinished(cBuilding* building, bool byPlayer)
{
    // A building that was not finished by the player skips OnBuildingBuilt, but the hidden places
    // are told of it in both cases.
    if (byPlayer)
        OnBuildingBuilt(building);
    mHiddenPlaces.NoteBuilding(building);
}

void cGame::OnDemolishCarArrive(cBuilding* building, int time)
{
    if (!ASSERT(building != 0))
        return;
    // The time sent with the event is passed on unchanged to the cleaning.
    building->StartCleaning(time);
    PlayBuildingSound(building, "cleaning_start");
}

void cGame::OnObstacleRemoverStart(int obstacle)
{
    // The sound's place comes from the road's edge, so without a road there is no position and
    // nothing is played.
    if (!mMap->mRoad)
        return;
    // The edge point is in map coordinates, while the sound wants a screen x, so the camera is
    // subtracted: 900 on the map with the camera at 600 gives 300.
    const sPoint point = mMap->mRoad->GetEdgePoint(obstacle, false);
    PlayScreenSound(point.x - mMap->GetView().mCameraX, "cleaning_start");
}

void cGame::OnCarBeep(const cCar* car)
{
    // Uses the same conversion from map to screen as the obstacle sound. An event without a car is
    // silently skipped.
    if (car)
        PlayScreenSound(car->mPos.x - mMap->GetView().mCameraX, "beep");
}

void cGame::OnHiddenPlaceAppear(cBuilding* building, bool shown)
{
    // The order matters: an event that does not show the place returns first, so a missing
    // building is reported only when a place really appears.
    if (!shown || !ASSERT(building != 0))
        return;
    if (IsIntroOver())
        PlayBuildingSound(building, "zone_appear");
    // The tutorial is asked for every place shown, whether or not the sound was played. Its answer
    // may override the litter flag in either direction.
    const int answer = mTutorial.OnMapEvent(building->mNode, building->mGroundType);
    if (answer == kPlaceLittered)
        building->mIsGarbage = 1;
    else if (answer == kPlaceClean)
        building->mIsGarbage = 0;
}

// Keeps the number of buildings the upgrade tool can aim at. Each wish adds one and its end takes
// one away, so two wishes with one over leave 1. The events must come in pairs or the count
// drifts.
void cGame::OnUpgradeWish(cBuilding* building, bool asked)
{
    // The end of a wish only lowers the count; it returns before the tutorial and the sound, which
    // belong to a new request.
    if (!asked) {
        --mToolTargets[sCursorDrag::DRAG_UPGRADE];
        return;
    }
    ++mToolTargets[sCursorDrag::DRAG_UPGRADE];
    if (building && mMap)
        mTutorial.OnClientEvent(mTargets, building, mMap->GetBuildingScreenPos(building));
    PlayBuildingSound(building, "upgrade_request");
}

void cGame::OnResourceWish(cBuilding* building, int resource, bool asked)
{
    // Resource 0 counts for the power tool and any other value for the water tool. The same choice
    // serves the start and the end of a wish, so both reach the same counter.
    const int tool = resource == 0 ? sCursorDrag::DRAG_POWER : sCursorDrag::DRAG_WATER;
    if (!asked) {
        --mToolTargets[tool];
        return;
    }
    ++mToolTargets[tool];
    PlayBuildingSound(building, "upgrade_request");
}

void cGame::OnResourceSums(int change, bool rise)
{
    // A falling sum is silent, and so is a rise before the intro is over.
    if (!rise || !IsIntroOver())
        return;
    // A change that is neither of the two named sums plays nothing.
    if (change == kChangePower)
        sndPlay("energy_up", SND_CATEGORY_EFFECTS);
    else if (change == kChangeWater)
        sndPlay("water_up", SND_CATEGORY_EFFECTS);
}

// A HUD button's refusal: one text per missing thing (mask bits: money, cars, power, water), 30 px
// above the point.
void cGame::ShowRefusalsAtPoint(int mask, const sPoint& point)
{
    if (!CHECK_TEXT(mMap != 0, "mMap != 0"))
        return;
    // Room for five numbers, one for each flag passed to refusalMessages below. The returned count
    // limits the loop, so unused slots are never read.
    int numbers[5];
    // The mask marks what is missing while the call wants what is present, so each bit is negated.
    // The arguments run money, power, water, cars, which is not the order of the bits. Mask 5 is 1
    // + 4, so money and power go in as false and the other two as true.
    const int n = refusalMessages(!(mask & 1), !(mask & 4), !(mask & 8), !(mask & 2), true, numbers);
    // Screen y grows downwards, so subtracting lifts the texts. All of them start from this one
    // point.
    const sPoint at{point.x, point.y - GAME_REFUSAL_RISE};
    for (int i = 0; i < n; ++i)
        ShowFlyingMessage(0, 0, at, GAME_REFUSAL_KEY, numbers[i], false, 0);
}
