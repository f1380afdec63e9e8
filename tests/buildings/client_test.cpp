// A client's rules one at a time: moving in, wish thresholds and counts, the ask limit, patience
// and gifts, holds and stops, and the wishes that can no longer be granted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/client.h"
#include "buildings/client_fixture.h"
#include "buildings/clientsset.h"

namespace {

using tKinds = std::vector<int>;

class Client : public cClientTest {
protected:
    void SetUp() override
    {
        cClientTest::SetUp();
        mClient.Attach(&mRecorder);
    }
    void TearDown() override
    {
        mClient.Detach(&mRecorder);
        cClientTest::TearDown();
    }

    tKinds Kinds() const { return mRecorder.Kinds(sRecordedEvent::CLIENT); }
    void House(int type, int askMax = 9999)
    {
        BuildHouse(mBuilding, type);
        MoveIn(mClient, mBuilding, askMax);
        mRecorder.Clear();
    }
    void Run(int ms) { cClientTest::Run(mClient, mBuilding, ms); }
    // Runs until the next rent offer and collects it.
    void CollectNextRent()
    {
        for (int t = 0; t < 60000 && mClient.mRentWaitTimer.mIsStopped; t += 25)
            Run(25);
        mClient.AfterRent();
    }

    cBuilding mBuilding;
    cClient mClient{1, "ClientIcon_Student"};
    cEventRecorder mRecorder;
};

// RENT_TIME 10000, RENT_ASK_PERIOD 4000, RENT_TRY 2, initPercents 50.
TEST_F(Client, MovingInSetsThePeriodsThresholdsAndPatience)
{
    House(HOUSE_TWO_LEVELS);
    EXPECT_EQ(mClient.mRentAskTimer.mPeriod, 10000);
    EXPECT_FALSE(mClient.mRentAskTimer.mIsStopped);
    EXPECT_EQ(mClient.mAskTimer.mPeriod, 5000);
    EXPECT_EQ(mClient.mRentWaitTimer.mPeriod, EDGE_RENT_ASK_PERIOD);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], 3);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_EQ(mClient.mPatience, 48000);
    EXPECT_FLOAT_EQ(mClient.mHearts.mFrom, 0.5f);
    EXPECT_FLOAT_EQ(mClient.mHearts.mTo, 0.0f);
    EXPECT_EQ(mClient.mHearts.mDuration, 24000);
    EXPECT_FALSE(mClient.mHearts.mIsStopped);
    EXPECT_FLOAT_EQ(mClient.GetHearts(), 0.5f);
}

TEST_F(Client, RentIsOfferedEveryPeriodAndAMissedOfferRunsOut)
{
    House(HOUSE_TWO_LEVELS);
    Run(9975);
    EXPECT_EQ(Kinds(), tKinds{});
    Run(25);
    ASSERT_EQ(Kinds(), tKinds{CLIENT_EVENT_RENT_ASK});
    EXPECT_EQ(mRecorder.Last().mClientValue, EDGE_RENT_ASK_PERIOD);
    EXPECT_EQ(mRecorder.Last().mBuilding, &mBuilding);
    Run(EDGE_RENT_ASK_PERIOD);
    ASSERT_EQ(Kinds(), (tKinds{CLIENT_EVENT_RENT_ASK, CLIENT_EVENT_RENT_WAIT_OVER}));
    EXPECT_EQ(mRecorder.Last().mClientValue, EDGE_RENT_ASK_PERIOD);
    // The missed offer counts as a period: the counts grow and the next period runs.
    EXPECT_EQ(mClient.mWishCount[ASK_UPGRADE], 1);
    EXPECT_EQ(mClient.mWishCount[ASK_RESOURCE], 1);
    EXPECT_FALSE(mClient.mRentAskTimer.mIsStopped);
    EXPECT_TRUE(mClient.mRentWaitTimer.mIsStopped);
}

