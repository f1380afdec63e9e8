// The HUD's drawing order: the base with its items, then the goal tabs, the money pulses, the
// selected tab, the level number and the time bar, the menu, the goal blink and the tip on top.

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/hud/goalinterface.h"
#include "gui/widgets/tip.h"
#include "hud_fixture.h"
#include "level/maptargets.h"
#include "map/mapsmanager.h"
#include "support/draw_recorder.h"
#include "tables/balance.h"

namespace {

class HudDrawOrder : public cHudFixture {
protected:
    void SetUp() override
    {
        cHudFixture::SetUp();
        loadMapsBalance();
        setMapsGameMode(GAME_MODE_ARCADE);
        mTargets.Clear();
    }
    // Money and n - 1 kinds of house.
    void Goals(int n, int level = 0, int mission = 0)
    {
        mTargets.mMoneyGoal = 5000;
        for (int type = 1; type < n; ++type)
            mTargets.SetBuildingGoal(type, 2);
        mHud->CreateGoalInterface(&mTargets, level, mission);
        mHud->Update(25);
    }
    // The index in the draw order of the first draw of the sprite, or of the item's text; -1 none.
    int IndexOfSprite(const cDrawRecorder& d, const CSprite* sprite, size_t from = 0) const
    {
        for (size_t i = from; i < d.Order().size(); ++i)
            if (d.Order()[i].first == DRAW_SPRITE && d.Sprites()[d.Order()[i].second].mSprite == sprite)
                return int(i);
        return -1;
    }
    int LastIndexOfSprite(const cDrawRecorder& d, const CSprite* sprite) const
    {
        int last = -1;
        for (size_t i = 0; i < d.Order().size(); ++i)
            if (d.Order()[i].first == DRAW_SPRITE && d.Sprites()[d.Order()[i].second].mSprite == sprite)
                last = int(i);
        return last;
    }
    int LastIndexOfText(const cDrawRecorder& d, const std::u16string& text) const
    {
        int last = -1;
        for (size_t i = 0; i < d.Order().size(); ++i)
            if (d.Order()[i].first == DRAW_TEXT && d.Texts()[d.Order()[i].second].mStringW == text)
                last = int(i);
        return last;
    }
    CSprite* SpriteOf(const char* item, int state) const { return Item(item)->mSprites[state]; }

