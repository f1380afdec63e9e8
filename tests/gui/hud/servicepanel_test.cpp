// The service panel: its paging and eased slide, the buttons of each mode in their order, the
// pointer and click events, the owner's operations, the 50-button strip, and the hearts row.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/report.h"
#include "framework/animationmanager.h"
#include "framework/interfaceevents.h"
#include "player/debugflags.h"
#include "popup_env.h"
#include "support/draw_recorder.h"
#include "support/event_recorder.h"
#include "support/report_capture.h"

namespace {

constexpr const char* kPopupIni = "data/popup/popup.ini";
constexpr int kHouse1 = 1;

// Services and furniture of house 1 that give hearts, by their ids.
constexpr int kNewspaper = 1, kCleaning = 4, kInternet = 7;
constexpr int kSofa = 1, kArmchair = 2, kBed = 6, kPlant = 26;

// One strip entry by its two ids. The one that does not apply is 0; the defaulted comparison lets
// whole lists be compared at once.
struct sItem {
    int mService;
    int mFurniture;
    bool operator==(const sItem&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of sItem.
void PrintTo(const sItem& i, std::ostream* os) { *os << "{" << i.mService << ", " << i.mFurniture << "}"; }

} // namespace

class ServicePanel : public cPopupEnv {
protected:
    void TearDown() override
    {
        // A test may make several panels. Child 0 is removed until none is left, since the rest
        // move up after each removal.
        while (mRoot.ChildCount() > 0)
            mRoot.RemoveChild(mRoot.Child(0));
        // The panels were loaded with a pointer to this building, so it goes after them.
        mBuilding.reset();
        cPopupEnv::TearDown();
    }

    // Builds a panel under the recording parent. Without a building the strip starts empty, and
    // tests fill it themselves. A second call frees the building of the first, so a test is done
    // with one panel before it makes the next.
    UIServicePanel& Make(int mode, bool withBuilding = true, const char* ini = kPopupIni)
    {
        mBuilding = std::make_unique<cBuilding>();
        mBuilding->mType = kHouse1;
        auto* panel = new UIServicePanel;
        mRoot.AddChild(panel);
        panel->Load(ini, "ServicePanel", withBuilding ? mBuilding.get() : nullptr, mode);
        // Attached after Load, so the recorder hears nothing from the loading itself.
        panel->Attach(&mHeard);
        return *panel;
    }
    // A furniture button as the panel makes them, added to the strip.
    static UIServiceButton* Add(UIServicePanel& panel, int furniture, int count = 1)
    {
        auto* b = new UIServiceButton(0, furniture, 0, count, 2, count == 0);
        panel.AddChild(b);
        b->Load(SERVICES_BUTTONS_FILE, getFurnitureIniSection(furniture));
        b->SetName(SERVICE_BUTTON_NAME);
        // A button without stock starts both locked and ignored, the same pair the pop-up gives to
        // items not owned.
        b->mState = count > 0 ? UI_STATE_NORMAL : UI_STATE_IGNORE;
        panel.AddButton(b);
        return b;
    }
    static UIServicePanel& Fill(UIServicePanel& panel, int buttons)
    {
        // The ids run from 1 to FURNITURE_MAX and then start over, so a strip can hold more
        // buttons than there are kinds of furniture.
        for (int i = 0; i < buttons; ++i)
            Add(panel, i % FURNITURE_MAX + 1);
        // The buttons were added after the panel was loaded, so the arrows have to be brought up
        // to date with the new count.
        panel.UpdateArrows();
        return panel;
    }
    static void Run(UIServicePanel& panel, int updates)
    {
        for (int i = 0; i < updates; ++i)
            panel.Update(25);
    }
    static std::vector<sItem> Items(const UIServicePanel& panel)
    {
        std::vector<sItem> out;
        // mCount is the number of real buttons; mSlots is larger by the empty places that draw
        // only a pad.
        for (int i = 0; i < panel.Region().mCount; ++i)
            out.push_back({panel.Region().At(i)->mService, panel.Region().At(i)->mFurniture});
        return out;
    }
    static int State(UIServicePanel& panel, const char* arrow) { return panel.FindChild(arrow)->mState; }
    std::vector<int> Kinds() const { return mHeard.Kinds(sRecordedEvent::INTERFACE); }

