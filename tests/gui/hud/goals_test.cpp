// The goals window: its rows, their order and layout, what each row draws, the reached look, the
// briefing and play-time looks, the title, the hint page, and the window in a played level.

#include "gui/hud/goalrows.h"
#include "gui/hud/goals.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/translation.h"
#include "engine/gfx/font.h"
#include "gui/widgets/goaltext.h"
#include "level/level_harness.h"
#include "level/maptargets.h"
#include "map/mapsmanager.h"
#include "support/draw_recorder.h"

namespace {

constexpr int kLevel = 0;
constexpr int kMission = 0;
// The column of rows is centred on this y, and kStep is the distance from one row's top to the
// next.
constexpr int kIconsY = 330;
constexpr int kStep = 95;

} // namespace

// Fixture for a goals window built apart from a played level. A test sets the order keys and the
// goals, calls Build, and then inspects the window's children or records what a single row draws.
// The keys belong to the shared map info of level 0, mission 0, not to the window, so every test
// has to leave them as it found them.
class GoalsWindow : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        mTargets.Clear();
        mTargets.mMoneyGoal = 0;
        // A copy, taken after the harness is set up and before a test can write its own keys.
        mSavedOrder = Order();
    }
    void TearDown() override
    {
        // The keys are restored and the window deleted while the harness is still up, since both
        // depend on what its TearDown takes down.
        Order() = mSavedOrder;
        delete mGoals;
        mGoals = nullptr;
        LevelHarness::TearDown();
    }
    // Returns the live keys inside the maps manager, with the const cast away, so that a write
    // here is what the next window reads.
    tGoalOrder& Order()
    {
        return const_cast<sMapInfo&>(GetMapsManager().Info(kLevel, kMission)).mGoalOrder;
    }
    // The first key goes to the first goal created, and so on. Keys past the end of the list keep
    // their old values, which is why the tests pass all five.
    void SetOrder(std::initializer_list<int> keys)
    {
        size_t i = 0;
        for (int k : keys)
            Order()[i++] = k;
    }
    // Goals and keys must be set before this call. The earlier window is deleted, so rows and
    // lines collected from it must not be used afterwards.
    UIGoals* Build(int level = kLevel, int mission = kMission)
    {
        delete mGoals;
        mGoals = CreateGoalsWnd(&mTargets, level, mission);
        return mGoals;
    }
    // Collects the rows in the order of the window's children, which is the order the tests
    // compare with the keys.
    std::vector<UIGoalWnd*> Rows() const
    {
        std::vector<UIGoalWnd*> rows;
        for (UIWnd* child : mGoals->mChildren)
            if (auto* row = dynamic_cast<UIGoalWnd*>(child))
                rows.push_back(row);
        return rows;
    }
    std::vector<UILine*> Lines() const
    {
        std::vector<UILine*> lines;
        for (UIWnd* child : mGoals->mChildren)
            if (auto* line = dynamic_cast<UILine*>(child))
                lines.push_back(line);
        return lines;
    }
    // The row's draws of the sprite of a registry animation.
    static std::vector<sDrawSprite> DrawsOf(UIGoalWnd* row, const char* anim)
    {
        // The recorder lives for this call only, so the result holds one draw of one row and
        // nothing of the rest of the window.
        cDrawRecorder rec;
        row->Draw();
        return rec.SpritesOf(getAnimationSprite(anim));
    }
    // For pictures that are known by the row's own mAnims and not by a registry name.
    static std::vector<sDrawSprite> DrawsOfSprite(UIGoalWnd* row, CSprite* sprite)
    {
        cDrawRecorder rec;
        row->Draw();
        return rec.SpritesOf(sprite);
    }
    static std::vector<int> Xs(const std::vector<sDrawSprite>& draws)
    {
        std::vector<int> xs;
        for (const sDrawSprite& d : draws)
            xs.push_back(d.mX);
        return xs;
    }

    cMapTargets mTargets;
    tGoalOrder mSavedOrder;
    UIGoals* mGoals = nullptr;
};

