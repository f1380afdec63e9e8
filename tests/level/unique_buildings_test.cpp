// The unique buildings on a loaded level: each type's effect follows its life (built, supply lost,
// supply back, gone), with its flying text only when it is built, and the majority's income.

#include "level/level_harness.h"

#include <string>

#include "level/flyingmessages.h"
#include "level/levelservices.h"
#include "map/fx_effects.h"
#include "map/mapsmanager.h"
#include "player/playerservices.h"
#include "tables/resourcesmanager.h"
#include "tables/upgradesmanager.h"

namespace {

// The building stands at its last plain upgrade, where every car limit differs from CARS_MAX.
constexpr int kLevel = 3;
constexpr int kLastPlainUpgrade = 12;
constexpr int kPlainUpgradeProvider = 4;

struct sUniqueCase {
    int mType;
    int mMessage;  // the flying text when built
    bool mWithParam;
    // The type's effect is on at kLevel.
    bool (*mIsOn)(const cGame& game);
    // It is off.
    bool (*mIsOff)(const cGame& game);
};

void PrintTo(const sUniqueCase& c, std::ostream* os) { *os << "type " << c.mType; }

int cars(const cGame& g, int slot)
{
    return g.mMap->mProviders.GetCarsMax(slot);
}
int carsMax(const cGame& g)
{
    return getMissionCarsMax(unsigned(g.mLevel), unsigned(g.mMission));
}

const sUniqueCase kUniqueCases[] = {
    {10, 22, false, [](const cGame& g) { return g.mWarehouseLevel == kLevel; },
     [](const cGame& g) { return g.mWarehouseLevel == -1; }},
    {11, 18, false, [](const cGame& g) { return cars(g, 0) == getUpgradeParam(11, kLevel, 0); },
     [](const cGame& g) { return cars(g, 0) == carsMax(g); }},
    {12, 21, false, [](const cGame& g) { return cars(g, 2) == getUpgradeParam(12, kLevel, 0) && g.mAutoRent; },
     [](const cGame& g) { return cars(g, 2) == carsMax(g) && !g.mAutoRent; }},
    {13, 24, true, [](const cGame& g) { return g.mRestaurantLevel == kLevel; },
     [](const cGame& g) { return g.mRestaurantLevel == -1; }},
    {14, 26, false, [](const cGame& g) { return cars(g, 4) == getUpgradeParam(14, kLevel, 0) && g.mAutoRepair; },
     [](const cGame& g) { return cars(g, 4) == carsMax(g) && !g.mAutoRepair; }},
    {15, 28, false,
     [](const cGame& g) {
         return g.mMajorityLevel == kLevel && !g.mIncomeTimer.mIsStopped &&
                g.mIncomeTimer.mPeriod == getUpgradeParam(15, kLevel, 1);
     },
     [](const cGame& g) { return g.mMajorityLevel == -1 && g.mIncomeTimer.mIsStopped; }},
};

class UniqueBuildings : public LevelHarness, public ::testing::WithParamInterface<sUniqueCase> {
protected:
    void Ready()
    {
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        for (cBuilding* b : mGame->mMap->mBuildings) {
            if (b->mType == 17)
                mPower = b;
            else if (b->mType == BUILDING_NONE && !mPlot)
                mPlot = b;
        }
        ASSERT_NE(mPower, nullptr);
        ASSERT_NE(mPlot, nullptr);
        mPlot->SetHidden(false);
        mPlot->SetOwner(mGame->mPlayer);
    }
    // The flying texts over the building by their first line: those still waiting in the queue
    // and those the map already shows.
    std::vector<std::u16string> Texts(const cBuilding* b) const
    {
        std::vector<std::u16string> texts;
        for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i) {
            const sBuildingMessages& slot = mGame->mMap->mMessages.GetSlot(i);
            if (slot.mKey.mBuilding != b)
                continue;
            for (int k = 0; k < slot.mEffects.Size(); ++k)
                texts.push_back(static_cast<const cFxFlyingCost*>(slot.mEffects.At(size_t(k)))->mText1);
        }
        const tFxList& shown = *mGame->mMap->mFx;
        for (int k = 0; k < shown.Size(); ++k)
            if (auto* text = dynamic_cast<const cFxFlyingCost*>(shown.At(size_t(k))))
                texts.push_back(text->mText1);
        return texts;
    }