    cEventRecorder mHeard;
    UIClickSink mRoot;
    std::unique_ptr<cBuilding> mBuilding;
};

TEST_F(ServicePanel, EightButtonsOrFewerNeedNoArrows)
{
    for (int buttons : {0, 1, 8}) {
        UIServicePanel& panel = Fill(Make(SERVICE_PANEL_SHOP, false), buttons);
        EXPECT_EQ(State(panel, "ArrowLeft"), UI_STATE_IGNORE) << buttons;
        EXPECT_EQ(State(panel, "ArrowRight"), UI_STATE_IGNORE) << buttons;
        // With nothing beyond the eight visible places the step is refused and no slide begins.
        panel.ScrollRight();
        EXPECT_EQ(panel.Region().mScrolling, 0) << buttons;
    }
}

TEST_F(ServicePanel, TenButtonsPageTwiceAndDrawSeventeenPads)
{
    UIServicePanel& panel = Fill(Make(SERVICE_PANEL_SHOP, false), 10);
    struct sPage {
        int mLeft, mRight;
    };
    // Ten buttons with eight in view leave two steps, so the first visible index takes the values
    // 0, 1 and 2.
    const sPage pages[] = {{UI_STATE_IGNORE, UI_STATE_NORMAL}, {UI_STATE_NORMAL, UI_STATE_NORMAL},
                           {UI_STATE_NORMAL, UI_STATE_IGNORE}};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(panel.Region().mFirst, page);
        EXPECT_EQ(State(panel, "ArrowLeft"), pages[page].mLeft) << page;
        EXPECT_EQ(State(panel, "ArrowRight"), pages[page].mRight) << page;
        // On the last page this call must change nothing, which the check after the loop confirms.
        panel.ScrollRight();
        Run(panel, 14);
    }
    EXPECT_EQ(panel.Region().mFirst, 2);
    cDrawRecorder rec;
    panel.Draw();
    // Ten buttons plus seven empty slots. Pads are drawn for the slots outside the visible strip
    // too, and clipping hides them.
    EXPECT_EQ(rec.SpritesOf(panel.Region().mPad.mSprites[UI_STATE_IGNORE]).size(), 17u);
}

TEST_F(ServicePanel, AStepMovesOneSpacingEasedInFourteenUpdates)
{
    // Twelve buttons allow four steps, so none of the three taken here is refused.
    UIServicePanel& panel = Fill(Make(SERVICE_PANEL_SHOP, false), 12);
    const UIServiceButton* first = panel.Region().At(0);
    const int spacing = panel.Region().Spacing();
    ASSERT_GT(spacing, 0);
    for (int step = 0; step < 3; ++step) {
        const int start = first->mX;
        panel.ScrollRight();
        std::vector<int> moves;
        int last = start;
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(panel.Region().mScrolling, 1) << step << " " << i;
            panel.Update(25);
            // The strip moves left, so the previous x minus the new one is positive.
            moves.push_back(last - first->mX);
            last = first->mX;
        }
        EXPECT_EQ(panel.Region().mScrolling, 0);
        // The eased moves must add up to exactly one spacing, or the strip would drift a little
        // with each step.
        EXPECT_EQ(start - first->mX, spacing) << step;
        // slow at both ends, fastest in the middle
        EXPECT_LT(moves.front(), moves[6]);
        EXPECT_LT(moves.back(), moves[7]);
        // The neighbour keeps its distance, so the buttons move as one strip.
        EXPECT_EQ(panel.Region().At(1)->mX - first->mX, spacing);
    }
}

TEST_F(ServicePanel, AHeldArrowPagesOn)
{
    UIServicePanel& panel = Fill(Make(SERVICE_PANEL_SHOP, false), 12);
    panel.Update(25);
    UIWnd* right = panel.FindChild("ArrowRight");
    panel.OnMouseMove(0, centreOf(right));
    panel.OnKeyDown(UI_KEY_LBUTTON, centreOf(right));
    ASSERT_EQ(right->mState, UI_STATE_PRESS);
    // The index changes when the step starts, not when the slide ends.
    EXPECT_EQ(panel.Region().mFirst, 1);
    Run(panel, 14);
    // The first slide has just ended with the arrow still held, so the next one has already begun.
    EXPECT_EQ(panel.Region().mFirst, 2);
    EXPECT_EQ(panel.Region().mScrolling, 1);
    // Released during the second slide: that one runs to its end, and the 28 updates after it
    // leave time for a third to show up.
    panel.OnKeyUp(UI_KEY_LBUTTON, centreOf(right));
    Run(panel, 28);
    EXPECT_EQ(panel.Region().mFirst, 2);
    EXPECT_EQ(panel.Region().mScrolling, 0);
}

