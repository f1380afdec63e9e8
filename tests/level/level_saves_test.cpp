// The save of the player's buildings on a loaded level: what a record keeps of each building, which
// buildings and clients are left out, and what the profile holds afterwards.

#include "level/level_harness.h"
#include "level/levelend_moves.h"

#include "map/clientcar.h"

namespace {

// A fixture in which each test starts with a new player on level 0, mission 0. The helpers set up
// plots, houses and clients directly on the map instead of through clicks. Collect then takes the
// records the level would save, and RecordAt picks one out by its building's node, so a null
// result means the building was left out.
class LevelSaves : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
    }
    // Collecting is not a pure read: a broken building of the player comes out of it repaired. Set
    // up all building state before the call.
    cGameEntries Collect()
    {
        cGameEntries entries;
        mGame->CollectSavedBuildings(entries);
        return entries;
    }
    // The record of the building's node, null when it was not saved.
    static const GameEntry* RecordAt(const cGameEntries& entries, const cBuilding* building)
    {
        // The first record with the node wins, so buildings sharing a node cannot be told apart
        // here. The result points into the list, which must outlive it; callers therefore keep the
        // list in a local.
        for (int i = 0; i < entries.Size(); ++i)
            if (entries[size_t(i)].mNode == building->mNode)
                return &entries[size_t(i)];
        return nullptr;
    }
    // A plot of the ground bought by the player and left empty.
    cBuilding* OwnPlot(int ground)
    {
        // Plots with an owner are skipped, so repeated calls hand out different plots until none
        // of that ground is left, and then null.
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mOwner && b->mGroundType == ground) {
                // The search does not look at mIsHidden, so the plot found may still be hidden.
                b->SetHidden(false);
                b->SetOwner(mGame->mPlayer);
                return b;
            }
        return nullptr;
    }
    // A house of the type built on an own plot.
    cBuilding* House(int type)
    {
        // Null when no free plot has the ground this type needs; callers assert on it before using
        // the house.
        cBuilding* plot = OwnPlot(getBuildingGroundType(type));
        if (plot)
            FinishBuilding(plot, type);
        return plot;
    }
    // A client of the kind in the building, settled in, with its car at the building when asked.
    cClient* Tenant(cBuilding* building, int kind, bool withCar)
    {
        cClient* client = mGame->mClients->CreateClient(kind, building);
        client->Place(building);
        building->SetClientOwnerRaw(client);
        building->SetClientSettled();
        if (withCar)
            mGame->mMap->LaunchClientCarAt(building, client, mGame->mMap->GetBuildingScreenPos(building), kind);
        client->RestartAskTimer(0);
        return client;
    }
};

TEST_F(LevelSaves, AnEmptyPlotOfThePlayerIsSavedPlainWithItsGroundPlusOne)
{
    for (int ground : {0, 1}) {
        SCOPED_TRACE(ground);
        cBuilding* plot = OwnPlot(ground);
        if (!plot) {
            // Only ground 0 must have a plot. For ground 1 a missing plot passes this check and
            // the case is skipped.
            EXPECT_NE(ground, 0) << "the first quarter has small plots";
            continue;
        }
        const cGameEntries entries = Collect();
        const GameEntry* e = RecordAt(entries, plot);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->mIsPlain);
        EXPECT_TRUE(e->mIsPlayerOwn);
        // Ground 0 is saved as type 1 and ground 1 as type 2. A house of type 1 also has mType 1,
        // so only mIsPlain tells the two records apart.
        EXPECT_EQ(e->mType, ground + 1);
        EXPECT_EQ(e->mClient, 0);
    }
}

TEST_F(LevelSaves, PlotsOfNobodyAndUnsaveableBuildingsAreLeftOut)
{
    cBuilding* house = House(1);
    ASSERT_NE(house, nullptr);
    // The house is otherwise one that gets saved, so this flag alone decides the result.
    house->mIsSaveable = 0;
    const cGameEntries entries = Collect();
    EXPECT_EQ(RecordAt(entries, house), nullptr);
    for (const cBuilding* b : mGame->mMap->mBuildings)
        if (b->mState == BUILDING_STATE_GROUND && b->mOwner != mGame->mPlayer) {
            EXPECT_EQ(RecordAt(entries, b), nullptr) << "node " << b->mNode;
        }
}

TEST_F(LevelSaves, ABuildingKeepsItsFiguresAndABrokenOneIsSavedAndLeftRepaired)
{
    cBuilding* house = House(1);
    ASSERT_NE(house, nullptr);
    house->mFurnitureRent = 120;
    house->mUpgradeRent = 45;
    house->SetService(4, 10);
    house->SetBroken(true);
    const cGameEntries entries = Collect();
    const GameEntry* e = RecordAt(entries, house);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(house->mIsBroken) << "repaired on the spot";
    EXPECT_FALSE(e->mIsPlain);
    EXPECT_EQ(e->mType, 1);
    EXPECT_EQ(e->mOrder, house->mBuildOrder);
    EXPECT_EQ(e->mCost, 120);
    EXPECT_EQ(e->mAddCost, 45);
    // Services are numbered from 1 in SetService but from 0 in the record, so the 10 set for
    // service 4 is found at index 3.
    EXPECT_EQ(e->mServices[3], 10);
    EXPECT_EQ(e->mResource0, house->mResources[2]);
    EXPECT_EQ(e->mResource1, house->mResources[3]);
}