TEST_F(Client, AWishThatTimedOutLeavesTheCountBelowItsThreshold)
{
    House(HOUSE_TWO_LEVELS);
    mClient.SetHearts(1000000, 1.0f);
    mClient.mWishCount[ASK_UPGRADE] = 4;
    Run(5000);
    ASSERT_EQ(Kinds(), tKinds{CLIENT_EVENT_ASK_UPGRADE});
    EXPECT_EQ(mClient.mService[ASK_UPGRADE], 10);
    EXPECT_TRUE(mBuilding.mIsClientAsking);
    EXPECT_TRUE(mClient.mRentAskTimer.mIsStopped);
    Run(EDGE_UPGRADE_WAIT);
    EXPECT_EQ(Kinds(), (tKinds{CLIENT_EVENT_ASK_UPGRADE, CLIENT_EVENT_UPGRADE_WISH_OVER}));
    EXPECT_EQ(mClient.mWishCount[ASK_UPGRADE], 2);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], 3);
    EXPECT_EQ(mClient.mAskCount, 1);
    EXPECT_FALSE(mBuilding.mIsClientAsking);
    EXPECT_FALSE(mClient.mRentAskTimer.mIsStopped);
    // Due again after two more rent periods.
    CollectNextRent();
    CollectNextRent();
    EXPECT_EQ(mClient.mWishCount[ASK_UPGRADE], 4);
}

TEST_F(Client, AWishEndsWhenTheBuildingLosesWater)
{
    House(HOUSE_TWO_LEVELS);
    mClient.mWishCount[ASK_RESOURCE] = 4;
    Run(5000);
    ASSERT_EQ(Kinds(), tKinds{CLIENT_EVENT_ASK_RESOURCE});
    const int resource = mRecorder.Last().mParam;
    EXPECT_EQ(mClient.GetResource(), resource);
    EXPECT_TRUE(mBuilding.HasResourceWish());
    mBuilding.mHasWater = 0;
    Run(25);
    ASSERT_EQ(Kinds(), (tKinds{CLIENT_EVENT_ASK_RESOURCE, CLIENT_EVENT_RESOURCE_WISH_OVER}));
    EXPECT_EQ(mRecorder.Last().mParam, resource);
    EXPECT_EQ(mClient.mWishCount[ASK_RESOURCE], 0);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_EQ(mClient.GetResource(), RESOURCE_NONE);
    EXPECT_EQ(mClient.mWish, WISH_NONE);
}

TEST_F(Client, WithBothKindsDueEachIsChosenAboutHalfTheTime)
{
    BuildHouse(mBuilding, HOUSE_TWO_LEVELS);
    int upgrades = 0;
    int resources = 0;
    for (int i = 0; i < 200; ++i) {
        cClient client(1, "Icon");
        cEventRecorder recorder;
        client.Attach(&recorder);
        MoveIn(client, mBuilding);
        client.mWishCount[ASK_UPGRADE] = 4;
        client.mWishCount[ASK_RESOURCE] = 4;
        cClientTest::Run(client, mBuilding, 5000);
        const tKinds kinds = recorder.Kinds(sRecordedEvent::CLIENT);
        upgrades += kinds.back() == CLIENT_EVENT_ASK_UPGRADE;
        resources += kinds.back() == CLIENT_EVENT_ASK_RESOURCE;
        mBuilding.mIsClientAsking = 0;
        client.Detach(&recorder);
        mBuilding.SetClientOwnerRaw(nullptr);
    }
    EXPECT_EQ(upgrades + resources, 200);
    EXPECT_GT(upgrades, 70);
    EXPECT_GT(resources, 70);
}