TEST_F(ServicePanel, PopUpListsOwnedItemsFirstThenThreeNotOwned)
{
    cPlayerServices& stock = gb_CurPlayerProfile.GetPlayerServices();
    stock.SetService(kInternet, 2);
    stock.SetFurniture(kBed, 1);
    stock.SetFurniture(kPlant, 3);
    UIServicePanel& panel = Make(SERVICE_PANEL_POPUP);
    // Within both groups services come before furniture. The armchair gives hearts and is not
    // owned either, but the limit of three leaves it out.
    const std::vector<sItem> expected = {{kInternet, 0}, {0, kBed}, {0, kPlant},
                                         {kNewspaper, 0}, {kCleaning, 0}, {0, kSofa}};
    ASSERT_EQ(Items(panel), expected);
    const int counts[] = {2, 1, 3, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const UIServiceButton* b = panel.Region().At(i);
        EXPECT_EQ(b->mCount, counts[i]) << i;
        // In the pop-up a count of 0 is what locks a button and makes it ignore the pointer.
        EXPECT_EQ(b->mLocked, counts[i] == 0 ? 1 : 0) << i;
        EXPECT_EQ(b->mState, counts[i] == 0 ? UI_STATE_IGNORE : UI_STATE_NORMAL) << i;
        EXPECT_EQ(b->mCost, 0) << i;
        EXPECT_EQ(b->mHearts, b->mService ? getServiceHearts(kHouse1, b->mService)
                                          : getFurnitureHearts(kHouse1, b->mFurniture));
        EXPECT_TRUE(b->IsNamed(SERVICE_BUTTON_NAME));
    }
    EXPECT_EQ(panel.mPressShift, 0);
}

TEST_F(ServicePanel, ShopListsProvidersOneThreeTwoThenFurnitureWithPrices)
{
    UIServicePanel& panel = Make(SERVICE_PANEL_SHOP, true, SHOP_SERVICES_FILE);
    // Internet comes before cleaning although its id is higher: services follow the order of the
    // providers, and furniture then follows by rising id.
    std::vector<sItem> expected = {{kNewspaper, 0}, {kInternet, 0}, {kCleaning, 0}};
    for (int f = 1; f <= FURNITURE_MAX; ++f)
        if (getFurnitureHearts(kHouse1, f) > 0)
            expected.push_back({0, f});
    ASSERT_EQ(Items(panel), expected);
    // Two fixed entries tie down the list that the loop built from the same table the panel reads.
    EXPECT_EQ(expected[3], (sItem{0, kSofa}));
    EXPECT_EQ(expected[4], (sItem{0, kArmchair}));
    for (int i = 0; i < panel.Region().mCount; ++i) {
        const UIServiceButton* b = panel.Region().At(i);
        const int price = b->mService ? getServiceCost(kHouse1, b->mService) : getFurnitureParam(kHouse1, b->mFurniture);
        EXPECT_EQ(b->mCost, price) << i;
        // In the shop a count of 0 does not disable the button, unlike in the pop-up.
        EXPECT_EQ(b->mCount, 0) << i;
        EXPECT_EQ(b->mState, UI_STATE_NORMAL) << i;
    }
    EXPECT_EQ(panel.mPressShift, 1);
    EXPECT_EQ(panel.Region().mSlots, panel.Region().mCount + 7);
}