TEST_F(GoalsWindow, RowsFollowTheGoalOrderWithALineBetweenEach)
{
    // Created money, house 1, house 2; the keys put the money last.
    SetOrder({3, 1, 2, 0, 0});
    mTargets.mMoneyGoal = 1500;
    mTargets.SetBuildingGoal(1, 2);
    mTargets.SetBuildingGoal(2, 1);
    Build();
    const std::vector<UIGoalWnd*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_NE(dynamic_cast<UIGoalSell*>(rows[0]), nullptr);
    EXPECT_EQ(static_cast<UIGoalSell*>(rows[0])->mType, 1);
    ASSERT_NE(dynamic_cast<UIGoalSell*>(rows[1]), nullptr);
    EXPECT_EQ(static_cast<UIGoalSell*>(rows[1])->mType, 2);
    EXPECT_NE(dynamic_cast<UIGoalMoney*>(rows[2]), nullptr);
    // In whole numbers 3 * 95 / 2 is 142, so the first row is at 330 - 142 = 188 and the others at
    // 283 and 378.
    const int y0 = kIconsY - 3 * kStep / 2;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i]->mY, y0 + i * kStep) << "row " << i;
    const std::vector<UILine*> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Each line lies 5 above the row that follows it, here at 278 and 373, so the first row has
    // none.
    EXPECT_EQ(lines[0]->mY, y0 - 5 + kStep);
    EXPECT_EQ(lines[1]->mY, y0 - 5 + 2 * kStep);
    EXPECT_EQ(lines[0]->mState, UI_STATE_IGNORE);
}

TEST_F(GoalsWindow, RowsAreCentredOnTheIconsAndFourStartFiftyLower)
{
    struct sCase {
        int mRows;
        int mFirstY;
    };
    // The first rows land at 283, 235, 188 and 190. Four rows would start at 330 - 190 = 140
    // without the extra 50.
    const sCase cases[] = {{1, kIconsY - kStep / 2}, {2, kIconsY - kStep}, {3, kIconsY - 3 * kStep / 2},
                           {4, kIconsY - 2 * kStep + 50}};
    SetOrder({1, 2, 3, 4, 5});
    for (const sCase& c : cases) {
        mTargets.Clear();
        mTargets.mMoneyGoal = 100;
        // Money already takes one row, so the building types run only to mRows - 1.
        for (int type = 1; type < c.mRows; ++type)
            mTargets.SetBuildingGoal(type, 1);
        Build();
        const std::vector<UIGoalWnd*> rows = Rows();
        ASSERT_EQ(static_cast<int>(rows.size()), c.mRows);
        EXPECT_EQ(rows[0]->mY, c.mFirstY) << c.mRows << " rows";
        EXPECT_EQ(static_cast<int>(Lines().size()), c.mRows - 1);
    }
}

TEST_F(GoalsWindow, EqualKeysKeepTheCreationOrder)
{
    SetOrder({1, 1, 1, 1, 1});
    mTargets.mMoneyGoal = 100;
    // House 3 is set before house 1 but its row comes after. Creation follows the type number and
    // not the order of the calls, with money ahead of the buildings and upgrades behind them.
    mTargets.SetBuildingGoal(3, 1);
    mTargets.SetBuildingGoal(1, 1);
    mTargets.SetUpgradeGoal(2, 1, 1);
    Build();
    const std::vector<UIGoalWnd*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(dynamic_cast<UIGoalMoney*>(rows[0]), nullptr);
    EXPECT_EQ(dynamic_cast<UIGoalSell*>(rows[1])->mType, 1);
    EXPECT_EQ(dynamic_cast<UIGoalSell*>(rows[2])->mType, 3);
    EXPECT_EQ(dynamic_cast<UIGoalUpgrade*>(rows[3])->mType, 2);
}