TEST_F(Client, AThresholdOf9999IsNeverDue)
{
    cClient::SetAskBlock(false, true);
    House(HOUSE_NO_UPGRADE);
    mClient.SetHearts(1000000, 1.0f);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
    mClient.mWishCount[ASK_UPGRADE] = 9990;
    mClient.mWishCount[ASK_RESOURCE] = 9990;
    for (int i = 0; i < 9; ++i)
        CollectNextRent();
    for (int kind : Kinds())
        EXPECT_EQ(kind, CLIENT_EVENT_RENT_ASK);
    EXPECT_EQ(mClient.mWish, WISH_NONE);
}

TEST_F(Client, WithNoLeaveThePatienceNeverFallsAndAsksAreUnlimited)
{
    cClient::SetNoLeave(true);
    cClientsSet set(0, MISSION_EDGES);
    EXPECT_EQ(set.CreateClient(0, &mBuilding)->GetAskMax(), CLIENT_NEVER);
    House(HOUSE_TWO_LEVELS, CLIENT_NEVER);
    for (int i = 0; i < 5; ++i)
        CollectNextRent();
    EXPECT_FLOAT_EQ(mClient.GetHearts(), 0.5f);
    EXPECT_FALSE(mClient.mMustLeave);
    EXPECT_EQ(mClient.GetState(), CLIENT_STATE_LIVING);
}

TEST_F(Client, TheWishAfterTheAskLimitMakesTheClientLeave)
{
    House(HOUSE_TWO_LEVELS, 2);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
        mClient.EndWish(1);
        EXPECT_EQ(mClient.GetAskCount(), n);
        EXPECT_EQ(mClient.GetState(), n < 3 ? CLIENT_STATE_LIVING : CLIENT_STATE_LEAVING);
    }
    EXPECT_EQ(mClient.GetAsksLeft(), 0);
    EXPECT_EQ(Kinds(), (tKinds{CLIENT_EVENT_ASK_UPGRADE, CLIENT_EVENT_UPGRADE_WISH_OVER, CLIENT_EVENT_ASK_UPGRADE,
                               CLIENT_EVENT_UPGRADE_WISH_OVER, CLIENT_EVENT_ASK_UPGRADE, CLIENT_EVENT_LEAVE_NOW,
                               CLIENT_EVENT_UPGRADE_WISH_OVER}));
    EXPECT_TRUE(mBuilding.mIsWaitForClientLeave);
    // A client on its way out offers no more rent.
    EXPECT_TRUE(mClient.mRentAskTimer.mIsStopped);
    Run(30000);
    EXPECT_EQ(Kinds().back(), CLIENT_EVENT_UPGRADE_WISH_OVER);
}

TEST_F(Client, AFulfilledUpgradeWishGrowsThePatience)
{
    House(HOUSE_TWO_LEVELS);
    ASSERT_TRUE(mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    mClient.SetHearts(mClient.mPatience, 0.6f);
    mRecorder.Clear();
    mBuilding.SetService(PROVIDER_UPGRADE, 10);
    mClient.OnUpgradeDone(10);
    EXPECT_EQ(Kinds(), tKinds{CLIENT_EVENT_UPGRADE_WISH_OVER});
    EXPECT_EQ(mClient.mPatience, 72000);
    EXPECT_FLOAT_EQ(mClient.mHearts.mFrom, 0.5f);
    EXPECT_EQ(mClient.mHearts.mDuration, 36000);
    EXPECT_EQ(mClient.mWishCount[ASK_UPGRADE], 0);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], 3);
    EXPECT_EQ(mClient.mService[ASK_UPGRADE], 0);
    EXPECT_EQ(mClient.mWish, WISH_NONE);
    EXPECT_FALSE(mBuilding.mIsClientAsking);
    EXPECT_FALSE(mClient.mRentAskTimer.mIsStopped);
    // Full hearts keep what they are worth: 0.9 / 1.5 is 0.6.
    mClient.SetHearts(mClient.mPatience, 0.9f);
    mClient.OnUpgradeDone(10);
    EXPECT_NEAR(mClient.GetHearts(), 0.6f, 1e-6);
    EXPECT_EQ(mClient.mPatience, 108000);
}

