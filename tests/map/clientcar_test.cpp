// Client cars on the micro road, from node 1 to plot 6 and home to client node 7: the client
// walks in and the car fades out, he walks out again after it fades in, and a car restored
// standing at its building.

#include "map/traffic_fixtures.h"
#include "map/road_fixtures.h"

#include "buildings/building.h"
#include "engine/gfx/display.h"
#include "framework/mapevents.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Plays a client car's visit to a plot from arrival to departure and checks the order of walk,
// fade, events and building ownership. Arriving queues the client's man in the car and sends it
// off; at the plot he walks to the door, the car fades out and then gives the building up.
// clientLeaves runs this backwards: the car fades in, the man walks from the door to the car, and
// it drives to its client node and leaves the set. Cars, men and events all hang on the set that
// the base fixture provides, and the tests advance it step by step.
constexpr int CLIENT_NODE = 7;
constexpr int PLOT_NODE = 6;
constexpr sPoint ENTER_SHIFT{-10, 15};
// The fade's length in updates. The expected values below divide 255 into this many equal parts.
constexpr int FADE_STEPS = CLIENT_CAR_FADE_MS / STEP_MS;

// Only compared, never used.
cClient* fakeClient()
{
    // A function static has one address for the whole run, so each call names the same client and
    // the set can match it by pointer.
    static char client;
    return reinterpret_cast<cClient*>(&client);
}

class ClientCar : public cTrafficTest {
protected:
    ClientCar() : cTrafficTest(true) {}
    void TearDown() override
    {
        // The base fixture is torn down first, while the screen that its objects may have drawn on
        // is still open.
        cTrafficTest::TearDown();
        if (mOwnsScreen)
            grDone();
    }

    template <class T> T* Bound(int type)
    {
        T* car = PlotCar<T>(type);
        car->mEnterShift = ENTER_SHIFT;
        return car;
    }
    cClientCar* Arriving()
    {
        cClientCar* car = Bound<cClientCar>(TRAFFIC_CLIENT);
        car->mClient = fakeClient();
        // The man is queued before the launch, so he is already in mManQueue[0] when the car
        // reaches the plot and lets him out.
        car->QueueMan(mSet->GetMan(TRAFFIC_CLIENT_MAN));
        car->Launch(1, PLOT_NODE, CLIENT_NODE);
        mSet->AddCar(car, false, 0, 0, {});
        return car;
    }
    sPoint Door() const
    {
        // The door is not a node of its own: it is the plot's node moved by the car's enter shift,
        // so (-10, 15) lies to the left of and below it.
        const cRoadNode& n = mRoad.GetNode(PLOT_NODE);
        return {n.mX + ENTER_SHIFT.x, n.mY + ENTER_SHIFT.y};
    }
    bool Seen(int kind) const
    {
        // Looks at everything recorded since the last Clear, so a test that checks a second phase
        // has to clear the recorder first.
        const std::vector<int> kinds = mRecorder.Kinds();
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }
    int FreeClients() const { return mSet->mManPools[TRAFFIC_CLIENT_MAN].FreeCount(); }
    // The alpha the car is drawn with; needs a truck picture.
    int DrawnAlpha(cClientCar* car)
    {
        cDrawRecorder rec;
        car->Draw({300, 300});
        // A car at alpha 0 still records its sprite, so an invisible car gives 0. The -1 means
        // that no sprite or more than one was drawn.
        if (rec.Sprites().size() != 1u)
            return -1;
        return int(rec.Sprites()[0].mColor >> 24);
    }
    void GiveTruckPicture(cClientCar* car)
    {
        mOwnsScreen = grGetScreen() == nullptr;
        if (mOwnsScreen)
            grInit(1024, 768, 32, 0);
        mTruck = makeTestSprite(60, 30);
        car->mOpenAnim = testAnim(mTruck.get());
    }
    // The client leaves his building; the steps until the car leaves the map, noting the events of
    // each step.
    int Leave(cClientCar* car, std::vector<std::pair<int, int>>& eventsAt)
    {
        clientLeaves(*mSet, fakeClient(), &mPlot);
        for (int i = 1; i <= 3000; ++i) {
            // The recorder is not cleared here, so Seen still covers the whole test afterwards.
            // Only the events past the old count belong to step i.
            const size_t before = mRecorder.Count();
            stepSet(*mSet, 1);
            for (size_t e = before; e < mRecorder.Count(); ++e)
                eventsAt.emplace_back(i, mRecorder.At(e).mKind);
            if (!isListed(*mSet, car))
                return i;
        }
        // The car was still listed after 3000 steps. Callers compare the result with a positive
        // number, so -1 fails them.
        return -1;
    }

    std::unique_ptr<CSpriteExt> mTruck;
    bool mOwnsScreen = false;
};