    cMapTargets mTargets;
};

TEST_F(HudDrawOrder, OneGoalShowsNoTabsAndThreeShowThree)
{
    Goals(1);
    EXPECT_EQ(mHud->GoalInterface()->CountActive(), 1);
    for (int i = 1; i <= HUD_GOAL_TABS; ++i) {
        const UIWnd* tab = Item(("Zakladka" + std::to_string(i)).c_str());
        EXPECT_TRUE(tab->mHidden) << i;
        EXPECT_EQ(tab->mState, UI_STATE_IGNORE) << i;
    }
    Goals(3);
    for (int i = 1; i <= HUD_GOAL_TABS; ++i) {
        const UIWnd* tab = Item(("Zakladka" + std::to_string(i)).c_str());
        EXPECT_EQ(tab->mHidden, i > 3) << i;
        EXPECT_EQ(tab->mState, i > 3 ? UI_STATE_IGNORE : UI_STATE_NORMAL) << i;
    }
    // The level number of the mission.
    mHud->CreateGoalInterface(&mTargets, 2, 1);
    EXPECT_EQ(std::u16string(Item("MapNum")->mText), u"3-2");
}

TEST_F(HudDrawOrder, ClickingAGoalTabShowsThatGoal)
{
    Goals(3);
    mLevel.mClicks.clear();
    mHud->Notify(Item("Zakladka3"));
    EXPECT_EQ(mHud->GoalInterface()->GetCurrentTab(), 2);
    mHud->Notify(Item("Zakladka1"));
    EXPECT_EQ(mHud->GoalInterface()->GetCurrentTab(), 0);
    EXPECT_EQ(mLevel.mClicks.size(), 2u);
}

TEST_F(HudDrawOrder, TheEightStepsInTheirOrder)
{
    Goals(3);
    mHud->Notify(Item("Zakladka2"));
    Post(moneyEvent(600));
    for (int i = 0; i < 60; ++i)
        mHud->Update(25);
    ASSERT_TRUE(mHud->Pulse(0).mIsActive);
    mHud->UpdateTimeBar(0.3f, false, true, 25);
    // A tool's tip on show.
    EnableTools();
    const int over = centreOf(Tool(TOOL_UPGRADE));
    restCursor(over);
    mHud->OnMouseMove(0, over);

    cDrawRecorder d;
    mHud->Draw();

    // 1. Zoom after the base (the buildings panel's pad is part of the base), once.
    const int pad = IndexOfSprite(d, mHud->BuildingsPanel()->mPad);
    const int zoom = LastIndexOfSprite(d, SpriteOf("Zoom", UI_STATE_IGNORE));
    ASSERT_GE(pad, 0);
    EXPECT_GT(zoom, pad);
    EXPECT_EQ(IndexOfSprite(d, SpriteOf("Zoom", UI_STATE_IGNORE)), zoom);
    // 2. The inactive goal tabs last to first, the line, then the active one pressed.
    const int tab3 = IndexOfSprite(d, SpriteOf("Zakladka3", UI_STATE_NORMAL));
    const int tab1 = IndexOfSprite(d, SpriteOf("Zakladka1", UI_STATE_NORMAL));
    const int line = IndexOfSprite(d, SpriteOf("GoalLine", UI_STATE_IGNORE));
    const int active = IndexOfSprite(d, SpriteOf("Zakladka2", UI_STATE_PRESS));
    EXPECT_GT(tab3, zoom);
    EXPECT_GT(tab1, tab3);
    EXPECT_GT(line, tab1);
    EXPECT_GT(active, line);
    EXPECT_EQ(IndexOfSprite(d, SpriteOf("Zakladka2", UI_STATE_NORMAL)), -1);
    // 3. The pulses: the counter's text once in the base, then once per pulse.
    const int pulse = LastIndexOfText(d, u"600");
    EXPECT_GT(pulse, active);
    // 4. The selected tab pressed, its caption 1 pixel lower, the selection animations, its arrow.
    const UIWnd* button = Item("ServiceButton");
    const int tabButton = LastIndexOfSprite(d, SpriteOf("ServiceButton", UI_STATE_PRESS));
    ASSERT_GE(tabButton, 0);
    EXPECT_EQ(d.Sprites()[d.Order()[size_t(tabButton)].second].mX, button->mX);
    const int caption = LastIndexOfText(d, std::u16string(Item("ServiceButtonStr")->mText));
    const int selected1 = IndexOfSprite(d, cInterface::Shared().mSelected1->mSprite);
    const int selected2 = IndexOfSprite(d, cInterface::Shared().mSelected2->mSprite);
    const int arrow = LastIndexOfSprite(d, SpriteOf("ServiceArrow", UI_STATE_IGNORE));
    EXPECT_GT(tabButton, pulse);
    EXPECT_GT(caption, tabButton);
    EXPECT_EQ(d.Texts()[d.Order()[size_t(caption)].second].mY, Item("ServiceButtonStr")->mY + 1);
    EXPECT_GT(selected1, caption);
    EXPECT_GT(selected2, selected1);
    EXPECT_GT(arrow, selected2);
    EXPECT_EQ(d.Sprites()[d.Order()[size_t(arrow)].second].mX, Item("ServiceArrow")->mX);
    EXPECT_EQ(IndexOfSprite(d, SpriteOf("ServiceArrow", UI_STATE_IGNORE)), arrow) << "only the selected tab's arrow";
    EXPECT_TRUE(Item("ServiceArrow")->mHidden);
    // 5. MapStr, MapNum, then the time bar's fill and shine over its frame.
    const int mapStr = LastIndexOfText(d, std::u16string(Item("MapStr")->mText));
    const int mapNum = LastIndexOfText(d, u"1-1");
    const int fill = IndexOfSprite(d, mHud->BarSprite(cInterface::BAR_ACTIVE));
    const int shine = IndexOfSprite(d, mHud->BarSprite(cInterface::BAR_SHINE));
    EXPECT_GT(mapStr, arrow);
    EXPECT_GT(mapNum, mapStr);
    EXPECT_GT(fill, mapNum);
    EXPECT_GT(shine, fill);
    EXPECT_GT(fill, IndexOfSprite(d, SpriteOf("TimeBar", UI_STATE_IGNORE)));
    // 6. The menu, once.
    const int menu = IndexOfSprite(d, SpriteOf("Menu", UI_STATE_NORMAL));
    EXPECT_GT(menu, shine);
    // 8. The tip last.
    cDrawRecorder tipOnly;
    mHud->BuildingsPanel()->DrawTip();
    const size_t n = tipOnly.Count();
    ASSERT_GT(n, 0u);
    ASSERT_GT(d.Count(), n);
    EXPECT_GT(int(d.Count() - n), menu);
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(d.Order()[d.Count() - n + i].first, tipOnly.Order()[i].first) << i;
}

// 7. The goal button's blink runs once per pause and is drawn after the menu at the button.
TEST_F(HudDrawOrder, TheGoalBlinkComesAfterTheMenu)
{
    const int pause = GetBalanceInt("Interface", "goalBlikPeriod");
    const int run = GetBalanceInt("Interface", "goalBlikTime");
    int waited = 25; // the fixture's first update
    while (mHud->GoalBlink().mFinished && waited <= pause + 50) {
        mHud->Update(25);
        waited += 25;
    }
    ASSERT_FALSE(mHud->GoalBlink().mFinished);
    EXPECT_GE(waited, pause);
    {
        cDrawRecorder d;
        mHud->Draw();
        const int menu = IndexOfSprite(d, SpriteOf("Menu", UI_STATE_NORMAL));
        const int blink = IndexOfSprite(d, mHud->GoalBlink().mSprite);
        EXPECT_GT(blink, menu);
        ASSERT_GE(blink, 0);
        const sDrawSprite& b = d.Sprites()[d.Order()[size_t(blink)].second];
        EXPECT_EQ(b.mX, Item("GoalButton")->mX);
        EXPECT_EQ(b.mY, Item("GoalButton")->mY + HUD_GOAL_BLINK_DY);
    }
    int ran = 0;
    while (!mHud->GoalBlink().mFinished && ran <= run + 50) {
        mHud->Update(25);
        ran += 25;
    }
    EXPECT_GE(ran, run - 25);
    EXPECT_LE(ran, run + 25);
    cDrawRecorder d;
    mHud->Draw();
    EXPECT_EQ(IndexOfSprite(d, mHud->GoalBlink().mSprite), -1);
    // And again after the next pause.
    waited = 0;
    while (mHud->GoalBlink().mFinished && waited <= pause + 50) {
        mHud->Update(25);
        waited += 25;
    }
    EXPECT_FALSE(mHud->GoalBlink().mFinished);
    EXPECT_GE(waited, pause - 25);
}

TEST_F(HudDrawOrder, WithOneGoalNoTabIsDrawn)
{
    Goals(1);
    cDrawRecorder d;
    mHud->Draw();
    for (int i = 1; i <= HUD_GOAL_TABS; ++i) {
        const std::string name = "Zakladka" + std::to_string(i);
        EXPECT_EQ(IndexOfSprite(d, SpriteOf(name.c_str(), UI_STATE_NORMAL)), -1) << name;
        EXPECT_EQ(IndexOfSprite(d, SpriteOf(name.c_str(), UI_STATE_PRESS)), -1) << name;
    }
    EXPECT_EQ(IndexOfSprite(d, SpriteOf("GoalLine", UI_STATE_IGNORE)), -1);
}

} // namespace
