// Power and water on a loaded level: the sums the player holds, the sharing out in build order,
// the orders list following the supply, and what an advanced upgrade adds.

#include "level/level_harness.h"

#include "framework/mapevents.h"
#include "gui/hud/resourcepanel.h"
#include "gui/widgets/screenroot.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "map/mapsmanager.h"
#include "level/flyingmessages.h"
#include "level/maptargets.h"
#include "map/fx_effects.h"
#include "support/event_recorder.h"
#include "tables/resourcesmanager.h"

namespace {

class LevelResources : public LevelHarness {
protected:
    void Ready()
    {
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        mPower = FirstOfType(17);
        mWater = FirstOfType(18);
        ASSERT_NE(mPower, nullptr);
        ASSERT_NE(mWater, nullptr);
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == BUILDING_NONE && b->mGroundType == getBuildingGroundType(1))
                mPlots.push_back(b);
        ASSERT_GE(mPlots.size(), 6u);
    }
    cBuilding* FirstOfType(int type) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == type)
                return b;
        return nullptr;
    }
    // Houses of type 1 on the first n plots, shown and the player's.
    std::vector<cBuilding*> Houses(size_t n)
    {
        std::vector<cBuilding*> houses;
        for (size_t i = 0; i < n && i < mPlots.size(); ++i) {
            mPlots[i]->SetHidden(false);
            mPlots[i]->SetOwner(mGame->mPlayer);
            FinishBuilding(mPlots[i], 1);
            houses.push_back(mPlots[i]);
        }
        return houses;
    }
    void SetSupply(int power, int water)
    {
        mPower->mResources[RANK_ENERGY_SUPPLIED] = power;
        mWater->mResources[RANK_WATER_SUPPLIED] = water;
    }
    std::vector<int> Sums() const
    {
        const int* r = mGame->mPlayer->GetResources();
        return {r[0], r[1], r[2], r[3]};
    }
    static std::vector<bool> Power(const std::vector<cBuilding*>& list)
    {
        std::vector<bool> flags;
        for (const cBuilding* b : list)
            flags.push_back(b->mHasPower);
        return flags;
    }
    static std::vector<bool> Water(const std::vector<cBuilding*>& list)
    {
        std::vector<bool> flags;
        for (const cBuilding* b : list)
            flags.push_back(b->mHasWater);
        return flags;
    }

    cBuilding* mPower = nullptr;
    cBuilding* mWater = nullptr;
    std::vector<cBuilding*> mPlots;
};

// The level's maxima reach the HUD's resource panel as its limits, so its station upgrades open.
TEST_F(LevelResources, TheMaximaAreTheResourcePanelsLimits)
{
    Ready();
    UIResourcePanel* panel = mGame->mInterface->ResourcePanel();
    ASSERT_NE(panel, nullptr);
    for (int resource = 0; resource < 2; ++resource) {
        EXPECT_GT(mGame->GetResourceMaximum(resource), 0) << resource;
        EXPECT_EQ(panel->GetLimit(resource), mGame->GetResourceMaximum(resource)) << resource;
    }
}

