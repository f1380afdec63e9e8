// Setting up the testquarter fixture's map: plots, specials, road node lists, garbage, the shop's
// building types, car limits and the previous mission's buildings.

#include "map/car_fixtures.h"
#include "map/map_harness.h"

#include "map/mapsmanager.h"

namespace {

// Types of the fixture level's two special buildings, in the order in which their nodes are
// listed.
constexpr int POWER = 17;
constexpr int WATER = 18;

// Tests here change the mission record or a flag first and then load the level, as the set-up
// reads both while loading. Most of them compare what was made with the node lists of the road.
class MapSetup : public MapHarness {
protected:
    // The mission record of level 1, mission 1, changed for one test.
    static sMapInfo& Mission() { return const_cast<sMapInfo&>(GetMapsManager().Info(0, 0)); }
    // Mission() refers to the maps manager's own record, not to a copy, so it is saved here before
    // a test can change it.
    void SetUp() override { mSaved = Mission(); }
    void TearDown() override
    {
        // Without this a changed record, such as a car limit of 3, would carry over to later tests
        // in the same process.
        Mission() = mSaved;
        MapHarness::TearDown();
    }
    // An empty plot is a building too, one of type BUILDING_NONE, so specials and restored
    // buildings are left out. The order of mBuildings is kept, which the comparison with the node
    // list relies on.
    std::vector<cBuilding*> Plots() const
    {
        std::vector<cBuilding*> out;
        for (cBuilding* b : mMap->mBuildings)
            if (b->mType == BUILDING_NONE)
                out.push_back(b);
        return out;
    }

    sMapInfo mSaved;
};

TEST_F(MapSetup, PlotsAreTheRoadsPlotNodesShownByTheView)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    const std::vector<int> plots = NodesOf(ROAD_NODE_PLOT);
    // The count is asserted before the loop below indexes both lists with the same i.
    ASSERT_EQ(plots.size(), 8u);
    EXPECT_EQ(mLoad.mPlots, 8);
    EXPECT_EQ(mLoad.mSpecials, 2);
    EXPECT_EQ(mLoad.mNodes, int(map.mRoad->GetNumOfNodes()));
    std::vector<cBuilding*> made = Plots();
    ASSERT_EQ(made.size(), plots.size());
    for (size_t i = 0; i < plots.size(); ++i) {
        EXPECT_EQ(made[i]->mNode, plots[i]);
        EXPECT_EQ(made[i]->mGroundType, map.mRoad->GetNode(plots[i]).mGroundType);
        // Plots are numbered from 0 in the order of their nodes, here 0 to 7.
        EXPECT_EQ(made[i]->mIndex, int(i));
        EXPECT_EQ(made[i]->GetState(), BUILDING_STATE_GROUND);
        EXPECT_FALSE(made[i]->mIsHidden);
        ASSERT_NE(made[i]->mBuildingWnd, nullptr);
        EXPECT_EQ(made[i]->mBuildingWnd->GetBuilding(), made[i]);
        // The map hears the plot first, then the game through the copied observers.
        EXPECT_EQ(made[i]->mObservers[0], static_cast<IObserver*>(&map));
        EXPECT_EQ(made[i]->mObservers[1], &mEvents);
    }
    // This counter covers the eight plots; GetBuildingsAmount() also includes the two specials and
    // gives 10.
    EXPECT_EQ(map.mBuildingsCount, 8);
    // Made hidden, then shown by the view: one appearance each, told to the game by the plot.
    const std::vector<sRecordedEvent> shown = EventsOf(MAP_EVENT_HIDDEN_PLACE_APPEAR);
    ASSERT_EQ(shown.size(), plots.size());
    for (const sRecordedEvent& e : shown)
        EXPECT_EQ(e.mArg, 1);
}

