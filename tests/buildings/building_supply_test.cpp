// A broken power or water building loses its supply over time; a planned repair holds it, a
// repair gives back what it had when it broke.

#include <gtest/gtest.h>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingwnd.h"

namespace {

constexpr int POWER_SUPPLY = 2; // index of the power supply figure
constexpr int WATER_SUPPLY = 3;

class BuildingSupply : public cBuildingTest {
protected:
    void SetUp() override
    {
        cBuildingTest::SetUp();
        AttachWindow(mBuilding);
        Build(mBuilding, TYPE_POWER);
        mBuilding.mResources[POWER_SUPPLY] = 10;
    }
    void Run(int ms)
    {
        for (int t = 0; t < ms; t += 25)
            mBuilding.Update(25);
    }
    int Supply() const { return mBuilding.GetResources()[POWER_SUPPLY]; }

    cBuilding mBuilding;
};

TEST_F(BuildingSupply, FallsLinearlyToZero)
{
    mBuilding.SetBroken(true);
    Run(1000);
    EXPECT_EQ(Supply(), 8);
    Run(1500);
    EXPECT_EQ(Supply(), 5);
    Run(2500);
    EXPECT_EQ(Supply(), 0);
    Run(1000);
    EXPECT_EQ(Supply(), 0);
}

TEST_F(BuildingSupply, APlannedRepairHoldsItAndTheRepairGivesItBack)
{
    mBuilding.SetBroken(true);
    Run(2500);
    mBuilding.PlanRepair();
    Run(2500);
    EXPECT_EQ(Supply(), 5);
    mBuilding.StartWork(WORK_ACTION_REPAIR, 500);
    Run(500);
    EXPECT_EQ(mBuilding.GetState(), BUILDING_STATE_NORMAL);
    EXPECT_EQ(Supply(), 5);
    mBuilding.SetBroken(false);
    EXPECT_EQ(Supply(), 10);
    Run(1000);
    EXPECT_EQ(Supply(), 10);
}

// Capacity is never lost for good: a second break goes on with the first fall, and clearing a
// building that is not broken touches nothing.
TEST_F(BuildingSupply, ASecondBreakAndAClearOfAnUnbrokenBuildingKeepTheSupply)
{
    mBuilding.SetBroken(false);
    EXPECT_EQ(Supply(), 10);
    mBuilding.SetBroken(true);
    Run(2500);
    mBuilding.SetBroken(true);
    Run(2500);
    EXPECT_EQ(Supply(), 0);
    mBuilding.SetBroken(false);
    EXPECT_EQ(Supply(), 10);
    mBuilding.mResources[POWER_SUPPLY] = 7;
    mBuilding.SetBroken(false);
    EXPECT_EQ(Supply(), 7);
}

// The figure is the falling value rounded to the nearest, not cut.
TEST_F(BuildingSupply, TheFigureIsTheValueRounded)
{
    mBuilding.mResources[POWER_SUPPLY] = 3;
    mBuilding.SetBroken(true);
    Run(250); // 2.67
    EXPECT_EQ(Supply(), 3);
    Run(250); // 2.33
    EXPECT_EQ(Supply(), 2);
}

TEST_F(BuildingSupply, AnEmptySupplyStaysEmpty)
{
    mBuilding.mResources[POWER_SUPPLY] = 0;
    mBuilding.SetBroken(true);
    Run(25);
    EXPECT_EQ(Supply(), 0);
    mBuilding.SetBroken(false);
    EXPECT_EQ(Supply(), 0);
}

TEST_F(BuildingSupply, AWaterBuildingLosesItsWaterOnly)
{
    cBuilding water;
    Build(water, TYPE_WATER);
    water.mResources[POWER_SUPPLY] = 4;
    water.mResources[WATER_SUPPLY] = 6;
    water.SetBroken(true);
    for (int t = 0; t < 1500; t += 25)
        water.Update(25);
    EXPECT_EQ(water.GetResources()[WATER_SUPPLY], 3);
    EXPECT_EQ(water.GetResources()[POWER_SUPPLY], 4);
}

// An ordinary building keeps its figures when it breaks.
TEST_F(BuildingSupply, AnOrdinaryBuildingKeepsItsFigures)
{
    cBuilding house;
    Build(house, TYPE_UPGRADE_2);
    house.mResources[POWER_SUPPLY] = 3;
    house.SetBroken(true);
    house.Update(5000);
    EXPECT_EQ(house.GetResources()[POWER_SUPPLY], 3);
}

} // namespace
