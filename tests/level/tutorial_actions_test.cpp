// The tutorial's timed actions on a loaded level: each waits its time-out, tries once, and either
// makes its situation happen or waits its retry period; and the tutorial's query of which clients
// are calm enough for a lesson.

#include "level/orders_fixture.h"

#include <array>
#include <functional>
#include <memory>
#include <ostream>

#include "gui/hud/giftinfo.h"
#include "gui/hud/hud.h"
#include "level/buildingpopup.h"
#include "level/shop.h"
#include "level/tutorial_actions.h"

namespace {

constexpr int kPowerBuilding = 17;
constexpr int kGarage = 11;
// A level with houses, the power building and the garage, and no lesson of its own at the start.
constexpr int kLevel = 4;
constexpr int kMission = 0;
constexpr int kUpgradeGoalStep = 78;

enum eAction { GIFT, LEAVE, BROKEN, GARAGE, ASK, POWER };

constexpr int kNoStep = TUTORIAL_NO_STEP;

// One row drives the table tests for one action: the balance key its time-out is read from, the
// period its timer takes after a failed try, and the step and tool locks expected right after
// success.
struct sActionCase {
    eAction mAction;
    const char* mName;
    // Looked up in the "tutorial" balance section, and also used as the test's name suffix, so it
    // must be unique among the rows and hold only letters, digits or underscores.
    const char* mKey;
    int mRetry;
    int mStep; // shown by the action itself (the broken building's step follows the delay)
    // Gift, service upgrade, upgrade, power, water, repair, demolish: 1 locked.
    std::array<int, HUD_TOOL_LOCKS> mToolLocks;
};

// The locks leave open just the tool the lesson is about: the gift row has 0 at index 0 and 1
// elsewhere. The power row opens both power and water, and the client leave and broken building
// rows lock nothing.
const sActionCase kActions[] = {
    {GIFT, "gift", "clientGiftTimeOut", 3000, 42, {0, 1, 1, 1, 1, 1, 1}},
    {LEAVE, "client leave", "clientLeaveTimeOut", 1000, 48, {0, 0, 0, 0, 0, 0, 0}},
    {BROKEN, "broken building", "afterGarageTimeout", 3000, kNoStep, {0, 0, 0, 0, 0, 0, 0}},
    {GARAGE, "garage upgrade", "garageUpgradeTimeOut", 1000, 59, {1, 0, 1, 1, 1, 1, 1}},
    {ASK, "ask upgrade", "clientUpgradeTimeOut", 3000, 38, {1, 1, 0, 1, 1, 1, 1}},
    {POWER, "power upgrade", "clientPowerUpgradeTimeOut", 3000, 65, {1, 1, 1, 0, 0, 1, 1}},
};

// Test listings show the action's name, not the record's bytes.
void PrintTo(const sActionCase& c, std::ostream* os) { *os << c.mName; }

class TutorialActions : public OrdersFixture {
protected:
    // Names LevelHarness's set-up directly, so anything OrdersFixture would set up itself does not
    // run. The level is started here with a player of its own, tips on.
    void SetUp() override
    {
        LevelHarness::SetUp();
        NewPlayer(u"Tester", true);
        // A failed start is fatal, and googletest then skips the test body, so the tests may use
        // mGame without checking it.
        ASSERT_TRUE(Start(kLevel, kMission));
        SetGameCursorPos(uiPackPoint(512, 384));
        Step();
        // Plenty of money keeps a price from holding an action back. The tests about money lower
        // it themselves.
        mGame->mPlayer->SetMoney(ORDERS_MONEY);
        SetSupply(0, 0, 1000, 1000);
        // The upgrade goal's step, which an asked upgrade would show first on this level, is seen.
        gb_CurPlayerProfile.SetTip(kUpgradeGoalStep, true);
    }

    // A house whose client rented it, settled in and waits for its next rent period.
    cBuilding* CalmHouse()
    {
        cBuilding* b = RentedHouse();
        if (b)
            b->mClientOwner->RestartAskTimer(0);
        return b;
    }
    cBuilding* Supplied(int type) { return FinishSupplied(OwnPlot(type), type); }