TEST_F(MapSetup, SpecialsStandFinishedWithoutNumberOrKeyAndAreWiredAfterTheirFinish)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    const std::vector<int> specials = NodesOf(ROAD_NODE_SPECIAL);
    ASSERT_EQ(specials.size(), 2u);
    const int types[2] = {POWER, WATER};
    for (int i = 0; i < 2; ++i) {
        cBuilding* b = BuildingAt(specials[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetType(), types[i]);
        EXPECT_EQ(b->GetState(), BUILDING_STATE_NORMAL);
        // Specials take no number of their own. Their index stays 0, which the first plot has as
        // well, so the index alone does not identify a building.
        EXPECT_EQ(b->mIndex, 0);
        // Wired after its finish, so that its upgrades and breakdowns are heard.
        EXPECT_EQ(b->mObservers[0], static_cast<IObserver*>(&map));
        EXPECT_FALSE(b->mIsKeyShown);
        EXPECT_FALSE(b->mBuildingWnd->IsSignShown());
    }
    // Cars queue at a special's gate as at any other building: the first holds it, the next waits.
    cReportCapture reports;
    cStubCar first, second;
    // The result tells whether the car has to wait: false for the first, which gets the gate, and
    // true for the second.
    EXPECT_FALSE(map.mObjects.ReserveBuilding(BuildingAt(specials[0]), &first));
    EXPECT_TRUE(map.mObjects.ReserveBuilding(BuildingAt(specials[0]), &second));
    // One release for each of the two reservations, the waiting car's included.
    map.mObjects.ReleaseBuilding(BuildingAt(specials[0]));
    map.mObjects.ReleaseBuilding(BuildingAt(specials[0]));
    // Comparing the whole list with an empty one, instead of checking its size, prints the
    // unexpected reports when the test fails.
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{});
}

TEST_F(MapSetup, ClientNodesAndProviderNodesAreTheRoads)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    const std::vector<int> clients = NodesOf(ROAD_NODE_CLIENT);
    ASSERT_EQ(clients.size(), 2u);
    ASSERT_EQ(map.mClientNodesAmount, 2);
    EXPECT_EQ(map.mClientNodes[0], clients[0]);
    EXPECT_EQ(map.mClientNodes[1], clients[1]);
    const std::vector<int> starts = NodesOf(ROAD_NODE_START);
    const std::vector<int> ends = NodesOf(ROAD_NODE_END);
    // Every provider slot gets the complete lists of start and exit nodes, in the road's order,
    // and not a share of them.
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot) {
        ASSERT_EQ(map.mProviders.GetStartNodesCount(slot), int(starts.size()));
        ASSERT_EQ(map.mProviders.GetExitNodesCount(slot), int(ends.size()));
        for (size_t i = 0; i < starts.size(); ++i)
            EXPECT_EQ(map.mProviders.GetStartNode(slot, int(i)), starts[i]);
        for (size_t i = 0; i < ends.size(); ++i)
            EXPECT_EQ(map.mProviders.GetExitNode(slot, int(i)), ends[i]);
    }
}

TEST_F(MapSetup, GarbageFollowsTheMissionsProbability)
{
    // 0 and 100 are the two probabilities whose outcome is certain, so the test does not depend on
    // the random numbers.
    for (int p : {0, 100}) {
        Mission().mGarbageProbability = p;
        LoadLevel(LEVEL_TESTQUARTER);
        for (cBuilding* b : Plots())
            EXPECT_EQ(b->mIsGarbage, p == 100 ? 1 : 0) << "probability " << p;
    }
    // The last pass of the loop left the probability at 100, so plots free of garbage here are the
    // work of the flag alone.
    SetFlag(DF_map_NoGarbage, true);
    LoadLevel(LEVEL_TESTQUARTER);
    for (cBuilding* b : Plots())
        EXPECT_EQ(b->mIsGarbage, 0);
}

