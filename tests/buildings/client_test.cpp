// A client's rules as one table of cases, each on a fresh house and client: moving in, wish
// thresholds and counts, the ask limit, patience and gifts, holds and stops, the wishes that can
// no longer be granted, and the candidate that is rented.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "buildings/client.h"
#include "buildings/client_fixture.h"
#include "buildings/clientsset.h"

namespace {

using tKinds = std::vector<int>;

// RENT_TIME 10000, RENT_ASK_PERIOD 4000, RENT_TRY 2, initPercents 50.
void movingInSetsThePeriodsThresholdsAndPatience(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    // The ask timer runs at half the rent period, 5000 against 10000, so a due wish can open
    // before the first rent offer of a fresh client.
    EXPECT_EQ(w.mClient.mRentAskTimer.mPeriod, 10000);
    EXPECT_FALSE(w.mClient.mRentAskTimer.mIsStopped);
    EXPECT_EQ(w.mClient.mAskTimer.mPeriod, 5000);
    EXPECT_EQ(w.mClient.mRentWaitTimer.mPeriod, EDGE_RENT_ASK_PERIOD);
    // Both thresholds are drawn as the client moves in. The cases below count on the value 3 and
    // set a count to 4 when they want a wish due.
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], 3);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_EQ(w.mClient.mPatience, 48000);
    EXPECT_FLOAT_EQ(w.mClient.mHearts.mFrom, 0.5f);
    EXPECT_FLOAT_EQ(w.mClient.mHearts.mTo, 0.0f);
    // The hearts fall to zero over the share of the patience they stand for: 0.5 of 48000 is
    // 24000. The speed of the fall is therefore the same whatever value it starts from.
    EXPECT_EQ(w.mClient.mHearts.mDuration, 24000);
    EXPECT_FALSE(w.mClient.mHearts.mIsStopped);
    EXPECT_FLOAT_EQ(w.mClient.GetHearts(), 0.5f);
}

// Follows one offer from the rent period through its wait. The two timers take turns: the wait
// timer runs while the offer stands, and the period timer starts again once the offer has run out.
void rentIsOfferedEveryPeriodAndAMissedOfferRunsOut(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    // Stops 25 short of the 10000 period, so the next short run shows that the offer comes on the
    // boundary and not earlier.
    w.Run(9975);
    EXPECT_EQ(w.Kinds(), tKinds{});
    w.Run(25);
    ASSERT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_RENT_ASK});
    EXPECT_EQ(w.mRecorder.Last().mClientValue, EDGE_RENT_ASK_PERIOD);
    EXPECT_EQ(w.mRecorder.Last().mBuilding, &w.mBuilding);
    w.Run(EDGE_RENT_ASK_PERIOD);
    ASSERT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_RENT_ASK, CLIENT_EVENT_RENT_WAIT_OVER}));
    EXPECT_EQ(w.mRecorder.Last().mClientValue, EDGE_RENT_ASK_PERIOD);
    // The missed offer counts as a period: the counts grow and the next period runs.
    EXPECT_EQ(w.mClient.mWishCount[ASK_UPGRADE], 1);
    EXPECT_EQ(w.mClient.mWishCount[ASK_RESOURCE], 1);
    EXPECT_FALSE(w.mClient.mRentAskTimer.mIsStopped);
    EXPECT_TRUE(w.mClient.mRentWaitTimer.mIsStopped);
}

void aWishThatTimedOutLeavesTheCountBelowItsThreshold(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    // The first argument is the time full hearts would last. With 1000000 the hearts cannot run
    // out during the waits below, so no leave event gets into the expected lists.
    w.mClient.SetHearts(1000000, 1.0f);
    // Four is one above the threshold of 3, which makes the upgrade wish due when the ask timer
    // fires at 5000.
    w.mClient.mWishCount[ASK_UPGRADE] = 4;
    w.Run(5000);
    ASSERT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_ASK_UPGRADE});
    // mService keeps the upgrade the wish is for. For this house the plain upgrades are 10 and
    // then 11.
    EXPECT_EQ(w.mClient.mService[ASK_UPGRADE], 10);
    EXPECT_TRUE(w.mBuilding.mIsClientAsking);
    // Rent stands still while a wish is open, so no rent period passes and the counts do not grow
    // until the wish has ended.
    EXPECT_TRUE(w.mClient.mRentAskTimer.mIsStopped);
    w.Run(EDGE_UPGRADE_WAIT);
    EXPECT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_ASK_UPGRADE, CLIENT_EVENT_UPGRADE_WISH_OVER}));
    // A wish that timed out puts the count at one below the threshold, 3 - 1 = 2, instead of at
    // zero. The client therefore asks again sooner than after a wish that was met.
    EXPECT_EQ(w.mClient.mWishCount[ASK_UPGRADE], 2);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], 3);
    EXPECT_EQ(w.mClient.mAskCount, 1);
    EXPECT_FALSE(w.mBuilding.mIsClientAsking);
    EXPECT_FALSE(w.mClient.mRentAskTimer.mIsStopped);
    // Due again after two more rent periods.
    w.CollectNextRent();
    w.CollectNextRent();
    EXPECT_EQ(w.mClient.mWishCount[ASK_UPGRADE], 4);
}

