// A client told to leave goes at once when nothing holds it, else exactly once when the work,
// the pulse or the planned repair that holds it ends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

namespace {

class BuildingLeave : public cBuildingTest {
protected:
    void SetUp() override
    {
        // The base set-up loads the balance with rent factor 10. An override replaces it, so it
        // has to be called by hand.
        cBuildingTest::SetUp();
        AttachWindow(mBuilding);
        Build(mBuilding, TYPE_UPGRADE_3);
        mClient.mBuilding = &mBuilding;
        mBuilding.SetClientOwner(&mClient);
        // SetClientOwner leaves the client waiting for its car, and this call ends the wait. The
        // tests therefore start with a settled client.
        mBuilding.SetClientSettled();
        // Attached last, so that events sent during the set-up stay out of the record.
        mClient.Attach(&mRecorder);
    }
    // Members are destroyed in reverse order, the recorder before the client, so it is detached
    // while both still exist.
    void TearDown() override { mClient.Detach(&mRecorder); }

    int LeaveNowCount() const
    {
        int n = 0;
        for (int kind : mRecorder.Kinds(sRecordedEvent::CLIENT))
            n += kind == CLIENT_EVENT_LEAVE_NOW;
        return n;
    }
    void Run(int ms)
    {
        // Steps of 25 ms: Run(100) makes four updates, and Run(0) makes none.
        for (int t = 0; t < ms; t += 25)
            mBuilding.Update(25);
    }

    cBuilding mBuilding;
    cClient mClient{1, "ClientIcon"};
    cEventRecorder mRecorder;
};

TEST_F(BuildingLeave, WithNothingToHoldItTheClientGoesAtOnce)
{
    EXPECT_TRUE(mBuilding.IsClientSettled());
    mBuilding.StartClientLeave(false);
    EXPECT_EQ(LeaveNowCount(), 1);
    EXPECT_EQ(mClient.GetState(), CLIENT_STATE_LEAVING);
    EXPECT_TRUE(mBuilding.mIsWaitForClientLeave);
    EXPECT_FALSE(mBuilding.IsClientSettled());
    // Ending a pulse and resetting auto-rent are both moments at which a held client may go.
    // Repeating them here shows that a client already told to go is not told twice.
    mBuilding.SetPulse(false);
    mBuilding.ResetAutoRent();
    EXPECT_EQ(LeaveNowCount(), 1);
}

// A mQueued of 0 means that no service is queued before the work starts; mTime is handed to
// StartWork and then run down in milliseconds.
struct sHoldCase {
    const char* mName;
    int mAction;
    int mQueued;
    int mTime;
};

TEST_F(BuildingLeave, DuringWorkTheClientGoesOnceWhenTheWorkEnds)
{
    const sHoldCase cases[] = {
        {"client services", WORK_ACTION_SERVICES, 1, 100},
        {"plain upgrade", WORK_ACTION_UPGRADE, 10, 100},
        {"repair", WORK_ACTION_REPAIR, SERVICE_REPAIR, 100},
        {"auto-rent", WORK_ACTION_AUTORENT, 0, 0},
    };
    for (const sHoldCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // All cases share one building and client, so the leave flags are cleared by hand. With
        // mIsWaitForClientLeave still set, StartClientLeave would report and do nothing.
        mBuilding.mIsWaitForClientLeave = 0;
        mBuilding.mIsLeaveTold = 0;
        mRecorder.Clear();
        if (c.mQueued)
            mBuilding.AddUpgradeService(c.mQueued);
        mBuilding.StartWork(c.mAction, c.mTime);
        mBuilding.StartClientLeave(false);
        EXPECT_EQ(LeaveNowCount(), 0);
        // The state changes at once, and only the event telling the client to go waits for the end
        // of the work.
        EXPECT_EQ(mClient.GetState(), CLIENT_STATE_LEAVING);
        Run(c.mTime);
        // Work of length 0 does not end inside StartWork; it takes an update, and Run(0) gave
        // none.
        if (c.mTime == 0)
            mBuilding.Update(25);
        EXPECT_EQ(mBuilding.GetState(), BUILDING_STATE_NORMAL);
        EXPECT_EQ(LeaveNowCount(), 1);
        Run(100);
        mBuilding.SetPulse(false);
        mBuilding.ResetAutoRent();
        EXPECT_EQ(LeaveNowCount(), 1);
    }
}

TEST_F(BuildingLeave, APulseEndedByAutoRentResetLetsTheClientGo)
{
    mBuilding.mIsAutoRent = 1;
    mBuilding.SetPulse(true);
    mBuilding.StartClientLeave(false);
    EXPECT_EQ(LeaveNowCount(), 0);
    // The pulse was never switched off directly: resetting auto-rent ends it, and that lets the
    // client go. The later SetPulse(false) must then send nothing more.
    mBuilding.ResetAutoRent();
    EXPECT_EQ(LeaveNowCount(), 1);
    mBuilding.SetPulse(false);
    EXPECT_EQ(LeaveNowCount(), 1);
}

TEST_F(BuildingLeave, APlannedRepairHoldsTheClientUntilTheRepairEnds)
{
    mBuilding.SetBroken(true);
    mBuilding.PlanRepair();
    mBuilding.StartClientLeave(true);
    EXPECT_TRUE(mBuilding.mIsDemolishAfterLeave);
    // With a repair planned, the end of the pulse is not enough, and only FinishRepair sends the
    // event.
    mBuilding.SetPulse(false);
    EXPECT_EQ(LeaveNowCount(), 0);
    mBuilding.FinishRepair();
    EXPECT_EQ(LeaveNowCount(), 1);
}

// The client's open wishes end with its leave, and the building forgets the upgrade wish.
TEST_F(BuildingLeave, OpenWishesEndWithTheLeave)
{
    mBuilding.mIsClientAsking = 1;
    mClient.mResource = RESOURCE_WATER;
    EXPECT_TRUE(mBuilding.HasResourceWish());
    mBuilding.StartClientLeave(false);
    // The order counts: the client is told to leave first, then the upgrade wish ends, then the
    // resource wish. The last event still carries the resource, although the wish is cleared.
    EXPECT_EQ(mRecorder.Kinds(sRecordedEvent::CLIENT),
              (std::vector<int>{CLIENT_EVENT_LEAVE_NOW, CLIENT_EVENT_UPGRADE_WISH_OVER, CLIENT_EVENT_RESOURCE_WISH_OVER}));
    EXPECT_EQ(mRecorder.Last().mParam, RESOURCE_WATER);
    EXPECT_EQ(mRecorder.Last().mClient, &mClient);
    EXPECT_EQ(mRecorder.Last().mBuilding, &mBuilding);
    EXPECT_FALSE(mBuilding.mIsClientAsking);
    EXPECT_EQ(mClient.mWish, WISH_NONE);
}

TEST_F(BuildingLeave, ASecondLeaveIsReportedAndChangesNothing)
{
    // The work keeps the first leave pending, so the second call meets a building that is already
    // waiting.
    mBuilding.StartWork(WORK_ACTION_SERVICES, 100);
    mBuilding.StartClientLeave(false);
    mRecorder.Clear();
    {
        cReportCapture capture;
        mBuilding.StartClientLeave(true);
        EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"0 != mClientOwner && !mIsWaitForClientLeave"});
    }
    EXPECT_EQ(mRecorder.Count(), 0u);
    // The refused call passed true, so a false flag shows that it left before storing its
    // argument. The first leave still completes once, after the work.
    EXPECT_FALSE(mBuilding.mIsDemolishAfterLeave);
    Run(100);
    EXPECT_EQ(LeaveNowCount(), 1);
}

