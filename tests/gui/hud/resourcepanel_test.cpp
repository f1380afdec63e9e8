// The power and water bars: the scale that follows the figures, the shortage stretch, the locks of
// the station-upgrade buttons, the preview, the slide of a group and the mirrored water bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/interfaceevents.h"
#include "gui/hud/resourcepanel.h"
#include "gui/widgets/tip.h"
#include "hud_env.h"
#include "panels_fixture.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

namespace {

// Length of one group slide, counted in the 25 ms updates that Run makes.
constexpr int kSlideUpdates = RESOURCE_SLIDE_MS / 25;

// Drives the real panel under a parent that records clicks. Most tests post events or figures, let
// Run advance time, then read positions, lock reasons or recorded draws.
class ResourcePanel : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        mPanel = CreateResourcePanel();
        mRoot.AddChild(mPanel);
    }
    void TearDown() override
    {
        // The panel leaves its parent while the HUD environment still stands; mRoot itself is
        // destroyed only after TearDown.
        mRoot.RemoveChild(mPanel);
        cHudEnv::TearDown();
    }

    void Post(cEvent&& event) { mPanel->OnEvent(&event); }
    // The stations are building types 17 for power (resource 0) and 18 for water (resource 1).
    void Station(int kind, int resource) { Post(mapEvent(kind, 17 + resource)); }
    // extra is the demand an upgrade or building would add, and button counts from 1, with 0 for
    // no highlighted button.
    void Preview(int resource, int extra, int button)
    {
        cInterfaceEvent e(IE_RESOURCE_PREVIEW);
        e.mParam = resource;
        e.mPayload[IE_WORD_VALUE] = extra;
        e.mPayload[IE_WORD_BUTTON] = button;
        Post(std::move(e));
    }
    void Figures(int powerDemand, int waterDemand, int powerProduction, int waterProduction)
    {
        // Both demands come first and then both productions, not resource by resource.
        const int values[4] = {powerDemand, waterDemand, powerProduction, waterProduction};
        mPanel->OnResources(values);
    }
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
            mPanel->Update(25);
    }
    bool Enabled(int resource, int number)
    {
        // Both the lock and the widget's state must agree for a button to count as enabled.
        return !mPanel->IsLocked(resource, number) && mPanel->Button(resource, number)->mState != UI_STATE_IGNORE;
    }

    UIClickCounter mRoot;
    UIResourcePanel* mPanel = nullptr;
};

TEST_F(ResourcePanel, BuildsItsItemsLockedAndOutOfView)
{
    EXPECT_EQ(mPanel->Scale(), RESOURCE_SCALE_MIN);
    // Only the water bar is the mirrored kind of progress bar.
    EXPECT_NE(dynamic_cast<UIFlipProgress*>(mPanel->Generate(1)), nullptr);
    EXPECT_EQ(dynamic_cast<UIFlipProgress*>(mPanel->Generate(0)), nullptr);
    for (int r = 0; r < RESOURCES; ++r)
        for (int j = 1; j <= RESOURCE_BUTTONS; ++j) {
            SCOPED_TRACE(resourceButtonName(r, j));
            ASSERT_NE(mPanel->Button(r, j), nullptr);
            EXPECT_TRUE(mPanel->Button(r, j)->IsNamed(resourceButtonName(r, j)));
            // Two independent reasons hold every button at the start, so money alone or a station
            // alone must not free it.
            EXPECT_TRUE(mPanel->HasReason(r, j, RESOURCE_REASON_MONEY));
            EXPECT_TRUE(mPanel->HasReason(r, j, RESOURCE_REASON_OFF_MAP));
            EXPECT_EQ(mPanel->Button(r, j)->mState, UI_STATE_IGNORE);
        }
    // Out of view, a group's bar lies off the screen's edge on its own side.
    EXPECT_LT(mPanel->Bar(0)->mX, 0);
    EXPECT_GT(mPanel->Bar(1)->mX + mPanel->Bar(1)->Width(), 1024);
    EXPECT_TRUE(mPanel->Tip()->mHidden);
}

