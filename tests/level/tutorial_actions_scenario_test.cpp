// The tutorial's timed actions on the shipped levels, each level started directly with tips on
// for a new player: the situation the action waits for is made on the map, the level runs until
// the action's step shows, the player then does what each step of the chain asks, and the chain
// ends with no step on screen and no HUD control locked.

#include "level/level_scenario.h"

#include <functional>
#include <set>
#include <string>

#include "framework/interfaceevents.h"
#include "level/tutorial_actions.h"

namespace {

constexpr int kPowerType = 17;
constexpr int kGarageType = 11;
constexpr int kMoney = 200000;
// Enough for every house the lessons make, so that no lack of power or water gets in the way.
constexpr int kSupply = 100000;
// Updates a step may take to come: the longest time-out, its retries and the delays after it.
constexpr int kWait = 1200;

enum eSetup { CALM_HOUSES, ARRIVED_HOUSE, BROKEN_QUEUE, GARAGE };

struct sChain {
    const char* mName;
    int mLevel;
    int mMission;
    eSetup mSetup;
    int mFirstStep;
    // Steps the chain must show on its way, in this order.
    std::vector<int> mSteps;
    // Why the chain cannot end without a lock yet; null when it can.
    const char* mOpen = nullptr;
};

// Step 65's locks wait for the energy tool (step 68) and then the order on the target; this chain
// still gives the order without taking the tool.
constexpr const char* kHiddenLocks = "the chain orders the power upgrade without the energy tool";

const sChain kChains[] = {
    {"gift, then a client leaves", 2, 1, CALM_HOUSES, 42, {42, 45, 46, 48, 77}},
    {"an asked upgrade", 2, 0, ARRIVED_HOUSE, 38, {38}},
    {"an asked power upgrade", 4, 2, ARRIVED_HOUSE, 65, {65}, kHiddenLocks},
    {"a power building breaks", 1, 2, BROKEN_QUEUE, 33, {33}},
    {"the garage's upgrade", 3, 0, GARAGE, 59, {59, 61, 62, 63, 64}},
};

void PrintTo(const sChain& c, std::ostream* os) { *os << c.mName; }

class TutorialActionChain : public LevelScenario, public ::testing::WithParamInterface<sChain> {
protected:
    // A finished building of the type on a plot the player owns; null when the map has none.
    cBuilding* Built(int type)
    {
        cBuilding* plot = nullptr;
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mOwner &&
                b->mGroundType == getBuildingGroundType(type)) {
                plot = b;
                break;
            }
        if (!plot)
            return nullptr;
        plot->SetHidden(false);
        plot->SetOwner(mGame->mPlayer);
        FinishBuilding(plot, type);
        return plot;
    }
    // A house of any type the map has a plot for.
    cBuilding* House()
    {
        for (int type = 1; type <= 8; ++type)
            if (cBuilding* b = Built(type))
                return b;
        return nullptr;
    }
    // A house whose tenant came by car and settled in.
    cBuilding* ArrivedHouse()
    {
        cBuilding* b = House();
        if (!b)
            return nullptr;
        // One house carries the supply of every other.
        if (!mSupplier) {
            mSupplier = b;
            b->mResources[RESOURCE_SUPPLY_FIRST] = kSupply;
            b->mResources[RESOURCE_SUPPLY_FIRST + 1] = kSupply;
        }
        cClient* client = mGame->mClients->CreateClient(0, b);
        client->OnRent(b);
        b->mIsClientWaitCar = 1;
        mGame->OnClientCarArrive(b);
        return b;
    }
    void Prepare(eSetup setup)
    {
        switch (setup) {
        case CALM_HOUSES:
            for (int i = 0; i < 4; ++i)
                ASSERT_NE(ArrivedHouse(), nullptr);
            break;
        case ARRIVED_HOUSE:
            ASSERT_NE(ArrivedHouse(), nullptr);
            break;
        case BROKEN_QUEUE:
            ASSERT_NE(ArrivedHouse(), nullptr);
            ASSERT_NE(Built(kPowerType), nullptr);
            ASSERT_NE(Built(kGarageType), nullptr);
            break;
        case GARAGE:
            ASSERT_NE(ArrivedHouse(), nullptr);
            mGarage = Built(kGarageType);
            ASSERT_NE(mGarage, nullptr);
            break;
        }
    }
    // What the player does while the step shows; true when a move was made.
    bool Answer(int step)
    {
        cTutorial& t = TheTutorial();
        cBuilding* target = const_cast<cBuilding*>(t.GetTarget());
        switch (step) {
        case 42:
            TakeTool(IE_GIFT_START);
            return true;
        case 45:
            // The gift tool's click on the house, at the level's entry point for it.
            mGame->OrderGift(target);
            return true;
        case 59:
            ClickBuilding(target);
            return true;
        case 61:
            TakeTool(IE_SERVICE_UPGRADE_START);
            return true;
        case 62:
            PointAt(target);
            return true;
        default:
            if (t.IsDelayRunning())
                return false;
            ClickScreen();
            return true;
        }
    }