TEST_F(ServicePanel, APressPicksAndAReleaseWithinThePickTimePicksAgain)
{
    struct sCase {
        int mWait;  // updates of 25 ms between press and release
        int mReleaseKind;
    };
    // Eleven updates are 275 ms and still pick again; twelve are 300 ms and the release counts as
    // an ordinary pick.
    for (const sCase& c : {sCase{0, IE_POPUP_PICK_AGAIN}, sCase{11, IE_POPUP_PICK_AGAIN}, sCase{12, IE_POPUP_PICK_ITEM}}) {
        gb_CurPlayerProfile.GetPlayerServices().SetFurniture(kBed, 1);
        UIServicePanel& panel = Make(SERVICE_PANEL_POPUP);
        UIServiceButton* bed = panel.FindButton(0, kBed);
        ASSERT_NE(bed, nullptr);
        // Drops the events of the pass before, so the counts below start from nothing.
        mHeard.Clear();
        panel.OnMouseMove(0, centreOf(bed));
        panel.OnKeyDown(UI_KEY_LBUTTON, centreOf(bed));
        ASSERT_EQ(Kinds(), (std::vector<int>{IE_SERVICE_BUTTON_ENTER, IE_POPUP_PICK_ITEM})) << c.mWait;
        const sRecordedEvent& pick = mHeard.Last();
        EXPECT_EQ(pick.mPayload[IE_WORD_SERVICE], 0);
        EXPECT_EQ(pick.mPayload[IE_WORD_FURNITURE], kBed);
        // The pop-up sends the button's own corner, while the shop sends the middle of its width.
        EXPECT_EQ(pick.mPayload[IE_WORD_X], bed->mX);
        EXPECT_EQ(pick.mPayload[IE_WORD_Y], bed->mY);
        EXPECT_EQ(panel.mPicked, bed);
        EXPECT_EQ(panel.mItemPicked, 1);
        Run(panel, c.mWait);
        panel.OnKeyUp(UI_KEY_LBUTTON, centreOf(bed));
        EXPECT_EQ(Kinds().size(), 3u);
        EXPECT_EQ(Kinds().back(), c.mReleaseKind) << c.mWait;
        // the press and the release go up to the owner too
        EXPECT_EQ(mRoot.mClicks, (std::vector<UIWnd*>{bed, bed}));
        mRoot.mClicks.clear();
        // The next pass frees this panel's building and makes a new panel, so this one leaves the
        // parent first.
        mRoot.RemoveChild(&panel);
    }
}

TEST_F(ServicePanel, TheShopPostsItsPickWithTheButtonCentre)
{
    UIServicePanel& panel = Make(SERVICE_PANEL_SHOP, true, SHOP_SERVICES_FILE);
    UIServiceButton* internet = panel.FindButton(kInternet, 0);
    panel.OnMouseMove(0, centreOf(internet));
    panel.OnKeyDown(UI_KEY_LBUTTON, centreOf(internet));
    const sRecordedEvent& e = mHeard.Last();
    EXPECT_EQ(e.mKind, IE_ITEM_PICKED);
    EXPECT_EQ(e.mPayload[IE_WORD_SERVICE], kInternet);
    // Only x is centred; y remains the button's top edge.
    EXPECT_EQ(e.mPayload[IE_WORD_X], internet->mX + internet->Width() / 2);
    EXPECT_EQ(e.mPayload[IE_WORD_Y], internet->mY);
    // The shop leaves this flag alone, whereas a pop-up pick sets it to 1.
    EXPECT_EQ(panel.mItemPicked, 0);
}

TEST_F(ServicePanel, MovesOffTheButtonsPostOnEveryMoveAndEnteringOneOnce)
{
    UIServicePanel& panel = Fill(Make(SERVICE_PANEL_POPUP, false), 3);
    const UIServiceButton* b0 = panel.Region().At(0);
    const UIServiceButton* b2 = panel.Region().At(2);
    const int y = b0->mY + b0->Height() / 2;
    // 20 pixels to the right of the last of three buttons, where the strip has slots but no
    // button.
    const int empty = pt(b2->mX + b2->Width() + 20, y);
    ASSERT_EQ(panel.GetButtonAt(empty), nullptr);
    // Each entry is a pointer position and the events it must cause. Moving within a button posts
    // nothing, while each move over empty strip posts again even at the same point.
    const std::vector<std::pair<int, std::vector<int>>> moves = {
        {empty, {IE_SERVICE_PANEL_MOVE}},
        {empty, {IE_SERVICE_PANEL_MOVE}},
        {centreOf(b0), {IE_SERVICE_BUTTON_ENTER}},
        {pt(b0->mX + 20, y), {}},
        {centreOf(b2), {IE_SERVICE_BUTTON_ENTER}},
        {empty, {IE_SERVICE_PANEL_MOVE}},
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        mHeard.Clear();
        panel.OnMouseMove(0, moves[i].first);
        EXPECT_EQ(Kinds(), moves[i].second) << i;
    }
    panel.OnMouseMove(0, centreOf(b2));
    EXPECT_EQ(mHeard.Last().mPayload[IE_WORD_FURNITURE], b2->mFurniture);
    // The hovered entry is an index into the strip, not an id.
    EXPECT_EQ(panel.Region().mHovered, 2);
}

