// The tutorial in a running level with its fixture data: where a step opens, what a click does,
// what each gate allows and what each hook shows and locks.

#include "level/level_scenario.h"

#include <cmath>
#include <functional>
#include <optional>

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/gfx/sprite.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/buildingspanel.h"
#include "level/shop.h"
#include "tables/furnituremanager.h"
#include "tables/servicesmanager.h"
#include "support/draw_recorder.h"

namespace {

using tTabs = std::array<int, HUD_TAB_LOCKS>;
using tTools = std::array<int, HUD_TOOL_LOCKS>;
using tGroups = std::array<int, 2>;

// Fixture for the tests below: it adds helpers that measure the circle sprite, compare the HUD
// locks, force a step onto the screen and pick buildings to point at. The tests work on the one
// tutorial that TheTutorial() returns, and on the global player profile. A test that changes tips,
// mode, flags or locks inside a loop therefore has to put them back before its next row, or that
// row starts from the wrong state.
class Tutorial : public LevelScenario {
protected:
    // Reads the circle's size from the sprite itself, so the expected positions follow the art and
    // not a number written here. The size is copied out before the sprite is released. A sprite
    // that does not load gives a size of 0 by 0, which is why the placement test asserts a width
    // above zero first.
    sPoint CircleSize()
    {
        CSprite* circle = grLoadSprite("data/interface/circle_glow.tga");
        const sPoint size = circle ? sPoint{circle->mWidth, circle->mHeight} : sPoint{};
        grReleaseSprite(circle);
        return size;
    }
    // Each call loads and releases the sprite again, so a test that needs the size often keeps it
    // in a local, as the placement test does with cw and ch.
    int CircleWidth() { return CircleSize().x; }
    int CircleHeight() { return CircleSize().y; }
    // The HUD's locks against those a row gives; a row without a set says nothing of it.
    void ExpectLocks(const std::optional<tTabs>& tabs, const std::optional<tTools>& tools,
                     const std::optional<tGroups>& groups)
    {
        // An empty optional skips its check, which is not the same as a set of zeros. In the
        // tables below, {} in a lock column means the locks are not looked at, while kNoTabs,
        // kNoTools and kNoGroups demand that each lock is open.
        if (tabs) {
            EXPECT_EQ(TabLocks(), *tabs);
        }
        if (tools) {
            EXPECT_EQ(ToolLocks(), *tools);
        }
        if (groups) {
            EXPECT_EQ(GroupLocks(), *groups);
        }
    }
    // The step on screen whatever came before, with its flag clear.
    bool Show(int step, const sPoint& point = {}, bool above = false, const sPoint& size = {})
    {
        // ShowStep refuses while another step is up and refuses a step whose flag is set, so both
        // obstacles are cleared first. Tips off, casual mode and a disabled tutorial still make it
        // fail, so callers assert the result.
        TheTutorial().HideStep();
        ForgetStep(step);
        return TheTutorial().ShowStep(step, point, above, size);
    }
    // A building of the level to point at.
    cBuilding* AnyBuilding() const
    {
        // The building list can hold null entries, so the first one that is not null is taken.
        // Null comes back when there is none.
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b)
                return b;
        return nullptr;
    }
    // The last building of the map that is not the one given.
    cBuilding* OtherBuilding(const cBuilding* building) const
    {
        // The loop keeps overwriting its result, so the last match wins, which puts it far from
        // the first entry that AnyBuilding picks. With a single building on the map the result is
        // null, so the tests assert it before use.
        cBuilding* other = nullptr;
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b && b != building)
                other = b;
        return other;
    }
};

// ---- Showing ----

