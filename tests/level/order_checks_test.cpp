// The checks behind every order: one table per check, each row a building or level state with
// the answer and the out flags it must give.

#include "level/orders_fixture.h"

#include <algorithm>
#include <functional>

#include "buildings/buildfactory.h"
#include "map/mapsmanager.h"

namespace {

// Tests the answers and out flags of the game's order checks by varying the conditions around a
// single building. Calm brings the building, the player's money, the cars and the supply back to a
// state with nothing in the way; the row's change comes next, and then the result of the call is
// compared with the row. Calm must run first, as it would overwrite the change. Where cost or
// supply matters, rows try both the exact amount needed and one unit less, so a limit that is off
// by one shows up.
class OrderChecks : public OrdersFixture {
public:
    // The rows' set-ups reach these.
    using OrdersFixture::NoFreeCars;
    using OrdersFixture::SetSupply;
    using LevelHarness::mGame;

    using tSetUp = std::function<void(OrderChecks&, cBuilding&)>;

    int UpgradeCost(const cBuilding& b) const
    {
        return GetServiceManager().GetServiceCost(b.mType, b.GetNextUpgradeLevel()).mCost;
    }
    int ResourceCost(const cBuilding& b, int resource) const
    {
        return GetServiceManager().GetServiceCost(b.mType, b.GetNextResourceUpgrade(resource)).mCost;
    }
    int GiftCost() const { return getMissionGiftCost(0, 0); }