TEST_F(MapSetup, TheShopHearsEveryAvailableTypeWithTemplatesForHouses)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    std::vector<int> available;
    // Types are numbered from 1, while the level and the mission are counted from 0: (0, 0) is
    // level 1, mission 1. Collecting them in rising order also fixes the order expected of the
    // events.
    for (int t = 1; t <= MAP_BUILDING_TYPES_MAX; ++t)
        if (GetMapsManager().IsAvailable(0, 0, t))
            available.push_back(t);
    const std::vector<sRecordedEvent> onMap = EventsOf(MAP_EVENT_BUILDING_ON_MAP);
    ASSERT_EQ(onMap.size(), available.size());
    size_t templates = 0;
    for (size_t i = 0; i < onMap.size(); ++i) {
        const int t = available[i];
        EXPECT_EQ(onMap[i].mBuildingType, t);
        EXPECT_EQ(onMap[i].mValue, getBuildingCost(t));
        EXPECT_EQ(onMap[i].mArg, 1);
        // Types up to MAP_TEMPLATE_TYPES_MAX come with a finished sample building owned by the
        // player; the types above it are announced with a null building, so a listener has to
        // check the pointer.
        if (t <= MAP_TEMPLATE_TYPES_MAX) {
            ASSERT_NE(onMap[i].mBuilding, nullptr);
            EXPECT_EQ(onMap[i].mBuilding->GetType(), t);
            EXPECT_EQ(onMap[i].mBuilding->GetState(), BUILDING_STATE_NORMAL);
            EXPECT_EQ(onMap[i].mBuilding->mOwner, &mPlayer);
            ++templates;
        } else
            EXPECT_EQ(onMap[i].mBuilding, nullptr);
    }
    // The templates are the map's, none of its field's buildings; the sanitizer sees them freed.
    EXPECT_EQ(map.mTemplates.size(), templates);
    // Eight plots and two specials; a template that slipped into the field would raise this
    // number.
    EXPECT_EQ(map.GetBuildingsAmount(), 10);
}

TEST_F(MapSetup, CarLimitsPerSlot)
{
    Mission().mCarsMax = 3;
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    // Slots 0, 2 and 4 take the mission's limit of 3, while slots 1 and 3 have 255 whatever the
    // mission says.
    const int plain[PROVIDER_SLOTS_MAX] = {3, 255, 3, 255, 3};
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
        EXPECT_EQ(map.mProviders.GetCarsMax(slot), plain[slot]) << slot;
    SetFlag(DF_main_CarsInfinity, true);
    cMap& endless = LoadLevel(LEVEL_TESTQUARTER);
    // The flag lifts the limit of slots 0 and 2 but not that of slot 4, which keeps the mission's
    // 3.
    const int infinite[PROVIDER_SLOTS_MAX] = {255, 255, 255, 255, 3};
    for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
        EXPECT_EQ(endless.mProviders.GetCarsMax(slot), infinite[slot]) << slot;
}

TEST_F(MapSetup, ASavedBuildingTakesItsPlot)
{
    // Type 9 is not available in the first mission; a saved one still reaches the shop.
    const int saved = 9;
    ASSERT_FALSE(GetMapsManager().IsAvailable(0, 0, saved));
    // The skip mark decides just whether the shop hears of the saved type. The plot is left out of
    // the map in both cases.
    for (unsigned char skip : {0, 1}) {
        // Events of the previous pass must go, or the announcement made with skip 0 would still be
        // found with skip 1.
        mEvents.Clear();
        sSavedBuildings records;
        // The records have to name a node before the level is loaded, so it is looked up in the
        // fixture and not in the map.
        const int node = FixtureNodesOf(ROAD_NODE_PLOT).at(0);
        records.mNodes = {node};
        records.mTypes = {saved};
        records.mSkip = {skip};
        cMap& map = LoadLevel(LEVEL_TESTQUARTER, 0, &records);
        // Loading with the record just leaves the node empty: seven plots remain, and no building
        // stands there until it is restored below.
        EXPECT_EQ(BuildingAt(node), nullptr);
        EXPECT_EQ(Plots().size(), 7u);
        bool heard = false;
        for (const sRecordedEvent& e : EventsOf(MAP_EVENT_BUILDING_ON_MAP))
            heard = heard || e.mBuildingType == saved;
        EXPECT_EQ(heard, skip == 0) << "skip " << int(skip);

        // The game puts the building back on its node.
        mEvents.Clear();
        // Type, node and build order, the last being the 4 that is found again in mBuildOrder.
        const sSavedBuilding record{saved, node, 4};
        cBuilding* b = map.RestoreSavedBuilding(&record);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(BuildingAt(node), b);
        EXPECT_EQ(b->GetType(), saved);
        EXPECT_EQ(b->GetState(), BUILDING_STATE_NORMAL);
        EXPECT_EQ(b->mBuildOrder, 4);
        // The seven remaining plots hold 0 to 6, so the restored building gets the next number.
        EXPECT_EQ(b->mIndex, 7);
        ASSERT_FALSE(EventsOf(MAP_EVENT_BUILDING_PLAN_BUILD).empty());
        EXPECT_EQ(EventsOf(MAP_EVENT_BUILDING_PLAN_BUILD)[0].mBuilding, b);
        EXPECT_EQ(b->mObservers[0], static_cast<IObserver*>(&map));
    }
}

