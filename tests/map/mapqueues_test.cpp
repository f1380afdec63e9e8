// The automatic rent/repair ring and the building messages queue.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "map/autorentbuildingsqueue.h"
#include "map/buildingmessagesqueue.h"
#include "map/fx.h"
#include "map/map_harness.h"
#include "support/report_capture.h"

namespace {

std::vector<std::unique_ptr<cBuilding>> makeBuildings(int count)
{
    std::vector<std::unique_ptr<cBuilding>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(std::make_unique<cBuilding>());
    return out;
}

} // namespace

TEST(MapQueues, TheRingGivesBuildingsBackInOrderAcrossTheWrap)
{
    auto buildings = makeBuildings(3);
    cAutoRentBuildingsQueue ring;
    EXPECT_EQ(ring.Pop(), nullptr);
    // Walk the indices round the ring so that later pushes wrap past slot 29.
    for (int round = 0; round < 40; ++round)
    {
        ring.Push(buildings[0].get());
        ring.Push(buildings[1].get());
        EXPECT_EQ(ring.Pop(), buildings[0].get());
        ring.Push(buildings[2].get());
        EXPECT_EQ(ring.Pop(), buildings[1].get());
        EXPECT_EQ(ring.Pop(), buildings[2].get());
        EXPECT_TRUE(ring.IsEmpty());
        EXPECT_EQ(ring.Pop(), nullptr);
    }
}

TEST(MapQueues, AFullRingRefusesThePushAndKeepsItsBuildings)
{
    auto buildings = makeBuildings(AUTO_RENT_QUEUE_SIZE);
    cAutoRentBuildingsQueue ring;
    // Start off slot 0 so that the refusal is checked across the wrap too.
    ring.Push(buildings[0].get());
    EXPECT_EQ(ring.Pop(), buildings[0].get());
    for (int i = 0; i < AUTO_RENT_QUEUE_SIZE - 1; ++i)
        ring.Push(buildings[i].get());
    EXPECT_EQ(ring.GetCount(), AUTO_RENT_QUEUE_SIZE - 1);
    {
        cReportCapture reports;
        ring.Push(buildings.back().get());
        EXPECT_TRUE(reports.Has("!\"ARRAY OUT OF BOUNDS!\""));
    }
    EXPECT_EQ(ring.GetCount(), AUTO_RENT_QUEUE_SIZE - 1);
    for (int i = 0; i < AUTO_RENT_QUEUE_SIZE - 1; ++i)
        EXPECT_EQ(ring.Pop(), buildings[i].get()) << i;
    EXPECT_EQ(ring.Pop(), nullptr);
}

TEST(MapQueues, ANullBuildingIsReportedAndNotQueued)
{
    cAutoRentBuildingsQueue ring;
    cReportCapture reports;
    ring.Push(nullptr);
    EXPECT_TRUE(reports.Has("building != 0"));
    EXPECT_TRUE(ring.IsEmpty());
}

namespace {

// An effect that counts its deletion and remembers when the map received it.
class cMessageFx : public cFx {
public:
    explicit cMessageFx(int* deleted) : mDeleted(deleted) {}
    ~cMessageFx() override { ++*mDeleted; }
    void Draw(const sPoint&) override {}
    bool Update(int) override { return false; }
    int* mDeleted;
};

constexpr int MESSAGE_STEP_MS = 5;

class MapQueuesMessages : public MapHarness {
protected:
    cMap& Map()
    {
        if (!mMap)
            NewMap(1024, 768).mMessages.SetOwner(mMap.get()); // the level set-up does this
        return *mMap;
    }
    // Steps the queue until the map holds `count` effects; the time taken, -1 past the limit.
    int StepUntilShown(int count, int limitMs = 10000)
    {
        for (int t = 0; t <= limitMs; t += MESSAGE_STEP_MS)
        {
            if (Map().mFx->Size() >= count)
                return t;
            Map().mMessages.Update(MESSAGE_STEP_MS);
        }
        return -1;
    }
    int mDeleted = 0;
};

} // namespace