TEST_F(ClientCar, ClientWalksInThenTheCarFadesAndFreesTheBuilding)
{
    cClientCar* car = Arriving();
    GiveTruckPicture(car);
    // a second car for the building, right behind it, waits
    auto* next = Bound<cServiceCar>(TRAFFIC_SERVICE);
    next->Launch(1, PLOT_NODE, 5);
    mSet->AddCar(next, false, 0, 0, {});
    EXPECT_EQ(mSet->FindClientCar(fakeClient(), &mPlot), car);
    // Client and building must both match; the right client with another building finds nothing.
    EXPECT_EQ(mSet->FindClientCar(fakeClient(), nullptr), nullptr);
    cMan* client = car->mManQueue[0];
    ASSERT_GT(runUntil(*mSet, [&] { return car->mState == CAR_STATE_AT_BUILDING; }), 0);
    ASSERT_EQ(car->mMen[0], client);
    EXPECT_EQ(client->mPath[1], Door());
    // The man returns to his pool in the same step that sends the arrive event, and mMen[0] is
    // empty by then. The condition runs after each step and keeps the last place where he was
    // still out.
    sVec2 lastPos = client->mPosF;
    ASSERT_GT(runUntil(*mSet, [&] {
        if (car->mMen[0])
            lastPos = car->mMen[0]->mPosF;
        return Seen(MAP_EVENT_CLIENT_CAR_ARRIVE);
    }), 0);
    // at the door, then back in his pool
    EXPECT_EQ(lastPos.x, float(Door().x));
    EXPECT_EQ(lastPos.y, float(Door().y));
    EXPECT_EQ(car->mMen[0], nullptr);
    EXPECT_EQ(FreeClients(), MAN_POOL_SIZE);
    EXPECT_TRUE(mSet->mWalkingMen.empty());
    EXPECT_EQ(mRecorder.Last().mBuilding, &mPlot);
    // The arrive event names both building and car, and it is the last one recorded because the
    // fade sends none.
    EXPECT_EQ(mRecorder.Last().mCar, car);
    // the fade began in the step he arrived
    EXPECT_EQ(DrawnAlpha(car), int(std::lround(255.0f * (FADE_STEPS - 1) / FADE_STEPS)));

    float value = car->mFade.mValue;
    // One of the FADE_STEPS parts went in the arrival step, so FADE_STEPS - 1 steps are left.
    // After step i the value is 255 * (FADE_STEPS - 1 - i) / FADE_STEPS, which is 0 at the last.
    for (int i = 1; i < FADE_STEPS; ++i) {
        EXPECT_TRUE(car->mHoldsBuilding) << i;
        EXPECT_TRUE(next->mIsWaiting) << i;
        stepSet(*mSet, 1);
        EXPECT_LT(car->mFade.mValue, value) << i;
        EXPECT_NEAR(car->mFade.mValue, 255.0f * float(FADE_STEPS - 1 - i) / FADE_STEPS, 0.01f) << i;
        EXPECT_EQ(DrawnAlpha(car), int(std::lround(car->mFade.mValue))) << i;
        value = car->mFade.mValue;
    }
    EXPECT_EQ(car->mFade.mValue, 0.0f);
    EXPECT_FALSE(car->mHoldsBuilding);
    EXPECT_FALSE(next->mIsWaiting);
    // The hand-over happens within one update: the step that ends the fade frees the building and
    // the waiting car takes it.
    EXPECT_TRUE(next->mHoldsBuilding);
    // invisible while the client lives there
    stepSet(*mSet, 200);
    EXPECT_EQ(car->mState, CAR_STATE_AT_BUILDING);
    EXPECT_EQ(DrawnAlpha(car), 0);
    const std::vector<int> kinds = mRecorder.Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), MAP_EVENT_CLIENT_CAR_ARRIVE), 1);
    EXPECT_FALSE(Seen(MAP_EVENT_CLIENT_CAR_LEAVE));
}