void aWishEndsWhenTheBuildingLosesWater(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    w.mClient.mWishCount[ASK_RESOURCE] = 4;
    w.Run(5000);
    ASSERT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_ASK_RESOURCE});
    // The client picks the resource itself here, so the test reads it from the event. It is kept
    // because the client has already dropped it when the end is checked, while the end event must
    // still carry it.
    const int resource = w.mRecorder.Last().mParam;
    EXPECT_EQ(w.mClient.GetResource(), resource);
    EXPECT_TRUE(w.mBuilding.HasResourceWish());
    w.mBuilding.mHasWater = 0;
    // One step of 25 is enough: the loss of water is noticed in the client's next update, long
    // before the wish could time out.
    w.Run(25);
    ASSERT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_ASK_RESOURCE, CLIENT_EVENT_RESOURCE_WISH_OVER}));
    EXPECT_EQ(w.mRecorder.Last().mParam, resource);
    // Ended by the building, the count goes back to 0, unlike the 2 that is left after a timeout.
    EXPECT_EQ(w.mClient.mWishCount[ASK_RESOURCE], 0);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_EQ(w.mClient.GetResource(), RESOURCE_NONE);
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
}

// Uses a fresh client for each of the 200 rounds, because a client that has opened a wish would
// need its whole wait before it could choose again. The house is shared, so each round must hand
// it back as it found it.
void withBothKindsDueEachIsChosenAboutHalfTheTime(sClientWorld& w)
{
    buildHouse(w.mBuilding, HOUSE_TWO_LEVELS);
    int upgrades = 0;
    int resources = 0;
    for (int i = 0; i < 200; ++i) {
        cClient client(1, "Icon");
        cEventRecorder recorder;
        client.Attach(&recorder);
        moveIn(client, w.mBuilding);
        // Both counts are above their threshold of 3, so at 5000 the choice is between two due
        // kinds and not settled by the counts.
        client.mWishCount[ASK_UPGRADE] = 4;
        client.mWishCount[ASK_RESOURCE] = 4;
        runClient(client, w.mBuilding, 5000);
        const tKinds kinds = recorder.Kinds(sRecordedEvent::CLIENT);
        // The comparison adds 1 when the last client event is of that kind, so the two sums
        // together tell how many rounds ended in a wish.
        upgrades += kinds.back() == CLIENT_EVENT_ASK_UPGRADE;
        resources += kinds.back() == CLIENT_EVENT_ASK_RESOURCE;
        // The wish is still open when the round ends. Without this reset the next client would
        // meet a house that already has a client asking.
        w.mBuilding.mIsClientAsking = 0;
        // The recorder is declared after the client and so destroyed before it. It has to be
        // detached first, or the client would keep a pointer to a dead observer.
        client.Detach(&recorder);
        // The house outlives the client of this round, so its owner pointer must not stay on an
        // object that is about to be destroyed.
        w.mBuilding.SetClientOwnerRaw(nullptr);
    }
    EXPECT_EQ(upgrades + resources, 200);
    // For an even choice the mean is 100 and the standard deviation about 7, so a bound of 70 lies
    // more than four deviations away and chance will hardly ever fail the test.
    EXPECT_GT(upgrades, 70);
    EXPECT_GT(resources, 70);
}

void aThresholdOf9999IsNeverDue(sClientWorld& w)
{
    // Set before the client moves in, since that is when the thresholds are drawn. The upgrade
    // threshold needs no block: this house type alone gives CLIENT_NEVER, as
    // aPlainWishNeedsANextPlainUpgrade shows.
    cClient::SetAskBlock(false, true);
    w.House(HOUSE_NO_UPGRADE);
    w.mClient.SetHearts(1000000, 1.0f);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
    // Each collected rent adds one to both counts, so nine of them take 9990 to 9999. That equals
    // CLIENT_NEVER without passing it, and a wish is due only above its threshold.
    w.mClient.mWishCount[ASK_UPGRADE] = 9990;
    w.mClient.mWishCount[ASK_RESOURCE] = 9990;
    for (int i = 0; i < 9; ++i)
        w.CollectNextRent();
    // Only rent offers are let through, so a wish of either kind or an offer that ran out would
    // fail the case.
    for (int kind : w.Kinds())
        EXPECT_EQ(kind, CLIENT_EVENT_RENT_ASK);
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
}