TEST_F(MapQueuesMessages, TwoMessagesOfOneBuildingComeOneAfterTheOther)
{
    cBuilding building;
    cBuildingMessagesQueue& queue = Map().mMessages;
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 2);
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 1);
    EXPECT_EQ(queue.GetCount(), 1);
    // The timer fires when it reaches its period and hands the message over on the next step.
    const int first = StepUntilShown(1);
    EXPECT_EQ(first, MESSAGES_FIRST_DELAY_MS + MESSAGE_STEP_MS);
    const int second = StepUntilShown(2);
    EXPECT_EQ(second, 2 * MESSAGES_DELAY_UNIT_MS + MESSAGE_STEP_MS);
    // After the last message its own delay runs out, then the slot is free.
    EXPECT_EQ(queue.GetCount(), 1);
    for (int t = 0; t < MESSAGES_DELAY_UNIT_MS + MESSAGE_STEP_MS; t += MESSAGE_STEP_MS)
        queue.Update(MESSAGE_STEP_MS);
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_EQ(mDeleted, 0); // the map owns them now
}

TEST_F(MapQueuesMessages, BuildingsAndKeysDoNotWaitForEachOther)
{
    cBuilding a;
    cBuilding b;
    cBuildingMessagesQueue& queue = Map().mMessages;
    queue.AddMessage(&a, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(&a, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(&b, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(20, new cMessageFx(&mDeleted), 10);
    queue.AddMessage(21, new cMessageFx(&mDeleted), 10);
    EXPECT_EQ(queue.GetCount(), 4);
    // The first of each slot comes at once; a's second waits for its 8 s.
    EXPECT_EQ(StepUntilShown(4), MESSAGES_FIRST_DELAY_MS + MESSAGE_STEP_MS);
    EXPECT_EQ(Map().mFx->Size(), 4);
}

TEST_F(MapQueuesMessages, AMessageAddedWhileTheTimerRunsKeepsThatTimer)
{
    cBuilding building;
    cBuildingMessagesQueue& queue = Map().mMessages;
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 0);
    ASSERT_EQ(StepUntilShown(1), MESSAGES_FIRST_DELAY_MS + MESSAGE_STEP_MS);
    // Delay 0: the timer runs a period of 0, so the next pushes come one fire-and-stop later.
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 0);
    queue.AddMessage(&building, new cMessageFx(&mDeleted), 0);
    EXPECT_EQ(StepUntilShown(2), 2 * MESSAGE_STEP_MS);
    EXPECT_EQ(StepUntilShown(3), 2 * MESSAGE_STEP_MS);
}

TEST_F(MapQueuesMessages, PastTheLimitsTheMessageIsReportedAndDeleted)
{
    struct sCase {
        const char* mName;
        int mBuildings;
        int mPerBuilding;
    };
    const sCase cases[] = {
        {"sixth message of one building", 1, MESSAGES_PER_SLOT_MAX + 1},
        {"message of a 31st building", MESSAGES_SLOTS_MAX + 1, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        auto buildings = makeBuildings(c.mBuildings);
        mDeleted = 0;
        int refused = 0;
        {
            cBuildingMessagesQueue queue;
            queue.SetOwner(&Map());
            cReportCapture reports;
            for (auto& building : buildings)
                for (int i = 0; i < c.mPerBuilding; ++i)
                    queue.AddMessage(building.get(), new cMessageFx(&mDeleted), 1);
            refused = static_cast<int>(reports.Count("!\"CAN'T ADD MESSAGE!\""));
            EXPECT_EQ(refused, 1);
            EXPECT_EQ(mDeleted, 1);
            EXPECT_EQ(queue.GetCount(), std::min(c.mBuildings, MESSAGES_SLOTS_MAX));
        }
        // The queue deletes what it still holds.
        EXPECT_EQ(mDeleted, c.mBuildings * c.mPerBuilding);
    }
}

TEST_F(MapQueuesMessages, FiveMessagesOfOneBuildingAllReachTheMap)
{
    cBuilding building;
    cBuildingMessagesQueue& queue = Map().mMessages;
    for (int i = 0; i < MESSAGES_PER_SLOT_MAX; ++i)
        queue.AddMessage(&building, new cMessageFx(&mDeleted), 1);
    EXPECT_GT(StepUntilShown(MESSAGES_PER_SLOT_MAX), 0);
    EXPECT_EQ(mDeleted, 0);
}

TEST_F(MapQueuesMessages, BadKeysAreReportedAndTheEffectDeleted)
{
    cBuildingMessagesQueue& queue = Map().mMessages;
    cReportCapture reports;
    queue.AddMessage(static_cast<const cBuilding*>(nullptr), new cMessageFx(&mDeleted), 1);
    queue.AddMessage(-1, new cMessageFx(&mDeleted), 1);
    EXPECT_TRUE(reports.Has("building != 0"));
    EXPECT_TRUE(reports.Has("key >= 0"));
    EXPECT_EQ(mDeleted, 2);
    EXPECT_EQ(queue.GetCount(), 0);
}
