#pragma once
// A scripted player for whole missions: each update it makes the first move the level allows
// (collect a rent, rent a house whose key shows through its pop-up, build what the goals still
// ask for, buy a plot for it), and it checks the level's bookkeeping after every update. Suites
// that play a mission derive from it and call PlayMission (or PlayFirstMissionToWin).

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "level/popup_moves.h"
#include "level/tutorial_moves.h"

#include "buildings/buildfactory.h"
#include "level/maptargets.h"
#include "support/event_recorder.h"
#include "tables/resourcesmanager.h"

class LevelScript : public TutorialMoves {
protected:
    static constexpr int kPowerType = 17;
    // What one played mission left behind.
    struct sPlayed {
        int mUpdates = 0;
        int mPlotsBought = 0; // clicks on plots for sale
        int mBuildsOrdered = 0; // houses released over plots
        int mRentsCollected = 0; // clicks on rent signs
        int mRented = 0;         // houses rented at the pop-up
        int mLeft = 0;           // pop-ups left with Exit
        std::vector<int> mMarketKinds; // what the player told its observers
        std::vector<int> mPostedMapKinds; // map events the level posted
        std::vector<int> mPostedMarketKinds; // market events the level passed on
    };

    // What the goals still ask for: the first type short of its count, 0 when none.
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
    bool IsPlotForSale(const cBuilding* b, int type) const
    {
        return !b->mIsHidden && !b->mOwner && b->mState == BUILDING_STATE_GROUND &&
               b->mGroundType == getBuildingGroundType(type);
    }
    // A house plot in sight: for sale, or the player's and still empty.
    bool IsHousePlotShown() const
    {
        return Find([&](const cBuilding* x) {
                   for (int type = 1; type <= 8; ++type)
                       if (IsPlotForSale(x, type) || IsOwnEmptyPlot(x, type))
                           return true;
                   return false;
               }) != nullptr;
    }
    // The type built, or the plot bought for it: true when a move was made.
    bool BuildOrBuy(int type, sPlayed& played)
    {
        if (cBuilding* plot = Find([&](const cBuilding* x) { return IsOwnEmptyPlot(x, type); })) {
            if (!mGame->CanBuild(type, plot, getBuildingCost(type), mGame->IsTypeAvailable(type)))
                return false;
            DragHouse(type);
            ReleaseOver(plot);
            ++played.mBuildsOrdered;
            return true;
        }
        cBuilding* sale = Find([&](const cBuilding* x) {
            return IsPlotForSale(x, type) && getGroundCost(x->mGroundType) <= Money();
        });
        if (!sale)
            return false;
        ClickBuilding(sale);
        ++played.mPlotsBought;
        return true;
    }
    // A power or water building upgraded on the HUD when the next house would run short.
    void CoverSupplyFor(int type)
    {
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
    }
    // One move of the player, the first that the level allows now; false when there is none.
    bool Move(sPlayed& played)
    {
        if (cBuilding* b = Find([](const cBuilding* x) { return x->mIsRentReady && x->mClientOwner; })) {
            ClickBuilding(b);
            ++played.mRentsCollected;
            return true;
        }
        if (cBuilding* b = Find([&](const cBuilding* x) { return x->mIsKeyShown && !mLeftWithExit.count(x); })) {
            cPopUpMoves popUp(mGame, [this](int n) { Step(n); });
            if (popUp.RentThroughPopUp(b)) {
                ++played.mRented;
            } else {
                // The stock cannot furnish it; the script tries no other house twice either.
                mLeftWithExit.insert(b);
                ++played.mLeft;
            }
            return true;
        }
        // No house plot shows before the level's first purchase and build: the power plot first.
        if (mGame->mBuiltTotal == 0 && !IsHousePlotShown())
            return BuildOrBuy(kPowerType, played);
        const int type = NeededType();
        if (type == 0)
            return false;
        if (Find([&](const cBuilding* x) { return IsOwnEmptyPlot(x, type); }))
            CoverSupplyFor(type);
        return BuildOrBuy(type, played);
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

    // The started level played by the script until it is won or lost or its time is up.
    sPlayed PlayMission()
    {
        sPlayed played;
        cEventRecorder market;
        mGame->mPlayer->Attach(&market);
        cEventRecorder level;
        mGame->Attach(&level);
        const int limit = mGame->GetLevelTime() / LEVEL_STEP_MS + 4;
        while (State() != LEVEL_STATE_WON_SHOWN && State() != LEVEL_STATE_LOST && played.mUpdates < limit) {
            Move(played);
            Step();
            ++played.mUpdates;
            CheckInvariants();
            if (HasFatalFailure())
                break;
        }
        mGame->Detach(&level);
        mGame->mPlayer->Detach(&market);
        played.mMarketKinds = market.Kinds(sRecordedEvent::MARKET);
        played.mPostedMapKinds = level.Kinds(sRecordedEvent::MAP);
        played.mPostedMarketKinds = level.Kinds(sRecordedEvent::MARKET);
        return played;
    }

    // Shipped level 0 mission 0 for a new player without tips, seed 1, played to its end; the
    // level is left in the state the script reached (won and shown when all went well).
    sPlayed PlayFirstMissionToWin(int mode)
    {
        NewPlayer(u"Tester", false, mode);
        if (!Start(0, 0, 1)) {
            ADD_FAILURE() << "the first mission did not start";
            return {};
        }
        SetGameCursorPos(uiPackPoint(512, 384));
        return PlayMission();
    }

    std::set<const cBuilding*> mLeftWithExit;

    static int Count(const std::vector<int>& kinds, int kind)
    {
        return int(std::count(kinds.begin(), kinds.end(), kind));
    }
};