TEST_F(ServicePanel, ANotOwnedButtonCannotBeUnlocked)
{
    gb_CurPlayerProfile.GetPlayerServices().SetService(kNewspaper, 1);
    UIServicePanel& panel = Make(SERVICE_PANEL_POPUP);
    UIServiceButton* owned = panel.FindButton(kNewspaper, 0);
    UIServiceButton* missing = panel.FindButton(kCleaning, 0);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(missing, nullptr);
    // Unlocking is refused while the count is 0, so the button stays ignored.
    panel.SetButtonLocked(kCleaning, 0, false);
    EXPECT_EQ(missing->mLocked, 1);
    EXPECT_EQ(missing->mState, UI_STATE_IGNORE);
    panel.SetButtonLocked(kNewspaper, 0, true);
    EXPECT_EQ(owned->mState, UI_STATE_IGNORE);
    panel.SetButtonLocked(kNewspaper, 0, false);
    EXPECT_EQ(owned->mState, UI_STATE_NORMAL);
    panel.SetDisabled(true);
    EXPECT_EQ(owned->mState, UI_STATE_IGNORE);
    // Enabling the panel again brings back an owned button that was not locked.
    panel.SetDisabled(false);
    EXPECT_EQ(owned->mState, UI_STATE_NORMAL);
    // Taking the only item left locks the button in the same call.
    panel.TakeButtonItem(kNewspaper, 0);
    EXPECT_EQ(owned->mCount, 0);
    EXPECT_EQ(owned->mLocked, 1);
    EXPECT_EQ(owned->mState, UI_STATE_IGNORE);
}

TEST_F(ServicePanel, AFiftyFirstButtonIsReportedAndTheEmptySlotsDrawOnlyPads)
{
    UIServicePanel& panel = Make(SERVICE_PANEL_SHOP, false);
    cReportCapture rc;
    Fill(panel, SERVICE_BUTTONS_MAX + 1);
    // Exactly one report: the first SERVICE_BUTTONS_MAX buttons go in silently and the next is
    // turned away.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"CAN'T ADD BUTTON\""});
    EXPECT_EQ(panel.Region().mCount, SERVICE_BUTTONS_MAX);
    EXPECT_EQ(panel.Region().mSlots, SERVICE_BUTTONS_MAX + 7);
    cDrawRecorder rec;
    panel.Draw();
    EXPECT_EQ(rec.SpritesOf(panel.Region().mPad.mSprites[UI_STATE_IGNORE]).size(), size_t(SERVICE_BUTTONS_MAX + 7));
    // Price pads belong to real buttons, so the seven extra slots have none.
    EXPECT_EQ(rec.SpritesOf(panel.Region().mCostPad).size(), size_t(SERVICE_BUTTONS_MAX));
}

TEST_F(ServicePanel, ButtonInfoGivesTheFirstNotOwnedButtonOrNothing)
{
    UIServicePanel& shop = Make(SERVICE_PANEL_SHOP, true, SHOP_SERVICES_FILE);
    sPoint centre;
    int service = -1, furniture = -1;
    shop.GetButtonInfo(centre, service, furniture);
    const UIServiceButton* first = shop.Region().At(0);
    EXPECT_EQ(centre, (sPoint{first->mX + first->Width() / 2, first->mY + first->Height() / 2}));
    EXPECT_EQ(service, kNewspaper);
    EXPECT_EQ(furniture, 0);
    // With a count of 2 the newspaper is owned, and the search moves on to the next button whose
    // count is 0.
    shop.SetButtonCount(kNewspaper, 0, 2);
    shop.GetButtonInfo(centre, service, furniture);
    EXPECT_EQ(service, kInternet);
    UIServicePanel& empty = Make(SERVICE_PANEL_SHOP, false);
    // Reset to -1 to show that an empty strip leaves both ids untouched, while the centre is set
    // to 0, 0.
    service = furniture = -1;
    empty.GetButtonInfo(centre, service, furniture);
    EXPECT_EQ(centre, (sPoint{0, 0}));
    EXPECT_EQ(service, -1);
    EXPECT_EQ(furniture, -1);
}