    // What each action needs to succeed, made on the map; the building it is about.
    cBuilding* Prepare(eAction action)
    {
        switch (action) {
        case LEAVE:
            CalmHouse();
            return CalmHouse();
        case BROKEN:
        case GARAGE:
            return Supplied(action == BROKEN ? kPowerBuilding : kGarage);
        default:
            return CalmHouse();
        }
    }
    // The garage action alone is handed its building; the others get just the tutorial and the
    // level and must find a candidate themselves. So a null building is fine for every action but
    // the garage one.
    std::unique_ptr<cTutorialAction> Make(eAction action, cBuilding* building)
    {
        cTutorial* t = &mGame->mTutorial;
        switch (action) {
        case GIFT:
            return std::make_unique<cTutorialGiftAction>(t, mGame);
        case LEAVE:
            return std::make_unique<cTutorialClientLeaveAction>(t, mGame);
        case BROKEN:
            return std::make_unique<cTutorialBrokenBuildingAction>(t, mGame);
        case GARAGE:
            return std::make_unique<cTutorialGarageUpgradeAction>(t, mGame, building, sPoint{300, 200});
        case ASK:
            return std::make_unique<cTutorialClientAskUpgradeAction>(t, mGame);
        case POWER:
            return std::make_unique<cTutorialClientPowerUpgradeAction>(t, mGame);
        }
        return nullptr;
    }
    // Whether the action's situation came about for the building.
    static bool Happened(eAction action, const cBuilding* building)
    {
        // Null for a building without a client, such as the power building, so the cases that read
        // the client test it or the building's asking flag first.
        const cClient* client = building->mClientOwner;
        switch (action) {
        case GIFT:
            return client && client->IsHeld();
        case LEAVE:
            return false; // either of the two houses: see the leave tests
        case BROKEN:
            return building->mIsBroken != 0;
        case GARAGE:
            return true;
        case ASK:
            return building->mIsClientAsking && client->mWish == ASK_UPGRADE;
        case POWER:
            return client && client->GetResource() == RESOURCE_POWER && client->mWish == ASK_RESOURCE;
        }
        return false;
    }
    // Updates of the action in 25 ms steps; the first that reports done (0 for none).
    static int RunFor(cTutorialAction& action, int ms)
    {
        for (int t = LEVEL_STEP_MS; t <= ms; t += LEVEL_STEP_MS)
            if (action.Update(LEVEL_STEP_MS))
                return t;
        return 0;
    }
    int Held() const
    {
        int held = 0;
        for (const cClient* c : mGame->mClients->GetPlacedClients())
            held += c->IsHeld() ? 1 : 0;
        return held;
    }
};

// One fresh level per action.
class TutorialActionTable : public TutorialActions, public ::testing::WithParamInterface<sActionCase> {};

// Pins the firing to a single update: all steps but the last of the time-out must do nothing, then
// one more must report done. This needs a time-out that is a whole number of 25 ms steps. With
// 5000 ms, 199 updates stay silent and the 200th fires.
TEST_P(TutorialActionTable, FiresAfterItsTimeoutAndMakesItsSituation)
{
    const sActionCase& c = GetParam();
    cBuilding* building = Prepare(c.mAction);
    ASSERT_NE(building, nullptr);
    auto action = Make(c.mAction, building);
    const int timeout = GetBalanceInt("tutorial", c.mKey);
    ASSERT_GT(timeout, 0);
    EXPECT_EQ(action->GetTimer().mPeriod, timeout);
    EXPECT_EQ(RunFor(*action, timeout - LEVEL_STEP_MS), 0);
    EXPECT_EQ(Held(), 0);
    if (c.mAction != GARAGE) {
        EXPECT_FALSE(Happened(c.mAction, building));
    }
    EXPECT_FALSE(mGame->mTutorial.IsStepShown());
    EXPECT_EQ(action->Update(LEVEL_STEP_MS), 1);
    // The leaving client may be in either house, so the count of held clients is checked, and it
    // must be exactly one.
    EXPECT_TRUE(c.mAction == LEAVE ? Held() == 1 : Happened(c.mAction, building));
    // A hidden step is read as kNoStep, which lets the broken building's row be compared in the
    // same way as the rest.
    EXPECT_EQ(mGame->mTutorial.IsStepShown() ? mGame->mTutorial.GetStep() : kNoStep, c.mStep);
    std::array<int, HUD_TOOL_LOCKS> locks{};
    for (int i = 0; i < HUD_TOOL_LOCKS; ++i)
        locks[size_t(i)] = mGame->mInterface->mToolLocks[i];
    EXPECT_EQ(locks, c.mToolLocks);
    // The target is compared only where the building is known beforehand and a step is shown at
    // once. Client leave may choose the other house, and the broken building shows no step yet.
    if (c.mAction != LEAVE && c.mAction != BROKEN) {
        EXPECT_EQ(mGame->mTutorial.GetTarget(), building);
    }
    // Done once: nothing more happens.
    EXPECT_EQ(RunFor(*action, 10000), 0);
}

// Nothing is prepared on the map, so the try at the end of the time-out fails. The timer must then
// run from zero with the retry period, and keep that period through three more failed tries.
TEST_P(TutorialActionTable, WithoutACandidateWaitsItsRetryPeriod)
{
    const sActionCase& c = GetParam();
    // The garage action's building is no garage: a house.
    cBuilding* house = c.mAction == GARAGE ? Supplied(ORDERS_HOUSE) : nullptr;
    auto action = Make(c.mAction, house);
    const int timeout = GetBalanceInt("tutorial", c.mKey);
    EXPECT_EQ(RunFor(*action, timeout), 0);
    EXPECT_EQ(action->GetTimer().mPeriod, c.mRetry);
    EXPECT_EQ(action->GetTimer().mElapsed, 0);
    EXPECT_FALSE(action->GetTimer().mIsStopped);
    EXPECT_EQ(RunFor(*action, 3 * c.mRetry), 0);
    EXPECT_EQ(action->GetTimer().mPeriod, c.mRetry);
}

TEST_P(TutorialActionTable, WhileTheShopOrThePopUpIsOpenItDoesNotFire)
{
    const sActionCase& c = GetParam();
    cBuilding* building = Prepare(c.mAction);
    ASSERT_NE(building, nullptr);
    // Each entry sets only the window's open flag, without going through the window's own opening,
    // so the flag alone must hold the action back.
    const std::function<void(bool)> windows[] = {
        [this](bool open) { mGame->mShop->mIsOpen = open; },
        [this](bool open) { mGame->mBuildingPopUp->mIsOpen = open; },
    };
    auto action = Make(c.mAction, building);
    // The first window is held open through the time-out and two retries. By the second window the
    // timer is already on its retry period, so two retries are enough: for the gift, time-out +
    // 6000 ms, then 6000 ms.
    int waited = GetBalanceInt("tutorial", c.mKey);
    for (const auto& open : windows) {
        open(true);
        EXPECT_EQ(RunFor(*action, waited + 2 * c.mRetry), 0);
        EXPECT_EQ(Held(), 0);
        // Client leave is left out because Happened is always false for it; the count of held
        // clients above covers it.
        if (c.mAction != GARAGE && c.mAction != LEAVE) {
            EXPECT_FALSE(Happened(c.mAction, building));
        }
        // No update runs between closing one window and opening the next, so the action gets no
        // chance to fire in between.
        open(false);
        waited = 0;
    }
    // Closed again, it fires at the end of the retry period it waits.
    EXPECT_NE(RunFor(*action, c.mRetry), 0);
}

INSTANTIATE_TEST_SUITE_P(TutorialActions, TutorialActionTable, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<sActionCase>& info) {
                             // The key serves as the name because googletest refuses spaces in
                             // test names, and mName has them.
                             std::string name = info.param.mKey;
                             return name;
                         });

