// The special buildings tab: the suppliers first, the unique buildings once both are ordered, and
// the hidden buttons the pointer and clicks pass over.
#include <gtest/gtest.h>

#include "panels_fixture.h"

namespace {

// The one unique building used by the single-button tests; it has to be a type with a button on
// this tab, as Button() dereferences the lookup at once.
constexpr int kUnique = 12;

class SpecialBuildingsPanel : public cPanelsEnv {
protected:
    UIBuildingButton& Button(int type) { return *Special().FindButton(type); }
    // Places the order by posting the map event itself, with no click involved, so a test needs
    // neither money nor an open tab to reach the ordered state.
    void Order(int type) { Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, type, Building(type))); }
    bool Hidden(int type) { return Button(type).mFlags[BUTTON_FLAG_HIDDEN] != 0; }
};

TEST_F(SpecialBuildingsPanel, TheSuppliersComePricedAndTheUniqueBuildingsHidden)
{
    for (int type : {SERVICE_POWER, SERVICE_WATER}) {
        EXPECT_EQ(Button(type).mCost, getBuildingCost(type));
        EXPECT_FALSE(Button(type).mFlags[BUTTON_FLAG_LOCKED]);
        EXPECT_FALSE(Hidden(type));
    }
    for (int type = UNIQUE_FIRST; type <= UNIQUE_LAST; ++type) {
        EXPECT_TRUE(Hidden(type) && Button(type).mFlags[BUTTON_FLAG_LOCKED]) << type;
        EXPECT_EQ(Button(type).mState, UI_STATE_IGNORE) << type;
    }
    EXPECT_EQ(FindBuildingButton(&Special(), 3), nullptr);
}

TEST_F(SpecialBuildingsPanel, OneSupplierOrderedKeepsTheFirstPhaseWithItsCheckMark)
{
    Order(SERVICE_POWER);
    EXPECT_TRUE(Button(SERVICE_POWER).mFlags[BUTTON_FLAG_BUILT]);
    EXPECT_FALSE(Special().IsUnlocked());
    EXPECT_TRUE(Hidden(kUnique));
}

TEST_F(SpecialBuildingsPanel, BothSuppliersOrderedSwitchToTheUniqueBuildingsOnAnyTab)
{
    for (int tab : {TAB_TOOLS, TAB_HOUSES, TAB_SPECIAL}) {
        SCOPED_TRACE(tab);
        // A rebuilt fixture gives each tab a locked panel; without it the second pass would begin
        // with both suppliers already ordered. The last SetUp is paired with the TearDown that the
        // test framework runs.
        TearDown();
        SetUp();
        // The tab is chosen before the orders, so in two of the three passes the unlock reaches a
        // tab that is not the open one.
        mPanel->SetTab(tab);
        Order(SERVICE_POWER);
        Order(SERVICE_WATER);
        EXPECT_TRUE(Special().IsUnlocked());
        EXPECT_TRUE(Hidden(SERVICE_POWER) && Hidden(SERVICE_WATER));
        for (int type = UNIQUE_FIRST; type <= UNIQUE_LAST; ++type)
            EXPECT_FALSE(Hidden(type)) << type;
    }
}

TEST_F(SpecialBuildingsPanel, ACancelledSupplierOrderTakesItsCheckMarkBack)
{
    Order(SERVICE_POWER);
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_DEMOLISH, SERVICE_POWER, Building(SERVICE_POWER)));
    EXPECT_FALSE(Button(SERVICE_POWER).mFlags[BUTTON_FLAG_BUILT]);
    // This is the second supplier order placed, but the first was cancelled, so one stands. The
    // unlock depends on both orders standing together, and comes once power is ordered again.
    Order(SERVICE_WATER);
    EXPECT_FALSE(Special().IsUnlocked());
    Order(SERVICE_POWER);
    EXPECT_TRUE(Special().IsUnlocked());
}