TEST_F(Client, AHeldOrStoppedClientDoesNothingInItsUpdate)
{
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "stopped");
        cBuilding b;
        cClient client(1, "Icon");
        cEventRecorder recorder;
        BuildHouse(b, HOUSE_TWO_LEVELS);
        MoveIn(client, b);
        client.Attach(&recorder);
        client.mWishCount[ASK_UPGRADE] = 4;
        if (held)
            client.SetHeld(true);
        else
            client.Stop(false);
        EXPECT_EQ(client.IsHeld(), held);
        const float hearts = client.GetHearts();
        cClientTest::Run(client, b, 30000);
        EXPECT_EQ(recorder.Count(), 0u);
        EXPECT_FLOAT_EQ(client.GetHearts(), hearts);
        EXPECT_EQ(client.GetState(), held ? CLIENT_STATE_LIVING : CLIENT_STATE_STOPPED);
        client.Detach(&recorder);
    }
}

TEST_F(Client, AGiftOfFullHeartsAsksForTheUpgradeAtOnceOrAfterTheRentOffer)
{
    House(HOUSE_TWO_LEVELS);
    mClient.OnGift(0.3f);
    EXPECT_NEAR(mClient.GetHearts(), 0.8f, 1e-6);
    EXPECT_EQ(mClient.mHearts.mDuration, 38400);
    EXPECT_EQ(Kinds(), tKinds{});
    mClient.OnGift(0.5f);
    EXPECT_FLOAT_EQ(mClient.GetHearts(), 1.0f);
    EXPECT_EQ(Kinds(), tKinds{CLIENT_EVENT_ASK_UPGRADE});
    EXPECT_EQ(mClient.mWish, ASK_UPGRADE);
    EXPECT_EQ(mClient.mPendingWish, WISH_NONE);
    EXPECT_TRUE(mClient.mRentAskTimer.mIsStopped && mClient.mAskTimer.mIsStopped);
    EXPECT_EQ(mClient.mWishTimer.mDuration, EDGE_UPGRADE_WAIT);

    // With a rent offer waiting the wish waits for the offer to end.
    cBuilding b;
    cClient client(1, "Icon");
    cEventRecorder recorder;
    BuildHouse(b, HOUSE_TWO_LEVELS);
    MoveIn(client, b);
    client.Attach(&recorder);
    cClientTest::Run(client, b, 10000);
    ASSERT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), tKinds{CLIENT_EVENT_RENT_ASK});
    client.OnGift(1.0f);
    EXPECT_EQ(client.mPendingWish, ASK_UPGRADE);
    client.AfterRent();
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), (tKinds{CLIENT_EVENT_RENT_ASK, CLIENT_EVENT_ASK_UPGRADE}));
    EXPECT_EQ(client.mPendingWish, WISH_NONE);
    client.Detach(&recorder);
}

