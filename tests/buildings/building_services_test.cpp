// Services, upgrades and rent: the rent formula and a departing client's items, the upgrade
// ladders, installing items, the queue's limit, furniture ranks and item hearts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingwnd.h"
#include "support/report_capture.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"

namespace {

using tStrings = std::vector<std::string>;

class BuildingServices : public cBuildingTest {};

// mFactor is in percent, as the balance file holds it: 10 means a tenth of the price.
struct sRentCase {
    const char* mName;
    int mType;
    int mUpgradeRent;
    int mFurnitureRent;
    int mFactor;
    int mRent;
};

TEST_F(BuildingServices, RentIsThePriceTimesTheFactorAndAtLeastOne)
{
    // The price is the cost plus both rents: 250 + 30 + 20 = 300, and factor 100 leaves it at 300.
    // The factor 0 case gives 0, which is raised to 1.
    const sRentCase cases[] = {
        {"a tenth", TYPE_COST_100, 0, 0, 10, 10},
        {"factor 5", TYPE_COST_100, 0, 0, 5, 5},
        {"factor 0 still earns 1", TYPE_COST_100, 0, 0, 0, 1},
        {"upgrades and furniture add to the cost", TYPE_UPGRADE_3, 30, 20, 100, 300},
        {"rounded to the nearest", TYPE_UPGRADE_3, 0, 0, 3, 8}, // 7.5
        {"rounded down", TYPE_UPGRADE_2, 3, 0, 1, 2},          // 2.03
    };
    for (const sRentCase& c : cases) {
        // The factor is static, shared by all buildings, so each case loads its own before asking
        // for the rent. SetUp puts 10 back for the next test.
        loadBuildingBalance(c.mFactor);
        cBuilding b;
        Build(b, c.mType);
        b.mUpgradeRent = c.mUpgradeRent;
        b.mFurnitureRent = c.mFurnitureRent;
        EXPECT_EQ(b.GetRent(), c.mRent) << c.mName;
        // The price is the sum before the factor, so it is the same whatever balance is loaded.
        EXPECT_EQ(b.GetPrice(), getBuildingCost(c.mType) + c.mUpgradeRent + c.mFurnitureRent) << c.mName;
    }
}

TEST_F(BuildingServices, ADepartingClientLeavesTheUpgradesAndTheirRent)
{
    // At 100 percent the rent equals the price, so the sums below can be read off directly.
    loadBuildingBalance(100);
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_UPGRADE_3);
    b.SetService(1, 2);
    b.SetService(PROVIDER_UPGRADE, 12);
    b.SetService(PROVIDER_POWER, 14);
    b.AddFurniture(3, 2);
    b.mFurnitureRent = 7;
    // One piece set of a client service and one of an upgrade are put in the window, to see that
    // only the first goes with the client.
    b.GetBuildingWnd()->InstallServiceGfx(2, false);
    b.GetBuildingWnd()->InstallServiceGfx(12, false);
    b.RemoveClientItems(false);
    EXPECT_EQ(b.GetService(1), 0);
    EXPECT_EQ(b.GetService(PROVIDER_UPGRADE), 12);
    EXPECT_EQ(b.GetService(PROVIDER_POWER), 14);
    // The test never set this rent: it is worked out anew from the upgrades that stay. Service 12
    // is the third plain upgrade and rents 30, service 14 is the second power upgrade and rents
    // 20.
    EXPECT_EQ(b.mUpgradeRent, 30 + 20);
    EXPECT_EQ(b.mFurnitureRent, 0);
    EXPECT_EQ(b.CountFurniture(3), 0);
    EXPECT_EQ(b.GetRent(), 250 + 50);
    EXPECT_EQ(piecesOf(b.GetBuildingWnd(), 2).mCount, 0);
    EXPECT_GT(piecesOf(b.GetBuildingWnd(), 12).mCount, 0);

    // With true the upgrades go as well, so every provider's slot, numbered from 1, must be empty
    // and the upgrade rent 0.
    b.RemoveClientItems(true);
    for (int provider = 1; provider <= BUILDING_SERVICES_MAX; ++provider)
        EXPECT_EQ(b.GetService(provider), 0) << provider;
    EXPECT_EQ(b.mUpgradeRent, 0);
    EXPECT_EQ(piecesOf(b.GetBuildingWnd(), 12).mCount, 0);
}

