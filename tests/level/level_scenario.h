#pragma once
// The scripted player of whole missions on the shipped levels as the scenario suites use it.

#include "level/level_script.h"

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
        EXPECT_GT(played.mRented, 0) << "no house rented at its pop-up";
        EXPECT_GT(played.mRentsCollected, 0);
        EXPECT_EQ(Count(played.mMarketKinds, MARKET_EVENT_BUILDING), played.mPlotsBought) << "plots asked for";
        EXPECT_EQ(mGame->mBoughtTotal, played.mPlotsBought);
        EXPECT_EQ(Count(played.mPostedMapKinds, MAP_EVENT_BUILDING_PLAN_BUILD), played.mBuildsOrdered);
        EXPECT_EQ(Count(played.mPostedMarketKinds, MARKET_EVENT_PAYMENT), played.mRentsCollected);
    }

    // One move of the script for runs that keep their own tally.
    bool Move()
    {
        sPlayed ignored;
        return LevelScript::Move(ignored);
    }
};