TEST_F(MapSetup, SavedRecordsOffPlotsOrOfNoTypeAreDropped)
{
    sSavedBuildings records;
    const int client = FixtureNodesOf(ROAD_NODE_CLIENT).at(0);
    const int plot = FixtureNodesOf(ROAD_NODE_PLOT).at(0);
    // The three lists are read together, one record per position: a node that does not exist, a
    // negative one, a client's node that is no plot, and then a real plot with types 0 and 19,
    // both outside the valid range.
    records.mNodes = {9999, -1, client, plot, plot};
    records.mTypes = {1, 1, 1, 0, 19};
    records.mSkip = {0, 0, 0, 0, 0};
    LoadLevel(LEVEL_TESTQUARTER, 0, &records);
    // Every plot keeps its ground building and no type is counted as saved.
    EXPECT_EQ(Plots().size(), 8u);
    EXPECT_NE(BuildingAt(plot), nullptr);
    // Had one of the bad records been counted as saved, its type could be announced although the
    // mission does not offer it.
    for (const sRecordedEvent& e : EventsOf(MAP_EVENT_BUILDING_ON_MAP))
        EXPECT_TRUE(GetMapsManager().IsAvailable(0, 0, e.mBuildingType)) << e.mBuildingType;
}

TEST_F(MapSetup, TheEleventhClientNodeIsDropped)
{
    cMap& map = NewMap(1024, 768);
    cReportCapture reports;
    // Nodes 100 to 110 are offered; 109 is the tenth and the last one kept.
    for (int n = 0; n < 11; ++n)
        map.AddClientNode(100 + n);
    EXPECT_EQ(map.mClientNodesAmount, CLIENT_NODES_MAX);
    EXPECT_EQ(map.mClientNodes[9], 109);
    // Two reports, though one node is dropped. The check fails first for the tenth node, as 9 + 1
    // is not below 10, and that node is still stored; it fails again for the eleventh, which is
    // not.
    EXPECT_EQ(reports.Count("mClientNodesAmount + 1 < CLIENT_NODES_MAX"), 2u);
}

TEST_F(MapSetup, GetBuildingChecksItsIndex)
{
    cMap& map = LoadLevel(LEVEL_TESTQUARTER);
    EXPECT_EQ(map.GetBuilding(0), map.mBuildings[0]);
    cReportCapture reports;
    // The amount itself is the first index past the end. It gives a report and null, not an access
    // outside the list.
    EXPECT_EQ(map.GetBuilding(map.GetBuildingsAmount()), nullptr);
    EXPECT_TRUE(reports.Has("0 <= building && building < mBuildings.size()"));
    EXPECT_TRUE(map.IsInside({1, 1}));
    // A point on the border does not count as inside: x = 0 is refused just as x = 1024 is, while
    // (1, 1) is accepted.
    EXPECT_FALSE(map.IsInside({0, 5}));
    EXPECT_FALSE(map.IsInside({1024, 5}));
}

} // namespace