// 0 as mInstalled means no upgrade yet, and 0 as mNext means that there is nothing further to
// install.
struct sLadderCase {
    int mType;
    int mInstalled;
    int mNext;
};

TEST_F(BuildingServices, ThePlainUpgradeLadderStopsAtTheTypesLimit)
{
    // The rungs are services 10, 11 and 12, cut off at the type's limit. Type 2 allows two, so 11
    // is its last; a building already at or past its limit also gets 0.
    const sLadderCase cases[] = {
        {TYPE_COST_100, 0, 0},   {TYPE_COST_100, 10, 0},  {TYPE_UPGRADE_2, 0, 10}, {TYPE_UPGRADE_2, 10, 11},
        {TYPE_UPGRADE_2, 11, 0}, {TYPE_UPGRADE_2, 12, 0}, {TYPE_UPGRADE_3, 0, 10}, {TYPE_UPGRADE_3, 10, 11},
        {TYPE_UPGRADE_3, 11, 12}, {TYPE_UPGRADE_3, 12, 0},
    };
    for (const sLadderCase& c : cases) {
        cBuilding b;
        Build(b, c.mType);
        b.SetService(PROVIDER_UPGRADE, c.mInstalled);
        EXPECT_EQ(b.GetNextUpgradeLevel(), c.mNext) << "type " << c.mType << " with " << c.mInstalled;
    }
}

TEST_F(BuildingServices, TheResourceLaddersEndAfterTheirThirdRung)
{
    // Each pair is the service installed and the one that must follow. Power climbs 13, 14, 15 and
    // water 16, 17, 18.
    const int power[][2] = {{0, 13}, {13, 14}, {14, 15}, {15, 0}};
    const int water[][2] = {{0, 16}, {16, 17}, {17, 18}, {18, 0}};
    for (int i = 0; i < 4; ++i) {
        cBuilding b;
        Build(b, TYPE_UPGRADE_3);
        // Both ladders are set in the same building, so an answer read from the wrong provider's
        // slot would show.
        b.SetService(PROVIDER_POWER, power[i][0]);
        b.SetService(PROVIDER_WATER, water[i][0]);
        EXPECT_EQ(b.GetNextResourceUpgrade(RESOURCE_POWER), power[i][1]) << power[i][0];
        EXPECT_EQ(b.GetNextResourceUpgrade(RESOURCE_WATER), water[i][1]) << water[i][0];
    }
}

TEST_F(BuildingServices, InstallingReplacesTheProvidersServiceAndQueuesIt)
{
    cBuilding b;
    Build(b, TYPE_UPGRADE_3);
    b.InstallItem(0, 10, false, 0, false);
    // The first install only fills the slot. Its queue entry is dropped, so that the count of 1
    // below belongs to service 11.
    b.ClearUpgradeQueue();
    EXPECT_EQ(b.InstallItem(0, 11, false, 0, false), 0);
    EXPECT_EQ(b.GetService(PROVIDER_UPGRADE), 11);
    ASSERT_EQ(b.mUpgradeServicesAmount, 1);
    EXPECT_EQ(b.GetFirstUpgradeService(), 11);
    // Installing the service that already stands in the slot does not queue it again.
    b.InstallItem(0, 11, false, 0, false);
    EXPECT_EQ(b.mUpgradeServicesAmount, 1);
    // A query answers the slot and changes nothing.
    EXPECT_EQ(b.InstallItem(0, 12, true, 0, false), 11);
    EXPECT_EQ(b.GetService(PROVIDER_UPGRADE), 11);
    EXPECT_EQ(b.mUpgradeServicesAmount, 1);
    // Without the queue the slot changes alone.
    b.InstallItem(0, 12, false, 0, true);
    EXPECT_EQ(b.GetService(PROVIDER_UPGRADE), 12);
    EXPECT_EQ(b.mUpgradeServicesAmount, 1);
    // Installing services does not raise this flag; adding furniture does, as the next test shows.
    EXPECT_FALSE(b.mHasNewItems);
}