// Kept as the rules have it: a wish the building did not allow still runs its wait and counts.
TEST_F(Client, AWishTheBuildingDidNotAllowStillWaitsAndCounts)
{
    House(HOUSE_TWO_LEVELS);
    mBuilding.SetPulse(true);
    EXPECT_FALSE(mClient.CanAsk(ASK_UPGRADE));
    ASSERT_TRUE(mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    EXPECT_EQ(Kinds(), tKinds{});
    EXPECT_EQ(mClient.mWish, ASK_UPGRADE);
    Run(EDGE_UPGRADE_WAIT);
    EXPECT_EQ(Kinds(), tKinds{});
    EXPECT_EQ(mClient.mWish, WISH_NONE);
    EXPECT_EQ(mClient.GetAskCount(), 1);
}

// Kept as the rules have it: CanAsk for kind 1 looks at a next power upgrade only; a resource
// threshold is drawn while the power ladder is not full, whatever the water ladder says.
TEST_F(Client, ResourceWishesFollowThePowerLadderFirst)
{
    BuildHouse(mBuilding, HOUSE_TWO_LEVELS);
    mBuilding.SetService(PROVIDER_POWER, 15);
    MoveIn(mClient, mBuilding);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_TRUE(mClient.CanAsk(ASK_UPGRADE));
    EXPECT_FALSE(mClient.CanAsk(ASK_RESOURCE));
    mBuilding.SetService(PROVIDER_POWER, 14);
    EXPECT_TRUE(mClient.CanAsk(ASK_RESOURCE));

    cBuilding full;
    cClient client(1, "Icon");
    BuildHouse(full, HOUSE_TWO_LEVELS);
    full.SetService(PROVIDER_POWER, 15);
    full.SetService(PROVIDER_WATER, 18);
    MoveIn(client, full);
    EXPECT_EQ(client.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
}

// A type whose plain ladder is done never asks for a plain upgrade again.
TEST_F(Client, APlainWishNeedsANextPlainUpgrade)
{
    House(HOUSE_NO_UPGRADE);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
    EXPECT_FALSE(mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    EXPECT_EQ(Kinds(), tKinds{});
    EXPECT_EQ(mClient.mWish, WISH_NONE);
    EXPECT_FALSE(mClient.mRentAskTimer.mIsStopped);

    cBuilding b;
    cClient client(1, "Icon");
    BuildHouse(b, HOUSE_TWO_LEVELS);
    MoveIn(client, b);
    ASSERT_TRUE(client.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    b.SetService(PROVIDER_UPGRADE, 10);
    client.OnUpgradeDone(10);
    EXPECT_EQ(client.mWishThreshold[ASK_UPGRADE], 3);
    ASSERT_TRUE(client.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    EXPECT_EQ(client.mService[ASK_UPGRADE], 11);
    client.OnUpgradeDone(11);
    EXPECT_EQ(client.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);

    // A wish that ends after the ladder filled up.
    cBuilding c;
    cClient third(1, "Icon");
    BuildHouse(c, HOUSE_TWO_LEVELS);
    MoveIn(third, c);
    ASSERT_TRUE(third.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    c.SetService(PROVIDER_UPGRADE, 11);
    third.EndWish(0);
    EXPECT_EQ(third.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
    c.mIsClientAsking = 0;
}

TEST_F(Client, TheTutorialsUpgradeLimitStopsPlainWishes)
{
    cClient::SetUpgradeLimit(10);
    BuildHouse(mBuilding, HOUSE_THREE_LEVELS);
    MoveIn(mClient, mBuilding);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], 3);
    ASSERT_TRUE(mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    mBuilding.SetService(PROVIDER_UPGRADE, 10);
    mClient.OnUpgradeDone(10);
    EXPECT_EQ(mClient.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);

    cBuilding b;
    cClient client(1, "Icon");
    BuildHouse(b, HOUSE_THREE_LEVELS);
    b.SetService(PROVIDER_UPGRADE, 10);
    MoveIn(client, b);
    EXPECT_EQ(client.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
}

TEST_F(Client, AResourceWishWithBothLaddersFullOpensNothing)
{
    House(HOUSE_TWO_LEVELS);
    mBuilding.SetService(PROVIDER_POWER, 15);
    mBuilding.SetService(PROVIDER_WATER, 18);
    cReportCapture capture;
    EXPECT_FALSE(mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_RESOURCE, false));
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"!\"INCORRECT RESOURCE!\""});
    EXPECT_EQ(Kinds(), tKinds{});
    EXPECT_EQ(mClient.mWish, WISH_NONE);
    EXPECT_EQ(mClient.GetResource(), RESOURCE_NONE);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
}

TEST_F(Client, BadPatienceDataIsReportedAndKeptAboveZero)
{
    setCurrentLevelMission(0, MISSION_NO_RENT_TRY);
    BuildHouse(mBuilding, HOUSE_TWO_LEVELS);
    {
        cReportCapture capture;
        MoveIn(mClient, mBuilding);
        EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"mPatience > 0"});
    }
    EXPECT_EQ(mClient.mPatience, 1);

    setCurrentLevelMission(0, MISSION_EDGES);
    loadGiftBalance(50, 0);
    cBuilding b;
    cClient client(1, "Icon");
    BuildHouse(b, HOUSE_TWO_LEVELS);
    MoveIn(client, b);
    client.SetHearts(client.mPatience, 0.8f);
    {
        cReportCapture capture;
        client.OnUpgradeDone(10);
        EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"increasePercents > 0"});
    }
    EXPECT_EQ(client.mPatience, 48000);
    EXPECT_NEAR(client.GetHearts(), 0.8f, 1e-6);
}