void withNoLeaveThePatienceNeverFallsAndAsksAreUnlimited(sClientWorld& w)
{
    cClient::SetNoLeave(true);
    cClientsSet set(0, MISSION_EDGES);
    // The ask limit is given out by the clients set, so a client made by a set is needed to see
    // it. The fixture's own client gets its limit through the second argument of House.
    EXPECT_EQ(set.CreateClient(0, &w.mBuilding)->GetAskMax(), CLIENT_NEVER);
    w.House(HOUSE_TWO_LEVELS, CLIENT_NEVER);
    // Five rent periods of 10000 are far more than the 24000 in which half hearts would otherwise
    // run down to zero.
    for (int i = 0; i < 5; ++i)
        w.CollectNextRent();
    EXPECT_FLOAT_EQ(w.mClient.GetHearts(), 0.5f);
    EXPECT_FALSE(w.mClient.mMustLeave);
    EXPECT_EQ(w.mClient.GetState(), CLIENT_STATE_LIVING);
}

// A limit of 2 lets two wishes pass. The third is still opened and ended in the normal way, and
// the client turns to leaving as that wish ends.
void theWishAfterTheAskLimitMakesTheClientLeave(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS, 2);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // AskWish opens the wish directly. It does not wait for a count to pass its threshold, so
        // no rent periods have to be run between the rounds.
        ASSERT_TRUE(w.mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
        w.mClient.EndWish(1);
        EXPECT_EQ(w.mClient.GetAskCount(), n);
        EXPECT_EQ(w.mClient.GetState(), n < 3 ? CLIENT_STATE_LIVING : CLIENT_STATE_LEAVING);
    }
    // Three asks against a limit of 2 give 0 and not -1: the number left does not go below zero.
    EXPECT_EQ(w.mClient.GetAsksLeft(), 0);
    // The leave is started from inside the end of the third wish, so LEAVE_NOW is heard before
    // that wish's own UPGRADE_WISH_OVER.
    EXPECT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_ASK_UPGRADE, CLIENT_EVENT_UPGRADE_WISH_OVER, CLIENT_EVENT_ASK_UPGRADE,
                               CLIENT_EVENT_UPGRADE_WISH_OVER, CLIENT_EVENT_ASK_UPGRADE, CLIENT_EVENT_LEAVE_NOW,
                               CLIENT_EVENT_UPGRADE_WISH_OVER}));
    EXPECT_TRUE(w.mBuilding.mIsWaitForClientLeave);
    // A client on its way out offers no more rent.
    EXPECT_TRUE(w.mClient.mRentAskTimer.mIsStopped);
    // This is three rent periods long. The last event is still the end of the wish, so nothing was
    // offered or asked in that time.
    w.Run(30000);
    EXPECT_EQ(w.Kinds().back(), CLIENT_EVENT_UPGRADE_WISH_OVER);
}

void aFulfilledUpgradeWishGrowsThePatience(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    ASSERT_TRUE(w.mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    // Shows the lower bound of the new hearts. The patience grows by half, and 0.6 / 1.5 would
    // leave 0.4, but the hearts do not drop below the initial 50 percent.
    w.mClient.SetHearts(w.mClient.mPatience, 0.6f);
    w.mRecorder.Clear();
    w.mBuilding.SetService(PROVIDER_UPGRADE, 10);
    w.mClient.OnUpgradeDone(10);
    EXPECT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_UPGRADE_WISH_OVER});
    // 48000 * 1.5 is 72000, and hearts of 0.5 then last 36000.
    EXPECT_EQ(w.mClient.mPatience, 72000);
    EXPECT_FLOAT_EQ(w.mClient.mHearts.mFrom, 0.5f);
    EXPECT_EQ(w.mClient.mHearts.mDuration, 36000);
    EXPECT_EQ(w.mClient.mWishCount[ASK_UPGRADE], 0);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], 3);
    EXPECT_EQ(w.mClient.mService[ASK_UPGRADE], 0);
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
    EXPECT_FALSE(w.mBuilding.mIsClientAsking);
    EXPECT_FALSE(w.mClient.mRentAskTimer.mIsStopped);
    // Full hearts keep what they are worth: 0.9 / 1.5 is 0.6.
    w.mClient.SetHearts(w.mClient.mPatience, 0.9f);
    // No wish is open any more, yet the patience grows again, 72000 * 1.5 = 108000. The time left
    // is unchanged: 0.9 of 72000 and 0.6 of 108000 are both 64800.
    w.mClient.OnUpgradeDone(10);
    EXPECT_NEAR(w.mClient.GetHearts(), 0.6f, 1e-6);
    EXPECT_EQ(w.mClient.mPatience, 108000);
}