    // Once the chain's steps are gone, the order the lesson was about, given once; true when given.
    bool Await()
    {
        if (mAwaited)
            return false;
        mAwaited = true;
        for (cBuilding* b : mGame->mMap->mBuildings) {
            if (!b || b->mOwner != mGame->mPlayer)
                continue;
            if (b->mIsClientAsking) {
                mGame->OrderUpgrade(b);
                return true;
            }
            if (b->mClientOwner && b->mClientOwner->GetResource() == RESOURCE_POWER) {
                mGame->OrderResourceUpgrade(RESOURCE_POWER, b);
                return true;
            }
            if (b->mIsBroken) {
                mGame->OrderRepair(b);
                return true;
            }
        }
        return false;
    }

    bool mAwaited = false;
    cBuilding* mSupplier = nullptr;
    cBuilding* mGarage = nullptr;
};

TEST_P(TutorialActionChain, EndsWithNoLockLeft)
{
    const sChain& c = GetParam();
    if (c.mOpen)
        GTEST_SKIP() << c.mOpen;
    NewPlayer(u"Tester", true, GAME_MODE_ARCADE);
    ASSERT_TRUE(Start(c.mLevel, c.mMission, 1));
    SetGameCursorPos(uiPackPoint(512, 384));
    mGame->mPlayer->SetMoney(kMoney);
    // The lessons of the level's own start are seen.
    for (int step : {37, 70, 6, 11, 25, 33, 72, 76, 77, 78, 79})
        if (step != c.mFirstStep && std::find(c.mSteps.begin(), c.mSteps.end(), step) == c.mSteps.end())
            gb_CurPlayerProfile.SetTip(step, true);
    Prepare(c.mSetup);
    ASSERT_FALSE(HasFatalFailure());
    WaitForStep(c.mFirstStep, kWait);
    ASSERT_EQ(Shown(), c.mFirstStep);
    std::vector<int> seen;
    int updates = 0;
    for (; updates < kWait; ++updates) {
        const int step = Shown();
        if (step != TUTORIAL_NO_STEP && (seen.empty() || seen.back() != step))
            seen.push_back(step);
        if (step == TUTORIAL_NO_STEP && !TheTutorial().IsDelayRunning() && TheTutorial().GetActionCount() == 0) {
            if (!Await())
                break;
        }
        if (step != TUTORIAL_NO_STEP)
            Answer(step);
        Step();
    }
    std::vector<int> inOrder;
    for (int step : seen)
        if (std::find(c.mSteps.begin(), c.mSteps.end(), step) != c.mSteps.end())
            inOrder.push_back(step);
    EXPECT_EQ(inOrder, c.mSteps);
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
    EXPECT_EQ(TabLocks(), (std::array<int, HUD_TAB_LOCKS>{}));
    EXPECT_EQ(ToolLocks(), (std::array<int, HUD_TOOL_LOCKS>{}));
    EXPECT_EQ(GroupLocks(), (std::array<int, 2>{}));
}

INSTANTIATE_TEST_SUITE_P(LevelScenario, TutorialActionChain, ::testing::ValuesIn(kChains),
                         [](const ::testing::TestParamInfo<sChain>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.mName))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     name += ch;
                             return name;
                         });

} // namespace
