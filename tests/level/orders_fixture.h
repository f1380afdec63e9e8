#pragma once
// The shipped level 0 mission 0 with the player holding plenty of money, the pointer in the middle
// of the screen, and buildings made to order: a finished house of the player's, rented or not.

#include "level/level_harness.h"

#include <string>
#include <vector>

#include "buildings/clientsset.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "level/flyingmessages.h"
#include "map/fx_effects.h"
#include "support/event_recorder.h"
#include "support/sound_recorder.h"
#include "tables/resourcesmanager.h"
#include "tables/servicesmanager.h"

constexpr int ORDERS_MONEY = 100000;
constexpr int ORDERS_HOUSE = 1;

class OrdersFixture : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        SetGameCursorPos(uiPackPoint(512, 384));
        Step();
        mGame->mPlayer->SetMoney(ORDERS_MONEY);
        // Supply enough for anything a test orders.
        SetSupply(0, 0, 1000, 1000);
    }

    void SetSupply(int powerUse, int waterUse, int power, int water)
    {
        const int totals[cMarketPlayer::RESOURCES_SIZE] = {powerUse, waterUse, power, water};
        mGame->mPlayer->SetResources(totals);
    }

    // The next hidden plot of the type's ground, a place of the mission where one is left, shown and
    // the player's.
    cBuilding* OwnPlot(int type = ORDERS_HOUSE)
    {
        cBuilding* found = nullptr;
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && b->mIsHidden &&
                b->mGroundType == getBuildingGroundType(type) && b->mOwner == nullptr &&
                (!found || (mGame->mHiddenPlaces.Contains(b) && !mGame->mHiddenPlaces.Contains(found))))
                found = b;
        if (!found) {
            ADD_FAILURE() << "no hidden plot left for type " << type;
            return nullptr;
        }
        found->SetHidden(false);
        found->SetOwner(mGame->mPlayer);
        return found;
    }
    // A finished house of the player's, supplied, without a client.
    cBuilding* House(int type = ORDERS_HOUSE)
    {
        cBuilding* b = OwnPlot(type);
        if (!b)
            return nullptr;
        FinishBuilding(b, type);
        b->mHasPower = b->mHasWater = 1;
        return b;
    }
    // A house whose client rented it and has settled in.
    cBuilding* RentedHouse(int type = ORDERS_HOUSE)
    {
        cBuilding* b = House(type);
        if (!b)
            return nullptr;
        cClient* client = mGame->mClients->CreateClient(0, b);
        client->OnRent(b);
        b->SetClientSettled();
        return b;
    }
    // No car of the builder's slot may leave any more.
    void NoFreeCars() { mGame->mMap->SetProviderCarsMax(0, 0); }

    // The first lines of the flying texts queued under the building, oldest first.
    std::vector<std::string> Texts(const cBuilding* building) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i) {
            const sBuildingMessages& slot = mGame->mMap->mMessages.GetSlot(i);
            if (slot.mKey.mBuilding != building)
                continue;
            for (int k = 0; k < slot.mEffects.Size(); ++k)
                if (auto* fx = dynamic_cast<const cFxFlyingCost*>(slot.mEffects.At(size_t(k))))
                    out.push_back(Narrow(fx->mText1));
        }
        return out;
    }
    // The first line of catalogue entry n.
    static std::string Text(int number) { return Narrow(composeFlyingMessage(number, 0, 0).mLine1); }
    static std::string Narrow(const char16_t* text)
    {
        std::string s;
        for (; text && *text; ++text)
            s += char(*text);
        return s;
    }
};