// Being held and being stopped freeze the client alike, but in different ways: a held client keeps
// the state LIVING, while a stopped one changes its state and does not count as held.
void aHeldOrStoppedClientDoesNothingInItsUpdate(sClientWorld&)
{
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "stopped");
        cBuilding b;
        cClient client(1, "Icon");
        cEventRecorder recorder;
        buildHouse(b, HOUSE_TWO_LEVELS);
        moveIn(client, b);
        client.Attach(&recorder);
        // In 30000 a running client would get a due wish at 5000, a rent offer at 10000 and empty
        // hearts at 24000, so the one run covers all three.
        client.mWishCount[ASK_UPGRADE] = 4;
        if (held)
            client.SetHeld(true);
        else
            client.Stop(false);
        EXPECT_EQ(client.IsHeld(), held);
        const float hearts = client.GetHearts();
        runClient(client, b, 30000);
        // The recorder was attached before the stop, so this also shows that stopping a client
        // with no wish and no offer open sends no event.
        EXPECT_EQ(recorder.Count(), 0u);
        EXPECT_FLOAT_EQ(client.GetHearts(), hearts);
        EXPECT_EQ(client.GetState(), held ? CLIENT_STATE_LIVING : CLIENT_STATE_STOPPED);
        client.Detach(&recorder);
    }
}

void aGiftOfFullHeartsAsksForTheUpgradeAtOnceOrAfterTheRentOffer(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    // A gift adds to the hearts and leaves the patience as it is: 0.5 + 0.3 is 0.8, and 0.8 of
    // 48000 gives the new duration of 38400.
    w.mClient.OnGift(0.3f);
    EXPECT_NEAR(w.mClient.GetHearts(), 0.8f, 1e-6);
    EXPECT_EQ(w.mClient.mHearts.mDuration, 38400);
    EXPECT_EQ(w.Kinds(), tKinds{});
    // 0.8 + 0.5 would be 1.3, so the sum is cut at 1.0. Reaching full hearts opens the upgrade
    // wish at once, although the wish count is nowhere near its threshold.
    w.mClient.OnGift(0.5f);
    EXPECT_FLOAT_EQ(w.mClient.GetHearts(), 1.0f);
    EXPECT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_ASK_UPGRADE});
    EXPECT_EQ(w.mClient.mWish, ASK_UPGRADE);
    EXPECT_EQ(w.mClient.mPendingWish, WISH_NONE);
    EXPECT_TRUE(w.mClient.mRentAskTimer.mIsStopped && w.mClient.mAskTimer.mIsStopped);
    EXPECT_EQ(w.mClient.mWishTimer.mDuration, EDGE_UPGRADE_WAIT);

    // With a rent offer waiting the wish waits for the offer to end.
    cBuilding b;
    cClient client(1, "Icon");
    cEventRecorder recorder;
    buildHouse(b, HOUSE_TWO_LEVELS);
    moveIn(client, b);
    client.Attach(&recorder);
    // A full rent period leaves the offer open with its wait still running.
    runClient(client, b, 10000);
    ASSERT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), tKinds{CLIENT_EVENT_RENT_ASK});
    client.OnGift(1.0f);
    EXPECT_EQ(client.mPendingWish, ASK_UPGRADE);
    // AfterRent closes the offer without a RENT_WAIT_OVER, then opens the pending wish and clears
    // it, so it cannot be opened a second time.
    client.AfterRent();
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), (tKinds{CLIENT_EVENT_RENT_ASK, CLIENT_EVENT_ASK_UPGRADE}));
    EXPECT_EQ(client.mPendingWish, WISH_NONE);
    client.Detach(&recorder);
}

