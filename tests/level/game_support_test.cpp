// The level's support routines: the observer wiring, the resource figures, availability,
// breakdowns and payments.

#include "level/level_harness.h"

#include <map>

#include "buildings/clientsset.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/hud.h"
#include "gui/hud/minimap.h"
#include "gui/hud/resourcepanel.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "support/event_recorder.h"
#include "support/sound_recorder.h"
#include "tables/resourcesmanager.h"

namespace {

// Checks the level's support routines one at a time, mostly by calling them directly on mGame and
// reading the state or events they leave. Most tests load level 0 through StartLevel0; a few use
// an unloaded game, or plain cBuilding objects, to control exactly what the routine sees.
// Recorders and report captures are made just before the call under test, so they hold only what
// that call produced. Local buildings and observers given to the level are taken out again before
// the test ends.
class LevelSupport : public LevelHarness {
protected:
    void StartLevel0()
    {
        // ASSERT_TRUE can only be used in a function returning void, which is why this helper
        // gives nothing back.
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
    }
    std::string Names(const ISubject& subject) const
    {
        // The names are looked up by address and rebuilt on each call, since the parts belong to
        // the game that is current now.
        const std::map<const IObserver*, std::string> names = {
            {mGame, "level"},
            {mGame->mMap, "map"},
            {mGame->mInterface, "HUD"},
            {mGame->mClients, "clients"},
            {mGame->mBuildingPopUp, "popup"},
            {mGame->mShop, "shop"},
            {&mGame->mIdleManager, "idle"},
            {&mGame->mMapArrows, "arrows"},
            // The HUD passes its attachment on to these before it takes its own slot.
            {mGame->mInterface->BuildingsPanel(), "tabs"},
            {mGame->mInterface->ResourcePanel(), "bars"},
            {mGame->mInterface->MiniMap(), "minimap"},
        };
        std::string out;
        for (const IObserver* o : subject.mObservers) {
            // Empty slots are skipped, so a gap between two observers does not show in the text.
            if (!o)
                continue;
            auto it = names.find(o);
            // An observer that is not in the table comes out as "?", so an unexpected one fails
            // the comparison instead of vanishing.
            out += (out.empty() ? "" : ", ") + (it == names.end() ? std::string("?") : it->second);
        }
        return out;
    }
    // Takes the first match in the map's own list order and gives null when there is none, so
    // callers check the result before using it.
    cBuilding* FirstOfType(int type) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == type)
                return b;
        return nullptr;
    }
};

TEST_F(LevelSupport, ObserverSlotsAfterTheWiring)
{
    StartLevel0();
    // The strings fix the order as well as the membership: moving one attach call in the wiring is
    // enough to fail a line here.
    EXPECT_EQ(Names(*mGame->mClients), "level, map, tabs, bars, minimap, HUD, popup, arrows");
    EXPECT_EQ(Names(*mGame), "clients, map, tabs, bars, minimap, HUD, shop, idle, arrows");
    EXPECT_EQ(Names(*mGame->mMap), "level, tabs, bars, minimap, HUD, clients, popup, shop, idle, arrows");
    EXPECT_EQ(Names(*mGame->mInterface), "level, popup, map");
    EXPECT_EQ(Names(*mGame->mBuildingPopUp), "level, tabs, bars, minimap, HUD, clients");
    EXPECT_EQ(Names(*mGame->mShop), "level");
    EXPECT_EQ(Names(*mGame->mPlayer), "level, tabs, bars, minimap, HUD, map, popup, shop");
    // The map's objects are heard by the map first, then by the map's own observers in the same
    // order as above.
    EXPECT_EQ(Names(mGame->mMap->mObjects), "map, level, tabs, bars, minimap, HUD, clients, popup, shop, idle, arrows");
}

TEST_F(LevelSupport, AMissingPartIsReportedAndNothingIsWired)
{
    NewPlayer();
    // No loading stage is run, so the clients are still null and the wiring meets its missing
    // part.
    cGame* game = gameQuickStartCreate(0, 0);
    mGame = game;
    cReportCapture reports;
    game->ConnectObservers();
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"cGame::mClients != 0"});
    // Not one slot may be filled, so the parts have to be checked before the first observer is
    // attached.
    for (const ISubject* s : std::initializer_list<const ISubject*>{game, game->mMap, game->mInterface,
                                                                    game->mPlayer})
        for (const IObserver* o : s->mObservers)
            EXPECT_EQ(o, nullptr);
}

