// A visit to the shop on the first shipped mission, headless, with a fixed seed: the developer
// word opens it, a service is bought, Exit closes it, and the next house to rent takes it.

#include "level/level_scenario.h"
#include "level/popup_moves.h"
#include "level/shop_moves.h"

#include "map/mapsmanager.h"
#include "tables/servicesmanager.h"
#include "tables/upgradesmanager.h"

namespace {

using M = cShopMoves;

// A finished house of the player's on a plot the mission keeps hidden, supplied, its key shown:
// what buying the plot and building on it leave.
cBuilding* keyHouse(cGame& game, int type)
{
    for (cBuilding* b : game.mMap->mBuildings)
        if (b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && b->mOwner == nullptr &&
            b->mGroundType == getBuildingGroundType(type)) {
            b->SetHidden(false);
            b->SetOwner(game.mPlayer);
            b->PlanBuild(type, game.mBuildCounter++, true);
            initBuildingWnd(b, type);
            b->FinishBuild();
            b->mHasPower = b->mHasWater = 1;
            b->ShowKey(true);
            return b;
        }
    return nullptr;
}

TEST_F(LevelScenario, ShopVisit)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0, 1));
    SetFlag(DF_main_ChitsEnabled, true);
    Step(40);
    Type("qxj");
    UIShop& shop = *mGame->mShop;
    ASSERT_TRUE(shop.mIsOpen);
    EXPECT_EQ(mGame->Focused(), &shop);
    std::vector<int> offered;
    for (int type = 1; type <= 8; ++type)
        if (isMissionBuildingAvail(0, 0, unsigned(type)))
            offered.push_back(type);
    std::vector<int> previews;
    for (const cBuilding* b : shop.mBuildings)
        previews.push_back(b->mType);
    EXPECT_EQ(previews, offered);
    EXPECT_EQ(shop.mPanels.size(), offered.size());
    Step(40);

    // The first service of the selected page that the money pays for once and the stock has
    // room for.
    const int money = Money();
    const int type = M::SelectedType(shop);
    int service = 0;
    for (int s = 1; s <= 9 && service == 0; ++s)
        if (shop.SelectedPanel()->FindButton(s, 0) && getServiceCost(type, s) > 0 &&
            getServiceCost(type, s) <= money && M::StockOf(s, 0) < getServiceUpgrade(s, shop.mRank + 1))
            service = s;
    ASSERT_NE(service, 0) << "a service the starting money buys";
    const int price = getServiceCost(type, service);
    const int before = M::StockOf(service, 0);
    ASSERT_TRUE(M::PickItem(shop, service, 0));
    for (int i = 0; i < 10; ++i)
        M::BuyArrowLeft(shop);
    ASSERT_EQ(shop.mItemAmount, 1);
    M::PressBuy(shop);
    EXPECT_EQ(Money(), money - price);
    EXPECT_EQ(M::StockOf(service, 0), before + 1);
    EXPECT_EQ(shop.mMoney, money - price);
    Step(40);

    M::PressExit(shop);
    EXPECT_FALSE(shop.mIsOpen);
    EXPECT_TRUE(shop.mPanels.empty());
    Step(40);
    EXPECT_EQ(Money(), money - price);

    // The next rent: the pop-up lists the bought service with the whole stock and installs it.
    cBuilding* house = keyHouse(*mGame, type);
    ASSERT_NE(house, nullptr);
    cPopUpMoves popUp(mGame, [this](int n) { Step(n); });
    popUp.ClickKeySign(house);
    ASSERT_TRUE(popUp.WaitFlyIn());
    const UIServiceButton* button = popUp.Button(service, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->mCount, before + 1);
    EXPECT_TRUE(popUp.Place(service, 0));
    EXPECT_EQ(M::StockOf(service, 0), before);
    EXPECT_EQ(house->GetService(GetServiceManager().GetServiceProvider(service)), service);
}

} // namespace