TEST_F(BuildingServices, FurnitureIsAddedWithItsRankAndSpecialPiecesQueueTheTv)
{
    cBuilding b;
    Build(b, TYPE_UPGRADE_3);
    b.InstallItem(5, 0, false, 2, false);
    EXPECT_EQ(b.CountFurniture(5), 1);
    // The first piece takes slot 0, and its rank sits at the same index in the rank table.
    EXPECT_EQ(b.mFurnitureRanks[0], 2);
    EXPECT_EQ(b.mUpgradeServicesAmount, 0);
    EXPECT_TRUE(b.mHasNewItems);
    // Piece 22 is one of the special ones: besides taking a furniture slot it queues service 19,
    // while piece 5 queued nothing.
    b.InstallItem(22, 0, false, 1, false);
    EXPECT_EQ(b.CountFurniture(22), 1);
    ASSERT_EQ(b.mUpgradeServicesAmount, 1);
    EXPECT_EQ(b.GetFirstUpgradeService(), 19);
    // Asked not to queue, nothing is added.
    b.InstallItem(22, 0, false, 1, true);
    EXPECT_EQ(b.CountFurniture(22), 1);
    EXPECT_EQ(b.mUpgradeServicesAmount, 1);
}

TEST_F(BuildingServices, TheQueueHoldsNinetyNineServices)
{
    cBuilding b;
    // One place stays unused: the check wants the amount plus one to be below the maximum, so with
    // 99 held a further service is refused. The ids repeat, since AddUpgradeService, unlike
    // InstallItem, takes the same service many times.
    for (int i = 0; i < SERVICE_QUEUE_MAX - 1; ++i)
        b.AddUpgradeService(1 + i % 9);
    EXPECT_EQ(b.mUpgradeServicesAmount, 99);
    cReportCapture capture;
    b.AddUpgradeService(5);
    EXPECT_EQ(capture.Exprs(), tStrings{"mUpgradeServicesAmount + 1 < SERVICE_QUEUE_MAX"});
    EXPECT_EQ(b.mUpgradeServicesAmount, 99);
    capture.Clear();
    // The id is checked before the room: the queue is still full, yet only the bad id is reported.
    b.AddUpgradeService(23);
    EXPECT_EQ(capture.Exprs(), tStrings{"isServiceDBG( service )"});
    b.ClearServices();
    EXPECT_EQ(b.mUpgradeServicesAmount, 0);
    capture.Clear();
    // Reading an empty queue is reported and answers 0, which is no service.
    EXPECT_EQ(b.GetFirstUpgradeService(), 0);
    EXPECT_EQ(capture.Exprs(), tStrings{"index < mUpgradeServicesAmount"});
}

// ClearServices empties the services and the queue, never the furniture.
TEST_F(BuildingServices, ClearingServicesKeepsTheFurniture)
{
    cBuilding b;
    b.SetService(3, 7);
    b.AddUpgradeService(7);
    b.AddFurniture(4, 1);
    b.mHasNewItems = 1;
    b.ClearServices();
    EXPECT_EQ(b.GetService(3), 0);
    EXPECT_EQ(b.mUpgradeServicesAmount, 0);
    EXPECT_FALSE(b.mHasNewItems);
    EXPECT_EQ(b.CountFurniture(4), 1);
}