TEST_F(GoalsWindow, AFifthGoalIsReportedAndLeftOut)
{
    SetOrder({1, 2, 3, 4, 5});
    mTargets.mMoneyGoal = 100;
    for (int type = 1; type <= 4; ++type)
        mTargets.SetBuildingGoal(type, 1);
    Build();
    // Compares the full list, so one report and no other is allowed. It is then cleared, as it was
    // expected.
    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
    mReports.Clear();
    const std::vector<UIGoalWnd*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Money and houses 1 to 3 fill the four rows, so house 4 is the goal left out.
    EXPECT_EQ(dynamic_cast<UIGoalSell*>(rows[3])->mType, 3);
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(GoalsWindow, ASellRowDrawsOnePicturePerBuildingUpToFive)
{
    struct sCase {
        int mRequired;
        int mReached;
        int mPictures;
        int mChecks;
    };
    // A goal above five draws the five pictures the row holds.
    const sCase cases[] = {{3, 1, 3, 1}, {1, 0, 1, 0}, {5, 5, 5, 5}, {7, 2, 5, 2}};
    SetOrder({1, 2, 3, 4, 5});
    // Read from the ini and not written out here, so the test follows a changed layout.
    const int centre = iniGetInt(GOALS_FILE, "GoalSell", "animPosX");
    for (const sCase& c : cases) {
        mTargets.Clear();
        mTargets.SetBuildingGoal(1, c.mRequired);
        for (int i = 0; i < c.mReached; ++i)
            mTargets.OnBuildingAdded(1);
        Build();
        ASSERT_EQ(Rows().size(), 1u);
        auto* row = dynamic_cast<UIGoalSell*>(Rows()[0]);
        ASSERT_NE(row, nullptr);
        // All pictures of a sell row show the same building, so the draws of the first one's
        // sprite count them all.
        const std::vector<sDrawSprite> pictures = DrawsOfSprite(row, row->mAnims[0].Sprite());
        ASSERT_EQ(static_cast<int>(pictures.size()), c.mPictures) << c.mRequired;
        for (int i = 1; i < c.mPictures; ++i)
            EXPECT_EQ(pictures[i].mX - pictures[i - 1].mX, GOAL_SELL_STEP);
        // Centred on the anim position: the middle of the first and last pictures lies on it.
        const int w = pictures[0].mW;
        // Three pictures lie at centre - GOAL_SELL_STEP, centre and centre + GOAL_SELL_STEP. The
        // average of the outer two left edges, plus half a width, gives the centre for even counts
        // as well.
        EXPECT_EQ((pictures.front().mX + pictures.back().mX) / 2 + w / 2, centre) << c.mRequired;
        const std::vector<sDrawSprite> checks = DrawsOf(row, "Cursor_Galka");
        ASSERT_EQ(static_cast<int>(checks.size()), c.mChecks);
        if (!checks.empty()) {
            // The check marks start at the leftmost picture and are centred on it.
            EXPECT_EQ(checks[0].mX + checks[0].mW / 2, pictures[0].mX + w / 2);
        }
    }
}

TEST_F(GoalsWindow, AnUpgradeRowDrawsTheRanksWithArrowsAndAskMarks)
{
    struct sCase {
        int mRank;
        int mPictures;
        int mSpacing;
    };
    const int dx = iniGetInt(GOALS_FILE, "GoalUpgrade", "animDeltaX");
    // Rank 1 spreads 30 px wider; a rank above 3 is held to the pictures the row has.
    const sCase cases[] = {{2, 3, dx}, {1, 2, dx + 30}, {3, 4, dx}, {6, 4, dx}};
    SetOrder({1, 2, 3, 4, 5});
    for (const sCase& c : cases) {
        mTargets.Clear();
        mTargets.SetUpgradeGoal(6, 1, c.mRank);
        Build();
        ASSERT_EQ(Rows().size(), 1u);
        auto* row = dynamic_cast<UIGoalUpgrade*>(Rows()[0]);
        ASSERT_NE(row, nullptr);
        cDrawRecorder rec;
        row->Draw();
        std::vector<int> pictureXs;
        for (int rank = 0; rank < c.mPictures; ++rank) {
            // Each rank has its own sprite, so the pictures are found by rank. The first draw of
            // each gives the position.
            const std::vector<sDrawSprite> d = rec.SpritesOf(row->mAnims[rank].Sprite());
            ASSERT_FALSE(d.empty()) << "rank " << rank;
            pictureXs.push_back(d[0].mX + d[0].mW / 2);
        }
        for (int i = 1; i < c.mPictures; ++i)
            EXPECT_EQ(pictureXs[i] - pictureXs[i - 1], c.mSpacing) << "rank " << c.mRank;
        // The next rank must not appear. With four pictures there is no next entry in mAnims to
        // look at, hence the condition.
        if (c.mPictures < 4) {
            EXPECT_TRUE(rec.SpritesOf(row->mAnims[c.mPictures].Sprite()).empty());
        }
        // Arrows stand between neighbouring pictures, so there is one fewer than the pictures. The
        // ask marks come to the same number, and the first is centred on the first picture.
        EXPECT_EQ(static_cast<int>(rec.SpritesOf(getAnimationSprite("Goal_Arrow")).size()), c.mPictures - 1);
        const std::vector<sDrawSprite> asks = rec.SpritesOf(getAnimationSprite("Goal_MiniAsk"));
        ASSERT_EQ(static_cast<int>(asks.size()), c.mPictures - 1);
        EXPECT_EQ(asks[0].mX, pictureXs[0] - asks[0].mW / 2);
    }
}

TEST_F(GoalsWindow, AReachedGoalIsDimmedAndItsTextsGreyed)
{
    SetOrder({1, 2, 3, 4, 5});
    mTargets.mMoneyGoal = 500;
    mTargets.SetUpgradeGoal(4, 1, 2);
    // 600 is above the goal of 500, so passing the sum counts as reaching it. The rows are built
    // after the progress, so they come up complete from the start.
    mTargets.OnMoneyChanged(600);
    mTargets.OnUpgrade(4, 2, false);
    Build();
    const std::vector<UIGoalWnd*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (UIGoalWnd* row : rows) {
        EXPECT_TRUE(row->mComplete);
        EXPECT_TRUE(row->FindChild("GoalSign")->mHidden);
        EXPECT_FALSE(row->FindChild("GoalSignComplete")->mHidden);
    }
    const std::vector<sDrawSprite> money = DrawsOf(rows[0], "Interface_GoalMoneyBig");
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0].mMaterial, GOAL_DONE_STYLE);
    // The top byte is masked off, so only the colour is compared and not the alpha.
    EXPECT_EQ(money[0].mColor & 0x00FFFFFFu, GOAL_DONE_COLOR & 0x00FFFFFFu);
    for (const char* name : {"MoneyText1", "MoneyNum"}) {
        auto* text = dynamic_cast<UIGoalText*>(rows[0]->FindChild(name));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_TRUE(text->mHighlighted);
        EXPECT_EQ(text->mLevel, GOAL_DONE_TEXT_LEVEL);
    }
    auto* upgrade = dynamic_cast<UIGoalUpgrade*>(rows[1]);
    // Index 2 is the picture of the rank asked for, the last of the three drawn. Three pictures
    // also explain the two ask marks below.
    const std::vector<sDrawSprite> top = DrawsOfSprite(upgrade, upgrade->mAnims[2].Sprite());
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top[0].mMaterial, GOAL_DONE_STYLE);
    EXPECT_EQ(DrawsOf(upgrade, "Goal_MiniAskComplete").size(), 2u);
    EXPECT_TRUE(DrawsOf(upgrade, "Goal_MiniAsk").empty());
}