// The map lists the houses in another order than they were built; a house that needs no power
// still goes without once the supply ran short before it.
TEST_F(LevelResources, ShortPowerServesTheEarliestBuiltAndNoLaterOne)
{
    Ready();
    std::vector<cBuilding*> houses = Houses(5);
    const int orders[5] = {4, 0, 3, 1, 2};
    for (size_t i = 0; i < houses.size(); ++i)
        houses[i]->mBuildOrder = orders[i];
    houses[0]->mResources[RANK_ENERGY_CONSUMED] = 0; // built last
    // Built in order: houses 1, 3, 4, 2, 0 with needs 2, 2, 2, 2, 0 against a supply of 5.
    SetSupply(5, 30);
    mGame->UpdateResources();
    EXPECT_EQ(Power(houses), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(Water(houses), (std::vector<bool>(5, true)));
}

TEST_F(LevelResources, PowerAndWaterAreSharedApart)
{
    Ready();
    std::vector<cBuilding*> houses = Houses(3);
    SetSupply(40, 3);
    mGame->UpdateResources();
    EXPECT_EQ(Power(houses), (std::vector<bool>(3, true)));
    EXPECT_EQ(Water(houses), (std::vector<bool>{true, false, false}));
    SetSupply(1, 30);
    mGame->UpdateResources();
    EXPECT_EQ(Power(houses), (std::vector<bool>(3, false)));
    EXPECT_EQ(Water(houses), (std::vector<bool>(3, true)));
}

// Far more than a fixed list of 49 would hold; the last built is still served.
TEST_F(LevelResources, SixtyCandidatesAreAllConsidered)
{
    Ready();
    std::vector<cBuilding> extra(60);
    for (size_t i = 0; i < extra.size(); ++i) {
        extra[i].mType = 1;
        extra[i].mState = BUILDING_STATE_NORMAL;
        extra[i].mBuildOrder = 100 + int(i);
        extra[i].mResources[RANK_ENERGY_CONSUMED] = 1;
        extra[i].mResources[RANK_WATER_CONSUMED] = 1;
        mGame->mMap->mBuildings.push_back(&extra[i]);
    }
    mGame->DistributeResources(0, 0, 60, 59);
    const bool lastPower = extra.back().mHasPower;
    const bool lastWater = extra.back().mHasWater;
    const bool beforeWater = extra[58].mHasWater;
    mGame->mMap->mBuildings.resize(mGame->mMap->mBuildings.size() - extra.size());
    EXPECT_TRUE(lastPower);
    EXPECT_FALSE(lastWater);
    EXPECT_TRUE(beforeWater);
}

// What the player holds: every house that stands (even one still being built), but a power or
// water building only while it runs, works, is broken or waits for its repair.
TEST_F(LevelResources, TheSumsCountWhatStands)
{
    Ready();
    struct sCase {
        const char* mName;
        int mState;
        bool mBroken;
        bool mCounts;
    };
    const sCase cases[] = {
        {"normal", BUILDING_STATE_NORMAL, false, true},    {"working", BUILDING_STATE_WORKING, false, true},
        {"planned", BUILDING_STATE_PLANNED, false, false}, {"built", BUILDING_STATE_CONSTRUCTION, false, false},
        {"broken", BUILDING_STATE_PLANNED, true, true},    {"demolished", BUILDING_STATE_DEMOLISHED, false, false},
        {"cleaning", BUILDING_STATE_CLEANING, false, false},
    };
    const int state = mPower->mState;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mPower->mState = c.mState;
        mPower->mIsBroken = c.mBroken;
        mGame->UpdateResources();
        EXPECT_EQ(Sums(), (std::vector<int>{0, 0, c.mCounts ? 40 : 0, 30}));
    }
    mPower->mState = state;
    mPower->mIsBroken = 0;
    cBuilding* house = Houses(1)[0];
    house->mState = BUILDING_STATE_CONSTRUCTION;
    mGame->UpdateResources();
    EXPECT_EQ(Sums(), (std::vector<int>{2, 2, 40, 30}));
}

// A house loses its power while its key shows: off the orders list, its sign fading out over
// 800 ms, waiting for supply; with power back it is listed again.
TEST_F(LevelResources, LosingSupplyTakesTheKeyAwayUntilItReturns)
{
    Ready();
    cBuilding* house = Houses(1)[0];
    Step();
    ASSERT_TRUE(mGame->mOrders.IsListed(house));
    RunUntil([&] { return house->mIsKeyShown != 0; }, 2000);
    SetSupply(1, 30);
    Step();
    EXPECT_FALSE(mGame->mOrders.IsListed(house));
    EXPECT_FALSE(house->mIsKeyShown);
    const cBuildingWnd& wnd = *house->mBuildingWnd;
    EXPECT_TRUE(wnd.IsSignOff());
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mFrom, 255.0f);
    EXPECT_FLOAT_EQ(wnd.mSignAlpha.mTo, 0.0f);
    EXPECT_EQ(wnd.mSignAlpha.mDuration, 800);
    EXPECT_TRUE(mGame->IsWaitingForSupply(house));
    SetSupply(40, 30);
    Step();
    EXPECT_TRUE(mGame->mOrders.IsListed(house));
    EXPECT_FALSE(mGame->IsWaitingForSupply(house));
}

