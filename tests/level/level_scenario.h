#pragma once
// The scripted player of whole missions on the shipped levels: the first move the level allows
// each update, and the invariants checked after it.

#include "level/level_script.h"

#include <algorithm>
#include <functional>
#include <set>

#include "buildings/buildfactory.h"
#include "level/maptargets.h"
#include "support/event_recorder.h"
#include "tables/resourcesmanager.h"

class LevelScenario : public LevelScript {
protected:
    // The whole first mission to its win, with each bought plot, build and payment seen as its
    // event on the way.
    void ExpectFirstMissionWon(int mode)
    {
        const sPlayed played = PlayFirstMissionToWin(mode);
        EXPECT_EQ(State(), LEVEL_STATE_WON_SHOWN) << "after " << played.mUpdates << " updates";
        EXPECT_GT(played.mPlotsBought, 0);
        EXPECT_GT(played.mBuildsOrdered, 0);
        EXPECT_GT(played.mRentsCollected, 0);
        EXPECT_EQ(Count(played.mMarketKinds, MARKET_EVENT_BUILDING), played.mPlotsBought) << "plots asked for";
        EXPECT_EQ(mGame->mBoughtTotal, played.mPlotsBought);
        EXPECT_EQ(Count(played.mPostedMapKinds, MAP_EVENT_BUILDING_PLAN_BUILD), played.mBuildsOrdered);
        EXPECT_EQ(Count(played.mPostedMarketKinds, MARKET_EVENT_PAYMENT), played.mRentsCollected);
    }

    // What the goals still ask for: the first house type short of its count, 0 when none.
    int NeededType() const
    {
        for (int type = 1; type <= GAME_BUILDING_TYPES; ++type) {
            int required = 0;
            int reached = 0;
            mGame->mTargets->GetGoal(type, 0, required, reached);
            int planned = 0;
            for (const cBuilding* b : mGame->mMap->mBuildings)
                planned += b->mType == type && b->mIsPlayerBuild && b->mState != BUILDING_STATE_NORMAL &&
                           b->mState != BUILDING_STATE_WORKING;
            if (required > reached + planned)
                return type;
        }
        return 0;
    }
    cBuilding* Find(const std::function<bool(const cBuilding*)>& match) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (match(b))
                return b;
        return nullptr;
    }
    bool IsOwnEmptyPlot(const cBuilding* b, int type) const
    {
        return b->mOwner == mGame->mPlayer && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND &&
               !b->mIsHidden && !b->mIsGarbage && b->mGroundType == getBuildingGroundType(type);
    }
    // One move of the player, the first that the level allows now; false when there is none.
    bool Move()
    {
        if (cBuilding* b = Find([](const cBuilding* x) { return x->mIsRentReady && x->mClientOwner; })) {
            ClickBuilding(b);
            return true;
        }
        if (cBuilding* b = Find([](const cBuilding* x) { return x->mIsKeyShown; })) {
            ClickBuilding(b);
            return RentAtPopUp() != nullptr;
        }
        const int type = NeededType();
        if (type == 0)
            return false;
        if (cBuilding* plot = Find([&](const cBuilding* x) { return IsOwnEmptyPlot(x, type); })) {
            const int* first = getBuildingResources(type, 0);
            for (int resource = 0; resource < RESOURCE_MAX; ++resource) {
                const int rank = mGame->GetShortageRank(resource, first[resource]);
                if (rank > 0 && rank < BUILDINGS_UPGRADE_MAX) {
                    cInterfaceEvent order(IE_RESOURCE_UPGRADE_ORDER);
                    order.mParam = resource;
                    order.mPayload[IE_WORD_VALUE] = rank;
                    PostInterfaceEvent(order);
                }
            }
            if (!mGame->CanBuild(type, plot, getBuildingCost(type), mGame->IsTypeAvailable(type)))
                return false;
            DragHouse(type);
            ReleaseOver(plot);
            return true;
        }
        cBuilding* sale = Find([&](const cBuilding* x) {
            return !x->mIsHidden && !x->mOwner && x->mState == BUILDING_STATE_GROUND &&
                   x->mGroundType == getBuildingGroundType(type) && getGroundCost(x->mGroundType) <= Money();
        });
        if (!sale)
            return false;
        ClickBuilding(sale);
        return true;
    }
    // What must hold after every update.
    void CheckInvariants()
    {
        ASSERT_GE(Money(), 0);
        ASSERT_LE(Money(), cMarketPlayer::MONEY_MAX);
        std::set<const cBuilding*> listed;
        for (int i = 0; i < ORDERS_MAX; ++i) {
            const cBuilding* b = OrderSlot(i).mBuilding;
            if (!b)
                continue;
            ASSERT_TRUE(listed.insert(b).second) << "a building in two order slots";
            ASSERT_EQ(b->mState, BUILDING_STATE_NORMAL);
            ASSERT_EQ(b->mClientOwner, nullptr);
        }
    }
    bool HasHousePlotAtStart() const
    {
        return Find([&](const cBuilding* x) {
                   return !x->mIsHidden && x->mType == BUILDING_NONE && x->mGroundType == getBuildingGroundType(1);
               }) != nullptr;
    }

    // afterStep runs after every update of the run.
    void PlayFirstMission(int mode, bool tips = false, const std::function<void()>& afterStep = {})
    {
        NewPlayer(u"Tester", tips, mode);
        ASSERT_TRUE(Start(0, 0, 1));
        SetGameCursorPos(uiPackPoint(512, 384));
        if (!HasHousePlotAtStart())
            GTEST_SKIP() << "the shipped mission shows no house plot until a first build";
        cEventRecorder market;
        mGame->mPlayer->Attach(&market);
        cEventRecorder level;
        mGame->Attach(&level);
        const int limit = mGame->GetLevelTime() / LEVEL_STEP_MS;
        int updates = 0;
        while (State() != LEVEL_STATE_WON_SHOWN && State() != LEVEL_STATE_LOST && updates < limit) {
            Move();
            Step();
            ++updates;
            CheckInvariants();
            if (afterStep)
                afterStep();
            if (HasFatalFailure())
                break;
        }
        mGame->Detach(&level);
        mGame->mPlayer->Detach(&market);
        EXPECT_EQ(State(), LEVEL_STATE_WON_SHOWN);
        const std::vector<int> kinds = market.Kinds(sRecordedEvent::MARKET);
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), int(MARKET_EVENT_BUILDING)), kinds.end()) << "no plot bought";
        const std::vector<int> posted = level.Kinds(sRecordedEvent::MAP);
        EXPECT_NE(std::find(posted.begin(), posted.end(), int(MAP_EVENT_BUILDING_PLAN_BUILD)), posted.end())
            << "no build";
        const std::vector<int> payments = level.Kinds(sRecordedEvent::MARKET);
        EXPECT_NE(std::find(payments.begin(), payments.end(), int(MARKET_EVENT_PAYMENT)), payments.end())
            << "no rent collected";
    }
};