// Kept as the rules have it: a wish the building did not allow still runs its wait and counts.
void aWishTheBuildingDidNotAllowStillWaitsAndCounts(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    // The pulse makes the building refuse the wish. AskWish still returns true and sets mWish, but
    // no event is sent at the start or at the end of the wait.
    w.mBuilding.SetPulse(true);
    EXPECT_FALSE(w.mClient.CanAsk(ASK_UPGRADE));
    ASSERT_TRUE(w.mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    EXPECT_EQ(w.Kinds(), tKinds{});
    EXPECT_EQ(w.mClient.mWish, ASK_UPGRADE);
    w.Run(EDGE_UPGRADE_WAIT);
    EXPECT_EQ(w.Kinds(), tKinds{});
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
    // The silent wish uses up one ask, so it brings the client nearer to its ask limit like any
    // other.
    EXPECT_EQ(w.mClient.GetAskCount(), 1);
}

// Kept as the rules have it: CanAsk for kind 1 looks at a next power upgrade only; a resource
// threshold is drawn while the power ladder is not full, whatever the water ladder says.
void resourceWishesFollowThePowerLadderFirst(sClientWorld& w)
{
    buildHouse(w.mBuilding, HOUSE_TWO_LEVELS);
    w.mBuilding.SetService(PROVIDER_POWER, 15);
    moveIn(w.mClient, w.mBuilding);
    // Power stands at its top of 15 and water is untouched. A threshold of 3 is still drawn, yet
    // CanAsk answers no because it finds no next power upgrade.
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_TRUE(w.mClient.CanAsk(ASK_UPGRADE));
    EXPECT_FALSE(w.mClient.CanAsk(ASK_RESOURCE));
    // One step below the top there is a next power upgrade again, and CanAsk changes at once
    // without the client moving in anew.
    w.mBuilding.SetService(PROVIDER_POWER, 14);
    EXPECT_TRUE(w.mClient.CanAsk(ASK_RESOURCE));

    cBuilding full;
    cClient client(1, "Icon");
    buildHouse(full, HOUSE_TWO_LEVELS);
    // Both services are set before the client moves in, since the threshold is drawn then. It
    // takes both ladders full, 15 for power and 18 for water, to get CLIENT_NEVER.
    full.SetService(PROVIDER_POWER, 15);
    full.SetService(PROVIDER_WATER, 18);
    moveIn(client, full);
    EXPECT_EQ(client.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
}

// A type whose plain ladder is done never asks for a plain upgrade again.
void aPlainWishNeedsANextPlainUpgrade(sClientWorld& w)
{
    w.House(HOUSE_NO_UPGRADE);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
    // With nothing to ask for, AskWish fails before it changes anything: no event, no wish, and
    // the rent timer keeps running.
    EXPECT_FALSE(w.mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    EXPECT_EQ(w.Kinds(), tKinds{});
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
    EXPECT_FALSE(w.mClient.mRentAskTimer.mIsStopped);

    cBuilding b;
    cClient client(1, "Icon");
    buildHouse(b, HOUSE_TWO_LEVELS);
    moveIn(client, b);
    ASSERT_TRUE(client.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    // The building's level decides which upgrade is asked for next. With 10 set here, the second
    // wish is for 11.
    b.SetService(PROVIDER_UPGRADE, 10);
    client.OnUpgradeDone(10);
    EXPECT_EQ(client.mWishThreshold[ASK_UPGRADE], 3);
    ASSERT_TRUE(client.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    EXPECT_EQ(client.mService[ASK_UPGRADE], 11);
    // The building still stands at 10, but OnUpgradeDone goes by its argument. 11 is the last
    // plain upgrade of this house, so the new threshold is CLIENT_NEVER.
    client.OnUpgradeDone(11);
    EXPECT_EQ(client.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);

    // A wish that ends after the ladder filled up.
    cBuilding c;
    cClient third(1, "Icon");
    buildHouse(c, HOUSE_TWO_LEVELS);
    moveIn(third, c);
    ASSERT_TRUE(third.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    // The level is raised without telling the client, so it is EndWish that must look at the
    // building again when it draws the new threshold.
    c.SetService(PROVIDER_UPGRADE, 11);
    third.EndWish(0);
    EXPECT_EQ(third.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
    c.mIsClientAsking = 0;
}

void theTutorialsUpgradeLimitStopsPlainWishes(sClientWorld& w)
{
    // The limit is inclusive. Upgrade 10 may still be wished for, so moving in draws 3, and the
    // threshold becomes CLIENT_NEVER once 10 is reached.
    cClient::SetUpgradeLimit(10);
    buildHouse(w.mBuilding, HOUSE_THREE_LEVELS);
    moveIn(w.mClient, w.mBuilding);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], 3);
    ASSERT_TRUE(w.mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    w.mBuilding.SetService(PROVIDER_UPGRADE, 10);
    w.mClient.OnUpgradeDone(10);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);

    cBuilding b;
    cClient client(1, "Icon");
    buildHouse(b, HOUSE_THREE_LEVELS);
    // Here the limit is already reached on moving in, which has to give the same result as
    // reaching it while the client lives there.
    b.SetService(PROVIDER_UPGRADE, 10);
    moveIn(client, b);
    EXPECT_EQ(client.mWishThreshold[ASK_UPGRADE], CLIENT_NEVER);
}

void aResourceWishWithBothLaddersFullOpensNothing(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    w.mBuilding.SetService(PROVIDER_POWER, 15);
    w.mBuilding.SetService(PROVIDER_WATER, 18);
    cReportCapture capture;
    EXPECT_FALSE(w.mClient.AskWish(ASK_CHOOSE_RESOURCE, ASK_RESOURCE, false));
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"!\"INCORRECT RESOURCE!\""});
    EXPECT_EQ(w.Kinds(), tKinds{});
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
    EXPECT_EQ(w.mClient.GetResource(), RESOURCE_NONE);
    // The threshold was 3 when the client moved in, before the ladders were filled. The failed ask
    // replaces it, so the client does not come back to this wish.
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
}

void badPatienceDataIsReportedAndKeptAboveZero(sClientWorld& w)
{
    // The mission must be current before the client moves in, because the patience is worked out
    // from its data at that point. The bad result is reported and replaced by 1.
    setCurrentLevelMission(0, MISSION_NO_RENT_TRY);
    buildHouse(w.mBuilding, HOUSE_TWO_LEVELS);
    {
        cReportCapture capture;
        moveIn(w.mClient, w.mBuilding);
        EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"mPatience > 0"});
    }
    EXPECT_EQ(w.mClient.mPatience, 1);

    setCurrentLevelMission(0, MISSION_EDGES);
    // The first value is the initial 50 percent, the second the growth, which is 0 here. The
    // growth is reported and not applied, so patience and hearts stay at 48000 and 0.8.
    loadGiftBalance(50, 0);
    cBuilding b;
    cClient client(1, "Icon");
    buildHouse(b, HOUSE_TWO_LEVELS);
    moveIn(client, b);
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
void aLeaveHeldByTheBuildingEndsEachWishOnce(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    w.mClient.mWishCount[ASK_RESOURCE] = 4;
    w.Run(5000);
    ASSERT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_ASK_RESOURCE});
    // The pulse makes the building hold back the leave asked for in the next call, and switching
    // it off lets the leave go on. The wish must not be ended at both of these points.
    w.mBuilding.SetPulse(true);
    w.mBuilding.StartClientLeave(false);
    w.mBuilding.SetPulse(false);
    // The wish is over before LEAVE_NOW here, the reverse of the order when the ask limit is
    // passed.
    EXPECT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_ASK_RESOURCE, CLIENT_EVENT_RESOURCE_WISH_OVER, CLIENT_EVENT_LEAVE_NOW}));
    EXPECT_EQ(w.mClient.GetState(), CLIENT_STATE_LEAVING);
    EXPECT_FALSE(w.mBuilding.HasResourceWish());
}