// Each update hands the player the sums of what was finished so far, and the goals count the
// houses; the whole run reports nothing.
TEST_F(LevelResources, ShippedFirstMissionCountsFinishedBuildings)
{
    Ready();
    cMapTargets& targets = *mGame->mTargets;
    int required = 0;
    int reached = 0;
    targets.GetGoal(1, 0, required, reached);
    Step(10);
    EXPECT_EQ(Sums(), (std::vector<int>{0, 0, 40, 30}));
    const int* house = getBuildingResources(1, 0);
    for (int n = 1; n <= 3; ++n) {
        cBuilding* plot = mPlots[size_t(n)];
        plot->SetHidden(false);
        cMarketPlayerEvent bought;
        bought.mKind = MARKET_EVENT_BUILDING;
        bought.mBuilding = plot;
        PostMarketEvent(bought);
        FinishBuilding(plot, 1);
        Step();
        EXPECT_EQ(Sums(), (std::vector<int>{n * house[0], n * house[1], 40, 30}));
        int nowRequired = 0;
        int nowReached = 0;
        targets.GetGoal(1, 0, nowRequired, nowReached);
        EXPECT_EQ(nowReached, reached + n);
        EXPECT_TRUE(plot->HasResources());
        Step(40);
    }
    EXPECT_EQ(mGame->mBoughtTotal, 3);
    EXPECT_EQ(mGame->mBuiltTotal, 3);
    EXPECT_EQ(mGame->mBuiltCount[0], 3);
}

// A house's power upgrade is no plain upgrade; a plain upgrade counts once, at the goal's rank.
TEST_F(LevelResources, OnlyPlainUpgradesCountEachBuildingOnce)
{
    Ready();
    cBuilding* house = Houses(1)[0];
    cMapTargets& targets = *mGame->mTargets;
    targets.SetUpgradeGoal(1, 2, 2);
    auto reached = [&] {
        int required = 0;
        int done = 0;
        targets.GetGoal(1, 1, required, done);
        return done;
    };
    const int start = reached();
    mGame->OnAdvancedUpgrade(house, 13);
    EXPECT_EQ(reached(), start);
    mGame->OnAdvancedUpgrade(house, 10);
    mGame->OnAdvancedUpgrade(house, 11);
    mGame->OnAdvancedUpgrade(house, 12);
    EXPECT_EQ(reached(), start + 1);
    int rent = 0;
    for (int service : {13, 10, 11, 12})
        rent += getBuildingRentForUpgrade(eUpgradeService(service), 1);
    EXPECT_EQ(house->mUpgradeRent, rent);
    // The power upgrade set the house's power need to its rank-1 figure.
    EXPECT_EQ(house->mResources[RANK_ENERGY_CONSUMED], getBuildingResources(1, 1)[RANK_ENERGY_CONSUMED]);
}

// The goal keeps an upgrade once counted, even when its building is pulled down.
TEST_F(LevelResources, ADemolishedUpgradedHouseKeepsItsUpgradeCounted)
{
    Ready();
    cBuilding* house = Houses(1)[0];
    mGame->mTargets->SetUpgradeGoal(1, 2, 1);
    mGame->OnAdvancedUpgrade(house, 10);
    int required = 0;
    int reached = 0;
    mGame->mTargets->GetGoal(1, GOAL_KIND_UPGRADES, required, reached);
    ASSERT_EQ(reached, 1);
    mGame->OrderDemolish(house);
    Step();
    mGame->mTargets->GetGoal(1, GOAL_KIND_UPGRADES, required, reached);
    EXPECT_EQ(reached, 1);
}

// The power building adds the row of its new rank, tells the level's observers and shows its
// new supply.
TEST_F(LevelResources, APowerBuildingUpgradeAddsItsRow)
{
    Ready();
    cEventRecorder heard;
    mGame->Attach(&heard);
    int before[4];
    std::copy(mPower->mResources, mPower->mResources + 4, before);
    mGame->OnAdvancedUpgrade(mPower, 11);
    mGame->Detach(&heard);
    const int* row = getBuildingResources(17, 2);
    EXPECT_EQ(mPower->mResources[RANK_ENERGY_SUPPLIED], before[RANK_ENERGY_SUPPLIED] + row[RANK_ENERGY_SUPPLIED]);
    EXPECT_EQ(mPower->mResources[RANK_WATER_SUPPLIED], before[RANK_WATER_SUPPLIED] + row[RANK_WATER_SUPPLIED]);
    ASSERT_EQ(heard.Kinds(), std::vector<int>{MAP_EVENT_SERVICE_BUILDING_UPGRADED});
    EXPECT_EQ(heard.Last().mBuilding, mPower);
    EXPECT_EQ(heard.Last().mBuildingType, 17);
    const cBuildingMessagesQueue& queue = mGame->mMap->mMessages;
    std::vector<std::u16string> texts;
    for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i)
        if (queue.GetSlot(i).mKey.mBuilding == mPower)
            for (int k = 0; k < queue.GetSlot(i).mEffects.Size(); ++k)
                texts.push_back(static_cast<const cFxFlyingCost*>(queue.GetSlot(i).mEffects.At(size_t(k)))->mText2);
    const sFlyingLines lines =
        composeFlyingMessage(FLYING_FIN_RESOURCE_BUILDING_UPGRADE, RESOURCE_POWER, row[RANK_ENERGY_SUPPLIED]);
    ASSERT_EQ(lines.mCount, 2);
    EXPECT_EQ(texts, std::vector<std::u16string>{lines.mLine2});
    mGame->UpdateResources();
    EXPECT_EQ(Sums()[2], before[RANK_ENERGY_SUPPLIED] + row[RANK_ENERGY_SUPPLIED]);
}

