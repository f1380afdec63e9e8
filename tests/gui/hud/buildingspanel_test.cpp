// The buildings panel: its tabs, and the dispatcher that turns the game's events into the three
// tabs' counters, prices and flags without ever consuming an event.
#include <gtest/gtest.h>

#include "panels_fixture.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"
#include "support/sound_recorder.h"

namespace {

using BuildingsPanelEvents = cPanelsEnv;

// What an event could change anywhere in the three tabs.
struct sPanelState {
    // For each building button its flags, then its cost, then its state, in child order.
    std::vector<int> mFlags;
    // Candidates per tool, the money of the three tabs, then one number per ground for the free
    // places.
    std::vector<int> mCounts;
    // Compares both vectors element by element, so two snapshots match only when they were taken
    // in the same order from the same set of buttons.
    bool operator==(const sPanelState&) const = default;
};

// Flattens the tabs into two lists of numbers, so that a test can take one snapshot before some
// events and one after, and compare them in a single step. A value left out here could change
// without those tests noticing.
sPanelState stateOf(UIBuildingsPanel& panel)
{
    sPanelState s;
    for (UIWnd* tab : {static_cast<UIWnd*>(panel.Houses()), static_cast<UIWnd*>(panel.Special())})
        for (int i = 0; i < tab->ChildCount(); ++i)
            if (auto* b = dynamic_cast<UIBuildingButton*>(tab->Child(i))) {
                s.mFlags.insert(s.mFlags.end(), std::begin(b->mFlags), std::end(b->mFlags));
                s.mFlags.push_back(b->mCost);
                s.mFlags.push_back(b->mState);
            }
    for (int tool = 0; tool < TOOLS; ++tool)
        s.mCounts.push_back(panel.Tools()->Candidates(tool));
    s.mCounts.push_back(panel.Tools()->mMoney);
    s.mCounts.push_back(panel.Houses()->mMoney);
    s.mCounts.push_back(panel.Special()->mMoney);
    for (int g = 0; g < GROUND_PLACES; ++g)
        s.mCounts.push_back(panel.Houses()->Places(g) * 100 + panel.Special()->Places(g));
    return s;
}

TEST_F(BuildingsPanelEvents, SwitchingTabsSoundsOnlyOnAChange)
{
    cSoundRecorder sounds;
    // No sound is expected, so this relies on the fixture's panel being on TAB_TOOLS already.
    mPanel->SetTab(TAB_TOOLS);
    EXPECT_EQ(sounds.Count(TAB_TOGGLE_SOUND), 0u);
    mPanel->SetTab(TAB_SPECIAL);
    mPanel->SetTab(TAB_SPECIAL);
    EXPECT_EQ(sounds.Count(TAB_TOGGLE_SOUND), 1u);
    EXPECT_EQ(mPanel->GetTab(), TAB_SPECIAL);
    EXPECT_EQ(mPanel->GetFocusedTool(), nullptr);
}

TEST_F(BuildingsPanelEvents, SwitchingDropsEveryHoverAndTip)
{
    Offer(1);
    Houses().OnMouseMove(0, centreOf(Houses().FindButton(1)));
    ASSERT_TRUE(Houses().Tip()->IsShown());
    // Forgets the events of the hover itself; only the leave caused by the switch may remain.
    mHeard.Clear();
    mPanel->SetTab(TAB_TOOLS);
    EXPECT_EQ(Houses().mHovered, -1);
    // The tip is on its way out at this point, which is why IsHiding is asked.
    EXPECT_TRUE(Houses().Tip()->IsHiding());
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{INTERFACE_EVENT_BUILDING_LEAVE, 1}}));
}

TEST_F(BuildingsPanelEvents, OnlyTheCurrentTabGetsThePointerButMoneyReachesAll)
{
    Offer(1);
    mPanel->SetTab(TAB_SPECIAL);
    // The point lies on a button of the houses tab, which is not current, so the hover must not
    // get through to it.
    mPanel->OnMouseMove(0, centreOf(Houses().FindButton(1)));
    EXPECT_EQ(Houses().mHovered, -1);
    Post(moneyEvent(4321));
    EXPECT_EQ(Tools().mMoney, 4321);
    EXPECT_EQ(Houses().mMoney, 4321);
    EXPECT_EQ(Special().mMoney, 4321);
}

TEST_F(BuildingsPanelEvents, ASupplierOnTheMapChangesNoTab)
{
    const sPanelState before = stateOf(*mPanel);
    for (int type : {SERVICE_POWER, SERVICE_WATER}) {
        Post(mapEvent(MAP_EVENT_BUILDING_ON_MAP, type, nullptr, 1, 5));
        Post(mapEvent(MAP_EVENT_BUILDING_ON_MAP, type, nullptr, 0, 5));
        Post(mapEvent(MAP_EVENT_BUILDING_NOT_AVAIL, type));
    }
    // One comparison after six events, three for each supplier type, so it checks their net
    // effect.
    EXPECT_EQ(stateOf(*mPanel), before);
    EXPECT_EQ(Special().FindButton(SERVICE_POWER)->mCost, getBuildingCost(SERVICE_POWER));
}

TEST_F(BuildingsPanelEvents, AnEventDeliveredTwiceIsReportedOnceAndCountedOnce)
{
    cMapEvent broken(MAP_EVENT_BUILDING_BROKEN);
    cReportCapture reports;
    // Handed over directly and not through Post, since the same object, with the same id, has to
    // arrive twice.
    mPanel->OnEvent(&broken);
    mPanel->OnEvent(&broken);
    // The report carries the text of the checked condition, so rewording that condition in the
    // panel means changing this string too.
    EXPECT_EQ(reports.Exprs(), (std::vector<std::string>{"event->mId < 0xffffffff && event->mId != mLastEventId"}));
    EXPECT_EQ(Tools().Candidates(TOOL_REPAIR), 1);
    // A separate event passes the id check, so the counter goes down from 1 to 0.
    cMapEvent planned(MAP_EVENT_BUILDING_PLAN_REPAIR);
    mPanel->OnEvent(&planned);
    EXPECT_EQ(Tools().Candidates(TOOL_REPAIR), 0);
}