TEST_F(SpecialBuildingsPanel, AfterTheUnlockTheSupplierPlaceTakesNoClick)
{
    Offer(SERVICE_POWER);
    Money(1000000);
    // The point is taken while the supplier still has its place, and the same point serves for the
    // hover, the click and the return after the unlock.
    const int at = centreOf(&Button(SERVICE_POWER));
    restCursor(at);
    Special().OnMouseMove(0, at);
    ASSERT_EQ(Button(SERVICE_POWER).mState, UI_STATE_ACTIVE);
    // Drops what the hover reported, so the empty check at the end covers just the time after the
    // unlock.
    mHeard.Clear();
    Special().Unlock();
    EXPECT_EQ(Button(SERVICE_POWER).mState, UI_STATE_IGNORE);
    Special().OnKeyDown(UI_KEY_LBUTTON, at);
    Special().OnKeyUp(UI_KEY_LBUTTON, at);
    EXPECT_TRUE(mRoot.mClicks.empty());
    // The unique building now in that place is locked: no hover, no tip, no event.
    Special().OnMouseMove(0, pt(kOffPanel, kOffPanel));
    Special().OnMouseMove(0, at);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SpecialBuildingsPanel, UniqueBuildingsFollowTheirOffersOrdersAndResources)
{
    Order(SERVICE_POWER);
    Order(SERVICE_WATER);
    Post(mapEvent(MAP_EVENT_BUILDING_ON_MAP, kUnique, nullptr, 1, 777));
    EXPECT_FALSE(Button(kUnique).mFlags[BUTTON_FLAG_LOCKED]);
    EXPECT_EQ(Button(kUnique).mCost, 777);
    Post(mapEvent(MAP_EVENT_BUILDING_NOT_AVAIL, kUnique));
    EXPECT_TRUE(Button(kUnique).mFlags[BUTTON_FLAG_NOT_AVAIL]);
    Post(mapEvent(MAP_EVENT_BUILDING_AVAIL, kUnique));
    EXPECT_FALSE(Button(kUnique).mFlags[BUTTON_FLAG_NOT_AVAIL]);
    cMarketPlayerEvent dry;
    dry.mKind = MARKET_EVENT_STATE;
    dry.mValue = 1000000;
    // Consumption of 1000 each, with no supply figure set beside it, raises both shortage flags on
    // the unique building; the suppliers get the same event and stay unmarked.
    dry.mValues[RANK_ENERGY_CONSUMED] = 1000;
    dry.mValues[RANK_WATER_CONSUMED] = 1000;
    Post(std::move(dry));
    EXPECT_TRUE(Button(kUnique).mFlags[BUTTON_FLAG_WATER] && Button(kUnique).mFlags[BUTTON_FLAG_POWER]);
    for (int type : {SERVICE_POWER, SERVICE_WATER})
        EXPECT_FALSE(Button(type).mFlags[BUTTON_FLAG_WATER] || Button(type).mFlags[BUTTON_FLAG_POWER]) << type;
    Post(mapEvent(MAP_EVENT_BUILDING_PLAN_BUILD, kUnique, Building(kUnique)));
    EXPECT_TRUE(Button(kUnique).mFlags[BUTTON_FLAG_BUILT]);
}

TEST_F(SpecialBuildingsPanel, TheArmedGlowWaitsForTheUnlock)
{
    // The glow is asked for while its button is still hidden. Opening the tab starts none, yet the
    // request is kept and takes effect at the unlock without a second call.
    mPanel->SelectBuildingButtons(0, kUnique);
    mPanel->SetTab(TAB_SPECIAL);
    EXPECT_EQ(Special().mGlow.mNumOfGlow, 0);
    EXPECT_FALSE(Button(kUnique).mFlags[BUTTON_FLAG_GLOW]);
    Order(SERVICE_POWER);
    Order(SERVICE_WATER);
    EXPECT_TRUE(Button(kUnique).mFlags[BUTTON_FLAG_GLOW]);
}

} // namespace