TEST_F(LevelSupport, BuildingResourcesByService)
{
    constexpr int kHouse = 1;
    struct sCase {
        int mService;
        int mRank;
        // Service 0 and services 10 to 12 write the whole row. Services 13 and 15 write only the
        // power need, 16 and 18 only the water need. For example, service 15 puts the rank 3 power
        // figure in slot 0 and leaves the other three alone.
        bool mPower, mWater, mSupply; // which figures are written
    } cases[] = {{0, 0, true, true, true},    {10, 1, true, true, true},  {11, 2, true, true, true},
                 {12, 3, true, true, true},   {13, 1, true, false, false}, {15, 3, true, false, false},
                 {16, 1, false, true, false}, {18, 3, false, true, false}};
    for (const sCase& c : cases) {
        cBuilding building;
        building.mType = kHouse;
        // The -1 marks a figure as untouched, so a write to the wrong slot shows as well as a
        // missing one.
        for (int& r : building.mResources)
            r = -1;
        cGame::SetBuildingResources(c.mService, &building);
        const int* row = getBuildingResources(kHouse, c.mRank);
        EXPECT_EQ(building.mResources[0], c.mPower ? row[0] : -1) << c.mService;
        EXPECT_EQ(building.mResources[1], c.mWater ? row[1] : -1) << c.mService;
        EXPECT_EQ(building.mResources[2], c.mSupply ? row[2] : -1) << c.mService;
        EXPECT_EQ(building.mResources[3], c.mSupply ? row[3] : -1) << c.mService;
    }
    cBuilding other;
    other.mType = kHouse;
    cReportCapture reports;
    // An unknown service is reported, yet the power need still ends at its rank 0 figure.
    cGame::SetBuildingResources(5, &other);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"!\"INCORRENT UPGRADE SERVICE!\""});
    EXPECT_EQ(other.mResources[0], getBuildingResources(kHouse, 0)[0]);
}

// The power building adds 25, 30 and 35 at ranks 1..3, the water building 20, 25 and 30.
TEST_F(LevelSupport, ShortageRanks)
{
    StartLevel0();
    struct sCase {
        // The order is power used, water used, power supplied, water supplied.
        int mTotals[4];
        int mResource;
        int mExtra;
        int mRank;
    } cases[] = {
        {{30, 0, 40, 0}, 0, 5, 0},  {{30, 0, 40, 0}, 0, 10, 0}, {{50, 0, 40, 0}, 0, 0, 1},
        {{50, 0, 40, 0}, 0, 15, 1}, {{50, 0, 40, 0}, 0, 20, 2}, {{50, 0, 40, 0}, 0, 25, 3},
        {{50, 0, 40, 0}, 0, 26, 4}, {{0, 50, 0, 30}, 1, 0, 1},  {{0, 50, 0, 30}, 1, 11, 4},
    };
    // With 50 used of 40 the power is short by 10, which rank 1's 25 covers. An extra 15 makes 25,
    // still rank 1, because an exact fit is enough; 20 makes 30 and needs rank 2; 25 makes 35 and
    // needs rank 3; 26 makes 36, beyond all three, and gives 4. Use that only equals the supply,
    // as 30 + 10 against 40, gives 0.
    for (const sCase& c : cases) {
        mGame->mPlayer->SetResources(c.mTotals);
        EXPECT_EQ(mGame->GetShortageRank(c.mResource, c.mExtra), c.mRank)
            << c.mTotals[0] << "/" << c.mTotals[1] << " r" << c.mResource << " +" << c.mExtra;
    }
}

// Houses 1 and 2 open level 1; each later level opens one house and one unique building, the
// majority alone on level 8 and the last unique building alone on level 9.
TEST_F(LevelSupport, NewTypesAndTheHighestHouse)
{
    StartLevel0();
    struct sCase {
        // Levels and missions count from 0 here, so the level 8 of the comment above is mLevel 7.
        // A 0 for a type means that nothing new of that kind opens.
        int mLevel, mMission;
        int mOrdinary, mUnique, mHighest;
    } cases[] = {{0, 0, 1, 0, 2}, {0, 1, 0, 0, 2}, {1, 0, 3, 11, 3}, {6, 0, 8, 14, 8}, {7, 0, 0, 15, 8},
                 {8, 0, 0, 16, 8}, {8, 2, 0, 0, 8}};
    for (const sCase& c : cases) {
        // Starting from -1 proves that an expected 0 was written by the call and not left over.
        int ordinary = -1, unique = -1;
        cGame::FindNewTypes(c.mLevel, c.mMission, ordinary, unique);
        EXPECT_EQ(ordinary, c.mOrdinary) << c.mLevel << "-" << c.mMission;
        EXPECT_EQ(unique, c.mUnique) << c.mLevel << "-" << c.mMission;
        EXPECT_EQ(cGame::GetHighestOrdinaryType(c.mLevel, c.mMission), c.mHighest);
    }
}