TEST_F(Tutorial, ShowStepPlacesBesideOrAbovePoints)
{
    StartTutorial(3, 0);
    const int cw = CircleWidth();
    const int ch = CircleHeight();
    ASSERT_GT(cw, 0);
    constexpr float kPi = 3.14159265f;
    // The expected window is 300 by 200. Beside a point it is centred on the point's height: at
    // (512, 400) its top is 400 - 200 / 2 = 300 and its left edge lies 40 past the circle's rim.
    // Above a point it is centred across: at x 500 its left edge is 500 - 300 / 2 = 350. A size of
    // 100 puts the two arrows at 500 - 50 = 450 and 500 + 50 = 550.
    const struct {
        sPoint mPoint;
        bool mAbove;
        sPoint mSize;
        sRect mFrame;
        // Angles are in radians and turn with the side the window is on: pi with the window to the
        // right of the point, 0 with it to the left, and 4.712389, three quarters of a turn, with
        // it above. A default arrow, {}, is one that must not show.
        sTutorialArrow mArrow1;
        sTutorialArrow mArrow2;
    } cases[] = {
        // beside: right of a point up to the screen's middle, left of it past the middle
        {{512, 400}, false, {}, {512 + cw / 2 + 40, 300, 300, 200}, {true, 512 + cw / 2, 400, kPi}, {}},
        {{513, 400}, false, {}, {513 - cw / 2 - 300 - 40, 300, 300, 200}, {true, 513 - cw / 2, 400, 0.0f}, {}},
        // above, one arrow or two round the width
        {{500, 600}, true, {}, {350, 260, 300, 200}, {true, 500, 600 - ch / 2, 4.712389f}, {}},
        {{500, 600}, true, {100, 0}, {350, 260, 300, 200}, {true, 450, 600 - ch / 2, 4.712389f},
         {true, 550, 600 - ch / 2, 4.712389f}},
        // a window that would start above the screen starts at its top
        {{500, 100}, true, {}, {350, 0, 300, 200}, {true, 500, 100 - ch / 2, 4.712389f}, {}},
        {{600, 50}, false, {}, {600 - cw / 2 - 340, 0, 300, 200}, {true, 600 - cw / 2, 50, 0.0f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mPoint.x << "," << c.mPoint.y << " above " << c.mAbove);
        // The same step 60 serves each row, so the differences between rows come from the point,
        // the side and the size passed in and not from the step's section.
        ASSERT_TRUE(Show(60, c.mPoint, c.mAbove, c.mSize));
        EXPECT_EQ(TheTutorial().GetFrame(), c.mFrame);
        const sTutorialCircle& circle = TheTutorial().GetCircle(0);
        EXPECT_TRUE(circle.mShown);
        EXPECT_EQ(circle.mX, c.mPoint.x);
        EXPECT_EQ(circle.mY, c.mPoint.y);
        // A step given a point marks that point alone, so the second circle has to stay hidden
        // even in the row with two arrows.
        EXPECT_FALSE(TheTutorial().GetCircle(1).mShown);
        const sTutorialArrow* expected[] = {&c.mArrow1, &c.mArrow2};
        for (int k = 0; k < 2; ++k) {
            const sTutorialArrow& arrow = TheTutorial().GetArrow(k);
            EXPECT_EQ(arrow.mShown, expected[k]->mShown) << k;
            // A hidden arrow's position and angle mean nothing here, so they are not compared.
            if (!expected[k]->mShown)
                continue;
            EXPECT_EQ(arrow.mX, expected[k]->mX) << k;
            EXPECT_EQ(arrow.mY, expected[k]->mY) << k;
            // The angle is a computed float, so it is compared with a small tolerance, while the
            // pixel positions have to match exactly.
            EXPECT_NEAR(arrow.mAngle, expected[k]->mAngle, 1e-4) << k;
        }
        EXPECT_FALSE(TheTutorial().IsFaded());
        EXPECT_EQ(std::u16string(TheTutorial().mText.mText), u"Beside or above a point");
        // The texts hang on the window's corner and have to move with it. With the frame at (350,
        // 260) the step's text starts at (380, 340) and is 300 - 60 = 240 wide, leaving 30 on both
        // sides, and the tips text starts at (450, 400).
        EXPECT_EQ(TheTutorial().mText.mX, c.mFrame.x + 30);
        EXPECT_EQ(TheTutorial().mText.mY, c.mFrame.y + 80);
        EXPECT_EQ(TheTutorial().mText.mXs, 300 - 60);
        EXPECT_EQ(TheTutorial().mTipsText.mX, c.mFrame.x + 100);
        EXPECT_EQ(TheTutorial().mTipsText.mY, c.mFrame.y + 200 - 60);
    }
}

// At (0, 0) the section places the window, its circles, its arrows and its widgets; hiding
// removes the widgets.
TEST_F(Tutorial, ShowStepAtOriginTakesItsSection)
{
    StartTutorial(3, 0);
    // Show's default point is (0, 0), which tells ShowStep to take the places from the step's own
    // section. A real target at exactly that point can therefore not be expressed.
    ASSERT_TRUE(Show(0));
    EXPECT_EQ(TheTutorial().GetFrame(), (sRect{100, 120, 300, 200}));
    EXPECT_TRUE(TheTutorial().GetCircle(0).mShown);
    EXPECT_EQ(TheTutorial().GetCircle(0).mX, 500);
    EXPECT_TRUE(TheTutorial().GetCircle(1).mShown);
    EXPECT_EQ(TheTutorial().GetCircle(1).mX, 700);
    EXPECT_TRUE(TheTutorial().GetArrow(0).mShown);
    EXPECT_NEAR(TheTutorial().GetArrow(0).mAngle, 3.14159265f, 1e-4);
    EXPECT_FALSE(TheTutorial().GetArrow(1).mShown);
    // Beside the menu's escape item.
    EXPECT_EQ(TheTutorial().ChildCount(), 1 + 2);
    EXPECT_TRUE(ShownFlag(0));
    EXPECT_EQ(TheTutorial().GetStep(), 0);
    Step(1);
    TheTutorial().HideStep();
    // The count falls from 3 to 1: hiding removes the two widgets of the step and leaves the one
    // child that is there without a step.
    EXPECT_EQ(TheTutorial().ChildCount(), 1);
    EXPECT_EQ(TheTutorial().GetStep(), TUTORIAL_NO_STEP);
    // A step without a section shows an empty box at (0, 0).
    ASSERT_TRUE(Show(33));
    EXPECT_EQ(TheTutorial().GetFrame(), sRect{});
    EXPECT_EQ(TheTutorial().ChildCount(), 1);
}

// "fade" darkens the whole screen at once; without it the circles stay clear.
TEST_F(Tutorial, FadeDarkensWithoutHoles)
{
    StartTutorial(3, 0);
    for (const bool fade : {true, false}) {
        // Step 4 is the one with the fade in the fixture and step 0 the one without. Step 0 also
        // has two circles, at x 500 and x 700, which matters for the count of dark pieces below.
        ASSERT_TRUE(Show(fade ? 4 : 0));
        EXPECT_EQ(TheTutorial().IsFaded(), fade);
        // The recorder has to exist before Draw runs, since the fills are read back from it
        // afterwards.
        cDrawRecorder recorder;
        TheTutorial().Draw();
        // A veil is a fill in the darkening colour, and fills of other colours are skipped. With
        // the fade there is one over the full 1024 by 768 screen. Without it the dark area is made
        // of 5 rectangles laid around the two circles.
        int veils = 0;
        bool covered = false;
        for (const sDrawRect& fill : recorder.Fills()) {
            if (fill.mColor != 0xAA000000u)
                continue;
            ++veils;
            // Tests whether a veil lies over the pixel (500, 600), the middle of the first circle.
            // The right and bottom edges do not belong to a rectangle, so a veil that ends at x
            // 500 leaves the pixel clear while one that starts there covers it.
            covered |= fill.mX1 <= 500 && 500 < fill.mX2 && fill.mY1 <= 600 && 600 < fill.mY2;
            if (fade) {
                EXPECT_EQ((std::array<int, 4>{fill.mX1, fill.mY1, fill.mX2, fill.mY2}),
                          (std::array<int, 4>{0, 0, 1024, 768}));
            }
        }
        EXPECT_EQ(veils, fade ? 1 : 5) << fade;
        EXPECT_EQ(covered, fade) << "the circle's centre";
    }
}

// Each refusal alone shows nothing and sets no flag; the tutorial is made whole again after each.
TEST_F(Tutorial, ShowStepRefusals)
{
    StartTutorial(3, 0);
    // Each row breaks one condition in mSetup and mends it in mUndo. Disable has no way back in
    // this test, so its undo is empty and its row has to stay last.
    const struct {
        const char* mWhat;
        std::function<void()> mSetup;
        std::function<void()> mUndo;
    } cases[] = {
        {"tips off", [] { gb_CurPlayerProfile.SetTipsOn(false); }, [] { gb_CurPlayerProfile.SetTipsOn(true); }},
        {"casual", [] { gb_CurPlayerProfile.SetMode(GAME_MODE_CASUAL); },
         [] { gb_CurPlayerProfile.SetMode(GAME_MODE_ARCADE); }},
        {"already shown", [] { gb_CurPlayerProfile.SetTip(60, true); }, [] { gb_CurPlayerProfile.SetTip(60, false); }},
        {"another step shown", [&] { ASSERT_TRUE(Show(61)); }, [&] { TheTutorial().HideStep(); }},
        {"no box sprite",
         [&] {
             // The capture has to be in place before the load, because the message about the
             // absent sprite is raised while the fixture is being read.
             cBoxCapture boxes;
             TheTutorial().LoadResources(3, 0, mGame, mGame->mInterface, mGame->mShop,
                                      tutorialFixture("no_box.ini").c_str());
             EXPECT_TRUE(boxes.HasText("Sprite \"\" in \"" + tutorialFixture("no_box.ini") + "\" not found!"));
         },
         [&] {
             TheTutorial().LoadResources(3, 0, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
         }},
        {"disabled", [&] { TheTutorial().Disable(); }, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        c.mSetup();
        // The state is noted after the setup, since a setup may itself leave step 61 on screen or
        // flag 60 set. A refusal has to leave both as they were, which is not the same as no step
        // and a clear flag.
        const int before = Shown();
        const bool flag = ShownFlag(60);
        EXPECT_FALSE(TheTutorial().ShowStep(60, {500, 400}));
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(ShownFlag(60), flag);
        c.mUndo();
        // The name is turned into a std::string so that the text is compared and not two pointers.
        // The disabled row is left out because a disabled tutorial shows nothing any more.
        if (std::string(c.mWhat) != "disabled") {
            EXPECT_TRUE(Show(60, {500, 400})) << "whole again";
            TheTutorial().HideStep();
        }
    }
}

// ---- Clicks ----

TEST_F(Tutorial, ClickTable)
{
    StartTutorial(3, 0);
    // mNext is the step on screen after one click, with 81 for none. A row whose mNext equals its
    // mStep is a step that a plain click does not move, such as 42, which waits for something
    // else. mConsumed is what the click handler returns, and it does not follow from mNext: 4 and
    // 15 both go on, but only the click on 4 is taken.
    const struct {
        int mStep;
        int mNext;
        bool mConsumed;
    } rows[] = {
        {4, 5, true},      {5, 81, true},     {6, 71, true},     {15, 16, false},   {16, 17, false},
        {20, 21, false},   {21, 81, false},   {22, 23, false},   {23, 73, true},    {25, 26, false},
        {26, 27, true},    {28, 81, false},   {29, 81, false},   {30, 31, true},    {33, 81, true},
        {37, 81, true},    {38, 81, true},    {39, 40, false},   {42, 42, false},   {43, 44, false},
        {46, 81, true},    {47, 81, true},    {48, 81, false},   {50, 51, true},    {52, 53, true},
        {53, 54, true},    {54, 55, true},    {56, 57, true},    {57, 58, true},    {58, 81, true},
        {59, 59, false},   {63, 64, true},    {64, 81, true},    {65, 81, true},    {66, 67, false},
        {69, 12, true},    {70, 0, true},     {71, 7, true},     {72, 81, true},    {73, 24, true},
        {74, 18, true},    {75, 81, true},    {76, 81, true},    {77, 81, true},    {78, 81, true},
        {79, 81, true},    {1, 1, false},     {36, 36, false},   {80, 80, false},
        // The first rent and the water's money come with the map running.
        {19, 81, false},   {27, 81, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "step " << row.mStep);
        // The next step's flag may be set by an earlier row, and ShowStep would then refuse to
        // follow on. There is no flag 81: asking for it raises a report and falls back to flag 0,
        // so 0 is cleared directly when no step follows.
        ForgetStep(row.mNext == 81 ? 0 : row.mNext);
        ASSERT_TRUE(Show(row.mStep));
        EXPECT_EQ(ClickAnywhere(), row.mConsumed);
        EXPECT_EQ(Shown(), row.mNext);
        // Step 48 starts the delay: it runs out before the next row.
        RunUntil([&] { return !TheTutorial().IsDelayRunning(); }, 400);
    }
    TheTutorial().HideStep();
}

// What the click rows leave behind besides the next step.
TEST_F(Tutorial, ClickRowEffects)
{
    StartTutorial(3, 0);
    cBuilding* target = AnyBuilding();
    ASSERT_NE(target, nullptr);
    // Each check looks at what a click on that step changes besides the step itself, starting from
    // a HUD that is fully locked.
    const struct {
        int mStep;
        std::function<void()> mCheck;
    } rows[] = {
        {20, [] { EXPECT_TRUE(gb_HoldPanelIcons); }},
        {21, [] { EXPECT_FALSE(gb_HoldPanelIcons); }},
        {23, [&] { EXPECT_EQ(GroupLocks(), (tGroups{0, 1})); }},
        {26, [&] { EXPECT_EQ(GroupLocks(), (tGroups{1, 0})); }},
        {30,
         [&] {
             // The tab locks run tools, houses, buildings. The click on 30 leaves the tools tab
             // alone open, and it also switches the panel to that tab, so the player is not left
             // on a tab that has just been locked.
             EXPECT_EQ(TabLocks(), (tTabs{0, 1, 1}));
             EXPECT_EQ(mGame->mInterface->BuildingsPanel()->mTab, TAB_TOOLS);
         }},
        {47, [&] { EXPECT_FALSE(AnyLock()); }},
        {64, [&] { EXPECT_FALSE(AnyLock()); }},
        {63, [&] { EXPECT_EQ(TheTutorial().GetTarget(), nullptr); }},
        {77, [&] { EXPECT_EQ(TheTutorial().GetTarget(), nullptr); }},
        {48,
         [&] {
             EXPECT_EQ(TheTutorial().GetTarget(), nullptr);
             // Step 48 does not lead straight to its follower. It starts the delay and marks 77 as
             // pending, and it also ends the tutorial level state.
             EXPECT_TRUE(TheTutorial().IsDelayRunning());
             EXPECT_TRUE(TheTutorial().IsPending(TUTORIAL_PENDING_77));
             EXPECT_FALSE(mGame->mIsTutorialLevel);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "step " << row.mStep);
        // Locks are set by hand before each row, so a lock that reads 0 afterwards was opened by
        // the click and not left open by the row before.
        for (auto& lock : mGame->mInterface->mTabLocks)
            lock = 1;
        for (auto& lock : mGame->mInterface->mToolLocks)
            lock = 1;
        for (auto& lock : mGame->mInterface->mResourceLocks)
            lock = 1;
        // The flag starts at the opposite of what the row expects: set for step 21, whose click
        // has to clear it, and clear for step 20, whose click has to set it.
        gb_HoldPanelIcons = row.mStep == 21;
        mGame->mIsTutorialLevel = true;
        ForgetAllSteps();
        ASSERT_TRUE(Show(row.mStep));
        TheTutorial().SetTarget(row.mStep == 48 ? nullptr : target, {10, 10});
        ClickAnywhere();
        row.mCheck();
    }
    // The last row leaves its state behind, and gb_HoldPanelIcons is a global that outlives the
    // test, so both the step and the flag are reset here.
    TheTutorial().HideStep();
    gb_HoldPanelIcons = false;
}

// Step 51 points the shop lesson at the first item the player owns none of, and makes sure the
// player can pay for it twice.
TEST_F(Tutorial, ShopLessonPointsAtTheFirstItemNotOwned)
{
    StartTutorial(2, 2);
    cBuilding* plot = nullptr;
    // Looks for an empty plot whose ground suits building type 1. The loop does not stop at the
    // first match, so the last one on the map is used.
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b && b->mType == BUILDING_NONE && b->mGroundType == getBuildingGroundType(1))
            plot = b;
    ASSERT_NE(plot, nullptr);
    // The plot is made visible and given to the player before the building on it is finished, so
    // the shop has a building of the player's to furnish.
    plot->mIsHidden = 0;
    plot->SetOwner(mGame->mPlayer);
    FinishBuilding(plot, 1);
    // The shop may already list the building, and it is added by hand only when the list is empty,
    // so that it does not appear twice.
    if (mGame->mShop->mBuildings.empty())
        mGame->mShop->AddBuilding(plot);
    // With no money at all, whatever the player has later was given by the lesson, which makes the
    // amount easy to check.
    mGame->mPlayer->SetMoney(0);
    mGame->OpenShop();
    ASSERT_TRUE(mGame->mShop->mIsOpen);
    sTutorialShopButton first;
    // The shop itself is asked for the button first, and the tutorial's own record is compared
    // with that answer later. The three values are filled in through references.
    mGame->mShop->GetFirstButtonInfo(first.mPoint, first.mService, first.mFurniture);
    ASSERT_TRUE(first.mService != 0 || first.mFurniture != 0) << "the page has an item not owned";
    // The price on the page shown, for its building type.
    const UIShop& shop = *mGame->mShop;
    ASSERT_LT(size_t(shop.mInteriorIndex), shop.mBuildings.size());
    const int type = shop.mBuildings[size_t(shop.mInteriorIndex)]->mType;
    // An item is either a service or a piece of furniture. A service number other than zero
    // decides for the service price, otherwise the furniture price is read, each for the type of
    // the building on the open page.
    const int price =
        first.mService != 0 ? getServiceCost(type, first.mService) : getFurnitureParam(type, first.mFurniture);
    ASSERT_GT(price, 0);
    ForgetAllSteps();
    TheTutorial().HideStep();
    ASSERT_TRUE(TheTutorial().ShowStep(51));
    EXPECT_TRUE(ClickAnywhere());
    EXPECT_EQ(Shown(), 52);
    const sTutorialShopButton& button = TheTutorial().GetShopButton();
    EXPECT_EQ(button.mPoint, first.mPoint);
    EXPECT_EQ(button.mService, first.mService);
    EXPECT_EQ(button.mFurniture, first.mFurniture);
    // The purse is filled up to twice the price: from 0, with an item that costs 150, the player
    // ends with 300.
    EXPECT_EQ(Money(), 2 * price);
    EXPECT_EQ(TheTutorial().GetArrow(0).mX, first.mPoint.x) << "step 52 above the button";
    // Only that item may be picked at step 55; the clicks lead there round the button.
    EXPECT_TRUE(ClickAnywhere());
    // Steps 53 and 54 put their circles 30 to the left and 30 to the right of the button's point.
    // They are reached by clicks, so the remembered button has to survive from step 52 to step 55.
    EXPECT_EQ(TheTutorial().GetCircle(0).mX, first.mPoint.x - 30);
    EXPECT_TRUE(ClickAnywhere());
    EXPECT_EQ(TheTutorial().GetCircle(0).mX, first.mPoint.x + 30);
    EXPECT_TRUE(ClickAnywhere());
    EXPECT_EQ(Shown(), 55);
    EXPECT_TRUE(TheTutorial().IsActionAllowed(first.mService, first.mFurniture));
    // The number next to the item asked for has to be refused, which shows that step 55 compares
    // the exact furniture and not just its kind.
    EXPECT_FALSE(TheTutorial().IsActionAllowed(first.mService, first.mFurniture + 1));
    // Enough money already: nothing more is given.
    ForgetAllSteps();
    TheTutorial().HideStep();
    // Exactly twice the price is the edge: it counts as enough, so the second run leaves the money
    // untouched and does not add to it.
    mGame->mPlayer->SetMoney(2 * price);
    ASSERT_TRUE(TheTutorial().ShowStep(51));
    ClickAnywhere();
    EXPECT_EQ(Money(), 2 * price);
    TheTutorial().HideStep();
}

// While the delay runs, clicks are held back whatever the key and wherever they fall, so the
// player cannot skip a step that is about to appear.
TEST_F(Tutorial, DelaySwallowsEveryClick)
{
    StartTutorial(3, 0);
    ASSERT_TRUE(Show(4));
    // A null target is enough to start the delay. In level 3 mission 0 no step follows when it
    // runs out, so step 4 stays on screen and can be clicked afterwards.
    TheTutorial().ScheduleTarget(nullptr, {});
    for (int key : {UI_KEY_LBUTTON, 2, int('A')})
        EXPECT_TRUE(TheTutorial().OnClick({1000, 10}, key));
    EXPECT_TRUE(ClickBox());
    EXPECT_FALSE(TheTutorial().IsNoMoreTips()) << "the box waits too";
    EXPECT_EQ(Shown(), 4);
    // With tips off the delay still holds the clicks back but takes none.
    gb_CurPlayerProfile.SetTipsOn(false);
    // The return value and the effect part ways here: the click is reported as not taken, so the
    // game may use it, yet the step does not move on.
    EXPECT_FALSE(ClickAnywhere());
    EXPECT_EQ(Shown(), 4);
    gb_CurPlayerProfile.SetTipsOn(true);
    Step(2);
    EXPECT_FALSE(TheTutorial().IsDelayRunning());
    EXPECT_TRUE(ClickAnywhere());
    EXPECT_EQ(Shown(), 5);
    TheTutorial().HideStep();
}

// The box toggles; ticked, the click that hides the step turns the tips off and frees the HUD.
TEST_F(Tutorial, NoMoreTipsBox)
{
    StartTutorial(3, 0);
    ASSERT_TRUE(Show(4));
    const sPoint box = TheTutorial().GetBoxCentre();
    // The box reacts inside a square round its centre: an offset of 29 on both axes is a hit,
    // while 31 on one axis further down is a miss.
    EXPECT_TRUE(TheTutorial().OnClick({box.x + 29, box.y - 29}, UI_KEY_LBUTTON));
    EXPECT_TRUE(TheTutorial().IsNoMoreTips());
    EXPECT_EQ(Shown(), 4);
    EXPECT_TRUE(ClickBox());
    EXPECT_FALSE(TheTutorial().IsNoMoreTips());
    // Outside the square it is a click on the step: 4 goes on to 5.
    EXPECT_TRUE(TheTutorial().OnClick({box.x + 31, box.y}, UI_KEY_LBUTTON));
    EXPECT_EQ(Shown(), 5);
    EXPECT_TRUE(gb_CurPlayerProfile.IsTipsOn());

    ASSERT_TRUE(Show(4));
    // Everything the tutorial can hold on to is set here: a target, the three groups of locks, the
    // held icons and the tutorial level state. The checks at the end then show that turning the
    // tips off lets go of each one.
    TheTutorial().SetTarget(AnyBuilding(), {10, 10});
    for (auto& lock : mGame->mInterface->mTabLocks)
        lock = 1;
    for (auto& lock : mGame->mInterface->mToolLocks)
        lock = 1;
    for (auto& lock : mGame->mInterface->mResourceLocks)
        lock = 1;
    gb_HoldPanelIcons = true;
    mGame->mIsTutorialLevel = true;
    // Ticking the box changes nothing yet. The tips go off with the following click, the one that
    // hides the step, so a player can still untick it before that.
    EXPECT_TRUE(ClickBox());
    EXPECT_TRUE(ClickAnywhere());
    EXPECT_EQ(Shown(), TUTORIAL_NO_STEP) << "with tips off step 5 does not follow";
    EXPECT_FALSE(gb_CurPlayerProfile.IsTipsOn());
    EXPECT_FALSE(AnyLock());
    EXPECT_FALSE(gb_HoldPanelIcons);
    EXPECT_FALSE(mGame->mIsTutorialLevel);
    EXPECT_EQ(TheTutorial().GetTarget(), nullptr);
}

// ---- Gates ----

TEST_F(Tutorial, GateTable)
{
    // A gate's answer for a level, mission, step (81: none), whether tips are on, shown-once
    // flags set beforehand.
    const struct {
        // mAllowed is true when the gate lets the player through. Gates that answer the other way
        // round, such as IsNoLeave or IsShopStep, are negated in their lambdas so that the column
        // reads the same for each row.
        const char* mGate;
        int mLevel, mMission, mStep;
        bool mOn;
        std::vector<int> mFlags;
        std::function<bool(cTutorial&)> mAsk;
        bool mAllowed;
    } cases[] = {
        {"action 12 furniture 7", 0, 2, 12, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 7); }, true},
        {"action 12 furniture 8", 0, 2, 12, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 8); }, false},
        {"action 12 service", 0, 2, 12, true, {}, [](cTutorial& t) { return t.IsActionAllowed(3, 7); }, false},
        {"action 17 furniture 11", 0, 2, 17, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 11); }, true},
        {"action 17 furniture 1", 0, 2, 17, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 1); }, true},
        {"action 17 furniture 7", 0, 2, 17, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 7); }, false},
        {"action 14", 0, 2, 14, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 7); }, false},
        {"action 52", 2, 2, 52, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 7); }, false},
        {"action 55 other item", 2, 2, 55, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 7); }, false},
        {"action 55 its item", 2, 2, 55, true, {}, [](cTutorial& t) { return t.IsActionAllowed(0, 0); }, true},
        {"action none", 0, 2, 81, true, {}, [](cTutorial& t) { return t.IsActionAllowed(3, 8); }, true},
        {"cancel drag 13", 0, 2, 13, true, {}, [](cTutorial& t) { return t.CanCancelDrag(); }, false},
        {"cancel drag 15", 0, 2, 15, true, {}, [](cTutorial& t) { return t.CanCancelDrag(); }, true},
        {"exit 18 not yet", 0, 2, 81, true, {}, [](cTutorial& t) { return t.CanExitPopUp(); }, false},
        {"exit 18 seen", 0, 2, 81, true, {18}, [](cTutorial& t) { return t.CanExitPopUp(); }, true},
        {"exit while a step", 0, 2, 69, true, {18}, [](cTutorial& t) { return t.CanExitPopUp(); }, false},
        {"exit off", 0, 2, 81, false, {}, [](cTutorial& t) { return t.CanExitPopUp(); }, true},
        {"exit other mission", 0, 1, 81, true, {}, [](cTutorial& t) { return t.CanExitPopUp(); }, true},
        {"shop step 49", 2, 2, 49, true, {}, [](cTutorial& t) { return !t.IsShopStep(); }, false},
        {"shop step 58", 2, 2, 58, true, {}, [](cTutorial& t) { return !t.IsShopStep(); }, false},
        {"shop step 59", 2, 2, 59, true, {}, [](cTutorial& t) { return !t.IsShopStep(); }, true},
        {"build step 3", 0, 0, 3, true, {}, [](cTutorial& t) { return t.CanBuild(); }, true},
        {"build step 10", 0, 0, 10, true, {}, [](cTutorial& t) { return t.CanBuild(); }, true},
        {"build step 4", 0, 0, 4, true, {}, [](cTutorial& t) { return t.CanBuild(); }, false},
        {"build none", 0, 0, 81, true, {}, [](cTutorial& t) { return t.CanBuild(); }, true},
        {"demolish level 0", 0, 1, 81, true, {}, [](cTutorial& t) { return t.CanDemolish(); }, false},
        {"demolish level 0 off", 0, 1, 81, false, {}, [](cTutorial& t) { return t.CanDemolish(); }, true},
        {"demolish level 1", 1, 0, 81, true, {}, [](cTutorial& t) { return t.CanDemolish(); }, true},
        {"demolish step 32", 1, 0, 32, true, {}, [](cTutorial& t) { return t.CanDemolish(); }, true},
        {"demolish step 31", 1, 0, 31, true, {}, [](cTutorial& t) { return t.CanDemolish(); }, false},
        {"demolish delay", 1, 0, 81, true, {},
         [](cTutorial& t) {
             // The delay is started inside the question because it has to be running at the moment
             // the gate is asked. No step is on screen in this row, so the refusal comes from the
             // delay.
             t.ScheduleTarget(nullptr, {});
             return t.CanDemolish();
         },
         false},
        {"button step 11", 0, 2, 11, true, {}, [](cTutorial& t) { return t.CanUseBuildingButton(); }, true},
        {"button step 77", 2, 1, 77, true, {}, [](cTutorial& t) { return t.CanUseBuildingButton(); }, true},
        {"button step 12", 0, 2, 12, true, {}, [](cTutorial& t) { return t.CanUseBuildingButton(); }, false},
        {"button none", 0, 2, 81, true, {}, [](cTutorial& t) { return t.CanUseBuildingButton(); }, true},
        {"type 1 first", 0, 0, 81, true, {}, [](cTutorial& t) { return t.CanUseBuildingType(1); }, false},
        {"type 10 first", 0, 0, 81, true, {}, [](cTutorial& t) { return t.CanUseBuildingType(10); }, true},
        {"type 1 after 0", 0, 0, 81, true, {0}, [](cTutorial& t) { return t.CanUseBuildingType(1); }, true},
        {"type 1 off", 0, 0, 81, false, {}, [](cTutorial& t) { return t.CanUseBuildingType(1); }, true},
        {"type 1 mission 1", 0, 1, 81, true, {}, [](cTutorial& t) { return t.CanUseBuildingType(1); }, true},
        {"tip early", 1, 0, 81, true, {}, [](cTutorial& t) { return t.AllowBuildingTip(nullptr); }, false},
        {"tip off", 1, 0, 81, false, {}, [](cTutorial& t) { return t.AllowBuildingTip(nullptr); }, true},
        {"tip 2-1 before 42", 2, 1, 81, true, {}, [](cTutorial& t) { return t.AllowBuildingTip(nullptr); }, false},
        {"tip 2-1 after 42", 2, 1, 81, true, {42}, [](cTutorial& t) { return t.AllowBuildingTip(nullptr); }, true},
        {"tip later", 2, 2, 81, true, {}, [](cTutorial& t) { return t.AllowBuildingTip(nullptr); }, true},
        {"ask resource early", 4, 2, 81, true, {}, [](cTutorial& t) { return !t.IsAskResourceBlocked(); }, false},
        {"ask resource after 68", 4, 2, 81, true, {68}, [](cTutorial& t) { return !t.IsAskResourceBlocked(); },
         true},
        {"ask resource level 5", 5, 0, 81, true, {}, [](cTutorial& t) { return !t.IsAskResourceBlocked(); }, true},
        {"ask upgrade before 38", 2, 0, 81, true, {}, [](cTutorial& t) { return !t.IsAskUpgradeBlocked(); }, false},
        {"ask upgrade 2-0 after 38", 2, 0, 81, true, {38}, [](cTutorial& t) { return !t.IsAskUpgradeBlocked(); },
         true},
        {"ask upgrade 2-1 before 42", 2, 1, 81, true, {38}, [](cTutorial& t) { return !t.IsAskUpgradeBlocked(); },
         false},
        {"ask upgrade 2-1 after 42", 2, 1, 81, true, {38, 42},
         [](cTutorial& t) { return !t.IsAskUpgradeBlocked(); }, true},
        {"ask upgrade off", 2, 0, 81, false, {}, [](cTutorial& t) { return !t.IsAskUpgradeBlocked(); }, true},
        {"leave early", 2, 0, 81, true, {}, [](cTutorial& t) { return !t.IsNoLeave(); }, false},
        {"leave 2-1", 2, 1, 81, true, {}, [](cTutorial& t) { return !t.IsNoLeave(); }, true},
    };
    StartTutorial(3, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mGate);
        TheTutorial().HideStep();
        // The tutorial alone is told of another level and mission, while the game under it stays
        // level 3 mission 0. That makes a row cheap, and it works as long as a gate goes by the
        // numbers given here and not by the map.
        TheTutorial().LoadResources(c.mLevel, c.mMission, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
        ForgetAllSteps();
        // The flags were just cleared, so ShowStep can be called directly. This has to come before
        // the row's flags and its tips setting, since tips off would make the step refuse to show.
        if (c.mStep != TUTORIAL_NO_STEP) {
            ASSERT_TRUE(TheTutorial().ShowStep(c.mStep));
        }
        for (int flag : c.mFlags)
            gb_CurPlayerProfile.SetTip(flag, true);
        // Tips are switched after the step is up and switched back on straight after the answer,
        // because the next row needs them on to show its own step.
        gb_CurPlayerProfile.SetTipsOn(c.mOn);
        EXPECT_EQ(c.mAsk(TheTutorial()), c.mAllowed);
        gb_CurPlayerProfile.SetTipsOn(true);
        Step(1);
    }
    TheTutorial().HideStep();
}