void anInstalledResourceUpgradeEndsTheWishOnceAndDrawsAgain(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    w.mClient.mWishCount[ASK_RESOURCE] = 4;
    // Naming RESOURCE_POWER takes the choice away from the client, so the service asked for is
    // known: 13.
    ASSERT_TRUE(w.mClient.AskWish(RESOURCE_POWER, ASK_RESOURCE, false));
    EXPECT_EQ(w.mRecorder.Last().mParam, RESOURCE_POWER);
    EXPECT_EQ(w.mClient.mService[ASK_RESOURCE], 13);
    w.mClient.OnResourceUpgradeDone(13);
    // The second call finds no open wish. It must not send another RESOURCE_WISH_OVER, which the
    // list below would show.
    w.mClient.OnResourceUpgradeDone(13);
    EXPECT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_ASK_RESOURCE, CLIENT_EVENT_RESOURCE_WISH_OVER}));
    EXPECT_EQ(w.mRecorder.Last().mParam, RESOURCE_POWER);
    EXPECT_EQ(w.mClient.mWishCount[ASK_RESOURCE], 0);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], 3);
    EXPECT_EQ(w.mClient.mWish, WISH_NONE);
    EXPECT_FALSE(w.mClient.mRentAskTimer.mIsStopped);
    // The last power upgrade with the water ladder full leaves nothing to ask for.
    w.mBuilding.SetService(PROVIDER_WATER, 18);
    // The building's power level is not set to 15 here. The argument alone tells the client that
    // the power ladder is finished.
    w.mClient.OnResourceUpgradeDone(15);
    EXPECT_EQ(w.mClient.mWishThreshold[ASK_RESOURCE], CLIENT_NEVER);
}