TEST_F(LevelSupport, ATypeWaitsForTheTypesItRequires)
{
    StartLevel0();
    for (int type = 1; type <= GAME_BUILDING_TYPES; ++type) {
        std::vector<int> required;
        // The type itself is kept out of its own list, so the zeroed counts below test only its
        // need for others.
        for (int other = 1; other <= GAME_BUILDING_TYPES; ++other)
            if (other != type && isBuildingDepends(type, other))
                required.push_back(other);
        // The counts are cleared for each type, or buildings set for the type before would satisfy
        // this one.
        for (int& n : mGame->mBuiltCount)
            n = 0;
        EXPECT_EQ(mGame->IsTypeAvailable(type), required.empty()) << type;
        // Types count from 1 and the array from 0, hence the - 1. One building of each required
        // type is enough.
        for (int other : required)
            mGame->mBuiltCount[other - 1] = 1;
        EXPECT_TRUE(mGame->IsTypeAvailable(type)) << type;
    }
}

TEST_F(LevelSupport, AShortPaymentIsRefused)
{
    StartLevel0();
    cBuilding plot;
    mGame->mPlayer->SetMoney(100);
    {
        cReportCapture reports;
        // 150 against 100 is refused before anything changes: the money stays and the plot gains
        // no owner.
        EXPECT_FALSE(mGame->PayForBuilding(&plot, mGame->mPlayer, 150));
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"money <= owner->GetMoney()"});
    }
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(plot.mOwner, nullptr);
    // Paying the exact sum is allowed, since the condition is "at most what the owner has", and
    // leaves 0.
    EXPECT_TRUE(mGame->PayForBuilding(&plot, mGame->mPlayer, 100));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(plot.mOwner, mGame->mPlayer);
}

TEST_F(LevelSupport, ABrokenSupplyBuildingSoundsWithoutAutoRepair)
{
    StartLevel0();
    cBuilding* water = FirstOfType(18);
    ASSERT_NE(water, nullptr);
    // Keep the building on screen so its sound is heard.
    const sPoint screen = mGame->mMap->GetBuildingScreenPos(water);
    // Shifts the camera by the building's screen position less 512 and 384, which aims to bring it
    // to that point: a building at x 700 moves the camera by 188.
    mGame->mMap->SetCamera({mGame->mMap->GetView().mCameraX + screen.x - 512,
                            mGame->mMap->GetView().mCameraY + screen.y - 384});
    cSoundRecorder sounds;
    mGame->OnBuildingBroken(water);
    EXPECT_EQ(sounds.Count("water_down"), 1u);
    // The repair queue is filled only while auto repair is on, and this test never turns it on.
    EXPECT_TRUE(mGame->mMap->mAutoRepairQueue.IsEmpty());
}

// A client's arrival shows its text over the building, queued under that building.
TEST_F(LevelSupport, AClientArrivalShowsItsTextAtTheBuilding)
{
    StartLevel0();
    cBuilding* water = FirstOfType(18);
    ASSERT_NE(water, nullptr);
    cClient client(1, "");
    cClient* before = water->mClientOwner;
    // The client is a local that dies before the level does, so the building's former owner is put
    // back right after the call.
    water->mClientOwner = &client;
    mGame->OnClientCarArrive(water);
    water->mClientOwner = before;
    const cBuildingMessagesQueue& queue = mGame->mMap->mMessages;
    // Three outcomes are told apart: -1 for no slot under this building, 0 for a slot with nothing
    // in it, 1 for a slot with a text waiting.
    int waiting = -1;
    for (int i = 0; i < queue.GetCount(); ++i)
        if (queue.GetSlot(i).mKey.mBuilding == water)
            waiting = queue.GetSlot(i).mEffects.IsEmpty() ? 0 : 1;
    EXPECT_EQ(waiting, 1);
}