// Only the building the upgrade steps point at takes orders while they show.
TEST_F(Tutorial, UpgradeStepsKeepToTheTarget)
{
    StartTutorial(2, 0);
    cBuilding* target = AnyBuilding();
    cBuilding* other = OtherBuilding(target);
    ASSERT_NE(other, nullptr);
    // Step 42 is in the list as the counterexample: it has a target too, but leaves the other
    // buildings free to use. The other six steps turn them away.
    for (int step : {38, 40, 41, 66, 67, 68, 42}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Show(step));
        TheTutorial().SetTarget(target, {10, 10});
        EXPECT_TRUE(TheTutorial().CanUseBuildingAt(target));
        EXPECT_EQ(TheTutorial().CanUseBuildingAt(other), step == 42);
    }
    TheTutorial().HideStep();
    // The rule ends with the step, so the other building takes orders again once no step shows.
    EXPECT_TRUE(TheTutorial().CanUseBuildingAt(other));
}

TEST_F(Tutorial, UpgradeLevelMax)
{
    // No level is started, because the limit depends on the profile and on the level and mission
    // passed in.
    NewPlayer(u"Tester", true);
    // The limit is 10, 11 and 12 through the three missions of level 2. Tips off or casual mode
    // lifts it to 12 even there, as does level 1.
    const struct {
        int mLevel, mMission;
        bool mTips;
        int mMode;
        int mMax;
    } cases[] = {
        {2, 0, true, GAME_MODE_ARCADE, 10}, {2, 1, true, GAME_MODE_ARCADE, 11}, {2, 2, true, GAME_MODE_ARCADE, 12},
        {1, 0, true, GAME_MODE_ARCADE, 12}, {2, 0, false, GAME_MODE_ARCADE, 12}, {2, 1, true, GAME_MODE_CASUAL, 12},
    };
    for (const auto& c : cases) {
        gb_CurPlayerProfile.SetTipsOn(c.mTips);
        gb_CurPlayerProfile.SetMode(c.mMode);
        EXPECT_EQ(getTutorialUpgradeLevelMax(c.mLevel, c.mMission), c.mMax) << c.mLevel << "-" << c.mMission;
    }
}