TEST_F(TutorialActions, TheClientLeaveWaitsForASecondClientInStepsOf1000ms)
{
    cBuilding* first = CalmHouse();
    ASSERT_NE(first, nullptr);
    cTutorialClientLeaveAction action(&mGame->mTutorial, mGame);
    EXPECT_EQ(RunFor(action, GetBalanceInt("tutorial", "clientLeaveTimeOut")), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(action.GetTimer().mPeriod, 1000);
        EXPECT_EQ(RunFor(action, 1000), 0);
    }
    EXPECT_FALSE(first->mClientOwner->IsHeld());
    EXPECT_FALSE(mGame->mTutorial.IsStepShown());
    cBuilding* second = CalmHouse();
    ASSERT_NE(second, nullptr);
    // The earlier runs ended on whole periods and the action's timer moves only in its own Update,
    // so making the second house takes nothing off the wait: a full 1000 ms passes before it
    // fires.
    EXPECT_EQ(RunFor(action, 1000), 1000);
    EXPECT_EQ(Held(), 1);
    EXPECT_TRUE(mGame->mTutorial.IsStepShown());
    EXPECT_EQ(mGame->mTutorial.GetStep(), 48);
}

TEST_F(TutorialActions, TheLeastPatientClientIsTheOneToLeave)
{
    cBuilding* a = CalmHouse();
    cBuilding* b = CalmHouse();
    cBuilding* c = CalmHouse();
    ASSERT_TRUE(a && b && c);
    // The lowest value goes to the middle house, so an action that simply took the first or the
    // last client would fail here.
    a->mClientOwner->SetHearts(10000, 0.9f);
    b->mClientOwner->SetHearts(10000, 0.4f);
    c->mClientOwner->SetHearts(10000, 0.6f);
    cTutorialClientLeaveAction action(&mGame->mTutorial, mGame);
    ASSERT_NE(RunFor(action, GetBalanceInt("tutorial", "clientLeaveTimeOut")), 0);
    cClient* chosen = b->mClientOwner;
    EXPECT_TRUE(chosen->IsHeld());
    EXPECT_FALSE(a->mClientOwner->IsHeld());
    EXPECT_FALSE(c->mClientOwner->IsHeld());
    // Its patience is gone at once.
    EXPECT_FLOAT_EQ(chosen->mHearts.mValue, 0.0f);
    EXPECT_FLOAT_EQ(chosen->mHearts.mTo, 0.0f);
    EXPECT_FALSE(chosen->mHearts.mIsStopped);
    EXPECT_EQ(mGame->GetBuildingTip().mBuilding, b);
    EXPECT_TRUE(mGame->mIsTutorialLevel);
}