TEST_F(BuildingLeave, ReleasingTheClientFreesThePlot)
{
    mBuilding.SetService(1, 3);
    mBuilding.StartClientLeave(false);
    mRecorder.Clear();
    mBuilding.ReleaseClient();
    EXPECT_EQ(mRecorder.Kinds(sRecordedEvent::CLIENT), std::vector<int>{CLIENT_EVENT_RELEASED});
    EXPECT_EQ(mClient.GetState(), CLIENT_STATE_RELEASED);
    EXPECT_EQ(mBuilding.mClientOwner, nullptr);
    EXPECT_FALSE(mBuilding.mIsWaitForClientLeave || mBuilding.mIsClientWaitCar);
    EXPECT_EQ(mBuilding.GetService(1), 0);
    cReportCapture capture;
    // With no owner left, a second release and a new leave are each reported. The leave fails the
    // same check as a repeated one, since that check covers both the owner and the wait flag.
    mBuilding.ReleaseClient();
    mBuilding.StartClientLeave(false);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"cBuilding::mClientOwner != 0",
                                                         "0 != mClientOwner && !mIsWaitForClientLeave"}));
}

// A client given the building waits for its car; the order-key sign goes.
TEST_F(BuildingLeave, AClientGivenTheBuildingWaitsForItsCar)
{
    // A building of its own, because the one of the suite already has a settled client.
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_UPGRADE_2);
    b.ShowKey(true);
    cClient other(2, "Other");
    b.SetClientOwner(&other);
    EXPECT_TRUE(b.IsClientRent());
    EXPECT_FALSE(b.IsClientSettled());
    EXPECT_FALSE(b.mIsKeyShown);
    b.SetClientSettled();
    EXPECT_FALSE(b.IsClientRent());
    EXPECT_TRUE(b.IsClientSettled());
    b.SetClientOwnerRaw(nullptr);
    EXPECT_FALSE(b.IsClientRent());
    // Putting the owner back raw makes the client count as waiting for its car again, although it
    // had settled before the pointer was cleared.
    b.SetClientOwnerRaw(&other);
    EXPECT_TRUE(b.IsClientRent());
    cReportCapture capture;
    // Null is reported and the present owner stays.
    b.SetClientOwner(nullptr);
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"client != 0"});
    EXPECT_EQ(b.mClientOwner, &other);
}

} // namespace
