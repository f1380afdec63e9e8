// The clients set: candidates and placed clients, who owns and deletes them, and who hears them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/client.h"
#include "buildings/client_fixture.h"
#include "buildings/clientsset.h"

namespace {

using tKinds = std::vector<int>;

// Two houses and one set for each test. Clients are counted against mInstances, so the tests check
// how many objects are alive and not just what the lists hold.
class ClientsSet : public cClientTest {
protected:
    void SetUp() override
    {
        cClientTest::SetUp();
        buildHouse(mFirst, HOUSE_TWO_LEVELS);
        buildHouse(mSecond, HOUSE_TWO_LEVELS);
        mSet.Init();
        // Taken last in the setup, so the differences checked in the tests come from clients the
        // test itself created.
        mInstances = cClient::GetInstanceCount();
    }
    // What the level does when the player rents the building to the client.
    static void Rent(cClient* client, cBuilding& b)
    {
        // Nothing here touches the set. The move from candidate to placed client must follow from
        // these calls on the client and the building.
        client->OnRent(&b);
        b.SetClientOwner(client);
        b.SetClientSettled();
        client->RestartAskTimer(0);
    }

    cBuilding mFirst;
    cBuilding mSecond;
    // Declared after the houses, so it is destroyed before them, and its clients never outlive the
    // buildings they point to.
    cClientsSet mSet{0, int(MISSION_EDGES)};
    int mInstances = 0;
};

TEST_F(ClientsSet, InitMakesItsMissionCurrent)
{
    // SetUp has already made MISSION_EDGES current through mSet. Another mission is chosen first,
    // so the check cannot pass on what was left over.
    setCurrentLevelMission(0, MISSION_SIMULATION);
    cClientsSet set(0, int(MISSION_EDGES));
    set.Init();
    EXPECT_EQ(getCurrentLevel(), 0u);
    EXPECT_EQ(getCurrentMission(), MISSION_EDGES);
}

TEST_F(ClientsSet, ANewClientGetsItsBuildingWaitAskLimitAndSerial)
{
    // Type 0 asks for a random type and gives a candidate. A type from 1 to 6 gives a client of
    // that type that is placed at once, as when a saved one is restored.
    cClient* candidate = mSet.CreateClient(0, &mFirst);
    cClient* restored = mSet.CreateClient(4, &mSecond);
    EXPECT_EQ(cClient::GetInstanceCount(), mInstances + 2);
    EXPECT_GE(candidate->GetType(), 1);
    EXPECT_LE(candidate->GetType(), 6);
    EXPECT_STREQ(candidate->GetIconName(), getClientIcon(candidate->GetType()));
    EXPECT_EQ(restored->GetType(), 4);
    EXPECT_STREQ(restored->GetIconName(), getClientIcon(4));
    EXPECT_EQ(candidate->GetBuilding(), &mFirst);
    EXPECT_EQ(candidate->mRentWaitTimer.mPeriod, EDGE_RENT_ASK_PERIOD);
    EXPECT_EQ(candidate->GetAskMax(), 2);
    EXPECT_EQ(restored->mIndex, candidate->mIndex + 1);
    EXPECT_EQ(mSet.GetCandidates(), std::vector<cClient*>{candidate});
    EXPECT_EQ(mSet.GetPlacedClients(), std::vector<cClient*>{restored});
    EXPECT_EQ(mSet.CountCandidates(&mFirst), 1);
    EXPECT_EQ(mSet.CountCandidates(&mSecond), 0);
}

TEST_F(ClientsSet, RandomTypesAreSpreadOverAllSix)
{
    // Types start at 1, so slot 0 stays unused. For 300 even draws each type has a mean of 50 and
    // a deviation of about 6.5, which puts the bound of 25 nearly four deviations away.
    int seen[7] = {};
    for (int i = 0; i < 300; ++i) {
        cClient* client = mSet.NewRandomClient(0);
        ++seen[client->GetType()];
        // A client from NewRandomClient is not in the set's lists, so the caller owns it and has
        // to delete it.
        delete client;
    }
    for (int type = 1; type <= 6; ++type)
        EXPECT_GT(seen[type], 25) << type;
}

TEST_F(ClientsSet, BadTypesAndLevelsAreReported)
{
    cReportCapture capture;
    // Both calls report and still return a usable client: level 9 is past the last level, and type
    // 7 falls back to type 1.
    cClient* level9 = mSet.NewRandomClient(9);
    cClient* type7 = mSet.NewClient(7);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"level < LEVEL_MAX", "isClientDBG( client )"}));
    EXPECT_NE(level9, nullptr);
    EXPECT_EQ(type7->GetType(), 1);
    delete level9;
    delete type7;
}

TEST_F(ClientsSet, PlacingACandidateRemovesOnlyItsBuildingsCandidates)
{
    cClient* first = mSet.CreateClient(0, &mFirst);
    cClient* spare = mSet.CreateClient(0, &mFirst);
    cClient* second = mSet.CreateClient(0, &mSecond);
    // The index counts only among the candidates of the given building, so 1 is the second
    // candidate of mFirst.
    EXPECT_EQ(mSet.FindCandidate(&mFirst, 1), spare);
    ASSERT_EQ(cClient::GetInstanceCount(), mInstances + 3);
    // From here on spare points to a deleted client. It must not be used again, and the instance
    // count stands in for it.
    Rent(first, mFirst);
    EXPECT_EQ(mSet.GetPlacedClients(), std::vector<cClient*>{first});
    EXPECT_EQ(mSet.GetCandidates(), std::vector<cClient*>{second});
    EXPECT_EQ(mSet.CountCandidates(&mFirst), 0);
    EXPECT_EQ(mSet.FindCandidate(&mSecond, 0), second);
    // The spare candidate is gone with its observers.
    EXPECT_EQ(cClient::GetInstanceCount(), mInstances + 2);
}