void atTheLevelsEndTheClientStops(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    w.Run(10000);
    ASSERT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_RENT_ASK});
    // The offer is still waiting, so Stop has to close it, and listeners hear the same event as
    // for an offer that ran out.
    w.mClient.Stop(false);
    EXPECT_EQ(w.Kinds(), (tKinds{CLIENT_EVENT_RENT_ASK, CLIENT_EVENT_RENT_WAIT_OVER}));
    EXPECT_EQ(w.mClient.GetState(), CLIENT_STATE_STOPPED);
    EXPECT_TRUE(w.mClient.mRentAskTimer.mIsStopped && w.mClient.mAskTimer.mIsStopped);

    // Keeping the upgrade wish ends only a power or water wish.
    cBuilding b;
    cClient client(1, "Icon");
    cEventRecorder recorder;
    buildHouse(b, HOUSE_TWO_LEVELS);
    moveIn(client, b);
    client.Attach(&recorder);
    ASSERT_TRUE(client.AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false));
    client.Stop(true);
    EXPECT_EQ(client.mWish, ASK_UPGRADE);
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), tKinds{CLIENT_EVENT_ASK_UPGRADE});
    client.Detach(&recorder);
    b.mIsClientAsking = 0;

    // A leaving client is left alone.
    cClient leaving(1, "Icon");
    // The state is set by hand to reach the early way out of Stop without going through a whole
    // leave.
    leaving.mState = CLIENT_STATE_LEAVING;
    leaving.Stop(false);
    EXPECT_EQ(leaving.GetState(), CLIENT_STATE_LEAVING);
}

void theRentPhaseAndTheHeartsCanBeSetFromOutside(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    // A fixed seed gives the same fifty phases on every run. Both ends of the range, 0 and the
    // full period of 10000, are allowed.
    rndSetSeed(1);
    for (int i = 0; i < 50; ++i) {
        const int phase = w.mClient.GetRandomRentPhase();
        EXPECT_GE(phase, 0);
        EXPECT_LE(phase, 10000);
    }
    // A phase longer than the period wraps round: 12500 in a period of 10000 leaves 2500 already
    // elapsed.
    w.mClient.RestartAskTimer(12500);
    EXPECT_EQ(w.mClient.mRentAskTimer.mElapsed, 2500);
    w.mClient.SetHearts(40000, 0.25f);
    EXPECT_FLOAT_EQ(w.mClient.GetHearts(), 0.25f);
    // 0.25 of a patience of 40000 lasts 10000.
    EXPECT_EQ(w.mClient.mHearts.mDuration, 10000);
    // Half of the 10000 passes, which takes the hearts to 0.125. RestartHearts then goes back to
    // the value the fall started from.
    w.Run(5000);
    w.mClient.RestartHearts();
    EXPECT_FLOAT_EQ(w.mClient.GetHearts(), 0.25f);
    EXPECT_EQ(w.mClient.mHearts.mElapsed, 0);
}

void aPatienceThatRunsOutSendsTheClientAwayThroughItsBuilding(sClientWorld& w)
{
    w.House(HOUSE_TWO_LEVELS);
    w.mClient.SetHearts(1000, 1.0f);
    // One step of 25 is left out, so the client is seen still living just before its hearts reach
    // zero.
    w.Run(975);
    EXPECT_EQ(w.mClient.GetState(), CLIENT_STATE_LIVING);
    w.Run(25);
    EXPECT_TRUE(w.mClient.mMustLeave);
    EXPECT_EQ(w.Kinds(), tKinds{CLIENT_EVENT_LEAVE_NOW});
    EXPECT_TRUE(w.mBuilding.mIsWaitForClientLeave);
    // Broken, the patience falls at the boost.
    cBuilding b;
    cClient client(1, "Icon");
    buildHouse(b, HOUSE_TWO_LEVELS);
    moveIn(client, b);
    client.SetHearts(1000, 1.0f);
    b.mIsBroken = 1;
    // Broken doubles the speed of the fall, so the 1000 of patience is gone after 500.
    runClient(client, b, 500);
    EXPECT_TRUE(client.mMustLeave);
    EXPECT_FLOAT_EQ(client.mHeartsSpeed, 2.0f);
}

