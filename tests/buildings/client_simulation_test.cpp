// Ten simulated minutes of one client in one house, the test playing the level's part: it rents
// the house, collects the rent (all but the second offer), fulfils the wish that follows a gift
// through the building's own work, cuts the water during the second other wish, and lets the
// client's car go when the client leaves. The client events, with their times and fields, must
// match the recorded trace.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "buildings/client.h"
#include "buildings/client_fixture.h"
#include "buildings/clientsset.h"
#include "framework/mapevents.h"

namespace {

constexpr int STEP = 25;
constexpr int SIMULATION_MS = 10 * 60 * 1000;
constexpr int GIFT_TIME = 30000; // the first moment after it with nothing going on
constexpr float GIFT = 0.9f;

class ClientSimulation : public cClientTest {
protected:
    void SetUp() override
    {
        cClientTest::SetUp();
        loadGiftBalance(60, 150, "2.0");
        rndSetSeed(2026);
    }

    // Runs the level's part for the whole time and returns the trace.
    std::vector<std::string> Simulate()
    {
        cBuilding house;
        buildHouse(house, HOUSE_THREE_LEVELS);
        cClientsSet set(0, int(MISSION_SIMULATION));
        set.Init();
        cEventRecorder clientEvents;
        cEventRecorder mapEvents;
        set.Attach(&clientEvents);
        house.Attach(&mapEvents);

        cClient* client = set.CreateClient(0, &house);
        client->OnRent(&house);
        house.SetClientOwner(client);
        At(3000, [&] {
            house.SetClientSettled();
            client->RestartAskTimer(0);
        });

        size_t seenClient = 0;
        size_t seenMap = 0;
        // The level's answers; the building's events first, since the client may answer them.
        auto drain = [&] {
            for (; seenMap < mapEvents.Count(); ++seenMap) {
                const sRecordedEvent& e = mapEvents.At(seenMap);
                if (e.mClass == sRecordedEvent::MAP && e.mKind == MAP_EVENT_BUILDING_UPGRADED &&
                    e.mAction == WORK_ACTION_UPGRADE && client)
                    client->OnUpgradeDone(house.GetService(PROVIDER_UPGRADE));
            }
            for (; seenClient < clientEvents.Count(); ++seenClient)
                OnClientEvent(clientEvents.At(seenClient), client, house);
            if (mReleased)
                client = nullptr;
        };
        // Each step is labelled with the time at its end; what the level does at a time follows
        // the step that reaches it.
        for (mTime = 0; mTime <= SIMULATION_MS; mTime += STEP) {
            if (mTime > 0) {
                MaybeGive(client, house);
                house.Update(STEP);
                set.UpdateClients(STEP);
            }
            drain();
            RunDue();
            drain();
        }
        EXPECT_TRUE(set.GetPlacedClients().empty());
        EXPECT_TRUE(set.GetCandidates().empty());
        house.Detach(&mapEvents);
        set.Detach(&clientEvents);
        return mTrace;
    }

private:
    void At(int time, std::function<void()> action) { mActions.emplace(time, std::move(action)); }
    void RunDue()
    {
        while (!mActions.empty() && mActions.begin()->first <= mTime) {
            auto action = mActions.begin()->second;
            mActions.erase(mActions.begin());
            action();
        }
    }

    void MaybeGive(cClient* client, cBuilding& house)
    {
        if (mGiftGiven || !client || mTime < GIFT_TIME || client->mWish != WISH_NONE ||
            !client->mRentWaitTimer.mIsStopped || !house.CanClientAsk())
            return;
        mGiftGiven = true;
        Line("gift", client);
        client->OnGift(GIFT);
    }