TEST_F(ResourcePanel, TheScaleDoublesAboveThreeQuartersAndHalvesBelowAQuarterButNotUnder300)
{
    struct sCase {
        float mStart;
        int mDemand, mProduction, mExtra;
        float mExpected;
    };
    // One figure above three quarters is enough to double the scale, while halving needs all of
    // them under a quarter. In the second row demand is at 0.67 and production at 0.77, and the
    // scale goes to 600.
    const sCase cases[] = {
        {300, 200, 220, 0, 300},   // 0.67 and 0.73
        {300, 200, 230, 0, 600},   // 0.77
        {600, 100, 140, 0, 300},   // all under 150
        {300, 1, 1, 0, 300},       // never under 300
        {600, 100, 100, 60, 600},  // the preview counts: 160 / 600
        {300, 100, 100, 130, 600}, // 230 / 300
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mStart << " " << c.mDemand << " " << c.mProduction << " " << c.mExtra);
        mPanel->mScale = c.mStart;
        // Posted for every case, also with 0, so that the extra demand of the case before does not
        // carry over.
        Preview(0, c.mExtra, 0);
        Figures(c.mDemand, 0, c.mProduction, 0);
        // A single update settles the scale although the shown figures need twenty to arrive, so
        // it is the targets that are compared.
        Run(1);
        EXPECT_EQ(mPanel->Scale(), c.mExpected);
    }
}

TEST_F(ResourcePanel, AShortageFillsToTheProductionAndDrawsRedToTheDemandOnEitherSide)
{
    Figures(150, 150, 100, 100);
    // Lets the figures reach their targets; 150 is half of the scale of 300, so the scale stays
    // put.
    Run(RESOURCE_FIGURE_STEPS);
    for (int r = 0; r < RESOURCES; ++r) {
        SCOPED_TRACE(r);
        const UIProgress* bar = mPanel->Generate(r);
        // The fill stops at the production, 100 of 300, and not at the demand.
        EXPECT_NEAR(bar->mValue, 1.0f / 3.0f, 1e-4);
        const int third = static_cast<int>(std::lround(bar->Width() / 3.0)), half = bar->Width() / 2;
        // Water counts from the right end.
        EXPECT_EQ(mPanel->BarPoint(r, 100), r == 0 ? bar->mX + third : bar->mX + bar->Width() - third);
        EXPECT_EQ(mPanel->BarPoint(r, 150), r == 0 ? bar->mX + half : bar->mX + bar->Width() - half);
        cDrawRecorder rec;
        mPanel->Draw();
        const auto red = rec.SpritesOf(mPanel->RedSprite(r));
        ASSERT_EQ(red.size(), 1u);
        // The power stretch starts at the production and the water stretch at the demand, because
        // the mirrored bar puts the larger figure further left.
        EXPECT_EQ(red[0].mX, std::min(mPanel->BarPoint(r, 100), mPanel->BarPoint(r, 150)));
        // From a third to a half of the bar: 50 pixels on one 300 wide.
        EXPECT_EQ(red[0].mW, half - third);
        EXPECT_EQ(red[0].mMaterial, 0x1E010204u);
    }
}

TEST_F(ResourcePanel, AStationOffTheMapKeepsItsButtonsDisabledAndOnTheMapEnablesThoseThePlayerCanPay)
{
    // Plenty of money does not help while the station is off the map.
    mPanel->SetMoney(10000000);
    for (int j = 1; j <= RESOURCE_BUTTONS; ++j)
        EXPECT_FALSE(Enabled(0, j));
    const int money = UIResourcePanel::UpgradePrice(0, 2);
    ASSERT_GT(money, 0);
    // Exactly the price of the second upgrade, so the comparison must let an equal sum through.
    mPanel->SetMoney(money);
    Station(MAP_EVENT_BUILDING_ON_MAP, 0);
    for (int j = 1; j <= RESOURCE_BUTTONS; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(Enabled(0, j), money >= UIResourcePanel::UpgradePrice(0, j));
        EXPECT_FALSE(Enabled(1, j));
    }
}

