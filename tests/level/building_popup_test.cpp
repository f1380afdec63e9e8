// The building pop-up in a running level: the fly-in, dragging and placing services and furniture,
// lifting and turning pieces, the drain, Exit's undo and Rent.

#include "level/orders_fixture.h"
#include "level/popup_moves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "buildings/furniture.h"
#include "engine/core/random.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "level/tutorial.h"
#include "player/playerprofile.h"
#include "support/event_recorder.h"
#include "support/sound_recorder.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

namespace {

cPlayerServices& stock()
{
    return gb_CurPlayerProfile.GetPlayerServices();
}

} // namespace

class BuildingPopUp : public OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        mMoves.emplace(mGame, [this](int n) { Step(n); });
    }
    // A finished house with its key shown, the stock holding n of every service and piece.
    cBuilding* KeyHouse(int type = ORDERS_HOUSE, int n = 3)
    {
        cBuilding* b = House(type);
        if (!b)
            return nullptr;
        b->ShowKey(true);
        stock().Clear();
        for (int s = 1; s < SERVICE_MAX; ++s)
            stock().AddService(n, s);
        for (int f = 1; f <= FURNITURE_MAX; ++f)
            stock().AddFurniture(n, f);
        return b;
    }
    // Opens the house's pop-up at its key sign and waits for the fly-in.
    bool OpenAt(cBuilding* b)
    {
        mMoves->ClickKeySign(b);
        return mMoves->WaitFlyIn();
    }
    UIBuildingPopUp& PopUp() { return mMoves->PopUp(); }
    // The first service 1..9 the house type takes, with a region on the current floor.
    int PlaceableService()
    {
        for (int s = 1; s <= 9; ++s)
            if (mMoves->Button(s, 0) && mMoves->RegionPoint(s))
                return s;
        return 0;
    }
    // The first furniture type the panel offers with a free tile.
    int PlaceableFurniture()
    {
        for (int f = 1; f <= FURNITURE_MAX; ++f)
            if (mMoves->Button(0, f) && mMoves->FreePoint(f))
                return f;
        return 0;
    }

    std::optional<cPopUpMoves> mMoves;
};

// Opening: input is ignored while the pad flies in for 600 ms, then event 15 comes once.
TEST_F(BuildingPopUp, FlyInIgnoresInputAndEndsWithOneEvent)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    cEventRecorder events;
    PopUp().Attach(&events);
    mMoves->ClickKeySign(b);
    ASSERT_EQ(PopUp().mFlyState, UIBuildingPopUp::FLY_IN);
    ASSERT_FALSE(PopUp().mIsOpen);
    const int service = 1;
    int steps = 0;
    while (!PopUp().mIsOpen && steps < 100) {
        // A pick during the flight changes nothing.
        EXPECT_FALSE(mMoves->Pick(service, 0));
        Step();
        ++steps;
    }
    EXPECT_EQ(steps * LEVEL_STEP_MS, 600);
    EXPECT_EQ(PopUp().mFlyState, UIBuildingPopUp::FLY_OPEN);
    Step(10);
    const std::vector<int> kinds = events.Kinds(sRecordedEvent::INTERFACE);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), int(IE_POPUP_FLY_IN_DONE)), 1);
    PopUp().Detach(&events);
}

// The whole rent from the key sign: items placed until the bar reaches the threshold, then
// "Rent" gives the house to the client and closes; a later Exit undoes nothing.
TEST_F(BuildingPopUp, RentKeepsEveryPlacement)
{
    cBuilding* b = KeyHouse(ORDERS_HOUSE, 5);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(mMoves->RentThroughPopUp(b));
    EXPECT_FALSE(PopUp().mIsOpen);
    EXPECT_EQ(PopUp().mFlyState, UIBuildingPopUp::FLY_NONE);
    EXPECT_NE(b->mClientOwner, nullptr);
    const int rent = b->mFurnitureRent;
    EXPECT_GE(float(rent), HEARTS_BAR_RENT_FILL * float(getBuildingCostMax(b->GetType())) - 1.0f);
    std::array<int, BUILDING_FURNITURE_MAX> ids{};
    std::copy(std::begin(b->mFurnitureIds), std::end(b->mFurnitureIds), ids.begin());
    mMoves->Exit();
    EXPECT_EQ(b->mFurnitureRent, rent);
    EXPECT_TRUE(std::equal(ids.begin(), ids.end(), b->mFurnitureIds));
}