    void OnClientEvent(const sRecordedEvent& e, cClient* client, cBuilding& house)
    {
        if (e.mClass != sRecordedEvent::CLIENT)
            return;
        char text[160];
        std::snprintf(text, sizeof text, "kind %d type %d b %d d %d", e.mKind, e.mBuildingType, e.mParam, e.mClientValue);
        Line(text, e.mKind == CLIENT_EVENT_RELEASED || e.mKind == CLIENT_EVENT_CREATED ? nullptr : client);
        switch (e.mKind) {
        case CLIENT_EVENT_RENT_ASK:
            house.SetRentReady(true, e.mClientValue);
            if (++mRentOffers != 2)
                At(mTime + 1500, [this, client, &house] {
                    if (mReleased)
                        return;
                    Line("collect", client);
                    house.SetRentReady(false, 0);
                    client->AfterRent();
                });
            break;
        case CLIENT_EVENT_RENT_WAIT_OVER: house.SetRentReady(false, 0); break;
        case CLIENT_EVENT_ASK_UPGRADE:
        case CLIENT_EVENT_ASK_RESOURCE:
            if (mGiftGiven && !mUpgradeOrdered && e.mKind == CLIENT_EVENT_ASK_UPGRADE) {
                mUpgradeOrdered = true;
                At(mTime + 2000, [this, client, &house] {
                    if (mReleased)
                        return;
                    Line("upgrade starts", client);
                    house.AddUpgradeService(client->mService[ASK_UPGRADE]);
                    house.StartWork(WORK_ACTION_UPGRADE, getBuildingUpgradeTime(HOUSE_THREE_LEVELS, 1));
                });
            } else if (++mOtherWishes == 2) {
                At(mTime + 3000, [this, &house] {
                    Line("water off", nullptr);
                    house.mHasWater = 0;
                });
                At(mTime + 5000, [this, &house] {
                    Line("water on", nullptr);
                    house.mHasWater = 1;
                });
            }
            break;
        case CLIENT_EVENT_LEAVE_NOW: At(mTime + 4000, [&house] { house.ReleaseClient(); }); break;
        case CLIENT_EVENT_RELEASED: mReleased = true; break;
        default: break;
        }
    }

    void Line(const char* what, const cClient* client)
    {
        char text[200];
        if (client)
            std::snprintf(text, sizeof text, "%6d %s hearts %.3f patience %d", mTime, what, double(client->GetHearts()),
                          client->mPatience);
        else
            std::snprintf(text, sizeof text, "%6d %s", mTime, what);
        mTrace.push_back(text);
    }

    int mTime = 0;
    std::multimap<int, std::function<void()>> mActions;
    std::vector<std::string> mTrace;
    int mRentOffers = 0;
    int mOtherWishes = 0;
    bool mGiftGiven = false;
    bool mUpgradeOrdered = false;
    bool mReleased = false;
};

const std::vector<std::string> GOLDEN = {
    "     0 kind 0 type 0 b 2 d 0",
    "     0 kind 1 type 3 b 2 d 0 hearts 0.600 patience 135000",
    // A rent period of 20000 ms after the client settled in at 3000.
    " 23000 kind 6 type 0 b 2 d 5000 hearts 0.430 patience 135000",
    " 24500 collect hearts 0.419 patience 135000",
    // The gift fills the hearts: the plain upgrade is asked for at once and done by the work.
    " 30000 gift hearts 0.378 patience 135000",
    " 30000 kind 8 type 0 b 2 d 0 hearts 1.000 patience 135000",
    " 32000 upgrade starts hearts 0.985 patience 135000",
    // Patience 135000 x 1.5; hearts 0.94 / 1.5.
    " 38000 kind 9 type 0 b 2 d 0 hearts 0.627 patience 202500",
    // The second offer is missed.
    " 58000 kind 6 type 0 b 2 d 5000 hearts 0.528 patience 202500",
    " 62975 kind 7 type 0 b 2 d 5000 hearts 0.504 patience 202500",
    // A wish that times out.
    " 72975 kind 10 type 0 b 1 d 0 hearts 0.454 patience 202500",
    " 85825 kind 11 type 0 b 1 d 0 hearts 0.391 patience 202500",
    "105800 kind 6 type 0 b 2 d 5000 hearts 0.292 patience 202500",
    "107300 collect hearts 0.285 patience 202500",
    // A wish ended by the lost water.
    "117300 kind 8 type 0 b 2 d 0 hearts 0.235 patience 202500",
    "120300 water off",
    "120325 kind 9 type 0 b 2 d 0 hearts 0.220 patience 202500",
    "122300 water on",
    "140300 kind 6 type 0 b 2 d 5000 hearts 0.112 patience 202500",
    "141800 collect hearts 0.105 patience 202500",
    "151800 kind 10 type 0 b 1 d 0 hearts 0.055 patience 202500",
    // The patience is used up: the building lets the client go now, its wish ends, the car leaves.
    "162975 kind 3 type 0 b 2 d 0 hearts 0.000 patience 202500",
    "162975 kind 11 type 0 b 1 d 0 hearts 0.000 patience 202500",
    "166975 kind 2 type 0 b 2 d 0",
};

TEST_F(ClientSimulation, TenMinutesOfOneClientMatchTheRecordedTrace)
{
    const std::vector<std::string> trace = Simulate();
    std::string all;
    for (const std::string& line : trace)
        all += "    \"" + line + "\",\n";
    EXPECT_EQ(trace, GOLDEN) << all;
}

} // namespace