TEST_F(ServicePanel, AHeartsRowFromAPadFillsFivePlacesMissingOnesOnTheRight)
{
    const int spacing = GetBalanceInt("Interface", "heartsDelta");
    CSprite* full = getAnimationSprite("Interface_Heart");
    CSprite* missing = getAnimationSprite("Interface_HeartInactive");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(missing, nullptr);
    struct sCase {
        int mCount;
        int mMissing;
    };
    // The count is held between 0 and 5: -1 draws like 0 and 7 like 5, and five places are drawn
    // in every case.
    for (const sCase& c : {sCase{2, 3}, sCase{-1, 5}, sCase{7, 0}, sCase{0, 5}, sCase{5, 0}}) {
        cDrawRecorder rec;
        drawHeartsRow(false, sPoint{100, 200}, c.mCount, false, 1.0f, 255);
        ASSERT_EQ(rec.Sprites().size(), 5u) << c.mCount;
        for (int i = 0; i < 5; ++i) {
            const sDrawSprite& d = rec.Sprites()[size_t(i)];
            EXPECT_EQ(d.mSprite, i < c.mMissing ? missing : full) << c.mCount << " " << i;
            // Drawing goes from right to left. With a count of 2 the missing hearts stand 5, 4 and
            // 3 spacings from the pad and the full ones 2 and 1.
            EXPECT_EQ(d.mX + d.mW / 2, 100 + (5 - i) * spacing) << c.mCount << " " << i;
            EXPECT_EQ(d.mY + d.mH / 2, 200);
        }
    }
}

TEST_F(ServicePanel, ACentredHeartsRowDrawsOnlyTheFullHearts)
{
    const int spacing = GetBalanceInt("Interface", "heartsDelta");
    CSprite* focus = getAnimationSprite("Interface_HeartFocus");
    cDrawRecorder rec;
    drawHeartsRow(true, sPoint{300, 50}, 3, true, 1.0f, 128);
    ASSERT_EQ(rec.Sprites().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const sDrawSprite& d = rec.Sprites()[size_t(i)];
        EXPECT_EQ(d.mSprite, focus);
        // Also from right to left: for a spacing of 20 the three centres are 330, 310 and 290.
        EXPECT_EQ(d.mX + d.mW / 2, 300 + 3 * spacing / 2 - i * spacing);
        // The opacity passed in ends up in the top byte of the colour.
        EXPECT_EQ(d.mColor >> 24, 128u);
    }
}

TEST_F(ServicePanel, ButtonsDrawClippedToTheVisibleStripWithTheDeveloperOverlays)
{
    UIServicePanel& panel = Fill(Make(SERVICE_PANEL_SHOP, false), 3);
    const sServiceButtonsRegion& r = panel.Region();
    unsigned char flags[DEBUG_FLAGS_MAX] = {};
    unsigned char* const old = gb_DebugFlags;
    // The panel reads the flags through this global pointer. All are 0 at first, so the first draw
    // must show neither lines nor names.
    gb_DebugFlags = flags;
    {
        cDrawRecorder rec;
        panel.Draw();
        const std::vector<sDrawSprite> pads = rec.SpritesOf(r.mPad.mSprites[UI_STATE_IGNORE]);
        ASSERT_FALSE(pads.empty());
        EXPECT_EQ(pads[0].mClip.mX1, r.mX);
        EXPECT_EQ(pads[0].mClip.mY1, r.mY);
        // The visible strip is eight spacings wide plus 3 pixels, however many buttons it holds.
        EXPECT_EQ(pads[0].mClip.mX2, r.mX + 8 * r.Spacing() + 3);
        EXPECT_EQ(pads[0].mClip.mY2, r.mY + r.mYs);
        EXPECT_TRUE(rec.Lines().empty());
        EXPECT_EQ(rec.FindText(getFurnitureIniSection(1)), nullptr);
    }
    flags[DF_interface_ShowPanelBound] = 1;
    flags[DF_interior_DrawFurnitureType] = 1;
    cDrawRecorder rec;
    panel.Draw();
    // Put back before the next assertion, which would leave the test on failure with the pointer
    // still on a local array.
    gb_DebugFlags = old;
    // One line for each side of the panel's bound.
    ASSERT_EQ(rec.Lines().size(), 4u);
    for (const sDrawRect& line : rec.Lines())
        EXPECT_EQ(line.mColor, 0xFFFF0000u);
    for (int f = 1; f <= 3; ++f)
        EXPECT_NE(rec.FindText(getFurnitureIniSection(f)), nullptr) << f;
    // the clip is back to the screen afterwards
    EXPECT_EQ(rec.Lines()[0].mClip.mX2, 1024);
}