    cBuilding* mPower = nullptr;
    cBuilding* mPlot = nullptr;
};

TEST_P(UniqueBuildings, EffectFollowsTheBuildingsLife)
{
    const sUniqueCase& c = GetParam();
    Ready();
    ASSERT_TRUE(c.mIsOff(*mGame)) << "the effect is on before the building stands";
    ASSERT_FALSE(c.mIsOn(*mGame)) << "a limit that cannot tell on from off";
    mPlot->SetService(kPlainUpgradeProvider, kLastPlainUpgrade);
    FinishBuilding(mPlot, c.mType);
    Step();
    EXPECT_TRUE(c.mIsOn(*mGame)) << "built";
    const int value = c.mWithParam ? getUpgradeParam(c.mType, kLevel, 0) : 0;
    const std::u16string built = composeFlyingMessage(c.mMessage, 0, value).mLine1;
    EXPECT_EQ(Texts(mPlot), std::vector<std::u16string>{built});

    const int supply = mPower->mResources[RANK_ENERGY_SUPPLIED];
    mPower->mResources[RANK_ENERGY_SUPPLIED] = 0;
    Step();
    EXPECT_TRUE(c.mIsOff(*mGame)) << "unsupplied";
    mPower->mResources[RANK_ENERGY_SUPPLIED] = supply;
    Step();
    EXPECT_TRUE(c.mIsOn(*mGame)) << "supplied again";
    EXPECT_EQ(Texts(mPlot), std::vector<std::u16string>{built}) << "only the build shows a text";

    mGame->OrderDemolish(mPlot);
    EXPECT_TRUE(c.mIsOff(*mGame)) << "demolished";
    Step();
    EXPECT_TRUE(c.mIsOff(*mGame)) << "demolished, one update later";
}

INSTANTIATE_TEST_SUITE_P(Types, UniqueBuildings, ::testing::ValuesIn(kUniqueCases));

// The warehouse gives the player's stock its extra services at its level.
TEST_F(UniqueBuildings, TheWarehouseAddsItsServices)
{
    Ready();
    cPlayerServices expected = gb_CurPlayerProfile.GetPlayerServices();
    AddWarehouseServices(expected, 0, mGame->mLevel, GetBalanceInt("services", "servicesIncreaseOnWarehouse"));
    FinishBuilding(mPlot, 10);
    const cPlayerServices& now = gb_CurPlayerProfile.GetPlayerServices();
    for (int s = 1; s < SERVICE_MAX; ++s)
        EXPECT_EQ(now.GetService(s), expected.GetService(s)) << "service " << s;
}

// A plain upgrade moves the garage's limit to the new level, with its own text.
TEST_F(UniqueBuildings, AGarageUpgradeRaisesItsLimit)
{
    Ready();
    FinishBuilding(mPlot, 11);
    mPlot->SetService(kPlainUpgradeProvider, 11);
    mGame->OnAdvancedUpgrade(mPlot, 11);
    EXPECT_EQ(mGame->mMap->mProviders.GetCarsMax(0), getUpgradeParam(11, 2, 0));
    const std::vector<std::u16string> texts = Texts(mPlot);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], std::u16string(composeFlyingMessage(17, 0, 0).mLine1));
    // Its figures follow its rank.
    EXPECT_EQ(mPlot->mResources[RANK_ENERGY_CONSUMED], getBuildingResources(11, 2)[RANK_ENERGY_CONSUMED]);
}

// The majority pays its income every period while the level is played, and nothing after.
TEST_F(UniqueBuildings, TheMajorityPaysEveryPeriodWhilePlaying)
{
    Ready();
    FinishBuilding(mPlot, 15);
    const int income = getUpgradeParam(15, 0, 0);
    const int period = getUpgradeParam(15, 0, 1);
    ASSERT_GT(income, 0);
    ASSERT_EQ(period % LEVEL_STEP_MS, 0);
    const int start = Money();
    Step(period / LEVEL_STEP_MS - 1);
    EXPECT_EQ(Money(), start);
    Step();
    EXPECT_EQ(Money(), start + income);
    Step(period / LEVEL_STEP_MS);
    EXPECT_EQ(Money(), start + 2 * income);
    mGame->mLevelState = LEVEL_STATE_WON;
    Step(period / LEVEL_STEP_MS);
    EXPECT_EQ(Money(), start + 2 * income);
}

} // namespace