TEST_F(BuildingsPanelEvents, AnUnknownEventChangesNothingAndGoesOnToTheNextObserver)
{
    ISubject game;
    cEventRecorder after;
    game.Attach(mPanel);
    // Attached behind the panel, so it hears only what the panel lets through.
    game.Attach(&after);
    const sPanelState before = stateOf(*mPanel);
    cFxEvent fx;
    cMapEvent carOut(MAP_EVENT_SERVICE_CAR_OUT);
    cClientEvent clientLeaves(3);
    cMarketPlayerEvent payment;
    payment.mKind = MARKET_EVENT_PAYMENT;
    // The element type is spelled out because the four addresses have four different types.
    for (cEvent* e : std::initializer_list<cEvent*>{&fx, &carOut, &clientLeaves, &payment})
        game.Notify(e);
    EXPECT_EQ(stateOf(*mPanel), before);
    EXPECT_EQ(after.Count(), 4u);
    // The recorder is declared after the subject and is destroyed before it, so it is detached
    // while both still exist.
    game.DetachAll();
}

TEST_F(BuildingsPanelEvents, TheMapEventsReachTheirCounters)
{
    Tools().SetMoney(1000000);
    struct sCase {
        int mKind;
        int mType;
        int mTool;
        int mCount;
    };
    // The rows run in order on one panel and build on each other. The fourth looks at the service
    // upgrades, but the fifth expects 1 demolish candidate and not 2, so planning the demolition
    // of building 12 must have taken it off that counter as well.
    const sCase cases[] = {
        {MAP_EVENT_BUILDING_BUILD, 1, TOOL_DEMOLISH, 1},
        {MAP_EVENT_BUILDING_PLAN_DEMOLISH, 1, TOOL_DEMOLISH, 0},
        {MAP_EVENT_BUILDING_BUILD, 12, TOOL_DEMOLISH, 1},
        {MAP_EVENT_BUILDING_PLAN_DEMOLISH, 12, TOOL_SERVICE_UPGRADE, 0},
        {MAP_EVENT_ROAD_OBSTACLE_APPEAR, 0, TOOL_DEMOLISH, 1},
        {MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR, 0, TOOL_DEMOLISH, 0},
    };
    for (const sCase& c : cases) {
        // The road rows have type 0, for which building 1 is passed instead.
        Post(mapEvent(c.mKind, c.mType, Building(c.mType ? c.mType : 1)));
        EXPECT_EQ(Tools().Candidates(c.mTool), c.mCount) << mapEventToName(c.mKind) << " " << c.mType;
    }
    EXPECT_EQ(Tools().RoadObstacles(), 0);
}

TEST_F(BuildingsPanelEvents, TheClientAndMarketEventsReachTheTools)
{
    struct sCase {
        int mKind;
        int mParam;
        int mTool;
        int mCount;
    };
    // These rows also share their counters, so a row expecting 0 needs the earlier one that raised
    // the count. For kinds 10 and 11 the parameter picks the tool: 0 is energy, 1 is water.
    const sCase cases[] = {
        {0, 2, TOOL_GIFT, 1},  {2, 2, TOOL_GIFT, 0},          {8, 2, TOOL_UPGRADE, 1},
        {9, 2, TOOL_UPGRADE, 0}, {10, 0, TOOL_ENERGY_UPGRADE, 1}, {10, 1, TOOL_WATER_UPGRADE, 1},
        {11, 1, TOOL_WATER_UPGRADE, 0},
    };
    for (const sCase& c : cases) {
        cClientEvent e(c.mKind);
        e.mParam = c.mParam;
        // The event is moved from here, so the check below reads only the table row.
        Post(std::move(e));
        EXPECT_EQ(Tools().Candidates(c.mTool), c.mCount) << c.mKind;
    }
    cBuilding* litter = Building(1);
    // The flag has to be set before the event is posted; with it, the purchase counts as a
    // demolish candidate.
    litter->mIsGarbage = 1;
    cMarketPlayerEvent bought;
    bought.mKind = MARKET_EVENT_BUILDING;
    bought.mBuilding = litter;
    Post(std::move(bought));
    EXPECT_EQ(Tools().Candidates(TOOL_DEMOLISH), 1);
}

TEST_F(BuildingsPanelEvents, ThePanelDrawsItsPadAndOnlyTheCurrentTab)
{
    mPanel->SetTab(TAB_HOUSES);
    cDrawRecorder rec;
    mPanel->Draw();
    // Stops the test here if nothing was drawn, as front() needs at least one element.
    ASSERT_FALSE(rec.Sprites().empty());
    // The pad comes first, so the tab's content is painted over it.
    const sDrawSprite& pad = rec.Sprites().front();
    EXPECT_EQ(pad.mSprite, mPanel->mPad);
    EXPECT_EQ((std::vector<int>{pad.mX, pad.mY, pad.mW, pad.mH}),
              (std::vector<int>{mPanel->mPadX, mPanel->mPadY, mPanel->mPadXs, mPanel->mPadYs}));
    EXPECT_FALSE(rec.SpritesOf(Houses().FindButton(1)->mSprites[UI_STATE_IGNORE]).empty());
    EXPECT_TRUE(rec.SpritesOf(Tools().Button(TOOL_GIFT)->mSprites[UI_STATE_IGNORE]).empty());
}

} // namespace