TEST_F(GoalsWindow, TheBriefingHidesOpenSignsUntilShowOk)
{
    SetOrder({1, 2, 3, 4, 5});
    mTargets.mMoneyGoal = 500;
    mTargets.SetBuildingGoal(5, 2);
    // One of the two houses is reached, so the goal as a whole stays open while one of its
    // pictures is done.
    mTargets.OnBuildingAdded(5);
    Build();
    UIWnd* ok = mGoals->FindChild("GoalsOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->mHidden);
    for (UIGoalWnd* row : Rows()) {
        // An open goal normally shows GoalSign, but in the briefing both signs are hidden, so a
        // row gives no verdict yet.
        EXPECT_FALSE(row->mComplete);
        EXPECT_TRUE(row->FindChild("GoalSign")->mHidden);
        EXPECT_TRUE(row->FindChild("GoalSignComplete")->mHidden);
    }
    // The first reached building already looks done; its text does not.
    auto* sell = dynamic_cast<UIGoalSell*>(Rows()[1]);
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->mAnims[0].mStyle, GOAL_DONE_STYLE);
    EXPECT_NE(sell->mAnims[1].mStyle, GOAL_DONE_STYLE);
    EXPECT_FALSE(dynamic_cast<UIGoalText*>(sell->FindChild("SellText1"))->mHighlighted);
    // The number is the goal itself and not what is left to build, which would be 1.
    EXPECT_EQ(std::u16string(sell->FindChild("SellNum")->mText), u"2");

    // Ends the briefing look: the button appears and takes input, and the rows, both still open,
    // show the open sign.
    mGoals->ShowOk();
    EXPECT_FALSE(ok->mHidden);
    EXPECT_EQ(ok->mState, UI_STATE_NORMAL);
    for (UIGoalWnd* row : Rows()) {
        EXPECT_FALSE(row->FindChild("GoalSign")->mHidden);
        EXPECT_TRUE(row->FindChild("GoalSignComplete")->mHidden);
    }
}