TEST_F(ResourcePanel, EachLockReasonHoldsTheButtonsOfItsResourceUntilCleared)
{
    mPanel->SetMoney(10000000);
    Station(MAP_EVENT_BUILDING_BUILD, 1);
    // The starting state for the table: no reason left on the water buttons. Each row ends enabled
    // again, so the next one also starts with no reason set.
    ASSERT_TRUE(Enabled(1, 1));
    const struct {
        int mSet, mClear, mProvider, mReason;
    } events[] = {
        {MAP_EVENT_BUILDING_BROKEN, MAP_EVENT_BUILDING_REPAIRED, MAP_EVENT_NO_PROVIDER, RESOURCE_REASON_BROKEN},
        {MAP_EVENT_BUILDING_PLAN_UPGRADE, MAP_EVENT_BUILDING_ADVANCED_UPGRADED, MAP_EVENT_NO_PROVIDER,
         RESOURCE_REASON_UPGRADE_PLANNED},
        {MAP_EVENT_NO_MORE_PROVIDER_CARS, MAP_EVENT_PROVIDER_CARS_FREE, 0, RESOURCE_REASON_NO_CARS},
        {MAP_EVENT_BUILDING_PLAN_DEMOLISH, MAP_EVENT_BUILDING_BUILD, MAP_EVENT_NO_PROVIDER, RESOURCE_REASON_OFF_MAP},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.mReason);
        cMapEvent set = mapEvent(e.mSet, 18);
        set.mProvider = e.mProvider;
        // Only upgrade action 4 locks the buttons; the plan with action 5 further down does not.
        // The other rows carry the value without depending on it.
        set.mAction = 4;
        Post(std::move(set));
        EXPECT_TRUE(mPanel->HasReason(1, 2, e.mReason));
        EXPECT_FALSE(Enabled(1, 2));
        cMapEvent clear = mapEvent(e.mClear, 18);
        clear.mProvider = e.mProvider;
        Post(std::move(clear));
        // Checks the whole button and not just the one reason, so a clear event that left another
        // reason behind would fail here.
        EXPECT_TRUE(Enabled(1, 2));
    }
    // Another provider's cars and another upgrade kind leave the buttons alone.
    cMapEvent cars = mapEvent(MAP_EVENT_NO_MORE_PROVIDER_CARS);
    cars.mProvider = 1;
    Post(std::move(cars));
    cMapEvent plain = mapEvent(MAP_EVENT_BUILDING_PLAN_UPGRADE, 18);
    plain.mAction = 5;
    Post(std::move(plain));
    EXPECT_TRUE(Enabled(1, 2));
}

TEST_F(ResourcePanel, ThePlayersFiguresAndMoneyArriveAsEvents)
{
    cMarketPlayerEvent resources;
    resources.mKind = MARKET_EVENT_RESOURCES;
    const int values[4] = {40, 60, 100, 200};
    std::copy(values, values + 4, resources.mValues);
    Post(std::move(resources));
    EXPECT_EQ(mPanel->mRes[0].mDemand.mTarget, 40.0f);
    EXPECT_EQ(mPanel->mRes[1].mDemand.mTarget, 60.0f);
    EXPECT_EQ(mPanel->mRes[0].mProduction.mTarget, 100.0f);
    EXPECT_EQ(mPanel->mRes[1].mProduction.mTarget, 200.0f);
    // Twenty steps of a twentieth each.
    EXPECT_FLOAT_EQ(mPanel->mRes[1].mProduction.mStep, 10.0f);
    // After the last step the value is compared exactly, so the steps must end on the target
    // without a rounding rest.
    Run(RESOURCE_FIGURE_STEPS);
    EXPECT_EQ(mPanel->mRes[1].mProduction.mValue, 200.0f);
    // Money equal to the price clears the reason.
    Post(moneyEvent(UIResourcePanel::UpgradePrice(1, 1)));
    EXPECT_FALSE(mPanel->HasReason(1, 1, RESOURCE_REASON_MONEY));
    EXPECT_EQ(mPanel->mMoney, UIResourcePanel::UpgradePrice(1, 1));
}