TEST_F(Tutorial, ShownFlagPastTheLastStepUsesFlagZero)
{
    StartTutorial(3, 0);
    {
        // The capture sits in a block of its own so that its count of 2, one report for the read
        // and one for the write, stays apart from the single report of the later read.
        cReportCapture reports;
        EXPECT_FALSE(TheTutorial().GetShownFlag(81));
        TheTutorial().SetShownFlag(81);
        EXPECT_EQ(reports.Count("!\"ARRAY OUT OF BOUNDS!\""), 2u);
    }
    EXPECT_TRUE(ShownFlag(0));
    // Flag 80 is the neighbour just below 81, and it stays clear: the write past the end landed on
    // flag 0.
    EXPECT_FALSE(ShownFlag(80));
    cReportCapture reports;
    EXPECT_TRUE(TheTutorial().GetShownFlag(81));
    EXPECT_EQ(reports.Count("!\"ARRAY OUT OF BOUNDS!\""), 1u);
}

// ---- Hooks ----

TEST_F(Tutorial, HookTable)
{
    StartTutorial(3, 0);
    cBuilding* target = AnyBuilding();
    cBuilding* other = OtherBuilding(target);
    ASSERT_NE(other, nullptr);
    static cBuilding garage;
    garage.mType = 11;
    // The building is static so that the pointer handed to the hook stays valid after the test
    // returns.
    static cBuilding shop;
    shop.mType = 9;
    // Targets without goals, with a house's upgrade goal met, and with it open.
    cMapTargets noGoals;
    noGoals.Clear();
    cMapTargets houseMet = noGoals;
    houseMet.SetUpgradeGoal(1, 1, 2);
    // The copy is taken before the upgrade is reported to houseMet. Swapping these two lines would
    // leave both targets with the goal met, and the row with an open goal would have nothing to
    // test.
    cMapTargets houseOpen = houseMet;
    houseMet.OnUpgrade(1, 2, true);
    // Sets of zeros for rows that demand open locks, as opposed to {}, which skips the check.
    const tTabs kNoTabs{0, 0, 0};
    const tTools kNoTools{0, 0, 0, 0, 0, 0, 0};
    const tGroups kNoGroups{0, 0};
    using tCall = std::function<void(cTutorial&)>;
    // The tutorial of the level and mission shows the step (81: none) with the flags set, the HUD
    // fully locked when locked is set; the hook runs; then the step shown and the locks given.
    struct sRow {
        const char* mHook;
        int mLevel, mMission, mStep;
        std::vector<int> mFlags;
        tCall mCall;
        int mShown;
        std::optional<tTabs> mTabs = {};
        std::optional<tTools> mTools = {};
        std::optional<tGroups> mGroups = {};
        // With mLocked set, a row that expects zeros shows that the hook opened the locks. Without
        // it the HUD starts open, and a row that expects ones shows that the hook closed them.
        bool mLocked = false;
    };
    // Read "drag power at 2" as level 0 mission 0 with step 2 up and the HUD locked: dragging
    // building 17 is allowed, step 3 shows and the tabs are open, while the two {} columns leave
    // tools and groups unchecked. A row that ends on the step it began with, like "drag house at
    // 2", is a hook call that must be ignored.
    const sRow rows[] = {
        {"buildings tab at 1", 0, 0, 1, {}, [](cTutorial& t) { t.OnBuildingsTabOpened(); }, 2, tTabs{1, 1, 1}},
        {"buildings tab at 4", 0, 0, 4, {}, [](cTutorial& t) { t.OnBuildingsTabOpened(); }, 4, kNoTabs},
        {"houses tab at 8", 0, 1, 8, {}, [](cTutorial& t) { t.OnHousesTabOpened(); }, 9, tTabs{1, 1, 1}},
        {"services tab at 34", 1, 0, 34, {}, [](cTutorial& t) { t.OnServicesTabOpened(); }, 35},
        {"services tab at 39", 2, 0, 39, {}, [](cTutorial& t) { t.OnServicesTabOpened(); }, 40},
        {"services tab at 43", 2, 1, 43, {}, [](cTutorial& t) { t.OnServicesTabOpened(); }, 44},
        {"services tab at 66", 4, 2, 66, {}, [](cTutorial& t) { t.OnServicesTabOpened(); }, 67},
        {"services tab at 35", 1, 0, 35, {}, [](cTutorial& t) { t.OnServicesTabOpened(); }, 35},
        {"third plot", 1, 0, 81, {}, [](cTutorial& t) { t.OnBuildingBought(3); }, 30},
        {"second plot", 1, 0, 81, {}, [](cTutorial& t) { t.OnBuildingBought(2); }, 81},
        {"bought at 0", 0, 0, 0, {}, [](cTutorial& t) { t.OnBuildingBought(1); }, 1, tTabs{1, 1, 0}},
        {"bought at 71", 0, 1, 71, {}, [](cTutorial& t) { t.OnBuildingBought(1); }, 7},
        {"bought at 7", 0, 1, 7, {}, [](cTutorial& t) { t.OnBuildingBought(2); }, 8, tTabs{1, 0, 1}},
        {"drag power at 2", 0, 0, 2, {}, [](cTutorial& t) { EXPECT_TRUE(t.OnBuildingDrag(17)); }, 3, kNoTabs,
         {}, {}, true},
        {"drag house at 2", 0, 0, 2, {}, [](cTutorial& t) { EXPECT_FALSE(t.OnBuildingDrag(1)); }, 2},
        {"drag house at 9", 0, 1, 9, {}, [](cTutorial& t) { EXPECT_TRUE(t.OnBuildingDrag(1)); }, 10},
        {"drag power at 9", 0, 1, 9, {}, [](cTutorial& t) { EXPECT_FALSE(t.OnBuildingDrag(17)); }, 9},
        {"drag without step", 0, 1, 81, {}, [](cTutorial& t) { EXPECT_TRUE(t.OnBuildingDrag(5)); }, 81},
        {"first built 0-0", 0, 0, 81, {}, [](cTutorial& t) { t.OnBuildingsBuilt(1); }, 4},
        {"second built 0-0", 0, 0, 81, {}, [](cTutorial& t) { t.OnBuildingsBuilt(2); }, 81},
        {"first built 0-1", 0, 1, 81, {}, [](cTutorial& t) { t.OnBuildingsBuilt(1); }, 81, kNoTabs, {}, kNoGroups,
         true},
        {"car 0-2 none built", 0, 2, 81, {}, [](cTutorial& t) { t.OnClientCarArrive(0); }, 19},
        {"car 0-2 one built", 0, 2, 81, {}, [](cTutorial& t) { t.OnClientCarArrive(1); }, 81},
        {"rent at 18", 0, 2, 18, {}, [](cTutorial& t) { t.OnClientRent(0); }, 81},
        {"rent at 18 one built", 0, 2, 18, {}, [](cTutorial& t) { t.OnClientRent(1); }, 29},
        {"rent 0-1", 0, 1, 81, {}, [](cTutorial& t) { t.OnClientRent(1); }, 81},
        {"hearts full 0-2", 0, 2, 81, {}, [](cTutorial& t) { t.OnHeartsBarFull(); }, 74},
        {"hearts full 0-1", 0, 1, 81, {}, [](cTutorial& t) { t.OnHeartsBarFull(); }, 81},
        {"placed at 13", 0, 2, 13, {}, [](cTutorial& t) { t.OnItemPlaced(); }, 15},
        {"placed at 14", 0, 2, 14, {}, [](cTutorial& t) { t.OnItemPlaced(); }, 15},
        {"placed at 80", 1, 0, 80, {}, [](cTutorial& t) { t.OnItemPlaced(); }, 81},
        {"placed at 12", 0, 2, 12, {}, [](cTutorial& t) { t.OnItemPlaced(); }, 12},
        {"preview after 75", 0, 2, 81, {75}, [](cTutorial& t) { EXPECT_TRUE(t.OnFurniturePreview({300, 300})); },
         80},
        {"preview before 75", 0, 2, 81, {}, [](cTutorial& t) { EXPECT_FALSE(t.OnFurniturePreview({300, 300})); },
         81},
        {"preview 0-1", 0, 1, 81, {75}, [](cTutorial& t) { EXPECT_FALSE(t.OnFurniturePreview({300, 300})); }, 81},
        {"picked 7 at 12", 0, 2, 12, {}, [](cTutorial& t) { t.OnShopItemPicked(7); }, 13},
        {"picked 8 at 12", 0, 2, 12, {}, [](cTutorial& t) { t.OnShopItemPicked(8); }, 12},
        {"picked at 17", 0, 2, 17, {}, [](cTutorial& t) { t.OnShopItemPicked(3); }, 81},
        {"picked nothing at 17", 0, 2, 17, {}, [](cTutorial& t) { t.OnShopItemPicked(0); }, 17},
        {"picked at 55", 2, 2, 55, {}, [](cTutorial& t) { t.OnShopItemPicked(0); }, 56},
        {"shop 2-2", 2, 2, 4, {}, [](cTutorial& t) { t.OnShopOpened(); }, 50},
        {"shop after 50", 2, 2, 4, {50}, [](cTutorial& t) { t.OnShopOpened(); }, 4},
        {"pop-up none built", 0, 2, 81, {}, [](cTutorial& t) { t.OnInterfaceButton(0); }, 69},
        {"pop-up one built", 0, 2, 81, {}, [](cTutorial& t) { t.OnInterfaceButton(1); }, 75},
        {"pop-up 0-1", 0, 1, 81, {}, [](cTutorial& t) { t.OnInterfaceButton(0); }, 81},
        {"time bar", 3, 0, 81, {}, [](cTutorial& t) { t.OnTimeBar(); }, 37},
        {"time bar after 37", 3, 0, 81, {37}, [](cTutorial& t) { t.OnTimeBar(); }, 81},
        {"payment at 19", 0, 2, 19, {}, [](cTutorial& t) { t.OnTakePayment(); }, 20, tTabs{1, 0, 1}},
        {"payment after 19 hid", 0, 2, 81, {19}, [](cTutorial& t) { t.OnTakePayment(); }, 20, tTabs{1, 0, 1}},
        {"payment before 19", 0, 2, 81, {}, [](cTutorial& t) { t.OnTakePayment(); }, 81},
        {"payment after 20", 0, 2, 81, {19, 20}, [](cTutorial& t) { t.OnTakePayment(); }, 81},
        {"payment 1-0 after 19", 1, 0, 81, {19}, [](cTutorial& t) { t.OnTakePayment(); }, 81},
        {"water upgrade", 0, 2, 81, {}, [](cTutorial& t) { t.OnAdvancedUpgrade(1); }, 28, kNoTabs, {}, kNoGroups,
         true},
        {"water upgrade after 28", 0, 2, 81, {28}, [](cTutorial& t) { t.OnAdvancedUpgrade(1); }, 81},
        {"demolish at 31", 1, 0, 31, {}, [](cTutorial& t) { t.OnToolSelected(0); }, 32, kNoTabs, {}, {}, true},
        {"repair at 35", 1, 2, 35, {}, [](cTutorial& t) { t.OnToolSelected(1); }, 36},
        {"upgrade at 40", 2, 0, 40, {}, [](cTutorial& t) { t.OnToolSelected(2); }, 41, kNoTabs, {}, {}, true},
        {"service upgrade at 61", 3, 0, 61, {}, [](cTutorial& t) { t.OnToolSelected(3); }, 62},
        {"power at 65", 4, 2, 65, {}, [](cTutorial& t) { t.OnToolSelected(4); }, 68},
        {"power at 67", 4, 2, 67, {}, [](cTutorial& t) { t.OnToolSelected(4); }, 68},
        {"water at 65", 4, 2, 65, {}, [](cTutorial& t) { t.OnToolSelected(5); }, 65},
        {"gift at 42", 2, 1, 42, {}, [](cTutorial& t) { t.OnToolSelected(6); }, 45, kNoTabs, {}, {}, true},
        {"gift at 44", 2, 1, 44, {}, [](cTutorial& t) { t.OnToolSelected(6); }, 45},
        {"demolish at 35", 1, 2, 35, {}, [](cTutorial& t) { t.OnToolSelected(0); }, 35},
        {"gift ordered at 45", 3, 0, 45, {}, [](cTutorial& t) { t.OnOrderGift(); }, 46, kNoTabs, kNoTools,
         kNoGroups, true},
        {"upgrade ordered at 41", 2, 0, 41, {}, [](cTutorial& t) { t.OnOrderUpgrade(nullptr); }, 81, kNoTabs,
         kNoTools, kNoGroups, true},
        {"upgrade ordered at 38", 2, 0, 38, {}, [](cTutorial& t) { t.OnOrderUpgrade(nullptr); }, 81, kNoTabs,
         kNoTools, kNoGroups, true},
        {"power ordered at 68 target", 4, 2, 68, {}, [&](cTutorial& t) { t.OnOrderUpgrade(target); }, 81, kNoTabs,
         kNoTools, tGroups{1, 1}, true},
        {"power ordered at 68 other", 4, 2, 68, {}, [&](cTutorial& t) { t.OnOrderUpgrade(other); }, 68},
        {"repair ordered at 36", 1, 2, 36, {}, [&](cTutorial& t) { t.OnOrderRepair(target); }, 81, kNoTabs,
         kNoTools, kNoGroups, true},
        {"repair ordered at 33 other", 1, 2, 33, {}, [&](cTutorial& t) { t.OnOrderRepair(other); }, 33},
        {"button at 59", 3, 0, 59, {}, [&](cTutorial& t) { t.OnBuildingButton(target); }, 61},
        {"button at 42", 2, 1, 42, {}, [&](cTutorial& t) { t.OnBuildingButton(target); }, 44},
        {"button at 59 other", 3, 0, 59, {}, [&](cTutorial& t) { t.OnBuildingButton(other); }, 59},
        {"button B at 33", 1, 2, 33, {}, [&](cTutorial& t) { t.OnBuildingButtonB(target); }, 35},
        {"button B at 38", 2, 0, 38, {}, [&](cTutorial& t) { t.OnBuildingButtonB(target); }, 40},
        {"button B at 65", 4, 2, 65, {}, [&](cTutorial& t) { t.OnBuildingButtonB(target); }, 67},
        {"button B at 65 other", 4, 2, 65, {}, [&](cTutorial& t) { t.OnBuildingButtonB(other); }, 65},
        {"client event at target", 2, 1, 81, {}, [&](cTutorial& t) { t.OnClientEvent(nullptr, target, {}); }, 47},
        {"client event elsewhere", 2, 1, 81, {}, [&](cTutorial& t) { t.OnClientEvent(nullptr, other, {}); }, 81},
        {"house goal met", 2, 0, 81, {}, [&](cTutorial& t) { t.OnClientEvent(&houseMet, other, {}); }, 78},
        {"house goal met after 78", 2, 0, 81, {78}, [&](cTutorial& t) { t.OnClientEvent(&houseMet, other, {}); },
         81},
        {"house goal open", 2, 0, 81, {}, [&](cTutorial& t) { t.OnClientEvent(&houseOpen, other, {}); }, 81},
        {"no house goal", 2, 0, 81, {}, [&](cTutorial& t) { t.OnClientEvent(&noGoals, other, {}); }, 81},
        {"no house goal at target", 2, 1, 81, {}, [&](cTutorial& t) { t.OnClientEvent(&noGoals, target, {}); },
         47},
        {"shop built 2-2", 2, 2, 81, {}, [&](cTutorial& t) { t.OnUniqueBuilding(&shop, {40, 50}); }, 49},
        {"upgrade info at 62", 3, 0, 62, {}, [&](cTutorial& t) { t.OnUpgradeInfo(target); }, 63},
        {"upgrade info at 62 other", 3, 0, 62, {}, [&](cTutorial& t) { t.OnUpgradeInfo(other); }, 62},
        {"gift step", 2, 1, 81, {}, [&](cTutorial& t) { t.ShowGiftStep(target); }, 42, tTabs{0, 1, 1},
         tTools{0, 1, 1, 1, 1, 1, 1}, tGroups{1, 1}},
        {"garage step", 3, 0, 81, {}, [&](cTutorial& t) { t.ShowGarageStep(target, {300, 300}); }, 59, kNoTabs,
         tTools{1, 0, 1, 1, 1, 1, 1}, kNoGroups},
        {"ask upgrade step", 2, 0, 81, {}, [&](cTutorial& t) { t.ShowAskUpgradeStep(target); }, 38, kNoTabs,
         tTools{1, 1, 0, 1, 1, 1, 1}, kNoGroups},
        {"power upgrade step", 4, 2, 81, {}, [&](cTutorial& t) { t.ShowPowerUpgradeStep(target); }, 65, kNoTabs,
         tTools{1, 1, 1, 0, 0, 1, 1}, kNoGroups},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mHook);
        TheTutorial().HideStep();
        TheTutorial().LoadResources(row.mLevel, row.mMission, mGame, mGame->mInterface, mGame->mShop,
                                 Fixture().c_str());
        // Each row starts from an open HUD, so locks closed by the row before cannot pass for the
        // work of this one.
        ClearLocks();
        if (row.mLocked) {
            for (auto& lock : mGame->mInterface->mTabLocks)
                lock = 1;
            for (auto& lock : mGame->mInterface->mToolLocks)
                lock = 1;
            for (auto& lock : mGame->mInterface->mResourceLocks)
                lock = 1;
        }
        ForgetAllSteps();
        // The target is set in each row because many hooks compare the building they are given
        // with it. "button at 59" goes on to 61 with the target, and the same call with another
        // building stays at 59.
        TheTutorial().SetTarget(target, {200, 200});
        if (row.mStep != TUTORIAL_NO_STEP) {
            ASSERT_TRUE(TheTutorial().ShowStep(row.mStep));
        }
        // Flags are set after the step is shown, so they act as the history the hook sees and do
        // not stand in the way of the row's own step.
        for (int flag : row.mFlags)
            gb_CurPlayerProfile.SetTip(flag, true);
        row.mCall(TheTutorial());
        EXPECT_EQ(Shown(), row.mShown);
        ExpectLocks(row.mTabs, row.mTools, row.mGroups);
    }
    TheTutorial().HideStep();
    // The count covers the whole table. This is why the gift row uses level 3 mission 0: the same
    // order in level 2 mission 1 does make an action, which the next test checks.
    EXPECT_EQ(TheTutorial().GetActionCount(), 0) << "no row makes an action";
}