TEST_F(GoalsWindow, AHiddenWindowNeitherDrawsNorTakesInput)
{
    SetOrder({1, 2, 3, 4, 5});
    mTargets.mMoneyGoal = 500;
    Build();
    mGoals->Update(LEVEL_STEP_MS);
    mGoals->mIsShown = 0;
    cDrawRecorder rec;
    EXPECT_EQ(mGoals->Draw(), 0);
    EXPECT_TRUE(rec.Empty());
    EXPECT_EQ(mGoals->OnKeyDown(UI_KEY_LBUTTON, 0), 0);
    EXPECT_EQ(mGoals->OnKeyUp(UI_KEY_LBUTTON, 0), 0);
    // The same window draws again once the flag is back, which proves that the empty recording
    // came from mIsShown and not from a window with nothing to draw.
    mGoals->mIsShown = 1;
    mGoals->Draw();
    EXPECT_FALSE(rec.Empty());
}

TEST_F(GoalsWindow, TheTitleIsLaidOutAroundItsCentres)
{
    for (int level : {0, 3, 8}) {
        Build(level, 1);
        UIWnd* title = mGoals->FindChild("Title");
        UIWnd* name = mGoals->FindChild("MapName");
        UIWnd* number = mGoals->FindChild("LevelNum");
        ASSERT_TRUE(title && name && number);
        const std::u16string text = GetMapName(level) + translationGet(iniCache(), "#MAP_LEVEL");
        EXPECT_EQ(std::u16string(name->mText), text);
        // The mission number is counted from zero, so mission 1 reads as 2.
        EXPECT_EQ(std::u16string(number->mText), u"2");
        const int width = grTextWidthW(name->mFont, text.c_str(), 0x0FFFFFFF);
        EXPECT_EQ(name->Width(), width);
        const int c = iniGetInt(GOALS_FILE, "MapName", "delta");
        const int d = iniGetInt(GOALS_FILE, "Title", "delta");
        // f is the width of the name, the gap c and the number together. With 200, 10 and 20 it is
        // 230: the name starts at 542 - 115 = 427 and the number at 200 + 10 + 427 = 637.
        const int f = c + number->Width() + width;
        EXPECT_EQ(name->mX, 542 - f / 2) << level;
        EXPECT_EQ(number->mX, width + c + 542 - f / 2);
        // The title is centred on 535 and reaches d past the text on both sides. With f = 230 and
        // d = 30 it starts at 390 and is 290 wide.
        EXPECT_EQ(title->mX, 535 - f / 2 - d);
        EXPECT_EQ(title->Width(), f + 2 * d);
    }
}