TEST_F(TutorialActions, TheClientLeaveWaitsWhileAStepShows)
{
    CalmHouse();
    CalmHouse();
    mGame->mTutorial.ShowStep(5);
    cTutorialClientLeaveAction action(&mGame->mTutorial, mGame);
    // Covers the first try and three retries of 1000 ms, all refused while step 5 shows.
    EXPECT_EQ(RunFor(action, GetBalanceInt("tutorial", "clientLeaveTimeOut") + 3000), 0);
    EXPECT_EQ(Held(), 0);
    mGame->mTutorial.HideStep();
    EXPECT_EQ(RunFor(action, 1000), 1000);
}

TEST_F(TutorialActions, AnAskUpgradeShortOfMoneyWaitsUnlessAPlaceJustAppeared)
{
    cBuilding* house = CalmHouse();
    ASSERT_NE(house, nullptr);
    mGame->mPlayer->SetMoney(0);
    cTutorialClientAskUpgradeAction action(&mGame->mTutorial, mGame);
    // The time-out and two 3000 ms retries pass with no money.
    EXPECT_EQ(RunFor(action, GetBalanceInt("tutorial", "clientUpgradeTimeOut") + 6000), 0);
    EXPECT_FALSE(house->mIsClientAsking);
    // A hidden place appearing is the level's current map event.
    cMapEvent appear(MAP_EVENT_HIDDEN_PLACE_APPEAR);
    appear.mArg = 0;
    PostMapEvent(appear);
    EXPECT_EQ(mGame->mMapEventKind, MAP_EVENT_HIDDEN_PLACE_APPEAR);
    // Money is still 0, so it is the map event that lets the next retry through.
    EXPECT_EQ(RunFor(action, 3000), 3000);
    EXPECT_TRUE(house->mIsClientAsking);
    EXPECT_EQ(house->mClientOwner->mService[ASK_UPGRADE], house->GetNextUpgradeLevel());
}

TEST_F(TutorialActions, TheGiftWaitsForTheGiftsMoney)
{
    cBuilding* house = CalmHouse();
    ASSERT_NE(house, nullptr);
    const int cost = getMissionGiftCost(unsigned(kLevel), unsigned(kMission));
    // One coin short must fail and the exact cost must pass, which fixes the limit as at least the
    // gift's cost.
    mGame->mPlayer->SetMoney(cost - 1);
    cTutorialGiftAction action(&mGame->mTutorial, mGame);
    EXPECT_EQ(RunFor(action, GetBalanceInt("tutorial", "clientGiftTimeOut") + 3000), 0);
    EXPECT_FALSE(house->mClientOwner->IsHeld());
    mGame->mPlayer->SetMoney(cost);
    EXPECT_EQ(RunFor(action, 3000), 3000);
    EXPECT_TRUE(house->mClientOwner->IsHeld());
    EXPECT_EQ(mGame->GetBuildingTip().mBuilding, house);
    EXPECT_TRUE(mGame->mIsTutorialLevel);
}