// A candidate's patience stands still; rented after a while it does not leave at once.
void aCandidateUpdatedForAWhileDoesNotLeaveOnceRented(sClientWorld& w)
{
    buildHouse(w.mBuilding, HOUSE_TWO_LEVELS);
    cClientsSet set(0, MISSION_EDGES);
    cClient* candidate = set.CreateClient(0, &w.mBuilding);
    for (int t = 0; t < 10000; t += 25)
        set.UpdateCandidates(25);
    EXPECT_FALSE(candidate->mMustLeave);
    cEventRecorder recorder;
    // Attached after the candidate's updates, so the recorder hears what renting brings and not
    // the creation.
    candidate->Attach(&recorder);
    candidate->OnRent(&w.mBuilding);
    w.mBuilding.SetClientOwner(candidate);
    w.mBuilding.SetClientSettled();
    candidate->RestartAskTimer(0);
    // Renting has moved the client to the placed ones, so it is now updated by UpdateClients. One
    // step is enough to show a leave carried over from its time as a candidate.
    set.UpdateClients(25);
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT), tKinds{CLIENT_EVENT_RENT});
    EXPECT_EQ(candidate->GetState(), CLIENT_STATE_LIVING);
    EXPECT_FALSE(candidate->mMustLeave);
    candidate->Detach(&recorder);
}

// One row of the table: a readable name, which also becomes the test's name, and the function that
// runs the case in a world of its own.
struct sEdgeCase {
    const char* mName;
    void (*mRun)(sClientWorld& w);
};

// GoogleTest finds this by argument type and prints the case name when a test fails. Without it
// the struct would be shown as raw bytes.
void PrintTo(const sEdgeCase& c, std::ostream* os) { *os << c.mName; }

// A case runs only if it has a row here. The names must stay different even after spaces have
// become underscores, since GoogleTest refuses duplicate parameter names.
const sEdgeCase EDGE_CASES[] = {
    {"moving in sets the periods thresholds and patience", movingInSetsThePeriodsThresholdsAndPatience},
    {"rent is offered every period and a missed offer runs out", rentIsOfferedEveryPeriodAndAMissedOfferRunsOut},
    {"a wish that timed out leaves the count below its threshold", aWishThatTimedOutLeavesTheCountBelowItsThreshold},
    {"a wish ends when the building loses water", aWishEndsWhenTheBuildingLosesWater},
    {"with both kinds due each is chosen about half the time", withBothKindsDueEachIsChosenAboutHalfTheTime},
    {"a threshold of 9999 is never due", aThresholdOf9999IsNeverDue},
    {"with no leave the patience never falls and asks are unlimited", withNoLeaveThePatienceNeverFallsAndAsksAreUnlimited},
    {"the wish after the ask limit makes the client leave", theWishAfterTheAskLimitMakesTheClientLeave},
    {"a fulfilled upgrade wish grows the patience", aFulfilledUpgradeWishGrowsThePatience},
    {"a held or stopped client does nothing in its update", aHeldOrStoppedClientDoesNothingInItsUpdate},
    {"a gift of full hearts asks for the upgrade at once or after the rent offer", aGiftOfFullHeartsAsksForTheUpgradeAtOnceOrAfterTheRentOffer},
    {"a wish the building did not allow still waits and counts", aWishTheBuildingDidNotAllowStillWaitsAndCounts},
    {"resource wishes follow the power ladder first", resourceWishesFollowThePowerLadderFirst},
    {"a plain wish needs a next plain upgrade", aPlainWishNeedsANextPlainUpgrade},
    {"the tutorials upgrade limit stops plain wishes", theTutorialsUpgradeLimitStopsPlainWishes},
    {"a resource wish with both ladders full opens nothing", aResourceWishWithBothLaddersFullOpensNothing},
    {"bad patience data is reported and kept above zero", badPatienceDataIsReportedAndKeptAboveZero},
    {"a leave held by the building ends each wish once", aLeaveHeldByTheBuildingEndsEachWishOnce},
    {"an installed resource upgrade ends the wish once and draws again", anInstalledResourceUpgradeEndsTheWishOnceAndDrawsAgain},
    {"at the levels end the client stops", atTheLevelsEndTheClientStops},
    {"the rent phase and the hearts can be set from outside", theRentPhaseAndTheHeartsCanBeSetFromOutside},
    {"a patience that runs out sends the client away through its building", aPatienceThatRunsOutSendsTheClientAwayThroughItsBuilding},
    {"a candidate updated for a while does not leave once rented", aCandidateUpdatedForAWhileDoesNotLeaveOnceRented},
};

// The fixture base is already a test class, so the parameter comes in through WithParamInterface
// and not through TestWithParam, which would bring a second one.
class ClientEdgeCases : public cClientTest, public ::testing::WithParamInterface<sEdgeCase> {};

TEST_P(ClientEdgeCases, Pass)
{
    sClientWorld world;
    GetParam().mRun(world);
}

INSTANTIATE_TEST_SUITE_P(Client, ClientEdgeCases, ::testing::ValuesIn(EDGE_CASES),
                         [](const ::testing::TestParamInfo<sEdgeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "a
                             // threshold of 9999 is never due" becomes
                             // a_threshold_of_9999_is_never_due. The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string name;
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