// Told to leave while the building holds it, then let go: each wish is over once.
TEST_F(Client, ALeaveHeldByTheBuildingEndsEachWishOnce)
{
    House(HOUSE_TWO_LEVELS);
    mClient.mWishCount[ASK_RESOURCE] = 4;
    Run(5000);
    ASSERT_EQ(Kinds(), tKinds{CLIENT_EVENT_ASK_RESOURCE});
    mBuilding.SetPulse(true);
    mBuilding.StartClientLeave(false);
    mBuilding.SetPulse(false);
    EXPECT_EQ(Kinds(), (tKinds{CLIENT_EVENT_ASK_RESOURCE, CLIENT_EVENT_RESOURCE_WISH_OVER, CLIENT_EVENT_LEAVE_NOW}));
    EXPECT_EQ(mClient.GetState(), CLIENT_STATE_LEAVING);
    EXPECT_FALSE(mBuilding.HasResourceWish());
}

TEST_F(Client, AnInstalledResourceUpgradeEndsTheWishOnceAndDrawsAgain)
{
    House(HOUSE_TWO_LEVELS);
    mClient.mWishCount[ASK_RESOURCE] = 4;
    ASSERT_TRUE(mClient.AskWish(RESOURCE_POWER, ASK_RESOURCE, false));
    EXPECT_EQ(mRecorder.Last().mParam, RESOURCE_POWER);
    EXPECT_EQ(mClient.mService[ASK_RESOURCE], 13);
    mClient.OnResourceUpgradeDone(13);
    mClient.OnResourceUpgradeDone(13);
    EXPECT_EQ(Kinds(), (tKinds{CLIENT_EVENT_ASK_RESOURCE, CLIENT_EVENT_RESOURCE_WISH_OVER}));
    EXPECT_EQ(mRecorder.Last().mParam, RESOURCE_POWER);
    EXPECT_EQ(mClient.mWishCount[ASK_RESOURCE], 0);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_EQ(mClient.mWish, WISH_NONE);
    EXPECT_FALSE(mClient.mRentAskTimer.mIsStopped);
    // The last power upgrade with the water ladder full leaves nothing to ask for.
    mBuilding.SetService(PROVIDER_WATER, 18);
    mClient.OnResourceUpgradeDone(15);
    EXPECT_EQ(mClient.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
}

TEST_F(Client, AtTheLevelsEndTheClientStops)
{
    House(HOUSE_TWO_LEVELS);
    Run(10000);
    ASSERT_EQ(Kinds(), tKinds{CLIENT_EVENT_RENT_ASK});
    mClient.Stop(false);
    EXPECT_EQ(Kinds(), (tKinds{CLIENT_EVENT_RENT_ASK, CLIENT_EVENT_RENT_WAIT_OVER}));
    EXPECT_EQ(mClient.GetState(), CLIENT_STATE_STOPPED);
    EXPECT_TRUE(mClient.mRentAskTimer.mIsStopped && mClient.mAskTimer.mIsStopped);

    // Keeping the upgrade wish ends only a power or water wish.
    cBuilding b;
    cClient client(1, "Icon");
    cEventRecorder recorder;
    BuildHouse(b, HOUSE_TWO_LEVELS);
    MoveIn(client, b);
    client.Attach(&recorder);
    ASSERT_TRUE(client.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    client.Stop(true);
    EXPECT_EQ(client.mWish, ASK_UPGRADE);
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), tKinds{CLIENT_EVENT_ASK_UPGRADE});
    client.Detach(&recorder);
    b.mIsClientAsking = 0;

    // A leaving client is left alone.
    cClient leaving(1, "Icon");
    leaving.mState = CLIENT_STATE_LEAVING;
    leaving.Stop(false);
    EXPECT_EQ(leaving.GetState(), CLIENT_STATE_LEAVING);
}

