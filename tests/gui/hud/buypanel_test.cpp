// The shop's buy panel: the states SetAmount gives, and the widened arrow zones.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gui/hud/buypanel.h"
#include "popup_env.h"
#include "support/draw_recorder.h"

// Checks the buy panel under a root that only collects clicks. Build leaves the panel hidden and
// ignoring input, so tests of the pointer or of drawing call Show first, while those about states
// and texts can use the panel as built. SetAmount decides the states of both arrows and Buy, and a
// released button is then either claimed by a widened arrow zone or passed on to the item under
// it.
class BuyPanel : public cPopupEnv {
protected:
    void SetUp() override
    {
        cPopupEnv::SetUp();
        mPanel = new UIBuyPanel;
        mRoot.AddChild(mPanel);
        mPanel->Build();
    }
    void TearDown() override
    {
        mRoot.RemoveChild(mPanel);
        cPopupEnv::TearDown();
    }
    // State and Text use the result unchecked, so the name has to be one that Build creates.
    UIWnd* Item(const char* name) { return mPanel->FindChild(name); }
    int State(const char* name) { return Item(name)->mState; }
    std::u16string Text(const char* name) { return Item(name)->mText; }
    // Shown as the shop shows it, and past its first update.
    void Show()
    {
        // Undoes both things Build leaves behind, the hidden flag and the ignore state, before the
        // first update.
        mPanel->mHidden = false;
        mPanel->mState = UI_STATE_NORMAL;
        mPanel->Update(25);
    }

    UIClickSink mRoot;
    UIBuyPanel* mPanel = nullptr;
};

TEST_F(BuyPanel, BuildLeavesItHiddenAndIgnoredWithItsZones)
{
    EXPECT_TRUE(mPanel->mHidden);
    EXPECT_EQ(mPanel->mState, UI_STATE_IGNORE);
    EXPECT_EQ(mPanel->mLeftZone, iniGetInt(BUY_PANEL_FILE, "BuyArrowLeft", "boundXs"));
    // The zone is measured from the arrow's middle, so it must exceed half the width to reach
    // beyond the arrow's edge.
    EXPECT_GT(mPanel->mLeftZone, Item("BuyArrowLeft")->Width() / 2);
    for (const char* name : {"Pad", "BuyArrowLeft", "BuyArrowRight", "Buy", "Cost", "CostNum", "Amount", "Text"})
        EXPECT_NE(Item(name), nullptr) << name;
    EXPECT_NE(Text("Buy"), u"");
}

TEST_F(BuyPanel, SetAmountSetsTheArrowsAndBuy)
{
    struct sCase {
        const char* mName;
        bool mEnabled, mCanAdd, mAtLimit;
        int mAmount, mCost;
        // States set before the call, because the outcome can depend on them: an active arrow
        // stays active where an ignored one becomes normal.
        int mLeftBefore, mRightBefore;
        int mLeft, mRight, mBuy;
    };
    constexpr int I = UI_STATE_IGNORE, N = UI_STATE_NORMAL, A = UI_STATE_ACTIVE;
    // The left arrow and Buy follow mEnabled alone. The right arrow also needs mCanAdd and no
    // mAtLimit, so either of these can block it while Buy stays usable.
    const sCase cases[] = {
        {"one with money for two", true, true, false, 1, 50, I, I, I, N, N},
        {"two", true, true, false, 2, 100, I, N, N, N, N},
        {"an active arrow keeps its state", true, true, false, 3, 150, A, A, A, A, N},
        {"at the limit", true, true, true, 2, 100, N, N, N, I, N},
        {"no money for one more", true, false, false, 2, 100, N, A, N, I, N},
        {"none", false, false, false, 0, 70, N, N, I, I, I},
        {"more than the money", false, false, false, 3, 150, N, N, I, I, I},
    };
    for (const sCase& c : cases) {
        Item("BuyArrowLeft")->mState = uint8_t(c.mLeftBefore);
        Item("BuyArrowRight")->mState = uint8_t(c.mRightBefore);
        mPanel->SetAmount(c.mEnabled, c.mCanAdd, c.mAtLimit, c.mAmount, c.mCost);
        EXPECT_EQ(State("BuyArrowLeft"), c.mLeft) << c.mName;
        EXPECT_EQ(State("BuyArrowRight"), c.mRight) << c.mName;
        EXPECT_EQ(State("Buy"), c.mBuy) << c.mName;
        // Builds a single digit, so the amounts in the table have to stay between 0 and 9.
        EXPECT_EQ(Text("Amount"), std::u16string(u"") + char16_t('0' + c.mAmount)) << c.mName;
        char cost[16];
        std::snprintf(cost, sizeof cost, "%d", c.mCost);
        // Digits and a minus sign are ASCII, so widening them char by char gives the correct
        // UTF-16 text.
        EXPECT_EQ(Text("CostNum"), std::u16string(cost, cost + std::strlen(cost))) << c.mName;
    }
}