    // The plots are few: each table works on one building, put back into its quiet state before
    // every row.
    void Calm(cBuilding& b, int type, cClient* client)
    {
        // Ranks and mResources are left as they are, so a new type keeps the old type's
        // consumption until the test writes it.
        b.mType = type;
        b.mState = BUILDING_STATE_NORMAL;
        b.SetOwner(mGame->mPlayer);
        b.mIsBroken = b.mIsRepairPlanned = b.mIsPulse = b.mIsRentReady = b.mIsAutoRent = 0;
        b.mIsClientWaitCar = b.mIsWaitForClientLeave = b.mIsClientAsking = b.mIsGarbage = 0;
        b.mHasPower = b.mHasWater = 1;
        b.mClientOwner = client;
        // An open wish from an earlier row would otherwise stay with the client, who is reused for
        // the whole table.
        if (client)
            client->mResource = RESOURCE_NONE;
        mGame->mPlayer->SetMoney(ORDERS_MONEY);
        mGame->mMap->SetProviderCarsMax(0, 2);
        // The order is power demand, water demand, power supply, water supply: no demand against
        // 1000 of each.
        SetSupply(0, 0, 1000, 1000);
    }
};

TEST_F(OrderChecks, CanRepair)
{
    // The rows for a planned repair, work under way and missing cars also set mIsBroken, so the
    // refusal can't come from a building that needs no repair.
    struct sCase {
        const char* mName;
        tSetUp mSetUp;
        bool mAnswer;
    } cases[] = {
        {"broken", [](OrderChecks&, cBuilding& b) { b.mIsBroken = 1; }, true},
        {"not broken", [](OrderChecks&, cBuilding&) {}, false},
        {"repair planned", [](OrderChecks&, cBuilding& b) { b.mIsBroken = b.mIsRepairPlanned = 1; }, false},
        {"at work", [](OrderChecks&, cBuilding& b) { b.mIsBroken = 1, b.mState = BUILDING_STATE_WORKING; }, false},
        {"no free cars", [](OrderChecks& t, cBuilding& b) { b.mIsBroken = 1, t.NoFreeCars(); }, false},
    };
    cBuilding* b = House();
    ASSERT_NE(b, nullptr);
    for (const sCase& c : cases) {
        Calm(*b, ORDERS_HOUSE, nullptr);
        c.mSetUp(*this, *b);
        EXPECT_EQ(mGame->CanRepair(b), c.mAnswer) << c.mName;
    }
    cBuilding plot;
    plot.mIsBroken = 1;
    EXPECT_FALSE(mGame->CanRepair(&plot)) << "a plot without a type";
}

TEST_F(OrderChecks, CanDemolish)
{
    struct sCase {
        const char* mName;
        tSetUp mSetUp;
        bool mAnswer;
        // Expected ownership flag. It is false for types 17 and 18 too, although Calm gives them
        // to the player. For the other refusals on the player's own building it stays true, so the
        // caller can tell an obstacle from a building that is not the player's to demolish.
        bool mOwn;
    } cases[] = {
        {"a finished house", [](OrderChecks&, cBuilding&) {}, true, true},
        {"somebody else's", [](OrderChecks&, cBuilding& b) { b.SetOwner(nullptr); }, false, false},
        {"the power building", [](OrderChecks&, cBuilding& b) { b.mType = 17; }, false, false},
        {"the water building", [](OrderChecks&, cBuilding& b) { b.mType = 18; }, false, false},
        {"pulsing", [](OrderChecks&, cBuilding& b) { b.mIsPulse = 1; }, false, true},
        {"rent waiting", [](OrderChecks&, cBuilding& b) { b.mIsRentReady = 1; }, false, true},
        {"client car on its way", [](OrderChecks&, cBuilding& b) { b.mIsClientWaitCar = 1; }, false, true},
        {"client leaving", [](OrderChecks&, cBuilding& b) { b.mIsWaitForClientLeave = 1; }, false, true},
        {"at work", [](OrderChecks&, cBuilding& b) { b.mState = BUILDING_STATE_WORKING; }, false, true},
        {"no free cars", [](OrderChecks& t, cBuilding&) { t.NoFreeCars(); }, false, true},
        {"a littered plot",
         [](OrderChecks&, cBuilding& b) { b.mType = 0, b.mState = BUILDING_STATE_GROUND, b.mIsGarbage = 1; }, true,
         true},
        {"a clean plot", [](OrderChecks&, cBuilding& b) { b.mType = 0, b.mState = BUILDING_STATE_GROUND; }, false,
         true},
    };
    cBuilding* b = House();
    ASSERT_NE(b, nullptr);
    for (const sCase& c : cases) {
        Calm(*b, ORDERS_HOUSE, nullptr);
        c.mSetUp(*this, *b);
        // Starts as the opposite of the expected value, so that a call which leaves it unwritten
        // fails.
        bool own = !c.mOwn;
        EXPECT_EQ(mGame->CanDemolish(b, own), c.mAnswer) << c.mName;
        EXPECT_EQ(own, c.mOwn) << c.mName;
    }
}

// A settled client in a supplied, quiet house takes a gift the player can pay; each blocking
// condition alone refuses it.
TEST_F(OrderChecks, CanGift)
{
    // The pulse rows belong together: mIsPulse alone refuses the gift, but with mIsAutoRent also
    // set it is allowed. The money limit is inclusive, since a player with exactly GiftCost passes
    // and one unit less fails.
    struct sCase {
        const char* mName;
        tSetUp mSetUp;
        bool mAnswer;
    } cases[] = {
        {"settled and calm", [](OrderChecks&, cBuilding&) {}, true},
        {"money just the cost", [](OrderChecks& t, cBuilding&) { t.mGame->mPlayer->SetMoney(t.GiftCost()); }, true},
        {"money below the cost",
         [](OrderChecks& t, cBuilding&) { t.mGame->mPlayer->SetMoney(t.GiftCost() - 1); }, false},
        {"no client", [](OrderChecks&, cBuilding& b) { b.mClientOwner = nullptr; }, false},
        {"broken", [](OrderChecks&, cBuilding& b) { b.mIsBroken = 1; }, false},
        {"repair planned", [](OrderChecks&, cBuilding& b) { b.mIsRepairPlanned = 1; }, false},
        {"no power", [](OrderChecks&, cBuilding& b) { b.mHasPower = 0; }, false},
        {"no water", [](OrderChecks&, cBuilding& b) { b.mHasWater = 0; }, false},
        {"client leaving", [](OrderChecks&, cBuilding& b) { b.mIsWaitForClientLeave = 1; }, false},
        {"client waits for its car", [](OrderChecks&, cBuilding& b) { b.mIsClientWaitCar = 1; }, false},
        {"upgrade wish open", [](OrderChecks&, cBuilding& b) { b.mIsClientAsking = 1; }, false},
        {"power wish open", [](OrderChecks&, cBuilding& b) { b.mClientOwner->mResource = RESOURCE_POWER; }, false},
        {"at work", [](OrderChecks&, cBuilding& b) { b.mState = BUILDING_STATE_WORKING; }, false},
        {"pulsing", [](OrderChecks&, cBuilding& b) { b.mIsPulse = 1; }, false},
        {"pulsing with auto-rent armed", [](OrderChecks&, cBuilding& b) { b.mIsPulse = b.mIsAutoRent = 1; }, true},
    };
    // With a cost of 0, the row below the cost would set the money to -1 and say nothing about a
    // real price.
    ASSERT_GT(GiftCost(), 0);
    cBuilding* b = RentedHouse();
    ASSERT_TRUE(b && b->mClientOwner);
    // Kept apart because the row without a client clears mClientOwner; Calm puts this pointer back
    // for the next row.
    cClient* client = b->mClientOwner;
    for (const sCase& c : cases) {
        Calm(*b, ORDERS_HOUSE, client);
        c.mSetUp(*this, *b);
        EXPECT_EQ(mGame->CanGift(b), c.mAnswer) << c.mName;
    }
}

TEST_F(OrderChecks, CanUpgrade)
{
    struct sCase {
        const char* mName;
        bool mAsking;
        bool mForce;
        int mMoneyDelta; // money = cost + delta
        bool mCars;
        // The flags answer for money and cars separately, whatever else refuses: without a wish or
        // force the answer is false while both stay true, and a lack of money doesn't turn mCarsOk
        // false.
        bool mAnswer, mMoneyOk, mCarsOk;
    } cases[] = {
        {"asked, affordable", true, false, 0, true, true, true, true},
        {"asked, too dear", true, false, -1, true, false, false, true},
        {"asked, no cars", true, false, 0, false, false, true, false},
        {"not asked", false, false, 0, true, false, true, true},
        {"not asked but forced", false, true, 0, true, true, true, true},
        {"forced, too dear", false, true, -1, true, false, false, true},
    };
    cBuilding* b = RentedHouse();
    ASSERT_NE(b, nullptr);
    cClient* client = b->mClientOwner;
    for (const sCase& c : cases) {
        Calm(*b, ORDERS_HOUSE, client);
        b->mIsClientAsking = c.mAsking;
        // Replaces the money Calm gave. The cost comes from the building's own next rank, so a
        // delta of 0 is just enough and -1 is one short.
        mGame->mPlayer->SetMoney(UpgradeCost(*b) + c.mMoneyDelta);
        mGame->mMap->SetProviderCarsMax(0, c.mCars ? 2 : 0);
        bool money = !c.mMoneyOk;
        bool cars = !c.mCarsOk;
        EXPECT_EQ(mGame->CanUpgrade(b, money, cars, c.mForce), c.mAnswer) << c.mName;
        EXPECT_EQ(money, c.mMoneyOk) << c.mName;
        EXPECT_EQ(cars, c.mCarsOk) << c.mName;
    }
}

// The supply must still cover the demand once the building has its next power or water rank.
TEST_F(OrderChecks, CanUpgradeResource)
{
    const int* rank0 = getBuildingResources(ORDERS_HOUSE, 0);
    const int* rank1 = getBuildingResources(ORDERS_HOUSE, 1);
    // What one rank more adds to the demand. If rank 0 used 10 and rank 1 used 14, the rise would
    // be 4: a spare supply of 4 covers the upgrade and 3 is short by one.
    const int powerRise = rank1[RANK_ENERGY_CONSUMED] - rank0[RANK_ENERGY_CONSUMED];
    const int waterRise = rank1[RANK_WATER_CONSUMED] - rank0[RANK_WATER_CONSUMED];
    ASSERT_GT(powerRise, 0);
    ASSERT_GT(waterRise, 0);
    struct sCase {
        const char* mName;
        int mResource;
        // The wish must match the resource being upgraded. A power wish with the water upgrade is
        // refused although money and supply are fine, and so is no wish at all.
        int mWish;       // the client's open resource wish
        int mSpare;      // supply above today's demand of that resource
        int mMoneyDelta; // money = cost + delta
        bool mAnswer, mMoneyOk, mResourceOk;
    } cases[] = {
        {"power covered", RESOURCE_POWER, RESOURCE_POWER, powerRise, 0, true, true, true},
        {"power short by one", RESOURCE_POWER, RESOURCE_POWER, powerRise - 1, 0, false, true, false},
        {"power too dear", RESOURCE_POWER, RESOURCE_POWER, powerRise, -1, false, false, true},
        {"water covered", RESOURCE_WATER, RESOURCE_WATER, waterRise, 0, true, true, true},
        {"water short by one", RESOURCE_WATER, RESOURCE_WATER, waterRise - 1, 0, false, true, false},
        {"power asked, water tool", RESOURCE_WATER, RESOURCE_POWER, waterRise, 0, false, true, true},
        {"no wish", RESOURCE_POWER, RESOURCE_NONE, powerRise, 0, false, true, true},
    };
    cBuilding* b = RentedHouse();
    ASSERT_NE(b, nullptr);
    cClient* client = b->mClientOwner;
    for (const sCase& c : cases) {
        Calm(*b, ORDERS_HOUSE, client);
        b->mClientOwner->mResource = c.mWish;
        // Index 0 is power and 1 is water. The building's own use serves as the whole demand, so
        // the supply exceeds it by exactly the spare amount.
        const int use[2] = {b->mResources[0], b->mResources[1]};
        // The resource not under test gets 1000 to spare, so it can't be the one that falls short.
        const int spare[2] = {c.mResource == RESOURCE_POWER ? c.mSpare : 1000,
                              c.mResource == RESOURCE_WATER ? c.mSpare : 1000};
        SetSupply(use[0], use[1], use[0] + spare[0], use[1] + spare[1]);
        mGame->mPlayer->SetMoney(ResourceCost(*b, c.mResource) + c.mMoneyDelta);
        bool money = !c.mMoneyOk;
        bool supplied = !c.mResourceOk;
        bool cars = false;
        EXPECT_EQ(mGame->CanUpgradeResource(b, c.mResource, money, supplied, cars, false), c.mAnswer) << c.mName;
        EXPECT_EQ(money, c.mMoneyOk) << c.mName;
        EXPECT_EQ(supplied, c.mResourceOk) << c.mName;
        EXPECT_TRUE(cars) << c.mName;
    }
}

// Only unique buildings; the supply must cover today's demand and the next rank's.
TEST_F(OrderChecks, CanServiceUpgrade)
{
    int unique = 0;
    // Takes the first type from 9 to 16 that has an upgrade at all; the loop ends as soon as
    // unique is set, and 0 means none was found.
    for (int type = 9; type <= 16 && !unique; ++type)
        if (getBuildingUpgradeMax(type) > 0)
            unique = type;
    ASSERT_NE(unique, 0);
    const int* rank0 = getBuildingResources(unique, 0);
    const int* rank1 = getBuildingResources(unique, 1);
    // A next rank that uses the same or less counts as a rise of 0. A negative spare would put the
    // supply below today's demand and refuse the covered row for the wrong reason.
    const int powerRise = std::max(0, rank1[RANK_ENERGY_CONSUMED] - rank0[RANK_ENERGY_CONSUMED]);
    const int waterRise = std::max(0, rank1[RANK_WATER_CONSUMED] - rank0[RANK_WATER_CONSUMED]);
    struct sCase {
        const char* mName;
        int mType;
        int mPowerSpare, mWaterSpare; // supply above today's demand
        int mMoneyDelta;
        int mState;
        bool mAnswer, mMoneyOk, mPowerOk, mWaterOk;
    } cases[] = {
        {"covered", unique, powerRise, waterRise, 0, BUILDING_STATE_NORMAL, true, true, true, true},
        {"power short today", unique, -1, waterRise, 0, BUILDING_STATE_NORMAL, false, true, false, true},
        {"water short today", unique, powerRise, -1, 0, BUILDING_STATE_NORMAL, false, true, true, false},
        {"too dear", unique, powerRise, waterRise, -1, BUILDING_STATE_NORMAL, false, false, true, true},
        {"at work", unique, powerRise, waterRise, 0, BUILDING_STATE_WORKING, false, true, true, true},
        {"under construction", unique, powerRise, waterRise, 0, BUILDING_STATE_CONSTRUCTION, false, true, true, true},
        {"a house", ORDERS_HOUSE, powerRise, waterRise, 0, BUILDING_STATE_NORMAL, false, true, true, true},
    };
    cBuilding* b = House();
    ASSERT_NE(b, nullptr);
    const auto check = [&](const sCase& c) {
        Calm(*b, c.mType, nullptr);
        b->mState = c.mState;
        // Calm changes the building's type but not its consumption, so the figures of rank 0 are
        // written here to match the rises worked out above.
        for (int i = 0; i < RANK_RESOURCES; ++i)
            b->mResources[i] = getBuildingResources(c.mType, 0)[i];
        SetSupply(100, 100, 100 + c.mPowerSpare, 100 + c.mWaterSpare);
        mGame->mPlayer->SetMoney(UpgradeCost(*b) + c.mMoneyDelta);
        bool money = false, power = false, water = false, cars = false, next = false;
        EXPECT_EQ(mGame->CanServiceUpgrade(b, money, power, water, cars, next), c.mAnswer) << c.mName;
        EXPECT_TRUE(next) << c.mName;
        EXPECT_TRUE(cars) << c.mName;
        // The rises were taken from the unique type, so they say nothing about a house's supply;
        // its row tests the refusal, next and cars.
        if (c.mType != unique)
            return;
        EXPECT_EQ(money, c.mMoneyOk) << c.mName;
        EXPECT_EQ(power, c.mPowerOk) << c.mName;
        EXPECT_EQ(water, c.mWaterOk) << c.mName;
    };
    for (const sCase& c : cases)
        check(c);
    // Where the next rank asks for more, one unit less than the rise refuses it.
    if (powerRise > 0)
        check({"power short at the next rank", unique, powerRise - 1, waterRise, 0, BUILDING_STATE_NORMAL, false,
               true, false, true});
    // With a rise of 0 the spare would be -1, the same as in the row for water short today.
    if (waterRise > 0)
        check({"water short at the next rank", unique, powerRise, waterRise - 1, 0, BUILDING_STATE_NORMAL, false,
               true, true, false});
}

TEST_F(OrderChecks, CanBuild)
{
    const int cost = getBuildingCost(ORDERS_HOUSE);
    const int* first = getBuildingResources(ORDERS_HOUSE, 0);
    struct sCase {
        const char* mName;
        tSetUp mSetUp;
        // Switches DF_main_NoResources on for the row. The same shortage of power that refuses a
        // house then lets it through.
        bool mNoResources;
        // Type 17 may be built while power is short: demand and supply are both 10, yet the answer
        // is true.
        int mType;
        bool mTypeAllowed;
        bool mAnswer;
    } cases[] = {
        {"a clean plot of the player's", [](OrderChecks&, cBuilding&) {}, false, ORDERS_HOUSE, true, true},
        {"type not allowed", [](OrderChecks&, cBuilding&) {}, false, ORDERS_HOUSE, false, false},
        {"littered", [](OrderChecks&, cBuilding& b) { b.mIsGarbage = 1; }, false, ORDERS_HOUSE, true, false},
        {"somebody else's", [](OrderChecks&, cBuilding& b) { b.SetOwner(nullptr); }, false, ORDERS_HOUSE, true, false},
        {"not empty", [](OrderChecks&, cBuilding& b) { b.mState = BUILDING_STATE_NORMAL; }, false, ORDERS_HOUSE, true,
         false},
        {"too dear", [](OrderChecks& t, cBuilding&) { t.mGame->mPlayer->SetMoney(getBuildingCost(1) - 1); }, false,
         ORDERS_HOUSE, true, false},
        {"no free cars", [](OrderChecks& t, cBuilding&) { t.NoFreeCars(); }, false, ORDERS_HOUSE, true, false},
        {"power short", [](OrderChecks& t, cBuilding&) { t.SetSupply(10, 0, 10, 100); }, false, ORDERS_HOUSE, true,
         false},
        {"water short", [](OrderChecks& t, cBuilding&) { t.SetSupply(0, 10, 100, 10); }, false, ORDERS_HOUSE, true,
         false},
        {"power short, developer waiver", [](OrderChecks& t, cBuilding&) { t.SetSupply(10, 0, 10, 100); }, true,
         ORDERS_HOUSE, true, true},
        {"power short, a power building", [](OrderChecks& t, cBuilding&) { t.SetSupply(10, 0, 10, 100); }, false,
         17, true, true},
    };
    // The short rows set demand equal to supply, 10 and 10, so nothing is spare. They can refuse
    // only if the house uses more than 0 of that resource.
    ASSERT_GT(first[RANK_ENERGY_CONSUMED], 0);
    ASSERT_GT(first[RANK_WATER_CONSUMED], 0);
    cBuilding* plot = OwnPlot();
    ASSERT_NE(plot, nullptr);
    for (const sCase& c : cases) {
        Calm(*plot, BUILDING_NONE, nullptr);
        // Calm leaves the normal state, which CanBuild refuses as not empty, so the plot must
        // become ground before the row's own change.
        plot->mState = BUILDING_STATE_GROUND;
        // Written for each row, so the waiver doesn't carry over to the next one.
        SetFlag(DF_main_NoResources, c.mNoResources);
        c.mSetUp(*this, *plot);
        EXPECT_EQ(mGame->CanBuild(c.mType, plot, cost, c.mTypeAllowed), c.mAnswer) << c.mName;
    }
    SetFlag(DF_main_NoResources, false);
}

} // namespace