TEST_F(TutorialActions, TheBrokenBuildingActionBreaksOnlyACalmSupplyBuilding)
{
    cBuilding* power = Supplied(kPowerBuilding);
    ASSERT_NE(power, nullptr);
    // The building must already be in the broken queue. Otherwise the action could find nothing to
    // break, and the planned repair would not be shown to be the reason it waits.
    ASSERT_NE(mGame->mBrokenQueue.Find(power), -1);
    power->mIsRepairPlanned = 1;
    cTutorialBrokenBuildingAction action(&mGame->mTutorial, mGame);
    EXPECT_EQ(RunFor(action, GetBalanceInt("tutorial", "afterGarageTimeout") + 3000), 0);
    EXPECT_FALSE(power->mIsBroken);
    power->mIsRepairPlanned = 0;
    EXPECT_EQ(RunFor(action, 3000), 3000);
    EXPECT_TRUE(power->mIsBroken);
}

// Which buildings the tutorial finds calm enough for a client lesson.
TEST_F(TutorialActions, CanClientLeaveRefusesABusyBuilding)
{
    // A setter turns one obstacle on or off. Turning it off must restore the calm house's own
    // value, since the same house serves every row.
    struct sCase {
        const char* mName;
        std::function<void(cBuilding*, bool)> mSet;
    };
    const sCase cases[] = {
        {"waiting for its client's car", [](cBuilding* b, bool on) { b->mIsClientWaitCar = on; }},
        {"waiting for its client to leave", [](cBuilding* b, bool on) { b->mIsWaitForClientLeave = on; }},
        {"at work", [](cBuilding* b, bool on) { b->mState = on ? BUILDING_STATE_WORKING : BUILDING_STATE_NORMAL; }},
        {"rent ready", [](cBuilding* b, bool on) { b->mIsRentReady = on; }},
        {"repair planned", [](cBuilding* b, bool on) { b->mIsRepairPlanned = on; }},
        {"pulsing", [](cBuilding* b, bool on) { b->mIsPulse = on; }},
        {"broken", [](cBuilding* b, bool on) { b->mIsBroken = on; }},
        {"its client asking", [](cBuilding* b, bool on) { b->mIsClientAsking = on; }},
        {"its client wishing for water",
         [](cBuilding* b, bool on) { b->mClientOwner->mResource = on ? RESOURCE_WATER : RESOURCE_NONE; }},
        {"without power", [](cBuilding* b, bool on) { b->mHasPower = !on; }},
        {"without water", [](cBuilding* b, bool on) { b->mHasWater = !on; }},
        {"its client released",
         [](cBuilding* b, bool on) { b->mClientOwner->mState = on ? CLIENT_STATE_RELEASED : CLIENT_STATE_LIVING; }},
    };
    const cTutorial& tutorial = mGame->mTutorial;
    cBuilding* calm = CalmHouse();
    ASSERT_NE(calm, nullptr);
    EXPECT_TRUE(tutorial.CanClientLeave(calm));
    EXPECT_FALSE(tutorial.CanClientLeave(Supplied(ORDERS_HOUSE))) << "no client";
    EXPECT_FALSE(tutorial.CanClientLeave(nullptr));
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        c.mSet(calm, true);
        EXPECT_FALSE(tutorial.CanClientLeave(calm));
        c.mSet(calm, false);
        // Checking calm again after each row proves the obstacle was the sole cause of the refusal
        // and that nothing carries over into the next row.
        EXPECT_TRUE(tutorial.CanClientLeave(calm));
    }
}

TEST_F(TutorialActions, TheBuildingScreenPointIsTheMapsPointOfTheClientsBuilding)
{
    cBuilding* house = CalmHouse();
    ASSERT_NE(house, nullptr);
    const sPoint before = mGame->mTutorial.GetBuildingScreenPoint(house->mClientOwner);
    EXPECT_EQ(before, mGame->mMap->GetBuildingScreenPos(house));
    // The camera moves, the point follows.
    mGame->mMap->mView.mCameraX += 40;
    const sPoint after = mGame->mTutorial.GetBuildingScreenPoint(house->mClientOwner);
    // Moving the camera right shifts the building left on screen by the same amount: a point at x
    // 500 would go to 460.
    EXPECT_EQ(after.x, before.x - 40);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(mGame->mTutorial.GetBuildingScreenPoint(nullptr), (sPoint{0, 0}));
}

} // namespace