TEST_F(BuildingServices, FurnitureSlotsCountRankAndFree)
{
    cBuilding b;
    b.AddFurniture(6, 1);
    b.AddFurniture(8, 1);
    b.AddFurniture(6, 1);
    EXPECT_EQ(b.CountFurniture(6), 2);
    EXPECT_EQ(b.CountFurniture(0), 0);
    // The index counts only pieces of that id. The slots hold 6, 8, 6, so index 1 of id 6 is slot
    // 2, and the rank in slot 0 stays as it was.
    b.SetFurnitureRank(1, 6, 3);
    EXPECT_EQ(b.mFurnitureRanks[2], 3);
    EXPECT_EQ(b.mFurnitureRanks[0], 1);
    {
        cReportCapture capture;
        // There are only two pieces of id 6, so index 2 is past the end. The range check reports
        // first, then the search that finds no slot.
        b.SetFurnitureRank(2, 6, 4);
        EXPECT_EQ(capture.Exprs(), (tStrings{"index < GetFurnitureAmount( furniture )", "!\"CAN'T FOUND RANK!\""}));
    }
    const int group = getFurnitureGroup(6);
    int inGroup = 0;
    // The groups come from the shipped table, so the expected number is worked out here. It counts
    // pieces, not kinds: the two 6s count twice.
    for (int f : {6, 8, 6})
        inGroup += getFurnitureGroup(f) == group;
    EXPECT_EQ(b.CountFurnitureInGroup(group), inGroup);
    // Both pieces of the id go in one call and their ranks are zeroed with them; the 8 keeps its
    // slot.
    b.RemoveFurniture(6);
    EXPECT_EQ(b.CountFurniture(6), 0);
    EXPECT_EQ(b.mFurnitureRanks[0] + b.mFurnitureRanks[2], 0);
    EXPECT_EQ(b.CountFurniture(8), 1);
    // A full table takes nothing more.
    for (int i = 0; i < BUILDING_FURNITURE_MAX; ++i)
        b.AddFurniture(9, 0);
    // The 8 still holds one slot, so the last of these additions finds no room and is dropped.
    EXPECT_EQ(b.CountFurniture(9), BUILDING_FURNITURE_MAX - 1);
    cReportCapture capture;
    b.AddFurniture(31, 0);
    EXPECT_EQ(capture.Exprs(), tStrings{"isFurnitureDBG( furniture )"});
}

// A case sets either mService or mFurniture and leaves the other 0. mCount is the number of like
// items and mStep the hearts lost for each of them.
struct sHeartsCase {
    const char* mName;
    int mService;
    int mFurniture;
    int mCount;
    int mRank;
    int mStep;
};

TEST_F(BuildingServices, ItemHeartsFallWithLikeItemsButNeverBelowZero)
{
    const sHeartsCase cases[] = {
        {"a service", 3, 0, 0, 0, 0},          {"a service with one like it", 3, 0, 1, 0, 1},
        {"a service far below zero", 3, 0, 50, 0, 2}, {"a furniture of rank 1", 0, 4, 0, 1, 0},
        {"a furniture of rank 3", 0, 4, 0, 3, 0},     {"a furniture far below zero", 0, 4, 9, 1, 9},
    };
    for (int type : {1, 5, 8}) {
        for (const sHeartsCase& c : cases) {
            // A service starts from its table value. Furniture adds one heart for each rank above
            // the first, so rank 3 starts 2 higher.
            const int base = c.mService ? getServiceHearts(type, c.mService)
                                        : getFurnitureHearts(type, c.mFurniture) + c.mRank - 1;
            const int hearts = calcItemHearts(c.mService, type, c.mFurniture, c.mCount, c.mRank, c.mStep);
            // Nine like pieces at step 9 take 81 hearts off; where that is more than the base, the
            // result stops at 0.
            EXPECT_EQ(hearts, std::max(0, base - c.mCount * c.mStep)) << c.mName << " in " << type;
            EXPECT_GE(hearts, 0) << c.mName;
        }
    }
    EXPECT_EQ(calcItemHearts(3, 1, 0, 50, 0, 2), 0);
}

} // namespace

namespace {

// Needs neither tables nor a building, since the values are static and are read from the one file
// named here.
TEST(BuildingBalance, TheShippedValuesAreReadIntoTheStatics)
{
    cBuilding::LoadBalance((std::string(QUARTER_BUILD_DIR) + "/data/balance.ini").c_str());
    EXPECT_FLOAT_EQ(cBuilding::GetRentFactor(), 0.1f);
    EXPECT_EQ(cBuilding::GetDemolishCost(), 50);
    EXPECT_EQ(cBuilding::GetRepairCost(), 100);
    EXPECT_EQ(cBuilding::GetDecreaseSpeed(), 500);
    // The helper takes the decrease speed before the two costs: 300 is the speed, 20 the
    // demolition and 30 the repair. Loading a second file must replace all four values, and 7
    // percent is read as 0.07.
    loadBuildingBalance(7, 300, 20, 30);
    EXPECT_FLOAT_EQ(cBuilding::GetRentFactor(), 0.07f);
    EXPECT_EQ(cBuilding::GetDemolishCost(), 20);
    EXPECT_EQ(cBuilding::GetRepairCost(), 30);
    EXPECT_EQ(cBuilding::GetDecreaseSpeed(), 300);
}

} // namespace