TEST_F(GoalsWindow, MapNamesComeFromTheLevelNumber)
{
    // Levels count from zero and the translation keys from one, so level 8 uses #MAP_NAME9.
    EXPECT_EQ(GetMapName(0), std::u16string(translationGet(iniCache(), "#MAP_NAME1")));
    EXPECT_EQ(GetMapName(8), std::u16string(translationGet(iniCache(), "#MAP_NAME9")));
    EXPECT_NE(GetMapName(0), GetMapName(1));
}

TEST_F(GoalsWindow, TheHintPageOfTheMissionIsLoaded)
{
    EXPECT_EQ(GetHintFile(2, 2), "data/hints/Hint3_3.ini");
    Build(2, 2);
    UIBaseMenu* hints = nullptr;
    // The window may hold other menus, so the hint page is recognised by having an ini name.
    for (UIWnd* child : mGoals->mChildren)
        if (auto* menu = dynamic_cast<UIBaseMenu*>(child); menu && !menu->mStrINIDBG.empty())
            hints = menu;
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->mStrINIDBG, "data/hints/Hint3_3.ini");
    EXPECT_GE(hints->ChildCount(), 3); // escape and at least two lines
}

// Every mission's page loads through the menu loader without a report or a box.
TEST_F(GoalsWindow, EveryHintPageLoadsClean)
{
    // Nine levels with three missions each make 27 pages, and each is loaded into a fresh menu.
    for (int level = 0; level < 9; ++level)
        for (int mission = 0; mission < 3; ++mission) {
            UIBaseMenu page;
            page.Load(GetHintFile(level, mission).c_str());
            EXPECT_GE(page.ChildCount(), 3) << level << " " << mission;
            // Starts at 1 because child 0 is the escape entry; the children after it are lines and
            // must have text.
            for (int i = 1; i < page.ChildCount(); ++i)
                EXPECT_NE(page.Child(i)->mText[0], u'\0') << GetHintFile(level, mission);
        }
}

// The level of the harness: the briefing is made before the level window and lives in it.
TEST_F(GoalsWindow, InALevelTheGoalButtonShowsTheGoalsAndOkHidesThem)
{
    NewPlayer();
    ASSERT_TRUE(Start(0, 0));
    // This window belongs to the level. Build is not called here, so mGoals stays null and the
    // delete in TearDown does nothing.
    UIGoals* goals = mGame->mGoalsWnd;
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(goals->mParent, mGame);
    EXPECT_FALSE(mGame->IsGoalsShown());
    size_t rows = 0;
    for (UIWnd* child : goals->mChildren)
        rows += dynamic_cast<UIGoalWnd*>(child) != nullptr;
    // Holds because the level has no more goals than the window has rows; a fifth would be left
    // out.
    EXPECT_EQ(static_cast<int>(rows), mGame->mTargets->GetGoalsCount());

    Command("GoalButton");
    EXPECT_TRUE(mGame->IsGoalsShown());
    EXPECT_FALSE(goals->FindChild("GoalsOK")->mHidden);
    for (UIWnd* child : goals->mChildren)
        if (auto* row = dynamic_cast<UIGoalWnd*>(child)) {
            // Once opened in play, a row shows the open sign exactly when its goal is not
            // complete, unlike in the briefing.
            EXPECT_EQ(row->FindChild("GoalSign")->mHidden, row->mComplete != 0);
        }
    Command("GoalsOK");
    EXPECT_FALSE(mGame->IsGoalsShown());
}