// The hooks that make a timed action make it once, and only with tips on.
TEST_F(Tutorial, HooksAddTheirActions)
{
    StartTutorial(3, 0);
    static cBuilding garage;
    garage.mType = 11;
    // mAdded is the number of timed actions after the call. Rows that call a hook twice and expect
    // 1 show that a repeated event does not add a second action.
    const struct {
        const char* mHook;
        int mLevel, mMission;
        bool mOn;
        std::function<void(cTutorial&)> mCall;
        int mAdded;
    } cases[] = {
        {"level start 2-1", 2, 1, true, [](cTutorial& t) { t.OnLevelStart(); }, 1},
        {"level start 2-1 off", 2, 1, false, [](cTutorial& t) { t.OnLevelStart(); }, 0},
        {"level start 2-2", 2, 2, true, [](cTutorial& t) { t.OnLevelStart(); }, 0},
        {"car twice 2-0", 2, 0, true,
         [](cTutorial& t) {
             t.OnClientCarArrive(0);
             t.OnClientCarArrive(0);
         },
         1},
        {"car twice 4-2", 4, 2, true,
         [](cTutorial& t) {
             // The second car comes with a different count of buildings, so the action is held to
             // one even when the argument changes.
             t.OnClientCarArrive(0);
             t.OnClientCarArrive(1);
         },
         1},
        {"car 3-0", 3, 0, true, [](cTutorial& t) { t.OnClientCarArrive(0); }, 0},
        {"garage 1-2", 1, 2, true, [](cTutorial& t) { t.OnUniqueBuilding(&garage, {}); }, 1},
        {"garage 3-1", 3, 1, true, [](cTutorial& t) { t.OnUniqueBuilding(&garage, {}); }, 1},
        {"garage 3-1 off", 3, 1, false, [](cTutorial& t) { t.OnUniqueBuilding(&garage, {}); }, 0},
        {"garage 2-0", 2, 0, true, [](cTutorial& t) { t.OnUniqueBuilding(&garage, {}); }, 0},
        {"gift ordered 2-1", 2, 1, true,
         [](cTutorial& t) {
             ForgetStep(45);
             // Step 45 is put up on the tutorial passed in, not on the global one, since the gift
             // order is the event that this step waits for.
             ASSERT_TRUE(t.ShowStep(45));
             t.OnOrderGift();
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mHook);
        // A tutorial of its own for each case: the actions go with it.
        cTutorial tutorial;
        tutorial.LoadResources(c.mLevel, c.mMission, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
        ForgetAllSteps();
        // The tips setting of the row comes after the flags are cleared and before the hook, and
        // is put back on below because the profile is shared with the next row.
        gb_CurPlayerProfile.SetTipsOn(c.mOn);
        c.mCall(tutorial);
        EXPECT_EQ(tutorial.GetActionCount(), c.mAdded);
        gb_CurPlayerProfile.SetTipsOn(true);
        // The hook may have left a step up, as a gift order does by going on to 46. It is hidden
        // before the local tutorial goes out of scope at the end of the row.
        tutorial.HideStep();
    }
}

// What the places that appear become, and the delays some of them start.
TEST_F(Tutorial, MapEventAnswers)
{
    StartTutorial(3, 0);
    const int unique = getBuildingGroundType(11);
    const int house = getBuildingGroundType(1);
    // Several rows differ in the ground alone: place 3 of level 1 mission 0 answers 1 on the
    // unique ground and 2 on house ground. With equal ground types those rows would contradict
    // each other.
    ASSERT_NE(unique, house);
    // An answer of 2 is what a place gets when the tutorial has no wish of its own. Place 19 in
    // level 1 mission 0 answers 0 at first, and 2 once flag 30 is set or the tips are off.
    const struct {
        int mLevel, mMission;
        bool mOn;
        std::vector<int> mFlags;
        int mPlace, mGround;
        int mAnswer;
        int mPending; // -1: no delay
    } cases[] = {
        {1, 0, true, {}, 19, house, 0, -1},         {1, 0, true, {}, 3, unique, 1, -1},
        {1, 0, true, {}, 3, house, 2, -1},          {1, 0, true, {30}, 19, house, 2, -1},
        {1, 0, false, {}, 19, house, 2, -1},        {0, 2, true, {}, 12, house, 2, TUTORIAL_PENDING_79},
        {0, 2, true, {79}, 12, house, 2, -1},       {1, 2, true, {}, 5, unique, 2, TUTORIAL_PENDING_72},
        {1, 2, true, {}, 5, house, 2, -1},          {3, 0, true, {}, 19, unique, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mLevel << "-" << c.mMission << " place " << c.mPlace);
        // A delay left by the row before would make the check on IsDelayRunning wrong, so it is
        // run down first, within 100 updates at most.
        RunUntil([&] { return !TheTutorial().IsDelayRunning(); }, 100);
        TheTutorial().LoadResources(c.mLevel, c.mMission, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
        ForgetAllSteps();
        for (int flag : c.mFlags)
            gb_CurPlayerProfile.SetTip(flag, true);
        gb_CurPlayerProfile.SetTipsOn(c.mOn);
        EXPECT_EQ(TheTutorial().OnMapEvent(c.mPlace, c.mGround), c.mAnswer);
        // A row with -1 also checks the opposite, that no delay was started. Place 12 starts one
        // for 79, but with flag 79 set the same place starts none.
        EXPECT_EQ(TheTutorial().IsDelayRunning(), c.mPending >= 0);
        if (c.mPending >= 0) {
            EXPECT_TRUE(TheTutorial().IsPending(c.mPending));
        }
        gb_CurPlayerProfile.SetTipsOn(true);
        // The delay runs out in a level without a step of its own for it.
        TheTutorial().LoadResources(3, 0, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
    }
}

// What the delay shows when it runs out, by level, mission and the pending flags.
TEST_F(Tutorial, DelayShowsItsStep)
{
    StartTutorial(3, 0);
    // mArm is the event that starts the delay, mMs its length and mShown the step due at its end.
    // The same call can lead to different steps: a null target brings 33 in level 1 mission 2 and
    // nothing in level 3 mission 0.
    const struct {
        const char* mWhat;
        int mLevel, mMission;
        std::function<void(cTutorial&)> mArm;
        int mMs;
        int mShown;
        std::optional<tTabs> mTabs;
        std::optional<tTools> mTools;
        std::optional<tGroups> mGroups;
    } cases[] = {
        {"start 0-0", 0, 0, [](cTutorial& t) { t.OnLevelStart(); }, 1000, 70, tTabs{1, 1, 1}, {}, tGroups{1, 1}},
        {"start 0-1", 0, 1, [](cTutorial& t) { t.OnLevelStart(); }, 1000, 6, tTabs{1, 1, 1}, {}, tGroups{1, 1}},
        {"start 0-2", 0, 2, [](cTutorial& t) { t.OnLevelStart(); }, 3000, 11, {}, {}, tGroups{1, 1}},
        {"power upgraded 0-2", 0, 2, [](cTutorial& t) { t.OnAdvancedUpgrade(0); }, 2000, 25, {}, {}, tGroups{1, 0}},
        {"place 12 0-2", 0, 2, [](cTutorial& t) { t.OnMapEvent(12, 0); }, 1000, 79, {}, {}, {}},
        {"target 1-2", 1, 2, [](cTutorial& t) { t.ScheduleTarget(nullptr, {}); }, 25, 33, {},
         tTools{0, 1, 0, 1, 1, 0, 1}, tGroups{1, 1}},
        {"new place 1-2", 1, 2, [](cTutorial& t) { t.OnMapEvent(5, getBuildingGroundType(11)); }, 1000, 72, {}, {},
         {}},
        {"drain 3-0", 3, 0, [](cTutorial& t) { t.OnDrainStarted(1500); }, 1500, 76, {}, {}, {}},
        {"drain 1-2", 1, 2, [](cTutorial& t) { t.OnDrainStarted(1500); }, 1500, 76, {}, {}, {}},
        {"target 3-0", 3, 0, [](cTutorial& t) { t.ScheduleTarget(nullptr, {}); }, 25, 81, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        TheTutorial().HideStep();
        RunUntil([&] { return !TheTutorial().IsDelayRunning(); }, 200);
        TheTutorial().LoadResources(c.mLevel, c.mMission, mGame, mGame->mInterface, mGame->mShop, Fixture().c_str());
        ForgetAllSteps();
        ClearLocks();
        // The locks are cleared just before the event, so those checked at the end were closed by
        // it or by the step it brought.
        c.mArm(TheTutorial());
        ASSERT_TRUE(TheTutorial().IsDelayRunning());
        // Turns the length into whole updates, so mMs should be a multiple of LEVEL_STEP_MS. With
        // updates of 25 ms, a delay of 1000 ms is 40 of them: after 39 no step may show, and the
        // 40th has to bring it.
        const int steps = c.mMs / LEVEL_STEP_MS;
        Step(steps - 1);
        EXPECT_EQ(Shown(), 81) << "not before its time";
        Step(1);
        EXPECT_EQ(Shown(), c.mShown);
        ExpectLocks(c.mTabs, c.mTools, c.mGroups);
    }
    TheTutorial().HideStep();
}

// Tips off: the tutorial's hooks only look and its gates allow everything.
TEST_F(Tutorial, TipsOffAllowsEverything)
{
    StartTutorial(0, 0);
    // The tips go off after the level has started, so the tutorial is loaded and complete, and it
    // is the setting alone that keeps it quiet.
    gb_CurPlayerProfile.SetTipsOn(false);
    cTutorial& t = TheTutorial();
    t.OnLevelStart();
    // Some updates pass here so that a step that comes by way of a delay gets time to appear, and
    // not just one that a hook shows at once.
    Step(50);
    t.OnBuildingBought(1);
    t.OnBuildingsBuilt(1);
    t.OnTimeBar();
    t.OnInterfaceButton(0);
    EXPECT_EQ(Shown(), 81);
    EXPECT_FALSE(AnyLock());
    EXPECT_TRUE(t.CanBuild());
    // With tips on, level 0 refuses demolition, and its first mission refuses building type 1
    // until flag 0 is set. These gates answer the other way here on the strength of the setting
    // alone.
    EXPECT_TRUE(t.CanDemolish());
    EXPECT_TRUE(t.CanUseBuildingButton());
    EXPECT_TRUE(t.CanUseBuildingType(1));
    EXPECT_TRUE(t.CanUseBuildingAt(nullptr));
    EXPECT_TRUE(t.AllowBuildingTip(nullptr));
    EXPECT_TRUE(t.CanExitPopUp());
    EXPECT_TRUE(t.IsActionAllowed(3, 7));
    // These three gates name what is blocked, so false is the answer that lets the player through.
    EXPECT_FALSE(t.IsAskUpgradeBlocked());
    EXPECT_FALSE(t.IsAskResourceBlocked());
    EXPECT_FALSE(t.IsNoLeave());
    // The click is not taken, so it remains for the game to handle.
    EXPECT_FALSE(t.OnClick({500, 500}, UI_KEY_LBUTTON));
}

} // namespace
