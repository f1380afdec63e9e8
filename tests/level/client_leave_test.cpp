// A tenant's way out on the shipped first level: his car fades in at the house, he walks out to
// it, and it drives off, leaving the house to the next client.

#include "level/level_harness.h"
#include "level/popup_moves.h"

#include "map/clientcar.h"
#include "map/servicecar.h"

namespace {

class LevelClientCars : public LevelHarness {
protected:
    // A house of type 1 finished on the first hidden small plot, bought by the player.
    cBuilding* BuiltHouse()
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mIsHidden && b->mGroundType == getBuildingGroundType(1)) {
                b->SetHidden(false);
                cMarketPlayerEvent bought;
                bought.mKind = MARKET_EVENT_BUILDING;
                bought.mBuilding = b;
                PostMarketEvent(bought);
                FinishBuilding(b, 1);
                return b;
            }
        return nullptr;
    }
    cClientCar* CarOf(cClient* client, cBuilding* house)
    {
        return mGame->mMap->mObjects.FindClientCar(client, house);
    }
};

TEST_F(LevelClientCars, ALeavingTenantWalksBackToHisCar)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0, 1));
    cBuilding* house = BuiltHouse();
    ASSERT_NE(house, nullptr);
    RunUntil([&] { return house->mIsKeyShown; }, 4000);
    cPopUpMoves popUp(mGame, [this](int n) { Step(n); });
    ASSERT_TRUE(popUp.RentThroughPopUp(house));
    cClient* client = house->mClientOwner;
    ASSERT_NE(client, nullptr);
    RunUntil([&] { return house->mClientOwner && house->IsClientSettled(); }, 4000);
    cClientCar* car = CarOf(client, house);
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->mIsLeaving);

    house->StartClientLeave(false);
    EXPECT_TRUE(car->mIsLeaving);
    // The car fades in first, then the man walks out of the door to it.
    RunUntil([&] { return car->mMen[0] != nullptr; }, 200);
    ASSERT_NE(car->mMen[0], nullptr);
    EXPECT_EQ(car->mMen[0]->mCar, car);
    RunUntil([&] { return house->mClientOwner == nullptr; }, 400);
    EXPECT_EQ(car->mMen[0], nullptr);
    // Gone from the house's queue and the map: the house waits for its next client.
    RunUntil([&] { return CarOf(client, house) == nullptr; }, 2000);
    EXPECT_FALSE(house->mIsWaitForClientLeave);
}

// The new tenant's items are in before the mover is through the door: his car still ends its
// work and drives off, and the tenant's car comes after it.
TEST_F(LevelClientCars, ItemsInBeforeTheMoverIsInStillBringTheTenant)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0, 1));
    cBuilding* house = BuiltHouse();
    ASSERT_NE(house, nullptr);
    RunUntil([&] { return house->mIsKeyShown; }, 4000);
    cClient* client = mGame->mClients->CreateClient(0, house);
    house->mHasNewItems = 1;
    client->OnRent(house);
    cServiceCar* mover = nullptr;
    RunUntil(
        [&] {
            for (cCar* car : mGame->mMap->mObjects.mCars)
                if (auto* s = dynamic_cast<cServiceCar*>(car); s && s->mBuilding == house)
                    mover = s;
            return mover != nullptr;
        },
        40);
    ASSERT_NE(mover, nullptr);
    RunUntil([&] { return mover->mState == CAR_STATE_OPENING || mover->mState == CAR_STATE_AT_BUILDING; }, 4000);
    ASSERT_NE(house->mWorkAction, WORK_ACTION_NONE);
    house->FinishWork(false);
    EXPECT_EQ(house->mWorkAction, WORK_ACTION_NONE);
    RunUntil([&] { return mover->mState >= CAR_STATE_CLOSING || mover->mRemove; }, 400);
    RunUntil([&] { return house->IsClientSettled(); }, 4000);
    EXPECT_NE(CarOf(client, house), nullptr);
}

} // namespace