TEST_F(Client, TheRentPhaseAndTheHeartsCanBeSetFromOutside)
{
    House(HOUSE_TWO_LEVELS);
    rndSetSeed(1);
    for (int i = 0; i < 50; ++i) {
        const int phase = mClient.GetRandomRentPhase();
        EXPECT_GE(phase, 0);
        EXPECT_LE(phase, 10000);
    }
    mClient.RestartAskTimer(12500);
    EXPECT_EQ(mClient.mRentAskTimer.mElapsed, 2500);
    mClient.SetHearts(40000, 0.25f);
    EXPECT_FLOAT_EQ(mClient.GetHearts(), 0.25f);
    EXPECT_EQ(mClient.mHearts.mDuration, 10000);
    Run(5000);
    mClient.RestartHearts();
    EXPECT_FLOAT_EQ(mClient.GetHearts(), 0.25f);
    EXPECT_EQ(mClient.mHearts.mElapsed, 0);
}

TEST_F(Client, APatienceThatRunsOutSendsTheClientAwayThroughItsBuilding)
{
    House(HOUSE_TWO_LEVELS);
    mClient.SetHearts(1000, 1.0f);
    Run(975);
    EXPECT_EQ(mClient.GetState(), CLIENT_STATE_LIVING);
    Run(25);
    EXPECT_TRUE(mClient.mMustLeave);
    EXPECT_EQ(Kinds(), tKinds{CLIENT_EVENT_LEAVE_NOW});
    EXPECT_TRUE(mBuilding.mIsWaitForClientLeave);
    // Broken, the patience falls at the boost.
    cBuilding b;
    cClient client(1, "Icon");
    BuildHouse(b, HOUSE_TWO_LEVELS);
    MoveIn(client, b);
    client.SetHearts(1000, 1.0f);
    b.mIsBroken = 1;
    cClientTest::Run(client, b, 500);
    EXPECT_TRUE(client.mMustLeave);
    EXPECT_FLOAT_EQ(client.mHeartsSpeed, 2.0f);
}

// A candidate's patience stands still; rented after a while it does not leave at once.
TEST_F(Client, ACandidateUpdatedForAWhileDoesNotLeaveOnceRented)
{
    BuildHouse(mBuilding, HOUSE_TWO_LEVELS);
    cClientsSet set(0, MISSION_EDGES);
    cClient* candidate = set.CreateClient(0, &mBuilding);
    for (int t = 0; t < 10000; t += 25)
        set.UpdateCandidates(25);
    EXPECT_FALSE(candidate->mMustLeave);
    cEventRecorder recorder;
    candidate->Attach(&recorder);
    candidate->OnRent(&mBuilding);
    mBuilding.SetClientOwner(candidate);
    mBuilding.SetClientSettled();
    candidate->RestartAskTimer(0);
    set.UpdateClients(25);
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), tKinds{CLIENT_EVENT_RENT});
    EXPECT_EQ(candidate->GetState(), CLIENT_STATE_LIVING);
    EXPECT_FALSE(candidate->mMustLeave);
    candidate->Detach(&recorder);
}

} // namespace