TEST_F(ResourcePanel, ProductionAtTheLimitLocksTheUpgrades)
{
    mPanel->SetLimit(0, 500);
    mPanel->SetLimit(1, 800);
    // Power stands exactly at its limit and is locked; water is one below and stays free. No
    // update runs in between, so the reason is set as the figures arrive.
    Figures(0, 0, 500, 799);
    for (int j = 1; j <= RESOURCE_BUTTONS; ++j) {
        EXPECT_TRUE(mPanel->HasReason(0, j, RESOURCE_REASON_LIMIT));
        EXPECT_FALSE(mPanel->HasReason(1, j, RESOURCE_REASON_LIMIT));
    }
    // One unit below the limit lifts the lock again, so it follows each new set of figures.
    Figures(0, 0, 499, 800);
    EXPECT_FALSE(mPanel->HasReason(0, 1, RESOURCE_REASON_LIMIT));
    EXPECT_TRUE(mPanel->HasReason(1, 1, RESOURCE_REASON_LIMIT));
}

TEST_F(ResourcePanel, APreviewHighlightsItsButtonAndEvent31ClearsItForThatResource)
{
    mPanel->SetMoney(10000000);
    Station(MAP_EVENT_BUILDING_ON_MAP, 0);
    // Brings the buttons to their resting places before the glow is measured against them.
    Run(kSlideUpdates + 1);
    Preview(0, 40, 2);
    Preview(1, 25, 1);
    EXPECT_EQ(mPanel->mRes[0].mHighlight, 2);
    EXPECT_EQ(mPanel->mRes[0].mExtraDemand, 40);
    {
        cDrawRecorder rec;
        mPanel->Draw();
        const UIWnd* button = mPanel->Button(0, 2);
        const auto glows = rec.SpritesOf(UIBuildingButton::Shared().mIcons[sPanelShared::FRAME_GLOW_SMALL]);
        ASSERT_GE(glows.size(), 1u);
        EXPECT_EQ(glows[0].mX, button->mX - 10);
        EXPECT_EQ(glows[0].mY, button->mY - 9);
        // The slider at the demand and again at demand + extra, lower down.
        const auto sliders = rec.SpritesOf(mPanel->SliderSprite());
        ASSERT_GE(sliders.size(), 2u);
        // The slider for demand plus extra is drawn first: with no demand and a scale of 300 it
        // stands at 40 / 300 of the bar, right of the plain one at 0.
        EXPECT_GT(sliders[0].mX, sliders[1].mX);
        EXPECT_GT(sliders[0].mY, sliders[1].mY);
    }
    cInterfaceEvent clear(IE_RESOURCE_PREVIEW_CLEAR);
    // The parameter names the resource, so the water preview posted above has to survive.
    clear.mParam = 0;
    mPanel->OnEvent(&clear);
    EXPECT_EQ(mPanel->mRes[0].mHighlight, 0);
    EXPECT_EQ(mPanel->mRes[0].mExtraDemand, 0);
    EXPECT_EQ(mPanel->mRes[1].mHighlight, 1);
}