// The ring holds 29: the next broken building is refused with the ring's report, and the waiting
// ones keep their order.
TEST_F(LevelSupport, AutoRepairRingFullRefusesTheNext)
{
    StartLevel0();
    mGame->SetAutoRepair(true);
    // The vector gets its full size at once because the queue keeps the addresses of its elements,
    // and growing it would move them.
    std::vector<cBuilding> buildings(AUTO_RENT_QUEUE_SIZE);
    for (int i = 0; i < AUTO_RENT_QUEUE_SIZE - 1; ++i)
        mGame->OnBuildingBroken(&buildings[size_t(i)]);
    {
        cReportCapture reports;
        mGame->OnBuildingBroken(&buildings.back());
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
    }
    // Popping the same addresses in the same order shows that the refused building overwrote none
    // of the waiting ones.
    for (int i = 0; i < AUTO_RENT_QUEUE_SIZE - 1; ++i)
        EXPECT_EQ(mGame->mMap->mAutoRepairQueue.Pop(), &buildings[size_t(i)]) << i;
    EXPECT_TRUE(mGame->mMap->mAutoRepairQueue.IsEmpty());
}

// The triggers go out as map events with the flag; availability as one event per type.
TEST_F(LevelSupport, TriggersAndAvailabilityAreAnnouncedToTheObservers)
{
    StartLevel0();
    cEventRecorder events;
    mGame->Attach(&events);
    mGame->SetAutoRent(true);
    mGame->SetAutoRepair(false);
    ASSERT_EQ(events.Kinds(), (std::vector<int>{MAP_EVENT_AUTORENT_TRIGGER, MAP_EVENT_AUTOREPAIR_TRIGGER}));
    EXPECT_EQ(events.At(0).mArg, 1);
    EXPECT_EQ(events.At(1).mArg, 0);
    EXPECT_EQ(events.At(0).mProvider, MAP_EVENT_NO_PROVIDER);
    EXPECT_TRUE(mGame->mAutoRent);
    EXPECT_FALSE(mGame->mAutoRepair);
    // Clearing makes the availability events start at index 0, so type 1 is found at 0 and each
    // type at its number less one.
    events.Clear();
    mGame->UpdateAvailability();
    ASSERT_EQ(events.Count(), size_t(GAME_BUILDING_TYPES));
    for (int type = 1; type <= GAME_BUILDING_TYPES; ++type) {
        const sRecordedEvent& e = events.At(size_t(type - 1));
        EXPECT_EQ(e.mBuildingType, type);
        EXPECT_EQ(e.mKind, mGame->IsTypeAvailable(type) ? MAP_EVENT_BUILDING_AVAIL : MAP_EVENT_BUILDING_NOT_AVAIL);
    }
    mGame->Detach(&events);
}

// The preview asks the resource panel, per resource, for the extra demand of the rank.
TEST_F(LevelSupport, ResourcePreviewOffersTheDemandAndItsShortageRank)
{
    StartLevel0();
    constexpr int kHouse = 2;
    cBuilding house;
    house.mType = kHouse;
    // Gives the house its rank 0 needs, the base from which the extra demand of rank 3 is
    // measured.
    cGame::SetBuildingResources(0, &house);
    // Use equals supply for both resources, so any extra demand is a shortage at once and the rank
    // depends on the extra alone.
    const int totals[4] = {40, 30, 40, 30};
    mGame->mPlayer->SetResources(totals);
    cEventRecorder events;
    mGame->Attach(&events);
    // A last argument of 2 yields two events, power then water; the next call's 1 yields the water
    // event only, making three in all.
    mGame->ShowResourcePreview(&house, 3, 2);
    mGame->ShowResourcePreview(&house, 3, 1);
    ASSERT_EQ(events.Kinds(sRecordedEvent::INTERFACE), (std::vector<int>{IE_RESOURCE_PREVIEW, IE_RESOURCE_PREVIEW,
                                                                          IE_RESOURCE_PREVIEW}));
    const int power = getBuildingResources(kHouse, 3)[0] - getBuildingResources(kHouse, 0)[0];
    const int water = getBuildingResources(kHouse, 3)[1] - getBuildingResources(kHouse, 0)[1];
    EXPECT_EQ(events.At(0).mParam, 0);
    EXPECT_EQ(events.At(0).mPayload[IE_WORD_VALUE], power);
    EXPECT_EQ(events.At(0).mPayload[IE_WORD_BUTTON], mGame->GetShortageRank(0, power));
    EXPECT_EQ(events.At(1).mParam, 1);
    EXPECT_EQ(events.At(1).mPayload[IE_WORD_VALUE], water);
    EXPECT_EQ(events.At(2).mParam, 1);
    mGame->Detach(&events);
}

