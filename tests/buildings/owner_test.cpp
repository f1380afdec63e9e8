// The player's money with its cap and its clamps, the level's totals, and the events of each.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/owner.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

namespace {

// One call on a player holding mStart, with the balance, events and reports it must leave.
struct sMoneyCase {
    const char* mName;
    int mStart;
    std::function<void(cPlayer&)> mAct;
    int mMoney;              // afterwards
    std::vector<int> mKinds; // market events sent
    std::vector<std::string> mReports;
};

// The cap is 10000000. AddMoney and SpendMoney clamp the balance and send one event when it
// changes; SetMoney clamps too but sends none. AddMoney reports 0 and negative amounts, while
// SpendMoney ignores them without a report. SetMoney reports the cap itself, since its check is
// strictly below MONEY_MAX, yet still stores 10000000. A plain int sum of 9999999 and INT_MAX
// would overflow; the result must still be the cap.
const sMoneyCase MONEY_CASES[] = {
    {"add up to the cap", 9999000, [](cPlayer& p) { p.AddMoney(1000); }, 10000000, {MARKET_EVENT_MONEY}, {}},
    {"add past the cap", 9999000, [](cPlayer& p) { p.AddMoney(5000); }, 10000000, {MARKET_EVENT_MONEY}, {}},
    {"add without overflow", 9999999, [](cPlayer& p) { p.AddMoney(INT_MAX); }, 10000000, {MARKET_EVENT_MONEY}, {}},
    {"add 0", 500, [](cPlayer& p) { p.AddMoney(0); }, 500, {}, {"0 < money"}},
    {"add a negative amount", 500, [](cPlayer& p) { p.AddMoney(-200); }, 500, {}, {"0 < money"}},
    {"spend", 500, [](cPlayer& p) { p.SpendMoney(200); }, 300, {MARKET_EVENT_MONEY}, {}},
    {"spend 0", 500, [](cPlayer& p) { p.SpendMoney(0); }, 500, {}, {}},
    {"spend a negative amount", 500, [](cPlayer& p) { p.SpendMoney(-200); }, 500, {}, {}},
    {"spend more than there is", 500, [](cPlayer& p) { p.SpendMoney(800); }, 0, {MARKET_EVENT_MONEY}, {"0 <= mMoney"}},
    {"set just below the cap", 0, [](cPlayer& p) { p.SetMoney(9999999); }, 9999999, {}, {}},
    {"set the cap", 0, [](cPlayer& p) { p.SetMoney(10000000); }, 10000000, {}, {"0 <= money && money < MONEY_MAX"}},
    {"set past the cap", 0, [](cPlayer& p) { p.SetMoney(20000000); }, 10000000, {}, {"0 <= money && money < MONEY_MAX"}},
    {"set below 0", 100, [](cPlayer& p) { p.SetMoney(-5); }, 0, {}, {"0 <= money && money < MONEY_MAX"}},
};

TEST(MarketPlayer, MoneyKeepsItsBoundsAndTellsEveryChange)
{
    for (const sMoneyCase& c : MONEY_CASES) {
        SCOPED_TRACE(c.mName);
        cPlayer player;
        player.SetMoney(c.mStart);
        // Recorder and capture begin after the starting balance is set, so what they hold comes
        // from mAct alone.
        cEventRecorder recorder;
        player.Attach(&recorder);
        cReportCapture capture;
        c.mAct(player);
        EXPECT_EQ(capture.Exprs(), c.mReports);
        EXPECT_EQ(player.GetMoney(), c.mMoney);
        EXPECT_EQ(recorder.Kinds(sRecordedEvent::MARKET), c.mKinds);
        for (const sRecordedEvent& e : recorder.Events()) {
            // The event carries the balance after clamping, not the amount: spending 800 of 500
            // sends 0.
            EXPECT_EQ(e.mValue, c.mMoney);
            EXPECT_EQ(e.mPlayer, &player);
            EXPECT_EQ(e.mSender, &player);
            EXPECT_EQ(e.mBuilding, nullptr);
        }
        // The recorder is declared after the player and so is destroyed first; it has to be
        // detached before the pass ends.
        player.Detach(&recorder);
    }
}

struct sTotalsCase {
    const char* mName;
    int mTotals[4]; // power use, water use, power supply, water supply; from 10, 20, 30, 40
    bool mSent;
    int mWhich;
    int mGrew;
};

// mWhich is 0 when neither supply changes, 1 for power and 2 for water; mGrew is 1 when a supply
// rises. In the last row both supplies move: mWhich names power, while mGrew is 1 with water's
// rise from 40 to 45.
const sTotalsCase TOTALS_CASES[] = {
    {"the same totals", {10, 20, 30, 40}, false, 0, 0},
    {"use totals alone", {15, 25, 30, 40}, true, 0, 0},
    {"power supply rises", {10, 20, 35, 40}, true, 1, 1},
    {"power supply falls", {10, 20, 25, 40}, true, 1, 0},
    {"water supply rises", {10, 20, 30, 45}, true, 2, 1},
    {"water supply falls", {10, 20, 30, 35}, true, 2, 0},
    {"power falls while water rises", {10, 20, 25, 45}, true, 1, 1},
};

TEST(MarketPlayer, TotalsAreSentOnlyWhenTheyChange)
{
    for (const sTotalsCase& c : TOTALS_CASES) {
        SCOPED_TRACE(c.mName);
        cPlayer player;
        // The baseline goes in before the recorder is attached, so it is not counted among the
        // events.
        player.SetResources({10, 20, 30, 40});
        cEventRecorder recorder;
        player.Attach(&recorder);
        player.SetResources(c.mTotals);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(player.GetResources()[i], c.mTotals[i]);
        // ASSERT ends the test here on a wrong count, since Last() below needs an event to return.
        ASSERT_EQ(recorder.Count(), c.mSent ? 1u : 0u);
        if (!c.mSent) {
            player.Detach(&recorder);
            continue;
        }
        const sRecordedEvent& e = recorder.Last();
        EXPECT_EQ(e.mKind, MARKET_EVENT_RESOURCES);
        EXPECT_EQ(e.mPlayer, &player);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(e.mValues[i], c.mTotals[i]);
        EXPECT_EQ(e.mChange, c.mWhich);
        EXPECT_EQ(e.mIncrease, c.mGrew);
        EXPECT_EQ(e.mValue, 0);
        player.Detach(&recorder);
    }
}

TEST(MarketPlayer, StateAndBuildingEventsCarryTheirFields)
{
    cPlayer player;
    player.SetMoney(1234);
    player.SetResources({1, 2, 3, 4});
    cEventRecorder recorder;
    player.Attach(&recorder);
    player.NotifyState();
    // The building event reports this 350 as its mValue, in place of the player's 1234.
    cBuilding plot(2, 350);
    player.NotifyBuilding(&plot);
    {
        cReportCapture capture;
        // A null building is reported and sends nothing: the kinds checked below still number two.
        player.NotifyBuilding(nullptr);
        EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"building != 0"});
    }
    ASSERT_EQ(recorder.Kinds(sRecordedEvent::MARKET), (std::vector<int>{MARKET_EVENT_STATE, MARKET_EVENT_BUILDING}));
    const sRecordedEvent& state = recorder.At(0);
    // The state event carries the player's balance and all four totals. The building event does
    // not repeat them: its third total is 0 although the player's is 3.
    EXPECT_EQ(state.mValue, 1234);
    EXPECT_EQ(state.mPlayer, &player);
    EXPECT_EQ(state.mBuilding, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state.mValues[i], i + 1);
    const sRecordedEvent& bought = recorder.At(1);
    EXPECT_EQ(bought.mValue, 350);
    EXPECT_EQ(bought.mBuilding, &plot);
    EXPECT_EQ(bought.mPlayer, &player);
    EXPECT_EQ(bought.mValues[2], 0);
    EXPECT_NE(state.mId, bought.mId);
    player.Detach(&recorder);
}

TEST(MarketPlayer, ThePlayerIsShownByItsIconAndIsThePersonAtTheKeyboard)
{
    cPlayer player;
    const cOwner& owner = player;
    EXPECT_STREQ(owner.GetIconName(), "PlayerIcon");
    EXPECT_EQ(player.GetPlayerKind(), 0);
    EXPECT_EQ(player.GetMoney(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(player.GetResources()[i], 0);
}

} // namespace