TEST_F(ResourcePanel, AGroupSlidesInOnceAndOutOnDemolitionTheWaterOneTheOtherWay)
{
    const int power = mPanel->Bar(0)->mX, water = mPanel->Bar(1)->mX;
    // A button and the inner part of the mirrored bar are followed too, since every piece of a
    // group must move by the same distance.
    const int powerButton = mPanel->Button(0, 3)->mX, waterFill = mPanel->Generate(1)->Child(1)->mX;
    Station(MAP_EVENT_BUILDING_ON_MAP, 0);
    Station(MAP_EVENT_BUILDING_ON_MAP, 1);
    // Built after being offered: already in view, no second slide.
    Station(MAP_EVENT_BUILDING_BUILD, 0);
    // Three slides' worth of time, so a wrongly started second slide would show as extra distance.
    Run(3 * kSlideUpdates);
    const int distance = kSlideUpdates * RESOURCE_SLIDE_SPEED;
    EXPECT_EQ(mPanel->Bar(0)->mX, power + distance);
    EXPECT_EQ(mPanel->Button(0, 3)->mX, powerButton + distance);
    EXPECT_EQ(mPanel->Bar(1)->mX, water - distance);
    EXPECT_EQ(mPanel->Generate(1)->Child(1)->mX, waterFill - distance);
    // Only the water group goes back; the power group must keep its place.
    Station(MAP_EVENT_BUILDING_PLAN_DEMOLISH, 1);
    EXPECT_TRUE(mPanel->HasReason(1, 1, RESOURCE_REASON_OFF_MAP));
    Run(2 * kSlideUpdates);
    EXPECT_EQ(mPanel->Bar(1)->mX, water);
    EXPECT_EQ(mPanel->Bar(0)->mX, power + distance);
}

TEST_F(ResourcePanel, AnEventOfferedTwiceIsReportedAndTheGroupSlidesItsDistanceOnce)
{
    const int power = mPanel->Bar(0)->mX;
    // Kept in a variable because the check goes by event id: posting the same object twice repeats
    // the id.
    cMapEvent event = mapEvent(MAP_EVENT_BUILDING_ON_MAP, 17);
    mPanel->OnEvent(&event);
    {
        cReportCapture reports;
        mPanel->OnEvent(&event);
        // The text is the failed check's own expression, so rewording that check in the panel
        // breaks this count.
        EXPECT_EQ(reports.Count("event->mId < 0xffffffff && event->mId != mLastEventId"), 1u);
    }
    Run(3 * kSlideUpdates);
    EXPECT_EQ(mPanel->Bar(0)->mX, power + RESOURCE_SLIDE_DISTANCE);
}

TEST_F(ResourcePanel, ASlideTurnedRoundHalfWayEndsWhereTheGroupStarted)
{
    for (int r = 0; r < RESOURCES; ++r) {
        SCOPED_TRACE(r);
        const int start = mPanel->Bar(r)->mX;
        Station(MAP_EVENT_BUILDING_ON_MAP, r);
        Run(5);
        // Five updates move the group 50 pixels, 10 per update, with water going left.
        EXPECT_EQ(mPanel->Bar(r)->mX, start + (r == 0 ? 50 : -50));
        Station(MAP_EVENT_BUILDING_PLAN_DEMOLISH, r);
        // Far more time than the way back needs. The group must return only the 50 pixels it had
        // come, not a full slide distance.
        Run(3 * kSlideUpdates);
        EXPECT_EQ(mPanel->Bar(r)->mX, start);
    }
}