// A repaired building without a client goes back on the orders list; a supply building is armed
// again in the breakdown queue.
TEST_F(LevelSupport, RepairedBuildingsReturnToTheirLists)
{
    StartLevel0();
    cBuilding* water = FirstOfType(18);
    ASSERT_NE(water, nullptr);
    // The flag is set first, so finding it cleared afterwards is the work of OnBuildingRepaired.
    water->SetBroken(true);
    mGame->OnBuildingRepaired(water);
    EXPECT_FALSE(water->mIsBroken);
    EXPECT_TRUE(mGame->mBrokenQueue.Contains(water));
    EXPECT_FALSE(mGame->mOrders.IsListed(water));

    cBuilding house;
    house.PlanBuild(1, 0, false);
    house.FinishBuild();
    house.SetBroken(true);
    mGame->OnBuildingRepaired(&house);
    EXPECT_FALSE(house.mIsBroken);
    EXPECT_FALSE(mGame->mBrokenQueue.Contains(&house));
    EXPECT_TRUE(mGame->mOrders.IsListed(&house));
    // The house is a local that the level outlives, so it must leave the orders list here.
    mGame->RemoveOrder(&house);
}

TEST_F(LevelSupport, HiddenPlacesStartOnceWhenBuiltAndBought)
{
    StartLevel0();
    const int shown = mGame->mHiddenPlaces.GetShownCount();
    // A finished building alone does not start the hidden places; a purchase has to be counted
    // too, as the second step shows.
    mGame->mBuiltTotal = 1;
    Step(1);
    EXPECT_FALSE(mGame->mIsHiddenPlacesStarted);
    mGame->mBoughtTotal = 1;
    Step(1);
    EXPECT_TRUE(mGame->mIsHiddenPlacesStarted);
    EXPECT_GE(mGame->mHiddenPlaces.GetShownCount(), shown);
}

// Five plots by hand on level 1: an empty one, a house, the shop, and two queued hidden places,
// one of them on the last unique building's ground. The house and the plain hidden place count.
TEST_F(LevelSupport, ResourceMaximumOnAFixtureOfPlots)
{
    NewPlayer();
    cGame* game = gameQuickStartCreate(0, 0);
    mGame = game;
    // Type 0 leaves the plot empty; any other type is planned on it. The plot joins the map's list
    // either way, so a queued hidden place is in both the list and the queue.
    auto plot = [&](int type, int ground) {
        cBuilding* b = new cBuilding(ground, 0);
        if (type)
            b->PlanBuild(type, 0, false);
        game->mMap->mBuildings.push_back(b);
        return b;
    };
    plot(0, 0);
    plot(1, getBuildingGroundType(1));
    plot(9, getBuildingGroundType(9));
    game->mHiddenPlaces.Init(plot(0, getBuildingGroundType(1)), 1000, 1000);
    game->mHiddenPlaces.Init(plot(0, getBuildingGroundType(16)), 1000, 1000);
    game->ComputeResourceMaximum(0, 0);
    // House 2 is the highest of level 1: power 3 and water 2 each; 20 percent on top, rounded.
    ASSERT_EQ(cGame::GetHighestOrdinaryType(0, 0), 2);
    ASSERT_EQ(getBuildingResources(2, 0)[0], 3);
    ASSERT_EQ(getBuildingResources(2, 0)[1], 2);
    // Two places count: 2 * 3 = 6, and 20 percent is 1.2, rounded to 1, giving 7. For water 2 * 2
    // = 4, and 0.8 rounds up to 1, giving 5.
    EXPECT_EQ(game->GetResourceMaximum(0), 2 * 3 + 1);
    EXPECT_EQ(game->GetResourceMaximum(1), 2 * 2 + 1);
    // With the flag set, the empty plot and the shop count as well, making four places: power 12
    // plus 2.4 gives 14, water 8 plus 1.6 gives 10.
    SetFlag(DF_map_ShowAllPlaces, true);
    game->ComputeResourceMaximum(0, 0);
    // Every plot but the empty one on the last unique ground.
    EXPECT_EQ(game->GetResourceMaximum(0), 4 * 3 + 2);
    EXPECT_EQ(game->GetResourceMaximum(1), 4 * 2 + 2);
}

} // namespace