TEST_F(ClientsSet, FindingACandidateThatIsNotThereIsReported)
{
    mSet.CreateClient(0, &mFirst);
    cReportCapture capture;
    // Two ways to miss: a building without candidates, and an index one past the only candidate.
    // Each gives nullptr and its own report.
    EXPECT_EQ(mSet.FindCandidate(&mSecond, 0), nullptr);
    EXPECT_EQ(mSet.FindCandidate(&mFirst, 1), nullptr);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"!\"CAN'T FIND CLIENT!\"", "!\"CAN'T FIND CLIENT!\""}));
}

TEST_F(ClientsSet, AReleasedClientIsDeletedAtTheNextUpdateEvenWhenLast)
{
    cClient* first = mSet.CreateClient(0, &mFirst);
    Rent(first, mFirst);
    cClient* second = mSet.CreateClient(0, &mSecond);
    Rent(second, mSecond);
    // The client has to be sent off before the building can release it. The release only marks it,
    // and the set deletes it in its next update.
    mSecond.StartClientLeave(false);
    mSecond.ReleaseClient();
    // Still there until the update that follows its release.
    EXPECT_EQ(second->GetState(), CLIENT_STATE_RELEASED);
    EXPECT_EQ(mSet.GetPlacedClients().size(), 2u);
    // The released client is the last in the list, the place where removing an entry during the
    // loop could step past the end.
    mSet.UpdateClients(25);
    EXPECT_EQ(mSet.GetPlacedClients(), std::vector<cClient*>{first});
    EXPECT_EQ(cClient::GetInstanceCount(), mInstances + 1);
}

TEST_F(ClientsSet, AReleasedCandidateIsDeletedByItsUpdate)
{
    cClient* keep = mSet.CreateClient(0, &mFirst);
    cClient* gone = mSet.CreateClient(0, &mSecond);
    // The state is set by hand, as a candidate has no building to release it.
    gone->mState = CLIENT_STATE_RELEASED;
    mSet.UpdateCandidates(25);
    EXPECT_EQ(mSet.GetCandidates(), std::vector<cClient*>{keep});
    EXPECT_EQ(cClient::GetInstanceCount(), mInstances + 1);
}

TEST_F(ClientsSet, AnObserverOfTheSetHearsEveryEventOfEachClient)
{
    cEventRecorder recorder;
    // Attached before any client exists, because the set passes its observers on to the clients it
    // creates.
    mSet.Attach(&recorder);
    cClient* first = mSet.CreateClient(0, &mFirst);
    cClient* second = mSet.CreateClient(0, &mSecond);
    Rent(first, mFirst);
    runClient(*first, mFirst, 10000);
    first->Stop(false);
    // The recorder is local and dies before mSet. It has to leave the set and also each client,
    // since they hold it separately.
    mSet.Detach(&recorder);
    first->Detach(&recorder);
    second->Detach(&recorder);
    EXPECT_EQ(recorder.Kinds(sRecordedEvent::CLIENT),
              (tKinds{CLIENT_EVENT_CREATED, CLIENT_EVENT_CREATED, CLIENT_EVENT_RENT, CLIENT_EVENT_RENT_ASK,
                      CLIENT_EVENT_RENT_WAIT_OVER}));
    EXPECT_EQ(recorder.At(0).mClient, first);
    // The creation is sent by the set and the later events by the client itself, so a listener
    // cannot rely on a single sender.
    EXPECT_EQ(recorder.At(0).mSender, &mSet);
    EXPECT_EQ(recorder.At(1).mClient, second);
    EXPECT_EQ(recorder.At(2).mSender, first);
    EXPECT_EQ(recorder.At(2).mBuildingType, HOUSE_TWO_LEVELS);
    EXPECT_EQ(recorder.At(2).mBuilding, &mFirst);
}

TEST_F(ClientsSet, StopAllStopsThePlacedClients)
{
    cClient* placed = mSet.CreateClient(0, &mFirst);
    Rent(placed, mFirst);
    cClient* candidate = mSet.CreateClient(0, &mSecond);
    mSet.StopAll(false);
    EXPECT_EQ(placed->GetState(), CLIENT_STATE_STOPPED);
    EXPECT_EQ(candidate->GetState(), CLIENT_STATE_LIVING);
}

TEST_F(ClientsSet, TheSetDeletesItsClients)
{
    {
        cClientsSet set(0, int(MISSION_EDGES));
        // One candidate and one placed client, so both lists of the set are covered when it is
        // destroyed.
        set.CreateClient(0, &mFirst);
        set.CreateClient(2, &mSecond);
        EXPECT_EQ(cClient::GetInstanceCount(), mInstances + 2);
    }
    EXPECT_EQ(cClient::GetInstanceCount(), mInstances);
}

} // namespace