TEST_F(ClientCar, LeavingClientWalksOutAfterTheFadeInAndTheCarDrivesOff)
{
    cClientCar* car = Arriving();
    ASSERT_GT(runUntil(*mSet, [&] { return Seen(MAP_EVENT_CLIENT_CAR_ARRIVE); }), 0);
    // Ten steps more than the fade needs, so the car is surely invisible and its fade in starts
    // from 0.
    stepSet(*mSet, FADE_STEPS + 10);
    mRecorder.Clear();

    std::vector<std::pair<int, int>> eventsAt;
    int manOutAt = -1;
    clientLeaves(*mSet, fakeClient(), &mPlot);
    EXPECT_TRUE(car->mIsLeaving);
    // The man is only queued at this point. He must not appear before the car does.
    EXPECT_EQ(car->mMenQueued, 1);
    for (int i = 1; i <= FADE_STEPS; ++i) {
        stepSet(*mSet, 1);
        EXPECT_NEAR(car->mFade.mValue, 255.0f * float(i) / FADE_STEPS, 0.01f) << i;
        if (car->mMen[0] && manOutAt < 0)
            manOutAt = i;
    }
    // he comes out at the door once the car stands there whole
    EXPECT_EQ(manOutAt, FADE_STEPS);
    cMan* client = car->mMen[0];
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->mStart.x, float(Door().x));
    EXPECT_EQ(client->mStart.y, float(Door().y));
    // His walk ends at the car's emit point, which is relative to where the car stands and not to
    // the node.
    EXPECT_EQ(client->mPath[1], (sPoint{car->mPos.x + TRAFFIC_MEN_EMIT.x, car->mPos.y + TRAFFIC_MEN_EMIT.y}));
    EXPECT_EQ(mSet->mWalkingMen, std::vector<cMan*>{client});

    int removedAt = -1;
    for (int i = 1; i <= 3000 && removedAt < 0; ++i) {
        const size_t before = mRecorder.Count();
        stepSet(*mSet, 1);
        for (size_t e = before; e < mRecorder.Count(); ++e)
            eventsAt.emplace_back(i, mRecorder.At(e).mKind);
        if (!isListed(*mSet, car))
            removedAt = i;
    }
    ASSERT_GT(removedAt, 0);
    // The leave event is the only one between the walk and the car's removal.
    ASSERT_EQ(eventsAt.size(), 1u);
    EXPECT_EQ(eventsAt[0].second, MAP_EVENT_CLIENT_CAR_LEAVE);
    EXPECT_EQ(mRecorder.Last().mBuilding, &mPlot);
    EXPECT_EQ(mRecorder.Last().mCar, car);
    EXPECT_EQ(car->mCurNode, CLIENT_NODE);
    EXPECT_EQ(FreeClients(), MAN_POOL_SIZE);
    EXPECT_TRUE(mSet->mWalkingMen.empty());
}

TEST_F(ClientCar, RestoredCarIsInvisibleAndHoldsNoPlaceUntilItsClientLeaves)
{
    auto* car = Bound<cClientCar>(TRAFFIC_CLIENT);
    car->mClient = fakeClient();
    GiveTruckPicture(car);
    const sPoint standing{420, 260};
    // The true marks a car that is already at its building: it is put at the given point instead
    // of driving there from a start node.
    mSet->AddCar(car, true, PLOT_NODE, CLIENT_NODE, standing);
    EXPECT_EQ(car->mState, CAR_STATE_AT_BUILDING);
    EXPECT_TRUE(car->mHasArrived);
    EXPECT_EQ(car->mPos, standing);
    EXPECT_EQ(DrawnAlpha(car), 0);

    // another car takes the building without waiting
    auto* other = Bound<cServiceCar>(TRAFFIC_SERVICE);
    other->Launch(1, PLOT_NODE, 5);
    mSet->AddCar(other, false, 0, 0, {});
    bool waited = false;
    ASSERT_GT(runUntil(*mSet, [&] {
        // The flag could be set and cleared again before the building is taken, so it is gathered
        // over each step.
        waited = waited || other->mIsWaiting;
        return other->mHoldsBuilding;
    }), 0);
    EXPECT_FALSE(waited);
    EXPECT_FALSE(car->mHoldsBuilding);
    stepSet(*mSet, 100);
    EXPECT_EQ(car->mState, CAR_STATE_AT_BUILDING);
    EXPECT_EQ(car->mPos, standing);
    EXPECT_EQ(DrawnAlpha(car), 0);
    EXPECT_FALSE(Seen(MAP_EVENT_CLIENT_CAR_ARRIVE));

    std::vector<std::pair<int, int>> eventsAt;
    // The whole fade in comes before the walk and the drive, so leaving must take longer than the
    // fade.
    ASSERT_GT(Leave(car, eventsAt), FADE_STEPS);
    int leaves = 0;
    for (const auto& [step, kind] : eventsAt)
        leaves += kind == MAP_EVENT_CLIENT_CAR_LEAVE;
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(Seen(MAP_EVENT_CLIENT_CAR_ARRIVE));
    EXPECT_EQ(car->mCurNode, CLIENT_NODE);
    EXPECT_EQ(FreeClients(), MAN_POOL_SIZE);
}

TEST_F(ClientCar, LaunchClientMenWithoutItsCarIsReported)
{
    cReportCapture reports;
    mSet->LaunchClientMen(fakeClient(), &mPlot);
    // One failed check and no more: the call stops at the missing car and does not go on to use
    // it.
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "car != 0");
}

TEST_F(ClientCar, MissingClientIsReportedAndTheCarGoesOn)
{
    cClientCar* car = Arriving();
    cMan* client = car->mManQueue[0];
    // The slot is emptied before the man goes back to his pool, so the car does not hold a man
    // that others may take.
    car->mManQueue[0] = nullptr;
    mSet->ReleaseMan(client);
    cReportCapture reports;
    ASSERT_GT(runUntil(*mSet, [&] { return Seen(MAP_EVENT_CLIENT_CAR_ARRIVE); }), 0);
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].mExpr, "man != 0");
    // The fade runs although nobody walked, so the building is freed and the plot does not stay
    // blocked.
    stepSet(*mSet, FADE_STEPS + 1);
    EXPECT_FALSE(car->mHoldsBuilding);
    EXPECT_EQ(FreeClients(), MAN_POOL_SIZE);
}

} // namespace