TEST_F(BuyPanel, ReleasesInTheWidenedZonesClickTheArrows)
{
    Show();
    mPanel->SetAmount(true, true, false, 2, 100);
    const UIWnd* left = Item("BuyArrowLeft");
    const UIWnd* right = Item("BuyArrowRight");
    const int midY = left->mY + left->Height() / 2;
    struct sCase {
        const char* mName;
        int mPoint;
        const UIWnd* mClicked;
    };
    // With an arrow at x 100, 40 wide, and a zone of 30, the zone starts at 100 + 20 - 30 = 90: a
    // release at 96 counts, one at 89 does not. The zone widens the arrow sideways only, so a
    // point below it hits nothing.
    const sCase cases[] = {
        {"just left of the left arrow", pt(left->mX - 4, midY), left},
        {"on the left arrow's left half", pt(left->mX + 2, midY), left},
        {"below the left arrow", pt(left->mX + 2, left->mY + left->Height() + 2), nullptr},
        {"past the zone's left end", pt(left->mX + left->Width() / 2 - mPanel->mLeftZone - 1, midY), nullptr},
        {"on the right arrow", pt(right->mX + 2, midY), right},
        {"just right of the right arrow", pt(right->mX + mPanel->mRightZone - 6, midY), right},
    };
    for (const sCase& c : cases) {
        mRoot.mClicks.clear();
        // A release alone is enough for the zones; no press comes before it.
        mPanel->OnKeyUp(UI_KEY_LBUTTON, c.mPoint);
        if (c.mClicked)
            EXPECT_EQ(mRoot.mClicks, std::vector<UIWnd*>{const_cast<UIWnd*>(c.mClicked)}) << c.mName;
        else
            EXPECT_TRUE(mRoot.mClicks.empty()) << c.mName;
    }
    // an arrow in state ignore still reports its zone: the shop decides
    mPanel->SetAmount(false, false, false, 0, 0);
    mRoot.mClicks.clear();
    mPanel->OnKeyUp(UI_KEY_LBUTTON, pt(left->mX - 4, midY));
    EXPECT_EQ(mRoot.mClicks.size(), 1u);
}

TEST_F(BuyPanel, AReleaseElsewhereReachesTheItems)
{
    Show();
    mPanel->SetAmount(true, true, false, 1, 50);
    UIWnd* buy = Item("Buy");
    // The pointer has to be over Buy first, which makes it active, before the press and release
    // can count as a click.
    mPanel->OnMouseMove(0, centreOf(buy));
    ASSERT_EQ(buy->mState, UI_STATE_ACTIVE);
    mPanel->OnKeyDown(UI_KEY_LBUTTON, centreOf(buy));
    mPanel->OnKeyUp(UI_KEY_LBUTTON, centreOf(buy));
    EXPECT_EQ(mRoot.mClicks, std::vector<UIWnd*>{buy});
    // leaving Buy puts it back to normal
    mPanel->OnMouseMove(0, pt(mPanel->mX + 2, mPanel->mY + mPanel->Height() - 2));
    EXPECT_EQ(buy->mState, UI_STATE_NORMAL);
}

TEST_F(BuyPanel, SetTextShowsTheTranslation)
{
    mPanel->SetText("#SHOP_COST");
    // Both texts come from the same key, so the check holds in any language; the next one rules
    // out two empty strings being equal.
    EXPECT_EQ(Text("Text"), Text("Cost"));
    EXPECT_NE(Text("Text"), u"");
}

TEST_F(BuyPanel, NothingIsDrawnWhileHidden)
{
    // One recorder serves both halves: it has to be empty after the hidden draw for the later
    // sprites to prove anything.
    cDrawRecorder rec;
    mPanel->Draw();
    EXPECT_TRUE(rec.Empty());
    Show();
    mPanel->Draw();
    EXPECT_FALSE(rec.Empty());
}