TEST_F(LevelSaves, ThePowerAndWaterBuildingsOfTheMapFileAreLeftOut)
{
    const cGameEntries entries = Collect();
    // Counts the buildings checked, because the loop would pass without testing anything on a map
    // that has none.
    int placed = 0;
    for (const cBuilding* b : mGame->mMap->mBuildings)
        if (isBuildingService(b->mType)) {
            ++placed;
            EXPECT_EQ(RecordAt(entries, b), nullptr) << "type " << b->mType;
        }
    EXPECT_GT(placed, 0) << "the first quarter's map places both";
}

// Only a client that has settled in and whose car stands at the building is carried over.
struct sTenantCase {
    const char* mName;
    bool mWithCar;
    bool mDrivingIn;
    bool mLeaving;
    // Whether the client is carried over; the building itself gets a record in all cases.
    bool mSaved;
};

TEST_F(LevelSaves, OnlyASettledClientWithItsCarIsSaved)
{
    // The first row meets every condition, and each later row breaks exactly one of them.
    const sTenantCase cases[] = {
        {"settled", true, false, false, true},
        {"driving in", true, true, false, false},
        {"leaving", true, false, true, false},
        {"without its car", false, false, false, false},
    };
    for (const sTenantCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // Houses of earlier cases stay on the map, so each case uses up another free plot.
        cBuilding* house = House(1);
        ASSERT_NE(house, nullptr);
        cClient* client = Tenant(house, 3, c.mWithCar);
        if (c.mDrivingIn)
            house->mIsClientWaitCar = 1;
        if (c.mLeaving)
            client->mState = CLIENT_STATE_LEAVING;
        const cGameEntries entries = Collect();
        const GameEntry* e = RecordAt(entries, house);
        ASSERT_NE(e, nullptr) << "the building is saved either way";
        // A client that is left out leaves zeros in the record, with mClient 0 standing for no
        // client.
        if (!c.mSaved) {
            EXPECT_EQ(e->mClient, 0);
            EXPECT_EQ(e->mRentPhase, 0);
            EXPECT_EQ(e->mClientCarPosX, 0);
            EXPECT_EQ(e->mClientCarPosY, 0);
            continue;
        }
        const cClientCar* car = mGame->mMap->FindClientCar(client, house);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(e->mClient, 3);
        EXPECT_EQ(e->mClientCarPosX, car->mPos.x);
        EXPECT_EQ(e->mClientCarPosY, car->mPos.y);
        // The phase depends on the client's timer, so only its range is checked, from 0 to the
        // full period.
        EXPECT_GE(e->mRentPhase, 0);
        EXPECT_LE(e->mRentPhase, client->mRentAskTimer.mPeriod);
    }
}

TEST_F(LevelSaves, TheThirtiethRecordIsDroppedWithItsReport)
{
    // Own every plot, then add plots on the same nodes until 30 qualify.
    for (cBuilding* b : std::vector<cBuilding*>(mGame->mMap->mBuildings))
        if (b->mState == BUILDING_STATE_GROUND && b->mType == BUILDING_NONE)
            b->SetOwner(mGame->mPlayer);
    int qualifying = Collect().Size();
    ASSERT_GT(qualifying, 0);
    // Drops whatever was reported so far, so that the list compared at the end holds only what
    // came after.
    mReports.Clear();
    cBuilding* model = nullptr;
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b->mOwner == mGame->mPlayer && b->mState == BUILDING_STATE_GROUND)
            model = b;
    ASSERT_NE(model, nullptr);
    // Records are not merged by node: every extra plot counts as one more, even on the model's
    // node. With 25 qualifying, five are added to reach 30.
    while (qualifying < GAME_ENTRIES_MAX) {
        cBuilding* extra = mGame->mMap->CreateBuildingAtNode(model->mGroundType, model->mNode, false);
        extra->SetOwner(mGame->mPlayer);
        ++qualifying;
    }
    const cGameEntries entries = Collect();
    // With 30 qualifying buildings the list stops at 29, and the one that does not fit causes a
    // single report.
    EXPECT_EQ(entries.Size(), GAME_ENTRIES_MAX - 1);
    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
    mReports.Clear();
}

TEST_F(LevelSaves, ANewSaveOverwritesTheCountAndLeavesOldRecordsInTheFile)
{
    cGameEntries old;
    GameEntry plain;
    plain.mType = 1;
    plain.mIsPlain = true;
    plain.mIsPlayerOwn = true;
    // Ten records, index 0 to 9, on nodes 100 to 109, so the last one can be recognised in the
    // profile by node 109.
    for (int i = 0; i < 10; ++i) {
        plain.mNode = 100 + i;
        old.PushBack(plain);
    }
    saveGameEntries(gb_CurPlayerProfile, 0, 0, old);
    cBuilding* house = House(1);
    ASSERT_NE(house, nullptr);
    mGame->SaveBuildings(0);
    const int count = Collect().Size();
    // The new save must be shorter than the old one, or record 9 would be overwritten and the
    // checks below would prove nothing.
    ASSERT_LT(count, 10);
    const std::string text = levelend::ProfileText();
    // The line break ends the number: without it, a count of 1 would also be found in an old
    // "=10".
    EXPECT_NE(text.find("arcade_save_l0m0_buildings=" + std::to_string(count) + "\n"), std::string::npos);
    EXPECT_NE(text.find("arcade_save_l0m09_node=109"), std::string::npos) << "the old record stays";
    // Index 9 lies past the new count, so loading gives null although its keys are still in the
    // text.
    EXPECT_EQ(gb_CurPlayerProfile.LoadSavedBuilding(0, 0, 9), nullptr) << "but is never read";
    const GameEntry* back = gb_CurPlayerProfile.LoadSavedBuilding(0, 0, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mNode, Collect()[0].mNode);
}

} // namespace