TEST_F(ResourcePanel, TheWaterBarFillsFromTheRightWithItsHandleAtTheBoundary)
{
    Figures(0, 0, 0, 100);
    Run(RESOURCE_FIGURE_STEPS);
    UIProgress* bar = mPanel->Generate(1);
    const UIWnd* track = bar->Child(0);
    const UIWnd* fill = bar->Child(1);
    const UIWnd* knob = bar->Child(2);
    // A production of 100 on a scale of 300 fills a third.
    const int filled = static_cast<int>(std::lround(fill->mXs / 3.0));
    cDrawRecorder rec;
    bar->Draw();
    const auto fills = rec.SpritesOf(fill->mSprites[bar->mState]);
    const auto tracks = rec.SpritesOf(track->mSprites[bar->mState]);
    const auto knobs = rec.SpritesOf(knob->mSprites[bar->mState]);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(tracks.size(), 1u);
    ASSERT_EQ(knobs.size(), 1u);
    // On a bar 300 wide the fill covers the right-hand 100 pixels, the track keeps the 200 to its
    // left, and the handle starts a quarter of its own width before the boundary.
    EXPECT_EQ(fills[0].mX, fill->mX + fill->mXs - filled);
    EXPECT_EQ(fills[0].mW, filled);
    EXPECT_EQ(tracks[0].mX, track->mX);
    EXPECT_EQ(tracks[0].mW, fill->mXs - filled);
    EXPECT_EQ(knobs[0].mX, knob->mX + fill->mXs - filled - knob->mXs / 4);
}

TEST_F(ResourcePanel, TheHitTestCoversTheSixButtonsOnly)
{
    for (int r = 0; r < RESOURCES; ++r)
        for (int j = 1; j <= RESOURCE_BUTTONS; ++j) {
            const UIWnd* b = mPanel->Button(r, j);
            EXPECT_TRUE(mPanel->IsOverButtons(b->mX + 1, b->mY + 1)) << resourceButtonName(r, j);
        }
    const UIWnd* bar = mPanel->Bar(0);
    // The middle of a bar belongs to the panel but is not a button.
    EXPECT_FALSE(mPanel->IsOverButtons(bar->mX + bar->Width() / 2, bar->mY + bar->Height() / 2));
    EXPECT_FALSE(mPanel->HitTest(mPanel->mX + 1, mPanel->mY + 1));
}

TEST_F(ResourcePanel, TheTipShowsOverAnEnabledButtonOnlyAndAClickHidesItAndGoesUp)
{
    mPanel->SetMoney(10000000);
    Station(MAP_EVENT_BUILDING_ON_MAP, 0);
    // The pointer positions below come from the buttons, so the slide has to be over first.
    Run(kSlideUpdates + 1);
    // The water station is not on the map, so this button is locked and shows no tip.
    mPanel->OnMouseMove(0, centreOf(mPanel->Button(1, 1)));
    EXPECT_FALSE(mPanel->Tip()->IsShown());
    mPanel->OnMouseMove(0, centreOf(mPanel->Button(0, 1)));
    ASSERT_TRUE(mPanel->Tip()->IsShown());
    EXPECT_FALSE(mPanel->Tip()->IsHiding());
    // Calls the handler as the button's click would; the panel passes the sender on to its parent
    // unchanged.
    mPanel->Notify(mPanel->Button(0, 1));
    EXPECT_TRUE(mPanel->Tip()->IsHiding());
    ASSERT_EQ(mRoot.mClicks.size(), 1u);
    EXPECT_EQ(mRoot.mClicks[0], mPanel->Button(0, 1));
}

TEST_F(ResourcePanel, RisingFiguresBlinkUntilTheyStandAndTheShineAndGlowHaveEnded)
{
    Figures(120, 0, 200, 0);
    Run(1);
    EXPECT_TRUE(mPanel->mRes[0].mBlink);
    EXPECT_TRUE(mPanel->mRes[0].mSliderGlowOn);
    EXPECT_GT(mPanel->mRes[0].mShineSpeed, 0.0f);
    EXPECT_FALSE(mPanel->mRes[1].mBlink);
    // 2500 ms is well past the twenty figure steps, leaving time for the effects to run out as
    // well.
    Run(100);
    EXPECT_FALSE(mPanel->mRes[0].mBlink);
    EXPECT_EQ(mPanel->mRes[0].mShineSpeed, 0.0f);
    // A falling figure does not blink.
    Figures(60, 0, 100, 0);
    Run(1);
    EXPECT_FALSE(mPanel->mRes[0].mBlink);
}

} // namespace