// A mission's start money outside the money range is reported, then kept within it.
TEST_F(LevelResources, StartMoneyOutOfRangeIsReportedAndClamped)
{
    NewPlayer();
    sMapInfo& info = const_cast<sMapInfo&>(GetMapsManager().ModeInfo(GAME_MODE_ARCADE, 0, 0));
    const int shipped = info.mMoneyOnStart;
    const std::pair<int, int> cases[] = {{20000000, cMarketPlayer::MONEY_MAX - 1}, {-5, 0}};
    for (const auto& [money, kept] : cases) {
        SCOPED_TRACE(money);
        info.mMoneyOnStart = money;
        cReportCapture reports;
        const bool started = Start(0, 0);
        info.mMoneyOnStart = shipped;
        ASSERT_TRUE(started);
        EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"0 <= money && money < MONEY_MAX"});
        EXPECT_EQ(Money(), kept);
        CloseAllMenus();
        uiFlushDeleted();
    }
}

// A hidden place waiting to show comes out while the player has the money to buy one, or when
// there is no free and no shown place left to build on.
TEST_F(LevelResources, HiddenPlacesShowWithMoneyOrWithoutAPlaceLeft)
{
    const int min = GetBalanceInt("market", "moneyForBuyPlacesMin");
    struct sCase {
        int mMoney;
        int mFreePlaces;
        bool mShows;
    };
    const sCase cases[] = {{min, 1, false}, {min + 1, 1, true}, {0, 0, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mMoney << " money, " << c.mFreePlaces << " free");
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        cHiddenPlacesQueue& places = mGame->mHiddenPlaces;
        auto pending = [&] {
            for (int i = 0; i < HIDDEN_PLACES_MAX; ++i)
                if (places.GetPlace(i).mBuilding && places.GetPlace(i).mIsPending)
                    return places.GetPlace(i).mBuilding;
            return static_cast<cBuilding*>(nullptr);
        };
        mGame->mFreePlaces = 1;
        places.RevealNext();
        RunUntil([&] { return pending() != nullptr; }, 20000);
        cBuilding* place = pending();
        ASSERT_NE(place, nullptr);
        ASSERT_TRUE(place->mIsHidden);
        mGame->mPlayer->SetMoney(c.mMoney);
        mGame->mFreePlaces = c.mFreePlaces;
        Step();
        EXPECT_EQ(!place->mIsHidden, c.mShows);
        CloseAllMenus();
        uiFlushDeleted();
    }
}

// The tutorial's build hint: in its first level, with no shop open and the pop-up showing its
// one item, once the money pays for the first house.
TEST_F(LevelResources, TheBuildHintWaitsForTheFirstHousesMoney)
{
    Ready();
    const int cost = getBuildingCost(1);
    struct sCase {
        const char* mName;
        bool mShopOpen;
        int mPopUpMode;
        int mItems;
        int mMoney;
        bool mDue;
    };
    const sCase cases[] = {
        {"due", false, 2, 1, cost, true},           {"short of money", false, 2, 1, cost - 1, false},
        {"shop open", true, 2, 1, cost, false},     {"other pop-up mode", false, 1, 1, cost, false},
        {"two items", false, 2, 2, cost, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mGame->mShop->mIsOpen = c.mShopOpen;
        mGame->mBuildingPopUp->mMode = c.mPopUpMode;
        mGame->mBuildingPopUp->mItemsCount = c.mItems;
        EXPECT_EQ(mGame->IsBuildHintDue(c.mMoney), c.mDue);
    }
    mGame->mShop->mIsOpen = false;
}

} // namespace
